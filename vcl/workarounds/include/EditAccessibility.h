// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

// How assistive technologies read a TEdit. It is what the toolkit tells of
// any line edit (name, role, states, text, caret, selection, editing, and the
// events the field sends as it changes), except that the field's text is one
// run of attributes from its start to its end, and that a character's box is
// where the field draws it, also when the text is scrolled. The toolkit's own
// line edit reports a run of no length at every offset, from which a screen
// reader rebuilds the line without its last character.
//
// Installs that interface for every line edit, which in this program are the
// TEdit fields. Call it after the toolkit's QApplication is made, whose own
// factory it must overrule, and before assistive technologies first ask for a
// field: TEdit's constructor does. Later calls do nothing.
void InstallEditAccessibility();
