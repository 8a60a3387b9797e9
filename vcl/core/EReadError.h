// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string_view>

#include "Exception.h"

// A form definition that cannot be read: bad syntax, or a class, property,
// value, field or handler that the form does not know.
class EReadError : public Exception {
public:
    using Exception::Exception;
};

namespace forms {

// Where in a definition a fault stands. `object` and `property` may be
// empty, and `line` 0 where the fault belongs to the whole resource.
struct DefinitionPlace {
    std::string_view resource;
    int line = 0;
    std::string_view object;
    std::string_view property;
};

// The one form of every definition error, from the parser and the reader
// alike: "RESOURCE:LINE: Object.Property: what is wrong", with
// "RESOURCE:LINE: Object: ..." for a whole object, "RESOURCE:LINE: ..." where
// no object is known yet and "RESOURCE: ..." for the whole resource.
EReadError DefinitionError(const DefinitionPlace& place, std::string_view what);

}  // namespace forms
