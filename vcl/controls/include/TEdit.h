// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QLineEdit>
#include <string>
#include <string_view>

#include "CaretBlink.h"

// A single-line text field. Its text is read and written only as a whole.
// Entering it by any means but a left click selects all its text.
class TEdit : public QLineEdit {
    Q_OBJECT

public:
    static constexpr std::string_view ClassName = "TEdit";

    explicit TEdit(QWidget* parent = nullptr);

    // The whole text, in UTF-8.
    std::string Text() const;
    void SetText(std::string_view text);

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    CaretBlink caretBlink_;
};
