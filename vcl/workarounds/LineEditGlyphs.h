// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QPointF>
#include <QRectF>
#include <QtGlobal>

QT_BEGIN_NAMESPACE
class QLineEdit;
QT_END_NAMESPACE

// Where a line edit draws its characters, read from the very layout it draws
// them with, in the field's own coordinates: right to left as well as left
// to right, and wherever the caret stands. Positions are UTF-16 indices into
// the text the field shows.

// The box of the characters from..to, drawn as one cluster or a few; empty
// when they are not laid out.
QRectF GlyphBox(const QLineEdit& edit, qsizetype from, qsizetype to);

// The index of the character drawn at point, or -1 where none is.
qsizetype GlyphAt(const QLineEdit& edit, QPointF point);
