#include "ErrorBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

void ShowErrorBox(QWidget* owner, const QString& title, const QString& text) {
    const QPointer<QWidget> active = QApplication::activeWindow();
    const QPointer<QWidget> focus = QApplication::focusWidget();

    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok,
                    active != nullptr ? active.data() : owner);
    // The text quotes what the user typed: it is shown as it stands, never
    // read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();

    if (active != nullptr) {
        active->activateWindow();
    }
    if (focus != nullptr) {
        focus->setFocus(Qt::ActiveWindowFocusReason);
    }
}
