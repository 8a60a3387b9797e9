// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

// repaint_probe WINDOW X Y WIDTH HEIGHT MIN_PIXELS TIMEOUT_MS COMMAND [ARGUMENT...]
//
// Times how long a program takes to show the answer to some input: takes the
// rectangle X Y WIDTH HEIGHT of the X window WINDOW (a decimal or 0x id) as
// it is, runs COMMAND (such as `xdotool key End`), and reads the rectangle
// again and again until at least MIN_PIXELS of its pixels have changed.
// Prints the milliseconds from the start of COMMAND until then; exits 1 if
// nothing changed within TIMEOUT_MS. MIN_PIXELS sets apart an answer from a
// blink of the caret.

#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct ConnectionCloser {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};
using Connection = std::unique_ptr<xcb_connection_t, ConnectionCloser>;

struct Rectangle {
    xcb_window_t window;
    std::int16_t x;
    std::int16_t y;
    std::uint16_t width;
    std::uint16_t height;
};

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "repaint_probe: %s\n", what);
    std::exit(2);
}

// The rectangle's pixels, 32 bits each on a depth of 24.
std::vector<std::uint32_t> Grab(xcb_connection_t* connection, const Rectangle& area) {
    const xcb_get_image_cookie_t cookie =
        xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, area.window, area.x, area.y,
                      area.width, area.height, ~0U);
    const std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> reply(
        xcb_get_image_reply(connection, cookie, nullptr), &std::free);
    if (reply == nullptr) {
        Fail("cannot read the window's pixels");
    }
    const auto length = static_cast<std::size_t>(xcb_get_image_data_length(reply.get()));
    std::vector<std::uint32_t> pixels(length / sizeof(std::uint32_t));
    std::memcpy(pixels.data(), xcb_get_image_data(reply.get()), pixels.size() * sizeof(pixels[0]));
    return pixels;
}

std::size_t Changed(const std::vector<std::uint32_t>& before,
                    const std::vector<std::uint32_t>& after) {
    std::size_t changed = 0;
    for (std::size_t i = 0; i < before.size() && i < after.size(); ++i) {
        // The depth is 24: the top byte is padding.
        if ((before[i] & 0xFFFFFFU) != (after[i] & 0xFFFFFFU)) {
            ++changed;
        }
    }
    return changed;
}

void Run(char** command) {
    const pid_t child = fork();
    if (child < 0) {
        Fail("cannot fork");
    }
    if (child == 0) {
        execvp(command[0], command);
        std::perror("repaint_probe: exec");
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        Fail("the command failed");
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 9) {
        std::fprintf(stderr,
                     "usage: repaint_probe WINDOW X Y WIDTH HEIGHT MIN_PIXELS "
                     "TIMEOUT_MS COMMAND [ARGUMENT...]\n");
        return 2;
    }
    const auto number = [&](int index) { return std::strtol(argv[index], nullptr, 0); };
    const Rectangle area{static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0)),
                         static_cast<std::int16_t>(number(2)), static_cast<std::int16_t>(number(3)),
                         static_cast<std::uint16_t>(number(4)),
                         static_cast<std::uint16_t>(number(5))};
    const auto minimum = static_cast<std::size_t>(number(6));
    const auto timeout = std::chrono::milliseconds(number(7));

    const Connection connection(xcb_connect(nullptr, nullptr));
    if (xcb_connection_has_error(connection.get()) != 0) {
        Fail("cannot open the display");
    }
    const std::vector<std::uint32_t> before = Grab(connection.get(), area);
    const Clock::time_point started = Clock::now();
    Run(argv + 8);
    while (Changed(before, Grab(connection.get(), area)) < minimum) {
        if (Clock::now() - started > timeout) {
            std::fprintf(stderr, "repaint_probe: nothing changed\n");
            return 1;
        }
    }
    const std::chrono::duration<double, std::milli> elapsed = Clock::now() - started;
    std::printf("%.1f\n", elapsed.count());
    return 0;
}
