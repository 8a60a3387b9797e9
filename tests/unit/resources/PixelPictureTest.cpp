// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <string>
#include <vector>

#include "PixelPictureSvg.h"

namespace {

// Pictures are written as rows of letters, one a pixel.
QRgb Colour(char letter) {
    switch (letter) {
        case 'w':
            return 0xFFFFFFFF;  // white
        case 'k':
            return 0xFF000000;  // black
        case 'r':
            return 0xFFFF0000;  // red
        case '.':
            return 0x00000000;  // transparent
        case 'h':
            // An alpha of 0x80 is 128 of 255, which the expected SVG shows rounded as 0.502.
            return 0x80FF0000;  // red at half opacity
        default:
            // Records the failure without stopping, so a mistyped letter still yields a
            // transparent pixel and the picture gets finished.
            ADD_FAILURE() << "no colour for " << letter;
            return 0;
    }
}

QImage Picture(const std::vector<std::string>& rows) {
    // The first row sets the width, so there must be at least one row and none may be shorter than
    // the first. ARGB32 keeps colour and alpha separate, so 'h' stays 0x80FF0000. QImage leaves
    // new pixels uninitialised, which is fine here because the loops set each one.
    QImage picture(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()),
                   QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            picture.setPixel(
                x, y, Colour(rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]));
        }
    }
    return picture;
}

TEST(PixelPictureSvg, DrawsARectangleForEachRunOfOneColourAndLeavesOutTransparency) {
    // The row "rrr." becomes one rectangle three pixels wide, and its transparent end none. In
    // ".wkh" the colour changes at each pixel, giving three rectangles that start at x = 1.
    const QByteArray expected =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"2\" "
        "viewBox=\"0 0 4 2\" shape-rendering=\"crispEdges\">\n"
        "<rect x=\"0\" y=\"0\" width=\"3\" height=\"1\" fill=\"#ff0000\"/>\n"
        "<rect x=\"1\" y=\"1\" width=\"1\" height=\"1\" fill=\"#ffffff\"/>\n"
        "<rect x=\"2\" y=\"1\" width=\"1\" height=\"1\" fill=\"#000000\"/>\n"
        "<rect x=\"3\" y=\"1\" width=\"1\" height=\"1\" fill=\"#ff0000\" fill-opacity=\"0.502\"/>\n"
        "</svg>\n";
    EXPECT_EQ(PixelPictureSvg(Picture({"rrr.", ".wkh"})).toStdString(), expected.toStdString());
}

}  // namespace
