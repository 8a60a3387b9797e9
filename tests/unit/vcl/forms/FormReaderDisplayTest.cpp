// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QTest>
#include <string>
#include <string_view>
#include <vector>

#include "TButton.h"
#include "TEdit.h"
#include "TLabel.h"
#include "TestForm.h"
#include "TextMetrics.h"

using controls::TextHeight;
using forms::FormLayout;

namespace {

// The form's font is Times New Roman at 16 px, which the display is to
// measure at 19 px; `ppi` and `textHeight` are what the definition claims.
std::string Definition(int ppi, int textHeight, std::string_view labelCaption = "+") {
    return R"(object TestForm: TTestForm
  Left = 302
  Top = 108
  Width = 558
  Height = 169
  Font.Height = -16
  Font.Name = 'Times New Roman'
  Font.Style = []
  PixelsPerInch = )" +
           std::to_string(ppi) + "\n  TextHeight = " + std::to_string(textHeight) + R"(
  object Label1: TLabel
    Left = 168
    Top = 24
    Width = 9
    Height = 19
    Caption = ')" +
           std::string(labelCaption) +
           R"('
    Font.Height = -16
    Font.Name = 'Times New Roman'
    Font.Style = []
    ParentFont = False
  end
  object Edit1: TEdit
    Left = 8
    Top = 24
    Width = 153
    Height = 27
    TabOrder = 0
  end
  object Button1: TButton
    Left = 352
    Top = 24
    Width = 49
    Height = 25
    TabOrder = 1
  end
  object Edit2: TEdit
    Left = 408
    Top = 72
    Width = 137
    Height = 27
    TabOrder = 2
  end
end
)";
}

class FormReaderDisplay : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(form.logicalDpiY(), 96) << "the tests' display is one of 96 ppi";
        QFont font(QStringLiteral("Times New Roman"));
        font.setPixelSize(16);
        ASSERT_EQ(TextHeight(font), 19)
            << "Times New Roman at 16 px is " << QFontInfo(font).family().toStdString()
            << " here; fonts-liberation provides a face of its metrics";
    }

    TTestForm form;
};

TEST_F(FormReaderDisplay, TheDesignedDisplayScalesNothing) {
    const FormLayout layout = form.Read(Definition(96, 19));
    EXPECT_EQ(layout.frame, QRect(302, 108, 558, 169));
    EXPECT_EQ(form.font().pixelSize(), 16);
    EXPECT_EQ(form.Label1->font().pixelSize(), 16);
    EXPECT_EQ(form.Label1->geometry(), QRect(168, 24, 9, 19));
    EXPECT_EQ(form.Edit1->geometry(), QRect(8, 24, 153, 27));
    EXPECT_EQ(form.Button1->geometry(), QRect(352, 24, 49, 25));
    EXPECT_EQ(form.Edit2->geometry(), QRect(408, 72, 137, 27));
}

struct TextHeightRow {
    std::string_view name;
    int textHeight;
    QRect edit1;
    QRect button1;
    QRect edit2;
    QPoint label1;
    int labelFontPixels;
};

TEST_F(FormReaderDisplay, AnotherTextHeightScalesTheControlsByMeasuredOverDesigned) {
    const std::vector<TextHeightRow> rows = {
        // 19 / 38: every edge halved, halves rounded away from zero; the
        // label's 12 pt become 6 pt, 8 px.
        {"a font that measures half", 38, QRect(4, 12, 77, 14), QRect(176, 12, 25, 13),
         QRect(204, 36, 69, 14), QPoint(84, 12), 8},
        // 19 / 10: 12 pt * 1.9 = 22.8 -> 23 pt, 30.7 -> 31 px.
        {"a font that measures 1.9 times", 10, QRect(15, 46, 291, 51), QRect(669, 46, 93, 47),
         QRect(775, 137, 261, 51), QPoint(319, 46), 31},
    };
    for (const TextHeightRow& row : rows) {
        SCOPED_TRACE(row.name);
        TTestForm scaled;
        const FormLayout layout = scaled.Read(Definition(96, row.textHeight));
        EXPECT_EQ(layout.frame, QRect(302, 108, 558, 169)) << "the outer size stays";
        EXPECT_EQ(scaled.font().pixelSize(), 16) << "the form's own font stays";
        EXPECT_EQ(scaled.Edit1->font().pixelSize(), 16);
        EXPECT_EQ(scaled.Edit1->geometry(), row.edit1);
        EXPECT_EQ(scaled.Button1->geometry(), row.button1);
        EXPECT_EQ(scaled.Edit2->geometry(), row.edit2);
        EXPECT_EQ(scaled.Label1->pos(), row.label1);
        EXPECT_EQ(scaled.Label1->font().pixelSize(), row.labelFontPixels);
    }
}

