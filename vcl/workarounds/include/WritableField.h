// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QtCore/qtconfigmacros.h>

QT_BEGIN_NAMESPACE
class QString;
QT_END_NAMESPACE

namespace workarounds {

// A line edit that has a way of its own to write its whole text. Assistive
// technologies write through it, as the program does, so that the field's
// text has one way in; a line edit without it is written as the toolkit
// writes any.
class WritableField {
public:
    virtual void WriteText(const QString& text) = 0;

protected:
    WritableField() = default;
    WritableField(const WritableField&) = default;
    WritableField& operator=(const WritableField&) = default;
    ~WritableField() = default;
};

}  // namespace workarounds
