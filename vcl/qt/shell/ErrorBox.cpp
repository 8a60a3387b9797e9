// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "ErrorBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QShortcut>
#include <QTimer>
#include <algorithm>

#include "BusText.h"
#include "DestroyedWindow.h"
#include "ScrolledText.h"
#include "TForm.h"
#include "WindowGeometry.h"

using workarounds::BusText;
using workarounds::WatchForDestruction;

namespace shell {

namespace {

// The box as Ctrl+C copies it: caption, text and buttons, each part between
// dashed rules, as plain text that reads well wherever it is pasted.
QString BoxAsText(const QMessageBox& box) {
    const QString rule = QStringLiteral("---------------------------\n");
    QString buttons;
    for (const QAbstractButton* button : box.buttons()) {
        buttons += button->text().remove(QLatin1Char('&')) + QStringLiteral("   ");
    }
    return rule + box.windowTitle() + QLatin1Char('\n') + rule + box.text() + QLatin1Char('\n') +
           rule + buttons + QLatin1Char('\n') + rule;
}

// Whether the toolkit's own label shows the whole text. The label wraps only
// where a line may break between words, clips a run wider than itself and
// never scrolls: a text whose every run fits the room's line width, and whose
// lines fit its label height, shows whole (forms::BoxRoomIn). Texts long
// enough to fill any screen are not measured at all.
bool LabelShowsAll(const QMessageBox& box, const forms::BoxRoom& room) {
    constexpr qsizetype kSurelyTooLong = 20'000;
    const QString text = box.text();
    if (text.size() > kSurelyTooLong) {
        return false;
    }
    const QFontMetrics metrics(box.font());
    const int width = room.lineWidth;
    const QRect needed = metrics.boundingRect(QRect(0, 0, width, std::max(1, room.labelHeight)),
                                              Qt::TextWordWrap, text);
    return needed.width() <= width && needed.height() <= room.labelHeight;
}

// Puts a read-only view of the text in the label's place where the label
// would not show it all: one that wraps a long run anywhere, as tall as the
// text or, past half the screen, scrolled. The box keeps its text, so what it
// says, and copies, stays whole. The label is found by the toolkit's name for
// it; without it the box stays as it is.
void ShowAllOfTheText(QMessageBox& box, const QRect& monitor) {
    const forms::BoxRoom room = forms::BoxRoomIn(monitor);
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
    view->FitWithin(room.scrolledText);
    label->hide();
    grid->addWidget(view, row, column, rows, columns);
}

// Assistive technologies read the box's text from its label, over a bus that
// would cut it short at a NUL: they are told the text with a stand-in for
// each, while the label shows it as it stands.
void TellWholeText(QMessageBox& box) {
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        label->setAccessibleName(BusText(box.text()));
    }
}

// The box opens centred on the monitor of the window it belongs to, as the
// system's message box does, not over the window itself.
class PlacedBox : public QMessageBox {
public:
    PlacedBox(const QString& title, const QString& text, QWidget* parent)
        : QMessageBox(QMessageBox::Critical, title, text, QMessageBox::Ok, parent),
          form_(qobject_cast<const TForm*>(parent)) {}

protected:
    void showEvent(QShowEvent* event) override {
        // The box has its final size once the toolkit's own handler is done,
        // before it goes to the screen.
        QMessageBox::showEvent(event);
        if (form_ != nullptr) {
            move(form_->CentredOnMonitor(frameGeometry().size()));
        }
    }

    // The box asks for no minimising, as the system's box has none, but some
    // window managers (openbox, kwin) offer it for every dialog all the same,
    // and minimise the window it belongs to with it: nothing would be left on
    // the screen while the box holds the program. It comes back at once.
    void changeEvent(QEvent* event) override {
        QMessageBox::changeEvent(event);
        if (event->type() == QEvent::WindowStateChange && isMinimized()) {
            QTimer::singleShot(0, this, [this] {
                setWindowState(windowState() & ~Qt::WindowMinimized);
                show();
                activateWindow();
            });
        }
    }

private:
    QPointer<const TForm> form_;  // else the toolkit's place, over the parent
};

}  // namespace

void ShowErrorBox(QWidget* owner, const QString& title, const QString& text) {
    const QPointer<QWidget> active = QApplication::activeWindow();
    const QPointer<QWidget> focus = QApplication::focusWidget();

    QWidget* parent = active != nullptr ? active.data() : owner;
    PlacedBox box(title, text, parent);
    // The text quotes what the user typed: it is shown as it stands, never
    // read as markup.
    box.setTextFormat(Qt::PlainText);
    TellWholeText(box);
    box.setWindowModality(Qt::ApplicationModal);
    // The system's box has a plain OK, without the style's check mark, which
    // the style draws against the button's text.
    if (QAbstractButton* ok = box.button(QMessageBox::Ok)) {
        ok->setIcon(QIcon());
    }
    // The room the box's monitor gives: that of the window it belongs to.
    const auto* form = qobject_cast<const TForm*>(parent);
    ShowAllOfTheText(
        box, form != nullptr
                 ? form->MonitorArea()
                 : forms::MonitorAreaFor(parent != nullptr ? parent->frameGeometry() : QRect()));
    // Ctrl+C copies the box, which the toolkit does only on Windows.
    const QShortcut copy(QKeySequence::Copy, &box,
                         [&box] { QGuiApplication::clipboard()->setText(BoxAsText(box)); });
    // A box that another program destroys is dismissed, as by OK: the window
    // behind it takes input again.
    WatchForDestruction(box, [&box] { box.done(QMessageBox::Ok); });
    box.exec();

    if (active != nullptr) {
        active->activateWindow();
    }
    if (focus != nullptr) {
        focus->setFocus(Qt::ActiveWindowFocusReason);
    }
}

}  // namespace shell
