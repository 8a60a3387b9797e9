// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

// A bare Qt program, none of the platform layer's: a window, an error box
// with "box" (with "nul", one whose text is "12", a NUL and "3"), or with
// "modal" the window and an error box over it, which says "minimised" once
// the toolkit has taken in its minimising. The start
// and window manager tests run it where the program mends a fault of the
// toolkit, to show the toolkit has the fault still.

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstring>

namespace {

// Tells of the box's minimising, and changes nothing.
class MinimisingTold : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<QWidget*>(watched);
        if (box != nullptr && event->type() == QEvent::WindowStateChange && box->isMinimized()) {
            QTimer::singleShot(0, this, [] {
                std::puts("minimised");
                std::fflush(stdout);
            });
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    const QApplication application(argc, argv);
    if (argc > 1 && (std::strcmp(argv[1], "box") == 0 || std::strcmp(argv[1], "nul") == 0)) {
        const QString text = std::strcmp(argv[1], "nul") == 0 ? QString::fromUtf16(
                                                                    u"12\0"
                                                                    u"3",
                                                                    4)
                                                              : QStringLiteral("box");
        QMessageBox::critical(nullptr, QStringLiteral("bare"), text);
        std::puts("dismissed");
        std::fflush(stdout);
    }
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.show();
    MinimisingTold told;
    if (argc > 1 && std::strcmp(argv[1], "modal") == 0) {
        QTimer::singleShot(0, &window, [&window, &told] {
            QMessageBox box(QMessageBox::Critical, QStringLiteral("bare box"),
                            QStringLiteral("box"), QMessageBox::Ok, &window);
            box.installEventFilter(&told);
            box.exec();
        });
    }
    return QApplication::exec();
}
