// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "ApplicationIcon.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QString>

#include "PixelPicture.h"

namespace {

QImage Picture(const QString& path) {
    if (!QFile::exists(path)) {
        return {};
    }
    // The format is named, so that the reader needs no MIME database to
    // guess it.
    QImageReader reader(path, "xpm");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

}  // namespace

QIcon ApplicationIcon() {
    const QImage picture = Picture(QStringLiteral(":/MAINICON"));
    if (picture.isNull()) {
        return {};
    }
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128}) {
        // A picture drawn for the size is taken as it is: resized to its own
        // size, it is copied pixel for pixel.
        const QImage drawn = Picture(QStringLiteral(":/MAINICON%1").arg(size));
        icon.addPixmap(
            QPixmap::fromImage(ResizedPixelPicture(drawn.isNull() ? picture : drawn, size, size)));
    }
    return icon;
}
