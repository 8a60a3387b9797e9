// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <string_view>
#include <vector>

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

}  // namespace
