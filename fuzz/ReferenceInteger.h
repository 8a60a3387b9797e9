#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// A second reading of the integer grammar that the conversion follows, kept
// apart from it on purpose: it classifies with <cctype>, finds the prefix by
// comparing whole strings and gathers the value with saturation, so that a
// slip in either one shows as a disagreement.
std::optional<std::int32_t> ReferenceInteger(std::string_view text);
