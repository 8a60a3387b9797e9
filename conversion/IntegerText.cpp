#include "IntegerText.h"

#include <charconv>
#include <limits>

#include "EConvertError.h"

namespace {

constexpr std::uint32_t kNotADigit = 0xFF;

constexpr std::uint32_t HexDigitValue(char c) noexcept {
    if (c >= '0' && c <= '9') {
        return static_cast<std::uint32_t>(c - '0');
    }
    if (c >= 'a' && c <= 'f') {
        return static_cast<std::uint32_t>(c - 'a' + 10);
    }
    if (c >= 'A' && c <= 'F') {
        return static_cast<std::uint32_t>(c - 'A' + 10);
    }
    return kNotADigit;
}

// The magnitude is gathered in 64 bits and checked against the limit after
// each digit: it never exceeds limit * 16 + 15, so it cannot overflow, and an
// overlong text stops at the first digit that takes it past the limit.
std::optional<std::uint32_t> DecimalMagnitude(std::string_view digits,
                                              std::uint64_t limit) noexcept {
    if (digits.empty()) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (const char c : digits) {
        const auto digit = static_cast<std::uint32_t>(static_cast<unsigned char>(c)) - '0';
        if (digit > 9) {
            return std::nullopt;
        }
        value = value * 10 + digit;
        if (value > limit) {
            return std::nullopt;
        }
    }
    return static_cast<std::uint32_t>(value);
}

std::optional<std::uint32_t> HexPattern(std::string_view digits) noexcept {
    if (digits.empty()) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (const char c : digits) {
        const std::uint32_t digit = HexDigitValue(c);
        if (digit == kNotADigit) {
            return std::nullopt;
        }
        value = value << 4 | digit;
        if (value > std::numeric_limits<std::uint32_t>::max()) {
            return std::nullopt;
        }
    }
    return static_cast<std::uint32_t>(value);
}

}  // namespace

std::optional<std::int32_t> TryTextToInteger(std::string_view text) noexcept {
    std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) {
        return std::nullopt;
    }
    text.remove_prefix(start);

    const bool negative = text.front() == '-';
    if (negative || text.front() == '+') {
        text.remove_prefix(1);
    }

    std::optional<std::uint32_t> magnitude;
    if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X')) {
        magnitude = HexPattern(text.substr(1));
    } else if (text.starts_with("0x") || text.starts_with("0X")) {
        magnitude = HexPattern(text.substr(2));
    } else {
        constexpr std::uint64_t kMax = std::numeric_limits<std::int32_t>::max();
        magnitude = DecimalMagnitude(text, negative ? kMax + 1 : kMax);
    }
    if (!magnitude) {
        return std::nullopt;
    }
    // Unsigned negation wraps modulo 2^32, and the conversion to int32_t reads
    // the pattern as two's complement; neither can overflow.
    const std::uint32_t pattern = negative ? 0U - *magnitude : *magnitude;
    return static_cast<std::int32_t>(pattern);
}

std::int32_t TextToInteger(std::string_view text) {
    if (const auto value = TryTextToInteger(text)) {
        return *value;
    }
    throw EConvertError(text);
}

std::string IntegerToText(std::int32_t value) {
    char buffer[std::numeric_limits<std::int32_t>::digits10 + 3];
    const auto result = std::to_chars(std::begin(buffer), std::end(buffer), value);
    return std::string(buffer, result.ptr);
}
