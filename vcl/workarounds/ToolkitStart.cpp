// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "ToolkitStart.h"

#include <sys/mman.h>
#include <unistd.h>

#include <QByteArray>
#include <QGuiApplication>
#include <QtGlobal>
#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "PlatformPlugins.h"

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
    std::string title;
    std::vector<HeldMessage> held;
    QtMessageHandler previous = nullptr;
    bool active = false;
    // The line that tells of the failure, as it stands after the latest
    // message: a fixed buffer, since the abort's handler writes it out.
    std::array<char, 1024> failureLine{};
    std::size_t failureLength = 0;
    std::string platformFailure;  // worked out once, when first needed
    // Standard error, and the file that takes what other libraries write
    // there while the toolkit starts.
    int standardError = -1;
    int otherLibraries = -1;
    void (*previousAbort)(int) = SIG_DFL;
};

// At file scope, so that the abort's handler reaches it without a guard.
Holding state;

void SetFailureLine(const std::string& line) {
    state.failureLength = std::min(line.size(), state.failureLine.size() - 1);
    std::memcpy(state.failureLine.data(), line.data(), state.failureLength);
    state.failureLine[state.failureLength - 1] = '\n';
}

[[noreturn]] void EndTheStart() {
    const int to = state.standardError >= 0 ? state.standardError : STDERR_FILENO;
    // Nothing is left to tell a failure to write to.
    [[maybe_unused]] const ssize_t written =
        ::write(to, state.failureLine.data(), state.failureLength);
    std::_Exit(1);
}

extern "C" void EndOnAbort(int /*signal*/) {
    EndTheStart();
}

std::string DisplayFailure(const std::string& platform) {
    if (platform.rfind("wayland", 0) == 0) {
        std::string line = ": cannot reach the Wayland compositor";
        if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
            return line + ": XDG_RUNTIME_DIR is not set";
        }
        const QByteArray display = qgetenv("WAYLAND_DISPLAY");
        return line + " \"" + (display.isEmpty() ? "wayland-0" : display.toStdString()) + "\"";
    }
    std::string line = ": cannot open the display";
    if (platform != "xcb") {
        return line + " (platform " + platform + ")";
    }
    if (const QByteArray display = qgetenv("DISPLAY"); !display.isEmpty()) {
        return line + " \"" + display.toStdString() + "\"";
    }
    return line + ": DISPLAY is not set";
}

// Why the platform did not start: a plugin that is not there, or one that
// found no display to open.
const std::string& PlatformFailure() {
    if (!state.platformFailure.empty()) {
        return state.platformFailure;
    }
    const QStringList requested = RequestedPlatforms();
    const auto installed =
        std::find_if(requested.begin(), requested.end(),
                     [](const QString& name) { return PlatformPluginInstalled(name); });
    if (installed == requested.end() && !requested.isEmpty()) {
        state.platformFailure = state.title + ": no platform plugin \"" +
                                requested.join(QLatin1Char(';')).toStdString() +
                                "\" is installed (QT_QPA_PLATFORM)\n";
    } else {
        const std::string platform =
            installed == requested.end() ? std::string("xcb") : installed->toStdString();
        state.platformFailure = state.title + DisplayFailure(platform) + "\n";
    }
    return state.platformFailure;
}

void HoldOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // Until the platform is up, whatever ends the start is the platform's
    // failing; after that, a message the toolkit is told to take as fatal
    // (QT_FATAL_WARNINGS) ends it, and the line names that message.
    if (QGuiApplication::platformName().isEmpty()) {
        SetFailureLine(PlatformFailure());
    } else {
        SetFailureLine(state.title + ": the start ended on the toolkit's message \"" +
                       text.toLocal8Bit().toStdString() + "\"\n");
    }
    if (type == QtFatalMsg) {
        EndTheStart();
    }
    state.held.push_back(
        {type, context.file, context.line, context.function, context.category, text});
}

void HoldOtherLibraries() {
    std::fflush(stderr);
    state.standardError = ::dup(STDERR_FILENO);
    state.otherLibraries = ::memfd_create("toolkit-start", MFD_CLOEXEC);
    if (state.standardError < 0 || state.otherLibraries < 0 ||
        ::dup2(state.otherLibraries, STDERR_FILENO) < 0) {
        ::close(state.otherLibraries);
        state.otherLibraries = -1;
    }
}

void ReleaseOtherLibraries() {
    std::fflush(stderr);
    if (state.standardError >= 0) {
        ::dup2(state.standardError, STDERR_FILENO);
        ::close(state.standardError);
        state.standardError = -1;
    }
    if (state.otherLibraries < 0) {
        return;
    }
    std::array<char, 4096> buffer{};
    ::lseek(state.otherLibraries, 0, SEEK_SET);
    for (ssize_t got; (got = ::read(state.otherLibraries, buffer.data(), buffer.size())) > 0;) {
        [[maybe_unused]] const ssize_t written =
            ::write(STDERR_FILENO, buffer.data(), static_cast<std::size_t>(got));
    }
    ::close(state.otherLibraries);
    state.otherLibraries = -1;
}

}  // namespace

void HoldToolkitMessages(const QString& title) {
    state.title = title.toLocal8Bit().toStdString();
    state.platformFailure.clear();
    SetFailureLine(state.title + ": the toolkit could not start\n");
    state.held.clear();
    HoldOtherLibraries();
    state.previous = qInstallMessageHandler(HoldOrEnd);
    // The toolkit aborts on a fatal message once the handler returns, as on
    // a warning that QT_FATAL_WARNINGS makes fatal.
    state.previousAbort = std::signal(SIGABRT, EndOnAbort);
    state.active = true;
}

void ReleaseToolkitMessages() {
    if (!state.active) {
        return;
    }
    state.active = false;
    std::signal(SIGABRT, state.previousAbort);
    qInstallMessageHandler(state.previous);
    ReleaseOtherLibraries();
    for (const HeldMessage& message : state.held) {
        const QMessageLogContext context(message.file, message.line, message.function,
                                         message.category);
        state.previous(message.type, context, message.text);
    }
    state.held.clear();
}
