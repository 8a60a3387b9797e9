// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QString>
#include <string_view>
#include <vector>

#include "ExecutableTitle.h"

using namespace Qt::StringLiterals;

namespace shell {
namespace {

struct TitleRow {
    std::string_view name;
    QString path;
    QString title;
};

// Folders must go before the cut at the dot, or "/opt/Some.Dir/TOOL.bin" would end at "Some". The
// first letter is a whole character, not a UTF-16 unit: U+10400 takes two units, and it stays
// while the two after it become U+10428.
TEST(ApplicationTitle, IsTheFileNameCutAtItsFirstDotInLowerCaseButTheFirst) {
    const std::vector<TitleRow> rows = {
        {"capitals", u"PROGRAM.EXE"_s, u"Program"_s},
        {"everything from the first dot on goes", u"my.tool.exe"_s, u"my"_s},
        {"a path with folders", u"/opt/Some.Dir/TOOL.bin"_s, u"Tool"_s},
        {"a name without a dot", u"/usr/bin/summator"_s, u"summator"_s},
        {"a name without a dot in capitals", u"/usr/bin/ADDER"_s, u"Adder"_s},
        {"a dot-leading name", u"/home/user/.hidden"_s, u""_s},
        {"Cyrillic", u"/opt/СУММАТОР.EXE"_s, u"Сумматор"_s},
        {"letters outside the basic plane", u"𐐀𐐀𐐀.exe"_s, u"𐐀𐐨𐐨"_s},
        {"a path ending in a slash", u"/opt/tools/"_s, u""_s},
        {"empty", u""_s, u""_s},
    };
    for (const TitleRow& row : rows) {
        // Compared as UTF-8 std::string, so that a failure prints readable text. EXPECT lets the
        // remaining rows run after a mismatch.
        EXPECT_EQ(ApplicationTitle(row.path).toStdString(), row.title.toStdString()) << row.name;
    }
}

}  // namespace
}  // namespace shell
