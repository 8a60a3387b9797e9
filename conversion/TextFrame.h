// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// Which first, second, third and last bytes an integer's text can have: four
// table look-ups that refuse most texts which are not integers at once,
// where reading them shape by shape would take a branch at every step. The
// tables are worked out from the grammar in IntegerText.h when compiling.

namespace integer_text {

// The kinds of byte the grammar tells apart.
enum ByteClass : std::uint8_t {
    kOther,   // anything the grammar has no place for
    kSpace,   // " "
    kSign,    // "+", "-"
    kDollar,  // "$"
    kX,       // "x", "X"
    kZero,    // "0": a digit, and the start of "0x"
    kDigit,   // "1" .. "9"
    kLetter,  // "A" .. "F", "a" .. "f"
};
inline constexpr std::size_t kByteClassCount = 8;

inline constexpr std::array<std::uint8_t, 256> kByteClasses = [] {
    std::array<std::uint8_t, 256> table{};
    table[' '] = kSpace;
    table['+'] = kSign;
    table['-'] = kSign;
    table['$'] = kDollar;
    table['x'] = kX;
    table['X'] = kX;
    table['0'] = kZero;
    for (std::size_t c = '1'; c <= '9'; ++c) {
        table[c] = kDigit;
    }
    for (std::size_t i = 0; i < 6; ++i) {
        table['a' + i] = kLetter;
        table['A' + i] = kLetter;
    }
    return table;
}();

namespace frame_detail {

// The grammar read one byte class at a time.
enum State : std::uint8_t {
    kSpaces,       // at the start, or after spaces
    kSigned,       // after the sign
    kLeadingZero,  // after a first "0": decimal, or the "0" of "0x"
    kPrefixed,     // after "$", "x" or "0x": a hexadecimal digit must follow
    kDecimal,      // among decimal digits
    kHexadecimal,  // among hexadecimal digits
    kRefused,      // no integer starts so
};
inline constexpr std::size_t kStateCount = 7;

constexpr State Next(State state, std::size_t c) {
    const bool decimal = c == kZero || c == kDigit;
    const bool hexadecimal = decimal || c == kLetter;
    switch (state) {
        case kSpaces:
            if (c == kSpace) {
                return kSpaces;
            }
            if (c == kSign) {
                return kSigned;
            }
            [[fallthrough]];
        case kSigned:
            if (c == kDollar || c == kX) {
                return kPrefixed;
            }
            return c == kZero ? kLeadingZero : c == kDigit ? kDecimal : kRefused;
        case kLeadingZero:
            return c == kX ? kPrefixed : decimal ? kDecimal : kRefused;
        case kPrefixed:
        case kHexadecimal:
            return hexadecimal ? kHexadecimal : kRefused;
        case kDecimal:
            return decimal ? kDecimal : kRefused;
        case kRefused:
            break;
    }
    return kRefused;
}

constexpr bool IsWhole(State state) {
    return state == kLeadingZero || state == kDecimal || state == kHexadecimal;
}

// For each state, the classes of byte on which some integer's text can end
// once it is in that state with at least one byte to come: bit `last`.
inline constexpr std::array<std::uint8_t, kStateCount> kEndings = [] {
    std::array<std::uint8_t, kStateCount> endings{};
    for (std::size_t from = 0; from < kRefused; ++from) {
        std::array<bool, kStateCount> reached{};
        reached[from] = true;
        for (std::size_t round = 0; round < kStateCount; ++round) {
            for (std::size_t s = 0; s < kRefused; ++s) {
                for (std::size_t c = 0; c < kByteClassCount && reached[s]; ++c) {
                    reached[Next(static_cast<State>(s), c)] = true;
                }
            }
        }
        for (std::size_t s = 0; s < kRefused; ++s) {
            for (std::size_t last = 0; last < kByteClassCount && reached[s]; ++last) {
                if (IsWhole(Next(static_cast<State>(s), last))) {
                    endings[from] = static_cast<std::uint8_t>(endings[from] | 1U << last);
                }
            }
        }
    }
    return endings;
}();

}  // namespace frame_detail

// One entry for each class of the first byte and each of the second.
inline constexpr std::size_t kFrameCount = kByteClassCount * kByteClassCount;

// Entry first * 8 + second, bit third * 8 + last: set where some integer's
// text has bytes of those classes at 0, min(1, size - 1), min(2, size - 1)
// and size - 1.
inline constexpr std::array<std::uint64_t, kFrameCount> kFrames = [] {
    using namespace frame_detail;
    std::array<std::uint64_t, kFrameCount> table{};
    for (std::size_t a = 0; a < kByteClassCount; ++a) {
        for (std::size_t b = 0; b < kByteClassCount; ++b) {
            for (std::size_t c = 0; c < kByteClassCount; ++c) {
                for (std::size_t l = 0; l < kByteClassCount; ++l) {
                    const State one = Next(kSpaces, a);
                    const State two = Next(one, b);
                    const State three = Next(two, c);
                    const bool fits = (a == b && b == c && c == l && IsWhole(one)) ||
                                      (b == c && c == l && IsWhole(two)) ||
                                      (c == l && IsWhole(three)) || (kEndings[three] >> l & 1) != 0;
                    if (fits) {
                        table[a * kByteClassCount + b] |= std::uint64_t{1}
                                                          << (c * kByteClassCount + l);
                    }
                }
            }
        }
    }
    return table;
}();

// Whether a text with bytes of these classes at 0, min(1, size - 1),
// min(2, size - 1) and size - 1 can be an integer at all.
[[gnu::always_inline]] inline bool FrameFits(unsigned first, unsigned second, unsigned third,
                                             unsigned last) noexcept {
    return (kFrames[first * kByteClassCount + second] >> (third * kByteClassCount + last) & 1) != 0;
}

}  // namespace integer_text
