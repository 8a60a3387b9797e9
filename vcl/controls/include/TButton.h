// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QPushButton>
#include <string_view>

#include "TNotifyEvent.h"

// A push button. A mouse click, Space, or Enter while it has the focus fires
// OnClick, with the button as sender.
class TButton : public QPushButton {
    Q_OBJECT

public:
    static constexpr std::string_view ClassName = "TButton";

    explicit TButton(QWidget* parent = nullptr);

    TNotifyEvent OnClick;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
