// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "MessageBoxText.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <algorithm>

#include "ScrolledText.h"

namespace workarounds {

namespace {

// The toolkit's box keeps its label this narrow, or to half the screen,
// unless a long word widens it.
constexpr int kLabelWidth = 500;
// The icon, its indent and the box's margins, with room to spare.
constexpr int kIconColumn = 120;
constexpr int kScrolledTextWidth = 640;

// Whether the toolkit's own label shows the whole text. The label wraps only
// where a line may break between words, clips a run wider than itself and
// never scrolls. It is at least as wide as the box's usual width, or half the
// screen, less the icon's column: a text whose every run fits that width, and
// whose lines fill at most a third of the screen, shows whole. Texts long
// enough to fill any screen are not measured at all.
bool LabelShowsAll(const QMessageBox& box, const QRect& screen) {
    constexpr qsizetype kSurelyTooLong = 20'000;
    const QString text = box.text();
    if (text.size() > kSurelyTooLong) {
        return false;
    }
    const QFontMetrics metrics(box.font());
    const int width = std::max(1, std::min(screen.width() / 2, kLabelWidth) - kIconColumn);
    const QRect needed =
        metrics.boundingRect(QRect(0, 0, width, screen.height()), Qt::TextWordWrap, text);
    return needed.width() <= width && needed.height() <= screen.height() / 3;
}

}  // namespace

// The label is found by the toolkit's name for it; without it the box stays
// as it is.
void ShowAllOfTheText(QMessageBox& box) {
    const QRect screen = box.screen()->availableGeometry();
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (label == nullptr || grid == nullptr || LabelShowsAll(box, screen)) {
        return;
    }
    const int index = grid->indexOf(label);
    if (index < 0) {
        return;
    }
    int row = 0;
    int column = 0;
    int rows = 0;
    int columns = 0;
    grid->getItemPosition(index, &row, &column, &rows, &columns);

    auto* view = new ScrolledText(box.text(), &box);
    view->FitWithin(QSize(std::min(screen.width() / 2, kScrolledTextWidth), screen.height() / 2));
    label->hide();
    grid->addWidget(view, row, column, rows, columns);
}

}  // namespace workarounds
