// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "EReadError.h"

#include <string>
#include <utility>

namespace forms {

// Joins the parts of a definition error, leaving out what is not known: a line of 0 drops the
// number with its colon, and an empty object drops the property too, even where one is given.
EReadError DefinitionError(const DefinitionPlace& place, std::string_view what) {
    std::string message(place.resource);
    if (place.line > 0) {
        message += ':';
        message += std::to_string(place.line);
    }
    message += ": ";
    if (!place.object.empty()) {
        message += place.object;
        if (!place.property.empty()) {
            message += '.';
            message += place.property;
        }
        message += ": ";
    }
    message += what;
    return EReadError(std::move(message));
}

}  // namespace forms
