// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>
#include <langinfo.h>

#include <QCoreApplication>
#include <QtGlobal>
#include <clocale>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

#include "Utf8Locale.h"

using workarounds::TakeTheToolkitsUtf8Locale;
using workarounds::ToolkitTakesUtf8Locale;

namespace {

// The locale's classes as an environment may set them.
struct LocaleRow {
    std::string_view name;
    std::optional<const char*> lcAll, lcCtype, lang;
    // What the toolkit then takes for the characters, and the locale that the
    // messages stay in.
    bool utf8Characters;
    const char* messages;
};

void SetOrUnset(const char* variable, std::optional<const char*> value) {
    if (value) {
        qputenv(variable, *value);
    } else {
        qunsetenv(variable);
    }
}

// In a child of the test: the environment as the row says, the program's
// choice, then the toolkit's start. Exits 0 where the characters and the
// messages' locale are as the row expects, 1 where not.
[[noreturn]] void StartIn(const LocaleRow& row, bool withTheFix) {
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG", "LANGUAGE", "LC_MESSAGES"}) {
        qunsetenv(variable);
    }
    SetOrUnset("LC_ALL", row.lcAll);
    SetOrUnset("LC_CTYPE", row.lcCtype);
    SetOrUnset("LANG", row.lang);
    if (withTheFix) {
        TakeTheToolkitsUtf8Locale();
    }
    int argc = 1;
    char name[] = "utf8_locale_tests";
    char* argv[] = {name, nullptr};
    const QCoreApplication toolkit(argc, argv);
    const std::string_view codeset = nl_langinfo(CODESET);
    const bool utf8 = codeset == "UTF-8";
    const std::string_view messages = std::setlocale(LC_MESSAGES, nullptr);
    std::_Exit(utf8 == row.utf8Characters && messages == row.messages ? 0 : 1);
}

// The toolkit's own choice is Qt 6.5's and later's; Qt 6.4 keeps the locale.
const bool kUtf8 = ToolkitTakesUtf8Locale();

const std::vector<LocaleRow> kRows = {
    {"no locale at all", {}, {}, {}, kUtf8, "C"},
    {"LANG of C", {}, {}, "C", kUtf8, "C"},
    {"LC_ALL of C", "C", {}, {}, kUtf8, "C"},
    {"LC_ALL of POSIX", "POSIX", {}, {}, kUtf8, "C"},
    {"LANG of C.UTF-8", {}, {}, "C.UTF-8", true, "C.UTF-8"},
    {"LC_CTYPE of C.UTF-8 and no LANG", {}, "C.UTF-8", {}, true, "C"},
};

}  // namespace

// Fails the day the toolkit stops warning of its choice, or starts to: then
// the fix goes, or comes in for that release.
TEST(ToolkitFault, SaysInFourLinesThatItTakesALocaleOfCAsUtf8) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const LocaleRow& row = kRows.front();
    if (ToolkitTakesUtf8Locale()) {
        EXPECT_EXIT(StartIn(row, false), testing::ExitedWithCode(0),
                    "^Detected locale \"C\" with character encoding \"ANSI_X3.4-1968\", which is "
                    "not UTF-8.\nQt depends on a UTF-8 locale, and has switched to \"C.UTF-8\" "
                    "instead.\n")
            << "Qt " << qVersion();
    } else {
        EXPECT_EXIT(StartIn(row, false), testing::ExitedWithCode(0), "^$") << "Qt " << qVersion();
    }
}

// The start says nothing of the locale, and the toolkit ends with the
// characters it would choose itself, the other classes as set.
TEST(TakeTheToolkitsUtf8Locale, StartsQuietlyWithTheToolkitsOwnChoice) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const LocaleRow& row : kRows) {
        SCOPED_TRACE(row.name);
        EXPECT_EXIT(StartIn(row, true), testing::ExitedWithCode(0), "^$");
    }
}
