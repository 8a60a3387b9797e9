// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "SumFailures.h"

// Supplies the additions that fail, each with its expected message and box text. The message
// quotes the offending addend exactly as typed, and the box text is that message with a full stop
// added. When both addends are invalid the first is the one quoted: "abc" and "12a" give 'abc'.
const std::vector<SumFailure>& SumFailures() {
    // Built on the first call and kept until the program ends, so callers may hold the returned
    // reference.
    static const std::vector<SumFailure> failures = {
        {"first invalid", "12a", "5", "'12a' is not a valid integer value",
         "'12a' is not a valid integer value."},
        {"second invalid", "5", "12a", "'12a' is not a valid integer value",
         "'12a' is not a valid integer value."},
        {"both invalid names the first", "abc", "12a", "'abc' is not a valid integer value",
         "'abc' is not a valid integer value."},
        {"both empty", "", "", "'' is not a valid integer value",
         "'' is not a valid integer value."},
        {"second empty", "5", "", "'' is not a valid integer value",
         "'' is not a valid integer value."},
        {"trailing space", "15 ", "1", "'15 ' is not a valid integer value",
         "'15 ' is not a valid integer value."},
        {"beyond the range", "1", "2147483648", "'2147483648' is not a valid integer value",
         "'2147483648' is not a valid integer value."},
        {"not ASCII, quoted as typed", "семь", "1", "'семь' is not a valid integer value",
         "'семь' is not a valid integer value."},
        {"markup shown as it stands", "<b>1</b>", "1", "'<b>1</b>' is not a valid integer value",
         "'<b>1</b>' is not a valid integer value."},
    };
    return failures;
}
