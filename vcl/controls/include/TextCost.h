// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QStringView>
#include <QtGlobal>

// What a text costs a line edit to lay out at every key, counted in the
// cost of a Latin character: a combining mark 64 (the toolkit shapes it with
// every mark before it on its letter), any other character beyond Latin 4
// (a font's fallback, a second code unit). Measured with Qt 6.4's line edit
// a key at a hundred thousand characters of each kind: Latin digits 16 ms,
// emoji and CJK 38 ms, combining acute accents 1,027 ms.
//
// Counting stops once the cost passes `enough`: a text's cost beyond it is
// told as some value above it.
qsizetype TextCost(QStringView text, qsizetype enough);
