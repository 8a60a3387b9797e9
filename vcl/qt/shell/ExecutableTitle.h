// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringView>

namespace shell {

// The application title of the executable at `executablePath`, a path in the
// platform's form, by the shared rule (ApplicationTitle.h) with the toolkit's
// lower case. "/opt/PROGRAM.EXE" gives "Program", "my.tool.exe" gives "my".
QString ApplicationTitle(QStringView executablePath);

}  // namespace shell
