// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// Whether a control's text is read or written as the toolkit's QString,
// through text() and setText(): the platform's controls hide both behind
// their own pair, so that a text is read and written one way.
template <class Control>
constexpr bool ReadsAsQString = requires(const Control& control) {
    control.text();  // the toolkit's reading
};
template <class Control>
constexpr bool WritesAsQString = requires(Control& control) {
    control.setText(QString());  // the toolkit's writing
};
