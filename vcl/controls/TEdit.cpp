// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "TEdit.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <limits>

#include "CaretBlink.h"
#include "Utf8.h"

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
    // A field holds whatever is typed or pasted into it; nothing is cut off.
    setMaxLength(std::numeric_limits<int>::max());
    connect(this, &QLineEdit::textChanged, this, &TEdit::UpdateCaretBlink);
}

std::string TEdit::Text() const {
    return QLineEdit::text().toStdString();
}

void TEdit::SetText(std::string_view text) {
    QLineEdit::setText(FromUtf8(text));
}

void TEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // The toolkit selects only on Tab and Backtab. Here every entry selects,
    // except a left click, which places the caret, and a return of the focus
    // to the window or from a popup, which keeps the selection as it was.
    const Qt::FocusReason reason = event->reason();
    const bool leftClick =
        reason == Qt::MouseFocusReason && QGuiApplication::mouseButtons().testFlag(Qt::LeftButton);
    const bool returning = reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
    if (!leftClick && !returning) {
        selectAll();
    }
    UpdateCaretBlink();
}

void TEdit::UpdateCaretBlink() {
    if (caretBlink_.Update(*this)) {
        // A key's release shows the caret and starts its blink again; the
        // field's own handler does, without the key going anywhere else.
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier);
        QLineEdit::keyReleaseEvent(&release);
    }
}
