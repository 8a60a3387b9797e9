// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>

#include "TControl.h"

// A single-line text field, Windows' own EDIT control. Its text is read and
// written only as a whole. Entering it by Tab selects all its text; a click
// does not (the dialog manager's rule, which Windows keeps).
class TEdit : public TControl {
public:
    static constexpr std::string_view ClassName = "TEdit";

    // The whole text, in UTF-8.
    std::string Text() const;
    void SetText(std::string_view text);

    const wchar_t* WindowClass() const override;
    unsigned long Style() const override;
    unsigned long ExStyle() const override;
};
