// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QtCore/qtconfigmacros.h>
#include <span>
#include <vector>

QT_BEGIN_NAMESPACE
class QScreen;
QT_END_NAMESPACE

namespace workarounds {

// Qt 6.4 paints no widget below a device pixel ratio of 1: its painter takes
// such a ratio as 1, so a window laid out at QT_SCALE_FACTOR=0.5 is painted
// at full size into half the room and shows almost nothing. Where the toolkit
// paints so, a scale factor below 1 is taken as 1, and the window shows at its
// stored size; so is one of 0, below 0 or not finite, which the toolkit would
// take for a window of no size. A screen's own factor that is not finite
// (QT_SCREEN_SCALE_FACTORS) is taken as 1 too. Sets the environment
// variables that the toolkit reads: call it before the toolkit starts.
void KeepScaleFactorPaintable();

// Whether the toolkit's painter honours a device pixel ratio below 1.
bool PaintsBelowOneToOne();

// Qt 6.4 takes any scale a desktop sets (QT_SCALE_FACTOR,
// QT_SCREEN_SCALE_FACTORS, a font density from QT_FONT_DPI or Xft.dpi) and
// makes a window that no screen holds: at a factor of 1000, 6 GB of memory
// and a core kept busy; at 1e308, no window at all. The start bounds each
// screen's scale (each monitor of a display split by RandR) by the first
// window's frame and that screen's own size, and sets it here.

// A screen's scale as the toolkit has it, its global factor times the
// screen's own.
struct ScreenScale {
    QScreen* screen = nullptr;
    double factor = 1;
};
std::vector<ScreenScale> ScreenScales();

// Gives each screen the factor of its ScreenScale as its own, and the
// toolkit's global factor, which multiplies them, 1. Only before the first
// window exists, since the toolkit scales no window that is already there:
// once one does, it does nothing.
void SetScreenScales(std::span<const ScreenScale> scales);

}  // namespace workarounds
