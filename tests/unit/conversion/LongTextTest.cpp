// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "EConvertError.h"
#include "IntegerText.h"

namespace {

constexpr std::size_t kMillion = 1000000;

struct LongCase {
    std::string name;
    std::string text;
    std::optional<std::int32_t> expected;
};

// `head`, a million times `c`, then `tail`.
std::string Million(std::string_view head, char c, std::string_view tail) {
    std::string text(head);
    text.append(kMillion, c);
    text.append(tail);
    return text;
}

const std::vector<LongCase>& LongCases() {
    static const std::vector<LongCase> rows = {
        {"a million ones", Million("", '1', ""), std::nullopt},
        {"a million nines", Million("", '9', ""), std::nullopt},
        {"a million spaces", Million("", ' ', ""), std::nullopt},
        {"a million spaces then 42", Million("", ' ', "42"), 42},
        {"a million spaces after 1", Million("1", ' ', ""), std::nullopt},
        {"a million zeros then 1", Million("", '0', "1"), 1},
        {"a million zeros", Million("", '0', ""), 0},
        {"minus, a million zeros, the minimum", Million("-", '0', "2147483648"),
         std::numeric_limits<std::int32_t>::min()},
        {"a million zeros then above the maximum", Million("", '0', "2147483648"), std::nullopt},
        {"dollar, a million zeros, FFFFFFFF", Million("$", '0', "FFFFFFFF"), -1},
        {"dollar, a million zeros, 2^32", Million("$", '0', "100000000"), std::nullopt},
        {"0x then a million Fs", Million("0x", 'F', ""), std::nullopt},
        {"a million zeros then x1", Million("", '0', "x1"), std::nullopt},
        {"a million minus signs", Million("", '-', ""), std::nullopt},
    };
    return rows;
}

// However long the text, the answer is a value or EConvertError quoting all
// of it.
TEST(TextToInteger, HandlesAMillionCharacters) {
    for (const LongCase& row : LongCases()) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(TryTextToInteger(row.text), row.expected);
        try {
            const std::int32_t value = TextToInteger(row.text);
            EXPECT_EQ(std::optional(value), row.expected);
        } catch (const EConvertError& error) {
            EXPECT_FALSE(row.expected) << "rejected";
            // Compared whole but not printed: a million characters help nobody.
            EXPECT_TRUE(error.Message() == "'" + row.text + "' is not a valid integer value")
                << "message of " << error.Message().size() << " bytes beginning "
                << error.Message().substr(0, 20);
        }
    }
}

// And the answer comes at once: the time grows with the length and no faster.
TEST(TextToIntegerTiming, AnswersAMillionCharactersWithinASecond) {
    for (const LongCase& row : LongCases()) {
        SCOPED_TRACE(row.name);
        const auto start = std::chrono::steady_clock::now();
        try {
            static_cast<void>(TextToInteger(row.text));
        } catch (const EConvertError&) {
        }
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    }
}

}  // namespace
