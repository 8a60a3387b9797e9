// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "IntegerText.h"

#include <array>
#include <charconv>
#include <limits>

#include "EConvertError.h"

namespace {

constexpr std::uint8_t kNotADigit = 0xFF;

// The value of each byte as a hexadecimal digit; one load per digit beats a
// chain of range tests.
constexpr std::array<std::uint8_t, 256> kHexDigits = [] {
    std::array<std::uint8_t, 256> table{};
    table.fill(kNotADigit);
    for (int i = 0; i < 10; ++i) {
        table[static_cast<std::size_t>('0' + i)] = static_cast<std::uint8_t>(i);
    }
    for (int i = 0; i < 6; ++i) {
        table[static_cast<std::size_t>('a' + i)] = static_cast<std::uint8_t>(10 + i);
        table[static_cast<std::size_t>('A' + i)] = static_cast<std::uint8_t>(10 + i);
    }
    return table;
}();

constexpr std::size_t kMaxDecimalDigits = 10;  // 4294967295
constexpr std::size_t kMaxHexDigits = 8;       // FFFFFFFF

// A magnitude or pattern is at most 2^32 - 1; anything above stands for "not
// an integer". A plain number travels in a register where an optional would
// take a detour through memory.
using Parsed = std::uint64_t;
constexpr Parsed kInvalid = Parsed{1} << 32;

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

// Past the leading zeros, a value in range has at most 10 digits, so an
// overlong text is rejected before it is read, and the rest is gathered in
// 64 bits, where ten digits cannot overflow.
Parsed SignificantDecimal(const char* p, const char* end, std::uint64_t limit) noexcept {
    if (static_cast<std::size_t>(end - p) > kMaxDecimalDigits) {
        return kInvalid;
    }
    // As with hexadecimal digits, a stray byte is caught once at the end; the
    // value it garbles wraps harmlessly in unsigned arithmetic.
    std::uint64_t value = 0;
    bool stray = false;
    for (; p != end; ++p) {
        const std::uint32_t digit = DigitValue(*p);
        stray |= digit > 9;
        value = value * 10 + digit;
    }
    return stray || value > limit ? kInvalid : value;
}

// Eight hexadecimal digits fill 32 bits exactly, so once the length is
// checked no value can overflow.
Parsed SignificantHex(const char* p, const char* end) noexcept {
    if (static_cast<std::size_t>(end - p) > kMaxHexDigits) {
        return kInvalid;
    }
    // A stray byte is caught once at the end rather than at every digit: its
    // table entry has bits above those of any digit.
    std::uint32_t value = 0;
    std::uint32_t seen = 0;
    for (; p != end; ++p) {
        const std::uint32_t digit = kHexDigits[static_cast<unsigned char>(*p)];
        seen |= digit;
        value = value << 4 | digit;
    }
    return seen > 0xF ? kInvalid : value;
}

constexpr bool IsX(char c) noexcept {
    return c == 'x' || c == 'X';
}

// What follows the sign: the magnitude, or kInvalid. The common case, a
// decimal without leading zero, is tested first.
[[gnu::always_inline]] inline Parsed Magnitude(const char* p, const char* end,
                                               std::uint64_t decimalLimit) noexcept {
    if (p == end) {
        return kInvalid;
    }
    if (DigitValue(*p) - 1 < 9) {
        return SignificantDecimal(p, end, decimalLimit);
    }
    const char* hex = nullptr;
    if (*p == '$' || IsX(*p)) {
        hex = p + 1;
    } else if (*p == '0' && end - p >= 2 && IsX(p[1])) {
        hex = p + 2;
    }
    if (hex == nullptr) {
        return SignificantDecimal(SkipZeros(p, end), end, decimalLimit);
    }
    return hex == end ? kInvalid : SignificantHex(SkipZeros(hex, end), end);
}

// The 32-bit pattern of `text`, or kInvalid. Both conversions take it into
// their own body: at a few nanoseconds a conversion, a call would count.
[[gnu::always_inline]] inline Parsed Parse(std::string_view text) noexcept {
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
        ++p;
    }
    constexpr std::uint64_t kMax = std::numeric_limits<std::int32_t>::max();
    const Parsed magnitude = Magnitude(p, end, negative ? kMax + 1 : kMax);
    if (magnitude == kInvalid) {
        return kInvalid;
    }
    // Unsigned negation wraps modulo 2^32; neither it nor the later reading of
    // the pattern as two's complement can overflow.
    const auto pattern = static_cast<std::uint32_t>(magnitude);
    return negative ? 0U - pattern : pattern;
}

}  // namespace

std::optional<std::int32_t> TryTextToInteger(std::string_view text) noexcept {
    const Parsed pattern = Parse(text);
    if (pattern == kInvalid) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(pattern);
}

std::int32_t TextToInteger(std::string_view text) {
    const Parsed pattern = Parse(text);
    if (pattern == kInvalid) {
        throw EConvertError(text);
    }
    return static_cast<std::int32_t>(pattern);
}

std::string IntegerToText(std::int32_t value) {
    // Written in place: eleven characters fit the string's own buffer, so
    // this neither allocates nor copies.
    std::string text(std::numeric_limits<std::int32_t>::digits10 + 2, '\0');
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
    text.resize(static_cast<std::size_t>(result.ptr - text.data()));
    return text;
}
