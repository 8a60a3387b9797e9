// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "BusText.h"

namespace workarounds {

QString BusText(QStringView text) {
    QString shown = text.toString();
    shown.replace(QChar(u'\0'), QChar(u'\u2400'));
    return shown;
}

}  // namespace workarounds
