// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QtCore/qtconfigmacros.h>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

namespace workarounds {

// A modal box that a window manager minimises comes back at once, and the
// window it belongs to with it. The box asks for no minimising, but openbox
// and kwin offer it for every dialog all the same, and minimise the box's
// window with it: nothing would be left on the screen while the box holds
// the program. The watch is owned by `box`.
void KeepFromMinimising(QWidget& box);

}  // namespace workarounds
