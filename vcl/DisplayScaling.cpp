/*
 * Integer arithmetic that fits a form's layout and fonts to the display; the other functions scale
 * by m / d through MulDiv, so they round alike.
 */
#include "DisplayScaling.h"

#include <QRect>
#include <QSize>
#include <algorithm>
#include <cstdint>

// Rounds halves away from zero, in 64 bits so that the product cannot overflow: for -5 * 1 / 2 the
// magnitude is (5 + 1) / 2 = 3, the result -3. The denominator must not be zero.
int MulDiv(int number, int numerator, int denominator) {
    const std::int64_t product = std::int64_t{number} * numerator;
    const std::int64_t half = (denominator < 0 ? -denominator : denominator) / 2;
    const bool negative = (product < 0) != (denominator < 0);
    const std::int64_t magnitude = (product < 0 ? -product : product) + half;
    const std::int64_t quotient = magnitude / (denominator < 0 ? -denominator : denominator);
    return static_cast<int>(negative ? -quotient : quotient);
}

QRect ScaleEdges(const QRect& bounds, int m, int d) {
    // Edges are scaled rather than sizes, so controls that touch still touch.
    const int left = MulDiv(bounds.x(), m, d);
    const int top = MulDiv(bounds.y(), m, d);
    const int right = MulDiv(bounds.x() + bounds.width(), m, d);
    const int bottom = MulDiv(bounds.y() + bounds.height(), m, d);
    return {left, top, right - left, bottom - top};
}

int ScaleFontHeight(int height, int m, int d, int ppi) {
    // At 96 dots per inch and a ratio of 16 / 13, -11 becomes 8 points, then 10, then -13.
    const int points = -MulDiv(height, 72, ppi);
    return -MulDiv(MulDiv(points, m, d), ppi, 72);
}

QSize GrownSize(const QSize& size, int m, int d) {
    return {std::max(size.width(), MulDiv(size.width(), m, d)),
            std::max(size.height(), MulDiv(size.height(), m, d))};
}
