// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

// libFuzzer's entry: every input is taken as a field text and converted both
// ways; any disagreement with the reference, or a message off the template,
// ends the run with the text that caused it.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "EConvertError.h"
#include "IntegerText.h"
#include "ReferenceInteger.h"
#include "ReferenceMessage.h"

namespace {

void Require(bool holds, std::string_view what, std::string_view text) {
    if (holds) {
        return;
    }
    // Bytes outside printable ASCII are shown as escapes.
    std::string shown;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F) {
            shown += c;
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02X", byte);
            shown += escape;
        }
    }
    std::fprintf(stderr, "%.*s, for the text '%s'\n", static_cast<int>(what.size()), what.data(),
                 shown.c_str());
    std::abort();
}

void CheckTextToInteger(std::string_view text) {
    const std::optional<std::int32_t> expected = ReferenceTextToInteger(text);
    Require(TryTextToInteger(text) == expected, "TryTextToInteger disagrees with the reference",
            text);
    try {
        const std::int32_t value = TextToInteger(text);
        Require(expected == value, "TextToInteger accepts what the reference rejects", text);
    } catch (const EConvertError& error) {
        Require(!expected, "TextToInteger rejects what the reference accepts", text);
        const std::string message = ReferenceMessage(text);
        Require(error.Message() == message, "the message is off the template", text);
        // what() is a C string: it ends at the first NUL of the text.
        Require(std::string_view(error.what()) == std::string_view(message.c_str()),
                "what() differs from the message", text);
    }
}

void CheckIntegerToText(std::int32_t value, std::string_view input) {
    const std::string text = IntegerToText(value);
    Require(text == std::to_string(value), "IntegerToText differs from std::to_string", input);
    Require(TryTextToInteger(text) == value, "IntegerToText does not read back", input);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckTextToInteger(text);
    if (const auto value = TryTextToInteger(text)) {
        CheckIntegerToText(*value, text);
    }
    // The leading bytes as a raw value reach every integer, not only those
    // that some text spells.
    if (size >= sizeof(std::int32_t)) {
        std::int32_t raw = 0;
        std::memcpy(&raw, data, sizeof raw);
        CheckIntegerToText(raw, text);
    }
    return 0;
}
