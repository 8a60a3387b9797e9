// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>

// The one way between the layer's UTF-8 and Windows' UTF-16. A byte that is
// no part of UTF-8 becomes U+FFFD.
namespace wide {

std::wstring FromUtf8(std::string_view text);
std::string ToUtf8(std::wstring_view text);

}  // namespace wide
