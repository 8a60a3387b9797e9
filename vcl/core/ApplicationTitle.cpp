// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "ApplicationTitle.h"

#include <QDir>

namespace shell {

QString ApplicationTitle(QStringView executablePath) {
    const QString path = QDir::fromNativeSeparators(executablePath.toString());
    QStringView name = QStringView(path).sliced(path.lastIndexOf(u'/') + 1);
    if (const qsizetype dot = name.indexOf(u'.'); dot >= 0) {
        name.truncate(dot);
    }
    if (name.isEmpty()) {
        return {};
    }
    // The first character is a whole code point, surrogate pairs included.
    const qsizetype first = name.front().isHighSurrogate() && name.size() > 1 ? 2 : 1;
    return name.first(first).toString() + name.sliced(first).toString().toLower();
}

}  // namespace shell
