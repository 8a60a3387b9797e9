// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "PixelPictureSvg.h"

#include <QColor>

QByteArray PixelPictureSvg(const QImage& picture) {
    // This format stores each pixel as one QRgb with colour not premultiplied by alpha, which the
    // cast of the scan line and the fill colour below depend on.
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    const QByteArray width = QByteArray::number(source.width());
    const QByteArray height = QByteArray::number(source.height());
    QByteArray svg =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
        width + "\" height=\"" + height + "\" viewBox=\"0 0 " + width + ' ' + height +
        "\" shape-rendering=\"crispEdges\">\n";
    for (int y = 0; y < source.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = 0; x < source.width();) {
            const QRgb pixel = line[x];
            int run = 1;
            // The whole pixel is compared, alpha included, so a run has one opacity too. A row A A
            // B gives runs at x = 0, width 2, and x = 2, width 1.
            while (x + run < source.width() && line[x + run] == pixel) {
                ++run;
            }
            if (qAlpha(pixel) != 0) {
                svg += "<rect x=\"" + QByteArray::number(x) + "\" y=\"" + QByteArray::number(y) +
                       "\" width=\"" + QByteArray::number(run) + "\" height=\"1\" fill=\"" +
                       QColor(pixel).name(QColor::HexRgb).toLatin1() + '"';
                // The #RRGGBB name carries no alpha, so partial opacity is written apart: 128
                // becomes 128 / 255, or 0.502.
                if (qAlpha(pixel) != 255) {
                    svg += " fill-opacity=\"" + QByteArray::number(qAlpha(pixel) / 255.0, 'g', 3) +
                           '"';
                }
                svg += "/>\n";
            }
            // Transparent runs advance too, or the loop would not end.
            x += run;
        }
    }
    svg += "</svg>\n";
    return svg;
}
