// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

QT_BEGIN_NAMESPACE
class QLineEdit;
QT_END_NAMESPACE

namespace workarounds {

// Lets the caret of a focused field blink only while its text is short. The
// toolkit draws a field by measuring and drawing its whole line again, for a
// blink of the caret too, so a blinking caret in a text of a million
// characters would keep a core busy for as long as the field had the focus.
// Beyond that length the caret stands still, shown: while nobody types,
// nothing is drawn. A field keeps one and calls Update whenever its text or
// its focus has changed; with a short text the toolkit's blinking goes on
// untouched.
class CaretBlink : public QObject {
    Q_OBJECT

public:
    // True while the caret is held still: the field is then to show it
    // anew, as it does on a key's release, for the hold may have begun in
    // the hidden half of a blink, and would keep it hidden.
    [[nodiscard]] bool Update(QLineEdit& field);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool held_ = false;
    bool watching_ = false;
};

}  // namespace workarounds
