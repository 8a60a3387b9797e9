// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QSet>
#include <QSize>
#include <string>

#include "ApplicationIcon.h"

namespace {

// The picture the program carries, read on its own.
QImage Original() {
    return QImage(QStringLiteral(":/MAINICON"), "xpm").convertToFormat(QImage::Format_ARGB32);
}

QImage Rendered(int size) {
    return ApplicationIcon()
        .pixmap(QSize(size, size))
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
}

TEST(ApplicationIcon, OffersTheSizesOfTitleBarsAndTaskBarsAtEveryDensity) {
    const QList<QSize> expected = {{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}};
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
    const QImage original = Original();
    QSet<QRgb> palette;
    for (int y = 0; y < original.height(); ++y) {
        for (int x = 0; x < original.width(); ++x) {
            palette.insert(original.pixel(x, y));
        }
    }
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

TEST(ApplicationIcon, At16PixelsKeepsEveryLineOfThePicture) {
    const QImage rendered = Rendered(16);
    ASSERT_EQ(rendered.size(), QSize(16, 16));
    // The original's bottom rows are a grey line, then a black one, then a
    // transparent one: reduced to half, the black shows at half opacity.
    EXPECT_EQ(rendered.pixel(8, 15), 0x80000000u);
}

}  // namespace
