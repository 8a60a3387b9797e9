// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QtCore/qtconfigmacros.h>

QT_BEGIN_NAMESPACE
class QString;
QT_END_NAMESPACE

namespace workarounds {

// Qt 6.4 ends a program whose X connection breaks (the server dies, xkill,
// xdotool windowkill) with exit status 1 and its own line "The X11
// connection broke (error 1). Did the X11 server die?", which names no
// program and blames the server where a window was killed. Installed once
// the window's display is open, this ends the program at the toolkit's first
// word after the loss, with one line of its own, "TITLE: the connection to
// the display was lost", and status 1; every other message goes on as the
// toolkit would send it.
void EndOnLostDisplay(const QString& title);

}  // namespace workarounds
