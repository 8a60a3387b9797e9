// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>

#include "TControl.h"
#include "TNotifyEvent.h"

// A push button, Windows' own BUTTON control. A mouse click, Space, or Enter
// while it has the focus fires OnClick, with the button as sender.
class TButton : public TControl {
public:
    static constexpr std::string_view ClassName = "TButton";

    // The caption, in UTF-8; an ampersand marks the letter that Alt clicks
    // the button with, as "&&" stands for an ampersand shown.
    std::string Caption() const;
    void SetCaption(std::string_view caption);

    TNotifyEvent OnClick;

    const wchar_t* WindowClass() const override;
    unsigned long Style() const override;
    void Notified(unsigned code) override;
};
