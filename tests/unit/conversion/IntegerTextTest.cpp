// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "ConversionOutcome.h"
#include "EConvertError.h"
#include "IntegerText.h"
#include "ReferenceMessage.h"

using namespace std::string_literals;

namespace {

// Checks the text-to-integer conversions and their inverse against fixed tables and a sweep of the
// 32-bit range. Each edge-case row goes through both TextToInteger and TryTextToInteger, with
// kFails marking the texts that both must refuse. A second table pins the exact failure message,
// including bytes that are invisible or not valid UTF-8. The sweep then writes each value with
// IntegerToText and reads it back.
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::optional<std::int32_t> kFails = std::nullopt;

// The noexcept operator never runs its operand, so this checks the declaration at compile time; a
// lost noexcept stops the build rather than failing a test.
static_assert(noexcept(TryTextToInteger(std::string_view())));
static_assert(std::is_base_of_v<Exception, EConvertError>);
static_assert(std::is_base_of_v<std::exception, Exception>);

struct TextCase {
    std::string name;
    std::string text;
    // Empty when the text must be refused. It is compared directly with TryTextToInteger's result
    // and makes ExpectedOutcome choose the failure message.
    std::optional<std::int32_t> expected;
};

// Both conversions must agree with the row: TextToInteger by its value or by
// an EConvertError that quotes the whole text, TryTextToInteger by its result.
void ExpectConversions(const std::vector<TextCase>& rows) {
    for (const TextCase& row : rows) {
        // PrintToString escapes control characters and zero bytes, so rows that would look alike
        // on a terminal can be told apart in the trace.
        SCOPED_TRACE(row.name + ": " + ::testing::PrintToString(row.text));
        EXPECT_EQ(OutcomeOf(row.text), ExpectedOutcome(row.text, row.expected));
        EXPECT_EQ(TryTextToInteger(row.text), row.expected);
    }
}

// In decimal the sign counts before the range check: 2147483648 is refused, yet the same digits
// after a minus give the minimum. Digits past the range must not wrap: 4294967296 would come out
// as 0 in 32 bits, and 10000000000 as the plausible 1410065408.
TEST(TextToInteger, ReadsTheEdgeCases) {
    // Hexadecimal rows give a 32-bit pattern read as signed, so $DeadBeef is 3735928559 -
    // 4294967296 = -559038737. A minus then negates with wraparound: $80000001 reads as
    // -2147483647, so -$80000001 is the maximum, while -$80000000 stays the minimum. The limit is
    // on the value and not on the digit count: 0x0FFFFFFFF has nine digits and gives -1, but
    // 0x100000000 fails.
    ExpectConversions({
        {"plain decimal", "123", 123},
        {"minus", "-5", -5},
        {"plus", "+7", 7},
        {"leading space", " 42", 42},
        {"leading spaces before a sign", "   -42", -42},
        {"trailing space", "42 ", kFails},
        {"leading tab", "\t5", kFails},
        {"zero", "0", 0},
        {"minus zero", "-0", 0},
        {"plus zero", "+0", 0},
        {"double zero", "00", 0},
        {"leading zero is not octal", "010", 10},
        {"leading zeros before the maximum", "00000000002147483647", kMax},
        {"many leading zeros before one", "0000000000000000000000000000001", 1},
        {"maximum", "2147483647", kMax},
        {"plus maximum", "+2147483647", kMax},
        {"above the maximum", "2147483648", kFails},
        {"plus above the maximum", "+2147483648", kFails},
        {"zeros then above the maximum", "00000000002147483648", kFails},
        {"2^32 - 1 in decimal", "4294967295", kFails},
        {"2^32 in decimal", "4294967296", kFails},
        {"ten nines", "9999999999", kFails},
        {"eleven digits", "10000000000", kFails},
        {"minus and nine digits", "-999999999", -999999999},
        {"minus and ten digits", "-1000000000", -1000000000},
        {"minus and a stray letter", "-12a", kFails},
        {"minus and a trailing space", "-7 ", kFails},
        {"minus the maximum", "-2147483647", -2147483647},
        {"minimum", "-2147483648", kMin},
        {"zeros then the minimum", "-00000000002147483648", kMin},
        {"below the minimum", "-2147483649", kFails},
        {"zeros then below the minimum", "-00000000002147483649", kFails},
        {"hex upper", "$FF", 255},
        {"hex lower", "$ff", 255},
        {"hex mixed case", "$fFfF", 65535},
        {"prefix 0x", "0x10", 16},
        {"prefix x", "x10", 16},
        {"plus dollar", "+$10", 16},
        {"prefix X", "X1f", 31},
        {"prefix 0X", "0X1F", 31},
        {"plus 0x", "+0x1F", 31},
        {"minus 0x", "-0x10", -16},
        {"minus x", "-x1", -1},
        {"spaces then minus X", "  -X1", -1},
        {"hex letters", "0xABCDEF", 11259375},
        {"hex above 2^31 reads as negative", "$DeadBeef", -559038737},
        {"hex zero", "$0", 0},
        {"0x zero", "0x0", 0},
        {"minus hex zero", "-$00000000", 0},
        {"hex leading zeros", "$0000000001", 1},
        {"hex maximum", "$7FFFFFFF", kMax},
        {"x maximum", "x7fffffff", kMax},
        {"hex 80000000", "$80000000", kMin},
        {"0x 80000000", "0x80000000", kMin},
        {"minus hex 80000000", "-$80000000", kMin},
        {"minus hex 80000001", "-$80000001", kMax},
        {"minus hex maximum", "-0x7FFFFFFF", -2147483647},
        {"hex all ones", "$FFFFFFFF", -1},
        {"0X all ones", "0XFFFFFFFF", -1},
        {"0x and a stray letter last", "0x1234567g", kFails},
        {"0x and nine digits", "0x0FFFFFFFF", -1},
        {"plus hex all ones", "+$FFFFFFFF", -1},
        {"minus hex all ones", "-$FFFFFFFF", 1},
        {"hex zeros then all ones", "$0000000FFFFFFFF", -1},
        {"hex 2^32", "$100000000", kFails},
        {"0x 2^32", "0x100000000", kFails},
        {"minus hex 2^32", "-$100000000", kFails},
        {"hex zeros then 2^32", "$00000000100000000", kFails},
        {"nine hex digits", "$FFFFFFFFF", kFails},
        {"empty", "", kFails},
        {"one space", " ", kFails},
        {"spaces only", "     ", kFails},
        {"lone minus", "-", kFails},
        {"lone plus", "+", kFails},
        {"spaces then lone minus", "  -", kFails},
        {"lone dollar", "$", kFails},
        {"lone x", "x", kFails},
        {"lone X", "X", kFails},
        {"lone 0x", "0x", kFails},
        {"lone 0X", "0X", kFails},
        {"minus and a bare 0x", "-0x", kFails},
        {"double minus", "--5", kFails},
        {"plus minus", "+-5", kFails},
        {"minus plus", "-+5", kFails},
        {"space after the sign", "- 5", kFails},
        {"space after the prefix", "$ 1", kFails},
        {"space inside 0x", "0 x10", kFails},
        {"sign after the prefix", "$-1", kFails},
        {"two zeros before x", "00x10", kFails},
        {"two prefixes", "0xx1", kFails},
        {"dollar then x", "$x1", kFails},
        {"x then dollar", "x$1", kFails},
        {"zero then dollar", "0$1", kFails},
        {"trailing sign", "5-", kFails},
        {"hex letter in decimal", "12a", kFails},
        {"exponent", "1e3", kFails},
        {"hex digit beyond F", "$G", kFails},
        {"hex digit beyond f", "0xg", kFails},
        {"the byte before A", "$@", kFails},
        {"the byte before a", "x`", kFails},
        {"the byte before 0", "/1", kFails},
        {"the byte after 9", "1:", kFails},
        {"trailing space after hex", "$FF ", kFails},
        {"grouping comma", "1,000", kFails},
        {"grouping space", "1 000", kFails},
        {"decimal point", "1.0", kFails},
        {"trailing newline", "12\n", kFails},
        {"embedded zero byte", "1\0"s, kFails},
        {"Cyrillic letter", "1\xD0\xB0", kFails},
        {"fullwidth digit", "\xEF\xBC\x91", kFails},
    });
}

// The message is the template with the text put in byte for byte: nothing is
// trimmed, escaped or re-encoded, and no full stop ends it.
TEST(TextToInteger, QuotesTheWholeTextUnchanged) {
    struct MessageCase {
        std::string name;
        std::string text;
    };
    // Each text here must be one that TextToInteger refuses, since only a failure has a message to
    // compare. The s suffix covers both joined literals of the zero byte row, making three bytes;
    // without it the string would end at the zero byte and leave "7", which converts.
    const std::vector<MessageCase> rows = {
        {"empty", ""},
        {"spaces only", "   "},
        {"leading spaces kept", "   12a"},
        {"trailing space kept", "  42 "},
        {"Cyrillic", "\xD1\x81\xD1\x82\xD0\xBE"},
        {"emoji", "4\xF0\x9F\x98\x80"},
        {"newline", "1\n2"},
        {"tab", "\t5"},
        {"zero width space U+200B", "1\xE2\x80\x8B"},
        {"pop directional formatting U+202C", "\xE2\x80\xAC-5"},
        {"a byte that is not UTF-8", "\xFF"},
        {"embedded zero byte",
         "7\0"
         "8"s},
        {"quote marks", "'1'"},
    };
    for (const MessageCase& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string message = ReferenceMessage(row.text);
        try {
            const std::int32_t value = TextToInteger(row.text);
            // Reached only when no exception came. Without it a wrongly accepted text would pass
            // unnoticed, because the comparisons run only in the handler.
            ADD_FAILURE() << "accepted as " << value;
        } catch (const EConvertError& error) {
            // Compares the full length, so it also covers what follows an embedded zero byte. The
            // check of what() below stops at the first zero on both sides, and for that row sees
            // nothing from the zero byte on.
            EXPECT_EQ(error.Message(), message);
            EXPECT_STREQ(error.what(), message.c_str());
        }
    }
}

TEST(TextToInteger, FailureIsCaughtAsTheProgramsException) {
    // EXPECT_THROW also accepts types derived from the one named, so an EConvertError satisfies
    // it, just as it would reach a handler written for Exception.
    EXPECT_THROW(TextToInteger("abc"), Exception);
}

TEST(IntegerToText, WritesPlainDecimal) {
    struct ValueCase {
        std::string name;
        std::int32_t value;
        std::string text;
    };
    // The minimum is the row that catches negating before writing: its magnitude, 2147483648, does
    // not fit in std::int32_t.
    const std::vector<ValueCase> rows = {
        {"zero", 0, "0"},
        {"255 is not hexadecimal", 255, "255"},
        {"minus one", -1, "-1"},
        {"no grouping", 1000000, "1000000"},
        {"minimum", kMin, "-2147483648"},
        {"maximum", kMax, "2147483647"},
    };
    for (const ValueCase& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(IntegerToText(row.value), row.text);
    }
}

// Strides through the whole range, plus the neighbourhoods of both ends and
// of zero, where a sign or a carry would go wrong first.
std::vector<std::int32_t> SweepValues() {
    std::vector<std::int32_t> values;
    // The counter is 64 bits wide because the last step goes past kMax, which would overflow a
    // 32-bit one and keep the loop from ending properly. The stride gives about 542,000 values,
    // and as it shares no factor with 10, any ten neighbours end in ten different digits.
    for (std::int64_t v = kMin; v <= kMax; v += 7919) {
        values.push_back(static_cast<std::int32_t>(v));
    }
    for (std::int32_t d = 0; d < 1000; ++d) {
        // With d below 1000 none of these sums can overflow. Zero goes in twice when d is 0, which
        // does no harm, as the values are only looped over.
        values.insert(values.end(), {kMin + d, kMax - d, d, -d});
    }
    // Runs from 1 to 1000000000. The next power, 10000000000, ends the loop and needs the 64-bit
    // type to be held at all.
    for (std::int64_t power = 1; power <= kMax; power *= 10) {
        const auto p = static_cast<std::int32_t>(power);
        // Pairs the values on either side of a change in text length, such as 1000 with 999 and
        // -1000 with -999.
        values.insert(values.end(), {p, p - 1, -p, 1 - p});
    }
    return values;
}

TEST(IntegerToText, RoundTripsThroughTextToInteger) {
    for (const std::int32_t value : SweepValues()) {
        const std::string text = IntegerToText(value);
        // Checks the text on its own before reading it back; a round trip alone would miss two
        // conversions that err in matching ways. ASSERT ends the test at the first mismatch
        // instead of reporting one for each of the many values.
        ASSERT_EQ(text, std::to_string(value));
        ASSERT_EQ(TextToInteger(text), value) << "via " << text;
    }
}

}  // namespace
