// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QMargins>
#include <QSize>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <string>

#include "TApplication.h"
#include "TButton.h"
#include "TEdit.h"
#include "Unit1.h"
#include "WindowTable.h"

namespace {

// Run by wayland_session_test.sh under a Wayland compositor: the program's
// own start-up, through the toolkit's Wayland platform plugin, until "Выход".
TEST(WaylandSession, ShowsTheWindowAndEndsOnExit) {
    ASSERT_EQ(QGuiApplication::platformName().toStdString(), "wayland");
    Application->Initialize();
    Application->CreateForm(Form1);
    ASSERT_NE(Form1, nullptr);

    bool exposed = false;
    QString title;
    QSize outer;
    QSize content;
    QMargins frame;
    std::string sum;
    QTimer::singleShot(0, [&] {
        exposed = QTest::qWaitForWindowExposed(Form1);
        title = Form1->windowHandle()->title();
        // The frame is the toolkit's own on every compositor: its size is
        // known once the toolkit has made it and placed it round the window.
        static_cast<void>(QTest::qWaitFor([] {
            const QMargins margins = Form1->windowHandle()->frameMargins();
            return !margins.isNull() &&
                   Form1->frameGeometry().size() == Form1->size().grownBy(margins);
        }));
        outer = Form1->frameGeometry().size();
        content = Form1->size();
        frame = Form1->windowHandle()->frameMargins();
        // Typed keys would reach the toolkit's text input of a seat, which a
        // headless Weston has none of (Qt 6.4 crashes there).
        Form1->Edit1->SetText("$FF");
        Form1->Edit2->SetText("1");
        QTest::mouseClick(Form1->Button1, Qt::LeftButton);
        sum = Form1->Edit3->Text();
        QTest::mouseClick(Form1->Button2, Qt::LeftButton);
    });
    // Should "Выход" end nothing, the loop still ends, with another status.
    QTimer::singleShot(10000, [] { QCoreApplication::exit(2); });

    EXPECT_EQ(Application->Run(), 0);
    EXPECT_TRUE(exposed) << "the compositor never showed the window";
    // The title the compositor is given, which a screen reader reads too.
    EXPECT_EQ(title, window_table::Form().caption);
    // The stored outer size, to within the rounding of a frame's edges.
    EXPECT_NEAR(outer.width(), window_table::Form().bounds.width(), 2);
    EXPECT_NEAR(outer.height(), window_table::Form().bounds.height(), 2);
    EXPECT_FALSE(frame.isNull()) << "the window shows without a frame";
    EXPECT_EQ(content, outer.shrunkBy(frame));
    EXPECT_EQ(sum, "256");
    EXPECT_FALSE(Form1->isVisible());
}

// Run alone, again and again, by wayland_end_test.sh: "Выход" pressed as the
// window first shows, while the compositor's answers to the showing still
// come. The process is to end, with status 0, every time.
TEST(WaylandEnd, EndsOnExitAsTheWindowFirstShows) {
    ASSERT_EQ(QGuiApplication::platformName().toStdString(), "wayland");
    Application->Initialize();
    Application->CreateForm(Form1);
    ASSERT_NE(Form1, nullptr);
    bool exposed = false;
    QTimer::singleShot(0, [&] {
        exposed = QTest::qWaitForWindowExposed(Form1);
        QTest::mouseClick(Form1->Button2, Qt::LeftButton);
    });
    QTimer::singleShot(10000, [] { QCoreApplication::exit(2); });
    EXPECT_EQ(Application->Run(), 0);
    EXPECT_TRUE(exposed) << "the compositor never showed the window";
    EXPECT_FALSE(Form1->isVisible());
}

}  // namespace
