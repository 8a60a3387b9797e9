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
    // Division truncates, so half the divisor is added to the magnitude first and the sign put
    // back after: -5 * 1 / 2 becomes (5 + 1) / 2 = 3, then -3.
    const std::int64_t quotient = (Magnitude(product) + divisor / 2) / divisor;
    const bool negative = (product < 0) != (denominator < 0);
    return Saturated(negative ? -quotient : quotient);
}

QRect ScaleEdges(const QRect& bounds, int m, int d) {
    const int left = ScaleRounded(bounds.x(), m, d);
    const int top = ScaleRounded(bounds.y(), m, d);
    // The width follows from the scaled edges and is not scaled itself: x 1 and width 1 at 3 / 2
    // give edges 2 and 3, so width 1, and a neighbour at x 2 starts at 3.
    const int right = ScaleRounded(Saturated(std::int64_t{bounds.x()} + bounds.width()), m, d);
    const int bottom = ScaleRounded(Saturated(std::int64_t{bounds.y()} + bounds.height()), m, d);
    return {left, top, Saturated(std::int64_t{right} - left),
            Saturated(std::int64_t{bottom} - top)};
}

// `ppi` must not be 0. Rounding to whole points comes before the scaling: -11 at 96 ppi is 8
// points, 12 at 3 / 2, so -16, where scaling the pixels would give -17.
int ScaleFontHeight(int height, int m, int d, int ppi) {
    const int points = Saturated(-std::int64_t{ScaleRounded(height, 72, ppi)});
    return Saturated(-std::int64_t{ScaleRounded(ScaleRounded(points, m, d), ppi, 72)});
}

QSize GrownSize(const QSize& size, int m, int d) {
    return {std::max(size.width(), ScaleRounded(size.width(), m, d)),
            std::max(size.height(), ScaleRounded(size.height(), m, d))};
}

}  // namespace forms
