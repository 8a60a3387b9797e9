// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QSizeF>
#include <cmath>
#include <limits>
#include <string_view>
#include <vector>

#include "WindowGeometry.h"

namespace forms {
namespace {

struct LargestRatioRow {
    std::string_view name;
    QSizeF size;
    QSizeF area;
    double ratio;
};

// A size can grow by the smaller of its two ratios before one side leaves the area. For 558 x 169
// in 1920 x 1200 the width allows about 3.44 and the height 7.1, so 3.44 counts. The last row
// shows that a result below 1 is returned as it is, not raised to 1.
TEST(LargestRatio, IsTheLesserOfTheSidesRatios) {
    const std::vector<LargestRatioRow> rows = {
        {"the width bounds", {558, 169}, {1920, 1200}, 1920.0 / 558},
        {"the height bounds", {100, 400}, {1920, 1200}, 3},
        {"fits exactly", {640, 400}, {1280, 800}, 2},
        {"larger than the area", {1400, 169}, {1280, 800}, 1280.0 / 1400},
    };
    for (const LargestRatioRow& row : rows) {
        EXPECT_DOUBLE_EQ(LargestRatio(row.size, row.area), row.ratio) << row.name;
    }
}

// `wanted`, `one` and `bounded` share a unit, in which `one` stands for the stored size; `largest`
// is a plain ratio to that size.
struct BoundedRow {
    std::string_view name;
    double wanted;
    double one;
    double largest;
    double bounded;
};

// The limit is `one` times `largest`, but at least `one`, and a wanted value under the limit
// passes unchanged. For the density row that is 96 * 3.5 = 336, far below the 100000 asked for.
// With 2 wanted where only 0.5 fits, the limit rises to 1 and the result is 1.
TEST(Bounded, LowersAGrowthThatDoesNotFitButNeverBelowTheStoredSize) {
    const std::vector<BoundedRow> rows = {
        {"fits as wanted", 2, 1, 3, 2},
        {"fits exactly", 2, 1, 2, 2},
        {"lowered to the largest that fits", 1000, 1, 2.25, 2.25},
        {"a window that does not fit as stored keeps its size", 2, 1, 0.5, 1},
        {"a ratio below one stays as asked", 0.5, 1, 3, 0.5},
        {"a ratio below one stays where nothing fits", 0.5, 1, 0.25, 0.5},
        // A density over the form's own: 100000 dpi on a form made for 96,
        // which fits its screen 3.5 times over.
        {"in units of a density", 100000, 96, 3.5, 336},
        {"a density below the form's own stays", 72, 96, 0.5, 72},
        // The desktop's text ratio in 256ths: four times, where 2.5 fit.
        {"in 256ths", 1024, 256, 2.5, 640},
    };
    for (const BoundedRow& row : rows) {
        EXPECT_DOUBLE_EQ(Bounded(row.wanted, row.one, row.largest), row.bounded) << row.name;
    }
}

// `lowest` is the smallest scale the toolkit can paint at: 0 lets a factor below 1 through, 1 does
// not.
struct ScaleWithinRow {
    std::string_view name;
    double factor;
    double lowest;
    QSize available;
    double scale;
};

// The stored frame, 558 x 169, with the 2 pixels to spare: 560 x 171.
TEST(ScaleWithin, LowersAScaleAtWhichTheFrameWouldNotFitItsScreen) {
    const QSize frame(558, 169);
    // Every ordered comparison with NaN is false, so a range check can let it slip by; the last
    // row expects 1 for it.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // On 1280 x 800 the width is the tighter bound, 1280 / 560 or about 2.29 against 800 / 171 or
    // about 4.68. On 3200 x 540 the height takes over with about 3.16. On 500 x 400 even the
    // stored frame is too wide, and the scale stays 1.
    const std::vector<ScaleWithinRow> rows = {
        {"a factor that the screen holds", 2, 1, {1280, 800}, 2},
        {"a factor of 1000", 1000, 1, {1280, 800}, 1280.0 / 560},
        {"a factor of 1e308", 1e308, 1, {1280, 800}, 1280.0 / 560},
        {"bounded by the height on a wide screen", 1000, 1, {3200, 540}, 540.0 / 171},
        {"a screen that holds less than the stored frame: 1", 3, 1, {500, 400}, 1},
        {"below 1 where the toolkit paints there", 0.5, 0, {1280, 800}, 0.5},
        {"below 1 where it cannot paint: 1", 0.5, 1, {1280, 800}, 1},
        {"negative: 1", -2, 0, {1280, 800}, 1},
        {"not a number: 1", nan, 0, {1280, 800}, 1},
    };
    for (const ScaleWithinRow& row : rows) {
        EXPECT_DOUBLE_EQ(ScaleWithin(row.factor, row.lowest, frame, row.available), row.scale)
            << row.name;
    }
}

// Two monitors side by side, "left" 1280 x 800 with a panel of 30 at its top
// and "right" 1920 x 1080, and a third below "left", with a gap between them.
const Screen kLeft{{0, 0, 1280, 800}, {0, 30, 1280, 770}};
// Starts at x = 1280, directly after the last column of kLeft, 1279. It has no panel, so its two
// rectangles are equal.
const Screen kRight{{1280, 0, 1920, 1080}, {1280, 0, 1920, 1080}};
// Starts at y = 1000 while kLeft ends at 800, which leaves a gap 200 high that belongs to no
// screen.
const Screen kBelow{{0, 1000, 1024, 768}, {0, 1000, 1024, 768}};

struct ScreenForRow {
    std::string_view name;
    QRect frame;
    std::vector<Screen> screens;
    int screen;  // its index, -1 for none
};

// The corner decides first; only when it is on no screen does the distance of the whole frame
// count. At y = 820 the frame ends at 920, 20 below the upper screen and 80 above the lower, so
// the upper wins. At y = 960 it reaches to 1060, into the lower screen, which wins.
TEST(ScreenFor, IsTheScreenOfTheTopLeftCornerElseTheNearest) {
    const std::vector<ScreenForRow> rows = {
        {"the screen of its corner", {302, 108, 558, 169}, {kLeft, kRight}, 0},
        {"on the second screen", {2000, 300, 558, 169}, {kLeft, kRight}, 1},
        {"its corner's, though most of it stands on the next",
         {1200, 100, 558, 169},
         {kLeft, kRight},
         0},
        {"its corner in a panel: still that screen", {302, 10, 558, 169}, {kLeft, kRight}, 0},
        {"left of every screen: the nearest", {-900, 100, 558, 169}, {kLeft, kRight}, 0},
        {"right of every screen: the nearest", {3300, 100, 558, 169}, {kLeft, kRight}, 1},
        {"in a gap, nearer the upper", {100, 820, 558, 100}, {kLeft, kBelow}, 0},
        {"across a gap, reaching into the lower", {100, 960, 558, 100}, {kLeft, kBelow}, 1},
        {"no screen", {302, 108, 558, 169}, {}, -1},
    };
    for (const ScreenForRow& row : rows) {
        SCOPED_TRACE(row.name);
        const Screen* screen = ScreenFor(row.frame, row.screens);
        if (row.screen < 0) {
            EXPECT_EQ(screen, nullptr);
        } else {
            // Compares addresses: the result points into the list passed in, so it is valid only
            // as long as that list is.
            EXPECT_EQ(screen, &row.screens[static_cast<std::size_t>(row.screen)]);
        }
    }
}

struct PlacedRow {
    std::string_view name;
    QRect frame;
    std::vector<Screen> screens;
    QPoint place;
};

// A frame that sticks out is moved just until its edge meets the edge of the usable area. On the
// scaled screen 302 + 558 exceeds 640, so the left edge becomes 640 - 558 = 82, while the top,
// 108, already fits and stays.
TEST(Placed, MovesTheFrameInByTheLeastAmountOnItsScreen) {
    // At a scale of 2, a screen of 1280 x 800 pixels is 640 x 400 of the
    // window's device-independent ones.
    const Screen scaled{{0, 0, 640, 400}, {0, 0, 640, 400}};
    // The panel row moves from y = 10 to 30, where the usable area begins. The frame at x = 1200
    // goes back to 1280 - 558 = 722 on its corner's screen, and the one at 3300 to 3200 - 558 =
    // 2642.
    const std::vector<PlacedRow> rows = {
        {"where it is stored", {302, 108, 558, 169}, {kLeft, kRight}, {302, 108}},
        {"in from its screen's edge at a scale", {302, 108, 558, 169}, {scaled}, {82, 108}},
        {"out of the panel", {302, 10, 558, 169}, {kLeft, kRight}, {302, 30}},
        {"onto its corner's screen, not the one holding more",
         {1200, 100, 558, 169},
         {kLeft, kRight},
         {722, 100}},
        {"off every screen: onto the nearest", {3300, 100, 558, 169}, {kLeft, kRight}, {2642, 100}},
        {"no screen: where it is", {302, 108, 558, 169}, {}, {302, 108}},
    };
    for (const PlacedRow& row : rows) {
        SCOPED_TRACE(row.name);
        const QRect placed = Placed(row.frame, row.screens);
        EXPECT_EQ(placed.topLeft(), row.place);
        EXPECT_EQ(placed.size(), row.frame.size()) << "the size stays";
    }
}

}  // namespace
}  // namespace forms
