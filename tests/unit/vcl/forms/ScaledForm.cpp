// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "ScaledForm.h"

#include "Published.h"
#include "TButton.h"
#include "TEdit.h"
#include "TLabel.h"

// Publishes the four control fields under their names, then has ReadDefinition read into them; it
// must come last to know them.
TScaledForm::TScaledForm(std::string_view className) {
    Published published;
    published.Field("Label1", Label1)
        .Field("Edit1", Edit1)
        .Field("Edit2", Edit2)
        .Field("Button1", Button1);
    ReadDefinition(className, published);
}
