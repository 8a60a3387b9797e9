// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>
#include <string_view>

namespace controls {

// What shows a failure that leaves an event handler, given its message.
using FailureHandler = std::function<void(std::string_view message)>;

// Installs the handler that DispatchEvent hands failures to, in place of the
// one before; an empty one restores the default, a line on standard error.
// The application object installs its error display while it lives.
void SetFailureHandler(FailureHandler handler);

// Runs the program's handler of an event. Whatever it throws is handed to the
// installed failure handler here, so that no exception ever unwinds through
// the toolkit's own frames.
void DispatchEvent(const std::function<void()>& handler) noexcept;

}  // namespace controls
