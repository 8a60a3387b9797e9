// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QtCore/qtconfigmacros.h>

QT_BEGIN_NAMESPACE
class QAccessibleInterface;
class QDBusConnection;
class QDBusMessage;
QT_END_NAMESPACE

namespace workarounds {

// (for BusAnswers) The text questions of the accessibility bus that the
// program answers itself: the text at, before and after an offset and the
// string at it, by the assistive technologies' definition of each boundary;
// the character at an offset as its code point; the box of a range and the
// ranges within a box, at a cost bounded by the text. The message's
// arguments are those its method announces. Returns false, having sent
// nothing, for any other question.
bool AnswerTextQuestion(QAccessibleInterface& object, const QDBusMessage& message,
                        const QDBusConnection& bus);

// The text interface's methods that the toolkit's bridge of 6.4 does not
// announce and the program answers, as introspection data; and its name, by
// which a bridge that announces it is known.
extern const char* const MoreTextMethods;
extern const char* const MoreTextMethodsName;

}  // namespace workarounds
