// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QPoint>
#include <QRect>
#include <string_view>
#include <vector>

#include "DisplayScaling.h"

namespace forms {
namespace {

// Checks the integer geometry that fits a form to a display and keeps its window on a monitor. The
// scaling cases expect edges and font heights rounded to whole numbers, halves away from zero,
// with results past 32 bits held at the end of the range. The placing cases work on whole frames:
// NearestArea picks a monitor, MovedInto shifts a frame into an area, and KeptOnScreen is expected
// to give what the two would give together. The tests share no state, so they may run in any
// order.
struct ScaleRoundedRow {
    std::string_view name;
    int number;
    int numerator;
    int denominator;
    int result;
};

// The product has to be formed in more than 32 bits: 2147483647 * 4 overflows an int, although
// dividing by 4 brings it back into range. The sign may come from any of the three arguments, so 5
// * 1 / -2 = -2.5 must give -3, just as -5 * 1 / 2 does. Adding half the divisor and truncating
// gets these wrong unless the sign is dealt with first: (-5 + 1) / 2 is -2.
TEST(ScaleRounded, RoundsToTheNearestHalvesAwayFromZero) {
    // The lowest int is written as -2147483647 - 1 because the literal 2147483648 does not fit an
    // int. Its negation is one past the top of the range, hence the 2147483647 in the last row.
    const std::vector<ScaleRoundedRow> rows = {
        {"exact", 10, 3, 2, 15},
        {"identity", 153, 19, 19, 153},
        {"below a half rounds down", 7, 1, 3, 2},
        {"above a half rounds up", 8, 1, 3, 3},
        {"a half rounds up", 5, 1, 2, 3},
        {"a negative half rounds down", -5, 1, 2, -3},
        {"a negative numerator", 5, -1, 2, -3},
        {"a negative denominator", 5, 1, -2, -3},
        {"two negatives", -5, -1, 2, 3},
        {"a negative just below a half", -7, 1, 3, -2},
        {"zero", 0, 19, 23, 0},
        {"a product beyond 32 bits", 2147483647, 4, 4, 2147483647},
        {"the lowest number", -2147483647 - 1, 2, 2, -2147483647 - 1},
        {"a font height to points", -16, 72, 96, -12},
        {"a result beyond 32 bits held at the top", 2147483647, 2, 1, 2147483647},
        {"a result below 32 bits held at the bottom", -2147483647 - 1, 3, 1, -2147483647 - 1},
        {"the lowest number turned positive is held", -2147483647 - 1, -1, 1, 2147483647},
    };
    for (const ScaleRoundedRow& row : rows) {
        EXPECT_EQ(ScaleRounded(row.number, row.numerator, row.denominator), row.result) << row.name;
    }
}

// The factor is m / d. It applies to x, y, x + width and y + height, and the resulting size is the
// difference of the scaled edges.
struct ScaleEdgesRow {
    std::string_view name;
    QRect bounds;
    int m;
    int d;
    QRect result;
};

// With 16 / 19, the left edge 352 becomes 296.4 -> 296 and the right edge 352 + 49 = 401 becomes
// 337.7 -> 338, so the width is 42. Scaling the width alone would give 49 * 16 / 19 = 41.3 -> 41
// and leave a gap beside a neighbour.
TEST(ScaleEdges, ScalesEachEdgeRoundedOnItsOwn) {
    const std::vector<ScaleEdgesRow> rows = {
        {"unchanged at 1:1", QRect(8, 24, 153, 27), 19, 19, QRect(8, 24, 153, 27)},
        {"doubled", QRect(8, 24, 153, 27), 2, 1, QRect(16, 48, 306, 54)},
        // Left 4, right 80.5 -> 81: the width is what the edges leave, 77.
        {"halved", QRect(8, 24, 153, 27), 1, 2, QRect(4, 12, 77, 14)},
        // Left 0.5 -> 1 and right 1 -> 1: no width is left, where scaling
        // the width itself would have kept one pixel.
        {"edges, not the size", QRect(1, 0, 1, 2), 1, 2, QRect(1, 0, 0, 1)},
        {"negative edges", QRect(-5, -3, 4, 2), 1, 2, QRect(-3, -2, 2, 1)},
        {"a finer font", QRect(352, 24, 49, 25), 16, 19, QRect(296, 20, 42, 21)},
        // Both edges scale beyond 32 bits and are held at the top.
        {"edges beyond 32 bits", QRect(1000000000, 0, 1000, 2), 4, 1, QRect(2147483647, 0, 0, 8)},
    };
    for (const ScaleEdgesRow& row : rows) {
        EXPECT_EQ(ScaleEdges(row.bounds, row.m, row.d), row.result) << row.name;
    }
}

// This is the reason for scaling edges and not sizes: two controls that touch at x = 3 share that
// edge, and it must round to the same pixel for both.
TEST(ScaleEdges, KeepsNeighboursFlush) {
    const QRect left(0, 0, 3, 1);
    const QRect right(3, 0, 3, 1);
    // The divisors send the shared edge to 1.5 -> 2, to exactly 1, and twice to 0, where the left
    // rectangle loses its whole width and still has to meet the right one.
    for (const int d : {2, 3, 7, 19}) {
        SCOPED_TRACE(d);
        // QRect::right() is the last column inside the rectangle, left + width - 1, so 1 is added
        // to get the edge itself.
        EXPECT_EQ(ScaleEdges(left, 1, d).right() + 1, ScaleEdges(right, 1, d).left());
    }
}

// Heights are in pixels and negative in these rows, and the result keeps the sign. ppi is the
// pixels per inch used to turn pixels into points and back.
struct ScaleFontHeightRow {
    std::string_view name;
    int height;
    int m;
    int d;
    int ppi;
    int result;
};

// The height is rounded twice, first to whole points and then to whole pixels, so a factor of 1:1
// need not return its input: at 120 ppi, -16 comes back as -17.
TEST(ScaleFontHeight, ScalesThePointSize) {
    const std::vector<ScaleFontHeightRow> rows = {
        {"unchanged", -16, 19, 19, 96, -16},
        {"halved: 12 pt to 6 pt", -16, 19, 38, 96, -8},
        {"doubled: 12 pt to 24 pt", -16, 2, 1, 96, -32},
        // 12 pt * 19 / 20 = 11.4 pt -> 11 pt = 14.67 px -> 15 px.
        {"rounded in points, then in pixels", -16, 19, 20, 96, -15},
        // 11 px = 8.25 pt -> 8 pt = 10.67 px -> 11 px.
        {"a height that is no whole point size", -11, 1, 1, 96, -11},
        // 16 px = 9.6 pt -> 10 pt = 16.67 px -> 17 px.
        {"another density", -16, 1, 1, 120, -17},
        // In points at 1 ppi it would be 72 times the height: held at the
        // top, 2147483647 pt, which is 29826162 px.
        {"points beyond 32 bits held at the end", -2147483647, 1, 1, 1, -29826162},
    };
    for (const ScaleFontHeightRow& row : rows) {
        EXPECT_EQ(ScaleFontHeight(row.height, row.m, row.d, row.ppi), row.result) << row.name;
    }
}

// Only the top left corner is listed, since the size has to come out as it went in.
struct MovedIntoRow {
    std::string_view name;
    QRect frame;
    QRect area;
    QPoint place;
};

// A frame is moved along each axis separately, and only by as much as it sticks out.
TEST(MovedInto, MovesTheFrameInByTheLeastAmountKeepingItsSize) {
    // A screen of 1280 x 800 and, beside it, one that starts further on.
    const QRect screen(0, 0, 1280, 800);
    const QRect beside(1280, 100, 1024, 768);
    // Across the right edge: 604 + 1116 = 1720 is 440 past 1280, so the frame moves left to 164.
    // When it is wider than the area, the left edge has to win: 200 + 1400 is 320 too far, which
    // would put x at -120, and it is then brought back to 0.
    const std::vector<MovedIntoRow> rows = {
        {"wholly inside: where it is", {302, 108, 558, 169}, screen, {302, 108}},
        {"flush with every edge", {0, 0, 1280, 800}, screen, {0, 0}},
        {"across the right edge", {604, 216, 1116, 338}, screen, {164, 216}},
        {"across the bottom edge", {302, 700, 558, 169}, screen, {302, 631}},
        {"across the left and top edges", {-40, -7, 558, 169}, screen, {0, 0}},
        {"across two edges at once", {1000, 700, 558, 169}, screen, {722, 631}},
        {"wider than the area: its left edge in", {200, 108, 1400, 169}, screen, {0, 108}},
        {"taller than the area: its top edge in", {302, 50, 558, 900}, screen, {302, 0}},
        {"on a screen that starts further on", {2000, 50, 558, 169}, beside, {1746, 100}},
        {"beyond the far end of int", {2147483000, 0, 558, 169}, screen, {722, 0}},
    };
    for (const MovedIntoRow& row : rows) {
        SCOPED_TRACE(row.name);
        const QRect moved = MovedInto(row.frame, row.area);
        EXPECT_EQ(moved.topLeft(), row.place);
        EXPECT_EQ(moved.size(), row.frame.size()) << "the size stays";
    }
}

// The order of areas matters to no row here: in each of them one monitor is plainly the better
// choice.
struct KeptOnScreenRow {
    std::string_view name;
    QRect frame;
    std::vector<QRect> areas;
    QPoint place;
};

// Two monitors side by side, "left" 1280 x 800 and "right" 1920 x 1080, and a
// third that starts below them.
TEST(KeptOnScreen, LeavesAWindowOnAMonitorAndBringsAnotherOntoTheNearest) {
    // These are the full areas in one shared coordinate system, so right begins at x = 1280, where
    // left ends.
    const QRect left(0, 0, 1280, 800);
    const QRect right(1280, 0, 1920, 1080);
    const QRect below(0, 1080, 1024, 768);
    // A frame lying across two monitors is moved although all of it could be seen: from 1100 to
    // 1658 it has 180 columns on left and 378 on right, so it goes to x = 1280. In the gap row the
    // frame spans y 820 to 920, which is 20 below the upper area and 80 above the lower, so it
    // moves up to 800 - 100 = 700.
    const std::vector<KeptOnScreenRow> rows = {
        {"wholly on the left one: where it is", {302, 108, 558, 169}, {left, right}, {302, 108}},
        {"wholly on the right one", {2000, 300, 558, 169}, {left, right}, {2000, 300}},
        {"across the two: onto the one holding more",
         {1100, 108, 558, 169},
         {left, right},
         {1280, 108}},
        {"mostly on the left: onto it", {900, 108, 558, 169}, {left, right}, {722, 108}},
        {"its monitor gone: onto the nearest", {2000, 300, 558, 169}, {left}, {722, 300}},
        {"below the left one's bottom: up onto it", {302, 900, 558, 169}, {left}, {302, 631}},
        {"nearer the one below", {100, 1500, 558, 169}, {left, right, below}, {100, 1500}},
        {"in a gap, nearer the upper",
         {100, 820, 558, 100},
         {left, {0, 1000, 1024, 768}},
         {100, 700}},
        {"no monitor: where it is", {302, 108, 558, 169}, {}, {302, 108}},
    };
    for (const KeptOnScreenRow& row : rows) {
        SCOPED_TRACE(row.name);
        const QRect kept = KeptOnScreen(row.frame, row.areas);
        EXPECT_EQ(kept.topLeft(), row.place);
        EXPECT_EQ(kept.size(), row.frame.size()) << "the size stays";
    }
}

// Overlap decides first, and distance counts only for a frame that touches no monitor, such as the
// one at x = 3300, which starts 100 past the right monitor's end at 3200.
TEST(NearestArea, IsTheMonitorHoldingMostOfTheFrameElseTheClosest) {
    const QRect left(0, 0, 1280, 800);
    const QRect right(1280, 0, 1920, 1080);
    const std::vector<QRect> both = {left, right};
    EXPECT_EQ(NearestArea({302, 108, 558, 169}, both), left);
    EXPECT_EQ(NearestArea({1100, 108, 558, 169}, both), right) << "378 of 558 on the right";
    EXPECT_EQ(NearestArea({3300, 108, 558, 169}, both), right) << "beyond the right";
    EXPECT_EQ(NearestArea({-900, 900, 558, 169}, both), left) << "beyond the left";
    // With no monitors the answer is an empty rectangle, which is no place to move a frame into;
    // KeptOnScreen accordingly leaves the frame alone for an empty list.
    EXPECT_TRUE(NearestArea({302, 108, 558, 169}, {}).isEmpty());
}

// The offset is half the space left over, added to the area's own corner: 1280 + (1920 - 400) / 2
// = 2040.
TEST(CentredIn, CentresOnTheAreaAndKeepsWithinIt) {
    // A box of 400 x 150 on a monitor of 1920 x 1080 that starts at 1280.
    EXPECT_EQ(CentredIn({400, 150}, {1280, 0, 1920, 1080}), QRect(2040, 465, 400, 150));
    // An odd remainder is rounded down: (1280 - 401) / 2 = 439.5 gives 439, and (800 - 151) / 2 =
    // 324.5 gives 324.
    EXPECT_EQ(CentredIn({401, 151}, {0, 0, 1280, 800}), QRect(439, 324, 401, 151));
    // Larger than the area: its top left corner in it.
    EXPECT_EQ(CentredIn({1500, 900}, {0, 0, 1280, 800}), QRect(0, 0, 1500, 900));
}

}  // namespace
}  // namespace forms
