// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

// The window once the display's density changes under it: Windows tells a
// per-monitor aware window so by WM_DPICHANGED, with the new density and the
// rectangle it suggests, which Wine never sends; here it is sent as Windows
// would. What is expected is the layout's rule: fonts by the density over
// 96, then every control's edges by the height of "0" in the form's new font
// over the design's 19, the window where Windows suggests.

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "TButton.h"
#include "TEdit.h"
#include "TLabel.h"
#include "Unit1.h"

namespace {

// The designed text height of "0", the form's TextHeight.
constexpr int kDesignedTextHeight = 19;

struct Control {
    std::string name;
    HWND handle;
};

std::vector<Control> ControlsOf(const TForm1& form) {
    return {{"Label1", form.Label1->Handle()},   {"Label2", form.Label2->Handle()},
            {"Label3", form.Label3->Handle()},   {"Label4", form.Label4->Handle()},
            {"Edit1", form.Edit1->Handle()},     {"Edit2", form.Edit2->Handle()},
            {"Button1", form.Button1->Handle()}, {"Edit3", form.Edit3->Handle()},
            {"Button2", form.Button2->Handle()}, {"Button3", form.Button3->Handle()}};
}

// A control's rectangle in its form's client area.
RECT PlaceOf(HWND control) {
    RECT rect{};
    GetWindowRect(control, &rect);
    MapWindowPoints(HWND_DESKTOP, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

LONG FontHeightOf(HWND control) {
    const auto font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    LOGFONTW described{};
    if (font == nullptr || GetObjectW(font, sizeof described, &described) == 0) {
        return 0;
    }
    return described.lfHeight;
}

// The height of "0" in the font a control draws with, as measured here.
int TextHeightOf(HWND control) {
    HDC context = GetDC(control);
    const HGDIOBJ previous =
        SelectObject(context, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    SIZE size{};
    GetTextExtentPoint32W(context, L"0", 1, &size);
    SelectObject(context, previous);
    ReleaseDC(control, context);
    return size.cy;
}

void ChangeDensity(const TForm1& form, int dpi, RECT suggested) {
    const auto both = static_cast<WORD>(dpi);
    SendMessageW(form.Handle(), WM_DPICHANGED, MAKEWPARAM(both, both),
                 reinterpret_cast<LPARAM>(&suggested));
}

bool operator==(const RECT& a, const RECT& b) {
    return EqualRect(&a, &b) != FALSE;
}

std::string Shown(const RECT& rect) {
    return std::to_string(rect.left) + "," + std::to_string(rect.top) + " to " +
           std::to_string(rect.right) + "," + std::to_string(rect.bottom);
}

// n * m / d rounded to the nearest whole number, halves up: n, m, d > 0.
int Rounded(int n, int m, int d) {
    return (2 * n * m + d) / (2 * d);
}

TEST(DensityChange, TheWindowTakesTheRectangleWindowsSuggests) {
    struct Row {
        std::string name;
        int dpi;
        RECT suggested;
    };
    const std::vector<Row> rows = {
        {"to 144 dpi", 144, {453, 162, 453 + 837, 162 + 254}},
        {"to 120 dpi", 120, {10, 20, 10 + 698, 20 + 211}},
        {"back to 96 dpi", 96, {302, 108, 302 + 558, 108 + 169}},
    };
    TForm1 form;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ChangeDensity(form, row.dpi, row.suggested);
        RECT frame{};
        GetWindowRect(form.Handle(), &frame);
        EXPECT_TRUE(frame == row.suggested) << Shown(frame);
    }
}

TEST(DensityChange, TheFormsFontFollowsTheDensity) {
    struct Row {
        std::string name;
        int dpi;
        LONG height;  // the form's Font.Height, -16 at 96 dpi
    };
    const std::vector<Row> rows = {
        {"144 dpi", 144, -24},
        {"120 dpi", 120, -20},
        {"192 dpi", 192, -32},
        {"back at 96 dpi", 96, -16},
    };
    TForm1 form;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ChangeDensity(form, row.dpi, {0, 0, 558, 169});
        for (const Control& control : ControlsOf(form)) {
            if (control.name != "Label1") {  // the one control with a font of its own
                EXPECT_EQ(FontHeightOf(control.handle), row.height) << control.name;
            }
        }
    }
}

TEST(DensityChange, TheControlsFollowTheHeightOfTextInTheNewFont) {
    struct Row {
        std::string name;
        RECT designed;  // left, top, right, bottom as the form stores them
        bool fitsCaption;
    };
    const std::vector<Row> rows = {
        {"Label1", {168, 24, 177, 43}, true},    {"Label2", {40, 0, 111, 19}, true},
        {"Label3", {232, 0, 303, 19}, true},     {"Label4", {456, 0, 501, 19}, true},
        {"Edit1", {8, 24, 161, 51}, false},      {"Edit2", {184, 24, 345, 51}, false},
        {"Button1", {352, 24, 401, 49}, false},  {"Edit3", {408, 24, 545, 51}, false},
        {"Button2", {408, 72, 489, 105}, false}, {"Button3", {72, 64, 153, 97}, false},
    };
    TForm1 form;
    ChangeDensity(form, 144, {0, 0, 837, 254});
    const int measured = TextHeightOf(form.Edit1->Handle());
    std::printf("\"0\" measures %d px at 144 dpi\n", measured);
    ASSERT_GT(measured, kDesignedTextHeight) << "the font did not grow with the density";
    const std::vector<Control> controls = ControlsOf(form);
    ASSERT_EQ(controls.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        SCOPED_TRACE(row.name);
        const RECT place = PlaceOf(controls[i].handle);
        const RECT& d = row.designed;
        const RECT expected{Rounded(d.left, measured, kDesignedTextHeight),
                            Rounded(d.top, measured, kDesignedTextHeight),
                            Rounded(d.right, measured, kDesignedTextHeight),
                            Rounded(d.bottom, measured, kDesignedTextHeight)};
        EXPECT_EQ(place.left, expected.left) << Shown(place);
        EXPECT_EQ(place.top, expected.top) << Shown(place);
        EXPECT_EQ(place.bottom, expected.bottom) << Shown(place);
        if (!row.fitsCaption) {  // a label's width is its caption's
            EXPECT_EQ(place.right, expected.right) << Shown(place);
        }
    }
    // Label1's own font, -16 at 96 dpi like the form's, follows the density
    // and then the controls' scale.
    EXPECT_EQ(FontHeightOf(form.Label1->Handle()), -Rounded(24, measured, kDesignedTextHeight));
}

TEST(DensityChange, BackAtTheFirstDensityEveryControlIsWhereItWas) {
    TForm1 form;
    const std::vector<Control> controls = ControlsOf(form);
    std::vector<RECT> before;
    std::vector<LONG> fonts;
    for (const Control& control : controls) {
        before.push_back(PlaceOf(control.handle));
        fonts.push_back(FontHeightOf(control.handle));
    }
    ChangeDensity(form, 144, {0, 0, 837, 254});
    ChangeDensity(form, 96, {0, 0, 558, 169});
    for (std::size_t i = 0; i < controls.size(); ++i) {
        SCOPED_TRACE(controls[i].name);
        const RECT after = PlaceOf(controls[i].handle);
        EXPECT_TRUE(after == before[i]) << Shown(after) << " not " << Shown(before[i]);
        EXPECT_EQ(FontHeightOf(controls[i].handle), fonts[i]);
    }
}

}  // namespace
