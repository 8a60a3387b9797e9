// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "ReplyText.h"

#include <windows.h>

#include <cstdio>

namespace reader {

// Builds the pieces of a tab-separated, line-based reply; both functions return a new string and
// share no state.
std::string field(std::wstring_view text) {
    std::string escaped;
    for (wchar_t c : text) {
        if (c == L'\t') {
            escaped += "\\t";
        } else if (c == L'\n') {
            escaped += "\\n";
        } else if (c == L'\r') {
            escaped += "\\r";
        } else if (c == L'\\') {
            escaped += "\\\\";
        } else {
            char bytes[8];
            const int length =
                WideCharToMultiByte(CP_UTF8, 0, &c, 1, bytes, sizeof bytes, nullptr, nullptr);
            // With an input length of 1 the call writes no terminating null, so the bytes are
            // appended by count; a result of 0, a failure, adds nothing.
            escaped.append(bytes, static_cast<std::size_t>(length > 0 ? length : 0));
        }
    }
    return escaped;
}

std::string hex(unsigned long long value) {
    char text[24];
    std::snprintf(text, sizeof text, "0x%llx", value);
    return text;
}

}  // namespace reader
