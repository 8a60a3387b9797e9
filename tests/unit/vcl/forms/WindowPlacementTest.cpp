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

#include "WindowPlacement.h"

namespace forms {
namespace {

// size is what has to fit, area what it has to fit into, and ratio the factor by which size may
// grow, or must shrink if it is below 1.
struct LargestRatioRow {
    std::string_view name;
    QSizeF size;
    QSizeF area;
    double ratio;
};

// In the first row the sides allow 1920 / 558, about 3.44, and 1200 / 169, about 7.1, so the width
// decides. In the second they allow 19.2 and 3, so the height does. A size larger than its area
// gives a ratio below 1, which is not raised to 1 here; that is left to Bounded.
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

// wanted, one and bounded share a unit, which may be a plain ratio, a density or 256ths; one is
// the value that means the stored size in it. largest is always a plain ratio.
struct BoundedRow {
    std::string_view name;
    double wanted;
    double one;
    double largest;
    double bounded;
};

// The rows agree with the lesser of wanted and the greater of one and one * largest. A density of
// 100000 over 96 with room for 3.5 gives 96 * 3.5 = 336. With 2 wanted and room for 0.5, the bound
// is 1 and not 0.5, so a window too large as stored is left alone. A wish below one passes
// unchanged, whatever fits.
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

// factor is the scale asked for and lowest the least scale at which the toolkit can paint;
// available is the screen's room for the frame.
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
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A factor of 1000 on 1280 x 800 is held to the lesser of 1280 / 560 and 800 / 171, so to
    // about 2.29; on 3200 x 540 the height decides, with 540 / 171. A screen of 500 x 400 would
    // allow only 0.89, and the answer is 1. A factor of 1e308 times the frame is past the range of
    // a double, and a NaN compares false with everything, yet both must give a usable scale.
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
const Monitor kLeft{"left", {0, 0, 1280, 800}, {0, 30, 1280, 770}, 1};
// Starts at x = 1280, where "left" ends, so a frame can lie across both without a gap.
const Monitor kRight{"right", {1280, 0, 1920, 1080}, {1280, 0, 1920, 1080}, 1};
// "left" ends at y = 800 and this one starts at 1000, which leaves 200 pixels that belong to no
// monitor.
const Monitor kBelow{"below", {0, 1000, 1024, 768}, {0, 1000, 1024, 768}, 1};
// Two monitors 1920 wide side by side.
const Monitor kFirst{"first", {0, 0, 1920, 1080}, {0, 0, 1920, 1080}, 1};
const Monitor kSecond{"second", {1920, 0, 1920, 1080}, {1920, 0, 1920, 1080}, 1};
// A tall monitor and a low one beside it, 50 high.
const Monitor kTall{"tall", {0, 0, 1000, 1000}, {0, 0, 1000, 1000}, 1};
// A frame of 750 x 100 at 750, 0 covers 250 x 100 of the tall one and 500 x 50 of this one, 25000
// pixels each. Its centre, near 1125, 50, lies on this one and breaks the tie.
const Monitor kLow{"low", {1000, 0, 1000, 50}, {1000, 0, 1000, 50}, 1};

struct MonitorOfRow {
    std::string_view name;
    QRect frame;
    std::vector<Monitor> monitors;
    int monitor;  // its index, -1 for none
};

// Area is asked first: at 1200 a frame 558 wide has 80 columns on "left" and 478 on "right", so it
// belongs to "right" although its corner does not. At 1641 it has 279 on either side of 1920, and
// its centre falls on the last column of the first monitor. Where nothing overlaps, distance
// decides: in the gap the frame is 20 below "left" and 80 above "below". With no monitors the
// answer is -1, which a caller must not use as an index.
TEST(MonitorOf, IsTheMonitorHoldingMostOfTheFrameThenTheCentresThenTheNearest) {
    const std::vector<MonitorOfRow> rows = {
        {"wholly on the first", {302, 108, 558, 169}, {kLeft, kRight}, 0},
        {"wholly on the second", {2000, 300, 558, 169}, {kLeft, kRight}, 1},
        {"most of it on the next, its corner not", {1200, 100, 558, 169}, {kLeft, kRight}, 1},
        {"most of it on the first", {900, 100, 558, 169}, {kLeft, kRight}, 0},
        {"20 of 558 on the first 1920-wide, the rest on the second",
         {1900, 100, 558, 169},
         {kFirst, kSecond},
         1},
        {"as much on each: the one holding the centre", {750, 0, 750, 100}, {kTall, kLow}, 1},
        {"as much on each, the centre on the edge: the first",
         {1641, 100, 558, 169},
         {kFirst, kSecond},
         0},
        {"under a panel: still that monitor", {302, 10, 558, 169}, {kLeft, kRight}, 0},
        {"left of every monitor: the nearest", {-900, 100, 558, 169}, {kLeft, kRight}, 0},
        {"right of every monitor: the nearest", {3300, 100, 558, 169}, {kLeft, kRight}, 1},
        {"in a gap, nearer the upper", {100, 820, 558, 100}, {kLeft, kBelow}, 0},
        {"across a gap, reaching into the lower", {100, 960, 558, 100}, {kLeft, kBelow}, 1},
        {"no monitor", {302, 108, 558, 169}, {}, -1},
    };
    for (const MonitorOfRow& row : rows) {
        EXPECT_EQ(MonitorOf(row.frame, row.monitors), row.monitor) << row.name;
    }
}

// place is the expected top left corner; the size is not given, since it must come back as it went
// in.
struct FrameRow {
    std::string_view name;
    QRect frame;
    std::vector<Monitor> monitors;
    QPoint place;
};

TEST(StartFrame, IsTheStoredPlaceMovedInByTheLeastAmountOnItsMonitor) {
    // At a scale of 2, a monitor of 1280 x 800 pixels is 640 x 400 of the
    // window's device-independent ones.
    const Monitor scaled{"scaled", {0, 0, 640, 400}, {0, 0, 640, 400}, 2};
    // The monitor is chosen first and the frame then moved into its available area. At 3300 the
    // nearest is "right", which ends at 3200, so the left edge goes to 3200 - 558 = 2642. On the
    // scaled monitor it goes to 640 - 558 = 82. A top of 10 lies under the panel and becomes 30.
    const std::vector<FrameRow> rows = {
        {"where it is stored", {302, 108, 558, 169}, {kLeft, kRight}, {302, 108}},
        {"in from its monitor's edge at a scale", {302, 108, 558, 169}, {scaled}, {82, 108}},
        {"out of the panel", {302, 10, 558, 169}, {kLeft, kRight}, {302, 30}},
        {"onto the monitor holding most of it",
         {1200, 100, 558, 169},
         {kLeft, kRight},
         {1280, 100}},
        {"20 px on the first of two 1920-wide: onto the second",
         {1900, 100, 558, 169},
         {kFirst, kSecond},
         {1920, 100}},
        {"off every monitor: onto the nearest",
         {3300, 100, 558, 169},
         {kLeft, kRight},
         {2642, 100}},
        {"no monitor: where it is", {302, 108, 558, 169}, {}, {302, 108}},
    };
    for (const FrameRow& row : rows) {
        SCOPED_TRACE(row.name);
        const QRect placed = StartFrame(row.frame, row.monitors);
        EXPECT_EQ(placed.topLeft(), row.place);
        EXPECT_EQ(placed.size(), row.frame.size()) << "the size stays";
    }
}

// own names the monitor the window belongs to. It may be empty, or name one that is no longer in
// the list.
struct KeptRow {
    std::string_view name;
    QRect frame;
    std::string_view own;
    std::vector<Monitor> monitors;
    QPoint place;
};

TEST(KeptFrame, MovesTheWindowByTheLeastAmountOntoItsOwnMonitorWhileThatIsThere) {
    // "right" of 1920 x 1600 beside "left" of 1920 x 1080 shrinks to 680
    // high: a window at 1940, 1080 is nearer "left" (20 px) than "right"
    // (400 px), but goes up onto its own, 569 px.
    const Monitor tall{"right", {1920, 0, 1920, 1600}, {1920, 0, 1920, 1600}, 1};
    const Monitor shrunk{"right", {1920, 0, 1920, 680}, {1920, 0, 1920, 680}, 1};
    const Monitor beside{"left", {0, 0, 1920, 1080}, {0, 0, 1920, 1080}, 1};
    // The own monitor is found by its name, so it is still the same one after its size has
    // changed. While it is there it wins over the one holding more: at 1100, "left" has 180
    // columns and "right" 378, yet the frame goes back to 1280 - 558 = 722. Once the name is not
    // in the list, the choice is as in MonitorOf, and the same frame moves on to 1280.
    const std::vector<KeptRow> rows = {
        {"wholly on its own: where it is",
         {2000, 300, 558, 169},
         "right",
         {kLeft, kRight},
         {2000, 300}},
        {"its own shrank: straight up onto it, not over to the nearer",
         {1940, 1080, 558, 169},
         "right",
         {beside, shrunk},
         {1940, 511}},
        {"its own still whole: where it is",
         {1940, 1080, 558, 169},
         "right",
         {beside, tall},
         {1940, 1080}},
        {"across the two, its own the one holding less: onto its own",
         {1100, 108, 558, 169},
         "left",
         {kLeft, kRight},
         {722, 108}},
        {"its own gone: onto the one holding most of it",
         {1100, 108, 558, 169},
         "gone",
         {kLeft, kRight},
         {1280, 108}},
        {"its own gone, nothing held: onto the nearest",
         {2000, 300, 558, 169},
         "right",
         {kLeft},
         {722, 300}},
        {"no own monitor: by the rule", {302, 900, 558, 169}, "", {kLeft}, {302, 631}},
        {"no monitor: where it is", {302, 108, 558, 169}, "right", {}, {302, 108}},
    };
    for (const KeptRow& row : rows) {
        SCOPED_TRACE(row.name);
        const QRect kept = KeptFrame(row.frame, row.own, row.monitors);
        EXPECT_EQ(kept.topLeft(), row.place);
        EXPECT_EQ(kept.size(), row.frame.size()) << "the size stays";
    }
}

// ratio and laidOut are checked one after the other, so a row covers both the ratio that is chosen
// and the size the form gets from it.
struct LayoutRow {
    std::string_view name;
    double wanted;  // the desktop's text ratio
    QSize frame;    // the outer frame as the text grows it
    LayoutRoom room;
    int ratio;      // in 256ths
    QSize laidOut;  // the stored 558 x 169 at that ratio, the text as designed
};

// The form's size on a monitor: its stored frame where it fits, grown with
// the desktop's text as far as it fits, and where even the stored size does
// not fit the monitor at its scale, shrunk to fit, never below its stored
// size in the monitor's own pixels.
TEST(LayoutRatio, FitsTheFormToItsMonitorAtThatMonitorsScale) {
    const QSize stored(558, 169);
    // Four times the text on 1280 wide: 1280 / 558 in 256ths is 587.2, taken as 587, and 558 * 587
    // / 256 gives 1279. At factor 3 on 500 x 400, fitting 167 would need less than a third, so the
    // ratio stops at 256 / 3, taken as 85, and the form is larger than its room. An absent monitor
    // gives the stored size, even with twice the text asked for.
    const std::vector<LayoutRow> rows = {
        {"as stored", 1, stored, {{1920, 1200}, 1}, 256, stored},
        {"the desktop's text twice", 2, stored, {{1920, 1200}, 1}, 512, {1116, 338}},
        {"the text as far as it fits", 4, stored, {{1280, 800}, 1}, 587, {1279, 388}},
        {"a text ratio below one is not applied", 0.5, stored, {{1920, 1200}, 1}, 256, stored},
        // 800 x 600 at 3 is 267 x 200: 267 / 560 of the stored frame, with
        // the 2 to spare, 798 x 243 of the monitor's own pixels.
        {"the screen shrinks to 800 x 600 at factor 3",
         1,
         stored,
         {{267, 200}, 1.0 / 3},
         122,
         {266, 81}},
        {"at factor 3 on 500 x 400: the stored size in its pixels",
         1,
         stored,
         {{167, 133}, 1.0 / 3},
         85,
         {185, 56}},
        {"not shrunk where it may not", 1, stored, {{266, 200}, 1}, 256, stored},
        {"no monitor", 2, stored, {{}, 1}, 256, stored},
    };
    for (const LayoutRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Rounding down keeps the laid out form inside its room: at 588 in place of 587, a width
        // of 558 would come to 1281 and more, past the 1280 there is.
        const int ratio = static_cast<int>(std::floor(LayoutRatio(
            row.wanted * LayoutScale::kUnit, LayoutScale::kUnit, QSizeF(row.frame), row.room)));
        EXPECT_EQ(ratio, row.ratio);
        // Equal text heights, 19 and 19, leave the ratio as the only thing that changes the size.
        EXPECT_EQ(LaidOutSize(stored, {19, 19, ratio}), row.laidOut);
    }
}

TEST(RoomOn, LetsTheFormShrinkToItsStoredSizeInTheMonitorsPixels) {
    const Monitor dense{"dense", {0, 0, 267, 200}, {0, 0, 267, 200}, 3};
    // At a scale of 3, a third of the stored size in the window's own units still covers the
    // stored number of the monitor's pixels. Where shrinking is not allowed, the least ratio is 1
    // on the same monitor.
    EXPECT_EQ(RoomOn(dense, true), (LayoutRoom{{267, 200}, 1.0 / 3}));
    EXPECT_EQ(RoomOn(dense, false), (LayoutRoom{{267, 200}, 1}));
    // The room is the available area, 770 high below the panel, not the monitor's full 800. At a
    // scale of 1 the least ratio is 1 even with shrinking allowed.
    EXPECT_EQ(RoomOn(kLeft, true), (LayoutRoom{{1280, 770}, 1})) << "at a scale of 1";
}

struct LaidOutRow {
    std::string_view name;
    LayoutScale scale;
    QSize size;
};

TEST(LaidOutSize, GrowsWithTheControlsAndShrinksOnlyToFit) {
    // The first two numbers of a scale are the text's height now and as designed, the third a
    // ratio in 256ths. A font of 23 over 19 makes 558 x 169 into 675.5 x 204.6, expected as 675 x
    // 205. A font of 16 does not shrink the form, while a ratio of 128 does. The two multiply: 38
    // over 19 at a half gives the stored size again.
    const std::vector<LaidOutRow> rows = {
        {"as designed", {19, 19, 256}, {558, 169}},
        {"a larger font grows it", {23, 19, 256}, {675, 205}},
        {"a smaller font keeps it", {16, 19, 256}, {558, 169}},
        {"the desktop's text 1.5 times", {19, 19, 384}, {837, 254}},
        {"shrunk to half to fit", {19, 19, 128}, {279, 85}},
        {"a larger font, then shrunk to fit", {38, 19, 128}, {558, 169}},
    };
    for (const LaidOutRow& row : rows) {
        EXPECT_EQ(LaidOutSize({558, 169}, row.scale), row.size) << row.name;
    }
}

struct MovedIntoRow {
    std::string_view name;
    QRect frame;
    QRect area;
    QPoint place;
};

// size is in the window's device-independent units and pixels in the monitor's; at tells whether
// the two agree at the ratio.
struct AtRatioRow {
    std::string_view name;
    QSize size;
    QSize pixels;
    double ratio;
    bool at;
};

TEST(AtRatio, TellsWhetherAWindowsPixelsAreThoseOfItsSizeAtTheRatio) {
    // A pixel of difference on each side is allowed for rounding: 558 * 1.25 is 697.5, so 697 and
    // 698 both pass, and 280 passes for 186 * 1.5 = 279. Two pixels are too many, as 171 against
    // 169 shows, and one side that is off is enough for a no.
    const std::vector<AtRatioRow> rows = {
        {"at 1", {558, 169}, {558, 169}, 1, true},
        {"at 3", {558, 169}, {1674, 507}, 3, true},
        {"at 1.25, rounded down", {558, 169}, {697, 211}, 1.25, true},
        {"at 1.25, rounded up", {558, 169}, {698, 212}, 1.25, true},
        {"at 1.5, a pixel off", {186, 56}, {280, 85}, 1.5, true},
        // Come from a monitor at 1 onto one at 3: the toolkit gives the
        // window a third of its size, its 558 x 169 pixels kept.
        {"a size at 3, asked at 1", {186, 56}, {558, 169}, 1, false},
        // And back: three times its size, its 1674 x 507 pixels kept.
        {"a size at 1, asked at 3", {1674, 507}, {1674, 507}, 3, false},
        {"a size at 1.5, asked at 1.25", {465, 141}, {697, 211}, 1.25, false},
        {"one side off", {558, 169}, {558, 171}, 1, false},
    };
    for (const AtRatioRow& row : rows) {
        EXPECT_EQ(AtRatio(row.size, row.pixels, row.ratio), row.at) << row.name;
    }
}

TEST(MovedInto, MovesTheFrameInByTheLeastAmountKeepingItsSize) {
    // A screen of 1280 x 800 and, beside it, one that starts further on.
    const QRect screen(0, 0, 1280, 800);
    // Starts at neither 0 on x nor on y, so a mix-up of an area's size with its far edge shows:
    // the right edge is 1280 + 1024 = 2304.
    const QRect beside(1280, 100, 1024, 768);
    // Across the right edge, 604 + 1116 is past 1280, so the frame goes to 1280 - 1116 = 164,
    // while its top of 216 stays; each axis is moved by itself. A frame larger than the area
    // cannot have both edges in, and the left or top one wins, where a title bar starts.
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

struct CentredRow {
    std::string_view name;
    QSize size;
    QRect area;
    QRect frame;
};

TEST(CentredIn, CentresTheBoxOnItsMonitorAndKeepsItThere) {
    // On the second monitor the left edge is 1280 + (1920 - 400) / 2 = 2040. An odd remainder is
    // cut: (1280 - 401) / 2 = 439.5 becomes 439. For a box of 1500 on 1280 the same sum gives
    // -110, which would put its corner off the monitor, so it is moved to 0.
    const std::vector<CentredRow> rows = {
        {"on a monitor that starts at 1280",
         {400, 150},
         {1280, 0, 1920, 1080},
         {2040, 465, 400, 150}},
        {"odd sizes round down", {401, 151}, {0, 0, 1280, 800}, {439, 324, 401, 151}},
        {"below a panel", {400, 150}, {0, 30, 1280, 770}, {440, 340, 400, 150}},
        {"larger than the area: its top left corner in it",
         {1500, 900},
         {0, 0, 1280, 800},
         {0, 0, 1500, 900}},
    };
    for (const CentredRow& row : rows) {
        EXPECT_EQ(CentredIn(row.size, row.area), row.frame) << row.name;
    }
}

struct BoxRoomRow {
    std::string_view name;
    QRect area;
    int lineWidth;
    int labelHeight;
    QSize scrolled;
};

TEST(BoxRoomIn, GivesTheBoxsTextHalfItsMonitorAtMost) {
    // The label gets a third of the monitor's height, 1080 / 3 = 360, and the scrolled text half
    // of it, 540. The scrolled width is half the monitor's but at most 640, which is why 1920 does
    // not give 960. The line is 120 narrower than half of 800; on a monitor of 200 the same sum
    // would be -20, and a width of 1 is expected in its place.
    const std::vector<BoxRoomRow> rows = {
        {"a wide monitor: the box's usual width", {0, 0, 1920, 1080}, 380, 360, {640, 540}},
        {"a narrow one: half of it", {0, 0, 800, 600}, 280, 200, {400, 300}},
        {"one too small for the icon: one pixel", {0, 0, 200, 150}, 1, 50, {100, 75}},
    };
    for (const BoxRoomRow& row : rows) {
        SCOPED_TRACE(row.name);
        const BoxRoom room = BoxRoomIn(row.area);
        EXPECT_EQ(room.lineWidth, row.lineWidth);
        EXPECT_EQ(room.labelHeight, row.labelHeight);
        EXPECT_EQ(room.scrolledText, row.scrolled);
    }
}

}  // namespace
}  // namespace forms
