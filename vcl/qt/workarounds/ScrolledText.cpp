// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "ScrolledText.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextLine>
#include <algorithm>
#include <cmath>

namespace workarounds {

namespace {

// Up to this length the text may wrap at word boundaries: the search for one
// within a long run grows with the square of the run.
constexpr qsizetype kWordWrapLimit = 20'000;

}  // namespace

ScrolledText::ScrolledText(const QString& text, QWidget* parent)
    : QAbstractScrollArea(parent), text_(text) {
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    // The bar is always there, so that its coming cannot change the width and
    // force a second layout.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // It reads as a label does, on the window's own background.
    viewport()->setBackgroundRole(QPalette::Window);
    layout_.setText(text_);
    layout_.setCacheEnabled(true);
    QTextOption option;
    option.setWrapMode(text_.size() <= kWordWrapLimit ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                                      : QTextOption::WrapAnywhere);
    layout_.setTextOption(option);
}

void ScrolledText::FitWithin(QSize most) {
    // Without a frame the view's width is its viewport's.
    LayOut(most.width());
    if (textHeight_ <= most.height()) {
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setFixedSize(most.width(), textHeight_);
    } else {
        setFixedSize(most);
    }
}

void ScrolledText::LayOut(int width) {
    if (width == laidOutWidth_) {
        return;
    }
    laidOutWidth_ = width;
    layout_.setFont(font());
    layout_.beginLayout();
    qreal height = 0;
    for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout_.endLayout();
    textHeight_ = static_cast<int>(std::ceil(height));
    UpdateScrollRange();
}

void ScrolledText::UpdateScrollRange() {
    const int page = viewport()->height();
    verticalScrollBar()->setRange(0, std::max(0, textHeight_ - page));
    verticalScrollBar()->setPageStep(page);
    verticalScrollBar()->setSingleStep(QFontMetrics(font()).lineSpacing());
}

void ScrolledText::paintEvent(QPaintEvent* event) {
    LayOut(viewport()->width());
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::WindowText));
    const int top = verticalScrollBar()->value() + event->rect().top();
    const int bottom = verticalScrollBar()->value() + event->rect().bottom();
    // The lines lie in order, so the first one in view is found by halving.
    int first = 0;
    int last = layout_.lineCount();
    while (first < last) {
        const int middle = first + (last - first) / 2;
        const QTextLine line = layout_.lineAt(middle);
        if (line.y() + line.height() < top) {
            first = middle + 1;
        } else {
            last = middle;
        }
    }
    const QPointF offset(0, -verticalScrollBar()->value());
    for (int i = first; i < layout_.lineCount(); ++i) {
        const QTextLine line = layout_.lineAt(i);
        if (line.y() > bottom) {
            break;
        }
        line.draw(&painter, offset);
    }
}

void ScrolledText::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    LayOut(viewport()->width());
    UpdateScrollRange();
}

void ScrolledText::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        laidOutWidth_ = -1;
        LayOut(viewport()->width());
    }
}

}  // namespace workarounds
