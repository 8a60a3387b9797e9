// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT
#pragma once

// The one way the tests read a caption, a window's title or a field's name:
// as a screen reader is told it.

#include <QString>

class QWidget;

namespace test_support {

// The accessible name of the widget; empty where it has no accessible interface.
QString AccessibleName(QWidget* widget);

}  // namespace test_support
