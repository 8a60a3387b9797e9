// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

// A bare window of the toolkit, captioned "Bare window", 300 x 100, shown as
// the toolkit shows any: it prints the outer size the toolkit believes, WxH,
// once the window is exposed, and stays until it is ended. With
// --end-at-first-frame it closes itself and quits as soon as it has painted
// its first frame, as a user's quick close would.

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstring>

namespace {

class BareWindow : public QWidget {
public:
    explicit BareWindow(bool endAtFirstFrame) : endAtFirstFrame_(endAtFirstFrame) {}

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        if (endAtFirstFrame_ && !ending_) {
            ending_ = true;
            QTimer::singleShot(0, this, [this] {
                close();
                QCoreApplication::quit();
            });
        }
    }

private:
    bool endAtFirstFrame_;
    bool ending_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    const bool endAtFirstFrame = argc > 1 && std::strcmp(argv[1], "--end-at-first-frame") == 0;
    const QApplication application(argc, argv);
    BareWindow window(endAtFirstFrame);
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.resize(300, 100);
    window.show();
    QTimer::singleShot(500, &window, [&window] {
        const QSize frame = window.frameGeometry().size();
        std::printf("%dx%d\n", frame.width(), frame.height());
        std::fflush(stdout);
    });
    return QApplication::exec();
}
