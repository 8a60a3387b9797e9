// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "WaylandFrame.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace workarounds {

void ShowWithKnownFrame(QWidget& window) {
    if (!QGuiApplication::platformName().startsWith(QStringLiteral("wayland"))) {
        window.show();
        return;
    }
    // The native window's flags, not the widget's: changing the widget's
    // would make its native window anew. The surface takes its shell role
    // when it shows, frameless; the frame is then the toolkit's to draw.
    window.winId();
    QWindow* native = window.windowHandle();
    if (native == nullptr) {
        window.show();
        return;
    }
    const Qt::WindowFlags flags = native->flags();
    native->setFlags(flags | Qt::FramelessWindowHint);
    window.show();
    native->setFlags(flags);
}

}  // namespace workarounds
