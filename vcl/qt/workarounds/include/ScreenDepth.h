// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QtCore/qtconfigmacros.h>

QT_BEGIN_NAMESPACE
class QScreen;
QT_END_NAMESPACE

namespace workarounds {

// Qt 6.4 on X11 draws at the depths 15, 16, 24 and 30 only: on a screen of 8
// bits (Xvfb -screen 0 1024x768x8) its backing store has no image it can
// paint into, every widget's painter fails ("QPainter::begin: Paint device
// returned engine == 0") and a window of line edits and buttons is left
// undrawn, or dies of the painter's failures. Whether the toolkit can paint
// a window on `screen`, as its platform makes one there: elsewhere than on
// X11 it is taken to.
bool DrawsOnScreen(QScreen& screen);

// Throws, naming the screen's depth, where the toolkit cannot draw a window
// on the primary screen: the start then ends with that one line and status 1.
// Call it once the toolkit has started and before the first window shows.
void RefuseUndrawableScreen();

}  // namespace workarounds
