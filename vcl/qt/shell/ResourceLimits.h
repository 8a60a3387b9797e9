// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

namespace shell {

// Below some limits on its resources (ulimit -v, -n, -s) the toolkit does not
// fail with a word: it crashes in a library's first allocation, traps where it
// cannot make a pipe, or shows a window that ignores its close. Each soft
// limit below what the program needs is raised, as far as the hard limit
// allows; what stays below is told, in the words of a line's end: "only 8
// files may be open (ulimit -n 8); the program needs 64". Empty where every
// limit suffices.
std::string ResourceShortage();

}  // namespace shell
