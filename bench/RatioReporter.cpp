// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "RatioReporter.h"

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <string_view>
#include <utility>

namespace {

// Time per item when the benchmark counts items, else per iteration.
double NanosecondsPerItem(const benchmark::BenchmarkReporter::Run& run) {
    const auto items = run.counters.find("items_per_second");
    if (items != run.counters.end() && items->second.value > 0) {
        return 1e9 / items->second.value;
    }
    return run.GetAdjustedRealTime() * 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit);
}

std::string_view CaseOf(std::string_view name) {
    return name.substr(0, name.find('/'));
}

}  // namespace

RatioReporter::RatioReporter(std::vector<std::string> names) : names_(std::move(names)) {}

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        if (run.error_occurred || (run.run_type == Run::RT_Aggregate && !median)) {
            continue;
        }
        // A median replaces the single repetitions it sums up.
        Timing& timing = timings_[run.run_name.function_name];
        if (median || !timing.median) {
            timing = {NanosecondsPerItem(run), median};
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
