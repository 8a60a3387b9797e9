// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QtCore/qtconfigmacros.h>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

namespace workarounds {

// Whether a modal window, such as an error box, stands over the window that
// holds `widget`, so that the widget must not act.
//
// Qt 6.4 holds off keys and mouse from a window that a modal window blocks,
// but not the actions an assistive technology asks for on the accessibility
// bus: a button's "press" clicks it, a line edit takes a new text, a control
// takes the focus, all behind the box (a bare QPushButton under
// QMessageBox::exec is clicked just the same). The controls ask this before
// they act on such a request. The test ToolkitFault.StillActsBehindAModalBox
// (tests/unit/vcl/workarounds/ModalBlockingTest.cpp) shows that the toolkit still acts on
// its own: once it fails, the toolkit holds the actions off itself and the
// controls need not ask; desktop.error_box_bus shows the program
// holding them off.
bool IsBlockedByModalWindow(const QWidget& widget);

}  // namespace workarounds
