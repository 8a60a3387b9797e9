// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// What TextToInteger makes of a text, written out so that a failed comparison
// shows it: "value 5", "EConvertError: <message>", or the exception that
// should not have escaped.
std::string OutcomeOf(std::string_view text);

// What a correct conversion makes of `text`: `value`, or, when there is none,
// the failure quoting the whole text.
std::string ExpectedOutcome(std::string_view text, std::optional<std::int32_t> value);
