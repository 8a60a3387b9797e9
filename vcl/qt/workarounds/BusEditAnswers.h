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

// (for BusAnswers) The editing requests of the accessibility bus, every
// method of the editable text interface, answered by their definitions: each
// answers true only where the text became what was asked (a copy, which
// answers nothing, gives the clipboard a text only where the range holds
// one and is shown), false where nothing was done: a read-only or
// hidden field, an empty range, a text the field refuses. Offsets count
// characters and are clamped to the object's text, an end below 0 standing
// for the text's end; InsertText takes at most the text's own characters,
// whatever length is named. The message's arguments are those its method
// announces; every such message gets its answer here.
void AnswerEditRequest(QAccessibleInterface& object, const QDBusMessage& message,
                       const QDBusConnection& bus);

}  // namespace workarounds
