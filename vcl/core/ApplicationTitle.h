// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringView>

namespace shell {

// The title an application takes from the path of its executable: the file
// name, cut before its first full stop, with every character after the first
// in lower case. "/opt/PROGRAM.EXE" gives "Program", "my.tool.exe" gives "my".
QString ApplicationTitle(QStringView executablePath);

}  // namespace shell
