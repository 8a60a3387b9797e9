// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "ApplicationTitle.h"

namespace shell {
namespace {

// Lower case for the rows' letters, which are ASCII; the backends pass the
// toolkit's or the system's.
std::u16string AsciiLower(std::u16string_view text) {
    std::u16string lower(text);
    for (char16_t& unit : lower) {
        // Only the 26 ASCII capitals change, by their distance from u'A': u'P' is 15 past it and
        // becomes u'p', 15 past u'a'. The sum is computed as an int, hence the cast back. Other
        // units, surrogates among them, pass through as they are.
        if (unit >= u'A' && unit <= u'Z') {
            unit = static_cast<char16_t>(unit - u'A' + u'a');
        }
    }
    return lower;
}

// The views point at string literals, which outlive the rows. Each character of separators is a
// separator by itself: u"\\/" means a backslash or a slash, not the two in sequence.
struct RuleRow {
    std::string_view name;
    std::u16string_view path;
    std::u16string_view separators;
    std::u16string_view title;
};

TEST(ApplicationTitleRule, TakesTheNameAfterTheLastOfTheSeparatorsGiven) {
    const std::vector<RuleRow> rows = {
        {"a Windows path", u"C:\\Program Files\\PROGRAM.EXE", u"\\/", u"Program"},
        {"the program's own name", u"C:\\Users\\me\\summator.exe", u"\\/", u"summator"},
        {"everything from the first dot on goes", u"D:\\my.tool.exe", u"\\/", u"my"},
        {"a forward slash on Windows", u"C:/Tools/ADDER.exe", u"\\/", u"Adder"},
        {"both kinds, the last counts", u"C:\\a/b\\Calc.exe", u"\\/", u"Calc"},
        {"a backslash where only the slash separates", u"/opt/A\\B.bin", u"/", u"A\\b"},
        {"a folder's dot is no name's", u"C:\\Some.Dir\\Tool", u"\\/", u"Tool"},
        {"a path ending in a separator", u"C:\\Tools\\", u"\\/", u""},
        {"empty", u"", u"\\/", u""},
    };
    for (const RuleRow& row : rows) {
        SCOPED_TRACE(row.name);
        // The rule gets its lower casing as an argument. It spares the first letter without
        // raising it: "summator" keeps its small s, while in "A\\B.bin", split at slashes only,
        // the B is not first and becomes b.
        EXPECT_EQ(ApplicationTitle(row.path, row.separators, AsciiLower), row.title);
    }
}

}  // namespace
}  // namespace shell
