// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "TLabel.h"

#include <QEvent>
#include <QFontMetricsF>
#include <cmath>

#include "TextMetrics.h"
#include "Utf8.h"

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
    // A caption is shown as it stands, never read as markup.
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::NoFocus);
}

std::string TLabel::Caption() const {
    return QLabel::text().toStdString();
}

void TLabel::SetCaption(std::string_view caption) {
    // The size stays as it is until AdjustBounds next runs.
    QLabel::setText(utf8::ToQString(caption));
}

void TLabel::AdjustBounds() {
    const QFontMetricsF metrics(font());
    const auto width = static_cast<int>(std::lround(metrics.horizontalAdvance(QLabel::text())));
    resize(width, controls::TextHeight(font()));
}

void TLabel::showEvent(QShowEvent* event) {
    QLabel::showEvent(event);
    if (onScreen_) {
        return;
    }
    QWindow* screenWindow = window()->windowHandle();
    // With no native window to watch, or one already exposed, there is no first exposure to wait
    // for.
    if (screenWindow == nullptr || screenWindow->isExposed()) {
        CameOnScreen();
    } else if (awaited_ != screenWindow) {
        // A label shown again before the exposure finds the same window and adds nothing; once
        // another window is awaited, eventFilter ignores the events of the former.
        awaited_ = screenWindow;
        screenWindow->installEventFilter(this);
    }
}

void TLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    // Earlier font changes need no measuring, as CameOnScreen measures in the font set by then.
    if (event->type() == QEvent::FontChange && onScreen_) {
        AdjustBounds();
    }
}

bool TLabel::eventFilter(QObject* watched, QEvent* event) {
    // The window's own handling of its exposure draws it; this comes first.
    if (watched == awaited_ && event->type() == QEvent::Expose && awaited_->isExposed()) {
        // An expose event also tells that a window is no longer exposed, hence the isExposed()
        // test.
        CameOnScreen();
    }
    return QLabel::eventFilter(watched, event);
}

void TLabel::CameOnScreen() {
    // showEvent can come here without having installed a filter.
    if (awaited_ != nullptr) {
        awaited_->removeEventFilter(this);
        awaited_ = nullptr;
    }
    onScreen_ = true;
    AdjustBounds();
}
