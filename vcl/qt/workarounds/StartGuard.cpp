// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "StartGuard.h"

#include <sys/mman.h>
#include <unistd.h>

#include <QByteArray>
#include <QFileInfo>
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
#include "WaylandDisplay.h"
#include "XDisplay.h"

namespace workarounds {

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
    // The line that tells of a display that does not answer in time, for
    // the alarm's handler.
    std::array<char, 1024> timeLine{};
    std::size_t timeLength = 0;
    // Standard error, and the file that takes what other libraries write
    // there while the toolkit starts.
    int standardError = -1;
    int otherLibraries = -1;
    void (*previousAbort)(int) = SIG_DFL;
};

// At file scope, so that the abort's handler reaches it without a guard.
Holding state;

std::size_t SetLine(std::array<char, 1024>& buffer, const std::string& line) {
    const std::size_t length = std::min(line.size(), buffer.size() - 1);
    std::memcpy(buffer.data(), line.data(), length);
    buffer[length - 1] = '\n';
    return length;
}

void SetFailureLine(const std::string& line) {
    state.failureLength = SetLine(state.failureLine, line);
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

extern "C" void EndOnTime(int /*signal*/) {
    const int to = state.standardError >= 0 ? state.standardError : STDERR_FILENO;
    [[maybe_unused]] const ssize_t written = ::write(to, state.timeLine.data(), state.timeLength);
    std::_Exit(1);
}

// Built piece by piece: GCC 12 warns of an overlap that is none in the
// concatenation of a literal and a temporary string.
std::string Quoted(const QByteArray& text) {
    std::string quoted = "\"";
    quoted.append(text.constData(), static_cast<std::size_t>(text.size()));
    quoted += '"';
    return quoted;
}

// Whether the platforms asked for include X11's, as they do when none is
// named.
bool MayTryX11() {
    const QStringList requested = RequestedPlatforms();
    return requested.isEmpty() || requested.contains(QStringLiteral("xcb"), Qt::CaseInsensitive);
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
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty()) {
        return line + ": DISPLAY is not set";
    }
    line += ' ';
    line += Quoted(display);
    if (const DisplayAnswer answer = AskTheDisplay(); !answer.refusal.empty()) {
        line += ": the server refused the connection: ";
        line += answer.refusal;
    }
    return line;
}

// Whether the display that the platform would open is there: X11's answers,
// Wayland's socket exists; the others open none of their own.
bool Reachable(const std::string& platform) {
    if (platform == "xcb") {
        return !qEnvironmentVariableIsEmpty("DISPLAY") && AskTheDisplay().connected;
    }
    if (platform.rfind("wayland", 0) == 0) {
        QString socket = qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
        if (!socket.startsWith(QLatin1Char('/'))) {
            if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
                return false;
            }
            socket = qEnvironmentVariable("XDG_RUNTIME_DIR") + QLatin1Char('/') + socket;
        }
        return QFileInfo::exists(socket);
    }
    return true;
}

// Why the platform did not start, where `text` ends it: a list that names
// no platform, a plugin that is not there, one that found no display to
// open, or, where the display answers and the message is a warning that
// QT_FATAL_WARNINGS makes fatal, that message.
std::string PlatformFailure(QtMsgType type, const QString& text) {
    const QString setting = qEnvironmentVariable("QT_QPA_PLATFORM");
    const QStringList requested = RequestedPlatforms();
    if (requested.isEmpty() && !setting.isEmpty()) {
        return state.title + ": QT_QPA_PLATFORM " + Quoted(setting.toLocal8Bit()) +
               " names no platform plugin\n";
    }
    QStringList missing;
    for (const QString& name : requested) {
        if (PlatformPluginInstalled(name)) {
            break;
        }
        missing.append(name);
    }
    const bool madeFatal = type != QtFatalMsg;
    if (!missing.isEmpty() && (madeFatal || missing.size() == requested.size())) {
        return state.title + ": no platform plugin " +
               Quoted(missing.join(QLatin1Char(';')).toLocal8Bit()) +
               " is installed (QT_QPA_PLATFORM)\n";
    }
    const std::string platform =
        missing.size() < requested.size() ? requested[missing.size()].toStdString() : "xcb";
    const std::string toolkitsWord = state.title + ": the start ended on the toolkit's message \"" +
                                     text.toLocal8Bit().toStdString() + "\"\n";
    if (madeFatal && Reachable(platform)) {
        return toolkitsWord;
    }
    return state.title + DisplayFailure(platform) + "\n";
}

// Whether QT_FATAL_WARNINGS makes a warning end the process, as the toolkit
// reads it: a number of warnings to let pass ("0" lets all), or any other
// text.
bool WarningsFatal() {
    const QByteArray setting = qgetenv("QT_FATAL_WARNINGS");
    bool number = false;
    const int count = setting.toInt(&number, 0);
    return !setting.isEmpty() && (!number || count != 0);
}

void HoldOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // A message that may end the start sets the line that tells why: until
    // the platform is up, the platform's failing or what stopped it; after
    // that, the message itself.
    const bool fatal =
        type == QtFatalMsg || (WarningsFatal() && (type == QtWarningMsg || type == QtCriticalMsg));
    if (!fatal) {
        // Not the end: the cause is worked out once a message ends the start.
    } else if (QGuiApplication::platformName().isEmpty()) {
        SetFailureLine(PlatformFailure(type, text));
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
    SetFailureLine(state.title + ": the toolkit could not start\n");
    state.held.clear();
    HoldOtherLibraries();
    state.previous = qInstallMessageHandler(HoldOrEnd);
    // The toolkit aborts on a fatal message once the handler returns, as on
    // a warning that QT_FATAL_WARNINGS makes fatal.
    state.previousAbort = std::signal(SIGABRT, EndOnAbort);
    state.active = true;
}

namespace {

// Gives the toolkit its own handling back and standard error its file; what
// other libraries wrote goes out where `release` says so.
bool EndHolding(bool release) {
    if (!state.active) {
        return false;
    }
    state.active = false;
    std::signal(SIGABRT, state.previousAbort);
    qInstallMessageHandler(state.previous);
    if (release) {
        ReleaseOtherLibraries();
    } else {
        std::fflush(stderr);
        if (state.standardError >= 0) {
            ::dup2(state.standardError, STDERR_FILENO);
            ::close(state.standardError);
        }
        if (state.otherLibraries >= 0) {
            ::close(state.otherLibraries);
        }
        state.standardError = -1;
        state.otherLibraries = -1;
    }
    return true;
}

}  // namespace

QString FirstHeldMessage() {
    return state.active && !state.held.empty() ? state.held.front().text : QString();
}

QString DropToolkitMessages() {
    QString first;
    if (EndHolding(false) && !state.held.empty()) {
        first = state.held.front().text;
    }
    state.held.clear();
    return first;
}

void ReleaseToolkitMessages() {
    if (!EndHolding(true)) {
        return;
    }
    for (const HeldMessage& message : state.held) {
        const QMessageLogContext context(message.file, message.line, message.function,
                                         message.category);
        state.previous(message.type, context, message.text);
    }
    state.held.clear();
}

std::string StartObstacle() {
    return MayTryX11() ? AuthorityObstacle() : std::string();
}

std::string PassOverACompositorThatHangsUp() {
    QString setting = qEnvironmentVariable("QT_QPA_PLATFORM");
    // Unset, the toolkit tries Wayland first wherever WAYLAND_DISPLAY or the
    // session names it, X11 after it.
    if (setting.isEmpty() && (qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
                              qgetenv("XDG_SESSION_TYPE") == QByteArrayLiteral("wayland"))) {
        setting = QStringLiteral("wayland;xcb");
    }
    const QString first = setting.split(QLatin1Char(';'), Qt::SkipEmptyParts).value(0);
    if (!first.section(QLatin1Char(':'), 0, 0).toLower().startsWith(QStringLiteral("wayland")) ||
        !CompositorHangsUp()) {
        return {};
    }
    // The toolkit goes on to the next platform where no connection is made;
    // here it ends the process instead, so the Wayland platforms, all of
    // this compositor, are taken from the list it reads.
    QStringList others;
    for (const QString& entry : setting.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList parts = entry.split(QLatin1Char(':'), Qt::SkipEmptyParts);
        if (!parts.isEmpty() && !parts.front().toLower().startsWith(QStringLiteral("wayland"))) {
            others.append(entry);
        }
    }
    if (others.isEmpty()) {
        const QByteArray display = qgetenv("WAYLAND_DISPLAY");
        return "cannot reach the Wayland compositor " +
               Quoted(display.isEmpty() ? QByteArray("wayland-0") : display) +
               ": it closed the connection";
    }
    qputenv("QT_QPA_PLATFORM", others.join(QLatin1Char(';')).toLocal8Bit());
    return {};
}

void LimitDisplayConnection(int seconds) {
    const QStringList requested = RequestedPlatforms();
    std::string line = state.title;
    const std::string limit = " did not answer within " + std::to_string(seconds) + " s\n";
    if (MayTryX11()) {
        const QByteArray display = qgetenv("DISPLAY");
        line += ": the display " + Quoted(display) + limit;
    } else if (requested.front().startsWith(QStringLiteral("wayland"))) {
        const QByteArray display = qgetenv("WAYLAND_DISPLAY");
        line +=
            ": the Wayland compositor " + Quoted(display.isEmpty() ? "wayland-0" : display) + limit;
    } else {
        line += ": the platform " + Quoted(requested.front().toLocal8Bit()) + limit;
    }
    state.timeLength = SetLine(state.timeLine, line);
    std::signal(SIGALRM, EndOnTime);
    ::alarm(static_cast<unsigned>(seconds));
}

void EndDisplayConnectionLimit() {
    ::alarm(0);
    std::signal(SIGALRM, SIG_DFL);
}

}  // namespace workarounds
