// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QRect>
#include <QString>

namespace workarounds {

// What a field's accessible interface tells beyond the toolkit's text
// interface: the box of a range of its characters, found in one walk along
// the drawn line whatever the range, where the toolkit's bridge asks for the
// box of every character of the range; and its whole text as the bus is told
// it, without a copy where it holds no NUL, so that a question about a long
// text costs no copy of it.
class BusField {
public:
    virtual QString WholeText() const = 0;

    // The box on the screen of the characters from startOffset up to, not
    // including, endOffset, clamped to the text; empty where none is drawn.
    virtual QRect RangeBox(int startOffset, int endOffset) const = 0;

protected:
    BusField() = default;
    BusField(const BusField&) = default;
    BusField& operator=(const BusField&) = default;
    ~BusField() = default;
};

}  // namespace workarounds
