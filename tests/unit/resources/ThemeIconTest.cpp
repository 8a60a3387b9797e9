// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QImage>
#include <QSize>
#include <QString>
#include <string_view>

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

}  // namespace
