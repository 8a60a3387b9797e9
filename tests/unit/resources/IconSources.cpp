// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "IconSources.h"

#include <QFile>
#include <QList>
#include <QString>
#include <algorithm>
#include <ostream>
#include <sstream>

namespace {

// Reads the icon pictures that the source tree keeps and tells in words how one picture departs
// from another or from a palette. Pixels are read only after conversion to ARGB32, so the format a
// picture arrives in does not count as a difference. Both reports write colours in the same form
// and return an empty string when there is nothing to report, so a test can compare the result
// with "" and have the text as its failure message.
std::string Hex(QRgb colour) {
    return QStringLiteral("#%1").arg(colour, 8, 16, QLatin1Char('0')).toUpper().toStdString();
}

std::string SizeText(const QSize& size) {
    return std::to_string(size.width()) + 'x' + std::to_string(size.height());
}

QString SourcePath(std::string_view file) {
    // The macro must expand to a string literal, as it is joined to "/" at compile time. The
    // view's length is passed along because a string_view need not end in a zero byte.
    return QStringLiteral(SUMMATOR_ICON_SOURCES "/") +
           QString::fromUtf8(file.data(), static_cast<qsizetype>(file.size()));
}

}  // namespace

QImage IconSource(std::string_view file) {
    return QImage(SourcePath(file), "xpm").convertToFormat(QImage::Format_ARGB32);
}

QByteArray IconSourceText(std::string_view file) {
    QFile source(SourcePath(file));
    // An empty file and one that cannot be opened give the same empty array.
    return source.open(QIODevice::ReadOnly) ? source.readAll() : QByteArray();
}

QSet<QRgb> Colours(const QImage& picture) {
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    QSet<QRgb> colours;
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            colours.insert(argb.pixel(x, y));
        }
    }
    return colours;
}

std::string PixelDifference(const QImage& actual, const QImage& expected) {
    // Checked first because the loop below reads both pictures at coordinates bounded by the first
    // alone. Two null images pass as equal: same size, no pixels.
    if (actual.size() != expected.size()) {
        // Appended in reading order: GCC 12 at -O3 takes an insertion at the
        // front of a string ("a " + text) for an overlapping copy (-Wrestrict).
        std::string text = "a ";
        return text.append(SizeText(actual.size()))
            .append(" picture, not ")
            .append(SizeText(expected.size()));
    }
    const QImage a = actual.convertToFormat(QImage::Format_ARGB32);
    const QImage e = expected.convertToFormat(QImage::Format_ARGB32);
    int differing = 0;
    std::string first;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            // The increment runs only for a pixel that differs, so it counts them all while the
            // text is built for the first alone, in row order.
            if (a.pixel(x, y) != e.pixel(x, y) && differing++ == 0) {
                first = "at ";
                first.append(std::to_string(x))
                    .append(", ")
                    .append(std::to_string(y))
                    .append(": ")
                    .append(Hex(a.pixel(x, y)))
                    .append(", not ")
                    .append(Hex(e.pixel(x, y)));
            }
        }
    }
    return differing == 0 ? std::string()
                          : std::to_string(differing) + " pixels differ, the first " + first;
}

std::string ColoursOutside(const QImage& picture, const QSet<QRgb>& palette) {
    QList<QRgb> outside;
    for (const QRgb colour : Colours(picture)) {
        if (!palette.contains(colour)) {
            outside.append(colour);
        }
    }
    // QSet iterates in no fixed order; sorting keeps the message the same from run to run.
    std::sort(outside.begin(), outside.end());
    std::string text;
    for (const QRgb colour : outside) {
        text.append(text.empty() ? "" : " ").append(Hex(colour));
    }
    return text;
}

void PrintTo(const QSize& size, std::ostream* out) {
    *out << SizeText(size);
}
