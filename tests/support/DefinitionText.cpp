// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "DefinitionText.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Throws rather than return npos, which LineOf would take for the whole text and count every line
// of.
std::size_t Find(std::string_view text, std::string_view marker) {
    const std::size_t at = text.find(marker);
    if (at == std::string_view::npos) {
        throw std::logic_error("no \"" + std::string(marker) + "\" in the definition");
    }
    return at;
}

}  // namespace

std::string Replaced(std::string_view definition, std::string_view find,
                     std::string_view replacement) {
    std::string text(definition);
    return text.replace(Find(definition, find), find.size(), replacement);
}

int LineOf(std::string_view text, std::string_view marker) {
    const std::string_view before = text.substr(0, Find(text, marker));
    return 1 + static_cast<int>(std::ranges::count(before, '\n'));
}
