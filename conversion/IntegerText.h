// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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

// The value of `text`, or nothing when it breaks the grammar. Never throws and
// never allocates.
std::optional<std::int32_t> TryTextToInteger(std::string_view text) noexcept;

// The value of `text`; throws EConvertError quoting the whole text when it
// breaks the grammar.
std::int32_t TextToInteger(std::string_view text);

// `value` in decimal: a "-" for negative values, no "+", no leading zeros, no
// grouping, no blanks.
std::string IntegerToText(std::int32_t value);
