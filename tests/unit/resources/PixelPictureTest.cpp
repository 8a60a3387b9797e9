// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <string>
#include <string_view>
#include <vector>

#include "PixelPicture.h"

using shell::ResizedPixelPicture;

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
        case 'b':
            return 0xFF0000FF;  // blue
        case 'g':
            return 0xFF808080;  // grey, white and black half and half
        case '.':
            return 0x00000000;  // transparent
        case 'h':
            return 0x80FF0000;  // red at half opacity
        case 'l':
            return 0xFFAAAAAA;  // two thirds white, one third black
        case 'd':
            return 0xFF555555;  // one third white, two thirds black
        default:
            ADD_FAILURE() << "no colour for " << letter;
            return 0;
    }
}

QImage Picture(const std::vector<std::string>& rows) {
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

// Each pixel as #AARRGGBB, a row a line, for a failure that shows where.
std::string Dump(const QImage& picture) {
    std::string text;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            text +=
                QStringLiteral(" #%1").arg(picture.pixel(x, y), 8, 16, QChar(u'0')).toStdString();
        }
        text += '\n';
    }
    return text;
}

struct ResizeRow {
    std::string_view name;
    std::vector<std::string> source;
    int width;
    int height;
    std::vector<std::string> expected;
};

TEST(ResizedPixelPicture, KeepsPixelsWholeWhenEnlargedAndAveragesTheirAreaWhenReduced) {
    const std::vector<ResizeRow> rows = {
        {"the same size", {"wk", "rb"}, 2, 2, {"wk", "rb"}},
        {"twice: each pixel a 2 by 2 block", {"wk", "rb"}, 4, 4, {"wwkk", "wwkk", "rrbb", "rrbb"}},
        {"one and a half: blocks of one and two, no mixed colours", {"wkrb"}, 6, 1, {"wkkrbb"}},
        {"one and a half keeps a centred mark centred", {"wwkkww"}, 9, 1, {"wwwkkkwww"}},
        {"half: each pixel the mean of a 2 by 2 block", {"wkrr", "kwrr"}, 2, 1, {"gr"}},
        {"two thirds: each pixel weighted by the share it covers", {"wkw"}, 2, 1, {"ll"}},
        {"two thirds of black, white, black", {"kwk"}, 2, 1, {"dd"}},
        {"transparent pixels lend no colour, only transparency", {"r."}, 1, 1, {"h"}},
        {"a transparent picture stays transparent", {"..", ".."}, 1, 1, {"."}},
        {"each direction on its own: wider and lower", {"wk", "kw"}, 4, 1, {"gggg"}},
    };
    for (const ResizeRow& row : rows) {
        SCOPED_TRACE(std::string(row.name));
        const QImage resized = ResizedPixelPicture(Picture(row.source), row.width, row.height);
        ASSERT_EQ(resized.size(), QSize(row.width, row.height));
        EXPECT_EQ(Dump(resized), Dump(Picture(row.expected)));
    }
}

TEST(ResizedPixelPicture, GivesNothingForNothing) {
    EXPECT_TRUE(ResizedPixelPicture(QImage(), 16, 16).isNull());
    EXPECT_TRUE(ResizedPixelPicture(Picture({"w"}), 0, 16).isNull());
    EXPECT_TRUE(ResizedPixelPicture(Picture({"w"}), 16, -1).isNull());
}

}  // namespace
