// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include "ShownForm1.h"
#include "TButton.h"
#include "TEdit.h"

namespace {

using Clicks = ShownForm1;

// Presses the form's buttons through LeftClick and checks the fields, the message boxes and
// whether the window still shows. GoogleTest builds a new fixture object for each test, so each
// one sets up the text it needs.
TEST_F(Clicks, EqualsWritesTheSum) {
    // The $ marks hexadecimal: $10 is 16, and 16 + 10 = 26. The old text in Edit3 must be
    // replaced, not added to.
    form.Edit1->SetText("$10");
    form.Edit2->SetText("10");
    form.Edit3->SetText("typed by the user");
    LeftClick(form.Button1);
    EXPECT_EQ(form.Edit3->Text(), "26");
}

TEST_F(Clicks, ClearEmptiesAllThreeFields) {
    form.Edit1->SetText("1");
    // Not a number on purpose: clearing must work whatever the fields hold.
    form.Edit2->SetText("12a");
    form.Edit3->SetText("3");
    LeftClick(form.Button3);
    EXPECT_EQ(form.Edit1->Text(), "");
    EXPECT_EQ(form.Edit2->Text(), "");
    EXPECT_EQ(form.Edit3->Text(), "");
}

TEST_F(Clicks, ClearOnEmptyFieldsShowsNothing) {
    LeftClick(form.Button3);
    EXPECT_TRUE(boxes.Seen().empty());
    EXPECT_EQ(form.Edit1->Text(), "");
    EXPECT_EQ(form.Edit2->Text(), "");
    EXPECT_EQ(form.Edit3->Text(), "");
    EXPECT_TRUE(form.isVisible());
}

TEST_F(Clicks, ExitClosesTheForm) {
    LeftClick(form.Button2);
    EXPECT_TRUE(boxes.Seen().empty());
    EXPECT_FALSE(form.isVisible());
}

}  // namespace
