// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

namespace workarounds {

// Joins the accessibility bus when an assistive technology starts after the
// program. Qt 6.4 reads the bus's status (org.a11y.Status: IsEnabled,
// ScreenReaderEnabled) once, as it starts, and never again: a screen reader
// started later never hears the program, nor a bare toolkit window. This
// listens for the status's changes on the session bus and, once the toolkit
// has had its chance to join by itself (as later versions do) and has not,
// has the toolkit's bridge read the status again, which joins it; as it
// starts serving, the control that has the focus is told, since a key that
// moved the focus before then went unheard.
//
// The listening costs one match rule on the session bus, and nothing when
// there is none. Installed once by the start, after the toolkit's
// application object is made; tests/desktop/late_reader_test.sh shows the
// toolkit still not joining by itself.
void JoinAssistiveTechnologiesLater();

}  // namespace workarounds
