// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

// A window as Microsoft Active Accessibility presents it to a screen reader:
// the object that AccessibleObjectFromWindow gives for its client area or
// for the window as a whole.
#pragma once

#include <windows.h>

#include <string>

namespace reader {

struct AccessibleAnswer {
    bool found = false;  // false: the system gave no object (hresult tells why)
    long hresult = 0;
    std::wstring name;   // accName; empty when the object has none
    std::wstring value;  // accValue
    long role = 0;       // accRole, a ROLE_SYSTEM_ value
    std::wstring roleText;
};

// OBJID_CLIENT when client is true, else OBJID_WINDOW.
AccessibleAnswer accessibleOf(HWND window, bool client);

}  // namespace reader
