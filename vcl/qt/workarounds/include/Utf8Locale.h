// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

namespace workarounds {

// From Qt 6.5 on, the toolkit takes a locale whose characters are not UTF-8
// (the "C" of a minimal system, a container or an empty environment) as its
// UTF-8 form for the character class alone, and says so at every start in
// four lines on standard error. The program makes the same choice first,
// through the environment that the toolkit reads, so that a start says
// nothing that is not about the start itself. Nothing changes where the
// locale is UTF-8 already, nor where the toolkit makes no such choice.
// Call it before the toolkit starts.
void TakeTheToolkitsUtf8Locale();

// Whether the toolkit itself turns a locale that is not UTF-8 into its UTF-8
// form as it starts, and warns that it did.
bool ToolkitTakesUtf8Locale();

}  // namespace workarounds
