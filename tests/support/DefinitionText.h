// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>

// Helpers for tests that work on a definition's text.

// `definition` with the first `find` replaced: one spot of a well-formed
// definition changed, so that a test breaks exactly one thing. Throws
// std::logic_error when `find` is not there, which is the test's own fault.
std::string Replaced(std::string_view definition, std::string_view find,
                     std::string_view replacement);

// The line, counted from 1, on which `marker` first stands in `text`, so that
// a test names a line by what it holds. Throws std::logic_error when `marker`
// is not there.
int LineOf(std::string_view text, std::string_view marker);
