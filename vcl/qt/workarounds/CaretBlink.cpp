// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "CaretBlink.h"

#include <QEvent>
#include <QLineEdit>
#include <string_view>

namespace workarounds {

namespace {

// Far beyond any number, and short enough that a blink costs a small part
// of a millisecond.
constexpr qsizetype kLongestBlinkingText = 10'000;

// The object that blinks: the field's line control, a child of the field
// that the toolkit keeps to itself. Its timer turns the caret on and off;
// every key, click and entry of the focus shows the caret and starts that
// timer again.
QObject* LineControl(const QLineEdit& field) {
    for (QObject* child : field.children()) {
        if (std::string_view(child->metaObject()->className()) == "QWidgetLineControl") {
            return child;
        }
    }
    return nullptr;
}

}  // namespace

bool CaretBlink::Update(QLineEdit& field) {
    held_ = field.hasFocus() && field.text().size() > kLongestBlinkingText;
    if (held_ && !watching_) {
        if (QObject* control = LineControl(field); control != nullptr) {
            control->installEventFilter(this);
            watching_ = true;
        }
    }
    return held_;
}

bool CaretBlink::eventFilter(QObject* watched, QEvent* event) {
    // Its one other timer serves keypad navigation, which a desktop lacks.
    if (held_ && event->type() == QEvent::Timer) {
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace workarounds
