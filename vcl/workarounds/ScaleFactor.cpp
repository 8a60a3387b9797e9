// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "ScaleFactor.h"

#include <QtGui/private/qhighdpiscaling_p.h>
#include <QtGui/qpa/qplatformscreen.h>
#include <QByteArray>
#include <QByteArrayList>
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QScreen>
#include <QtGlobal>
#include <algorithm>
#include <cmath>

bool PaintsBelowOneToOne() {
    // Four pixels square at a ratio of one half hold two device-independent
    // pixels: filling four of them reaches the far corner only when the
    // ratio is ignored.
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setDevicePixelRatio(0.5);
    {
        QPainter painter(&image);
        painter.fillRect(0, 0, 4, 4, Qt::black);
    }
    return image.pixel(3, 3) != QColor(Qt::black).rgb();
}

void KeepScaleFactorPaintable() {
    bool isNumber = false;
    const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&isNumber);
    // Zero, a negative factor or one that is not finite lays out nothing.
    const bool paintable =
        std::isfinite(factor) && (factor >= 1 || (factor > 0 && PaintsBelowOneToOne()));
    if (isNumber && !paintable) {
        qputenv("QT_SCALE_FACTOR", "1");
    }
    // A screen's factor that is not finite leaves the toolkit with no window
    // at all, and nothing to bound once it has started: such a screen is
    // taken at 1. Each entry is "factor" or "name=factor".
    if (!qEnvironmentVariableIsSet("QT_SCREEN_SCALE_FACTORS")) {
        return;
    }
    QByteArrayList screens = qgetenv("QT_SCREEN_SCALE_FACTORS").split(';');
    bool changed = false;
    for (QByteArray& entry : screens) {
        const qsizetype named = entry.lastIndexOf('=') + 1;
        const double screenFactor = entry.mid(named).toDouble(&isNumber);
        if (isNumber && !std::isfinite(screenFactor)) {
            entry = entry.left(named) + "1";
            changed = true;
        }
    }
    if (changed) {
        qputenv("QT_SCREEN_SCALE_FACTORS", screens.join(';'));
    }
}

namespace {

constexpr int kFrameRounding = 2;

}  // namespace

void KeepScaleWithinScreen(const QRect& frame) {
    if (frame.isEmpty() || !QGuiApplication::allWindows().isEmpty()) {
        return;
    }
    QScreen* screen = QGuiApplication::screenAt(frame.topLeft());
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen == nullptr || screen->handle() == nullptr) {
        return;
    }
    // In the screen's own pixels, which no scale changes. Below 1 the
    // toolkit cannot paint: a window larger than its screen keeps that, and
    // so does a screen's own factor below it (QT_SCREEN_SCALE_FACTORS).
    // A window manager's frame edges are counted in whole device-independent
    // pixels, each off by up to half of one: two more on each side keep the
    // frame within the screen however they round.
    const QRect available = screen->handle()->availableGeometry();
    const QSize held = frame.size() + QSize(kFrameRounding, kFrameRounding);
    const double largest =
        std::max(1.0, std::min(static_cast<double>(available.width()) / held.width(),
                               static_cast<double>(available.height()) / held.height()));
    const double factor = QHighDpiScaling::factor(screen);
    const double lowest = PaintsBelowOneToOne() ? 0.0 : 1.0;
    if (factor >= lowest && factor <= largest) {
        return;
    }
    const double wanted = factor < lowest ? lowest : largest;
    // The toolkit's factor for a screen is its global factor times the
    // screen's own: with the global one at 1, what remains is the screen's.
    QHighDpiScaling::setGlobalFactor(1);
    const double own = QHighDpiScaling::factor(screen);
    if (own > 0 && std::isfinite(own)) {
        QHighDpiScaling::setGlobalFactor(wanted / own);
    }
}
