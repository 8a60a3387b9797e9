// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "ConversionOutcome.h"

#include <exception>

#include "EConvertError.h"
#include "IntegerText.h"
#include "ReferenceMessage.h"

namespace {

// Renders a conversion's result as one line of text, so that what TextToInteger did and what the
// reference demands can be compared as plain strings. Both public functions go through the same
// two formatters, so their lines differ only when the value, the message or the kind of exception
// does.
std::string ValueOutcome(std::int32_t value) {
    return "value " + std::to_string(value);
}

std::string FailureOutcome(std::string_view message) {
    return "EConvertError: " + std::string(message);
}

}  // namespace

std::string OutcomeOf(std::string_view text) {
    try {
        return ValueOutcome(TextToInteger(text));
    } catch (const EConvertError& error) {
        // This handler must precede the std::exception one: EConvertError derives from it and
        // would be caught there first.
        return FailureOutcome(error.Message());
    } catch (const std::exception& error) {
        return "unexpected exception: " + std::string(error.what());
    } catch (...) {
        return "unexpected exception of no standard type";
    }
}

std::string ExpectedOutcome(std::string_view text, std::optional<std::int32_t> value) {
    if (value) {
        return ValueOutcome(*value);
    }
    return FailureOutcome(ReferenceMessage(text));
}
