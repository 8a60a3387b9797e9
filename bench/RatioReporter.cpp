// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "RatioReporter.h"

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <string_view>
#include <utility>

namespace {

// Time per item where the benchmark says how many items an iteration takes
// (the counter kItems), else per iteration. Not from items_per_second: the
// best of a rate is its lowest, the slowest run's.
double NanosecondsPerItem(const benchmark::BenchmarkReporter::Run& run) {
    const double nanoseconds =
        run.GetAdjustedRealTime() * 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit);
    const auto items = run.counters.find(RatioReporter::kItems);
    return items != run.counters.end() && items->second.value > 0
               ? nanoseconds / items->second.value
               : nanoseconds;
}

std::string_view CaseOf(std::string_view name) {
    return name.substr(0, name.find('/'));
}

}  // namespace

RatioReporter::RatioReporter(std::vector<std::string> names) : names_(std::move(names)) {}

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        int rank = 0;
        if (run.run_type == Run::RT_Aggregate) {
            rank = run.aggregate_name == kBest ? 2 : run.aggregate_name == "median" ? 1 : -1;
        }
        if (run.error_occurred || rank < 0) {
            continue;
        }
        // An aggregate replaces the single repetitions it sums up.
        Timing& timing = timings_[run.run_name.function_name];
        if (rank >= timing.rank) {
            timing = {NanosecondsPerItem(run), rank};
        }
    }
}

void RatioReporter::Finalize() {
    ConsoleReporter::Finalize();
    std::ostream& out = GetOutputStream();
    out << "\ncase                 contender            ns/item   ratio to first\n";
    double baseline = 0;
    std::string_view currentCase;
    for (const std::string& name : names_) {
        const auto timing = timings_.find(name);
        if (timing == timings_.end()) {
            continue;  // filtered out or failed
        }
        const std::string_view caseName = CaseOf(name);
        if (caseName != currentCase) {
            currentCase = caseName;
            baseline = timing->second.nanosecondsPerItem;
        }
        const std::string caseText(caseName);
        const std::string contender = name.substr(std::min(name.size(), caseName.size() + 1));
        char line[160];
        std::snprintf(line, sizeof line, "%-20s %-18s %9.2f   %6.2fx\n", caseText.c_str(),
                      contender.c_str(), timing->second.nanosecondsPerItem,
                      timing->second.nanosecondsPerItem / baseline);
        out << line;
    }
    out.flush();
}
