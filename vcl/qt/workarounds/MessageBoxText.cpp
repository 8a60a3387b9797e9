// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "MessageBoxText.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <algorithm>

#include "ScrolledText.h"

namespace workarounds {

namespace {

// Whether the toolkit's own label shows the whole text. The label wraps only
// where a line may break between words, clips a run wider than itself and
// never scrolls: a text whose every run fits the room's line width, and whose
// lines fit its height, shows whole. Texts long enough to fill any screen are
// not measured at all.
bool LabelShowsAll(const QMessageBox& box, const TextRoom& room) {
    constexpr qsizetype kSurelyTooLong = 20'000;
    const QString text = box.text();
    if (text.size() > kSurelyTooLong) {
        return false;
    }
    const QFontMetrics metrics(box.font());
    const QRect needed = metrics.boundingRect(
        QRect(0, 0, room.lineWidth, std::max(1, room.labelHeight)), Qt::TextWordWrap, text);
    return needed.width() <= room.lineWidth && needed.height() <= room.labelHeight;
}

}  // namespace

// The label is found by the toolkit's name for it; without it the box stays
// as it is.
void ShowAllOfTheText(QMessageBox& box, const TextRoom& room) {
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (label == nullptr || grid == nullptr || LabelShowsAll(box, room)) {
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
    view->FitWithin(room.scrolled);
    label->hide();
    grid->addWidget(view, row, column, rows, columns);
}

}  // namespace workarounds
