// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

// Our text conversions against the standard library's on the same inputs.
// The standard functions get only the part they understand: the digits after
// any spaces, "+" or hexadecimal prefix, with the base to read them in.

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "EConvertError.h"
#include "IntegerText.h"
#include "RatioReporter.h"

namespace {

constexpr std::size_t kSamples = 256;

struct Sample {
    std::string text;
    std::size_t stdOffset = 0;  // where the part for std::from_chars starts
    int base = 10;

    std::string_view StdPart() const { return std::string_view(text).substr(stdOffset); }
};

using Samples = std::vector<Sample>;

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

Samples Make(const std::function<Sample()>& make) {
    Samples samples;
    for (std::size_t i = 0; i < kSamples; ++i) {
        samples.push_back(make());
    }
    return samples;
}

Samples ShortDecimal() {
    return Make([] { return Sample{Digits(Uniform(0, 999), 10)}; });
}

Samples TenDigitDecimal() {
    return Make([] { return Sample{Digits(Uniform(1000000000, 2147483647), 10)}; });
}

Samples Signed() {
    return Make([] {
        const bool minus = Uniform(0, 1) == 1;
        // std::from_chars knows "-" but not "+".
        return Sample{(minus ? "-" : "+") + Digits(Uniform(0, 999999999), 10), minus ? 0U : 1U};
    });
}

Samples LeadingSpaces() {
    return Make([] {
        const std::size_t spaces = Uniform(1, 4);
        return Sample{std::string(spaces, ' ') + Digits(Uniform(0, 999999), 10), spaces};
    });
}

Samples Hexadecimal(std::string_view prefix) {
    return Make([prefix] {
        // Below 80000000, so that std::from_chars into int32_t accepts it too.
        return Sample{std::string(prefix) + Digits(Uniform(0, 0x7FFFFFFF), 16), prefix.size(), 16};
    });
}

Samples Invalid() {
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
    std::size_t next = 0;
    return Make([&next] { return Sample{texts[next++ % texts.size()]}; });
}

std::vector<std::int32_t> Values(std::uint32_t low, std::uint32_t high) {
    std::vector<std::int32_t> values;
    for (std::size_t i = 0; i < kSamples; ++i) {
        values.push_back(static_cast<std::int32_t>(Uniform(low, high)));
    }
    return values;
}

void FromChars(benchmark::State& state, const Samples& samples) {
    for (auto _ : state) {
        for (const Sample& sample : samples) {
            const std::string_view part = sample.StdPart();
            std::int32_t value = 0;
            const auto result =
                std::from_chars(part.data(), part.data() + part.size(), value, sample.base);
            const bool whole = result.ec == std::errc{} && result.ptr == part.data() + part.size();
            benchmark::DoNotOptimize(whole);
            benchmark::DoNotOptimize(value);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(samples.size()));
}

void TextToIntegerRun(benchmark::State& state, const Samples& samples) {
    for (auto _ : state) {
        for (const Sample& sample : samples) {
            try {
                benchmark::DoNotOptimize(TextToInteger(sample.text));
            } catch (const EConvertError& error) {
                benchmark::DoNotOptimize(error.Message().size());
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(samples.size()));
}

void TryTextToIntegerRun(benchmark::State& state, const Samples& samples) {
    for (auto _ : state) {
        for (const Sample& sample : samples) {
            benchmark::DoNotOptimize(TryTextToInteger(sample.text));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(samples.size()));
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
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}

void IntegerToTextRun(benchmark::State& state, const std::vector<std::int32_t>& values) {
    for (auto _ : state) {
        for (const std::int32_t value : values) {
            std::string text = IntegerToText(value);
            benchmark::DoNotOptimize(text.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}

// Every benchmark's name, in the order registered.
std::vector<std::string>& Names() {
    static std::vector<std::string> names;
    return names;
}

template <class Function, class Input>
void Register(const std::string& name, Function function, const Input& input) {
    benchmark::RegisterBenchmark(name.c_str(), function, input);
    Names().push_back(name);
}

void RegisterTextCase(const std::string& name, const Samples& samples, bool invalid) {
    Register(name + "/from_chars", FromChars, samples);
    if (invalid) {
        Register(name + "/TryTextToInteger", TryTextToIntegerRun, samples);
    }
    Register(name + "/TextToInteger", TextToIntegerRun, samples);
}

void RegisterValueCase(const std::string& name, const std::vector<std::int32_t>& values) {
    Register(name + "/to_chars", ToChars, values);
    Register(name + "/IntegerToText", IntegerToTextRun, values);
}

}  // namespace

int main(int argc, char** argv) {
    RegisterTextCase("decimal_short", ShortDecimal(), false);
    RegisterTextCase("decimal_10_digits", TenDigitDecimal(), false);
    RegisterTextCase("decimal_signed", Signed(), false);
    RegisterTextCase("decimal_spaces", LeadingSpaces(), false);
    RegisterTextCase("hex_dollar", Hexadecimal("$"), false);
    RegisterTextCase("hex_x", Hexadecimal("x"), false);
    RegisterTextCase("hex_X", Hexadecimal("X"), false);
    RegisterTextCase("hex_0x", Hexadecimal("0x"), false);
    RegisterTextCase("hex_0X", Hexadecimal("0X"), false);
    RegisterTextCase("invalid", Invalid(), true);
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
