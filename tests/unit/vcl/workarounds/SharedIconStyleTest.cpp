// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

// One icon for each standard pixmap, where the toolkit's styles make a new
// one at every request.

#include <gtest/gtest.h>

#include <QIcon>
#include <QStyle>
#include <QStyleFactory>
#include <memory>
#include <string_view>
#include <vector>

#include "SharedIconStyle.h"

using workarounds::SharedIconStyle;

namespace {

struct IconRow {
    std::string_view name;
    QStyle::StandardPixmap pixmap;
};

// The error box's stop sign and its button's icon.
const std::vector<IconRow> kBoxIcons = {
    {"the stop sign", QStyle::SP_MessageBoxCritical},
    {"the OK button's icon", QStyle::SP_DialogOkButton},
};

// Fails the day the toolkit's own style hands out the same icon twice: then
// the shared style may go.
TEST(ToolkitFault, AStyleMakesANewIconAtEveryRequest) {
    const std::unique_ptr<QStyle> style(QStyleFactory::create(QStringLiteral("Fusion")));
    ASSERT_NE(style, nullptr);
    for (const IconRow& row : kBoxIcons) {
        SCOPED_TRACE(row.name);
        EXPECT_NE(style->standardIcon(row.pixmap).cacheKey(),
                  style->standardIcon(row.pixmap).cacheKey());
    }
}

TEST(SharedIconStyle, HandsOutOneIconForEachStandardPixmap) {
    const SharedIconStyle style;
    for (const IconRow& row : kBoxIcons) {
        SCOPED_TRACE(row.name);
        const QIcon first = style.standardIcon(row.pixmap);
        EXPECT_FALSE(first.isNull());
        EXPECT_EQ(style.standardIcon(row.pixmap).cacheKey(), first.cacheKey());
    }
}

}  // namespace
