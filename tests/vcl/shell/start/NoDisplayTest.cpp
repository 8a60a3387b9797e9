// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QtGlobal>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "TApplication.h"

namespace {

// The program's title is its executable's name with the first character's
// case kept: "summator".

// Starts the application object as the program does, on the X display named
// or, with none, with DISPLAY unset.
void StartOn(const std::optional<std::string>& display) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    if (display) {
        qputenv("DISPLAY", QByteArray::fromStdString(*display));
    } else {
        qunsetenv("DISPLAY");
    }
    static char name[] = "summator";
    std::array<char*, 2> argv = {name, nullptr};
    int argc = 1;
    TApplication application(argc, argv.data());
}

// A display that does not answer: one over TCP on this machine, where no X
// server listens.
constexpr std::string_view kDeadDisplay = "localhost:4321";

// The toolkit gives up without a display and would abort the process, with a
// page of its own text; the start ends with one line and status 1 instead.
TEST(NoDisplay, EndsTheStartWithOneLineAndStatusOne) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Row {
        std::string_view name;
        std::optional<std::string> display;
        std::string line;  // the whole of standard error, as a pattern
    };
    const std::string dead(kDeadDisplay);
    const std::vector<Row> rows = {
        {"DISPLAY unset", std::nullopt,
         "^summator: cannot open the display: DISPLAY is not set\n$"},
        {"a display that does not answer", dead,
         "^summator: cannot open the display \"" + dead + "\"\n$"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EXIT(StartOn(row.display), testing::ExitedWithCode(1), row.line);
    }
}

}  // namespace
