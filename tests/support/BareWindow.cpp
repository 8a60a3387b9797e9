// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

// A bare Qt program, none of the platform layer's: a window captioned "bare",
// 300 x 100, or with "box" an error box first. The canaries run it where the
// program mends a fault of the toolkit, to show the toolkit has the fault
// still. Once the window shows it prints the outer size the toolkit believes,
// WxH (which the Wayland canary compares with the compositor's frame).

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <string_view>

int main(int argc, char* argv[]) {
    const QApplication application(argc, argv);
    if (argc > 1 && std::string_view(argv[1]) == "box") {
        QMessageBox::critical(nullptr, QStringLiteral("bare"), QStringLiteral("box"));
        std::puts("dismissed");
        std::fflush(stdout);
    }
    QWidget window;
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
    return QApplication::exec();
}
