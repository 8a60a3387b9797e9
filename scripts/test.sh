#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Summator developers
# SPDX-License-Identifier: MIT
# Builds Сумматор and runs its tests, in stages that each run on their own:
#   scripts/test.sh [STAGE...]     (no stage: all of them)
#   format   clang-format's check of every C++ file, shellcheck of every script,
#            the licence line in every source, script and CMake file
#   default  the ordinary build (GCC) and every tier of its tests: unit and
#            desktop in parallel, the soaks side by side, then Orca's tests
#            and the timing tests one at a time
#   asan     the unit and desktop tiers and the short monkey, built with clang
#            under AddressSanitizer and UndefinedBehaviorSanitizer, leaks
#            included
#   fuzz     the conversion under libFuzzer
#   clang    the default stage's tiers built with clang; the full run leaves
#            the stage out, since the asan stage is a clang build of the same
#            suite
#   types    other build types, the tests' code included, built only: with
#            GCC MinSizeRel (-Os), and a pretended cross build, whose
#            executables cannot start, so that the build runs none of them;
#            TYPES=all builds every other one too (GCC's none, Debug and
#            RelWithDebInfo, clang's none, Debug, RelWithDebInfo, MinSizeRel
#            and Release)
#   deb      the Debian package, built and checked by scripts/package.sh
#   windows  the Windows program cross-built by MinGW-w64 (the windows preset)
#            and its tests built likewise (tests/windows): the platform-free
#            unit tests run as Windows programs under Wine, and summator.exe
#            end to end under Wine on a virtual display
#   packages installs every package that the stages need, and nothing else:
#            the other stages then run without a network
# A stage's tests that take minutes of little processor time (the default
# build's soaks, the asan build's short monkey) run beside the stages after
# it; the timing tiers and Orca's tests run last, with nothing beside them. A
# failing stage ends everything the run started and shows the end of each log.
# Each build is a preset of CMakePresets.json, in the folder that it names;
# JOBS=N limits builds and parallel tests to N at a time.
# Unit tests draw offscreen; the desktop tier's tests start their own X
# display and accessibility bus.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh

stages=(format default asan fuzz clang types deb windows packages)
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

# all_tests CTEST-ARGUMENT...: runs ctest with those arguments, then fails,
# naming them, where a test that the selection registers did not run: a test
# that is missing from a run has not passed, whatever ctest's summary says.
all_tests() {
    local log registered ran missing
    log=$(mktemp "${TMPDIR:-/tmp}/ctest.XXXXXX")
    registered=$(ctest "$@" -N | sed -n 's/^ *Test *#\([0-9]*\): \([^ ]*\).*/\1 \2/p' | sort -n)
    ctest "$@" | tee "$log"
    ran=$(sed -n 's/^ *[0-9]*\/[0-9]* *Test *#\([0-9]*\): .*/\1/p' "$log" | sort -n)
    rm -f "$log"
    missing=$(join -v 1 <(sort -k 1b,1 <<<"$registered") <(sort -b <<<"$ran"))
    [ -z "$missing" ] || {
        printf 'ctest %s registers these tests, which did not run:\n' "$*" >&2
        cut -d ' ' -f 2- <<<"$missing" | sed 's/^/  /' >&2
        return 1
    }
    printf 'ctest %s: each of its %d tests ran\n' "$*" "$(grep -c . <<<"$registered")"
}

# tiers PRESET...: runs the test presets one after another, each in parallel
# but a timing tier and Orca's tests, which run one test at a time, as their
# presets say.
tiers() {
    local preset
    for preset in "$@"; do
        if [[ $preset == *timing || $preset == *screen-reader ]]; then
            timed "tests: $preset" all_tests --preset "$preset"
        else
            timed "tests: $preset" all_tests --preset "$preset" -j "$jobs"
        fi
    done
}

stage_default() {
    ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
    timed "build: default" build default
    beside "tests: soak" all_tests --preset soak -j "$jobs"
    # Orca hears keys and the field's events by separate ways, and on a busy
    # machine of two cores has taken the one without the other: its tests run
    # with the timing tier, alone.
    timed "tests: default, but Orca's" all_tests --preset default -j "$jobs" -LE '^screen_reader$'
    last+=(screen-reader timing)
}

stage_asan() {
    ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
    timed "build: asan" build asan
    beside "tests: asan, the short monkey" all_tests --preset asan -R '^monkey$'
    timed "tests: asan, but the short monkey" all_tests --preset asan -j "$jobs" -E '^monkey$'
}

stage_fuzz() {
    ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
    timed "build: fuzz" build fuzz
    tiers fuzz
}

stage_clang() {
    ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
    timed "build: clang" build clang
    beside "tests: clang-soak" all_tests --preset clang-soak -j "$jobs"
    timed "tests: clang, but Orca's" all_tests --preset clang -j "$jobs" -LE '^screen_reader$'
    last+=(clang-screen-reader clang-timing)
}

