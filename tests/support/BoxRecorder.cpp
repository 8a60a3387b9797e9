// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "BoxRecorder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <utility>

BoxRecorder::BoxRecorder(Inspector inspect) : inspect_(std::move(inspect)) {
    // A filter on the application sees the events of every object in its thread, so a box needs no
    // registering before it opens.
    QApplication::instance()->installEventFilter(this);
}

BoxRecorder::~BoxRecorder() {
    QApplication::instance()->removeEventFilter(this);
}

bool BoxRecorder::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show) {
        if (auto* box = qobject_cast<QMessageBox*>(watched)) {
            // Copied at the show event, because the box may be gone by the time the test reads the
            // record.
            seen_.push_back(
                {box->windowTitle(), box->text(), box->icon(),
                 static_cast<int>(box->standardButtons()), static_cast<int>(box->buttons().size()),
                 static_cast<int>(box->textFormat()), QWidget::mouseGrabber() != nullptr});
            // Inspected and answered from the box's own loop, once it runs; a
            // box gone by then takes the timer with it.
            QTimer::singleShot(0, box, [this, box] {
                // The inspector may close and delete the box; this pointer then turns null, where
                // `box` would dangle.
                const QPointer<QMessageBox> alive = box;
                if (inspect_) {
                    inspect_(*box);
                }
                if (alive == nullptr) {
                    return;
                }
                // A box without an OK button is rejected instead, so its loop ends either way.
                if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
                    ok->click();
                } else {
                    box->reject();
                }
            });
        }
    }
    // The base class returns false, so the box still gets its show event.
    return QObject::eventFilter(watched, event);
}
