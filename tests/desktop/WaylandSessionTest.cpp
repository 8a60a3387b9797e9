// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "TApplication.h"
#include "TButton.h"
#include "Unit1.h"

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
    QTimer::singleShot(0, [&exposed, &title] {
        exposed = QTest::qWaitForWindowExposed(Form1);
        title = Form1->windowHandle()->title();
        QTest::mouseClick(Form1->Button2, Qt::LeftButton);
    });
    // Should "Выход" end nothing, the loop still ends, with another status.
    QTimer::singleShot(10000, [] { QCoreApplication::exit(2); });

    EXPECT_EQ(Application->Run(), 0);
    EXPECT_TRUE(exposed) << "the compositor never showed the window";
    EXPECT_EQ(title.toStdString(), "Сумматор");
    EXPECT_FALSE(Form1->isVisible());
}

}  // namespace
