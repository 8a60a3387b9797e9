// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "MinimisedBox.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace workarounds {

namespace {

// Hears the box's changes of state before the box itself does; the state is
// the new one by then.
class Unminimiser : public QObject {
public:
    explicit Unminimiser(QWidget& box) : QObject(&box), box_(box) { box.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &box_ && event->type() == QEvent::WindowStateChange && box_.isMinimized()) {
            // Once the toolkit has taken the manager's change in.
            QTimer::singleShot(0, this, [this] {
                box_.setWindowState(box_.windowState() & ~Qt::WindowMinimized);
                box_.show();
                box_.activateWindow();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& box_;
};

}  // namespace

void KeepFromMinimising(QWidget& box) {
    new Unminimiser(box);  // owned by the box
}

}  // namespace workarounds
