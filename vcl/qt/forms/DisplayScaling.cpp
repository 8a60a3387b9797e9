// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "DisplayScaling.h"

#include <QRect>
#include <QSize>
#include <algorithm>
#include <cstdint>
#include <limits>

namespace forms {

namespace {

int Saturated(std::int64_t number) {
    return static_cast<int>(std::clamp<std::int64_t>(number, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

std::int64_t Magnitude(std::int64_t number) {
    return number < 0 ? -number : number;
}

}  // namespace

int ScaleRounded(int number, int numerator, int denominator) {
    const std::int64_t product = std::int64_t{number} * numerator;
    const std::int64_t divisor = Magnitude(denominator);
    const std::int64_t quotient = (Magnitude(product) + divisor / 2) / divisor;
    const bool negative = (product < 0) != (denominator < 0);
    return Saturated(negative ? -quotient : quotient);
}

QRect ScaleEdges(const QRect& bounds, int m, int d) {
    const int left = ScaleRounded(bounds.x(), m, d);
    const int top = ScaleRounded(bounds.y(), m, d);
    const int right = ScaleRounded(Saturated(std::int64_t{bounds.x()} + bounds.width()), m, d);
    const int bottom = ScaleRounded(Saturated(std::int64_t{bounds.y()} + bounds.height()), m, d);
    return {left, top, Saturated(std::int64_t{right} - left),
            Saturated(std::int64_t{bottom} - top)};
}

int ScaleFontHeight(int height, int m, int d, int ppi) {
    const int points = Saturated(-std::int64_t{ScaleRounded(height, 72, ppi)});
    return Saturated(-std::int64_t{ScaleRounded(ScaleRounded(points, m, d), ppi, 72)});
}

QSize GrownSize(const QSize& size, int m, int d) {
    return {std::max(size.width(), ScaleRounded(size.width(), m, d)),
            std::max(size.height(), ScaleRounded(size.height(), m, d))};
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

namespace {

// How far apart two ranges are along one axis: 0 where they meet or overlap.
std::int64_t Gap(std::int64_t start, std::int64_t length, std::int64_t otherStart,
                 std::int64_t otherLength) {
    return std::max<std::int64_t>(
        {0, otherStart - (start + length), start - (otherStart + otherLength)});
}

}  // namespace

QRect NearestArea(const QRect& frame, std::span<const QRect> areas) {
    QRect nearest;
    std::int64_t most = -1;
    std::int64_t closest = std::numeric_limits<std::int64_t>::max();
    for (const QRect& area : areas) {
        if (area.isEmpty()) {
            continue;
        }
        const QRect common = frame.intersected(area);
        const std::int64_t held =
            common.isEmpty() ? 0 : std::int64_t{common.width()} * common.height();
        const std::int64_t dx = Gap(frame.x(), frame.width(), area.x(), area.width());
        const std::int64_t dy = Gap(frame.y(), frame.height(), area.y(), area.height());
        const std::int64_t distance = dx * dx + dy * dy;
        if (held > most || (held == 0 && most == 0 && distance < closest)) {
            nearest = area;
            most = held;
            closest = distance;
        }
    }
    return nearest;
}

QRect KeptOnScreen(const QRect& frame, std::span<const QRect> areas) {
    for (const QRect& area : areas) {
        if (area.contains(frame)) {
            return frame;
        }
    }
    const QRect nearest = NearestArea(frame, areas);
    return nearest.isEmpty() ? frame : MovedInto(frame, nearest);
}

QRect CentredIn(const QSize& size, const QRect& area) {
    const QPoint corner(area.x() + (area.width() - size.width()) / 2,
                        area.y() + (area.height() - size.height()) / 2);
    return MovedInto(QRect(corner, size), area);
}

}  // namespace forms
