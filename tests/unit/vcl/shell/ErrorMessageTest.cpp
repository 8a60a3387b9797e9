// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "ErrorMessage.h"
#include "ReferenceMessage.h"

namespace shell {
namespace {

struct FullStopRow {
    std::string_view name;
    std::string message;
    std::string shown;
};

// The order is that of character codes, with the full stop, 0x2E, as the border. A slash, 0x2F, is
// just above it and gets a full stop; a hyphen, 0x2D, is just below and does not. Hence "Why?"
// gains one and "Stop!" none. The Cyrillic and emoji rows end in UTF-8 bytes from 0x80 up,
// negative where char is signed, and still count as above.
TEST(WithFullStop, EndsATextWithAFullStopWhenItsLastCharacterIsAboveOne) {
    const std::vector<FullStopRow> rows = {
        {"a letter, as a conversion's message", ReferenceMessage("12a"),
         ReferenceShownMessage("12a")},
        {"a capital", "Failed", "Failed."},
        {"a digit", "Code 42", "Code 42."},
        {"a slash", "and/", "and/."},
        {"a colon", "Reason:", "Reason:."},
        {"a question mark", "Why?", "Why?."},
        {"a full stop", "Done.", "Done."},
        {"a comma", "one,", "one,"},
        {"a hyphen", "semi-", "semi-"},
        {"a blank", "trailing ", "trailing "},
        {"an exclamation mark", "Stop!", "Stop!"},
        {"a closing parenthesis", "(see above)", "(see above)"},
        {"a quote", "'12a'", "'12a'"},
        {"a lone letter", "x", "x."},
        {"empty", "", ""},
        {"Cyrillic", "Ошибка", "Ошибка."},
        {"an emoji", "Oops 😀", "Oops 😀."},
    };
    for (const FullStopRow& row : rows) {
        // An empty message has no last character to judge and must stay empty.
        EXPECT_EQ(WithFullStop(row.message), row.shown) << row.name;
    }
}

}  // namespace
}  // namespace shell
