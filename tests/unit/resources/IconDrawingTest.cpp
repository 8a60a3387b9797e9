// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>
#include <string>
#include <vector>

#include "IconDrawing.h"
#include "IconSources.h"

namespace {

// At its own size the drawing is the original picture.
TEST(DrawnIcon, At32PixelsIsTheOriginalPixelForPixel) {
    const QImage original = IconSource("MAINICON.xpm");
    ASSERT_EQ(original.size(), QSize(32, 32));
    EXPECT_EQ(PixelDifference(DrawnIcon(32), original), "");
}

// How many pixels of the tile's light edge a row crosses from the left.
int LightRun(const QImage& icon, int y) {
    int x = 0;
    while (x < icon.width() && qAlpha(icon.pixel(x, y)) == 0) {
        ++x;
    }
    int run = 0;
    while (x + run < icon.width() && icon.pixel(x + run, y) == 0xFFFFFFFF) {
        ++run;
    }
    return run;
}

struct SizeRow {
    int size;
    int bevel;  // the light edge's width, in pixels
    QPoint plus, equals, face;
};

TEST(DrawnIcon, ScalesTheSignsAndKeepsTheBevelThin) {
    const std::vector<SizeRow> rows = {
        {48, 1, {24, 16}, {24, 30}, {6, 42}},
        {64, 1, {32, 21}, {32, 40}, {8, 56}},
        {128, 2, {64, 42}, {64, 80}, {16, 112}},
        {256, 3, {128, 84}, {128, 160}, {32, 224}},
    };
    for (const SizeRow& row : rows) {
        SCOPED_TRACE("size " + std::to_string(row.size));
        const QImage icon = DrawnIcon(row.size);
        ASSERT_EQ(icon.size(), QSize(row.size, row.size));
        EXPECT_EQ(LightRun(icon, row.size / 2), row.bevel);
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << "the corner is transparent";
        EXPECT_EQ(icon.pixel(row.plus), 0xFF000080U) << "the plus is navy";
        EXPECT_EQ(icon.pixel(row.equals), 0xFF800000U) << "the equals sign is maroon";
        EXPECT_EQ(icon.pixel(row.face), 0xFFC0C0C0U) << "the face is silver";
    }
    EXPECT_TRUE(DrawnIcon(0).isNull());
}

TEST(DrawnIconSvg, DrawsTheShapesOnTheGridWithAThinBevel) {
    const QString svg = QString::fromUtf8(DrawnIconSvg());
    for (const char* part : {
             "viewBox=\"0 0 32 32\" shape-rendering=\"crispEdges\"",
             // the light edge along the top, 3/8 of a square high
             "<rect x=\"1\" y=\"1\" width=\"30\" height=\"0.375\" fill=\"#ffffff\"/>",
             // the plus's upright and the equals sign's lower bar
             "<rect x=\"14\" y=\"4\" width=\"4\" height=\"13\" fill=\"#000080\"/>",
             "<rect x=\"8\" y=\"24\" width=\"16\" height=\"2\" fill=\"#800000\"/>",
         }) {
        EXPECT_TRUE(svg.contains(QLatin1String(part))) << part;
    }
    EXPECT_TRUE(svg.endsWith(QLatin1String("</svg>\n")));
}

}  // namespace
