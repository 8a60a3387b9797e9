// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT
#pragma once

// Form1 shown, with accessibility switched on as a screen reader switches it
// on, and its fields found as a screen reader finds them: by role and name
// among the window's children.

#include <gtest/gtest.h>

#include <QAccessible>
#include <string_view>

#include "TEdit.h"
#include "Unit1.h"

class AccessibleForm1Fields : public ::testing::Test {
protected:
    // `record`, where given, is told every accessibility event; it is
    // installed before the fields' own translation of their events, which
    // stays in front of it.
    explicit AccessibleForm1Fields(QAccessible::UpdateHandler record = nullptr);

    void SetUp() override;
    void TearDown() override;

    // The field that the window table names `object`, found by its accessible
    // name; a failure of the test where there is none.
    QAccessibleInterface* Field(std::string_view object);
    static TEdit* Edit(QAccessibleInterface* field);

    TForm1 form;

private:
    QAccessible::UpdateHandler record_;
};
