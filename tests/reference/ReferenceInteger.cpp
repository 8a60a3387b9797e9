// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "ReferenceInteger.h"

#include <regex>
#include <string>

namespace {

constexpr long long kTwoTo32 = 4294967296LL;
constexpr long long kTwoTo31 = 2147483648LL;

// Spaces, a sign, then either a hexadecimal prefix and its digits or decimal
// digits; regex_match leaves nothing before or after.
const std::regex& Grammar() {
    static const std::regex grammar(R"( *([+-]?)(?:(\$|0?[xX])([0-9a-fA-F]+)|([0-9]+)))");
    return grammar;
}

std::string WithoutLeadingZeros(const std::string& digits) {
    const auto first = digits.find_first_not_of('0');
    return first == std::string::npos ? std::string() : digits.substr(first);
}

// The magnitude, or nothing above 2^40: no valid text comes near that, and
// ten digits of either radix always fit in a long long.
std::optional<long long> Magnitude(const std::string& digits, int radix) {
    const std::string significant = WithoutLeadingZeros(digits);
    if (significant.size() > 10) {
        return std::nullopt;
    }
    return significant.empty() ? 0 : std::stoll(significant, nullptr, radix);
}

std::int32_t AsTwosComplement(long long value) {
    long long pattern = ((value % kTwoTo32) + kTwoTo32) % kTwoTo32;
    if (pattern >= kTwoTo31) {
        pattern -= kTwoTo32;
    }
    return static_cast<std::int32_t>(pattern);
}

}  // namespace

std::optional<std::int32_t> ReferenceTextToInteger(std::string_view text) {
    std::match_results<std::string_view::const_iterator> groups;
    if (!std::regex_match(text.begin(), text.end(), groups, Grammar())) {
        return std::nullopt;
    }
    const bool negative = groups[1].str() == "-";
    const bool hexadecimal = groups[2].matched;
    const auto magnitude =
        Magnitude(hexadecimal ? groups[3].str() : groups[4].str(), hexadecimal ? 16 : 10);
    if (!magnitude) {
        return std::nullopt;
    }
    const long long value = negative ? -*magnitude : *magnitude;
    if (hexadecimal) {
        if (*magnitude >= kTwoTo32) {
            return std::nullopt;
        }
        return AsTwosComplement(value);
    }
    if (value < -kTwoTo31 || value >= kTwoTo31) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}
