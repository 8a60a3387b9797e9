// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "WaylandDisplay.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QString>
#include <QtGlobal>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace workarounds {

namespace {

// A file descriptor, closed when it goes.
class Socket {
public:
    Socket() : fd_(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {}
    ~Socket() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    [[nodiscard]] int fd() const { return fd_; }

private:
    int fd_;
};

}  // namespace

std::string CompositorSocket() {
    const std::string name = qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
                                 ? std::string("wayland-0")
                                 : qEnvironmentVariable("WAYLAND_DISPLAY").toStdString();
    if (name.front() == '/') {
        return name;
    }
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        return {};
    }
    return qEnvironmentVariable("XDG_RUNTIME_DIR").toStdString() + '/' + name;
}

bool CompositorHangsUp() {
    // A socket handed over by a parent is the toolkit's to take, once.
    const std::string path = CompositorSocket();
    sockaddr_un address{};
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET") || path.empty() ||
        path.size() >= sizeof(address.sun_path)) {
        return false;
    }
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.data(), path.size());
    const Socket connection;
    if (connection.fd() < 0 ||
        ::connect(connection.fd(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)) !=
            0) {
        return false;
    }
    // wl_display.sync (object 1, request 0, 12 bytes) for a new callback,
    // object 2: a compositor answers it with the callback's done event.
    const std::array<std::uint32_t, 3> sync{1, 12U << 16U, 2};
    if (::send(connection.fd(), sync.data(), sizeof(sync), MSG_NOSIGNAL) !=
        static_cast<ssize_t>(sizeof(sync))) {
        return true;
    }
    std::array<char, 64> reply{};
    ssize_t got = 0;
    do {
        got = ::recv(connection.fd(), reply.data(), reply.size(), 0);
    } while (got < 0 && errno == EINTR);
    return got <= 0;
}

}  // namespace workarounds
