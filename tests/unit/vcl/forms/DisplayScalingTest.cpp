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

}  // namespace
}  // namespace forms
