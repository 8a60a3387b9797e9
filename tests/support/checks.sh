# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Summator developers
# SPDX-License-Identifier: MIT
# Counted checks, for a script that runs a list of them:
#
#   . tests/support/checks.sh
#   CHECK_LOG=$scratch/check.log      # where a check's output waits
#   check NAME COMMAND...             # runs it; its output is shown only if it fails
#   check_passed NAME, check_failed NAME
#                                     # counts one that the script judged itself
#   checks_summary                    # prints "N passed, N failed"; true when none failed
#   appstream_valid METAINFO          # appstreamcli's pedantic validation passes

CHECK_PASSED=0
CHECK_FAILED=0

check_passed() {
    CHECK_PASSED=$((CHECK_PASSED + 1))
    printf 'ok: %s\n' "$1"
}

check_failed() {
    CHECK_FAILED=$((CHECK_FAILED + 1))
    printf 'FAIL: %s\n' "$1" >&2
}

check() {
    local name=$1
    shift
    if "$@" >"${CHECK_LOG:?set CHECK_LOG first}" 2>&1; then
        check_passed "$name"
    else
        check_failed "$name"
        cat "$CHECK_LOG" >&2
    fi
}

checks_summary() {
    printf '%d passed, %d failed\n' "$CHECK_PASSED" "$CHECK_FAILED"
    [ "$CHECK_FAILED" -eq 0 ]
}

# The program has no home page to name: AppStream 1.0 (Debian 13) warns of
# that, as the override that debian/rules adds tells lintian; that warning
# alone passes.
appstream_valid() {
    local report status=0
    report=$(appstreamcli validate --pedantic --no-net "$1" 2>&1) || status=$?
    echo "$report"
    [ "$status" -eq 0 ] && return 0
    grep -E '^[EW]: ' <<<"$report" | grep -q . &&
        ! grep -E '^[EW]: ' <<<"$report" | grep -vqE '^W: [^ ]+:~: url-homepage-missing$'
}
