#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Summator developers
# SPDX-License-Identifier: MIT
"""Tells which areas of a window's picture are drawn.

    drawn_areas.py PICTURE NAME:LEFT,TOP,WIDTH,HEIGHT ...

PICTURE is what `import -window ID -depth 8 ppm:FILE` saved of the window;
each area is in the picture's pixels. For each area one line: NAME, a tab,
then "drawn" when the pixels that differ from the window's background (its
most common colour) reach across at least half of the area's width and a
quarter of its height, else "blank" with what they reach. A control that is drawn fills its area so: a field's or a
button's border runs round all of it, a caption runs along it.
"""

import collections
import sys


def picture(path):
    """Width, height and RGB bytes of a binary PPM (P6) with 8-bit channels."""
    with open(path, "rb") as file:
        data = file.read()
    fields, at = [], 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        if data[at:at + 1] == b"#":
            at = data.index(b"\n", at)
            continue
        end = at
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[at:end])
        at = end
    if fields[0] != b"P6" or fields[3] != b"255":
        sys.exit(f"{path}: not a PPM of 8-bit channels")
    width, height = int(fields[1]), int(fields[2])
    pixels = data[at + 1:]
    if len(pixels) != width * height * 3:
        sys.exit(f"{path}: {len(pixels)} bytes for {width} x {height} pixels")
    return width, height, pixels


def main():
    width, height, pixels = picture(sys.argv[1])

    def colour(x, y):
        i = (y * width + x) * 3
        return pixels[i:i + 3]

    background = collections.Counter(
        pixels[i:i + 3] for i in range(0, len(pixels), 3)).most_common(1)[0][0]
    for area in sys.argv[2:]:
        name, _, rect = area.rpartition(":")
        left, top, w, h = (int(v) for v in rect.split(","))
        xs, ys = [], []
        for y in range(max(top, 0), min(top + h, height)):
            for x in range(max(left, 0), min(left + w, width)):
                if colour(x, y) != background:
                    xs.append(x)
                    ys.append(y)
        across = max(xs) - min(xs) + 1 if xs else 0
        down = max(ys) - min(ys) + 1 if ys else 0
        drawn = w > 0 and h > 0 and 2 * across >= w and 4 * down >= h
        verdict = "drawn" if drawn else f"blank: reaches {across} x {down} of {w} x {h}"
        print(f"{name}\t{verdict}")


if __name__ == "__main__":
    main()
