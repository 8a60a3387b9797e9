// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT
#include "WindowTable.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>
#include <cstdlib>

namespace window_table {

// Turns the text of a table into rows that tests look up by object name. The text is split and
// parsed once, on first use, and later calls share those rows. The first row stands for the form
// and the rest for its controls, so the order of lines matters.
extern const char* const kTableText;

namespace {

constexpr qsizetype kColumns = 9;

// A line of the table: object|class|left|top|width|height|caption|name|tab order.
Row Parsed(const QString& line) {
    const QStringList cells = line.split(QLatin1Char('|'));
    if (cells.size() != kColumns) {
        // The table is the tests' own: a malformed line is a fault of the tests.
        std::abort();
    }
    // A last cell of "-" becomes -1, which TabOrder leaves out; toInt gives 0 for other text that
    // is not a number.
    return Row{cells[0].toStdString(),
               cells[1].toStdString(),
               QRect(cells[2].toInt(), cells[3].toInt(), cells[4].toInt(), cells[5].toInt()),
               cells[6],
               cells[7],
               cells[8] == QLatin1String("-") ? -1 : cells[8].toInt()};
}

std::vector<Row> Rows() {
    std::vector<Row> rows;
    for (const QString& line : QString::fromUtf8(kTableText).split(QLatin1Char('\n'))) {
        // A final newline leaves an empty last piece, which is skipped here too.
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('#'))) {
            rows.push_back(Parsed(line));
        }
    }
    return rows;
}

const std::vector<Row>& All() {
    static const std::vector<Row> rows = Rows();
    return rows;
}

}  // namespace

const Row& Form() {
    return All().front();
}

const std::vector<Row>& Controls() {
    // Copies all rows but the first, so the table must hold at least one.
    static const std::vector<Row> controls(All().begin() + 1, All().end());
    return controls;
}

const Row& Of(std::string_view object) {
    for (const Row& row : All()) {
        if (row.object == object) {
            return row;
        }
    }
    ADD_FAILURE() << "the window has no " << object;
    // ADD_FAILURE does not stop the test, so the caller still needs a valid row.
    return Form();
}

std::vector<std::string> TabOrder() {
    std::vector<Row> taking;
    std::copy_if(Controls().begin(), Controls().end(), std::back_inserter(taking),
                 [](const Row& row) { return row.tabOrder >= 0; });
    std::sort(taking.begin(), taking.end(),
              [](const Row& a, const Row& b) { return a.tabOrder < b.tabOrder; });
    std::vector<std::string> order;
    for (const Row& row : taking) {
        order.push_back(row.object);
    }
    return order;
}

}  // namespace window_table
