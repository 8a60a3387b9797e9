/*
 * Skips leading spaces, takes at most one sign, then reads the rest as hexadecimal if a prefix
 * matches and as decimal otherwise. The digits are all checked before their value is gathered, so
 * the value helpers rely on valid digits. Sign and 32-bit limits are applied last, in 64-bit
 * arithmetic.
 */
#include "ReferenceInteger.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

bool AllOf(std::string_view digits, int (*isClass)(int)) {
    return std::all_of(digits.begin(), digits.end(),
                       [isClass](char c) { return isClass(static_cast<unsigned char>(c)) != 0; });
}

int DigitValue(char c) {
    const int lower = std::tolower(static_cast<unsigned char>(c));
    return lower >= 'a' ? lower - 'a' + 10 : lower - '0';
}

// The value of the digits, or anything above 2^33 once it is that large.
std::int64_t Saturated(std::string_view digits, int base) {
    constexpr std::int64_t kCeiling = std::int64_t{1} << 33;
    std::int64_t value = 0;
    for (const char c : digits) {
        // Clamping at every step keeps the product within 2^37, so no length of text overflows.
        // The limits checked later lie below 2^33, so a clamped value is refused.
        value = std::min(value * base + DigitValue(c), kCeiling);
    }
    return value;
}

}  // namespace

std::optional<std::int32_t> ReferenceInteger(std::string_view text) {
    // Without a non-space byte the search gives npos, on which substr would throw; the size leaves
    // an empty rest.
    const std::size_t start = std::min(text.find_first_not_of(' '), text.size());
    std::string_view rest = text.substr(start);
    bool negative = false;
    if (!rest.empty() && (rest[0] == '-' || rest[0] == '+')) {
        negative = rest[0] == '-';
        rest.remove_prefix(1);
    }

    constexpr std::array<std::string_view, 5> kHexPrefixes = {"0x", "0X", "$", "x", "X"};
    for (const std::string_view prefix : kHexPrefixes) {
        if (rest.substr(0, prefix.size()) != prefix) {
            continue;
        }
        const std::string_view digits = rest.substr(prefix.size());
        if (digits.empty() || !AllOf(digits, std::isxdigit)) {
            return std::nullopt;
        }
        const std::int64_t pattern = Saturated(digits, 16);
        if (pattern > 0xFFFFFFFF) {
            return std::nullopt;
        }
        // -$FFFFFFFF gives 2^32 - 4294967295 = 1; the remainder turns the 2^32 of -$0 into 0.
        const std::int64_t wrapped = negative ? (0x100000000 - pattern) % 0x100000000 : pattern;
        return static_cast<std::int32_t>(wrapped >= 0x80000000 ? wrapped - 0x100000000 : wrapped);
    }

    if (rest.empty() || !AllOf(rest, std::isdigit)) {
        return std::nullopt;
    }
    const std::int64_t magnitude = Saturated(rest, 10);
    if (magnitude > (negative ? 2147483648 : 2147483647)) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}
