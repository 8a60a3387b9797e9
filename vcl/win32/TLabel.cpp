// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "TLabel.h"

#include <windows.h>

// Keeps the caption in the STATIC window itself, read and written through the helpers that
// TControl gives its controls.
std::string TLabel::Caption() const {
    return ReadWindowText();
}

void TLabel::SetCaption(std::string_view caption) {
    WriteWindowText(caption);
}

const wchar_t* TLabel::WindowClass() const {
    return L"STATIC";
}

unsigned long TLabel::Style() const {
    return WS_CHILD | WS_VISIBLE | SS_LEFT;
}
