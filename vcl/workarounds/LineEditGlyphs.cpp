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

// The toolkit tells where a line edit draws its caret, and nothing of where
// it draws a character. The field's text layout, which is its own, does: it
// is read here, and placed in the field as the caret shows it placed.

namespace {

QTextLayout* Layout(const QLineEdit& edit) {
    return QLineEditPrivate::get(const_cast<QLineEdit*>(&edit))->control->textLayout();
}

// The caret in the field, and the same caret in the layout: the field's
// margins and its scrolling lie between them.
QRect CaretInField(const QLineEdit& edit) {
    return edit.inputMethodQuery(Qt::ImCursorRectangle).toRect();
}

QPointF LayoutOrigin(const QLineEdit& edit) {
    const QWidgetLineControl* control =
        QLineEditPrivate::get(const_cast<QLineEdit*>(&edit))->control;
    return QPointF(CaretInField(edit).topLeft() - control->cursorRect().topLeft());
}

}  // namespace

QRectF GlyphBox(const QLineEdit& edit, qsizetype from, qsizetype to) {
    QTextLayout* layout = Layout(edit);
    if (layout->lineCount() == 0 || from < 0 || from >= to || to > layout->text().size()) {
        return {};
    }
    // The glyphs drawn for the characters, wherever the line's bidirectional
    // runs put them; their boxes span their advances.
    qreal left = std::numeric_limits<qreal>::max();
    qreal right = std::numeric_limits<qreal>::lowest();
    for (const QGlyphRun& run :
         layout->glyphRuns(static_cast<int>(from), static_cast<int>(to - from))) {
        const QRectF drawn = run.boundingRect();
        left = std::min(left, drawn.left());
        right = std::max(right, drawn.right());
    }
    if (left > right) {
        return {};
    }
    const QRect caret = CaretInField(edit);
    return {LayoutOrigin(edit).x() + left, static_cast<qreal>(caret.top()), right - left,
            static_cast<qreal>(caret.height())};
}

qsizetype GlyphAt(const QLineEdit& edit, QPointF point) {
    QTextLayout* layout = Layout(edit);
    if (layout->lineCount() == 0) {
        return -1;
    }
    const qreal x = point.x() - LayoutOrigin(edit).x();
    const int position = layout->lineAt(0).xToCursor(x, QTextLine::CursorOnCharacter);
    if (position < 0 || position >= layout->text().size()) {
        return -1;
    }
    const QRectF box = GlyphBox(edit, position, layout->nextCursorPosition(position));
    const bool inside = point.x() >= box.left() && point.x() < box.right() &&
                        point.y() >= box.top() && point.y() < box.bottom();
    return inside ? position : -1;
}
