// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QPushButton>
#include <string>
#include <string_view>

#include "TNotifyEvent.h"

// A push button. A mouse click, Space, or Enter while it has the focus fires
// OnClick, with the button as sender.
class TButton : public QPushButton, public TObject {
    Q_OBJECT

public:
    static constexpr std::string_view ClassName = "TButton";

    explicit TButton(QWidget* parent = nullptr);

    // The caption, in UTF-8; an ampersand marks the letter that Alt clicks
    // the button with, as "&&" stands for an ampersand shown. The toolkit's
    // text() and setText() are hidden: a caption has one way to be read and
    // written.
    std::string Caption() const;
    void SetCaption(std::string_view caption);
    QString text() const = delete;
    void setText(const QString&) = delete;

    TNotifyEvent OnClick;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
