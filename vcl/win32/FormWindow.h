// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "AccessibleNames.h"
#include "FormWalk.h"
#include "TControl.h"

class TForm;

namespace forms {

struct FontDeleter {
    void operator()(HFONT font) const { DeleteObject(font); }
};
using OwnedFont = std::unique_ptr<std::remove_pointer_t<HFONT>, FontDeleter>;

// One control as its definition places it.
struct PlacedControl {
    std::string name;
    std::unique_ptr<TControl> control;
    Bounds designed;
    DefinedFont font;
    bool ownFont = false;
    bool fitsCaption = false;  // a label, sized to its caption
};

// Everything of a form's window that outlives its reading: the window, its
// controls, the definition's numbers that the layout is worked out from at
// each density, and the fonts in use.
struct FormWindow {
    FormWindow() = default;
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;
    ~FormWindow();

    TForm* form = nullptr;
    HWND handle = nullptr;
    Bounds frame;  // the outer frame, at the designed density
    DefinedFont font;
    int pixelsPerInch = 96;  // the density the layout was made for
    std::optional<int> textHeight;
    std::vector<PlacedControl> controls;  // in order of creation
    std::vector<TControl*> tabOrder;
    std::vector<OwnedFont> fonts;  // those in use at the present density
    AccessibleNames names;
};

}  // namespace forms
