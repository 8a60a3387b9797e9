// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

// What "=" must give for two addend texts, by the reference reading of the
// integer rules: prints the wrapped sum, or "invalid 1" or "invalid 2" for
// the first addend that is not an integer.
//   reference_sum FIRST SECOND

#include <cstdint>
#include <cstdio>
#include <optional>

#include "ReferenceInteger.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: reference_sum FIRST SECOND\n", stderr);
        return 2;
    }
    const std::optional<std::int32_t> first = ReferenceTextToInteger(argv[1]);
    if (!first) {
        std::puts("invalid 1");
        return 0;
    }
    const std::optional<std::int32_t> second = ReferenceTextToInteger(argv[2]);
    if (!second) {
        std::puts("invalid 2");
        return 0;
    }
    // Two's complement wrap-around, done in unsigned arithmetic where it is
    // defined.
    const auto sum = static_cast<std::int32_t>(static_cast<std::uint32_t>(*first) +
                                               static_cast<std::uint32_t>(*second));
    std::printf("%d\n", static_cast<int>(sum));
    return 0;
}
