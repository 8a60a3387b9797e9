// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT
#pragma once

// The window as it was designed (tests/support/window.table, which the shell
// tests read too): the expected captions, accessible names and layout of
// every test of the window.

#include <QRect>
#include <QString>
#include <string>
#include <string_view>
#include <vector>

namespace window_table {

struct Row {
    std::string object;  // Form1, Label1, Edit1, ...
    std::string type;    // TForm1, TLabel, TEdit, TButton
    QRect bounds;        // the form's outer frame; a control's within the client area
    QString caption;     // what it shows; empty for a field
    QString name;        // what a screen reader calls it
    int tabOrder;        // -1 where it never takes the focus
};

// The form's row.
const Row& Form();
// The controls' rows, in order of creation.
const std::vector<Row>& Controls();
// The row of the form or a control by its name; fails the test where there is none.
const Row& Of(std::string_view object);
// The objects that take the focus, in tab order.
std::vector<std::string> TabOrder();

}  // namespace window_table
