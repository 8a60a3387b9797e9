// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QtCore/qtconfigmacros.h>

QT_BEGIN_NAMESPACE
class QMessageBox;
QT_END_NAMESPACE

namespace workarounds {

// Where the toolkit's label would not show the whole of `box`'s text (a run
// wider than the label, which it clips, or more lines than a third of the
// screen, which push the box past the screen's edge), puts a read-only view
// of it in the label's place: one that wraps a long run anywhere, as tall as
// the text or, past half the screen, scrolled (ScrolledText). The box keeps
// its text, so what it says, and copies, stays whole. Called once the box
// has its text and font, before it shows.
void ShowAllOfTheText(QMessageBox& box);

}  // namespace workarounds
