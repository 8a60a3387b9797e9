// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// The console report, followed by a table that sets each case's time for our
// conversion beside that of the standard library's on the same inputs.
// Benchmarks are named "<case>/<contender>". The table follows `names`, the
// benchmarks in the order they were registered, whatever order they ran in;
// the first contender of a case is the baseline the others are divided by.
// With repetitions the aggregate named kBest is compared where a benchmark
// computes one, else the medians; without, the single runs.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    static constexpr const char* kBest = "best";
    // The counter that tells how many items one iteration takes.
    static constexpr const char* kItems = "items";

    explicit RatioReporter(std::vector<std::string> names);

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    struct Timing {
        double nanosecondsPerItem = 0;
        int rank = 0;  // a single run 0, a median 1, the best 2
    };

    std::vector<std::string> names_;
    std::map<std::string, Timing> timings_;
};
