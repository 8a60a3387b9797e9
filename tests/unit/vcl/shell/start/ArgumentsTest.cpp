// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

// The program reads no command line: whatever it is given, the toolkit sees
// the program's name alone, so that none of the toolkit's own options takes
// effect. This executable starts the application object with such options.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QStringList>
#include <QStyle>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <QtGlobal>
#include <array>
#include <string>
#include <vector>

#include "RuntimeFolder.h"
#include "TApplication.h"

namespace {

TEST(Arguments, TheToolkitSeesTheProgramsNameAlone) {
    EXPECT_EQ(QCoreApplication::arguments().size(), 1)
        << QCoreApplication::arguments().join(QLatin1Char(' ')).toStdString();
}

TEST(Arguments, TheToolkitsOptionsChangeNothing) {
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight) << "-reverse took effect";
    EXPECT_NE(QApplication::style()->name().toLower().toStdString(), "windows")
        << "-style took effect";

    QWidget window;
    window.setWindowTitle(QStringLiteral("Сумматор"));
    window.setGeometry(302, 108, 300, 150);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.windowHandle()->title().toStdString(), "Сумматор")
        << "-qwindowtitle took effect";
    EXPECT_EQ(window.geometry(), QRect(302, 108, 300, 150)) << "-qwindowgeometry took effect";
}

// The toolkit's environment is the desktop's setting, and it still counts.
TEST(Arguments, TheEnvironmentStillCounts) {
    QWidget window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.devicePixelRatio(), 1.5) << "QT_SCALE_FACTOR did not take effect";
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qputenv("QT_SCALE_FACTOR", "1.5");
    const RuntimeFolder runtime;
    static std::array<std::string, 7> options = {
        "-qwindowtitle", "X", "-reverse", "-style", "windows", "-qwindowgeometry", "200x100+10+10"};
    std::vector<char*> arguments = {argv[0]};
    for (std::string& option : options) {
        arguments.push_back(option.data());
    }
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    TApplication application(count, arguments.data());
    return RUN_ALL_TESTS();
}
