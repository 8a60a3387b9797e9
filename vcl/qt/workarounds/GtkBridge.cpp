// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "GtkBridge.h"

#include <QByteArray>
#include <QtGlobal>

namespace workarounds {

void KeepGtkOffTheAccessibilityBus() {
    // GTK 3 loads its bridge (at-spi2-atk) as it initialises unless this is
    // "1"; nothing of GTK's is ever shown to assistive technologies here.
    qputenv("NO_AT_BRIDGE", QByteArrayLiteral("1"));
}

}  // namespace workarounds
