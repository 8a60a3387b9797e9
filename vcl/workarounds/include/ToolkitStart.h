// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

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
