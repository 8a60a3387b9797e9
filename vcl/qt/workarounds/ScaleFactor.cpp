// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "ScaleFactor.h"

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <QByteArray>
#include <QByteArrayList>
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QVariant>
#include <QtGlobal>
#include <cmath>
#include <vector>

namespace workarounds {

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

// Gives `screen` a factor of its own. A factor set by position
// (QT_SCREEN_SCALE_FACTORS without names) is held in a property that the
// toolkit reads before the one it keeps by name, so both are set.
void SetScreenFactor(QScreen& screen, double factor) {
    static constexpr char kScreenFactor[] = "_q_scaleFactor";
    if (screen.property(kScreenFactor).isValid()) {
        screen.setProperty(kScreenFactor, factor);
    }
    QHighDpiScaling::setScreenFactor(&screen, factor);
}

}  // namespace

std::vector<ScreenScale> ScreenScales() {
    std::vector<ScreenScale> scales;
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen != nullptr && screen->handle() != nullptr) {
            scales.push_back({screen, QHighDpiScaling::factor(screen)});
        }
    }
    return scales;
}

void SetScreenScales(std::span<const ScreenScale> scales) {
    if (!QGuiApplication::allWindows().isEmpty()) {
        return;
    }
    // Each screen's factor is the global factor times the screen's own: the
    // global factor goes to 1 and every screen gets the whole of its factor
    // as its own.
    QHighDpiScaling::setGlobalFactor(1);
    for (const ScreenScale& scale : scales) {
        SetScreenFactor(*scale.screen, scale.factor);
    }
    // The application's ratio, the largest of its screens', is kept from
    // the first time it is asked (Qt 6.8 asks while the form is made), and
    // icons and pictures drawn for no window of their own are drawn at it:
    // at the unbounded factor they would take gigabytes.
    QGuiApplicationPrivate::resetCachedDevicePixelRatio();
}

}  // namespace workarounds
