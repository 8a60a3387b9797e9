// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

// Our text conversions against the standard library's on the same inputs, as
// a user's build runs them: ours from the conversion library, across units;
// std::from_chars inlined, with its base a constant and given only the part it
// understands (the digits after a "$" or "0x"). Each case reads 100,000 texts
// in random order, so no branch predictor learns them by heart, and each
// contender's value is taken as a program takes it: only when there is one.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "EConvertError.h"
#include "IntegerText.h"
#include "RatioReporter.h"

namespace {

constexpr std::size_t kTexts = 100000;

using Texts = std::vector<std::string>;

std::mt19937& Random() {
    static std::mt19937 random(20240531);
    return random;
}

std::uint32_t Uniform(std::uint32_t low, std::uint32_t high) {
    return std::uniform_int_distribution<std::uint32_t>(low, high)(Random());
}

std::string Digits(std::uint32_t value, int base) {
    char buffer[16];
    const auto result = std::to_chars(std::begin(buffer), std::end(buffer), value, base);
    std::string digits(buffer, result.ptr);
    // Letter case is free in hexadecimal; mix it as a user might.
    for (char& c : digits) {
        if (c >= 'a' && c <= 'f' && Uniform(0, 1) == 1) {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return digits;
}

Texts Make(const std::function<std::string()>& make) {
    Texts texts;
    texts.reserve(kTexts);
    for (std::size_t i = 0; i < kTexts; ++i) {
        texts.push_back(make());
    }
    return texts;
}

Texts Decimal(std::uint32_t low, std::uint32_t high) {
    return Make([=] { return Digits(Uniform(low, high), 10); });
}

Texts Negative() {
    return Make([] { return "-" + Digits(Uniform(0, 999999999), 10); });
}

Texts Hexadecimal(std::string_view prefix, std::uint32_t low, std::uint32_t high) {
    return Make([=] { return std::string(prefix) + Digits(Uniform(low, high), 16); });
}

Texts Invalid() {
    static const std::vector<std::string> texts = {"",
                                                   "   ",
                                                   "12a",
                                                   "1,000",
                                                   "42 ",
                                                   "$G",
                                                   "0xg",
                                                   "--5",
                                                   "- 5",
                                                   "$-1",
                                                   "00x10",
                                                   "2147483648",
                                                   "-2147483649",
                                                   "1e3",
                                                   "9999999999",
                                                   "\t5",
                                                   "$100000000",
                                                   "\xD0\x9F\xD1\x8F",
                                                   "+",
                                                   "0x"};
    return Make([] { return texts[Uniform(0, static_cast<std::uint32_t>(texts.size() - 1))]; });
}

std::vector<std::int32_t> Values(std::uint32_t low, std::uint32_t high) {
    std::vector<std::int32_t> values;
    for (std::size_t i = 0; i < kTexts; ++i) {
        values.push_back(static_cast<std::int32_t>(Uniform(low, high)));
    }
    return values;
}

template <class Input>
void CountItems(benchmark::State& state, const Input& input) {
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(input.size()));
    state.counters[RatioReporter::kItems] = static_cast<double>(input.size());
}

// The digits after a prefix of kSkip characters, read in kBase into a Value:
// a hexadecimal pattern fits only an unsigned one.
template <class Value, int kBase, std::size_t kSkip>
void FromChars(benchmark::State& state, const Texts& texts) {
    for (auto _ : state) {
        for (const std::string& text : texts) {
            const char* const last = text.data() + text.size();
            Value value = 0;
            const auto result = std::from_chars(text.data() + kSkip, last, value, kBase);
            if (result.ec == std::errc{} && result.ptr == last) {
                benchmark::DoNotOptimize(value);
            }
        }
    }
    CountItems(state, texts);
}

void TextToIntegerRun(benchmark::State& state, const Texts& texts) {
    for (auto _ : state) {
        for (const std::string& text : texts) {
            try {
                std::int32_t value = TextToInteger(text);
                benchmark::DoNotOptimize(value);
            } catch (const EConvertError& error) {
                benchmark::DoNotOptimize(error.Message().size());
            }
        }
    }
    CountItems(state, texts);
}

// The optional is gone before the benchmark's barrier, which would keep it
// in memory as a program's code would not.
bool TakeValue(std::optional<std::int32_t> value, std::int32_t& number) {
    number = value.value_or(0);
    return value.has_value();
}

void TryTextToIntegerRun(benchmark::State& state, const Texts& texts) {
    for (auto _ : state) {
        for (const std::string& text : texts) {
            std::int32_t number = 0;
            if (TakeValue(TryTextToInteger(text), number)) {
                benchmark::DoNotOptimize(number);
            }
        }
    }
    CountItems(state, texts);
}

void ToChars(benchmark::State& state, const std::vector<std::int32_t>& values) {
    for (auto _ : state) {
        for (const std::int32_t value : values) {
            char buffer[12];
            const auto result = std::to_chars(std::begin(buffer), std::end(buffer), value);
            benchmark::DoNotOptimize(buffer);
            benchmark::DoNotOptimize(result.ptr);
        }
    }
    CountItems(state, values);
}

void IntegerToTextRun(benchmark::State& state, const std::vector<std::int32_t>& values) {
    for (auto _ : state) {
        for (const std::int32_t value : values) {
            std::string text = IntegerToText(value);
            benchmark::DoNotOptimize(text.data());
        }
    }
    CountItems(state, values);
}

// The fastest of a case's repetitions: what the code costs when nothing else
// on the machine gets in its way.
double Best(const std::vector<double>& times) {
    return times.empty() ? 0 : *std::min_element(times.begin(), times.end());
}

// Every benchmark's name, in the order registered.
std::vector<std::string>& Names() {
    static std::vector<std::string> names;
    return names;
}

template <class Function, class Input>
void Register(const std::string& name, Function function, const Input& input) {
    benchmark::RegisterBenchmark(name.c_str(), function, input)
        ->ComputeStatistics(RatioReporter::kBest, Best);
    Names().push_back(name);
}

template <class Reference>
void RegisterTextCase(const std::string& name, Reference reference, const Texts& texts) {
    Register(name + "/from_chars", reference, texts);
    Register(name + "/TextToInteger", TextToIntegerRun, texts);
    Register(name + "/TryTextToInteger", TryTextToIntegerRun, texts);
}

void RegisterValueCase(const std::string& name, const std::vector<std::int32_t>& values) {
    Register(name + "/to_chars", ToChars, values);
    Register(name + "/IntegerToText", IntegerToTextRun, values);
}

}  // namespace

int main(int argc, char** argv) {
    // The inputs live until the end, as the benchmarks only refer to them.
    static const Texts shortDecimal = Decimal(0, 999);
    static const Texts tenDigits = Decimal(1000000000, 2147483647);
    static const Texts shortHex = Hexadecimal("$", 0, 0xFFF);
    static const Texts eightDigitHex = Hexadecimal("$", 0x10000000, 0xFFFFFFFF);
    static const Texts negative = Negative();
    static const Texts zeroX = Hexadecimal("0x", 0, 0xFFFFFFFF);
    static const Texts invalid = Invalid();
    RegisterTextCase("decimal_0_to_999", FromChars<std::int32_t, 10, 0>, shortDecimal);
    RegisterTextCase("decimal_10_digits", FromChars<std::int32_t, 10, 0>, tenDigits);
    RegisterTextCase("hex_$_1_to_3", FromChars<std::uint32_t, 16, 1>, shortHex);
    RegisterTextCase("hex_$_8_digits", FromChars<std::uint32_t, 16, 1>, eightDigitHex);
    RegisterTextCase("decimal_negative", FromChars<std::int32_t, 10, 0>, negative);
    RegisterTextCase("hex_0x", FromChars<std::uint32_t, 16, 2>, zeroX);
    RegisterTextCase("invalid", FromChars<std::int32_t, 10, 0>, invalid);
    RegisterValueCase("to_text_short", Values(0, 999));
    RegisterValueCase("to_text_full", Values(0, 0xFFFFFFFF));

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    RatioReporter reporter(Names());
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
