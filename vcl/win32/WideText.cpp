// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "WideText.h"

#include <windows.h>

#include <climits>
#include <stdexcept>

namespace wide {

namespace {

// Converts between UTF-8 and UTF-16 in two passes: a first call measures the result, a second
// fills a string of just that size. Both directions take their size through Length, which throws
// std::length_error above INT_MAX instead of letting the cast to Windows' int wrap.
int Length(std::size_t size) {
    if (size > static_cast<std::size_t>(INT_MAX)) {
        throw std::length_error("A text too long for Windows");
    }
    return static_cast<int>(size);
}

}  // namespace

std::wstring FromUtf8(std::string_view text) {
    // Windows treats a source length of zero as an error, so empty text is answered here.
    if (text.empty()) {
        return {};
    }
    const int size = Length(text.size());
    const int wide = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
    std::wstring result(static_cast<std::size_t>(wide), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, result.data(), wide);
    return result;
}

std::string ToUtf8(std::wstring_view text) {
    if (text.empty()) {
        return {};
    }
    const int size = Length(text.size());
    const int bytes =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), size, result.data(), bytes, nullptr, nullptr);
    return result;
}

}  // namespace wide
