// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

// Which of the system's message box icons a window shows, told by the
// pixels on the screen, as a user tells them: each standard icon is drawn
// here and compared with the window's pixels where the icon is opaque.
#pragma once

#include <windows.h>

#include <string>

namespace reader {

struct IconGuess {
    std::wstring name;   // "hand", "exclamation", "asterisk", "question" or "none"
    long differing = 0;  // opaque pixels of that icon that differ on the screen
    long opaque = 0;     // opaque pixels of that icon
};

// The standard icon that the window's top-left 32x32 pixels match best.
IconGuess iconShown(HWND window);

}  // namespace reader
