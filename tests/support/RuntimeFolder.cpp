// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "RuntimeFolder.h"

#include <QFile>
#include <QtGlobal>

RuntimeFolder::RuntimeFolder() {
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        return;
    }
    // QTemporaryDir makes the folder for its owner alone, as a runtime folder
    // must be, and removes it when the tests end.
    folder_.emplace();
    if (folder_->isValid()) {
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder_->path()));
    }
}
