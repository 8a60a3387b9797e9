// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "TextFrame.h"

// Conversions between the text of a field and a 32-bit signed integer.
//
// TextToInteger accepts exactly this grammar, over bytes, with nothing before
// or after it:
//
//   text    = spaces [sign] (decimal | hex)
//   spaces  = { " " }                    (code 32 only; no tabs, no other blanks)
//   sign    = "+" | "-"
//   decimal = digit { digit }            (leading zeros allowed; no octal form)
//   hex     = ("$" | "x" | "X" | "0x" | "0X") hexdigit { hexdigit }
//   digit   = "0" .. "9"
//   hexdigit = digit | "A" .. "F" | "a" .. "f"
//
// A decimal value must lie in -2147483648 .. 2147483647. A hexadecimal value
// must fit in 32 bits (at most FFFFFFFF after any leading zeros); the pattern
// is read as two's complement, so $FFFFFFFF is -1, and a "-" negates it modulo
// 2^32, so -$FFFFFFFF is 1 and -$80000000 is -2147483648. Anything else, a
// trailing space, any byte outside ASCII or an empty text included, is not an
// integer.
//
// Both directions are pure, keep no state, and run in time linear in the text.

namespace integer_text {

// Above any 32-bit pattern: what ReadPattern gives for a text that is not an
// integer.
inline constexpr std::uint64_t kNotAnInteger = std::uint64_t{1} << 32;

// The 32-bit pattern that `text` stands for, or kNotAnInteger: any text.
std::uint64_t ReadAnyPattern(std::string_view text) noexcept;

// The value of each byte as a hexadecimal digit, 0xFF for any other byte.
inline constexpr std::array<std::uint8_t, 256> kHexDigits = [] {
    std::array<std::uint8_t, 256> table{};
    table.fill(0xFF);
    for (int i = 0; i < 10; ++i) {
        table[static_cast<std::size_t>('0' + i)] = static_cast<std::uint8_t>(i);
    }
    for (int i = 0; i < 6; ++i) {
        table[static_cast<std::size_t>('a' + i)] = static_cast<std::uint8_t>(10 + i);
        table[static_cast<std::size_t>('A' + i)] = static_cast<std::uint8_t>(10 + i);
    }
    return table;
}();

// The hexadecimal digits p[start] to p[size - 1], one to eight of them, which
// fill 32 bits at most; a stray byte's entry has higher bits.
[[gnu::always_inline]] inline std::uint64_t ShortHex(const char* p, std::size_t start,
                                                     std::size_t size) noexcept {
    std::uint32_t pattern = 0;
    std::uint32_t seen = 0;
    for (std::size_t i = start; i < size; ++i) {
        const std::uint32_t digit = kHexDigits[static_cast<unsigned char>(p[i])];
        seen |= digit;
        pattern = pattern << 4 | digit;
    }
    return seen > 0xF ? kNotAnInteger : pattern;
}

// For FourDecimalDigits, by the text's size: the places of its first to last
// digit, from the lowest lane up. The digits' lanes run the other way, so the
// products that meet in the top lane are each digit times its place.
inline constexpr std::array<std::uint64_t, 5> kDecimalPlaces = {
    0, 0x0000000000000001, 0x000000000001000A, 0x00000001000A0064, 0x0001000A006403E8};

// The value of one to four decimal digits, or kNotAnInteger for any other
// byte among them: the bytes at 0, min(1, size - 1), min(2, size - 1) and
// size - 1 of a text of `size` bytes. Each takes a 16-bit lane, where an
// exclusive or with "0" leaves a digit's value and any other byte above 9, and
// one multiplication weighs them by their places and adds them up in the top
// lane: the lanes below hold sums under 10,000, so none carries into it. A
// shorter text's last byte comes again; the places give it 0.
[[gnu::always_inline]] inline std::uint64_t FourDecimalDigits(unsigned first, unsigned second,
                                                              unsigned third, unsigned last,
                                                              std::size_t size) noexcept {
    const std::uint64_t digits = (std::uint64_t{first} << 48 | std::uint64_t{second} << 32 |
                                  std::uint64_t{third} << 16 | last) ^
                                 0x0030003000300030;
    if (((digits + 0x0076007600760076) & 0xFF80FF80FF80FF80) != 0) {
        return kNotAnInteger;
    }
    return digits * kDecimalPlaces[size] >> 48;
}

// The value of "$" and one to three hexadecimal digits, read as above: the
// last byte's repeats are shifted out.
[[gnu::always_inline]] inline std::uint64_t ThreeHexDigits(unsigned second, unsigned third,
                                                           unsigned last,
                                                           std::size_t size) noexcept {
    const std::uint32_t pattern = std::uint32_t{kHexDigits[second]} << 8 |
                                  std::uint32_t{kHexDigits[third]} << 4 | kHexDigits[last];
    return pattern >> (4 * (4 - size));
}

// The 32-bit pattern that `text` stands for, or kNotAnInteger. A plain number
// comes back in a register, where an optional would go through memory.
//
// A text of one to eight bytes is read by four of its bytes, the first, the
// second, the third and the last, which for up to four bytes are all of them.
// Up to four bytes, "1" to "9" and then decimal digits are read, and checked,
// by one multiplication, without a loop. Any other short text is told by the
// classes of those four bytes (TextFrame.h): most texts that are not integers
// are refused there at once, where reading them shape by shape would take a
// branch at every step that the processor cannot foresee on texts that come
// in any order; up to four bytes, "$" and hexadecimal digits are then read
// without a loop. Longer texts skip the four bytes: mostly whole numbers,
// they would pay for them and gain nothing.
//
// The shapes typed most, up to ten bytes without spaces or leading zeros
// (decimal digits, "-" and decimal digits, "$" or "0x" and hexadecimal
// digits), are read here, in the caller, where a call would cost as much as
// the reading; every other text by ReadAnyPattern. Each shape is tried only
// once the shapes before it are ruled out, so the unsigned decimal pays for
// none.
[[gnu::always_inline]] inline std::uint64_t ReadPattern(std::string_view text) noexcept {
    const char* const p = text.data();
    const std::size_t size = text.size();
    // Laid out of the way of the longer numbers' loops, which were slower by
    // as much as a quarter with it in line; the short texts lose nothing.
    if (size - 1 < 8) [[unlikely]] {
        const std::size_t last = size - 1;
        const auto b0 = static_cast<unsigned char>(p[0]);
        const auto b1 = static_cast<unsigned char>(p[last < 1 ? last : 1]);
        const auto b2 = static_cast<unsigned char>(p[last < 2 ? last : 2]);
        const auto bl = static_cast<unsigned char>(p[last]);
        if (size <= 4 && b0 - 1U - '0' < 9) {
            return FourDecimalDigits(b0, b1, b2, bl, size);
        }
        const unsigned first = kByteClasses[b0];
        if (!FrameFits(first, kByteClasses[b1], kByteClasses[b2], kByteClasses[bl])) {
            return kNotAnInteger;
        }
        // Up to four bytes the frame has seen every byte: after a "$" only
        // hexadecimal digits, no more than fit.
        if (size <= 4 && first == kDollar) {
            return ThreeHexDigits(b1, b2, bl, size);
        }
    }
    if (size - 1 < 10) {
        std::uint64_t value = static_cast<unsigned char>(p[0]) - std::uint64_t{'0'};
        if (value - 1 < 9) {
            // Ten digits cannot overflow 64 bits.
            for (std::size_t i = 1; i < size; ++i) {
                const std::uint64_t digit = static_cast<unsigned char>(p[i]) - std::uint64_t{'0'};
                if (digit > 9) {
                    return kNotAnInteger;
                }
                value = value * 10 + digit;
            }
            return value > 0x7FFFFFFF ? kNotAnInteger : value;
        }
        if (p[0] == '$' && size - 2 < 8) {
            return ShortHex(p, 1, size);
        }
        if (p[0] == '-' && size >= 2 && static_cast<unsigned char>(p[1]) - 1U - '0' < 9) {
            // Nine digits at most: below 2^31, so no limit to check.
            std::uint64_t magnitude = static_cast<unsigned char>(p[1]) - std::uint64_t{'0'};
            for (std::size_t i = 2; i < size; ++i) {
                const std::uint64_t digit = static_cast<unsigned char>(p[i]) - std::uint64_t{'0'};
                if (digit > 9) {
                    return kNotAnInteger;
                }
                magnitude = magnitude * 10 + digit;
            }
            return static_cast<std::uint32_t>(0U - static_cast<std::uint32_t>(magnitude));
        }
        if (p[0] == '0' && size - 3 < 8 && (static_cast<unsigned char>(p[1]) | 0x20U) == 'x') {
            return ShortHex(p, 2, size);
        }
    }
    return ReadAnyPattern(text);
}

// Throws EConvertError quoting `text`; out of the callers' way, so that they
// keep nothing aside for it.
[[noreturn, gnu::cold, gnu::noinline]] void ThrowNotAnInteger(std::string_view text);

}  // namespace integer_text

// The value of `text`, or nothing when it breaks the grammar. Never throws and
// never allocates.
[[gnu::always_inline]] inline std::optional<std::int32_t> TryTextToInteger(
    std::string_view text) noexcept {
    const std::uint64_t pattern = integer_text::ReadPattern(text);
    if (pattern >= integer_text::kNotAnInteger) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(pattern));
}

// The value of `text`; throws EConvertError quoting the whole text when it
// breaks the grammar.
[[gnu::always_inline]] inline std::int32_t TextToInteger(std::string_view text) {
    const std::uint64_t pattern = integer_text::ReadPattern(text);
    if (pattern >= integer_text::kNotAnInteger) [[unlikely]] {
        integer_text::ThrowNotAnInteger(text);
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(pattern));
}

// `value` in decimal: a "-" for negative values, no "+", no leading zeros, no
// grouping, no blanks.
std::string IntegerToText(std::int32_t value);
