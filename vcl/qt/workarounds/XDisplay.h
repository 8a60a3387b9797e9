// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

namespace workarounds {

// What the program asks of an X display itself, apart from the toolkit.

// Why the authority file that a connection would read cannot be read in
// good time: one that is not a regular file (a FIFO blocks, a device such as
// /dev/urandom never ends; an empty device such as /dev/null is no
// authority at all and passes), or one that holds over 1 MiB, far more than
// any authority (a file of the kernel's, such as /proc/self/pagemap, may say
// it is empty and never end: it is counted as read). Empty
// where it can be read, or where there is none.
std::string AuthorityObstacle();

// How a connection of the program's own to the display DISPLAY names goes,
// made as the toolkit makes it: whether it is made and, where the server
// refuses it, the server's reason (a refused authorisation).
struct DisplayAnswer {
    bool connected = false;
    std::string refusal;
};
DisplayAnswer AskTheDisplay();

// Whether the toolkit's connection to its X display has broken, as when the
// server dies or another program kills the connection (xkill).
bool DisplayConnectionLost();

}  // namespace workarounds
