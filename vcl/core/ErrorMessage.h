// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>

namespace shell {

// A failure's message as the error display shows it: a full stop is added
// when the last character's code is greater than that of the full stop, so
// that a text ending in a letter, digit, slash, colon or question mark gets
// one and a text ending in ".", ",", "-", a blank, "!" or ")" does not. The
// text is UTF-8; a character outside ASCII counts as greater.
std::string WithFullStop(std::string_view message);

}  // namespace shell
