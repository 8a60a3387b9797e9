// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "Exception.h"

#include <utility>

Exception::Exception(std::string message) : message_(std::move(message)) {}

const char* Exception::what() const noexcept {
    return message_.c_str();
}
