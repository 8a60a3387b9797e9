// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QtCore/qtconfigmacros.h>

QT_BEGIN_NAMESPACE
class QAccessibleInterface;
class QWidget;
QT_END_NAMESPACE

namespace workarounds {

// How assistive technologies meet a window of the application: as an
// application window, a frame named by its caption, as a main window is,
// where a plain top-level widget would be a mere filler. Its controls keep
// interfaces of their own. The accessibility framework owns what this makes.
QAccessibleInterface* NewFormAccessible(QWidget* window);

}  // namespace workarounds
