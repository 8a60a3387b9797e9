// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QTemporaryFile>

// Puts the tests on the offscreen platform, unless QT_QPA_PLATFORM names
// another, with a screen as large as the desktop tests' display, 1920 x 1200.
// The platform's own screen, 800 x 600, is narrower than a window stored at
// 302 with a width of 558, which would come in from its edge. Make it before
// the toolkit starts and keep it while the toolkit runs.
class OffscreenScreen {
public:
    OffscreenScreen();

private:
    QTemporaryFile description_;  // the platform reads it as it starts
};
