// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

// The reader's answers as the shell reads them: UTF-8, one record a line,
// fields split by tabs; a tab, a line break or a backslash in a text is
// written as \t, \n or \\.
#pragma once

#include <string>
#include <string_view>

namespace reader {

// The text in UTF-8, escaped so that it stays one field of one line.
std::string field(std::wstring_view text);

// A window handle, or any other number, as the shell passes it back: 0x...
std::string hex(unsigned long long value);

}  // namespace reader
