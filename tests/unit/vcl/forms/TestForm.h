// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "FormReader.h"
#include "Published.h"
#include "TForm.h"
#include "TNotifyEvent.h"

class TButton;
class TEdit;
class TLabel;

// A small form class of the tests' own, to read definitions into: two
// fields, a caption and a button, and two handlers that note their calls.
class TTestForm : public TForm {
public:
    static constexpr std::string_view ClassName = "TTestForm";
    // The resource its definitions are said to come from.
    static constexpr std::string_view kResource = "test.form";

    TLabel* Label1 = nullptr;
    TEdit* Edit1 = nullptr;
    TButton* Button1 = nullptr;
    TEdit* Edit2 = nullptr;

    struct Call {
        std::string handler;
        TObject* sender = nullptr;
    };
    std::vector<Call> calls;

    void Button1Click(TObject* Sender);
    void OtherClick(TObject* Sender);

    // Parses `text` and reads it into this form; throws EReadError.
    forms::FormLayout Read(std::string_view text);

private:
    Published Publish();
};
