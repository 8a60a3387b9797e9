// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "WindowPlacement.h"

#include <QSizeF>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "DisplayScaling.h"

namespace forms {

namespace {

// A window manager's frame edges are counted in whole device-independent
// pixels, each off by up to half of one.
constexpr int kFrameRounding = 2;

// The toolkit's box keeps its label this narrow, or to half the screen,
// unless a long word widens it.
constexpr int kLabelWidth = 500;
// The icon, its indent and the box's margins, with room to spare.
constexpr int kIconColumn = 120;
constexpr int kScrolledTextWidth = 640;

int Saturated(std::int64_t number) {
    return static_cast<int>(std::clamp<std::int64_t>(number, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

std::int64_t Held(const QRect& frame, const QRect& area) {
    const QRect common = frame.intersected(area);
    return common.isEmpty() ? 0 : std::int64_t{common.width()} * common.height();
}

// How far apart two ranges are along one axis: 0 where they meet or overlap.
std::int64_t Gap(std::int64_t start, std::int64_t length, std::int64_t otherStart,
                 std::int64_t otherLength) {
    return std::max<std::int64_t>(
        {0, otherStart - (start + length), start - (otherStart + otherLength)});
}

std::int64_t Distance(const QRect& frame, const QRect& area) {
    const std::int64_t dx = Gap(frame.x(), frame.width(), area.x(), area.width());
    const std::int64_t dy = Gap(frame.y(), frame.height(), area.y(), area.height());
    return dx * dx + dy * dy;
}

}  // namespace

int MonitorOf(const QRect& frame, std::span<const Monitor> monitors) {
    // The whole monitor counts, panels included: a frame under a panel is on
    // that panel's monitor.
    int chosen = -1;
    std::int64_t most = 0;
    bool centred = false;
    std::int64_t closest = std::numeric_limits<std::int64_t>::max();
    for (std::size_t i = 0; i < monitors.size(); ++i) {
        const QRect& area = monitors[i].geometry;
        if (area.isEmpty()) {
            continue;
        }
        const std::int64_t held = Held(frame, area);
        const bool holdsCentre = area.contains(frame.center());
        const std::int64_t distance = Distance(frame, area);
        const bool better = held > most || (held == most && held > 0 && holdsCentre && !centred) ||
                            (most == 0 && held == 0 && distance < closest);
        if (better) {
            chosen = static_cast<int>(i);
            most = held;
            centred = holdsCentre;
            closest = distance;
        }
    }
    return chosen;
}

double LargestRatio(const QSizeF& size, const QSizeF& area) {
    return std::min(area.width() / size.width(), area.height() / size.height());
}

double Bounded(double wanted, double one, double largest) {
    return std::min(wanted, std::max(one, one * largest));
}

double ScaleWithin(double factor, double lowest, const QSize& frame, const QSize& available) {
    if (!(factor >= lowest)) {
        return 1;
    }
    const QSize held = frame + QSize(kFrameRounding, kFrameRounding);
    return Bounded(factor, 1, LargestRatio(QSizeF(held), QSizeF(available)));
}

LayoutRoom RoomOn(const Monitor& monitor, bool mayShrink) {
    const double least = mayShrink && monitor.scale > 1 ? 1 / monitor.scale : 1;
    return {monitor.available.size(), least};
}

double LayoutRatio(double wanted, double one, const QSizeF& frame, const LayoutRoom& room) {
    if (room.area.isEmpty() || frame.isEmpty()) {
        return one;
    }
    const double largest = LargestRatio(frame, QSizeF(room.area));
    if (largest >= 1 || room.least >= 1) {
        return Bounded(std::max(wanted, one), one, largest);
    }
    const QSizeF held = frame + QSizeF(kFrameRounding, kFrameRounding);
    return one * std::max(room.least, LargestRatio(held, QSizeF(room.area)));
}

QSize LaidOutSize(const QSize& stored, const LayoutScale& scale) {
    if (scale.ratio >= LayoutScale::kUnit) {
        return GrownSize(stored, scale.measured * scale.ratio, scale.designed * LayoutScale::kUnit);
    }
    const QSize grown = GrownSize(stored, scale.measured, scale.designed);
    return {ScaleRounded(grown.width(), scale.ratio, LayoutScale::kUnit),
            ScaleRounded(grown.height(), scale.ratio, LayoutScale::kUnit)};
}

bool AtRatio(const QSize& size, const QSize& pixels, double ratio) {
    // A side of n device-independent pixels takes n * ratio of the screen's,
    // rounded either way: a pixel off at most, or the ratio where it is the
    // larger.
    const double slack = std::max(1.0, ratio);
    const auto at = [ratio, slack](int side, int native) {
        return std::abs(native - side * ratio) < slack;
    };
    return at(size.width(), pixels.width()) && at(size.height(), pixels.height());
}

QRect MovedInto(const QRect& frame, const QRect& area) {
    // Each axis on its own: the far edge in first, then the near edge, which
    // wins where the frame is the larger.
    const auto into = [](int start, int length, int areaStart, int areaLength) {
        const std::int64_t farthest = std::int64_t{areaStart} + areaLength - length;
        return Saturated(
            std::max<std::int64_t>(std::min<std::int64_t>(start, farthest), areaStart));
    };
    return {into(frame.x(), frame.width(), area.x(), area.width()),
            into(frame.y(), frame.height(), area.y(), area.height()), frame.width(),
            frame.height()};
}

QRect StartFrame(const QRect& stored, std::span<const Monitor> monitors) {
    const int monitor = MonitorOf(stored, monitors);
    return monitor < 0 ? stored
                       : MovedInto(stored, monitors[static_cast<std::size_t>(monitor)].available);
}

QRect KeptFrame(const QRect& frame, std::string_view own, std::span<const Monitor> monitors) {
    const auto named = std::ranges::find(monitors, own, &Monitor::name);
    if (!own.empty() && named != monitors.end() && !named->available.isEmpty()) {
        return MovedInto(frame, named->available);
    }
    return StartFrame(frame, monitors);
}

QRect ClientWithin(const QRect& frame, const QMargins& margins) {
    return frame.marginsRemoved(margins);
}

QRect CentredIn(const QSize& size, const QRect& area) {
    const QPoint corner(area.x() + (area.width() - size.width()) / 2,
                        area.y() + (area.height() - size.height()) / 2);
    return MovedInto(QRect(corner, size), area);
}

BoxRoom BoxRoomIn(const QRect& area) {
    return {std::max(1, std::min(area.width() / 2, kLabelWidth) - kIconColumn), area.height() / 3,
            QSize(std::min(area.width() / 2, kScrolledTextWidth), area.height() / 2)};
}

}  // namespace forms
