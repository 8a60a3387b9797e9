// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetricsF>
#include <QPixmap>
#include <QTest>
#include <QtGlobal>
#include <cmath>
#include <string_view>
#include <vector>

#include "ScaledForm.h"
#include "TButton.h"
#include "TEdit.h"
#include "TLabel.h"

namespace {

// One display, as the environment of the test's run makes it; CTest runs
// this program once for each row.
struct DisplayRow {
    std::string_view name;
    std::vector<std::pair<const char*, const char*>> environment;
    double devicePixelRatio;
    int logicalDpi;
    int fontPixels;
    QSize frame;
    QSize client;
    QRect edit2;
    QRect button1;
    QSize picture;  // of the client area, in the screen's own pixels
};

const std::vector<DisplayRow>& Rows() {
    // The definition is made for 96 dpi, 558 x 169 outside, with Edit2 at
    // 408, 24, 137 x 27 and Button1 at 408, 72, 81 x 33. The offscreen
    // platform's frame takes 2 of the screen's pixels on every side.
    // clang-format off
    static const std::vector<DisplayRow> rows = {
        // Qt draws everything 1.25 times larger and tells the widgets 96 dpi:
        // the layout stays as stored, in device-independent pixels.
        {"120 dpi fonts", {{"QT_FONT_DPI", "120"}, {"QT_ENABLE_HIGHDPI_SCALING", nullptr}},
         1.25, 96, 16, {558, 169}, {554, 165}, {408, 24, 137, 27}, {408, 72, 81, 33},
         {693, 206}},
        {"scale factor 2", {{"QT_SCALE_FACTOR", "2"}, {"QT_FONT_DPI", nullptr}},
         2.0, 96, 16, {558, 169}, {556, 167}, {408, 24, 137, 27}, {408, 72, 81, 33},
         {1112, 334}},
        // With Qt's scaling off, 120 dpi reach the form: the font grows from
        // 16 to 20 px, which measures 23, every edge times 23 / 19, and the
        // client area with them, so that the field at the right edge (545 px
        // becoming 660) is not cut off.
        {"120 dpi without Qt's scaling", {{"QT_FONT_DPI", "120"}, {"QT_ENABLE_HIGHDPI_SCALING", "0"}},
         1.0, 120, 20, {675, 204}, {671, 200}, {494, 29, 166, 33}, {494, 87, 98, 40},
         {671, 200}},
    };
    // clang-format on
    return rows;
}

const DisplayRow* ThisDisplay() {
    for (const DisplayRow& row : Rows()) {
        bool matches = true;
        for (const auto& [variable, value] : row.environment) {
            const bool isSet = qEnvironmentVariableIsSet(variable);
            matches = matches && (value == nullptr ? !isSet
                                                   : isSet && qEnvironmentVariable(variable) ==
                                                                  QLatin1String(value));
        }
        if (matches) {
            return &row;
        }
    }
    return nullptr;
}

TEST(DenseDisplay, TheWindowGrowsByTheDisplaysRatioOrItsClientAreaWithTheControls) {
    const DisplayRow* row = ThisDisplay();
    ASSERT_NE(row, nullptr) << "run under the environment of one of the rows, as CTest does";
    SCOPED_TRACE(row->name);
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(20);
    const QFontMetricsF metrics(font);
    ASSERT_EQ(std::ceil(metrics.ascent()) + std::ceil(metrics.descent()), 23)
        << "fonts-liberation gives Times New Roman's metrics";

    TScaledForm form("TAsDesigned");
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_DOUBLE_EQ(form.devicePixelRatio(), row->devicePixelRatio);
    EXPECT_EQ(form.logicalDpiY(), row->logicalDpi);
    EXPECT_EQ(form.font().pixelSize(), row->fontPixels);
    EXPECT_EQ(form.frameGeometry(), QRect(QPoint(302, 108), row->frame));
    EXPECT_EQ(form.size(), row->client);
    EXPECT_EQ(form.Edit2->geometry(), row->edit2);
    EXPECT_EQ(form.Button1->geometry(), row->button1);
    EXPECT_TRUE(form.rect().contains(form.Edit2->geometry()));
    EXPECT_TRUE(form.rect().contains(form.Button1->geometry()));
    EXPECT_EQ(form.grab().size(), row->picture);
}

}  // namespace
