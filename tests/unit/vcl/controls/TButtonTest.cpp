// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <string>
#include <string_view>
#include <vector>

#include "HiddenText.h"
#include "TButton.h"
#include "TEdit.h"

namespace {

struct KeyRow {
    std::string_view name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int clicks;
};

TEST(TButton, FiresOnClickOnceForEnterOrSpaceWhenFocused) {
    const std::vector<KeyRow> rows = {
        {"Return", Qt::Key_Return, Qt::NoModifier, 1},
        {"Enter on the keypad", Qt::Key_Enter, Qt::KeypadModifier, 1},
        {"Space", Qt::Key_Space, Qt::NoModifier, 1},
        {"Escape", Qt::Key_Escape, Qt::NoModifier, 0},
        {"a letter", Qt::Key_A, Qt::NoModifier, 0},
    };
    QWidget window;
    auto* button = new TButton(&window);
    std::vector<TObject*> senders;
    button->OnClick = [&senders](TObject* sender) { senders.push_back(sender); };
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    button->setFocus(Qt::TabFocusReason);
    for (const KeyRow& row : rows) {
        SCOPED_TRACE(row.name);
        senders.clear();
        QTest::keyClick(button, row.key, row.modifiers);
        EXPECT_EQ(static_cast<int>(senders.size()), row.clicks);
        for (TObject* sender : senders) {
            EXPECT_EQ(sender, button);
        }
    }
}

TEST(TButton, IsNeverADefaultButtonEvenInADialog) {
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* edit = new TEdit(&dialog);
    auto* button = new TButton(&dialog);
    layout->addWidget(edit);
    layout->addWidget(button);
    int clicks = 0;
    button->OnClick = [&clicks](TObject*) { ++clicks; };
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));

    button->setFocus(Qt::TabFocusReason);
    edit->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(button->autoDefault());
    EXPECT_FALSE(button->isDefault());
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(clicks, 0) << "Enter in a field clicked the button";
}

struct CaptionRow {
    std::string name;
    std::string caption;
    std::string heard;  // by a screen reader, as the button's name
    char16_t letter;    // Alt with it clicks the button, or not
    bool clicks;
};

// The caption reads back as it was written; an ampersand marks the letter
// that clicks the button with Alt, and a screen reader hears the caption
// without it.
TEST(TButton, KeepsItsCaptionAndItsAmpersandMarksTheAltKey) {
    const std::vector<CaptionRow> rows = {
        {"empty", "", "", u'A', false},
        {"a sign", "=", "=", u'=', false},
        {"Cyrillic", "Очистить", "Очистить", u'О', false},
        {"a marked Cyrillic letter", "&Выход", "Выход", u'В', true},
        {"a marked letter inside", "Вы&ход", "Выход", u'Х', true},
        {"a doubled ampersand, shown", "A && B", "A & B", u'B', false},
        {"emoji", "Σ 😀", "Σ 😀", u'A', false},
    };
    QWidget window;
    auto* button = new TButton(&window);
    int clicks = 0;
    button->OnClick = [&clicks](TObject*) { ++clicks; };
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
    ASSERT_NE(accessible, nullptr);
    for (const CaptionRow& row : rows) {
        SCOPED_TRACE(row.name);
        button->SetCaption(row.caption);
        EXPECT_EQ(button->Caption(), row.caption);
        EXPECT_EQ(accessible->text(QAccessible::Name).toStdString(), row.heard);
        clicks = 0;
        // A letter's key is its capital's code, in any script.
        QTest::sendKeyEvent(QTest::Click, &window, static_cast<Qt::Key>(row.letter),
                            QString(QChar(row.letter)).toLower(), Qt::AltModifier);
        // The button shows itself pressed at once, and clicks a moment later.
        EXPECT_EQ(button->isDown(), row.clicks);
        if (button->isDown()) {
            EXPECT_TRUE(QTest::qWaitFor([&clicks] { return clicks > 0; }));
        }
        EXPECT_EQ(clicks, row.clicks ? 1 : 0);
    }
}

// A caption is read and written one way: the toolkit's QString text() and
// setText() are hidden behind Caption() and SetCaption().
static_assert(ReadsAsQString<QPushButton> && WritesAsQString<QPushButton>);
static_assert(!ReadsAsQString<TButton> && !WritesAsQString<TButton>);

}  // namespace
