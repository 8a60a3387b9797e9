// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "TObject.h"

class Published;
struct HWND__;

namespace forms {
struct FormWindow;
}

// A top-level window whose controls, look and wiring come from its form
// definition, a resource named after the form's class in capitals (TFORM1
// for TForm1). Its window works as a dialog's does: Windows' dialog manager
// moves the focus with Tab and Shift+Tab and clicks the focused button on
// Enter. Once it has closed it says so; the application ends when its main
// form does.
class TForm : public TObject {
public:
    ~TForm() override;

    // The caption of the window, in UTF-8.
    std::string Caption() const;
    void SetCaption(std::string_view caption);

    // Closes the form: its window goes, and the form tells whoever waits for
    // it (OnClosed).
    void Close();

    // The form's window, once its definition is read.
    HWND__* Handle() const;

    // Shows the window as `showCommand` asks (SW_SHOWNORMAL, or what the
    // launcher asked for) with the focus on its first control in tab order.
    void Show(int showCommand);

    // Once the window is on the screen and the messages of its showing are
    // handled: what the start puts off until then, the controls' accessible
    // names.
    void Settled();

    // Told once the window has closed; the application object's.
    std::function<void()> OnClosed;

protected:
    TForm();

    // Reads the definition of `className` into this form; throws EReadError.
    void ReadDefinition(std::string_view className, const Published& published);

private:
    std::unique_ptr<forms::FormWindow> window_;
};
