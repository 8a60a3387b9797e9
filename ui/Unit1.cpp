// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "Unit1.h"

#include <cstdint>

#include "IntegerText.h"
#include "Published.h"
#include "TButton.h"
#include "TEdit.h"
#include "TLabel.h"

// The adder form's setup and its button handlers. The constructor gathers the control pointers and
// click handlers under their names, then passes them to ReadDefinition. Afterwards the handlers
// work only through the controls: the sum is read from and written to the edit fields as text, and
// no number is kept between clicks.
TForm1* Form1 = nullptr;

TForm1::TForm1() {
    Published published;
    // These strings are what the form definition refers to, so renaming a control or handler means
    // changing both places.
    published.Field("Edit1", Edit1)
        .Field("Label1", Label1)
        .Field("Edit2", Edit2)
        .Field("Label2", Label2)
        .Field("Label3", Label3)
        .Field("Button1", Button1)
        .Field("Edit3", Edit3)
        .Field("Label4", Label4)
        .Field("Button2", Button2)
        .Field("Button3", Button3)
        .Method("Button1Click", *this, &TForm1::Button1Click)
        .Method("Button2Click", *this, &TForm1::Button2Click)
        .Method("Button3Click", *this, &TForm1::Button3Click);
    ReadDefinition("TForm1", published);
}

void TForm1::Button1Click(TObject* /*Sender*/) {
    const std::int32_t first = TextToInteger(Edit1->Text());
    const std::int32_t second = TextToInteger(Edit2->Text());
    // Adding the two's complement patterns as unsigned numbers wraps modulo
    // 2^32 without signed overflow.
    const auto sum = static_cast<std::int32_t>(static_cast<std::uint32_t>(first) +
                                               static_cast<std::uint32_t>(second));
    // Reached only once both conversions have succeeded. 2147483647 and 1 arrive here as
    // -2147483648.
    Edit3->SetText(IntegerToText(sum));
}

void TForm1::Button2Click(TObject* /*Sender*/) {
    Close();
}

void TForm1::Button3Click(TObject* /*Sender*/) {
    Edit1->SetText("");
    Edit2->SetText("");
    Edit3->SetText("");
}
