// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>
#include <QMargins>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QtGlobal>

QT_BEGIN_NAMESPACE
class QLineEdit;
class QStyle;
QT_END_NAMESPACE

namespace workarounds {

// Where a line edit draws its characters, read from the very layout it draws
// them with, in the field's own coordinates: right to left as well as left
// to right, and wherever the caret stands. Positions are UTF-16 indices into
// the text the field shows. It reads the field, which must outlive it.
class LineEditGlyphs {
public:
    explicit LineEditGlyphs(const QLineEdit& edit) : edit_(edit) {}

    // The box of the characters from..to, drawn as one cluster or a few;
    // empty when they are not laid out.
    QRectF Box(qsizetype from, qsizetype to) const;

    // The index of the character drawn at point, or -1 where none is.
    qsizetype At(QPointF point) const;

private:
    // Where the layout lies in the field: the line's top and height, and the
    // field's x of the layout's x = 0 when the text is not scrolled, with
    // what they depend on.
    struct Placement {
        QSize size;
        QMargins margins;
        QFont font;
        const QStyle* style = nullptr;
        bool frame = false;
        int vscroll = 0;
        int top = 0;
        int height = 0;
        int unscrolledLeft = 0;
    };

    Placement Place() const;

    const QLineEdit& edit_;
    mutable Placement placed_;
};

}  // namespace workarounds
