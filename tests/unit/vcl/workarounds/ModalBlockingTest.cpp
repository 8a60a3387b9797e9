// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

// What a modal window holds off in the window behind it: an assistive
// technology's press of a button, asked for as the accessibility bus asks.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <memory>
#include <string_view>
#include <vector>

#include "ModalBlocking.h"
#include "TButton.h"

using workarounds::IsBlockedByModalWindow;

namespace {

// The bridge's "DoAction" for a button's press.
void PressAsAssistiveTechnology(QWidget& button) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&button);
    ASSERT_NE(accessible, nullptr);
    ASSERT_NE(accessible->actionInterface(), nullptr);
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// Two windows, one owning the other, as the form owns its error box.
struct Windows {
    QWidget owner;
    QWidget other;
    QDialog* dialog = new QDialog(&owner);

    Windows() {
        owner.show();
        other.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&owner));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&other));
    }

    // Shows the dialog with that modality, as its own modal loop would.
    void ShowDialog(Qt::WindowModality modality) {
        dialog->setWindowModality(modality);
        dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
    }
};

struct BlockRow {
    std::string_view name;
    Qt::WindowModality modality;  // Qt::NonModal: no dialog shows
    bool ownerBlocked;
    bool otherBlocked;
    bool dialogBlocked;
};

TEST(ModalBlocking, FollowsTheToolkitsRuleForWhichWindowsAModalOneBlocks) {
    const std::vector<BlockRow> rows = {
        {"no modal window", Qt::NonModal, false, false, false},
        {"an application-modal dialog", Qt::ApplicationModal, true, true, false},
        {"a window-modal dialog", Qt::WindowModal, true, false, false},
    };
    for (const BlockRow& row : rows) {
        SCOPED_TRACE(row.name);
        Windows windows;
        auto* ownerButton = new QPushButton(&windows.owner);
        auto* dialogButton = new QPushButton(windows.dialog);
        if (row.modality != Qt::NonModal) {
            windows.ShowDialog(row.modality);
        }
        EXPECT_EQ(IsBlockedByModalWindow(*ownerButton), row.ownerBlocked) << "a control behind";
        EXPECT_EQ(IsBlockedByModalWindow(windows.owner), row.ownerBlocked) << "the owner";
        EXPECT_EQ(IsBlockedByModalWindow(windows.other), row.otherBlocked) << "another window";
        EXPECT_EQ(IsBlockedByModalWindow(*dialogButton), row.dialogBlocked) << "the dialog's own";
    }
}

// The toolkit's fault that TButton answers: its accessible press clicks a
// button behind a modal window. Once this fails, the toolkit holds the press
// off by itself, and IsBlockedByModalWindow may go.
TEST(ToolkitFault, StillActsBehindAModalBox) {
    Windows windows;
    auto* button = new QPushButton(&windows.owner);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
    windows.ShowDialog(Qt::ApplicationModal);
    PressAsAssistiveTechnology(*button);
    EXPECT_TRUE(QTest::qWaitFor([&clicks] { return clicks > 0; }, 1000));
}

struct PressRow {
    std::string_view name;
    bool behindDialog;
    bool inDialog;
    int clicks;
};

TEST(TButton, TakesAnAssistivePressOnlyWhenNoModalWindowStandsOverIt) {
    const std::vector<PressRow> rows = {
        {"no modal window", false, false, 1},
        {"behind an application-modal dialog", true, false, 0},
        {"in the modal dialog itself", true, true, 1},
    };
    for (const PressRow& row : rows) {
        SCOPED_TRACE(row.name);
        Windows windows;
        auto* button =
            new TButton(row.inDialog ? static_cast<QWidget*>(windows.dialog) : &windows.owner);
        int clicks = 0;
        button->OnClick = [&clicks](TObject*) { ++clicks; };
        if (row.behindDialog) {
            windows.ShowDialog(Qt::ApplicationModal);
        }
        PressAsAssistiveTechnology(*button);
        // The toolkit clicks a tenth of a second after the press; the button
        // comes up again then, held off or not.
        EXPECT_TRUE(QTest::qWaitFor([button] { return !button->isDown(); }, 1000));
        QTest::qWait(50);
        EXPECT_EQ(clicks, row.clicks);
    }
}

}  // namespace
