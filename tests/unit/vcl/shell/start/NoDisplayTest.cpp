// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "TApplication.h"

namespace {

// The program's title is its executable's name with the first character's
// case kept: "summator".

// One variable of the environment a start runs in: set, or unset where it
// has no value.
struct Setting {
    const char* name;
    std::optional<std::string> value;
};

// Starts the application object as the program does, in the environment
// given on top of the test's own.
void StartWith(const std::vector<Setting>& settings) {
    for (const Setting& setting : settings) {
        if (setting.value) {
            qputenv(setting.name, QByteArray::fromStdString(*setting.value));
        } else {
            qunsetenv(setting.name);
        }
    }
    static char name[] = "summator";
    std::array<char*, 2> argv = {name, nullptr};
    int argc = 1;
    int status = 0;
    {
        TApplication application(argc, argv.data());
        // A start that failed ends here with status 1; one that did not, with
        // no form to show, with 0.
        status = application.Run();
    }
    std::exit(status);
}

// A display that does not answer: one over TCP on this machine, where no X
// server listens.
constexpr std::string_view kDeadDisplay = "localhost:4321";

// The toolkit gives up without a display and would abort the process, with a
// page of its own text, or with nothing at all where QT_FATAL_WARNINGS makes
// its first warning fatal; another library (libwayland) writes lines of its
// own. The start ends with one line naming the cause and status 1 instead.
TEST(NoDisplay, EndsTheStartWithOneLineNamingTheCauseAndStatusOne) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string dead(kDeadDisplay);
    // A runtime folder of the test's own, where no compositor listens, made
    // as the toolkit wants it (only its owner may enter).
    std::string folder = std::filesystem::temp_directory_path() / "no-display-XXXXXX";
    const std::string runtime = mkdtemp(folder.data()) != nullptr ? folder : "";
    ASSERT_FALSE(runtime.empty());
    const Setting xcb{"QT_QPA_PLATFORM", "xcb"};
    const Setting noDisplay{"DISPLAY", std::nullopt};
    const Setting fatalWarnings{"QT_FATAL_WARNINGS", "1"};
    struct Row {
        std::string_view name;
        std::vector<Setting> settings;
        // The whole of standard error, as a pattern; none where the start
        // goes on.
        std::optional<std::string> line;
    };
    const std::string unset = "^summator: cannot open the display: DISPLAY is not set\n$";
    const std::string deadLine = "^summator: cannot open the display \"" + dead + "\"\n$";
    const std::string garbage =
        "^summator: no platform plugin \"garbage\" is installed \\(QT_QPA_PLATFORM\\)\n$";
    const std::vector<Row> rows = {
        {"DISPLAY unset", {xcb, noDisplay}, unset},
        {"a display that does not answer", {xcb, {"DISPLAY", dead}}, deadLine},
        {"DISPLAY unset, warnings fatal", {xcb, noDisplay, fatalWarnings}, unset},
        {"a display that does not answer, warnings fatal",
         {xcb, {"DISPLAY", dead}, fatalWarnings},
         deadLine},
        {"a platform plugin that is not installed", {{"QT_QPA_PLATFORM", "garbage"}}, garbage},
        {"a platform plugin that is not installed, warnings fatal",
         {{"QT_QPA_PLATFORM", "garbage"}, fatalWarnings},
         garbage},
        {"a list of platforms none of which is installed",
         {{"QT_QPA_PLATFORM", "garbage;rubbish:option"}},
         "^summator: no platform plugin \"garbage;rubbish\" is installed "
         "\\(QT_QPA_PLATFORM\\)\n$"},
        {"Wayland without a runtime folder",
         {{"QT_QPA_PLATFORM", "wayland"}, {"XDG_RUNTIME_DIR", std::nullopt}},
         "^summator: cannot reach the Wayland compositor: XDG_RUNTIME_DIR is not set\n$"},
        {"Wayland without a compositor",
         {{"QT_QPA_PLATFORM", "wayland"},
          {"XDG_RUNTIME_DIR", runtime},
          {"WAYLAND_DISPLAY", "summator-no-compositor"}},
         "^summator: cannot reach the Wayland compositor \"summator-no-compositor\"\n$"},
        {"a list that names no platform",
         {{"QT_QPA_PLATFORM", ";"}},
         "^summator: QT_QPA_PLATFORM \";\" names no platform plugin\n$"},
        {"a list that names no platform, warnings fatal",
         {{"QT_QPA_PLATFORM", ";;"}, fatalWarnings},
         "^summator: QT_QPA_PLATFORM \";;\" names no platform plugin\n$"},
        // The toolkit keeps the blanks of a name.
        {"a list of blank names, warnings fatal",
         {{"QT_QPA_PLATFORM", " ; "}, fatalWarnings},
         "^summator: no platform plugin \" ; \" is installed \\(QT_QPA_PLATFORM\\)\n$"},
        {"a blank name",
         {{"QT_QPA_PLATFORM", " "}},
         "^summator: no platform plugin \" \" is installed \\(QT_QPA_PLATFORM\\)\n$"},
        {"a name in capitals", {{"QT_QPA_PLATFORM", "XCB"}, {"DISPLAY", dead}}, deadLine},
        {"a plugin that is not installed before one that is, warnings fatal",
         {{"QT_QPA_PLATFORM", "garbage;offscreen"}, fatalWarnings},
         garbage},
        {"an invalid setting made fatal before the platform starts",
         {{"QT_QPA_PLATFORM", "offscreen"},
          {"XDG_RUNTIME_DIR", runtime},
          {"QT_SCALE_FACTOR_ROUNDING_POLICY", "garbage"},
          fatalWarnings},
         "^summator: the start ended on the toolkit's message \"Unknown scale factor rounding "
         "policy: garbage[^\n]*\"\n$"},
        {"a platform without a screen",
         {{"QT_QPA_PLATFORM", "linuxfb:fb=/dev/null"}, {"XDG_RUNTIME_DIR", runtime}},
         "^summator: the platform \"linuxfb\" has no screen: [^\n]+\n$"},
        {"an authority file that never ends",
         {xcb, {"DISPLAY", dead}, {"XAUTHORITY", "/dev/urandom"}},
         "^summator: the authority file \"/dev/urandom\" \\(XAUTHORITY\\) is not a regular "
         "file\n$"},
        {"an authority file that is a folder",
         {xcb, {"DISPLAY", dead}, {"XAUTHORITY", runtime}},
         "^summator: the authority file \"[^\"]+\" \\(XAUTHORITY\\) is not a regular file\n$"},
        {"an authority file of the kernel's that says it is empty and never ends",
         {xcb, {"DISPLAY", dead}, {"XAUTHORITY", "/proc/self/pagemap"}},
         "^summator: the authority file \"/proc/self/pagemap\" \\(XAUTHORITY\\) holds over "
         "1 MiB, far more than any authority\n$"},
        {"an empty authority device, as no authority",
         {xcb, {"DISPLAY", dead}, {"XAUTHORITY", "/dev/null"}},
         deadLine},
        // Qt 6.4 warns of the missing runtime folder as its offscreen
        // platform starts; Qt 6.8 does not, and the start goes on, silent.
        {"a warning made fatal once the platform is up",
         {{"QT_QPA_PLATFORM", "offscreen"}, {"XDG_RUNTIME_DIR", std::nullopt}, fatalWarnings},
         QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
             ? std::optional<std::string>(
                   "^summator: the start ended on the toolkit's message \"QStandardPaths: "
                   "XDG_RUNTIME_DIR not set[^\n]*\"\n$")
             : std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.line) {
            EXPECT_EXIT(StartWith(row.settings), testing::ExitedWithCode(1), *row.line);
        } else {
            EXPECT_EXIT(
                {
                    StartWith(row.settings);
                    std::exit(0);
                },
                testing::ExitedWithCode(0), "^$");
        }
    }
    std::filesystem::remove_all(runtime);
}

}  // namespace
