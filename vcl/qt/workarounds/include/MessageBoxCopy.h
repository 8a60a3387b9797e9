// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QtCore/qtconfigmacros.h>

QT_BEGIN_NAMESPACE
class QMessageBox;
QT_END_NAMESPACE

namespace workarounds {

// Ctrl+C in `box` copies it as plain text, which the toolkit's message box
// does only on Windows: caption, text and buttons, each part between dashed
// rules, as the system's message box copies itself.
void CopyOnCtrlC(QMessageBox& box);

}  // namespace workarounds
