// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <exception>
#include <string>
#include <string_view>

// The base of every failure the program shows to its user. It carries the
// message meant for the user, in UTF-8; the error display adds nothing to it
// but a closing full stop.
class Exception : public std::exception {
public:
    explicit Exception(std::string message);

    const std::string& Message() const noexcept { return message_; }
    const char* what() const noexcept override;

private:
    std::string message_;
};
