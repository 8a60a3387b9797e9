// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>
#include <string_view>

namespace controls {

// Runs `action`; whatever it throws is caught here and its message handed to
// `report`: an Exception's message, a std::exception's what(), "Out of
// memory" for std::bad_alloc, "Unknown failure" for anything else. This is
// the one place where failures are told apart by type. A failure of `report`
// itself is dropped, since nothing is left to tell it with. Returns whether
// `action` ran to its end.
bool RunCatchingFailures(const std::function<void()>& action,
                         const std::function<void(std::string_view message)>& report) noexcept;

}  // namespace controls
