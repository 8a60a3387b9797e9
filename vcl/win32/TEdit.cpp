// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "TEdit.h"

#include <windows.h>

// Keeps no copy of the field's text: the EDIT window holds it, and TControl's helpers read and
// write it there.
std::string TEdit::Text() const {
    return ReadWindowText();
}

void TEdit::SetText(std::string_view text) {
    WriteWindowText(text);
}

const wchar_t* TEdit::WindowClass() const {
    return L"EDIT";
}

unsigned long TEdit::Style() const {
    // Without ES_AUTOHSCROLL typing would stop at the field's visible width.
    return WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL | ES_LEFT;
}

unsigned long TEdit::ExStyle() const {
    return WS_EX_CLIENTEDGE;
}
