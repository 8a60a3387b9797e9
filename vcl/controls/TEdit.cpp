// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "TEdit.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <limits>

#include "CaretBlink.h"
#include "EditAccessibility.h"
#include "Utf8.h"

namespace {

// Done before the QLineEdit part is made, which may already be asked for.
QWidget* WithEditAccessibility(QWidget* parent) {
    InstallEditAccessibility();
    return parent;
}

}  // namespace

TEdit::TEdit(QWidget* parent) : QLineEdit(WithEditAccessibility(parent)) {
    // A field holds whatever is typed or pasted into it; nothing is cut off.
    setMaxLength(std::numeric_limits<int>::max());
    connect(this, &QLineEdit::textChanged, this, [this] { caretBlink_.Update(*this); });
}

std::string TEdit::Text() const {
    return text().toStdString();
}

void TEdit::SetText(std::string_view text) {
    setText(FromUtf8(text));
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
    caretBlink_.Update(*this);
}
