// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "ShownForm1.h"
#include "SumFailures.h"
#include "TApplication.h"
#include "TButton.h"
#include "TEdit.h"

namespace {

using ErrorBox = ShownForm1;

TEST_F(ErrorBox, ShowsTheFailureOnceWithTheTitleTheStopIconAndOneOkButton) {
    for (const SumFailure& row : SumFailures()) {
        SCOPED_TRACE(row.name);
        form.Edit1->SetText(row.first);
        form.Edit2->SetText(row.second);
        // A marker for an earlier result: a failed sum must leave it as it is, which the last
        // check of the row confirms.
        form.Edit3->SetText("7");
        // The recorder keeps its boxes from row to row, so without this the count of one would
        // fail from the second row on.
        boxes.Clear();
        LeftClick(form.Button1);
        // Stops before front() is called on an empty list.
        ASSERT_EQ(boxes.Seen().size(), 1u);
        const SeenMessageBox& box = boxes.Seen().front();
        // The title that the name of this test's executable gives.
        EXPECT_EQ(box.title, QStringLiteral("ui_tests"));
        EXPECT_EQ(box.text, QString::fromStdString(row.boxText));
        EXPECT_EQ(box.icon, QMessageBox::Critical);
        EXPECT_EQ(box.buttons, QMessageBox::Ok);
        EXPECT_EQ(box.buttonCount, 1);
        EXPECT_EQ(form.Edit1->Text(), row.first);
        EXPECT_EQ(form.Edit2->Text(), row.second);
        EXPECT_EQ(form.Edit3->Text(), "7");
    }
}

TEST_F(ErrorBox, AfterOkTheWindowIsActiveAndTheNextSumWorks) {
    form.Edit1->SetText("12a");
    form.Edit2->SetText("5");
    LeftClick(form.Button1);
    ASSERT_EQ(boxes.Seen().size(), 1u);
    // The click returns only after the box has been answered, so no modal widget may be left to
    // block the form.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));

    form.Edit1->SetText("40");
    form.Edit2->SetText("2");
    LeftClick(form.Button1);
    EXPECT_EQ(form.Edit3->Text(), "42");
    // Not cleared in between, so a count still at one shows that the valid sum, 40 + 2, raised no
    // box.
    EXPECT_EQ(boxes.Seen().size(), 1u);
}

TEST_F(ErrorBox, AfterOkTheFocusIsBackWhereItWas) {
    struct Row {
        std::string name;
        // std::function and not a plain function pointer, because the rows capture the fixture.
        std::function<void()> provoke;
    };
    const std::vector<Row> cases = {
        {"clicked =", [this] { LeftClick(form.Button1); }},
        {"Space on the focused =",
         [this] {
             Focus(form.Button1);
             Press(Qt::Key_Space);
         }},
        {"Enter on the focused =",
         [this] {
             Focus(form.Button1);
             Press(Qt::Key_Return);
         }},
    };
    form.Edit1->SetText("5");
    form.Edit2->SetText("12a");
    for (const Row& row : cases) {
        SCOPED_TRACE(row.name);
        // Puts the focus away from the button first, so that each row has to bring it there by its
        // own action.
        Focus(form.Edit2);
        boxes.Clear();
        row.provoke();
        ASSERT_EQ(boxes.Seen().size(), 1u);
        // Waits, since the focus may come back only once the window is active again after the box.
        EXPECT_TRUE(QTest::qWaitFor([this] { return form.Button1->hasFocus(); }))
            << "focus in " << FocusName();
        EXPECT_EQ(QApplication::activeWindow(), &form);
    }
}

}  // namespace
