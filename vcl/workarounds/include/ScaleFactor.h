// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

// Qt 6.4 paints no widget below a device pixel ratio of 1: its painter takes
// such a ratio as 1, so a window laid out at QT_SCALE_FACTOR=0.5 is painted
// at full size into half the room and shows almost nothing. Where the toolkit
// paints so, a scale factor below 1 is taken as 1, and the window shows at its
// stored size; so is one of 0, below 0 or not finite, which the toolkit would
// take for a window of no size. Sets the environment variable that the
// toolkit reads: call it before the toolkit starts.
void KeepScaleFactorPaintable();

// Whether the toolkit's painter honours a device pixel ratio below 1.
bool PaintsBelowOneToOne();
