# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Summator developers
# SPDX-License-Identifier: MIT
# The tests' one way to state what they check: cases, each a function run in
# a subshell of its own, the checks within them, and one tally at the end.
# tests/support/desktop.sh sources it; a script without a desktop sources it
# alone.
#
#   . tests/support/checks.sh
#   xs_run_case "sums" my_case ARG    # my_case runs in a subshell of its own
#   xs_finish                         # prints "N passed, N failed", exits 0 or 1
#
#   my_case() {
#       [ -x "$1" ] || xs_fail "$1 is no program"    # ends the case
#       xs_expect "the sum" 256 "$(sum_of '$FF' 1)"  # goes on
#   }
#
#   xs_run_case NAME FUNCTION [ARG...]
#                       runs the case: it passes when FUNCTION returns 0 and
#                       no check in it failed ("ok: NAME"), else "FAILED: NAME"
#   xs_expect NAME EXPECTED ACTUAL
#                       a check: when the two differ, "FAIL: NAME" and both
#                       on standard error, the case fails and it returns 1
#   xs_fail MESSAGE     "FAIL: MESSAGE" on standard error, and ends the case
#                       (or the script, outside one) with status 1
#   xs_failed           counts a failure of the case and returns 1, for a
#                       check that tells its expected and actual in its own
#                       words (screen_reader.sh's sr_expect)
#   xs_finish           the tally; exits 0 when every case passed and one did
#                       at least, else 1
#   appstream_valid METAINFO
#                       appstreamcli's pedantic validation passes
#
# - XS_CASE_LOG=FILE: each case's output goes to FILE, and is shown only when
#   the case fails (for a list of checks whose tools talk a lot).
# - XS_CASE_END names a command that each case runs as it ends, whatever
#   ends it: desktop.sh's ends the program and what else the case started.

# Sourced twice (by a script and by desktop.sh), the tally stays.
XS_PASSED=${XS_PASSED:-0}
XS_FAILED=${XS_FAILED:-0}
XS_FAILURES=${XS_FAILURES:-0}
XS_CASE_END=${XS_CASE_END:-}

xs_fail() {
    printf 'FAIL: %s\n' "$*" >&2
    exit 1
}

xs_expect() {
    [ "$2" != "$3" ] || return 0
    if [[ $2$3 == *$'\n'* ]]; then
        # Lines, a line each.
        printf 'FAIL: %s\n  expected:\n    %s\n  actual:\n    %s\n' "$1" "${2//$'\n'/$'\n'    }" \
            "${3//$'\n'/$'\n'    }" >&2
    else
        local expected actual
        xs_quoted expected "$2"
        xs_quoted actual "$3"
        printf 'FAIL: %s\n  expected: %s\n  actual:   %s\n' "$1" "$expected" "$actual" >&2
    fi
    xs_failed
}

xs_failed() {
    XS_FAILURES=$((XS_FAILURES + 1))
    return 1
}

# xs_quoted VARIABLE VALUE: the value in quotes, where its ends show; with
# the shell's escapes where it holds a character that does not print.
xs_quoted() {
    if [[ $2 == *[[:cntrl:]]* ]]; then
        printf -v "$1" '%q' "$2"
    else
        printf -v "$1" "'%s'" "$2"
    fi
}

xs_run_case() {
    local name=$1 passed=""
    shift
    if [ -n "${XS_CASE_LOG:-}" ]; then
        xs_case "$@" >"$XS_CASE_LOG" 2>&1 && passed=yes
    else
        printf -- '--- %s\n' "$name"
        xs_case "$@" && passed=yes
    fi
    if [ -n "$passed" ]; then
        XS_PASSED=$((XS_PASSED + 1))
        printf 'ok: %s\n' "$name"
    else
        [ -z "${XS_CASE_LOG:-}" ] || cat "$XS_CASE_LOG" >&2
        XS_FAILED=$((XS_FAILED + 1))
        printf 'FAILED: %s\n' "$name"
    fi
}

# xs_case FUNCTION [ARG...]: the case in its subshell, true when it passed.
xs_case() (
    XS_FAILURES=0
    # shellcheck disable=SC2064  # the command named when the case starts
    trap "${XS_CASE_END:-:}" EXIT
    "$@" || exit 1
    [ "$XS_FAILURES" -eq 0 ]
)

xs_finish() {
    printf '%d passed, %d failed\n' "$XS_PASSED" "$XS_FAILED"
    [ "$XS_FAILED" -eq 0 ] && [ "$XS_PASSED" -gt 0 ]
    exit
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
