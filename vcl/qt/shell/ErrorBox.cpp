// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "ErrorBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>

#include "BusText.h"
#include "DestroyedWindow.h"
#include "MessageBoxCopy.h"
#include "MessageBoxText.h"
#include "MinimisedBox.h"
#include "TForm.h"
#include "WindowGeometry.h"

using workarounds::BusText;
using workarounds::CopyOnCtrlC;
using workarounds::KeepFromMinimising;
using workarounds::ShowAllOfTheText;
using workarounds::WatchForDestruction;

namespace shell {

namespace {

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
    const forms::BoxRoom room = forms::BoxRoomIn(
        form != nullptr
            ? form->MonitorArea()
            : forms::MonitorAreaFor(parent != nullptr ? parent->frameGeometry() : QRect()));
    ShowAllOfTheText(box, {room.lineWidth, room.labelHeight, room.scrolledText});
    KeepFromMinimising(box);
    CopyOnCtrlC(box);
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
