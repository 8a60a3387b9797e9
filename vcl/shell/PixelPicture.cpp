// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "PixelPicture.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace shell {

namespace {

// One source position's part in a result position, along a single direction. Columns and rows get
// separate lists of these, and ResizedPixelPicture combines the two for each pixel.
struct Share {
    int source;
    double weight;
};

// For each position along one direction of the result, the source positions
// that make it and their weights, which add up to one.
std::vector<std::vector<Share>> Shares(int sourceLength, int length) {
    std::vector<std::vector<Share>> shares(static_cast<std::size_t>(length));
    const double step = static_cast<double>(sourceLength) / length;
    for (int position = 0; position < length; ++position) {
        auto& these = shares[static_cast<std::size_t>(position)];
        if (length >= sourceLength) {
            // When not shrinking, the source pixel under the centre of the result pixel is taken
            // whole. From 2 to 4 the step is 0.5 and the centres 0.25, 0.75, 1.25 and 1.75 give 0,
            // 0, 1, 1.
            const int under = static_cast<int>(std::floor((position + 0.5) * step));
            these.push_back({std::min(under, sourceLength - 1), 1.0});
            continue;
        }
        // When shrinking, each source pixel counts by how much of it the result pixel covers. From
        // 3 to 2 the step is 1.5: position 0 takes all of pixel 0 (1 / 1.5, two thirds) and half
        // of pixel 1 (one third).
        const double begin = position * step;
        const double end = begin + step;
        for (int source = static_cast<int>(std::floor(begin));
             source < sourceLength && source < end; ++source) {
            const double covered = std::min(end, source + 1.0) - std::max(begin, double(source));
            // Leaves out slivers that come only from rounding where a result pixel ends on a
            // source pixel's border.
            if (covered > 1e-9) {
                these.push_back({source, covered / step});
            }
        }
    }
    return shares;
}

int Channel(double value) {
    // Rounding in the summed weights may carry a value slightly outside a byte's range, hence the
    // clamp.
    return std::clamp(static_cast<int>(std::lround(value)), 0, 255);
}

}  // namespace

QImage ResizedPixelPicture(const QImage& picture, int width, int height) {
    // Must come before Shares, which divides by the length asked for.
    if (picture.isNull() || width <= 0 || height <= 0) {
        return {};
    }
    const auto columns = Shares(picture.width(), width);
    const auto rows = Shares(picture.height(), height);
    // Both directions must keep or gain length, as only then does every list hold exactly one
    // share. If one direction shrinks, the mixing below serves both, the other adding single
    // shares of weight 1.
    if (width >= picture.width() && height >= picture.height()) {
        // Only whole pixels, each from one source pixel: no arithmetic.
        const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
        QImage result(width, height, QImage::Format_ARGB32);
        for (int y = 0; y < height; ++y) {
            const auto* sourceLine = reinterpret_cast<const QRgb*>(
                source.constScanLine(rows[static_cast<std::size_t>(y)].front().source));
            auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
            for (int x = 0; x < width; ++x) {
                line[x] = sourceLine[columns[static_cast<std::size_t>(x)].front().source];
            }
        }
        return result;
    }
    // Mixed colours are weighted by their opacity: a transparent pixel lends
    // its neighbour no colour of its own.
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage result(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < width; ++x) {
            double alpha = 0;
            double red = 0;
            double green = 0;
            double blue = 0;
            for (const Share& row : rows[static_cast<std::size_t>(y)]) {
                const auto* sourceLine =
                    reinterpret_cast<const QRgb*>(source.constScanLine(row.source));
                for (const Share& column : columns[static_cast<std::size_t>(x)]) {
                    const QRgb pixel = sourceLine[column.source];
                    // The product is the part of the result pixel's area that this source pixel
                    // fills. These parts add up to one, so the sums need no division afterwards.
                    const double weight = row.weight * column.weight;
                    alpha += weight * qAlpha(pixel);
                    red += weight * qRed(pixel);
                    green += weight * qGreen(pixel);
                    blue += weight * qBlue(pixel);
                }
            }
            // An opaque red and a clear pixel mixed in halves give alpha 128 and premultiplied red
            // 128, which is full red at half opacity rather than a darkened red.
            const int a = Channel(alpha);
            // A premultiplied colour may not exceed its alpha; each channel is rounded on its own,
            // so it is held to that here.
            line[x] = qRgba(std::min(Channel(red), a), std::min(Channel(green), a),
                            std::min(Channel(blue), a), a);
        }
    }
    // Back to the format that the unmixed path returns, so callers get the same one either way.
    return result.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace shell
