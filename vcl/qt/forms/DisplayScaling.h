// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QtCore/qtconfigmacros.h>
#include <span>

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

// `frame` moved by the least amount that brings it wholly into `area`, its
// size kept. One larger than the area keeps its top left corner, where the
// window's title and its first controls are, in the area.
QRect MovedInto(const QRect& frame, const QRect& area);

// Of the screens' `areas`, the one that holds the most of `frame`; where none
// holds any of it, the nearest. An empty rectangle where there is none.
QRect NearestArea(const QRect& frame, std::span<const QRect> areas);

// `frame` where it is, if one of `areas` holds it whole; else moved by the
// least amount into the nearest of them (NearestArea, MovedInto).
QRect KeptOnScreen(const QRect& frame, std::span<const QRect> areas);

// A rectangle of `size` centred in `area`, its top left corner kept in the
// area where it is the larger.
QRect CentredIn(const QSize& size, const QRect& area);

}  // namespace forms
