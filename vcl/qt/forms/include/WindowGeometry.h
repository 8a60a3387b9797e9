// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QRect>
#include <span>
#include <vector>

QT_BEGIN_NAMESPACE
class QSizeF;
QT_END_NAMESPACE

// The rules by which a form's window is sized and placed, from its stored
// frame, the display and the screens, in the order they are applied:
//  1. its screen: the one that holds the stored frame's top left corner, else
//     the nearest (ScreenFor); its available area bounds what follows;
//  2. the density that reaches the form and the desktop's text ratio, each as
//     far as the form still fits that area (Bounded): the form's reader
//     scales the fonts and the controls by them, and the client area grows
//     with the controls;
//  3. the toolkit's scale of each screen, as far as the grown frame fits that
//     screen (ScaleWithin), which the start sets for the whole process;
//  4. the place: the stored one, moved by the least amount into the area of
//     its screen at that scale (Placed);
//  5. once the windowing system tells the frame's size, the client area
//     gives up what the frame takes and the frame goes to the same place.
// The arithmetic they use is DisplayScaling's.
namespace forms {

// A screen (a monitor) as the toolkit tells it, in device-independent
// pixels: the whole of it, and what the desktop's panels leave of it.
struct Screen {
    QRect geometry;
    QRect available;
};

// The screens as the toolkit has them now, in its order.
std::vector<Screen> Screens();

// Where windows may stand: each screen's available area.
std::vector<QRect> AvailableAreas(std::span<const Screen> screens);

// How many times over `size` fits `area`: the largest ratio by which it may
// grow and still fit, the lesser of its sides'. Below 1 where it does not fit
// as it is.
double LargestRatio(const QSizeF& size, const QSizeF& area);

// The one bound on a window's growth: `wanted`, a ratio in units of which
// `one` keeps the window as stored, lowered where the window would not fit
// to `largest` (LargestRatio's), but never below `one`, so that a window
// that does not fit as stored keeps its stored size. A wanted ratio below
// `one` stays as asked.
double Bounded(double wanted, double one, double largest);

// The toolkit's scale factor for a screen of `available` pixels (its own,
// which no factor changes) that may show a window of `frame`
// device-independent pixels: `factor`, bounded (Bounded) so that the frame,
// with 2 pixels to spare for the rounding of a window manager's frame, fits.
// A factor below `lowest`, where the toolkit cannot paint, or not a number,
// is taken as 1.
double ScaleWithin(double factor, double lowest, const QSize& frame, const QSize& available);

// The one lookup of a window's screen: of `screens`, the one whose geometry
// holds the top left corner of `frame`, else the one whose available area is
// nearest (NearestArea). Null where there is none.
const Screen* ScreenFor(const QRect& frame, std::span<const Screen> screens);

// The one place of a window: `frame` moved by the least amount into the
// available area of its screen (ScreenFor, MovedInto), its size kept; where
// it is if there is no screen.
QRect Placed(const QRect& frame, std::span<const Screen> screens);

}  // namespace forms
