// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QImage>

// The picture as an SVG document, one unit a pixel: a square for each pixel,
// runs of one colour along a row merged into one rectangle, transparent pixels
// left out. Scaled by a renderer, its edges stay as sharp as the screen allows.
QByteArray PixelPictureSvg(const QImage& picture);
