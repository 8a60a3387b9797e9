// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "TButton.h"

#include <windows.h>

#include "EventDispatch.h"

std::string TButton::Caption() const {
    return ReadWindowText();
}

void TButton::SetCaption(std::string_view caption) {
    WriteWindowText(caption);
}

const wchar_t* TButton::WindowClass() const {
    return L"BUTTON";
}

// WS_TABSTOP lets the dialog manager's Tab stop at the button.
unsigned long TButton::Style() const {
    return WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
}

// Codes other than BN_CLICKED are ignored. The handler runs inside DispatchEvent, and a click with
// no handler set does nothing.
void TButton::Notified(unsigned code) {
    if (code == BN_CLICKED) {
        controls::DispatchEvent([this] {
            if (OnClick) {
                OnClick(this);
            }
        });
    }
}
