// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

// A bare window of the toolkit, captioned "Bare window", 300 x 100, shown as
// the toolkit shows any: it prints the outer size the toolkit believes, WxH,
// once the window is exposed, and stays until it is ended.

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    QWidget window;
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
