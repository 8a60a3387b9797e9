/*
 * Polls for the next modal message box, copies what it shows into `seen` and closes it with OK.
 * Each poll carries the generation it was armed with and stops once that is no longer current.
 */
#include "ModalBoxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QTimer>

namespace {

std::optional<SeenMessageBox> seen;
int generation = 0;

void Poll(int armed, QDeadlineTimer deadline) {
    if (armed != generation || deadline.hasExpired()) {
        return;
    }
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        box != nullptr && box->isVisible()) {
        seen = SeenMessageBox{box->windowTitle(), box->text(), box->icon(),
                              static_cast<int>(box->standardButtons()),
                              static_cast<int>(box->buttons().size())};
        seen->textFormat = static_cast<int>(box->textFormat());
        seen->mouseGrabbed = QWidget::mouseGrabber() != nullptr;
        box->done(QMessageBox::Ok);
        return;
    }
    QTimer::singleShot(10, [armed, deadline] { Poll(armed, deadline); });
}

}  // namespace

void AnswerNextMessageBox(int timeoutMs) {
    seen.reset();
    // Arming again retires the earlier watcher: a poll armed as 1 finds the generation at 2 and
    // stops.
    const int armed = ++generation;
    const QDeadlineTimer deadline(timeoutMs);
    QTimer::singleShot(0, [armed, deadline] { Poll(armed, deadline); });
}

std::optional<SeenMessageBox> TakeSeenMessageBox() {
    // Raised here too, so a watcher that met no box cannot close a later one.
    ++generation;
    return std::exchange(seen, std::nullopt);
}
