// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "ShownForm1.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

// Puts the form on screen and drives it with synthetic input. Keys and clicks go through the
// form's native window, so they need the showing done here first. If the window is not exposed or
// activated in time, the assertion fails and googletest skips the test body.
void ShownForm1::SetUp() {
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_TRUE(Activate(form));
}

bool ShownForm1::Activate(QWidget& window) {
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

void ShownForm1::Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(form.windowHandle(), key, modifiers);
}

void ShownForm1::LeftClick(QWidget* control) {
    // The click goes to the form's window, so the control's centre is mapped to the form's
    // coordinates.
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      control->mapTo(&form, control->rect().center()));
}

void ShownForm1::Focus(QWidget* control) {
    control->setFocus(Qt::TabFocusReason);
}

std::string ShownForm1::FocusName() {
    const QWidget* focus = QApplication::focusWidget();
    return focus != nullptr ? focus->objectName().toStdString() : "(nothing)";
}
