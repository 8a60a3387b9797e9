// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

// The toolkit's fault that a field's still caret answers: a blink draws the
// whole line again, so a huge text makes each blink slow.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLineEdit>
#include <QRect>
#include <QString>
#include <QTest>
#include <algorithm>
#include <limits>

namespace {

// Fails the day the toolkit's field draws its caret without drawing the
// whole line again: then the fix can stand aside. A mebibyte's blink takes
// about a fifth of a second on Qt 6.4 and on Qt 6.8 alike; the caret's few
// pixels alone would take well under a millisecond.
TEST(ToolkitFault, ABlinkOfTheCaretDrawsAHugeLineWhole) {
    QLineEdit field;
    field.setMaxLength(std::numeric_limits<int>::max());
    field.setText(QString(1'048'576, u' ') + u'5');
    field.show();
    field.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&field));
    field.setFocus(Qt::TabFocusReason);
    field.end(false);
    QTest::qWait(50);
    // What a blink asks for: the caret's rectangle drawn again.
    const QRect caret = field.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    ASSERT_FALSE(caret.isEmpty());
    qint64 fastest = std::numeric_limits<qint64>::max();
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer timer;
        timer.start();
        field.repaint(caret);
        fastest = std::min(fastest, timer.elapsed());
    }
    EXPECT_GT(fastest, 20) << "Qt " << qVersion()
                           << " draws a caret's blink quickly: the fix may stand aside";
}

}  // namespace
