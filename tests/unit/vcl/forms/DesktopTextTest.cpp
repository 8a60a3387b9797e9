// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

// The desktop's text ratio, from the application's font as a desktop's theme
// sets it.

#include <gtest/gtest.h>

#include <QtGui/private/qgenericunixthemes_p.h>
#include <QFont>
#include <QGuiApplication>
#include <optional>
#include <string>
#include <vector>

#include "DesktopText.h"

using forms::DesktopTextRatio;
using forms::kToolkitTextPoints;

namespace {

// The toolkit's generic theme, the one it takes where no desktop is known,
// gives 9 points: the ratio's one. Fails the day a release of the toolkit
// takes another size, which the ratio's one must then follow.
TEST(DesktopText, TheToolkitsOwnFontIsTheOneOfTheRatio) {
    const QGenericUnixTheme toolkitOwn;
    const QFont* own = toolkitOwn.font(QPlatformTheme::SystemFont);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->pointSizeF(), 9.0);
    EXPECT_EQ(kToolkitTextPoints, own->pointSizeF());
}

// The application's font, as a desktop's theme would set it, for one test.
class DesktopFont : public ::testing::Test {
protected:
    ~DesktopFont() override { QGuiApplication::setFont(before_); }

private:
    QFont before_ = QGuiApplication::font();
};

struct RatioRow {
    std::string name;
    std::optional<double> points;  // none: a font sized in pixels
    double ratio;
};

TEST_F(DesktopFont, GrowsByALargerFontOnly) {
    const std::vector<RatioRow> rows = {
        {"the toolkit's own 9 points", 9, 1},
        {"twice that, 18 points", 18, 2},
        {"10.8 points", 10.8, 1.2},
        {"a smaller font, 6 points", 6, 1},
        {"a font sized in pixels", std::nullopt, 1},
    };
    for (const RatioRow& row : rows) {
        SCOPED_TRACE(row.name);
        QFont font(QStringLiteral("DejaVu Sans"));
        if (row.points) {
            font.setPointSizeF(*row.points);
        } else {
            font.setPixelSize(20);
        }
        QGuiApplication::setFont(font);
        EXPECT_DOUBLE_EQ(DesktopTextRatio(), row.ratio);
    }
}

}  // namespace
