// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "TControl.h"

#include <windows.h>

#include <stdexcept>

#include "WideText.h"

// The control starts without text or size; both come later. For a child window the menu argument
// carries the identifier.
void TControl::CreateHandle(HWND parent, int id) {
    handle_ = CreateWindowExW(ExStyle(), WindowClass(), L"", Style(), 0, 0, 0, 0, parent,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                              GetModuleHandleW(nullptr), nullptr);
    if (handle_ == nullptr) {
        throw std::runtime_error("Windows made no window for a control");
    }
}

void TControl::Notified(unsigned /*code*/) {}

std::string TControl::ReadWindowText() const {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(handle_)) + 1, L'\0');
    // The extra character above is room for the terminator, which the returned count leaves out;
    // resizing to that count trims it, and any excess in the length reported beforehand.
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(handle_, text.data(), static_cast<int>(text.size()))));
    return wide::ToUtf8(text);
}

void TControl::WriteWindowText(std::string_view text) {
    SetWindowTextW(handle_, wide::FromUtf8(text).c_str());
}