struct DensityRow {
    std::string_view name;
    int ppi;
    int fontPixels;
};

TEST_F(FormReaderDisplay, AnotherDensityScalesTheFormsFont) {
    const std::vector<DensityRow> rows = {
        {"the display's own", 96, 16},
        {"half the display's", 48, 32},
        {"twice the display's", 192, 8},
        {"rounded down", 72, 21},                    // 16 * 96 / 72 = 21.3
        {"rounded up", 60, 26},                      // 16 * 96 / 60 = 25.6
        {"a half rounded away from zero", 1024, 2},  // 16 * 96 / 1024 = 1.5
        // At 1 ppi the font would be 1536 px and the window 96 times its
        // size: the tests' screen of 1920 x 1200 holds 558 x 169 at most
        // 3.44 times over, so the density is taken as 3, and the font 48 px.
        {"a density that no screen holds", 1, 48},
    };
    for (const DensityRow& row : rows) {
        SCOPED_TRACE(row.name);
        TTestForm scaled;
        const FormLayout layout = scaled.Read(Definition(row.ppi, 19));
        EXPECT_EQ(scaled.font().pixelSize(), row.fontPixels);
        EXPECT_EQ(scaled.Edit1->font().pixelSize(), row.fontPixels);
        EXPECT_EQ(layout.frame, QRect(302, 108, 558, 169)) << "the outer size stays";
    }
}

struct CaptionRow {
    std::string_view name;
    std::string_view caption;
    int width;  // 0 where only wider than the row before
};

// Times New Roman at 16 px, as the adder's window has it, is Liberation Serif
// here: "+" 9 px wide, "Слагаемое" 72 px (stored as 71, which the original
// font gives).
TEST_F(FormReaderDisplay, LabelsSizeThemselvesToTheirCaptionOnceTheirWindowShows) {
    const std::vector<CaptionRow> rows = {
        {"a sign", "+", 9},
        {"a word", "Слагаемое", 72},
        {"a wider word", "Слагаемое Слагаемое", 0},
    };
    int lastWidth = 0;
    for (const CaptionRow& row : rows) {
        SCOPED_TRACE(row.name);
        TTestForm sized;
        sized.Read(Definition(96, 19, row.caption));
        sized.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&sized));
        if (row.width != 0) {
            EXPECT_EQ(sized.Label1->width(), row.width);
        }
        EXPECT_EQ(sized.Label1->height(), 19);
        EXPECT_EQ(sized.Label1->pos(), QPoint(168, 24)) << "the corner stays";
        EXPECT_GT(sized.Label1->width(), lastWidth);
        lastWidth = sized.Label1->width();
    }
}

// Measuring waits for the window, so that its start does not: until then a
// label keeps the size the definition gives it, 9 by 19 here.
TEST_F(FormReaderDisplay, ALabelKeepsItsGivenSizeUntilItsWindowShows) {
    form.Read(Definition(96, 19, "Слагаемое"));
    EXPECT_EQ(form.Label1->geometry(), QRect(168, 24, 9, 19));
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(form.Label1->geometry(), QRect(168, 24, 72, 19));
}

TEST_F(FormReaderDisplay, ALabelFollowsItsFont) {
    form.Read(Definition(96, 19, "Слагаемое"));
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QSize before = form.Label1->size();
    QFont larger = form.Label1->font();
    larger.setPixelSize(32);
    form.Label1->setFont(larger);
    EXPECT_GT(form.Label1->width(), before.width());
    EXPECT_EQ(form.Label1->height(), 36)
        << "Liberation Serif at 32 px: 29 above the baseline, 7 below";
    EXPECT_EQ(form.Label1->pos(), QPoint(168, 24));
}

}  // namespace
