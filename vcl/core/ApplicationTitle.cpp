// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "ApplicationTitle.h"

namespace shell {

namespace {

// Cuts a title out of a path by narrowing one view: the folders go first, so a full stop in a
// folder's name does no harm, then everything from the name's first full stop.
bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

}  // namespace

std::u16string ApplicationTitle(std::u16string_view executablePath, std::u16string_view separators,
                                LowerCase lower) {
    std::u16string_view name = executablePath;
    if (const auto separator = name.find_last_of(separators);
        separator != std::u16string_view::npos) {
        name.remove_prefix(separator + 1);
    }
    name = name.substr(0, name.find(u'.'));
    if (name.empty()) {
        return {};
    }
    // A high surrogate and the unit after it make one character, so both keep their case; a name
    // of one unit keeps just that.
    const std::size_t first = IsHighSurrogate(name.front()) && name.size() > 1 ? 2 : 1;
    return std::u16string(name.substr(0, first)) + lower(name.substr(first));
}

}  // namespace shell