# The build-type presets, each configured and built with every core; warnings are errors in them, as in every preset.
# The default stage builds GCC's Release and the asan stage clang with -O2, so
# the one here is the level whose warnings may differ most from theirs: GCC
# warns by what its optimiser sees, so each level may warn apart, while clang
# warns mostly before it optimises. A build without a build type, a user's
# plain build, is the package's (GCC, with Debian's flags) and, for clang, the
# sanitized build's flags' nearest: TYPES=all builds it and every other type
# too. Debug adds to none only the debug information. The pretended cross
# build shows that the build runs none of the executables it makes.
build_types=(gcc-minsizerel pretend-cross)
[ "${TYPES:-}" != all ] || build_types+=(gcc-none clang-none gcc-debug gcc-relwithdebinfo
    clang-debug clang clang-minsizerel clang-release)
stage_types() {
    ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
    local preset started
    mkdir -p build-types
    for preset in "${build_types[@]}"; do
        started=$SECONDS
        {
            cmake --preset "$preset" && cmake --build --preset "$preset" -j "$jobs"
        } >"build-types/$preset.log" 2>&1 || {
            tail -n 40 "build-types/$preset.log" >&2
            return 1
        }
        printf '%s: built in %d s\n' "$preset" $((SECONDS - started))
    done
}

stage_deb() {
    bash scripts/package.sh
}

# The Windows tests are a build of their own (tests/windows), beside the
# program's; their Wine prefix is made afresh in each run.
stage_windows() {
    ensure_packages "${WINDOWS_PACKAGES[@]}"
    timed "build: windows" build windows
    local tests=build-windows-tests
    cmake -S tests/windows -B "$tests" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/MinGW64.cmake" \
        -DSUMMATOR_EXE="$PWD/build-windows/app/summator.exe" >/dev/null
    timed "build: windows tests" cmake --build "$tests" -j "$jobs"
    rm -rf "$tests/prefix" "$tests/prefix.lock"
    timed "tests: windows" all_tests --test-dir "$tests" -j "$jobs" --output-on-failure
    WINEPREFIX="$PWD/$tests/prefix" wineserver --wait
}

stage_packages() {
    ensure_packages clang-format shellcheck git "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" \
        "${PACKAGE_PACKAGES[@]}" "${REPRODUCIBLE_PACKAGES[@]}" "${WINDOWS_PACKAGES[@]}"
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

# Work beside the stages: beside WHAT COMMAND... starts the command in the
# background, in a process group of its own, its output and time kept in a
# log of its own; awaited waits for each in turn, shows its log and fails if
# it failed. The timing tiers that the stages leave to the end are in last.
beside_pids=() beside_whats=() beside_logs=() last=()
beside() {
    local what=$1 log
    shift
    log=$(mktemp "${TMPDIR:-/tmp}/beside.XXXXXX")
    set -m
    {
        set +m
        timed "$what" "$@"
    } >"$log" 2>&1 &
    set +m
    beside_pids+=($!)
    beside_whats+=("$what")
    beside_logs+=("$log")
}

awaited() {
    local status
    while [ ${#beside_pids[@]} -gt 0 ]; do
        status=0
        wait "${beside_pids[0]}" || status=$?
        printf '=== %s\n' "${beside_whats[0]}"
        cat "${beside_logs[0]}"
        rm -f "${beside_logs[0]}"
        beside_pids=("${beside_pids[@]:1}") beside_whats=("${beside_whats[@]:1}")
        beside_logs=("${beside_logs[@]:1}")
        [ "$status" -eq 0 ] || return "$status"
    done
}

# The processes under PID, the deepest first.
descendants() {
    local child
    for child in $(ps -o pid= --ppid "$1" 2>/dev/null); do
        descendants "$child"
        echo "$child"
    done
}

# On the way out, whatever ended the run: every command still beside it ends,
# with all it started (a test may start processes of a group of their own,
# so the tree is ended as well as the group), and the end of its log shows.
end_beside() {
    local i pids
    for i in "${!beside_pids[@]}"; do
        if kill -0 "${beside_pids[i]}" 2>/dev/null; then
            pids=$(descendants "${beside_pids[i]}")
            kill -- -"${beside_pids[i]}" 2>/dev/null || true
            # shellcheck disable=SC2086  # a list of numbers
            [ -z "$pids" ] || kill $pids 2>/dev/null || true
            wait "${beside_pids[i]}" 2>/dev/null || true
            printf '=== %s: ended unfinished; its log ends:\n' "${beside_whats[i]}" >&2
        else
            printf '=== %s: its log ends:\n' "${beside_whats[i]}" >&2
        fi
        tail -n 30 "${beside_logs[i]}" >&2
        rm -f "${beside_logs[i]}"
    done
}
trap end_beside EXIT

# run_stages STAGE...: the stages in order, then what ran beside them, then
# the timing tiers and Orca's tests, alone.
run_stages() {
    local started=$SECONDS stage
    for stage in "$@"; do
        run_stage "$stage"
    done
    awaited
    [ ${#last[@]} -eq 0 ] || {
        printf "=== the timing tiers and Orca's tests, alone\n"
        tiers "${last[@]}"
    }
    printf '=== %s: passed in %d s\n' "$*" $((SECONDS - started))
}

if [ $# -eq 0 ]; then
    # The clang stage is left out: asan is a clang build of the same suite.
    set -- format default asan fuzz types deb windows
fi
for stage in "$@"; do
    if [[ " ${stages[*]} " != *" $stage "* ]]; then
        echo "no stage '$stage'; the stages are: ${stages[*]}" >&2
        exit 2
    fi
done
run_stages "$@"
