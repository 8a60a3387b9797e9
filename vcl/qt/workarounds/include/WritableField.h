// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QtCore/qtconfigmacros.h>
#include <QtGlobal>

QT_BEGIN_NAMESPACE
class QString;
QT_END_NAMESPACE

namespace workarounds {

// A line edit that has a way of its own to write its whole text. Assistive
// technologies write through it, as the program does, so that the field's
// text has one way in, and paste through it; a line edit without it is
// written as the toolkit writes any, and takes no paste of theirs.
class WritableField {
public:
    virtual void WriteText(const QString& text) = 0;

    // Pastes the clipboard's text at the UTF-16 index, as the field's own
    // paste does, which may refuse it; whether the text changed.
    virtual bool PasteAt(qsizetype index) = 0;

    // The most UTF-16 units of a text the field may take: a longer one is
    // refused before anything is made of it.
    virtual qsizetype LongestText() const = 0;

protected:
    WritableField() = default;
    WritableField(const WritableField&) = default;
    WritableField& operator=(const WritableField&) = default;
    ~WritableField() = default;
};

}  // namespace workarounds
