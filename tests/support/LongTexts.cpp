// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT
#include "LongTexts.h"

#include <cstddef>
#include <limits>
#include <string_view>

namespace {

constexpr std::size_t kMillion = 1000000;

// `head`, a million times `c`, then `tail`.
std::string Million(std::string_view head, char c, std::string_view tail) {
    // The whole is a little over a million characters: "$", the zeros and "FFFFFFFF" make 1000009.
    std::string text(head);
    text.append(kMillion, c);
    text.append(tail);
    return text;
}

}  // namespace

const std::vector<LongCase>& LongCases() {
    // Built on the first call and kept, so the texts, some 14 MB, are made once and the reference
    // stays good. The rows pair near neighbours around a limit: 2147483648 fits only with the
    // minus, and $FFFFFFFF wraps to -1 while $100000000, one more, is rejected. Leading zeros and
    // spaces do not change a value, but spaces after it do spoil it.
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
