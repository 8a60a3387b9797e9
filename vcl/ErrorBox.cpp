#include "ErrorBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QPointer>
#include <QShortcut>

namespace {

// The box as the system's message box copies it: caption, text and buttons
// between rules.
QString BoxAsText(const QMessageBox& box) {
    const QString rule = QStringLiteral("---------------------------\n");
    QString buttons;
    for (const QAbstractButton* button : box.buttons()) {
        buttons += button->text().remove(QLatin1Char('&')) + QStringLiteral("   ");
    }
    return rule + box.windowTitle() + QLatin1Char('\n') + rule + box.text() + QLatin1Char('\n') +
           rule + buttons + QLatin1Char('\n') + rule;
}

}  // namespace

void ShowErrorBox(QWidget* owner, const QString& title, const QString& text) {
    const QPointer<QWidget> active = QApplication::activeWindow();
    const QPointer<QWidget> focus = QApplication::focusWidget();

    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok,
                    active != nullptr ? active.data() : owner);
    // The text quotes what the user typed: it is shown as it stands, never
    // read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    // Ctrl+C copies the box, which the toolkit does only on Windows.
    const QShortcut copy(QKeySequence::Copy, &box,
                         [&box] { QGuiApplication::clipboard()->setText(BoxAsText(box)); });
    box.exec();

    if (active != nullptr) {
        active->activateWindow();
    }
    if (focus != nullptr) {
        focus->setFocus(Qt::ActiveWindowFocusReason);
    }
}
