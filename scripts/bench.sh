#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Summator developers
# SPDX-License-Identifier: MIT
# Builds the benchmarks and runs them: the integer conversions against the
# standard library's, side by side, then start-up against a bare Qt window
# with the same ten controls. Prints the ratios that README.md quotes.
#   scripts/bench.sh [START_UP_ROUNDS]
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${BENCH_PACKAGES[@]}"
cmake --preset bench >/dev/null
cmake --build --preset bench
# Repetitions in random order, so that a slow spell of the machine falls on
# every contender alike; medians are compared.
build-bench/bench/conversion_benchmark --benchmark_min_time=0.05 --benchmark_repetitions=10 \
    --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true
echo
bench/startup.sh build-bench/bench/startup_probe build-bench/app/summator \
    build-bench/bench/startup_floor "${1:-20}"
