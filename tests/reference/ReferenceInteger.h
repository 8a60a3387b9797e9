// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// A second, deliberately plain reading of an integer text, to check the real
// conversion against: the grammar as a regular expression, the magnitude as a
// string of digits, so that neither a long text nor a large value can
// overflow anything. Slow, and meant to be.
std::optional<std::int32_t> ReferenceTextToInteger(std::string_view text);
