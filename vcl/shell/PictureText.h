// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <string_view>

namespace shell {

// The picture that an icon file of the program holds, in ARGB32: the XPM
// text its pictures are drawn in, of this form:
//
//   strings = the double-quoted strings in order; nothing between them counts
//   header  = width " " height " " colours " " chars-per-pixel
//   colour  = key " c " ("#" six hexadecimal digits | "None"), a key being
//             chars-per-pixel bytes; one such string for each colour
//   row     = width keys; one such string for each of the height rows
//
// Width and height from 1 to 256, one or two bytes a pixel. Anything else,
// such as a pixel of no colour given, a colour given by name, or a row too
// short, gives the null image. Read by the program itself, because the
// toolkit's reader reaches far more code (the C library's scanf, the search
// of its image plugins) for four small pictures.
QImage ReadPictureText(std::string_view text);

}  // namespace shell
