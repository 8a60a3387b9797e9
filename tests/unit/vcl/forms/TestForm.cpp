// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "TestForm.h"

#include "FormDefinition.h"
#include "TButton.h"
#include "TEdit.h"
#include "TLabel.h"

using forms::FormLayout;
using forms::ParseFormDefinition;
using forms::ReadForm;

// Notes its own name with the sender, so a test can tell which handler ran and for whom.
void TTestForm::Button1Click(TObject* Sender) {
    calls.push_back({"Button1Click", Sender});
}

void TTestForm::OtherClick(TObject* Sender) {
    calls.push_back({"OtherClick", Sender});
}

// Parses first, then reads the result into this form, with its fields and handlers published
// afresh.
FormLayout TTestForm::Read(std::string_view text) {
    return ReadForm(*this, ClassName, ParseFormDefinition(text, kResource), kResource, Publish());
}

// Ties the names to this very object, whose fields Read fills.
Published TTestForm::Publish() {
    Published published;
    published.Field("Label1", Label1)
        .Field("Edit1", Edit1)
        .Field("Button1", Button1)
        .Field("Edit2", Edit2)
        .Method("Button1Click", *this, &TTestForm::Button1Click)
        .Method("OtherClick", *this, &TTestForm::OtherClick);
    return published;
}
