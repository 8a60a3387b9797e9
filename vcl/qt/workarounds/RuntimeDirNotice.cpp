// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "RuntimeDirNotice.h"

#include <QtGlobal>

namespace workarounds {

namespace {

QtMessageHandler previous = nullptr;

void DropTheNotice(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && IsRuntimeDirNotice(message)) {
        return;
    }
    previous(type, context, message);
}

}  // namespace

bool IsRuntimeDirNotice(const QString& message) {
    return message.startsWith(
        QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to "));
}

void DropRuntimeDirNotice() {
    // Installed once, under the handlers that come later.
    if (previous == nullptr && qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        previous = qInstallMessageHandler(DropTheNotice);
    }
}

}  // namespace workarounds
