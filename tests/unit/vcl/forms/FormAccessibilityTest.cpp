// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QAccessible>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "ScaledForm.h"
#include "TButton.h"
#include "TEdit.h"
#include "TLabel.h"

namespace {

QAccessibleInterface* Interface(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// A window of the application, as an assistive technology meets it: a frame
// named by its caption, whatever state it is in.
TEST(FormAccessibility, AFormIsAFrameNamedByItsCaption) {
    TScaledForm form("TAsDesigned");
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.setWindowIconText(QStringLiteral("Icon text"));
    QAccessibleInterface* window = Interface(&form);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), QStringLiteral("Scaled"));
    EXPECT_EQ(window->childCount(), 4);

    form.setWindowState(Qt::WindowMinimized);
    EXPECT_EQ(window->text(QAccessible::Name), QStringLiteral("Scaled")) << "minimised";

    form.setAccessibleName(QStringLiteral("Another name"));
    EXPECT_EQ(window->text(QAccessible::Name), QStringLiteral("Another name"))
        << "a name of its own comes first";
}

// Fails the day the toolkit tells a plain top-level widget as a window of its
// own: then the forms' interface may go.
TEST(ToolkitFault, ATopLevelWidgetIsAMereFiller) {
    QWidget window;
    window.setWindowTitle(QStringLiteral("Plain"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QAccessibleInterface* accessible = Interface(&window);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Client);
}

struct ControlRow {
    std::string name;
    QObject* control;
    QAccessible::Role role;
};

TEST(FormAccessibility, ItsControlsKeepTheirOwnRoles) {
    TScaledForm form("TAsDesigned");
    const std::vector<ControlRow> rows = {
        {"label", form.Label1, QAccessible::StaticText},
        {"field", form.Edit1, QAccessible::EditableText},
        {"button", form.Button1, QAccessible::Button},
    };
    for (const ControlRow& row : rows) {
        SCOPED_TRACE(row.name);
        QAccessibleInterface* control = Interface(row.control);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->role(), row.role);
        EXPECT_EQ(control->parent(), Interface(&form));
    }
}

}  // namespace
