// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// Holds back the toolkit's messages while its application object opens the
// display. Where no display can be opened the toolkit gives up with a fatal
// message and would abort the process; here one line names the program and
// says that the display cannot be opened, and the process ends with status 1.
// `title` opens that line.
void HoldToolkitMessages(const QString& title);

// Once the display is open, lets the held messages out as they would have
// gone and gives the toolkit its own handling back. Does nothing unless
// messages are held.
void ReleaseToolkitMessages();
