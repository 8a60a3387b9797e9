// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "OffscreenScreen.h"

#include <QByteArray>
#include <QtGlobal>

// Sets QT_QPA_PLATFORM to offscreen with a screen description held in a temporary file; where that
// file cannot be opened, the platform keeps its own screen.
OffscreenScreen::OffscreenScreen() {
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        return;
    }
    QByteArray platform = "offscreen";
    if (description_.open()) {
        description_.write(R"({"screens": [{"name": "tests", "x": 0, "y": 0, )"
                           R"("width": 1920, "height": 1200}]})");
        // The platform opens the file by name, so the buffered text must be written out first.
        description_.flush();
        platform += ":configfile=" + description_.fileName().toLocal8Bit();
    }
    qputenv("QT_QPA_PLATFORM", platform);
}
