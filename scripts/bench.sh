#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Summator developers
# SPDX-License-Identifier: MIT
# Builds the benchmarks and runs them: the integer conversions against the
# standard library's, side by side, built by GCC and by clang, then start-up
# against a bare Qt window with the same ten controls. Prints the ratios that
# docs/measurements.md quotes. Pin it to a core of its own for steady figures
# (taskset -c N scripts/bench.sh).
#   scripts/bench.sh [START_UP_ROUNDS]
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${BENCH_PACKAGES[@]}"
for preset in bench bench-clang; do
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset"
done
# Repetitions in random order, so that a slow spell of the machine falls on
# every contender alike; the best of each contender's repetitions is compared.
for build in build-bench:GCC build-bench-clang:clang; do
    echo "== the conversions built by ${build#*:}"
    "${build%%:*}/bench/conversion_benchmark" --benchmark_min_time=0.05 --benchmark_repetitions=15 \
        --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true
    echo
done
bench/startup.sh build-bench/bench/startup_probe build-bench/app/summator \
    build-bench/bench/startup_floor "${1:-25}"
