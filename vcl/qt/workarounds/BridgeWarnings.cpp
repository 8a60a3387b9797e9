// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "BridgeWarnings.h"

#include <QLoggingCategory>
#include <QString>

namespace workarounds {

void QuietTheBridgesWarnings() {
    // The rules set here come before those of QT_LOGGING_CONF and
    // QT_LOGGING_RULES, which override them.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.accessibility.atspi.warning=false"));
}

}  // namespace workarounds
