// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

namespace workarounds {

// How assistive technologies read a TEdit. It is what the toolkit tells of
// any line edit (name, role, states, text, caret, selection, editing, and the
// events the field sends as it changes), except that
// - every offset counts characters (code points), as the bus does, where the
//   toolkit counts UTF-16 units: in the text, the caret, the selection, the
//   boxes, the attribute run and the text events;
// - the character, word, sentence or line at, before or after an offset is
//   the field's own answer, at once, where the toolkit's hangs for good;
// - the field's text is one run of attributes from its start to its end (the
//   toolkit reports a run of no length, from which a screen reader rebuilds
//   the line without its last character);
// - a character's box is where the field draws it, right to left too, and
//   whatever the caret;
// - a NUL is told as the stand-in U+2400, which the bus can carry;
// - a text it writes goes in the field's own way (WritableField), as the
//   program's does.
//
// Installs that interface for every line edit, which in this program are the
// TEdit fields, and puts the translation of their text events in front of
// whoever heard the toolkit's events until then. Call it after the toolkit's
// QApplication is made, whose own factory it must overrule, and before
// assistive technologies first ask for a field: the start does, before any
// field is made. Later calls install nothing again, but put the translation
// back in front where another handler of events took its place.
void InstallEditAccessibility();

}  // namespace workarounds
