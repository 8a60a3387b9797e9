// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

// The toolkit's message box, bare and with the program's fixes: what Ctrl+C
// copies, and whether the last character of a long text is to be seen.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <string>
#include <vector>

#include "MessageBoxCopy.h"
#include "MessageBoxText.h"
#include "OffscreenScreen.h"
#include "RuntimeFolder.h"

using workarounds::CopyOnCtrlC;
using workarounds::ShowAllOfTheText;

namespace {

// What the clipboard holds after Ctrl+C in a box of `text` with `buttons`.
QString CopiedFrom(QMessageBox& box) {
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    box.show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&box)) << "the box is not active";
    QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
    return QGuiApplication::clipboard()->text();
}

// Fails the day the toolkit's box copies itself on Ctrl+C beyond Windows:
// then the program's copy may go.
TEST(ToolkitFault, AMessageBoxCopiesNothingOnCtrlC) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("bare"), QStringLiteral("12a"),
                    QMessageBox::Ok);
    EXPECT_EQ(CopiedFrom(box).toStdString(), "before");
}

struct CopyRow {
    std::string name;
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons;
    std::string copied;
};

TEST(MessageBoxCopy, CopiesCaptionTextAndButtonsBetweenRules) {
    const std::vector<CopyRow> rows = {
        {"one button", QStringLiteral("summator"), QStringLiteral("'12a' is wrong."),
         QMessageBox::Ok,
         "---------------------------\nsummator\n---------------------------\n'12a' is "
         "wrong.\n---------------------------\nOK   \n---------------------------\n"},
        {"two buttons, their ampersands dropped", QStringLiteral("two"), QStringLiteral("a&b"),
         QMessageBox::Ok | QMessageBox::Cancel,
         "---------------------------\ntwo\n---------------------------\na&b\n"
         "---------------------------\nOK   Cancel   \n---------------------------\n"},
        {"an empty text", QStringLiteral("t"), QString(), QMessageBox::Ok,
         "---------------------------\nt\n---------------------------\n\n"
         "---------------------------\nOK   \n---------------------------\n"},
    };
    for (const CopyRow& row : rows) {
        SCOPED_TRACE(row.name);
        QMessageBox box(QMessageBox::Critical, row.title, row.text, row.buttons);
        CopyOnCtrlC(box);
        EXPECT_EQ(CopiedFrom(box).toStdString(), row.copied);
    }
}

// The box as the user sees it, once any scroll bar in it is at its end, and
// whether it lies on its screen.
struct Look {
    QImage picture;
    bool onScreen = false;
};

Look LookAt(const QString& text, bool mended) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("box"), text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    if (mended) {
        // The room of the offscreen screen of 1920 x 1200: lines of 500 less
        // the icon's 120, a third of its height, and a view of at most 640 x
        // 600.
        ShowAllOfTheText(box, {380, 400, {640, 600}});
    }
    box.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&box));
    for (QScrollBar* bar : box.findChildren<QScrollBar*>()) {
        if (bar->isVisible()) {
            bar->setValue(bar->maximum());
        }
    }
    return {box.grab().toImage(), box.screen()->availableGeometry().contains(box.geometry())};
}

struct TextRow {
    std::string name;
    QString text;  // less its last character
};

// Texts whose end the toolkit's label does not show on a screen of
// 1920 x 1200: a run wider than the label, or more lines than the screen.
std::vector<TextRow> LongTexts() {
    return {
        {"300 letters", QString(300, QLatin1Char('a'))},
        {"5,000 letters", QString(5000, QLatin1Char('a'))},
        {"200 lines", QStringLiteral("ab 12\n").repeated(200)},
    };
}

// Two texts that differ in their last character look the same in the
// toolkit's box, or the box runs off its screen. Fails the day the toolkit's
// box shows every such text whole: then the program's view may go.
TEST(ToolkitFault, AMessageBoxHidesTheEndOfALongText) {
    for (const TextRow& row : LongTexts()) {
        SCOPED_TRACE(row.name);
        const Look x = LookAt(row.text + u'x', false);
        const Look y = LookAt(row.text + u'y', false);
        EXPECT_TRUE(x.picture == y.picture || !x.onScreen)
            << "the toolkit's box shows the last character";
    }
}

TEST(MessageBoxText, ShowsTheLastCharacterOnTheScreen) {
    std::vector<TextRow> rows = LongTexts();
    rows.push_back({"a short text, in the toolkit's label", QStringLiteral("12")});
    for (const TextRow& row : rows) {
        SCOPED_TRACE(row.name);
        const Look x = LookAt(row.text + u'x', true);
        const Look y = LookAt(row.text + u'y', true);
        EXPECT_NE(x.picture, y.picture) << "the two boxes look the same";
        EXPECT_TRUE(x.onScreen) << "the box runs off its screen";
    }
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const OffscreenScreen screen;
    const RuntimeFolder runtime;
    const QApplication toolkit(argc, argv);
    return RUN_ALL_TESTS();
}
