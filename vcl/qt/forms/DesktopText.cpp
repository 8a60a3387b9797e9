// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "DesktopText.h"

#include <QFont>
#include <QGuiApplication>
#include <algorithm>
#include <cmath>

namespace forms {

double DesktopTextRatio() {
    // A font sized in pixels has no point size (-1): no ratio is told.
    const double desktop = QGuiApplication::font().pointSizeF();
    if (!std::isfinite(desktop)) {
        return 1;
    }
    return std::max(1.0, desktop / kToolkitTextPoints);
}

}  // namespace forms
