// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QtCore/qtconfigmacros.h>
#include <QAbstractNativeEventFilter>
#include <functional>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

namespace workarounds {

// Qt 6.4 takes no notice when another program destroys one of its top-level
// windows on X11 (xdotool windowclose, a window manager's "kill"): the widget
// goes on as if shown, nothing of it is on the screen, and a program that
// ends with its window never ends.

// The windowing system's word that a window no longer exists, handed to that
// window's watch. One for the whole application, installed by the start.
class DestroyedWindowNotices : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
};

// Calls `gone` once the windowing system says that `window` no longer exists,
// as the notices above hear it; the watch ends with the widget.
void WatchForDestruction(QWidget& window, std::function<void()> gone);

}  // namespace workarounds
