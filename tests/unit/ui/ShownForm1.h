// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <gtest/gtest.h>

#include <Qt>
#include <string>

#include "BoxRecorder.h"
#include "Unit1.h"

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

// A real TForm1, shown and active as the user first sees it, with input sent
// the way the windowing system delivers it: to the window, which routes keys
// to the focused control and clicks to the control under the pointer.
class ShownForm1 : public ::testing::Test {
protected:
    void SetUp() override;

    // Makes `window` the active window, as the windowing system would; false
    // when it did not become active.
    static bool Activate(QWidget& window);

    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void LeftClick(QWidget* control);
    // Moves the focus to `control` as Tab would, without passing through the
    // others.
    void Focus(QWidget* control);

    // The control with the keyboard focus, by name, so that a failure says
    // where the focus went.
    static std::string FocusName();

    // Every message box shown during the test, answered with OK.
    BoxRecorder boxes;
    TForm1 form;
};
