// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <chrono>

#include "EConvertError.h"
#include "IntegerText.h"
#include "LongTexts.h"

namespace {

// However long the text, the answer comes at once: the time grows with the
// length and no faster.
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
