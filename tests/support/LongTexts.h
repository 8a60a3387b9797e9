// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT
#pragma once

// Texts of a million characters and more, each with the value its
// conversion gives (none where it is rejected): what the conversion's tests
// read whole and its timing test times.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct LongCase {
    std::string name;
    std::string text;
    std::optional<std::int32_t> expected;
};

const std::vector<LongCase>& LongCases();
