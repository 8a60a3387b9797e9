// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "SumFailures.h"

#include <utility>

#include "ReferenceMessage.h"

namespace {

// A failure whose message names `named`.
SumFailure Naming(std::string name, std::string first, std::string second,
                  const std::string& named) {
    // The braces fill SumFailure in its declared order: name, first, second, message, boxText.
    // `named` is read twice, for the message and for the box text, so it is not moved from like
    // the others.
    return {std::move(name), std::move(first), std::move(second), ReferenceMessage(named),
            ReferenceShownMessage(named)};
}

}  // namespace

const std::vector<SumFailure>& SumFailures() {
    // Built on the first call and kept until the program ends, so the reference returned stays
    // valid. In the row "abc" with "12a" both addends are invalid, and the texts expected name
    // "abc".
    static const std::vector<SumFailure> failures = {
        Naming("first invalid", "12a", "5", "12a"),
        Naming("second invalid", "5", "12a", "12a"),
        Naming("both invalid names the first", "abc", "12a", "abc"),
        Naming("both empty", "", "", ""),
        Naming("second empty", "5", "", ""),
        Naming("trailing space", "15 ", "1", "15 "),
        Naming("beyond the range", "1", "2147483648", "2147483648"),
        Naming("not ASCII, quoted as typed", "семь", "1", "семь"),
        Naming("markup shown as it stands", "<b>1</b>", "1", "<b>1</b>"),
    };
    return failures;
}
