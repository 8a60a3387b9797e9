// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "TButton.h"

#include <QKeyEvent>

#include "EventDispatch.h"
#include "ModalBlocking.h"
#include "Utf8.h"

TButton::TButton(QWidget* parent) : QPushButton(parent) {
    // Outside a dialog no button is a default button; it must not become one
    // on focus either, whatever the style says.
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        // Keys and mouse cannot reach a button behind a modal window; an
        // assistive technology's "press" can.
        if (workarounds::IsBlockedByModalWindow(*this)) {
            return;
        }
        controls::DispatchEvent([this] {
            if (OnClick) {
                OnClick(this);
            }
        });
    });
}

std::string TButton::Caption() const {
    return QPushButton::text().toStdString();
}

void TButton::SetCaption(std::string_view caption) {
    QPushButton::setText(utf8::ToQString(caption));
}

void TButton::keyPressEvent(QKeyEvent* event) {
    // Enter on a focused button clicks it on every style; the toolkit does so
    // only for default buttons.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}
