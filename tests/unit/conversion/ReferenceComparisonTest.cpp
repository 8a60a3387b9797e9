// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "ConversionOutcome.h"
#include "IntegerText.h"
#include "ReferenceInteger.h"

namespace {

// Compares both conversions with the reference over many texts. The first
// few disagreements are shown in full; the rest would only repeat them.
class AgainstReference : public ::testing::Test {
protected:
    void Check(std::string_view text) {
        const std::optional<std::int32_t> expected = ReferenceTextToInteger(text);
        if (expected) {
            ++accepted_;
            if (*expected == std::numeric_limits<std::int32_t>::min() ||
                *expected == std::numeric_limits<std::int32_t>::max()) {
                ++atAnEnd_;
            }
        }
        const std::string outcome = OutcomeOf(text);
        const std::string wanted = ExpectedOutcome(text, expected);
        const std::optional<std::int32_t> tried = TryTextToInteger(text);
        if ((outcome != wanted || tried != expected) && ++disagreements_ <= 10) {
            ADD_FAILURE() << "text " << ::testing::PrintToString(std::string(text))
                          << "\n  TextToInteger:    " << ::testing::PrintToString(outcome)
                          << "\n  TryTextToInteger: " << ::testing::PrintToString(tried)
                          << "\n  expected:         " << ::testing::PrintToString(wanted);
        }
        ++checked_;
    }

    // Guards the generators: a comparison that meets only failures, or only
    // successes, proves little.
    void ExpectBothOutcomes(double minimumShare) const {
        EXPECT_EQ(disagreements_, 0) << "of " << checked_ << " texts";
        EXPECT_GE(static_cast<double>(accepted_), minimumShare * static_cast<double>(checked_));
        EXPECT_GE(static_cast<double>(checked_ - accepted_),
                  minimumShare * static_cast<double>(checked_));
    }

    // How many accepted texts gave the minimum or the maximum.
    long AcceptedAtAnEnd() const { return atAnEnd_; }

private:
    long checked_ = 0;
    long accepted_ = 0;
    long disagreements_ = 0;
    long atAnEnd_ = 0;
};

// Every character the grammar knows, digits weighted up so that numbers of
// some length arise, and a few it must refuse: the neighbours of the digit
// and letter ranges, tab, comma, a zero byte and a byte outside ASCII.
constexpr char kRandomCharacters[] =
    "0123456789012345678901234567890123456789abcdefABCDEF+-+-$xX$xX    /:@G`g\t,\0\xD0";
constexpr std::string_view kRandomAlphabet{kRandomCharacters, sizeof kRandomCharacters - 1};

// For the exhaustive sweep: one of each kind that the grammar tells apart,
// with 0 for the prefix 0x and for leading zeros, and : and a byte outside
// ASCII for the refused.
constexpr std::string_view kShortAlphabet{" +-$xX09aF:\xD0"};

std::size_t Below(std::mt19937_64& random, std::size_t bound) {
    return static_cast<std::size_t>(random() % bound);
}

TEST_F(AgainstReference, RandomTexts) {
    std::mt19937_64 random(20240601);
    std::string text;
    for (int i = 0; i < 200000; ++i) {
        text.clear();
        const std::size_t length = Below(random, 15);
        for (std::size_t j = 0; j < length; ++j) {
            text += kRandomAlphabet[Below(random, kRandomAlphabet.size())];
        }
        Check(text);
    }
    ExpectBothOutcomes(0.05);
}

// The values where ranges end, and a little either side of them.
std::uint64_t NearAnEdge(std::mt19937_64& random) {
    constexpr std::uint64_t kEdges[] = {0,          1,          9,          10,
                                        0x7FFFFFFF, 0x80000000, 0xFFFFFFFF, 0x100000000,
                                        999999999,  9999999999, 0xFFFFFFFFF};
    const std::uint64_t edge = kEdges[Below(random, std::size(kEdges))];
    const std::uint64_t offset = Below(random, 5);
    return random() % 2 == 0 || edge < offset ? edge + offset : edge - offset;
}

std::string Digits(std::uint64_t value, bool hexadecimal, std::mt19937_64& random) {
    const unsigned radix = hexadecimal ? 16 : 10;
    std::string digits;
    do {
        const auto digit = static_cast<unsigned>(value % radix);
        const char* letters = random() % 2 == 0 ? "0123456789abcdef" : "0123456789ABCDEF";
        digits.insert(digits.begin(), letters[digit]);
        value /= radix;
    } while (value != 0);
    return digits;
}

// A number-shaped text: spaces, a sign, a prefix, leading zeros and digits,
// each piece present or not, and now and then one character replaced,
// inserted or dropped.
std::string NumberShaped(std::mt19937_64& random) {
    constexpr std::string_view kSigns[] = {"", "", "+", "-"};
    constexpr std::string_view kPrefixes[] = {"", "", "", "$", "x", "X", "0x", "0X"};
    const std::string_view prefix = kPrefixes[Below(random, std::size(kPrefixes))];
    const std::uint64_t value = random() % 3 == 0 ? random() % 0x400000000 : NearAnEdge(random);

    std::string text(Below(random, 3), ' ');
    text += kSigns[Below(random, std::size(kSigns))];
    text += prefix;
    text.append(Below(random, 3) == 0 ? Below(random, 4) : 0, '0');
    text += Digits(value, !prefix.empty(), random);

    const std::size_t at = Below(random, text.size() + 1);
    const char stray = kRandomAlphabet[Below(random, kRandomAlphabet.size())];
    switch (Below(random, 8)) {
        case 0:
            text.insert(at, 1, stray);
            break;
        case 1:
            if (at < text.size()) {
                text[at] = stray;
            }
            break;
        case 2:
            if (at < text.size()) {
                text.erase(at, 1);
            }
            break;
        default:
            break;
    }
    return text;
}

TEST_F(AgainstReference, NumberShapedTexts) {
    std::mt19937_64 random(7);
    for (int i = 0; i < 200000; ++i) {
        Check(NumberShaped(random));
    }
    ExpectBothOutcomes(0.3);
    EXPECT_GT(AcceptedAtAnEnd(), 1000);
}

TEST_F(AgainstReference, EveryShortText) {
    std::string text;
    // Counts through the texts of each length as numbers written in the
    // alphabet's digits.
    for (std::size_t length = 0; length <= 5; ++length) {
        std::vector<std::size_t> places(length, 0);
        for (;;) {
            text.clear();
            for (const std::size_t place : places) {
                text += kShortAlphabet[place];
            }
            Check(text);
            std::size_t i = 0;
            while (i < length && ++places[i] == kShortAlphabet.size()) {
                places[i++] = 0;
            }
            if (i == length) {
                break;
            }
        }
    }
    ExpectBothOutcomes(0.005);
}

}  // namespace
