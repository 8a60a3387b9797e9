/*
 * A plain-text label without focus that resizes itself to its text's rounded width and its font's
 * line height on each font change; after a change of text alone, the caller runs AdjustBounds.
 */
#include "TLabel.h"

#include <QEvent>
#include <QFontMetricsF>
#include <cmath>

#include "TextMetrics.h"

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
    // A caption is shown as it stands, never read as markup.
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::NoFocus);
}

void TLabel::AdjustBounds() {
    const QFontMetricsF metrics(font());
    const auto width = static_cast<int>(std::lround(metrics.horizontalAdvance(text())));
    resize(width, TextHeight(font()));
}

void TLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        AdjustBounds();
    }
}
