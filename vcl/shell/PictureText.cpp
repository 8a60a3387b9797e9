// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "PictureText.h"

#include <QRgb>
#include <algorithm>
#include <charconv>
#include <cstddef>
#include <optional>
#include <vector>

namespace shell {

namespace {

// Bounds both sides of a picture, which keeps the sums below small: at most 65536 colours and 256
// rows make the count of strings, and a row holds at most 256 * 2 = 512 bytes.
constexpr int kLargestSide = 256;

// The double-quoted strings of the text, in order; none when a quote is left
// open.
std::optional<std::vector<std::string_view>> Strings(std::string_view text) {
    // The views point into `text` and copy nothing, so they hold only as long as its bytes do.
    std::vector<std::string_view> strings;
    for (std::size_t open = text.find('"'); open != std::string_view::npos;
         open = text.find('"', open)) {
        const std::size_t close = text.find('"', open + 1);
        if (close == std::string_view::npos) {
            return std::nullopt;
        }
        strings.push_back(text.substr(open + 1, close - open - 1));
        // The search goes on behind the closing quote, which would otherwise open the next string
        // and yield what lies between two strings.
        open = close + 1;
    }
    return strings;
}

// The next word of `text`, spaces before it skipped; `text` keeps the rest.
std::string_view Word(std::string_view& text) {
    // Both searches give npos at the end of the text; cut to its size, they make an empty word,
    // which the callers use to tell that nothing is left.
    const std::size_t begin = std::min(text.find_first_not_of(' '), text.size());
    const std::size_t end = std::min(text.find(' ', begin), text.size());
    const std::string_view word = text.substr(begin, end - begin);
    text.remove_prefix(end);
    return word;
}

std::optional<int> Number(std::string_view word, int lowest, int highest) {
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word has to be the number: "16x" stops at the x, and an empty word or one too
    // large for an int sets the error.
    if (error != std::errc{} || end != word.data() + word.size() || value < lowest ||
        value > highest) {
        return std::nullopt;
    }
    return value;
}

std::optional<QRgb> Colour(std::string_view word) {
    if (word == "None" || word == "none") {
        return qRgba(0, 0, 0, 0);
    }
    if (word.size() != 7 || word[0] != '#') {
        return std::nullopt;
    }
    unsigned int rgb = 0;
    // The length check above keeps these seven bytes within the word. A digit that is not
    // hexadecimal ends the reading early and so refuses the word.
    const auto [end, error] = std::from_chars(word.data() + 1, word.data() + 7, rgb, 16);
    if (error != std::errc{} || end != word.data() + 7) {
        return std::nullopt;
    }
    // The six digits already lie as QRgb keeps red, green and blue, so only full opacity is added:
    // #FF8000 becomes 0xFFFF8000.
    return 0xFF000000U | rgb;
}

// A key's bytes as one number: at most two of them.
unsigned int Key(std::string_view key) {
    unsigned int number = 0;
    for (const char c : key) {
        // "ab" gives 0x6162. Without the cast a byte above 0x7F could be negative and give an
        // index far outside the palette.
        number = number << 8 | static_cast<unsigned char>(c);
    }
    return number;
}

}  // namespace

QImage ReadPictureText(std::string_view text) {
    const auto strings = Strings(text);
    if (!strings || strings->empty()) {
        return {};
    }
    std::string_view header = strings->front();
    // Each call of Word takes the next word off the header, so the order of these four lines is
    // the order of the fields.
    const auto width = Number(Word(header), 1, kLargestSide);
    const auto height = Number(Word(header), 1, kLargestSide);
    const auto colours = Number(Word(header), 1, 256 * 256);
    const auto perPixel = Number(Word(header), 1, 2);
    // A fifth word is refused. The count of strings must match exactly, which keeps every index
    // into them below in range: "16 16 3 1" needs 1 + 3 + 16 = 20.
    if (!width || !height || !colours || !perPixel || !Word(header).empty() ||
        strings->size() != 1 + static_cast<std::size_t>(*colours + *height)) {
        return {};
    }
    const auto keyLength = static_cast<std::size_t>(*perPixel);

    // Every key maps to a colour; a key given no colour stays unknown.
    std::vector<std::optional<QRgb>> palette(std::size_t{1} << (8 * keyLength));
    for (int i = 0; i < *colours; ++i) {
        std::string_view line = (*strings)[1 + static_cast<std::size_t>(i)];
        if (line.size() < keyLength) {
            return {};
        }
        // The key is cut off by its length before the line is split into words, since a space may
        // be part of a key.
        const unsigned int key = Key(line.substr(0, keyLength));
        line.remove_prefix(keyLength);
        const std::string_view visual = Word(line);
        const auto colour = Colour(Word(line));
        if (visual != "c" || !colour || !Word(line).empty()) {
            return {};
        }
        // A key given twice keeps its last colour.
        palette[key] = colour;
    }

    QImage picture(*width, *height, QImage::Format_ARGB32);
    const auto rowLength = static_cast<std::size_t>(*width) * keyLength;
    for (int y = 0; y < *height; ++y) {
        const std::string_view row = (*strings)[1 + static_cast<std::size_t>(*colours + y)];
        // Checked before the row is cut into keys, so that each pixel has a whole key of its own.
        if (row.size() != rowLength) {
            return {};
        }
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < *width; ++x) {
            const auto& colour =
                palette[Key(row.substr(static_cast<std::size_t>(x) * keyLength, keyLength))];
            if (!colour) {
                return {};
            }
            line[x] = *colour;
        }
    }
    return picture;
}

}  // namespace shell
