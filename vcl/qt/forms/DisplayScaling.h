// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QtCore/qtconfigmacros.h>

QT_BEGIN_NAMESPACE
class QRect;
class QSize;
QT_END_NAMESPACE

// The arithmetic that adapts a layout made for one display to another. It
// works in 64 bits, where no product of two 32-bit numbers overflows, and a
// result beyond the range of int is held at its nearest end.
namespace forms {

// number * numerator / denominator, rounded to the nearest whole number,
// halves away from zero. `denominator` must not be 0.
int ScaleRounded(int number, int numerator, int denominator);

// Scales each edge of `bounds` by m / d: the left and top edges, and the right
// and bottom edges, each rounded on its own, so that neighbours stay flush.
QRect ScaleEdges(const QRect& bounds, int m, int d);

// A font given by its character height in pixels (negative, as stored) on a
// display of `ppi`: its point size scaled by m / d, back as such a height.
int ScaleFontHeight(int height, int m, int d, int ppi);

// `size` scaled by m / d, each side rounded to the nearest pixel, where that
// makes it larger: a client area that grows with its controls, never shrinks.
QSize GrownSize(const QSize& size, int m, int d);

}  // namespace forms
