/*
 * Polls from the event loop every 10 ms for a visible modal message box, hands it to the armed
 * inspector and closes it with OK, or gives up after five seconds.
 */
#include "NextBox.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QTimer>

namespace {

BoxInspector pending;
bool inspected = false;

void Poll(QDeadlineTimer deadline) {
    if (!pending || deadline.hasExpired()) {
        return;
    }
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        box != nullptr && box->isVisible()) {
        // Emptied before the call, so the inspector runs once for each arming.
        std::exchange(pending, nullptr)(*box);
        inspected = true;
        box->done(QMessageBox::Ok);
        return;
    }
    QTimer::singleShot(10, [deadline] { Poll(deadline); });
}

}  // namespace

void InspectNextMessageBox(BoxInspector inspect) {
    pending = std::move(inspect);
    inspected = false;
    const QDeadlineTimer deadline(5000);
    QTimer::singleShot(0, [deadline] { Poll(deadline); });
}

bool NextMessageBoxInspected() {
    pending = nullptr;
    return inspected;
}
