// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

// A bare Qt program, none of the platform layer's: a window, or an error box
// with "box". The start tests run it where the program mends a fault of the
// toolkit, to show the toolkit has the fault still.

#include <QApplication>
#include <QMessageBox>
#include <QWidget>
#include <cstdio>
#include <cstring>

int main(int argc, char* argv[]) {
    const QApplication application(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "box") == 0) {
        QMessageBox::critical(nullptr, QStringLiteral("bare"), QStringLiteral("box"));
        std::puts("dismissed");
        std::fflush(stdout);
    }
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.show();
    return QApplication::exec();
}
