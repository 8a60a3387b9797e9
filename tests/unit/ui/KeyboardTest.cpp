// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "ShownForm1.h"
#include "TButton.h"
#include "TEdit.h"
#include "TLabel.h"
#include "WindowTable.h"

namespace {

using Keyboard = ShownForm1;

// Checks where the keyboard focus goes in Form1, what entering a field selects, and which keys
// compute a sum. This first test builds its own form, so it sees the focus that showing the window
// gives; the others run in the ShownForm1 fixture and use its helpers to move the focus, press
// keys and click. Their loops set the texts or the focus they need for each row, so that a row
// does not rest on the outcome of the one before.
TEST(Start, TheShownWindowTakesTheKeyboardWithTheCaretInEdit1) {
    TForm1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_TRUE(form.Edit1->hasFocus());
}

TEST_F(Keyboard, AtStartTheFieldsAreEmptyAndTheCaretIsInEdit1) {
    EXPECT_EQ(form.Edit1->Text(), "");
    EXPECT_EQ(form.Edit2->Text(), "");
    EXPECT_EQ(form.Edit3->Text(), "");
    EXPECT_TRUE(form.Edit1->hasFocus()) << "focus in " << FocusName();
}

// From the first in the table's tab order, Tab visits the others in that
// order and comes back to it; Shift+Tab goes the other way round.
TEST_F(Keyboard, TabAndShiftTabCycleThroughTheTabOrder) {
    const std::vector<std::string> order = window_table::TabOrder();
    // The lines below take begin() + 1 and front(), which are undefined for an empty vector.
    ASSERT_FALSE(order.empty());
    // The first control is the starting point and so is visited last: an order of A, B, C gives B,
    // C, A.
    std::vector<std::string> forward(order.begin() + 1, order.end());
    forward.push_back(order.front());
    // Walks back from the last control and stops before the first, which is then added at the end:
    // A, B, C gives C, B, A.
    std::vector<std::string> backward(order.rbegin(), order.rend() - 1);
    backward.push_back(order.front());
    struct Row {
        std::string name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::vector<std::string> visited;
    };
    // Qt reports Shift+Tab as a key of its own, Key_Backtab, with Shift still held.
    const std::vector<Row> cases = {
        {"Tab", Qt::Key_Tab, Qt::NoModifier, forward},
        {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, backward},
    };
    QWidget* const first = form.findChild<QWidget*>(QString::fromStdString(order.front()));
    ASSERT_NE(first, nullptr) << order.front();
    for (const Row& row : cases) {
        SCOPED_TRACE(row.name);
        Focus(first);
        std::vector<std::string> visited;
        // As many presses as there are controls, so the last one must close the circle at the
        // first.
        for (std::size_t i = 0; i < row.visited.size(); ++i) {
            Press(row.key, row.modifiers);
            visited.push_back(FocusName());
        }
        EXPECT_EQ(visited, row.visited);
    }
}

TEST_F(Keyboard, LabelsNeverTakeTheFocus) {
    for (TLabel* label : {form.Label1, form.Label2, form.Label3, form.Label4}) {
        SCOPED_TRACE(label->objectName().toStdString());
        EXPECT_EQ(label->focusPolicy(), Qt::NoFocus);
        // The focus is put in a known field before the click, so a label that took it would be
        // noticed.
        Focus(form.Edit2);
        LeftClick(label);
        EXPECT_TRUE(form.Edit2->hasFocus()) << "focus in " << FocusName();
    }
}

TEST_F(Keyboard, EnteringAFieldSelectsItsTextUnlessByLeftClick) {
    struct Row {
        std::string name;
        // Null for the row that starts at Button1, which is no TEdit; that row moves the focus
        // itself within enter.
        TEdit* from;
        TEdit* field;
        // A std::function, because these lambdas capture the fixture and so cannot become plain
        // function pointers.
        std::function<void()> enter;
        bool selected;
    };
    const std::vector<Row> cases = {
        {"Tab from Edit1 into Edit2", form.Edit1, form.Edit2, [this] { Press(Qt::Key_Tab); }, true},
        {"Shift+Tab from Edit2 into Edit1", form.Edit2, form.Edit1,
         [this] { Press(Qt::Key_Backtab, Qt::ShiftModifier); }, true},
        {"Tab from Button1 into Edit3", nullptr, form.Edit3,
         [this] {
             Focus(form.Button1);
             Press(Qt::Key_Tab);
         },
         true},
        {"left click into Edit1", form.Edit2, form.Edit1, [this] { LeftClick(form.Edit1); }, false},
        {"moved there by the program", form.Edit1, form.Edit2,
         [this] { form.Edit2->setFocus(Qt::OtherFocusReason); }, true},
    };
    for (const Row& row : cases) {
        SCOPED_TRACE(row.name);
        if (row.from != nullptr) {
            Focus(row.from);
        }
        row.field->SetText("-123");
        // Leaves nothing selected, so any selection found after enter() was made by entering the
        // field.
        row.field->deselect();
        row.enter();
        ASSERT_TRUE(row.field->hasFocus()) << "focus in " << FocusName();
        EXPECT_EQ(row.field->selectedText(), row.selected ? QStringLiteral("-123") : QString());
    }
}

TEST_F(Keyboard, ReactivatingTheWindowKeepsTheSelectionAsItWas) {
    struct Row {
        std::string name;
        int start;
        int length;
    };
    const std::vector<Row> cases = {
        {"caret only", 2, 0},
        {"part selected", 1, 2},
    };
    // A second window is needed to take the activation away from the form and give it back.
    QWidget other;
    other.setWindowTitle(QStringLiteral("another window"));
    other.show();
    for (const Row& row : cases) {
        SCOPED_TRACE(row.name);
        LeftClick(form.Edit2);
        form.Edit2->SetText("-123");
        // On "-123" the second row selects "12" and the first only places the caret. Selecting
        // everything on return, as Tab does, would give "-123" and fail both.
        form.Edit2->setSelection(row.start, row.length);
        const QString selected = form.Edit2->selectedText();
        ASSERT_TRUE(Activate(other));
        ASSERT_TRUE(Activate(form));
        ASSERT_TRUE(form.Edit2->hasFocus()) << "focus in " << FocusName();
        EXPECT_EQ(form.Edit2->selectedText(), selected);
    }
}

TEST_F(Keyboard, EnterInAFieldComputesNothing) {
    for (TEdit* field : {form.Edit1, form.Edit2, form.Edit3}) {
        // The main Enter and the keypad's are different keys in Qt, Key_Return and Key_Enter, so
        // each is tried.
        for (const bool keypad : {false, true}) {
            SCOPED_TRACE(field->objectName().toStdString() + (keypad ? ", keypad Enter" : ""));
            form.Edit1->SetText("1");
            form.Edit2->SetText("2");
            // A text that no sum can produce: had Enter computed 1 + 2, it would be replaced.
            form.Edit3->SetText("unchanged");
            Focus(field);
            if (keypad) {
                Press(Qt::Key_Enter, Qt::KeypadModifier);
            } else {
                Press(Qt::Key_Return);
            }
            EXPECT_EQ(form.Edit3->Text(), "unchanged");
            EXPECT_TRUE(field->hasFocus()) << "focus in " << FocusName();
        }
    }
}

TEST_F(Keyboard, EnterAndSpaceOnTheFocusedEqualsButtonComputeTheSum) {
    struct Row {
        std::string name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const std::vector<Row> cases = {
        {"Enter", Qt::Key_Return, Qt::NoModifier},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
        {"Space", Qt::Key_Space, Qt::NoModifier},
    };
    for (const Row& row : cases) {
        SCOPED_TRACE(row.name);
        // "$10" is hexadecimal, so the sum is 16 + 10 = 26; read as decimal it would be 20.
        form.Edit1->SetText("$10");
        form.Edit2->SetText("10");
        // Emptied for each row, or the 26 from the row before would let a key that does nothing
        // pass.
        form.Edit3->SetText("");
        Focus(form.Edit2);
        Press(Qt::Key_Tab);
        ASSERT_TRUE(form.Button1->hasFocus()) << "focus in " << FocusName();
        Press(row.key, row.modifiers);
        EXPECT_EQ(form.Edit3->Text(), "26");
    }
}

TEST_F(Keyboard, EscapeAnywhereRunsNothingAndKeepsTheWindowOpen) {
    // The list's type is spelled out because the pointers are of different classes, from which no
    // common element type could be deduced.
    for (QWidget* control : std::initializer_list<QWidget*>{
             form.Edit1, form.Edit2, form.Button1, form.Edit3, form.Button2, form.Button3}) {
        SCOPED_TRACE(control->objectName().toStdString());
        form.Edit1->SetText("1");
        form.Edit2->SetText("2");
        form.Edit3->SetText("unchanged");
        Focus(control);
        Press(Qt::Key_Escape);
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(form.Edit1->Text(), "1");
        EXPECT_EQ(form.Edit2->Text(), "2");
        EXPECT_EQ(form.Edit3->Text(), "unchanged");
    }
    // Checked once after the loop, as the recorder gathers the boxes from all the controls' turns.
    EXPECT_TRUE(boxes.Seen().empty());
}

}  // namespace
