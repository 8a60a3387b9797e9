// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QtCore/qtconfigmacros.h>

QT_BEGIN_NAMESPACE
class QFont;
QT_END_NAMESPACE

namespace controls {

// The height of a line of text in `font`, as layouts are made: the ascent and
// the descent, each rounded up to whole pixels.
int TextHeight(const QFont& font);

}  // namespace controls
