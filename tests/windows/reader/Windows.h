// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

// What any program may read of another's windows through the Win32 API, as
// Windows' own inspection tools read it: the top-level windows of a process
// found by its executable's name, each window's class, text, place, state
// and children, and the focus of the thread that owns it.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace reader {

// The top-level windows of every process whose executable has this file name
// (no folder; letter case aside), in the system's z-order.
std::vector<HWND> topLevelWindows(const std::wstring& executable);

// Every descendant of the window, in z-order, which for controls is the
// order of their creation.
std::vector<HWND> descendants(HWND window);

std::wstring className(HWND window);

// The window's text as WM_GETTEXT gives it, which for a field is its content.
std::wstring text(HWND window);

// The outer rectangle in screen coordinates.
RECT screenRect(HWND window);

// The outer rectangle relative to the client area of the window's parent.
RECT parentRect(HWND window);

// The middle of the part of the window's caption bar that WM_NCHITTEST
// answers with CODE (HTCLOSE, HTSYSMENU...), in screen coordinates, as the
// window itself tells a click's target; false when no part does.
bool captionPart(HWND window, int code, POINT& middle);

// The window that has the keyboard focus in the thread that owns WINDOW,
// that thread's active window and the window that shows its caret (null
// when none).
struct ThreadFocus {
    HWND focus = nullptr;
    HWND active = nullptr;
    HWND caret = nullptr;
};
ThreadFocus threadFocus(HWND window);

}  // namespace reader
