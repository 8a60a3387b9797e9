// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

// A field as the toolkit alone makes it, in a window of its own, with none of
// the program's workarounds: what the program is measured against on the
// accessibility bus, and what shows a fault to be the toolkit's.
//   bare_field [TEXT]

#include <QApplication>
#include <QLineEdit>
#include <QString>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    auto* layout = new QVBoxLayout(&window);
    auto* field = new QLineEdit(&window);
    field->setAccessibleName(QStringLiteral("Field"));
    if (argc > 1) {
        field->setText(QString::fromLocal8Bit(argv[1]));
    }
    layout->addWidget(field);
    window.resize(400, 60);
    window.show();
    return QApplication::exec();
}
