// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "EConvertError.h"

#include <string>

namespace {

std::string NotAnIntegerMessage(std::string_view text) {
    constexpr std::string_view tail = "' is not a valid integer value";
    std::string message;
    // The 1 is the opening quote, as tail brings the closing one: 12a needs 1 + 3 + 30 = 34 bytes.
    message.reserve(1 + text.size() + tail.size());
    message.append(1, '\'').append(text).append(tail);
    return message;
}

}  // namespace

// The message holds its own copy of the characters, so the exception may outlive the viewed text.
EConvertError::EConvertError(std::string_view text) : Exception(NotAnIntegerMessage(text)) {}
