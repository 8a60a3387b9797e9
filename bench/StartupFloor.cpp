// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

// The floor for start-up: the adder's window built directly on Qt Widgets,
// with the same ten controls, texts, places and font, and nothing else: no
// form definition, no platform layer, no icon. What it costs to start is what
// this toolkit costs for such a window.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QWidget>

namespace {

template <class Control>
Control* Place(QWidget& window, const QRect& bounds, const QString& text = {}) {
    // The window owns its controls.
    auto* control = new Control(&window);
    control->setGeometry(bounds);
    if (!text.isEmpty()) {
        control->setText(text);
    }
    return control;
}

}  // namespace

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Сумматор"));
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(16);
    window.setFont(font);
    window.setGeometry(302, 108, 558, 169);

    Place<QLabel>(window, {168, 24, 9, 19}, QStringLiteral("+"))->setFont(font);
    Place<QLabel>(window, {40, 0, 71, 19}, QStringLiteral("Слагаемое"));
    Place<QLabel>(window, {232, 0, 71, 19}, QStringLiteral("Слагаемое"));
    Place<QLabel>(window, {456, 0, 45, 19}, QStringLiteral("Сумма"));
    Place<QLineEdit>(window, {8, 24, 153, 27})->setFocus();
    Place<QLineEdit>(window, {184, 24, 161, 27});
    Place<QPushButton>(window, {352, 24, 49, 25}, QStringLiteral("="));
    Place<QLineEdit>(window, {408, 24, 137, 27});
    Place<QPushButton>(window, {408, 72, 81, 33}, QStringLiteral("Выход"));
    Place<QPushButton>(window, {72, 64, 81, 33}, QStringLiteral("Очистить"));

    window.show();
    return QApplication::exec();
}
