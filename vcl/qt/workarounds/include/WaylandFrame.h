// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QtCore/qtconfigmacros.h>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

namespace workarounds {

// Qt 6.4 on a Wayland compositor that frames windows itself (kwin_wayland,
// through the xdg-decoration protocol) never learns the frame's size: it
// tells a window of no frame, which then takes the whole outer size for its
// content, and the compositor's title bar comes on top. A window whose
// surface is made frameless is given no decoration object, and so the
// toolkit's own frame, whose size it knows, as on every compositor that does
// not frame windows (Weston, mutter). Call ShowWithKnownFrame in place of
// show() for a top-level window; elsewhere than on Wayland it only shows it.
void ShowWithKnownFrame(QWidget& window);

}  // namespace workarounds
