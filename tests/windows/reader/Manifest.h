// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

// The application manifest that an executable carries, as the system's
// loader reads it: the resource of type RT_MANIFEST and number 1.
#pragma once

#include <optional>
#include <string>

namespace reader {

// The manifest's text (UTF-8, widened), or nothing when the file has none.
std::optional<std::wstring> manifestOf(const std::wstring& executable);

}  // namespace reader
