// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

// startup_probe SETTLE_MS PROGRAM [ARGUMENT...]
//
// Starts PROGRAM on the X display of $DISPLAY and prints three numbers: the
// milliseconds from the start of the process until its first top-level
// window is mapped, and its resident and its proportional memory (the pages
// it shares divided among those that share them) in KiB once SETTLE_MS more
// have passed. Then it ends the program. The root window is watched for
// MapNotify, so the moment is the server's, not that of a polling loop.

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kMapTimeout = std::chrono::seconds(20);

struct ConnectionCloser {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};
using Connection = std::unique_ptr<xcb_connection_t, ConnectionCloser>;

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "startup_probe: %s\n", what);
    std::exit(2);
}

// Selects the creation and mapping of every top-level window, and waits until
// the server has taken the selection, so no event of the child can be missed.
void WatchTopLevels(xcb_connection_t* connection, xcb_window_t root) {
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    const xcb_void_cookie_t cookie =
        xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &mask);
    if (std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> error(
            xcb_request_check(connection, cookie), &std::free);
        error != nullptr) {
        Fail("cannot watch the root window");
    }
}

pid_t Start(char** argv) {
    const pid_t child = fork();
    if (child < 0) {
        Fail("cannot fork");
    }
    if (child == 0) {
        execvp(argv[0], argv);
        std::perror("startup_probe: exec");
        _exit(127);
    }
    return child;
}

// Waits for the first window mapped that a window manager would manage (not
// a popup); false when none comes in time.
bool WaitForMap(xcb_connection_t* connection, Clock::time_point deadline) {
    pollfd descriptor{xcb_get_file_descriptor(connection), POLLIN, 0};
    for (;;) {
        while (std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event{
            xcb_poll_for_event(connection), &std::free}) {
            if ((event->response_type & 0x7F) == XCB_MAP_NOTIFY &&
                reinterpret_cast<const xcb_map_notify_event_t*>(event.get())->override_redirect ==
                    0) {
                return true;
            }
        }
        if (xcb_connection_has_error(connection) != 0) {
            Fail("the X connection broke");
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            return false;
        }
        poll(&descriptor, 1, static_cast<int>(left.count()));
    }
}

// A figure in KiB from one of the kernel's files on `pid`, by its key.
std::optional<long> KiB(pid_t pid, const char* file, const std::string& wanted) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/" + file);
    std::string key;
    while (status >> key) {
        if (key == wanted) {
            long kib = 0;
            status >> kib;
            return kib;
        }
        status.ignore(4096, '\n');
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: startup_probe SETTLE_MS PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    const auto settle = std::chrono::milliseconds(std::strtol(argv[1], nullptr, 10));

    int screenNumber = 0;
    const Connection connection(xcb_connect(nullptr, &screenNumber));
    if (xcb_connection_has_error(connection.get()) != 0) {
        Fail("cannot open the display");
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection.get()));
    for (int i = 0; i < screenNumber; ++i) {
        xcb_screen_next(&screens);
    }
    WatchTopLevels(connection.get(), screens.data->root);

    const Clock::time_point started = Clock::now();
    const pid_t child = Start(argv + 2);
    const bool mapped = WaitForMap(connection.get(), started + kMapTimeout);
    const Clock::time_point shown = Clock::now();

    std::optional<long> resident;
    std::optional<long> proportional;
    if (mapped) {
        std::this_thread::sleep_for(settle);
        resident = KiB(child, "status", "VmRSS:");
        proportional = KiB(child, "smaps_rollup", "Pss:");
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    if (!mapped || !resident || !proportional) {
        Fail(mapped ? "the program ended before its memory was read" : "no window was mapped");
    }
    const std::chrono::duration<double, std::milli> elapsed = shown - started;
    std::printf("%.2f %ld %ld\n", elapsed.count(), *resident, *proportional);
    return 0;
}
