// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QImage>

// The application icon as shapes on the 32 by 32 grid of MAINICON.xpm: a
// raised grey tile, lit from the top left, with a blue plus above a red
// equals sign. At 32 pixels it is that picture, pixel for pixel. At any
// other size the tile and the signs scale with it, each edge on a whole
// pixel, while the tile's bevel stays thin (3/8 of a grid square, and at
// least a pixel) instead of growing into a broad frame. ARGB32.
QImage DrawnIcon(int size);

// The same shapes as a scalable picture (SVG) on the 32 by 32 grid.
QByteArray DrawnIconSvg();
