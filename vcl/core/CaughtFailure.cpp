// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "CaughtFailure.h"

#include <exception>
#include <new>

#include "Exception.h"

namespace controls {

namespace {

void Report(const std::function<void(std::string_view)>& report,
            std::string_view message) noexcept {
    try {
        report(message);
    } catch (...) {
        // Most likely memory ran out while telling of the failure.
    }
}

}  // namespace

bool RunCatchingFailures(const std::function<void()>& action,
                         const std::function<void(std::string_view message)>& report) noexcept {
    try {
        action();
        return true;
    } catch (const Exception& failure) {
        Report(report, failure.Message());
    } catch (const std::bad_alloc&) {
        Report(report, "Out of memory");
    } catch (const std::exception& failure) {
        Report(report, failure.what());
    } catch (...) {
        Report(report, "Unknown failure");
    }
    return false;
}

}  // namespace controls
