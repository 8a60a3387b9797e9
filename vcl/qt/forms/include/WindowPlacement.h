// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>
#include <span>
#include <string>

QT_BEGIN_NAMESPACE
class QSizeF;
QT_END_NAMESPACE

// Every answer about where a window stands and how large it is, from plain
// rectangles: the window's monitor, its size at a monitor's scale, its place
// at the start and after a monitor changes, and the error box's place and
// room. WindowGeometry.cpp reads the monitors from the toolkit; the rest
// only apply these answers. Sizes and places are in device-independent
// pixels unless they say otherwise.
//
// The window's monitor is the one that holds the largest part of its frame;
// of two that hold as much, the one that holds the frame's centre, else the
// first; where none holds any of it, the nearest. (The top left corner alone
// would put a frame that just reaches over an edge onto the monitor it has
// left.)
namespace forms {

// A monitor as the toolkit tells it: its name, which stays while it changes
// size, the whole of it and what the desktop's panels leave of it, and the
// toolkit's scale there.
struct Monitor {
    std::string name;
    QRect geometry;
    QRect available;
    double scale = 1;
};

// The window's monitor (above): its index in `monitors`, -1 where there is
// none.
int MonitorOf(const QRect& frame, std::span<const Monitor> monitors);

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

// What a form is laid out for on a monitor: the monitor's available area,
// which bounds the form's growth, and the least part of its stored size it
// may shrink to where it would not fit that area: 1 / the monitor's scale,
// the stored size in the monitor's own pixels, the most the start's bound of
// the scale itself would have taken away (ScaleWithin).
struct LayoutRoom {
    QSize area;
    double least = 1;
    bool operator==(const LayoutRoom&) const = default;
};

// The room on `monitor`; where the form may not shrink (before the start
// has bounded the scale), `least` is 1.
LayoutRoom RoomOn(const Monitor& monitor, bool mayShrink);

// The ratio, in units of which `one` keeps the layout as stored, by which a
// form whose frame, grown by `grown`, is `frame` is laid out in `room`: the
// desktop's text ratio `wanted` where it fits, as much of it as fits where it
// does not (Bounded), and where not even the stored size fits, less, down to
// `room.least` and the frame wholly in the area with 2 pixels to spare.
double LayoutRatio(double wanted, double one, const QSizeF& frame, const LayoutRoom& room);

// The scale a form was laid out at: the height of text in its font over
// the design's, and the layout ratio (LayoutRatio) in units of kUnit.
struct LayoutScale {
    static constexpr int kUnit = 256;
    int measured = 1;
    int designed = 1;
    int ratio = kUnit;
    bool operator==(const LayoutScale&) const = default;
};

// The size of a client area stored as `stored` once laid out at `scale`: it
// grows with the controls, never below the stored size, but where the
// layout ratio is below one, shrinks by it.
QSize LaidOutSize(const QSize& stored, const LayoutScale& scale);

// Whether a window of `size` device-independent pixels that takes `pixels`
// of its screen's own is drawn at `ratio`: each side within the rounding of
// one pixel of the ratio. A size the toolkit gives a window that came to a
// monitor of another scale, its pixels kept, is at the new one's scale, not
// at that of the size it keeps.
bool AtRatio(const QSize& size, const QSize& pixels, double ratio);

// `frame` moved by the least amount that brings it wholly into `area`, its
// size kept. One larger than the area keeps its top left corner, where the
// window's title and its first controls are, in the area.
QRect MovedInto(const QRect& frame, const QRect& area);

// Where the window starts: its stored frame moved by the least amount into
// the available area of its monitor (MonitorOf); where it is if there is no
// monitor.
QRect StartFrame(const QRect& stored, std::span<const Monitor> monitors);

// Where a window goes once the monitors have changed: `frame` moved by the
// least amount into the available area of the monitor named `own`, which it
// stood on, while that one is there; else into that of its monitor by the
// rule above. Where it is if there is no monitor.
QRect KeptFrame(const QRect& frame, std::string_view own, std::span<const Monitor> monitors);

// The client area of a window whose outer frame is `frame` and whose window
// manager's frame takes `margins`.
QRect ClientWithin(const QRect& frame, const QMargins& margins);

// The error box's frame: of `size`, centred in `area`, the available area of
// its window's monitor, its top left corner kept in it where it is larger.
QRect CentredIn(const QSize& size, const QRect& area);

// How large the error box's text may be on a monitor of `area`: the width
// of its label's lines, the height that lines of that width may fill before
// a scrolled view is put in their place, and that view's largest size.
struct BoxRoom {
    int lineWidth = 1;
    int labelHeight = 0;
    QSize scrolledText;
};
BoxRoom BoxRoomIn(const QRect& area);

}  // namespace forms
