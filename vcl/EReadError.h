#pragma once

#include <string>

#include "Exception.h"

// A form definition that cannot be read: bad syntax, or a class, property,
// value, field or handler that the form does not know.
class EReadError : public Exception {
public:
    using Exception::Exception;
};
