// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

// Renders the application icon for an icon theme: a PNG of the given size,
// the 16-colour picture's pixels repeated without blurring at its own size or
// smaller, drawn from the icon's shapes where it is larger; or the scalable
// SVG of those shapes.
//
//   render_icon SOURCE OUTPUT.png SIZE
//   render_icon SOURCE OUTPUT.svg scalable

#include <QFile>
#include <QImage>
#include <QString>
#include <charconv>
#include <cstdio>
#include <string_view>

#include "IconDrawing.h"

namespace {

int Fail(std::string_view what) {
    std::fprintf(stderr, "render_icon: %.*s\n", static_cast<int>(what.size()), what.data());
    return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 4) {
        return Fail("usage: render_icon SOURCE OUTPUT SIZE|scalable");
    }
    const QImage source(QString::fromLocal8Bit(argv[1]));
    if (source.isNull()) {
        return Fail("cannot read the source picture");
    }
    const QString output = QString::fromLocal8Bit(argv[2]);
    const std::string_view sizeText = argv[3];
    if (sizeText == "scalable") {
        QFile svg(output);
        const QByteArray document = DrawnIconSvg();
        if (!svg.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            svg.write(document) != document.size() || !svg.flush()) {
            return Fail("cannot write the output picture");
        }
        return 0;
    }
    int size = 0;
    const auto [end, error] = std::from_chars(sizeText.begin(), sizeText.end(), size);
    if (error != std::errc() || end != sizeText.end() || size <= 0) {
        return Fail("the size is neither a positive whole number nor \"scalable\"");
    }
    // Enlarged pixel by pixel, the picture's one-pixel bevel would grow into a
    // broad frame.
    const QImage icon =
        size > source.width() || size > source.height()
            ? DrawnIcon(size)
            : source.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (!icon.save(output, "PNG")) {
        return Fail("cannot write the output picture");
    }
    return 0;
}
