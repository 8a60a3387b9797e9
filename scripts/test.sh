#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Summator developers
# SPDX-License-Identifier: MIT
# Builds Сумматор and runs its tests, in stages that each run on their own:
#   scripts/test.sh [STAGE...]     (no stage: all of them)
#   format   clang-format's check of every C++ file, shellcheck of every script,
#            the licence line in every source, script and CMake file
#   default  the ordinary build (GCC) and every tier of its tests: unit and
#            desktop in parallel, the soaks side by side, then the timing
#            tests one at a time
#   asan     the unit and desktop tiers and the short monkey, built with clang
#            under AddressSanitizer and UndefinedBehaviorSanitizer, leaks
#            included
#   fuzz     the conversion under libFuzzer
#   clang    the default stage's tiers built with clang; the full run leaves
#            the stage out, since the asan stage is a clang build of the same
#            suite
#   types    other build types, the tests' code included, built only: with
#            GCC MinSizeRel (-Os); TYPES=all builds every other one too
#            (GCC's none, Debug and RelWithDebInfo, clang's none, Debug,
#            RelWithDebInfo, MinSizeRel and Release)
#   deb      the Debian package, built and checked by scripts/package.sh
#   packages installs every package that the stages need, and nothing else:
#            the other stages then run without a network
# The full run starts the default build's soaks, which take minutes of little
# processor time, as soon as that build is done, and lets them run beside the
# other stages; so too the asan build's short monkey, beside the stages after
# it. The timing tier runs last, with nothing beside it.
# Each build is a preset of CMakePresets.json, in the folder that it names;
# JOBS=N limits builds and parallel tests to N at a time.
# Unit tests draw offscreen; the desktop tier's tests start their own X
# display and accessibility bus.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh

stages=(format default asan fuzz clang types deb packages)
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

# tiers PRESET...: runs the test presets one after another, each in parallel
# but a timing tier, which runs one test at a time, as its preset says.
tiers() {
    local preset
    for preset in "$@"; do
        if [[ $preset == *timing ]]; then
            timed "tests: $preset" ctest --preset "$preset"
        else
            timed "tests: $preset" ctest --preset "$preset" -j "$jobs"
        fi
    done
}

stage_default() {
    ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
    timed "build: default" build default
    tiers default soak timing
}

stage_asan() {
    ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
    timed "build: asan" build asan
    tiers asan
}

stage_fuzz() {
    ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
    timed "build: fuzz" build fuzz
    tiers fuzz
}

stage_clang() {
    ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
    timed "build: clang" build clang
    tiers clang clang-soak clang-timing
}

# The build-type presets, configured side by side and built one after the
# other, each with every core; warnings are errors in them, as in every preset.
# The default stage builds GCC's Release and the asan stage clang with -O2, so
# the one here is the level whose warnings may differ most from theirs: GCC
# warns by what its optimiser sees, so each level may warn apart, while clang
# warns mostly before it optimises. A build without a build type, a user's
# plain build, is the package's (GCC, with Debian's flags) and, for clang, the
# sanitized build's flags' nearest: TYPES=all builds it and every other type
# too. Debug adds to none only the debug information.
build_types=(gcc-minsizerel)
[ "${TYPES:-}" != all ] || build_types+=(gcc-none clang-none gcc-debug gcc-relwithdebinfo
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

stage_packages() {
    ensure_packages clang-format shellcheck git "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" \
        "${PACKAGE_PACKAGES[@]}" "${REPRODUCIBLE_PACKAGES[@]}"
}

# timed WHAT COMMAND...: runs the command and tells how long it took.
timed() {
    local what=$1 started=$SECONDS
    shift
    "$@"
    printf -- '--- %s: %d s\n' "$what" $((SECONDS - started))
}

run_stage() {
    local started=$SECONDS
    printf '=== %s\n' "$1"
    "stage_$1"
    printf '=== %s: passed in %d s\n' "$1" $((SECONDS - started))
}

# beside WHAT COMMAND...: starts the command in the background, its output
# and time kept in a log of its own, and leaves its process in beside_pid.
beside_logs=()
beside() {
    local what=$1 log
    shift
    log=$(mktemp)
    timed "$what" "$@" >"$log" 2>&1 &
    beside_pid=$!
    beside_logs[beside_pid]=$log
}

# awaited PID: waits for a command that beside started, shows its output and
# fails as it failed.
awaited() {
    local status=0 log=${beside_logs[$1]}
    wait "$1" || status=$?
    cat "$log"
    rm -f "$log"
    return "$status"
}

# The full run: the default stage's soaks, and the sanitized build's short
# monkey, which takes minutes of little processor time too, go on beside the
# later stages; the timing tier waits until everything else has ended.
full_run() {
    local started=$SECONDS asan_started
    # Not local: the trap that ends them runs when the script exits.
    soaks="" monkey=""
    run_stage format
    printf '=== default\n'
    ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
    timed "build: default" build default
    beside "tests: soak (beside the next stages)" ctest --preset soak -j "$jobs"
    soaks=$beside_pid
    # A failing stage ends the run: what runs beside it with it.
    trap 'kill $soaks $monkey 2>/dev/null || true' EXIT
    tiers default
    echo "=== clang: covered by the asan stage, a clang build of the same suite"
    printf '=== asan\n'
    asan_started=$SECONDS
    timed "build: asan" build asan
    beside "tests: asan, the short monkey (beside the next stages)" \
        ctest --preset asan -R '^monkey$'
    monkey=$beside_pid
    timed "tests: asan, but the short monkey" ctest --preset asan -j "$jobs" -E '^monkey$'
    printf '=== asan: passed in %d s, but the short monkey\n' $((SECONDS - asan_started))
    for stage in fuzz types deb; do
        run_stage "$stage"
    done
    printf '=== asan: the short monkey\n'
    awaited "$monkey"
    printf '=== default: the soaks\n'
    awaited "$soaks"
    trap - EXIT
    printf '=== default: the timing tier, alone\n'
    tiers timing
    printf '=== all stages: passed in %d s\n' $((SECONDS - started))
}

if [ $# -eq 0 ]; then
    full_run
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
