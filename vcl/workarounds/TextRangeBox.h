// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QRect>

// What a field's accessible interface tells beyond the toolkit's text
// interface: the box of a range of its characters, found in one walk along
// the drawn line whatever the range, where the toolkit's bridge asks for the
// box of every character of the range.
class TextRangeBox {
public:
    // The box on the screen of the characters from startOffset up to, not
    // including, endOffset, clamped to the text; empty where none is drawn.
    virtual QRect RangeBox(int startOffset, int endOffset) const = 0;

protected:
    TextRangeBox() = default;
    TextRangeBox(const TextRangeBox&) = default;
    TextRangeBox& operator=(const TextRangeBox&) = default;
    ~TextRangeBox() = default;
};
