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

// Where the layout lies in the field: the caret as the field shows it, and
// the same caret in the layout, with the field's margins and its scrolling
// between them. Each costs a walk along the line, so it is found once a
// question.
struct Placement {
    QRect caret;
    qreal left = 0;  // the layout's x = 0, in the field
};

Placement Place(const QLineEdit& edit) {
    const QWidgetLineControl* control =
        QLineEditPrivate::get(const_cast<QLineEdit*>(&edit))->control;
    const QRect caret = edit.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    return {caret, static_cast<qreal>(caret.left() - control->cursorRect().left())};
}

// The glyphs drawn for the characters from..to, wherever the line's
// bidirectional runs put them, in the field; their boxes span their
// advances.
QRectF Drawn(QTextLayout& layout, const Placement& placement, qsizetype from, qsizetype to) {
    if (layout.lineCount() == 0 || from < 0 || from >= to || to > layout.text().size()) {
        return {};
    }
    qreal left = std::numeric_limits<qreal>::max();
    qreal right = std::numeric_limits<qreal>::lowest();
    for (const QGlyphRun& run :
         layout.glyphRuns(static_cast<int>(from), static_cast<int>(to - from))) {
        const QRectF drawn = run.boundingRect();
        left = std::min(left, drawn.left());
        right = std::max(right, drawn.right());
    }
    if (left > right) {
        return {};
    }
    return {placement.left + left, static_cast<qreal>(placement.caret.top()), right - left,
            static_cast<qreal>(placement.caret.height())};
}

}  // namespace

QRectF GlyphBox(const QLineEdit& edit, qsizetype from, qsizetype to) {
    return Drawn(*Layout(edit), Place(edit), from, to);
}

qsizetype GlyphAt(const QLineEdit& edit, QPointF point) {
    QTextLayout* layout = Layout(edit);
    if (layout->lineCount() == 0) {
        return -1;
    }
    const Placement placement = Place(edit);
    const int position =
        layout->lineAt(0).xToCursor(point.x() - placement.left, QTextLine::CursorOnCharacter);
    if (position < 0 || position >= layout->text().size()) {
        return -1;
    }
    const QRectF box = Drawn(*layout, placement, position, layout->nextCursorPosition(position));
    const bool inside = point.x() >= box.left() && point.x() < box.right() &&
                        point.y() >= box.top() && point.y() < box.bottom();
    return inside ? position : -1;
}
