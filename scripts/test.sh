#!/usr/bin/env bash
# Builds Сумматор and runs every test. Widget tests draw offscreen; the
# end-to-end tests start their own virtual X display.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build
ctest --test-dir build --output-on-failure -j "$(nproc)"

# The same suite under AddressSanitizer and UndefinedBehaviorSanitizer, leaks
# included. Full unwinding lets the suppressions recognise the system
# libraries' own allocations. The package test is left out: a sanitized
# program depends on the sanitizers' runtime by design.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSUMMATOR_SANITIZE=ON >/dev/null
cmake --build build-asan
ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=0 \
    LSAN_OPTIONS="suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0" \
    UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-asan --output-on-failure -j "$(nproc)" -E '^desktop\.deb_package$'

# The conversion under libFuzzer, which needs clang: only that target is built.
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DSUMMATOR_BUILD_FUZZER=ON >/dev/null
cmake --build build-fuzz --target conversion_fuzzer
ctest --test-dir build-fuzz --output-on-failure -R '^conversion_fuzzer$'
