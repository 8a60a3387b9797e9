// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

// A bare Qt program, none of the platform layer's: a window captioned "bare",
// 300 x 100; with "box" an error box first (with "nul", one whose text is
// "12", a NUL and "3"), or with "modal" the window and an error box over it,
// which says "minimised" once the toolkit has taken in its minimising, or
// with "end" the window that closes itself and quits as soon as it has
// painted its first frame, as a user's quick close would. The
// canaries run it where the program mends a fault of the toolkit, to show the
// toolkit has the fault still. Once the window shows it prints the outer
// size the toolkit believes, WxH (which the Wayland canary compares with the
// compositor's frame).

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <string_view>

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

// Ends the program at its first frame, once.
class EndAtFirstFrame : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !ending_) {
            ending_ = true;
            auto* window = qobject_cast<QWidget*>(watched);
            QTimer::singleShot(0, this, [window] {
                window->close();
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool ending_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
    const QApplication application(argc, argv);
    const std::string_view mode = argc > 1 ? argv[1] : "";
    if (mode == "box" || mode == "nul") {
        const QString text = mode == "nul" ? QString::fromUtf16(
                                                 u"12\0"
                                                 u"3",
                                                 4)
                                           : QStringLiteral("box");
        QMessageBox::critical(nullptr, QStringLiteral("bare"), text);
        std::puts("dismissed");
        std::fflush(stdout);
    }
    QWidget window;
    EndAtFirstFrame end;
    if (mode == "end") {
        window.installEventFilter(&end);
    }
    window.setWindowTitle(QStringLiteral("bare"));
    window.resize(300, 100);
    window.show();
    // A frame that the compositor draws is told to the toolkit after the
    // first show, if ever: half a second leaves it the time.
    QTimer::singleShot(500, &window, [&window] {
        const QSize frame = window.frameGeometry().size();
        std::printf("%dx%d\n", frame.width(), frame.height());
        std::fflush(stdout);
    });
    MinimisingTold told;
    if (mode == "modal") {
        QTimer::singleShot(0, &window, [&window, &told] {
            QMessageBox box(QMessageBox::Critical, QStringLiteral("bare box"),
                            QStringLiteral("box"), QMessageBox::Ok, &window);
            box.installEventFilter(&told);
            box.exec();
        });
    }
    return QApplication::exec();
}
