// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QtCore/qtconfigmacros.h>
#include <QSize>

QT_BEGIN_NAMESPACE
class QMessageBox;
QT_END_NAMESPACE

namespace workarounds {

// The room the box's monitor gives its text (forms::BoxRoomIn): the width
// of the label's lines, the height they may fill, and the largest size of a
// scrolled view.
struct TextRoom {
    int lineWidth = 1;
    int labelHeight = 0;
    QSize scrolled;
};

// Where the toolkit's label would not show the whole of `box`'s text in
// `room` (a run wider than the label, which it clips, or more lines than the
// room's height, which push the box past the screen's edge), puts a
// read-only view of it in the label's place: one that wraps a long run
// anywhere, as tall as the text or, past the room's scrolled size, scrolled
// (ScrolledText). The box keeps its text, so what it says, and copies, stays
// whole. Called once the box has its text and font, before it shows.
void ShowAllOfTheText(QMessageBox& box, const TextRoom& room);

}  // namespace workarounds
