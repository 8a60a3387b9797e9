// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QImage>
#include <QSize>
#include <QString>
#include <string_view>
#include <utility>

#include "IconSources.h"

namespace {

// The theme's picture of one size, as `cmake --install` put it in place.
QImage Installed(int size) {
    const QString path =
        QStringLiteral(SUMMATOR_INSTALLED_THEME "/%1x%1/apps/summator.png").arg(size);
    return QImage(path, "png").convertToFormat(QImage::Format_ARGB32);
}

struct ThemeSize {
    int size;
    std::string_view source;
};

// The small sizes are the pictures drawn for them; the others are made from
// the original, which 32 pixels show as it is.
TEST(ThemeIcon, EachSizeWithAPictureOfItsOwnIsInstalledAsThatPicture) {
    for (const ThemeSize& row : {ThemeSize{16, "MAINICON16.xpm"}, ThemeSize{22, "MAINICON22.xpm"},
                                 ThemeSize{24, "MAINICON24.xpm"}, ThemeSize{32, "MAINICON.xpm"}}) {
        SCOPED_TRACE(row.size);
        const QImage source = IconSource(row.source);
        ASSERT_EQ(source.size(), QSize(row.size, row.size));
        EXPECT_EQ(PixelDifference(Installed(row.size), source), "");
    }
}

// The large sizes are drawn, not blown up: the tile's light edge along the
// middle row stays as thin as a drawn icon's, where the original enlarged
// eight times over would make it 8 pixels wide.
TEST(ThemeIcon, LargeSizesKeepTheBevelThin) {
    for (const auto& [size, bevel] :
         {std::pair{48, 1}, std::pair{64, 1}, std::pair{128, 2}, std::pair{256, 3}}) {
        SCOPED_TRACE(size);
        const QImage icon = Installed(size);
        ASSERT_EQ(icon.size(), QSize(size, size));
        const int y = size / 2;
        int x = 0;
        while (x < size && qAlpha(icon.pixel(x, y)) == 0) {
            ++x;
        }
        int run = 0;
        while (x + run < size && icon.pixel(x + run, y) == 0xFFFFFFFF) {
            ++run;
        }
        EXPECT_EQ(run, bevel);
    }
}

}  // namespace
