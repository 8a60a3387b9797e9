// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "ExecutableTitle.h"

#include <QDir>

#include "ApplicationTitle.h"

namespace shell {

// Carries the path as UTF-16 to the shared rule, which is handed its separator and lower-casing
// from here, and converts the title back.
QString ApplicationTitle(QStringView executablePath) {
    const QString path = QDir::fromNativeSeparators(executablePath.toString());
    return QString::fromStdU16String(
        ApplicationTitle(path.toStdU16String(), u"/", [](std::u16string_view text) {
            // A string view need not end in a NUL, so its length goes along.
            return QStringView(text.data(), static_cast<qsizetype>(text.size()))
                .toString()
                .toLower()
                .toStdU16String();
        }));
}

}  // namespace shell
