// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "EConvertError.h"
#include "IntegerText.h"
#include "LongTexts.h"
#include "ReferenceMessage.h"

namespace {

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
            EXPECT_TRUE(error.Message() == ReferenceMessage(row.text))
                << "message of " << error.Message().size() << " bytes beginning "
                << error.Message().substr(0, 20);
        }
    }
}

}  // namespace
