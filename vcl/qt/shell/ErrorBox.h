// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QtCore/qtconfigmacros.h>

QT_BEGIN_NAMESPACE
class QString;
class QWidget;
QT_END_NAMESPACE

namespace shell {

// Shows `text` in a modal message box over `owner`: `title` as caption, the
// stop icon and a single OK button. Returns when the user has dismissed it,
// with the window that was active active again and the focus where it was,
// whether or not a window manager would have seen to that. A box that another
// program destroys (xdotool windowclose) is taken as dismissed.
void ShowErrorBox(QWidget* owner, const QString& title, const QString& text);

}  // namespace shell
