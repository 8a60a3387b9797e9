// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>

namespace shell {

// A text in lower case by the rules of the toolkit or the system at hand,
// which know every script's letters.
using LowerCase = std::u16string (*)(std::u16string_view text);

// The title an application takes from the path of its executable: the file
// name, after the last of `separators`, cut before its first full stop, with
// every character after the first turned to lower case by `lower`; the first
// character, a whole code point, keeps its case. "PROGRAM.EXE" gives
// "Program", "my.tool.exe" gives "my".
std::u16string ApplicationTitle(std::u16string_view executablePath, std::u16string_view separators,
                                LowerCase lower);

}  // namespace shell
