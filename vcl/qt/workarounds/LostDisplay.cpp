// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "LostDisplay.h"

#include <unistd.h>

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdlib>

#include "XDisplay.h"

namespace workarounds {

namespace {

// Ends the process with one line on standard error if the display connection is found lost when a
// toolkit message arrives; otherwise the message goes on to the handler installed before.
QtMessageHandler previous = nullptr;
QByteArray lostLine;

void EndIfLost(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (DisplayConnectionLost()) {
        [[maybe_unused]] const ssize_t written =
            ::write(STDERR_FILENO, lostLine.constData(), static_cast<std::size_t>(lostLine.size()));
        // Runs no exit handlers or static destructors, so no cleanup touches the dead connection.
        std::_Exit(1);
    }
    previous(type, context, text);
}

}  // namespace

void EndOnLostDisplay(const QString& title) {
    // Made ahead, so the handler only writes finished bytes.
    lostLine = title.toLocal8Bit() + ": the connection to the display was lost\n";
    previous = qInstallMessageHandler(EndIfLost);
}

}  // namespace workarounds
