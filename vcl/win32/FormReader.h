// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <windows.h>

#include <string_view>

#include "FormDefinition.h"

class Published;

namespace forms {

struct FormWindow;

// Builds the form's window as `definition`, read from `resource`, describes
// it, through the shared reading of definitions (WalkForm), with Windows' own
// controls: makes the window of class `windowClass` hidden at its stored
// place and outer size, then each control as a child of it, ordered among
// its siblings as Tab visits them; at the end lays the form out for the
// window's density (AdaptToDensity). `className` is the form's own class,
// which the definition must name. Throws EReadError as WalkForm does.
void ReadForm(FormWindow& window, const wchar_t* windowClass, std::string_view className,
              const FormObject& definition, std::string_view resource, const Published& published);

// Lays the form's controls and fonts out for a display of `dpi` pixels per
// inch, as a Linux desktop's build does: the fonts' heights follow the
// density; where the text "0" then measures other than the definition's
// TextHeight, every control's edges and each control's own font follow that
// ratio, and the client area grows with them, never below its stored size.
// Returns the outer size the window takes at that density.
SIZE AdaptToDensity(FormWindow& window, int dpi);

}  // namespace forms
