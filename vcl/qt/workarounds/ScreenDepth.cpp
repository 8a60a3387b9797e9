// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "ScreenDepth.h"

#include <QtGui/qpa/qplatformbackingstore.h>
#include <QBackingStore>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QScreen>
#include <QWindow>
#include <stdexcept>
#include <string>

namespace workarounds {

bool DrawsOnScreen(QScreen& screen) {
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
        return true;
    }
    // A window of one pixel, never shown: its backing store's image is made
    // in the format the screen's visual takes, or in none. Asked without a
    // painter, which would warn.
    QWindow probe(&screen);
    probe.setSurfaceType(QSurface::RasterSurface);
    probe.resize(1, 1);
    probe.create();
    QBackingStore store(&probe);
    store.resize(QSize(1, 1));
    // The platform's own store: the toolkit's wraps it, at a scale other
    // than 1, in an image that exists only while painting.
    QPaintDevice* device = store.handle() != nullptr ? store.handle()->paintDevice() : nullptr;
    return device != nullptr && device->paintEngine() != nullptr;
}

void RefuseUndrawableScreen() {
    QScreen* screen = QGuiApplication::primaryScreen();
    // The depth of nearly every display, 24 bits, which the toolkit draws at,
    // is not probed: the probe window costs the start a block of the
    // toolkit's code that nothing else runs, and some milliseconds.
    if (screen == nullptr || screen->depth() == 24 || DrawsOnScreen(*screen)) {
        return;
    }
    throw std::runtime_error("the toolkit cannot draw on a screen of " +
                             std::to_string(screen->depth()) + " bits per pixel");
}

}  // namespace workarounds
