// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "ReferenceMessage.h"

#include <cstdlib>

extern const char* const kConversionMessage;

std::string ReferenceMessage(std::string_view text) {
    const std::string_view message = kConversionMessage;
    const std::size_t place = message.find("%s");
    if (place == std::string_view::npos) {
        // The message is the tests' own: one without its place is their fault.
        std::abort();
    }
    // Appended in reading order: GCC 12 at -O3 takes an insertion at the front
    // for an overlapping copy (-Wrestrict).
    std::string made(message.substr(0, place));
    made.append(text).append(message.substr(place + 2));
    return made;
}

std::string ReferenceShownMessage(std::string_view text) {
    return ReferenceMessage(text) + '.';
}
