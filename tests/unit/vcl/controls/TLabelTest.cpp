// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QString>
#include <string>
#include <vector>

#include "HiddenText.h"
#include "TLabel.h"

namespace {

struct CaptionRow {
    std::string name;
    std::string caption;
};

// What the label shows is its caption as it stands, and so is what a screen
// reader hears of it.
TEST(TLabel, KeepsItsCaptionAsItStands) {
    const std::vector<CaptionRow> rows = {
        {"empty", ""},
        {"a sign", "+"},
        {"Cyrillic", "Слагаемое"},
        {"an ampersand", "Сумма & итог"},
        {"what would be markup", "<b>1</b> &lt; 2"},
        {"emoji", "Σ 😀"},
    };
    TLabel label;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&label);
    ASSERT_NE(accessible, nullptr);
    for (const CaptionRow& row : rows) {
        SCOPED_TRACE(row.name);
        label.SetCaption(row.caption);
        EXPECT_EQ(label.Caption(), row.caption);
        EXPECT_EQ(accessible->text(QAccessible::Name).toStdString(), row.caption);
    }
}

// A caption is read and written one way: the toolkit's QString text() and
// setText() are hidden behind Caption() and SetCaption().
static_assert(ReadsAsQString<QLabel> && WritesAsQString<QLabel>);
static_assert(!ReadsAsQString<TLabel> && !WritesAsQString<TLabel>);

}  // namespace
