// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetricsF>
#include <QTest>
#include <cmath>
#include <string_view>
#include <vector>

#include "ScaledForm.h"
#include "TButton.h"
#include "TEdit.h"
#include "TLabel.h"

namespace {

int LineHeight(int pixels) {
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(pixels);
    const QFontMetricsF metrics(font);
    return static_cast<int>(std::ceil(metrics.ascent()) + std::ceil(metrics.descent()));
}

struct ClientAreaRow {
    std::string_view name;
    std::string_view className;
    QSize client;
    QRect edit2;
    QRect button1;
};

// Every definition is 558 x 169 outside, with Edit2 at 408, 24, 137 x 27 and
// Button1 at 408, 72, 81 x 33. The offscreen platform's frame is 2 pixels
// wide on every side, which leaves a client area of 554 x 165.
TEST(ClientArea, GrowsWithTheControlsAndNeverShrinksBelowItsStoredSize) {
    ASSERT_EQ(LineHeight(16), 19) << "fonts-liberation gives Times New Roman's metrics";
    ASSERT_EQ(LineHeight(21), 24);
    ASSERT_EQ(LineHeight(13), 15);
    // clang-format off
    const std::vector<ClientAreaRow> rows = {
        {"made for this display", "TAsDesigned",
         {554, 165}, {408, 24, 137, 27}, {408, 72, 81, 33}},
        // A face that measures 19 where the designer's measured 16: each edge
        // times 19 / 16, and the client area with them.
        {"a font that measures more than designed", "TLargerText",
         {658, 196}, {485, 29, 162, 32}, {485, 86, 96, 39}},
        {"a font that measures less than designed", "TSmallerText",
         {554, 165}, {204, 12, 69, 14}, {204, 36, 41, 17}},
        // Made at 72 dpi: the font grows from 16 to 21 px, measuring 24.
        {"a definition made for a sparser display", "TSparserDesign",
         {700, 208}, {515, 30, 173, 34}, {515, 91, 103, 42}},
        // Made at 120 dpi: the font shrinks to 13 px, measuring 15.
        {"a definition made for a denser display", "TDenserDesign",
         {554, 165}, {322, 19, 108, 21}, {322, 57, 64, 26}},
    };
    // clang-format on
    for (const ClientAreaRow& row : rows) {
        SCOPED_TRACE(row.name);
        TScaledForm form(row.className);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        EXPECT_EQ(form.size(), row.client);
        EXPECT_EQ(form.frameGeometry().topLeft(), QPoint(302, 108))
            << "the frame stays where it was put";
        EXPECT_EQ(form.Edit2->geometry(), row.edit2);
        EXPECT_EQ(form.Button1->geometry(), row.button1);
        for (const QWidget* control :
             {static_cast<QWidget*>(form.Label1), static_cast<QWidget*>(form.Edit1),
              static_cast<QWidget*>(form.Edit2), static_cast<QWidget*>(form.Button1)}) {
            EXPECT_TRUE(form.rect().contains(control->geometry()))
                << control->objectName().toStdString() << " lies outside the client area";
        }
    }
}

}  // namespace
