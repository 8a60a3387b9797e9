// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "ToolkitStart.h"

#include <QByteArray>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct HeldMessage {
    QtMsgType type;
    // The toolkit's contexts point at static texts, so the pointers stay good.
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString text;
};

struct Holding {
    std::string failureLine;
    std::vector<HeldMessage> held;
    QtMessageHandler previous = nullptr;
    bool active = false;
};

Holding& State() {
    static Holding state;
    return state;
}

std::string FailureLine(const QString& title) {
    std::string line = title.toLocal8Bit().toStdString() + ": cannot open the display";
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb")) {
        line += " (platform " + platform.toStdString() + ")";
    } else if (const QByteArray display = qgetenv("DISPLAY"); !display.isEmpty()) {
        line += " \"" + display.toStdString() + "\"";
    } else {
        line += ": DISPLAY is not set";
    }
    return line + "\n";
}

void HoldOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    Holding& state = State();
    if (type == QtFatalMsg) {
        std::fputs(state.failureLine.c_str(), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    state.held.push_back(
        {type, context.file, context.line, context.function, context.category, text});
}

}  // namespace

ToolkitStart::ToolkitStart(const QString& title) {
    Holding& state = State();
    state.failureLine = FailureLine(title);
    state.held.clear();
    state.previous = qInstallMessageHandler(HoldOrEnd);
    state.active = true;
}

ToolkitStart::~ToolkitStart() {
    Release();
}

void ToolkitStart::Release() {
    Holding& state = State();
    if (!state.active) {
        return;
    }
    state.active = false;
    qInstallMessageHandler(state.previous);
    for (const HeldMessage& message : state.held) {
        const QMessageLogContext context(message.file, message.line, message.function,
                                         message.category);
        state.previous(message.type, context, message.text);
    }
    state.held.clear();
}
