// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

// The toolkit's private headers use the keywords the project turns off; they
// come first, before any other header has read that switch.
#undef QT_NO_KEYWORDS
#include <QtWidgets/private/qlineedit_p.h>
#include <QtWidgets/private/qwidgetlinecontrol_p.h>

#include "LineEditGlyphs.h"

#include <QGlyphRun>
#include <QLineEdit>
#include <QTextLayout>
#include <algorithm>
#include <limits>
#include <utility>

namespace workarounds {

// The toolkit tells where a line edit draws its caret, and nothing of where
// it draws a character. The field's text layout, which is its own, does: it
// is read here, and placed in the field as the caret shows it placed.

namespace {

QLineEditPrivate* Private(const QLineEdit& edit) {
    return QLineEditPrivate::get(const_cast<QLineEdit*>(&edit));
}

// The glyphs drawn for the characters from..to, wherever the line's
// bidirectional runs put them, in the layout's x; their boxes span their
// advances. Empty when there are none.
std::pair<qreal, qreal> Drawn(QTextLayout& layout, qsizetype from, qsizetype to) {
    if (layout.lineCount() == 0 || from < 0 || from >= to || to > layout.text().size()) {
        return {0, 0};
    }
    qreal left = std::numeric_limits<qreal>::max();
    qreal right = std::numeric_limits<qreal>::lowest();
    for (const QGlyphRun& run :
         layout.glyphRuns(static_cast<int>(from), static_cast<int>(to - from))) {
        const QRectF drawn = run.boundingRect();
        left = std::min(left, drawn.left());
        right = std::max(right, drawn.right());
    }
    return left <= right ? std::pair{left, right} : std::pair<qreal, qreal>{0, 0};
}

}  // namespace

// The caret as the field shows it, against the same caret in the layout,
// gives the field's margins and its scrolling between them. Each costs a
// walk along the whole line, milliseconds at a megabyte of mixed scripts,
// so the margins are kept while the field's size, font and style stay, and
// only its scrolling, which the caret moves, is read anew.
LineEditGlyphs::Placement LineEditGlyphs::Place() const {
    const QLineEditPrivate* field = Private(edit_);
    const bool same = placed_.size == edit_.size() && placed_.margins == edit_.textMargins() &&
                      placed_.font == edit_.font() && placed_.style == edit_.style() &&
                      placed_.frame == edit_.hasFrame() && placed_.vscroll == field->vscroll &&
                      placed_.height > 0;
    if (!same) {
        const QRect caret = edit_.inputMethodQuery(Qt::ImCursorRectangle).toRect();
        placed_ = {edit_.size(),
                   edit_.textMargins(),
                   edit_.font(),
                   edit_.style(),
                   edit_.hasFrame(),
                   field->vscroll,
                   caret.top(),
                   caret.height(),
                   caret.left() - field->control->cursorRect().left() + field->hscroll};
    }
    return placed_;
}

QRectF LineEditGlyphs::Box(qsizetype from, qsizetype to) const {
    const auto [left, right] = Drawn(*Private(edit_)->control->textLayout(), from, to);
    if (left >= right) {
        return {};
    }
    const Placement placement = Place();
    const qreal origin = placement.unscrolledLeft - Private(edit_)->hscroll;
    return {origin + left, static_cast<qreal>(placement.top), right - left,
            static_cast<qreal>(placement.height)};
}

qsizetype LineEditGlyphs::At(QPointF point) const {
    QTextLayout* layout = Private(edit_)->control->textLayout();
    if (layout->lineCount() == 0) {
        return -1;
    }
    const Placement placement = Place();
    const qreal origin = placement.unscrolledLeft - Private(edit_)->hscroll;
    const int position =
        layout->lineAt(0).xToCursor(point.x() - origin, QTextLine::CursorOnCharacter);
    if (position < 0 || position >= layout->text().size()) {
        return -1;
    }
    const QRectF box = Box(position, layout->nextCursorPosition(position));
    const bool inside = point.x() >= box.left() && point.x() < box.right() &&
                        point.y() >= box.top() && point.y() < box.bottom();
    return inside ? position : -1;
}

}  // namespace workarounds
