// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringList>

namespace workarounds {

// The platform plugins that the toolkit is asked for: those QT_QPA_PLATFORM
// names, in the order tried, in lower case and without their arguments; none
// where it is unset.
QStringList RequestedPlatforms();

// Whether the toolkit would find a platform plugin of this name, where it
// looks for them. Reads the plugins' descriptions, loads none.
bool PlatformPluginInstalled(const QString& name);

}  // namespace workarounds
