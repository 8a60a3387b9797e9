// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

namespace workarounds {

// The program's answers on the accessibility bus, in front of the toolkit's
// bridge, which Qt 6.4 lets any client take down or hold up with one message:
// - the properties read all at once (GetAll, also what an inspector's
//   introspection sends) end the program; the program answers them itself,
//   as the bridge answers them one by one. A call whose arguments are not
//   those its method announces is refused at once, where the bridge reads
//   arguments that are not there; properties an object does not announce,
//   or may not be set, are refused too, and setting the application's id
//   is answered, which the bridge never does;
// - a range's box costs the bridge a box for every offset of the range,
//   whatever its length, and an inserted text is first stretched to the
//   length the client names, gigabytes for 2^31 - 1: both are answered here
//   at a cost bounded by the text;
// - the text at, before and after an offset and the string at an offset
//   follow the assistive technologies' definition of each boundary, which
//   the bridge folds into the toolkit's four (a word's start and its end
//   alike); the character at an offset is its code point, not its first
//   UTF-8 byte; the ranges in a box are answered (the bridge never
//   answers);
// - an action, a focus, a text or a caret asked for behind a modal window,
//   which the controls refuse, answers false, not done.
// Everything else is the bridge's own answer.
//
// Installed once by the start, before the bridge joins the bus; it stands
// in front of the bridge whenever that joins, and does nothing while no
// assistive technology is about.
void InstallBusAnswers();

}  // namespace workarounds
