// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string_view>

#include "Exception.h"

// A text that is not a valid integer. The message quotes the text exactly as
// given: "'<text>' is not a valid integer value", with no full stop.
class EConvertError : public Exception {
public:
    explicit EConvertError(std::string_view text);
};
