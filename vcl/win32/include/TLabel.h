// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>

#include "TControl.h"

// A caption, Windows' own STATIC control. It takes no focus; the form reader
// sizes it to its text in its font.
class TLabel : public TControl {
public:
    static constexpr std::string_view ClassName = "TLabel";

    // The caption, in UTF-8; an ampersand marks an accelerator's letter.
    std::string Caption() const;
    void SetCaption(std::string_view caption);

    const wchar_t* WindowClass() const override;
    unsigned long Style() const override;
};
