#pragma once

class QFont;

// The height of a line of text in `font`, as layouts are made: the ascent and
// the descent, each rounded up to whole pixels.
int TextHeight(const QFont& font);
