// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "XDisplay.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QDir>
#include <QGuiApplication>
#include <QtGlobal>
#include <array>
#include <string_view>

namespace workarounds {

namespace {

// An authority holds a few dozen bytes a display; a megabyte is thousands of
// displays.
constexpr off_t kLargestAuthority = 1 << 20;

// Built piece by piece: GCC 12 warns of an overlap that is none in the
// concatenation of a literal and a temporary string.
std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    quoted.append(text);
    quoted += '"';
    return quoted;
}

// The first line of what `fd` holds from its start, without its end.
std::string FirstLine(int fd) {
    std::array<char, 512> buffer{};
    const ssize_t got = ::pread(fd, buffer.data(), buffer.size(), 0);
    if (got <= 0) {
        return {};
    }
    std::string line(buffer.data(), static_cast<std::size_t>(got));
    line = line.substr(0, line.find('\n'));
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) {
        line.pop_back();
    }
    return line;
}

// Whether the file holds more than any authority, counted by reading it: a
// file of the kernel's (/proc/self/pagemap) says it is empty and holds
// terabytes. A file that cannot be read is read by the connection as empty.
bool LongerThanAnyAuthority(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return false;
    }
    // Whole entries of 8 bytes, as /proc/self/pagemap is read; a page at a
    // time, since the start runs on stacks as small as 64 KiB.
    std::array<char, 4096> buffer{};
    off_t total = 0;
    for (ssize_t got;
         total <= kLargestAuthority && (got = ::read(fd, buffer.data(), buffer.size())) > 0;) {
        total += got;
    }
    ::close(fd);
    return total > kLargestAuthority;
}

}  // namespace

std::string AuthorityObstacle() {
    const bool named = qEnvironmentVariableIsSet("XAUTHORITY");
    const std::string path =
        named ? qEnvironmentVariable("XAUTHORITY").toStdString()
              : (QDir::homePath() + QStringLiteral("/.Xauthority")).toStdString();
    struct stat file = {};
    if (path.empty() || ::stat(path.c_str(), &file) != 0) {
        return {};
    }
    const std::string what = "the authority file " + Quoted(path) + (named ? " (XAUTHORITY)" : "");
    if (S_ISREG(file.st_mode)) {
        if (file.st_size > kLargestAuthority || LongerThanAnyAuthority(path)) {
            return what + " holds over 1 MiB, far more than any authority";
        }
        return {};
    }
    if (S_ISCHR(file.st_mode)) {
        // Read without waiting: a device that has nothing at all is no
        // authority, and the connection reads nothing either.
        const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (fd >= 0) {
            char byte = 0;
            const ssize_t got = ::read(fd, &byte, 1);
            ::close(fd);
            if (got == 0) {
                return {};
            }
        }
    }
    return what + " is not a regular file";
}

DisplayAnswer AskTheDisplay() {
    // The library writes the server's reason on standard error: it is
    // caught in a file of its own.
    std::fflush(stderr);
    const int reason = ::memfd_create("display-refusal", MFD_CLOEXEC);
    const int standardError = ::dup(STDERR_FILENO);
    if (reason >= 0 && standardError >= 0) {
        ::dup2(reason, STDERR_FILENO);
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const int error = xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    if (standardError >= 0) {
        ::dup2(standardError, STDERR_FILENO);
        ::close(standardError);
    }
    DisplayAnswer answer{error == 0, {}};
    if (reason >= 0) {
        if (!answer.connected) {
            answer.refusal = FirstLine(reason);
        }
        ::close(reason);
    }
    return answer;
}

bool DisplayConnectionLost() {
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                                   : nullptr;
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    return connection != nullptr && xcb_connection_has_error(connection) != 0;
}

}  // namespace workarounds
