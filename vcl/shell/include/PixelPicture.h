// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>

namespace shell {

// A pixel picture, such as a 16-colour icon, at another size without the blur
// of smooth scaling. Enlarged, each pixel of the result takes the colour of
// the source pixel under its centre, so whole multiples repeat each pixel as a
// square block and other factors give blocks of two neighbouring widths.
// Reduced, each pixel of the result is the mean of the source area it covers,
// weighted by coverage and by opacity, so that no line of the picture is lost.
// Each direction is handled on its own. The result is ARGB32.
QImage ResizedPixelPicture(const QImage& picture, int width, int height);

}  // namespace shell
