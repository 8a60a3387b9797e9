#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Summator developers
# SPDX-License-Identifier: MIT
# Builds Сумматор and runs its tests, in stages that each run on their own:
#   scripts/test.sh [STAGE...]     (no stage: all of them, in this order)
#   format   clang-format's check of every C++ file, shellcheck of every script,
#            the licence line in every source, script and CMake file
#   default  the ordinary build (GCC): its tests in parallel, then the timing,
#            soak and screen-reader tests one at a time
#   asan     the whole suite, built with clang under AddressSanitizer and
#            UndefinedBehaviorSanitizer, leaks included
#   fuzz     the conversion under libFuzzer
#   clang    the ordinary build's tests built with clang; the full run leaves
#            the stage out, since the asan stage is a clang build of the same
#            suite
#   types    other build types, the tests' code included, built only: with
#            GCC none (-O0) and MinSizeRel (-Os), with clang none; TYPES=all
#            builds every other one too (GCC's Debug and RelWithDebInfo,
#            clang's Debug, RelWithDebInfo, MinSizeRel and Release)
#   deb      the Debian package, built and checked by scripts/package.sh
# Each build is a preset of CMakePresets.json, in the folder that it names;
# JOBS=N limits builds and parallel tests to N at a time.
# Widget tests draw offscreen; the desktop tests start their own X display and
# accessibility bus.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh

stages=(format default asan fuzz clang types deb)
# Builds and the parallel test runs take every core, or JOBS of them.
jobs=${JOBS:-$(nproc)}

stage_format() {
    ensure_packages clang-format shellcheck git
    local cpp=() scripts=() file
    mapfile -t cpp < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h')
    # Every shell script: by its name, or by the interpreter its first line asks for.
    while IFS= read -r file; do
        if [[ $file == *.sh ]] || head -n 1 "$file" | grep -qE '^#!.*\b(ba)?sh\b'; then
            scripts+=("$file")
        fi
    done < <(git ls-files --cached --others --exclude-standard)
    echo "clang-format: ${#cpp[@]} files"
    clang-format --dry-run --Werror "${cpp[@]}"
    echo "shellcheck: ${#scripts[@]} scripts"
    shellcheck "${scripts[@]}"
    # Every source, header, script and CMake file names its licence.
    local unlicensed=()
    mapfile -t unlicensed < <(git ls-files --cached --others --exclude-standard -- \
        '*.cpp' '*.h' '*.py' '*.cmake' 'CMakeLists.txt' '*/CMakeLists.txt' "${scripts[@]}" |
        sort -u | xargs -r grep -L 'SPDX-License-Identifier: MIT')
    echo "licence lines: ${#unlicensed[@]} files without"
    [ ${#unlicensed[@]} -eq 0 ] || {
        printf '  %s\n' "${unlicensed[@]}" >&2
        return 1
    }
}

# build PRESET: configures and builds it.
build() {
    cmake --preset "$1" >/dev/null
    cmake --build --preset "$1" -j "$jobs"
}

stage_default() {
    ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
    build default
    ctest --preset default -j "$jobs"
    ctest --preset default-alone
}

stage_asan() {
    ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
    build asan
    ctest --preset asan -j "$jobs"
}

stage_fuzz() {
    ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
    build fuzz
    ctest --preset fuzz
}

stage_clang() {
    ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
    build clang
    ctest --preset clang -j "$jobs"
    ctest --preset clang-alone
}

# The build-type presets, configured side by side and built one after the
# other, each with every core; warnings are errors in them, as in every preset.
# The default stage builds GCC's Release and the asan stage clang with -O2, so
# the few here are those whose warnings may differ from theirs: GCC warns by
# what its optimiser sees, so each level may warn apart, while clang warns
# mostly before it optimises; none, a user's plain build, keeps the
# assertions. Debug adds to none only the debug information.
build_types=(gcc-none gcc-minsizerel clang-none)
[ "${TYPES:-}" != all ] || build_types+=(gcc-debug gcc-relwithdebinfo
    clang-debug clang clang-minsizerel clang-release)
stage_types() {
    ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
    local preset pids=() failed=0 started
    mkdir -p build-types
    for preset in "${build_types[@]}"; do
        cmake --preset "$preset" >"build-types/$preset.log" 2>&1 &
        pids+=($!)
    done
    for preset in "${build_types[@]}"; do
        wait "${pids[0]}" || { cat "build-types/$preset.log" >&2; failed=1; }
        pids=("${pids[@]:1}")
    done
    [ "$failed" -eq 0 ] || return 1
    for preset in "${build_types[@]}"; do
        started=$SECONDS
        cmake --build --preset "$preset" -j "$jobs" >>"build-types/$preset.log" 2>&1 || {
            tail -n 40 "build-types/$preset.log" >&2
            return 1
        }
        printf '%s: built in %d s\n' "$preset" $((SECONDS - started))
    done
}

stage_deb() {
    bash scripts/package.sh
}

run_stage() {
    local started=$SECONDS
    printf '=== %s\n' "$1"
    "stage_$1"
    printf '=== %s: passed in %d s\n' "$1" $((SECONDS - started))
}

if [ $# -eq 0 ]; then
    for stage in "${stages[@]}"; do
        if [ "$stage" = clang ]; then
            echo "=== clang: covered by the asan stage, a clang build of the same suite"
            continue
        fi
        run_stage "$stage"
    done
    exit 0
fi
for stage in "$@"; do
    if [[ " ${stages[*]} " != *" $stage "* ]]; then
        echo "no stage '$stage'; the stages are: ${stages[*]}" >&2
        exit 2
    fi
done
for stage in "$@"; do
    run_stage "$stage"
done
