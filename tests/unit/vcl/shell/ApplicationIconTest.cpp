// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QSet>
#include <QSize>
#include <string_view>

#include "ApplicationIcon.h"
#include "IconSources.h"

namespace shell {
namespace {

// The original picture, as the source tree keeps it.
QImage Original() {
    return IconSource("MAINICON.xpm");
}

QImage Rendered(int size) {
    return ApplicationIcon()
        .pixmap(QSize(size, size))
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
}

TEST(ApplicationIcon, OffersTheSizesOfTitleBarsAndTaskBarsAtEveryDensity) {
    const QList<QSize> expected = {{16, 16}, {22, 22}, {24, 24},  {32, 32},
                                   {48, 48}, {64, 64}, {128, 128}};
    EXPECT_EQ(ApplicationIcon().availableSizes(), expected);
}

TEST(ApplicationIcon, At32PixelsIsThePictureItself) {
    const QImage original = Original();
    ASSERT_EQ(original.size(), QSize(32, 32));
    EXPECT_EQ(Rendered(32), original);
}

// Enlarged by a whole factor, every pixel of the original is a square block.
TEST(ApplicationIcon, EnlargedByAWholeFactorRepeatsEachPixelAsABlock) {
    const QImage original = Original();
    for (const int size : {64, 128}) {
        SCOPED_TRACE(size);
        const QImage rendered = Rendered(size);
        ASSERT_EQ(rendered.size(), QSize(size, size));
        const int factor = size / 32;
        int wrong = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                wrong += rendered.pixel(x, y) != original.pixel(x / factor, y / factor);
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

// 48 pixels, the common launcher size, is no whole multiple: it is still made
// of the original's colours only, with nothing blurred between them.
TEST(ApplicationIcon, At48PixelsHoldsOnlyThePicturesOwnColours) {
    const QSet<QRgb> palette = Colours(Original());
    const QImage rendered = Rendered(48);
    ASSERT_EQ(rendered.size(), QSize(48, 48));
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 48; ++x) {
            ASSERT_TRUE(palette.contains(rendered.pixel(x, y))) << "at " << x << ", " << y;
        }
    }
    // The original's corner pixel is transparent, the one inside its frame white.
    EXPECT_EQ(qAlpha(rendered.pixel(0, 0)), 0);
    EXPECT_EQ(rendered.pixel(2, 2), 0xFFFFFFFFu);
}

struct DrawnSize {
    int size;
    std::string_view source;
};

// Below 32 pixels a reduction would blur the picture's lines, so each small
// size is a picture drawn for it, in the original's colours, and the icon
// offers it pixel for pixel.
TEST(ApplicationIcon, AtTheSmallSizesIsThePictureDrawnForEach) {
    const QSet<QRgb> palette = Colours(Original());
    for (const DrawnSize& row : {DrawnSize{16, "MAINICON16.xpm"}, DrawnSize{22, "MAINICON22.xpm"},
                                 DrawnSize{24, "MAINICON24.xpm"}}) {
        SCOPED_TRACE(row.size);
        const QImage drawn = IconSource(row.source);
        ASSERT_EQ(drawn.size(), QSize(row.size, row.size));
        const QImage rendered = Rendered(row.size);
        EXPECT_EQ(ColoursOutside(rendered, palette), "");
        EXPECT_EQ(PixelDifference(rendered, drawn), "");
    }
}

}  // namespace
}  // namespace shell
