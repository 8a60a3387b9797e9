// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "IntegerText.h"

#include <charconv>
#include <limits>

#include "EConvertError.h"

namespace {

constexpr std::size_t kMaxDecimalDigits = 10;  // 4294967295
constexpr std::size_t kMaxHexDigits = 8;       // FFFFFFFF

// A magnitude or pattern is at most 2^32 - 1; anything above stands for "not
// an integer".
using Parsed = std::uint64_t;
constexpr Parsed kInvalid = integer_text::kNotAnInteger;

// The value of a decimal digit; any other byte gives more than 9.
constexpr std::uint32_t DigitValue(char c) noexcept {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(c)) - '0';
}

const char* SkipZeros(const char* p, const char* end) noexcept {
    while (p != end && *p == '0') {
        ++p;
    }
    return p;
}

// Gathers decimal digits in 64 bits, where ten cannot overflow; the caller
// sees to the length. A stray byte ends the loop at once: that branch is never
// taken on a valid text, and costs less than gathering the strays' bits.
[[gnu::always_inline]] inline Parsed DecimalDigits(const char* p, const char* end,
                                                   std::uint64_t limit) noexcept {
    std::uint64_t value = 0;
    for (; p != end; ++p) {
        const std::uint32_t digit = DigitValue(*p);
        if (digit > 9) {
            return kInvalid;
        }
        value = value * 10 + digit;
    }
    return value > limit ? kInvalid : value;
}

// Gathers at most eight hexadecimal digits, which fill 32 bits exactly. A
// stray byte is caught once at the end rather than at every digit: its table
// entry has bits above those of any digit. Kept a plain loop: clang would
// unroll its one to eight rounds four times over and add a loop for the
// remainder, more code and branches than digits.
[[gnu::always_inline]] inline Parsed HexDigits(const char* p, const char* end) noexcept {
    std::uint32_t value = 0;
    std::uint32_t seen = 0;
#pragma GCC unroll 1
    for (; p != end; ++p) {
        const std::uint32_t digit = integer_text::kHexDigits[static_cast<unsigned char>(*p)];
        seen |= digit;
        value = value << 4 | digit;
    }
    return seen > 0xF ? kInvalid : value;
}

constexpr std::uint64_t kMax = std::numeric_limits<std::int32_t>::max();

// The pattern of `magnitude`, negated modulo 2^32 for a "-": neither that nor
// the later reading of the pattern as two's complement can overflow.
constexpr std::uint64_t Pattern(std::uint64_t magnitude, bool negative) noexcept {
    const auto pattern = static_cast<std::uint32_t>(magnitude);
    return negative ? 0U - pattern : pattern;
}

// The digits after any sign, up to the end. Each reader is a leaf of its own,
// reached by a jump from ReadAnyPattern: few values are live in it, so it
// needs no register saved, and an invalid text spends nothing on the readers
// it does not reach. Past the leading zeros a value in range has at most 10
// decimal or 8 hexadecimal digits, so an overlong text is refused before it
// is read.
[[gnu::noinline]] Parsed ReadDecimal(const char* p, const char* end, bool negative) noexcept {
    p = SkipZeros(p, end);
    if (static_cast<std::size_t>(end - p) > kMaxDecimalDigits) {
        return kInvalid;
    }
    const Parsed magnitude = DecimalDigits(p, end, negative ? kMax + 1 : kMax);
    return magnitude == kInvalid ? kInvalid : Pattern(magnitude, negative);
}

// `p` is past the prefix; at least one digit must follow it.
[[gnu::noinline]] Parsed ReadHex(const char* p, const char* end, bool negative) noexcept {
    if (p == end) {
        return kInvalid;
    }
    p = SkipZeros(p, end);
    if (static_cast<std::size_t>(end - p) > kMaxHexDigits) {
        return kInvalid;
    }
    const Parsed pattern = HexDigits(p, end);
    return pattern == kInvalid ? kInvalid : Pattern(pattern, negative);
}

// "x" or "X": setting bit 5 maps only those two bytes to "x".
constexpr bool IsX(char c) noexcept {
    return (static_cast<unsigned char>(c) | 0x20U) == 'x';
}

}  // namespace

// Every text, those of the shapes read inline included: the callers hand
// over whatever they do not read themselves.
std::uint64_t integer_text::ReadAnyPattern(std::string_view text) noexcept {
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p != end && *p == ' ') {
        ++p;
    }
    if (p == end) {
        return kInvalid;
    }
    const bool negative = *p == '-';
    if (negative || *p == '+') {
        if (++p == end) {
            return kInvalid;
        }
    }
    if (*p == '$' || IsX(*p)) {
        return ReadHex(p + 1, end, negative);
    }
    if (*p == '0' && end - p >= 2 && IsX(p[1])) {
        return ReadHex(p + 2, end, negative);
    }
    return ReadDecimal(p, end, negative);
}

void integer_text::ThrowNotAnInteger(std::string_view text) {
    throw EConvertError(text);
}

std::string IntegerToText(std::int32_t value) {
    // Written in place: eleven characters fit the string's own buffer, so
    // this neither allocates nor copies.
    std::string text(std::numeric_limits<std::int32_t>::digits10 + 2, '\0');
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
    text.resize(static_cast<std::size_t>(result.ptr - text.data()));
    return text;
}
