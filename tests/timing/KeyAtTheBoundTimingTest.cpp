// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

// A key in a field filled up to its bound, whatever the characters: the
// field lays out its whole line again at every change, and the bound is set
// so that this stays within a tenth of a second on a busy two-core machine.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QString>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "TEdit.h"
#include "TextCost.h"

namespace {

constexpr qint64 LongestKeyMs = 100;

struct KeyRow {
    std::string name;
    QString piece;  // repeated up to the bound
    QString lead;   // before the pieces, once
};

// `lead`, then `piece` over and over while the whole still leaves room for a
// digit within the bound.
QString UpToTheBound(const KeyRow& row) {
    const qsizetype bound = TEdit::LongestPastedText;
    const qsizetype pieceCost = TextCost(row.piece, bound);
    QString text = row.lead;
    qsizetype cost = TextCost(text, bound);
    text.reserve(text.size() + (bound - cost) / pieceCost * row.piece.size());
    while (cost + pieceCost + 1 <= bound) {
        text += row.piece;
        cost += pieceCost;
    }
    return text;
}

// The slowest of three: the key pressed, its change laid out and drawn.
qint64 KeyMs(TEdit& edit, Qt::Key key, char typed) {
    qint64 slowest = 0;
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer timer;
        timer.start();
        if (typed != 0) {
            QTest::keyClick(&edit, typed);
        } else {
            QTest::keyClick(&edit, key);
        }
        edit.repaint();
        slowest = std::max(slowest, timer.elapsed());
        // Back to the text as it was, untimed.
        if (typed != 0) {
            QTest::keyClick(&edit, Qt::Key_Backspace);
        } else {
            QTest::keyClick(&edit, Qt::Key_5);
        }
    }
    return slowest;
}

TEST(KeyAtTheBound, EveryKindOfCharacterKeepsAKeyWithinATenthOfASecond) {
    const std::vector<KeyRow> rows = {
        {"Latin digits", QStringLiteral("7"), QString()},
        {"Cyrillic letters", QStringLiteral("Ж"), QString()},
        {"combining marks on one letter", QString(QChar(0x0301)), QStringLiteral("a")},
        {"CJK and emoji", QStringLiteral("中") + QString::fromUcs4(U"\U0001F600", 1), QString()},
        {"Arabic", QStringLiteral("ع"), QString()},
        {"mixed", QStringLiteral("7Жe\u0301中") + QString::fromUcs4(U"\U0001F600", 1), QString()},
    };
    for (const KeyRow& row : rows) {
        SCOPED_TRACE(row.name);
        TEdit edit;
        edit.resize(400, 30);
        edit.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
        edit.setFocus(Qt::MouseFocusReason);
        edit.SetText(UpToTheBound(row).toStdString());
        edit.end(false);
        edit.repaint();
        const qint64 typed = KeyMs(edit, Qt::Key_5, '5');
        const qint64 erased = KeyMs(edit, Qt::Key_Backspace, 0);
        std::printf("%-32s a digit %4lld ms, Backspace %4lld ms\n", row.name.c_str(),
                    static_cast<long long>(typed), static_cast<long long>(erased));
        EXPECT_LE(typed, LongestKeyMs) << row.name << ": a digit typed at the bound, ms";
        EXPECT_LE(erased, LongestKeyMs) << row.name << ": Backspace at the bound, ms";
    }
}

}  // namespace
