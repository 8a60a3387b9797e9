// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <string>

namespace workarounds {

// Holds back the toolkit's messages, and what other libraries write on
// standard error, while its application object opens the display. Where the
// start fails the toolkit gives up with a fatal message, or with a warning
// that QT_FATAL_WARNINGS makes fatal, and would abort the process; here one
// line names the program and the cause (a platform plugin that is not
// installed, a display or compositor that cannot be reached, the message that
// ended the start), the held lines are dropped, and the process ends with
// status 1. `title` opens that line.
void HoldToolkitMessages(const QString& title);

// Once the display is open, lets the held messages out as they would have
// gone and gives the toolkit its own handling back. Does nothing unless
// messages are held.
void ReleaseToolkitMessages();

// The first message held, or nothing.
QString FirstHeldMessage();

// Ends the holding as ReleaseToolkitMessages does, but drops what is held:
// the start fails, and one line of the program's tells why. Returns the first
// message held, which may name the cause, or nothing.
QString DropToolkitMessages();

// What would keep the toolkit from opening the display for good, found
// before it tries: an X authority file that cannot be read in good time.
// Empty where there is nothing.
std::string StartObstacle();

// Where the first platform tried is Wayland's (asked for, or, with none
// asked for, where WAYLAND_DISPLAY or the session names it) and its
// compositor takes
// the connection only to close it, the toolkit ends the process, not
// going on to the next platform: those after Wayland's are left for it to
// try, or, where there are none, the line that tells why is returned. Empty
// where the start may go on. Waits within the display's time limit.
std::string PassOverACompositorThatHangsUp();

// The toolkit waits for ever on a display that accepts the connection and
// never answers, or answers with noise. While the limit runs, after
// `seconds` the start ends with one line naming the display (or Wayland
// compositor, or platform) that did not answer, and status 1. The line
// opens with the title that HoldToolkitMessages was given.
void LimitDisplayConnection(int seconds);
void EndDisplayConnectionLimit();

}  // namespace workarounds
