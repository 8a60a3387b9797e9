// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "ResourceLimits.h"

#include <sys/resource.h>

#include <array>
#include <string_view>

namespace shell {

namespace {

constexpr rlim_t kMiB = rlim_t{1} << 20;
constexpr rlim_t kKiB = rlim_t{1} << 10;

struct Need {
    int resource;
    rlim_t amount;
    std::string_view option;  // ulimit's, which counts in `unit`
    rlim_t unit;
    // How a shortage reads: the limit, then the need, each in `shown` units.
    std::string_view limited;
    std::string_view needs;
    rlim_t shown;
    std::string_view shownUnit;
};

// What the program needs, with room over what it takes on the desktop tests'
// display with its accessibility bus: 12 files open, 290 MiB of address
// space at its peak, a stack that overflows at 64 KiB but not at 96 KiB.
constexpr std::array kNeeds = {
    Need{RLIMIT_AS, 512 * kMiB, "-v", kKiB, "the address space is limited to ", "", kMiB, " MiB"},
    Need{RLIMIT_NOFILE, 64, "-n", 1, "only ", " files may be open", 1, ""},
    Need{RLIMIT_STACK, 256 * kKiB, "-s", kKiB, "the stack is limited to ", "", kKiB, " KiB"},
};

}  // namespace

std::string ResourceShortage() {
    for (const Need& need : kNeeds) {
        rlimit limit{};
        if (getrlimit(need.resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY ||
            limit.rlim_cur >= need.amount) {
            continue;
        }
        const rlim_t raised = limit.rlim_max == RLIM_INFINITY || limit.rlim_max >= need.amount
                                  ? need.amount
                                  : limit.rlim_max;
        if (raised > limit.rlim_cur) {
            limit.rlim_cur = raised;
            if (setrlimit(need.resource, &limit) == 0 && raised >= need.amount) {
                continue;
            }
        }
        if (getrlimit(need.resource, &limit) != 0 || limit.rlim_cur >= need.amount) {
            continue;
        }
        return std::string(need.limited) + std::to_string(limit.rlim_cur / need.shown) +
               std::string(need.shownUnit) + std::string(need.needs) + " (ulimit " +
               std::string(need.option) + " " + std::to_string(limit.rlim_cur / need.unit) +
               "); the program needs " + std::to_string(need.amount / need.shown) +
               std::string(need.shownUnit);
    }
    return {};
}

}  // namespace shell
