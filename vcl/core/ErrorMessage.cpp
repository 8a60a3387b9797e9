// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "ErrorMessage.h"

namespace shell {

std::string WithFullStop(std::string_view message) {
    std::string text(message);
    // Every byte of a multi-byte character is above 0x7F, so the last byte
    // decides as its character would.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') {
        text += '.';
    }
    return text;
}

}  // namespace shell
