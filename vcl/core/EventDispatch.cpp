// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "EventDispatch.h"

#include <cstdio>
#include <utility>

#include "CaughtFailure.h"

namespace controls {

namespace {

// Runs event handlers so that no exception leaves them; the message of a failure goes to one
// handler shared by the whole program, or to stderr while none is set.
FailureHandler& InstalledHandler() {
    static FailureHandler handler;
    return handler;
}

}  // namespace

void SetFailureHandler(FailureHandler handler) {
    InstalledHandler() = std::move(handler);
}

void DispatchEvent(const std::function<void()>& handler) noexcept {
    RunCatchingFailures(handler, [](std::string_view message) {
        // An empty std::function tests as false, which is the state before the first
        // SetFailureHandler.
        if (const FailureHandler& show = InstalledHandler()) {
            show(message);
        } else {
            // A view need not end in a null character, so the precision bounds what is printed.
            std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
        }
    });
}

}  // namespace controls
