// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "DesktopText.h"

#include <QtGui/private/qgenericunixthemes_p.h>
#include <QFont>
#include <QGuiApplication>
#include <algorithm>
#include <cmath>

namespace forms {

double DesktopTextRatio() {
    // In points, which no display density changes: the density is the
    // form's other rule, and counts once.
    const double desktop = QGuiApplication::font().pointSizeF();
    const QGenericUnixTheme toolkitOwn;
    const QFont* own = toolkitOwn.font(QPlatformTheme::SystemFont);
    if (own == nullptr || !(own->pointSizeF() > 0) || !std::isfinite(desktop)) {
        return 1;
    }
    return std::max(1.0, desktop / own->pointSizeF());
}

}  // namespace forms
