// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "ApplicationIcon.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QString>

#include "PixelPicture.h"

QIcon ApplicationIcon() {
    const QString path = QStringLiteral(":/MAINICON");
    if (!QFile::exists(path)) {
        return {};
    }
    // The format is named, so that the reader needs no MIME database to
    // guess it.
    QImageReader reader(path, "xpm");
    reader.setAutoDetectImageFormat(false);
    const QImage picture = reader.read();
    if (picture.isNull()) {
        return {};
    }
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128}) {
        icon.addPixmap(QPixmap::fromImage(ResizedPixelPicture(picture, size, size)));
    }
    return icon;
}
