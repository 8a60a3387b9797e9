// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QAccessible>
#include <QElapsedTimer>
#include <QRect>
#include <QString>
#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "AccessibleForm1Fields.h"
#include "TEdit.h"
#include "TextCost.h"

using namespace Qt::StringLiterals;

namespace {

// A position query, a character's box or the character at a point, is
// answered at once in a field filled to its bound too, wherever the caret and the character
// are: within 10 ms where it was measured. The bound leaves room for a
// machine 2.5 times as slow, and each query is timed at its quickest of
// three, past the machine's other work; the toolkit's own answer, which lays
// out the whole line for each query, took 116 ms.
class AccessibleFieldsTiming : public AccessibleForm1Fields {};

constexpr qint64 AtOnceNanoseconds = 25'000'000;

// The quickest of three runs of `query`, in nanoseconds.
template <typename Query>
qint64 Quickest(const Query& query) {
    qint64 quickest = std::numeric_limits<qint64>::max();
    for (int attempt = 0; attempt < 3; ++attempt) {
        QElapsedTimer timer;
        timer.start();
        query();
        quickest = std::min(quickest, timer.nsecsElapsed());
    }
    return quickest;
}

TEST_F(AccessibleFieldsTiming, PlaceCharactersAtTheBoundAtOnce) {
    struct Row {
        std::string name;
        QString piece;
    };
    const std::vector<Row> rows = {
        {"sentences", u"Hi. 12 $FF -5 "_s},
        {"right to left and beyond 16 bits", u"Hi. 12 \u05E9\u05DC\u05D5\u05DD \U0001F600 "_s},
    };
    QAccessibleInterface* field = Field("Edit1");
    ASSERT_NE(field, nullptr);
    QAccessibleTextInterface* text = field->textInterface();
    for (const Row& row : rows) {
        // As many pieces as the field takes.
        const qsizetype bound = TEdit::LongestPastedText;
        const qsizetype pieces = bound / TextCost(row.piece, bound);
        Edit(field)->SetText(row.piece.repeated(pieces).toStdString());
        const int characters = text->characterCount();
        for (const int caret : {0, characters / 2, characters}) {
            text->setCursorPosition(caret);
            Edit(field)->repaint();
            for (const int offset :
                 {0, std::min(caret, characters - 1), characters / 3, characters - 1}) {
                SCOPED_TRACE(row.name + ", character " + std::to_string(offset) + ", caret at " +
                             std::to_string(caret));
                QRect box;
                EXPECT_LT(Quickest([&] { box = text->characterRect(offset); }), AtOnceNanoseconds)
                    << "the box";
                int found = -1;
                EXPECT_LT(Quickest([&] { found = text->offsetAtPoint(box.center()); }),
                          AtOnceNanoseconds)
                    << "the character at a point";
                EXPECT_FALSE(box.isEmpty());
                if (field->rect().contains(box)) {
                    EXPECT_EQ(found, offset);
                }
            }
        }
    }
}

}  // namespace
