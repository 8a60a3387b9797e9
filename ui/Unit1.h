// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include "TForm.h"
#include "TNotifyEvent.h"

class TButton;
class TEdit;
class TLabel;

// The adder's window: two addends, their sum, and the commands "=",
// "Очистить" and "Выход". Its controls and their wiring come from its form
// definition, TFORM1.
class TForm1 : public TForm {
public:
    TForm1();

    TEdit* Edit1 = nullptr;
    TLabel* Label1 = nullptr;
    TEdit* Edit2 = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* Label3 = nullptr;
    TButton* Button1 = nullptr;
    TEdit* Edit3 = nullptr;
    TLabel* Label4 = nullptr;
    TButton* Button2 = nullptr;
    TButton* Button3 = nullptr;

    // "=": writes the sum of the two addends into Edit3. Throws
    // EConvertError, naming the first addend that is not an integer, and then
    // changes no field.
    void Button1Click(TObject* Sender);
    // "Выход": closes the form, which ends the program.
    void Button2Click(TObject* Sender);
    // "Очистить": empties all three fields.
    void Button3Click(TObject* Sender);
};

extern TForm1* Form1;
