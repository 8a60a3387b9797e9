// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "HiddenText.h"
#include "TEdit.h"

namespace {

// Checks that a text field gives back unchanged whatever is written to it, and that what is
// selected on entry depends on how the focus arrived. One table of texts goes in twice, through
// the field's own setter and through the accessibility interface; typing past the toolkit's length
// limit is tried separately. The entry tests share a fixture whose window must be active first,
// since keyboard focus exists only in an active window. Each entry case starts from the same
// unfocused field with a known partial selection, so the selection left afterwards tells
// select-all, caret placement and no change apart.
struct TextRow {
    std::string name;
    std::string text;
};

// The 40000 characters exceed QLineEdit's default limit of 32767. The last text is 100000
// characters but 100001 bytes, as its final letter takes two bytes in UTF-8, so a limit counted in
// bytes would show.
std::vector<TextRow> WholeTexts() {
    return {
        {"empty", ""},
        {"ASCII with blanks", "  -42 "},
        {"quotes", "'12a' \"x\""},
        {"Cyrillic", "Сумматор"},
        {"emoji", "1 😀 2"},
        {"beyond the toolkit's default length", std::string(40000, '7')},
        {"the longest text a field takes", std::string(99999, 'x') + "Я"},
    };
}

TEST(TEdit, KeepsItsTextWhole) {
    TEdit edit;
    for (const TextRow& row : WholeTexts()) {
        SCOPED_TRACE(row.name);
        edit.SetText(row.text);
        EXPECT_EQ(edit.Text(), row.text);
    }
}

// An assistive technology writes the field's text as the program does.
TEST(TEdit, KeepsTheTextAnAssistiveTechnologyWritesWhole) {
    TEdit edit;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&edit);
    ASSERT_NE(accessible, nullptr);
    for (const TextRow& row : WholeTexts()) {
        SCOPED_TRACE(row.name);
        // Without this reset the first row, an empty text, would pass on a new field even if the
        // write did nothing.
        edit.SetText("0");
        accessible->setText(QAccessible::Value, QString::fromStdString(row.text));
        EXPECT_EQ(edit.Text(), row.text);
    }
}

TEST(TEdit, TakesTypedTextBeyondTheToolkitsDefaultLength) {
    TEdit edit;
    edit.SetText(std::string(40000, '1'));
    edit.end(false);
    QTest::keyClicks(&edit, QStringLiteral("23"));
    EXPECT_EQ(edit.Text(), std::string(40000, '1') + "23");
}

// A window with three fields; the middle one is entered in various ways.
class TEditEntry : public ::testing::Test {
protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(before);
        layout->addWidget(edit);
        layout->addWidget(after);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Leaves the field unfocused, holding "12345" with "23" selected.
    void Prepare() {
        // The focus has to start elsewhere: setting it on a field that already has it raises no
        // focus event. The selection comes last because setting a text clears it.
        before->setFocus(Qt::OtherFocusReason);
        edit->SetText("12345");
        edit->setSelection(1, 2);
    }

    void ClickLeft() {
        // Four pixels from the right edge lies past the short text, so the caret lands behind its
        // last character. The point is in window coordinates because the click goes to the window,
        // and Qt itself finds the field and moves the focus.
        const QPoint inside = edit->mapTo(&window, QPoint(edit->width() - 4, edit->height() / 2));
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, inside);
    }

    // The focus leaves the window for another and comes back.
    void Reactivate() {
        edit->setFocus(Qt::OtherFocusReason);
        // Selected after the focus is set, since that entry selects everything.
        edit->setSelection(1, 2);
        QWidget elsewhere;
        elsewhere.show();
        elsewhere.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
        ASSERT_EQ(edit->selectedText().toStdString(), "23");
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Declared before the fields, whose initialisers take its address; as their parent it also
    // deletes them.
    QWidget window;
    TEdit* before = new TEdit(&window);
    TEdit* edit = new TEdit(&window);
    TEdit* after = new TEdit(&window);
};

struct EntryRow {
    std::string_view name;
    std::function<void()> enter;
    std::string_view selected;
};

TEST_F(TEditEntry, SelectsAllUnlessEnteredByALeftClickOrByReturning) {
    const std::vector<EntryRow> rows = {
        {"Tab", [this] { QTest::keyClick(before, Qt::Key_Tab); }, "12345"},
        {"Shift+Tab",
         [this] {
             after->setFocus(Qt::OtherFocusReason);
             QTest::keyClick(after, Qt::Key_Backtab, Qt::ShiftModifier);
         },
         "12345"},
        {"a shortcut", [this] { edit->setFocus(Qt::ShortcutFocusReason); }, "12345"},
        {"by program", [this] { edit->setFocus(Qt::OtherFocusReason); }, "12345"},
        {"the mouse but not its left button", [this] { edit->setFocus(Qt::MouseFocusReason); },
         "12345"},
        {"a left click", [this] { ClickLeft(); }, ""},
        {"the window activated again", [this] { Reactivate(); }, "23"},
        {"a popup closing", [this] { edit->setFocus(Qt::PopupFocusReason); }, "23"},
    };
    for (const EntryRow& row : rows) {
        SCOPED_TRACE(row.name);
        Prepare();
        row.enter();
        // Prepare leaves "23" selected, so an entry that never reached the field would otherwise
        // pass the rows expecting "23".
        ASSERT_EQ(QApplication::focusWidget(), edit);
        EXPECT_EQ(edit->selectedText().toStdString(), row.selected);
    }
}

TEST_F(TEditEntry, ALeftClickPlacesTheCaret) {
    Prepare();
    ClickLeft();
    EXPECT_FALSE(edit->hasSelectedText());
    EXPECT_EQ(edit->cursorPosition(), 5);
}

// A field is read and written one way: the toolkit's QString text() and
// setText() are hidden behind Text() and SetText().
static_assert(ReadsAsQString<QLineEdit> && WritesAsQString<QLineEdit>);
// The assertion on QLineEdit above shows that the checks can detect these calls, so their failing
// here means something.
static_assert(!ReadsAsQString<TEdit> && !WritesAsQString<TEdit>);

}  // namespace
