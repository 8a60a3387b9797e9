// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <vector>

// Addends on which "=" fails, with what the failure says: the conversion's
// message, and the text of the error box that shows it. The command tests
// and the error box tests share them.
struct SumFailure {
    std::string name;
    std::string first;
    std::string second;
    std::string message;
    std::string boxText;
};

const std::vector<SumFailure>& SumFailures();
