// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string_view>

#include "TForm.h"

class TButton;
class TEdit;
class TLabel;

// A form of the tests' own, read from the resource named after `className`
// in capitals. Its definitions share one layout, a field at the right edge
// and a button at the bottom, and differ in the density and text height they
// were made for.
class TScaledForm : public TForm {
public:
    explicit TScaledForm(std::string_view className);

    TLabel* Label1 = nullptr;
    TEdit* Edit1 = nullptr;
    TEdit* Edit2 = nullptr;
    TButton* Button1 = nullptr;
};
