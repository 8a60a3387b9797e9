// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QStringView>
#include <QtGlobal>

// What a text costs a line edit to lay out at every key, counted in the
// cost of a Latin character, which a letter of the alphabets up to Armenian
// (Greek, Cyrillic) costs too: a combining mark 64 (the toolkit shapes it
// with every mark before it on its letter), any other character 10 (a
// font's fallback, a colour glyph, a second code unit). Measured with Qt
// 6.4's line edit on X11, a key at a cost of 1.1 million of each kind: digits
// 243 ms, 275,000 emoji and CJK (at a cost of 4) 544 ms, a letter with 17,187
// combining acute accents 98 ms; offscreen at 100,000 the marks and the
// emoji take less than the digits (KeyAtTheBound.*), so no weight is low.
//
// Counting stops once the cost passes `enough`: a text's cost beyond it is
// told as some value above it.
qsizetype TextCost(QStringView text, qsizetype enough);
