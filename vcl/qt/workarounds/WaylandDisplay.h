// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

namespace workarounds {

// What the program asks of a Wayland compositor itself, apart from the
// toolkit.

// The compositor's socket as libwayland finds it: WAYLAND_DISPLAY (a path,
// or a name in XDG_RUNTIME_DIR; "wayland-0" where unset). Empty where a name
// needs XDG_RUNTIME_DIR and it is not set.
std::string CompositorSocket();

// Whether the compositor takes a connection of the program's own and closes
// it before it answers a first request: the toolkit then ends the process
// in a line of its own, not going on to the next platform asked for. False
// where the connection is not made at all (the toolkit tells that itself)
// and where the compositor answers; where it never answers, waits for
// ever (the start's time limit runs).
bool CompositorHangsUp();

}  // namespace workarounds
