// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

namespace workarounds {

// From Qt 6.8 on, the toolkit's bridge to the accessibility bus warns, on
// standard error, of each question it cannot answer: Orca 48 asks of every
// object of an error box once the box is gone, some 900 lines a box, and
// subscribes to an event the bridge does not know ("Window:Destroy:"), a
// warning that QT_FATAL_WARNINGS makes fatal as the program starts. Qt 6.4
// tells the same only as debug messages, off unless asked for. The bridge's
// warnings are turned off as Qt 6.4 has them; QT_LOGGING_RULES still turns
// them on. Call it before the toolkit starts.
void QuietTheBridgesWarnings();

}  // namespace workarounds
