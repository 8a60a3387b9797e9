// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "ScaleFactor.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QtGlobal>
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
}
