// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <chrono>

namespace workarounds {

// On Wayland the toolkit (Qt 6.4 and 6.8 alike) can hang for good as its
// application object is destroyed. Its two event threads share the
// connection's reads: the main thread prepares a read for the first one at
// every turn of the event loop, and the thread, once it runs, waits for the
// socket. Stopped before it has run (a busy processor), it leaves without
// reading or giving up its turn; the second, already waiting to read what
// came last, then waits for the first for ever, and the destruction waits
// for the second. The program's window is gone by then, and the process
// lives on.
//
// Before the toolkit's application object is destroyed, and after the
// program's windows are, this object's end asks the compositor for an answer
// on a queue of the program's own and reads until it comes: every read
// prepared is then read, and everything the compositor sends in answer to
// the windows' end has come, so that no thread waits to read as the toolkit
// stops them. Elsewhere than on Wayland it does nothing.
class WaylandEnd {
public:
    WaylandEnd() = default;
    ~WaylandEnd();
    WaylandEnd(const WaylandEnd&) = delete;
    WaylandEnd& operator=(const WaylandEnd&) = delete;
    WaylandEnd(WaylandEnd&&) = delete;
    WaylandEnd& operator=(WaylandEnd&&) = delete;
};

// How long the end waits for the compositor's answer, which comes within
// milliseconds; one that never answers is left after it.
constexpr std::chrono::milliseconds kWaylandEndLimit{1000};

// The compositor's answer to everything sent so far, read within `limit`:
// true once it has come, false where it has not, where the connection has
// failed, and elsewhere than on Wayland.
bool ReadWaylandUntilAnswered(std::chrono::milliseconds limit);

}  // namespace workarounds
