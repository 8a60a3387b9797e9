// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QImage>
#include <QRgb>
#include <QSet>
#include <QSize>
#include <iosfwd>
#include <string>
#include <string_view>

// A picture of the icon as the source tree keeps it (MAINICON.xpm, the 32 by
// 32 original, or one drawn for a small size, such as MAINICON16.xpm), read
// on its own, in ARGB32; the null image if it cannot be read.
QImage IconSource(std::string_view file);

// The text of such a file, as the source tree keeps it; empty if it cannot
// be read.
QByteArray IconSourceText(std::string_view file);

// Every colour that a picture holds.
QSet<QRgb> Colours(const QImage& picture);

// How two pictures differ, for a failure to show: their sizes, or how many
// pixels differ and the first of them; empty when they are the same.
std::string PixelDifference(const QImage& actual, const QImage& expected);

// The colours of a picture that a palette lacks, as #AARRGGBB; empty when
// there are none.
std::string ColoursOutside(const QImage& picture, const QSet<QRgb>& palette);

// Shows a size as WIDTHxHEIGHT in GoogleTest's messages.
void PrintTo(const QSize& size, std::ostream* out);
