// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>

#include "TObject.h"

struct HWND__;

// A control standing on one of Windows' own child windows, which its form's
// window owns and destroys with itself. The form reader makes its window;
// nothing else creates, moves or restyles it.
class TControl : public TObject {
public:
    HWND__* Handle() const { return handle_; }

    // The window class and styles the reader makes the control's window with.
    virtual const wchar_t* WindowClass() const = 0;
    virtual unsigned long Style() const = 0;
    virtual unsigned long ExStyle() const { return 0; }

    // Makes the control's window as a child of `parent`, with the identifier
    // `id` among its siblings: the form reader's alone, which then places it.
    void CreateHandle(HWND__* parent, int id);

    // A notification (WM_COMMAND's code) the control's window sent its form.
    virtual void Notified(unsigned code);

protected:
    TControl() = default;

    // The window's text, in UTF-8; for the controls' own Text and Caption.
    std::string ReadWindowText() const;
    void WriteWindowText(std::string_view text);

private:
    HWND__* handle_ = nullptr;
};
