#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Summator developers
# SPDX-License-Identifier: MIT
# The end of a program on Wayland, under Weston, on a busy processor: the
# process and a loop that keeps the processor busy share one core, and the
# toolkit's first Wayland event thread runs only when nothing else would
# (SCHED_IDLE), as on a machine with every core taken. The toolkit's end
# then stops that thread before it has read what the main thread prepared
# for it, and the other event thread waits to read for ever (the fault
# WaylandEnd works around).
#   the toolkit's fault  a bare window that closes at its first frame hangs
#                        at its end within 30 tries; the day it ends every
#                        time, the toolkit's end is sound and WaylandEnd can go
#   the program's end    the program's own end, "Выход" pressed as its window
#                        first shows, ends with status 0 every time, RUNS runs
#   wayland_end_test.sh BARE_WINDOW SESSION_TESTS
set -uo pipefail
here=$(dirname "$0")
# shellcheck source-path=SCRIPTDIR source=../../support/desktop.sh
. "$here/../../support/desktop.sh"
# shellcheck source-path=SCRIPTDIR source=../../support/wayland.sh
. "$here/../../support/wayland.sh"
bare=${1:?usage: wayland_end_test.sh BARE_WINDOW SESSION_TESTS}
session=${2:?usage: wayland_end_test.sh BARE_WINDOW SESSION_TESTS}
# On such a core a bare window hung at 10 ends in 13 on Qt 6.4.2, at 7 in 16
# on 6.8.2.
tries=30
runs=${WAYLAND_END_RUNS:-20}
# A hang is an end not come within this, where one takes a second at most.
bound=8

scratch=$(mktemp -d "${TMPDIR:-/tmp}/wayland-end.XXXXXX") || exit 1
busy_pid=""
cleanup() {
    [ -z "$busy_pid" ] || { kill "$busy_pid" 2>/dev/null && wait "$busy_pid" 2>/dev/null; }
    wayland_stop
    rm -rf "$scratch"
}
trap cleanup EXIT
wayland_start weston "$scratch"

# The first core this script may run on, kept busy for the runs.
core=$(sed -n 's/^Cpus_allowed_list:[[:space:]]*\([0-9]*\).*/\1/p' /proc/self/status)
taskset -c "$core" bash -c 'while :; do :; done' &
busy_pid=$!

# starve_event_thread PID: the process's first Wayland event thread (the
# toolkit names both "WaylandEventThread", cut to 15 characters, and makes
# the one of the main queue first) runs only when nothing else would. Waits
# for the thread while the process runs, polling.
starve_event_thread() {
    local waited task name first
    for ((waited = 0; waited < 500; waited++)); do
        first=""
        for task in /proc/"$1"/task/*; do
            { read -r name <"$task/comm"; } 2>/dev/null || continue
            [ "$name" = WaylandEventThr ] || continue
            if [ -z "$first" ] || [ "${task##*/}" -lt "$first" ]; then
                first=${task##*/}
            fi
        done
        if [ -n "$first" ]; then
            chrt --idle -p 0 "$first" 2>/dev/null
            return 0
        fi
        kill -0 "$1" 2>/dev/null || return 1
        sleep 0.005
    done
    return 1
}

# one_end COMMAND...: starts it on the busy core, its event thread starved;
# REPLY becomes "ended STATUS", or "hung" with its stacks in $scratch/stacks.
one_end() {
    taskset -c "$core" "$@" >"$scratch/out" 2>&1 &
    local pid=$!
    starve_event_thread "$pid"
    if ended_within "$bound" "$pid"; then
        wait "$pid"
        REPLY="ended $?"
        return 0
    fi
    print_stacks "$pid" 2>"$scratch/stacks"
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    REPLY=hung
}

passed=0
failed=0

# The toolkit's fault: a hang within the tries, in the toolkit's teardown.
hung_at=""
for ((try = 1; try <= tries; try++)); do
    one_end "$bare" end
    if [ "$REPLY" = hung ]; then
        hung_at=$try
        break
    fi
done
if [ -z "$hung_at" ]; then
    printf 'FAIL: the toolkit'"'"'s fault: a bare window ended %d times out of %d: drop WaylandEnd\n' \
        "$tries" "$tries" >&2
    failed=$((failed + 1))
elif ! grep -q 'wl_display_read_events' "$scratch/stacks" ||
    ! grep -q 'QWaylandDisplay::~QWaylandDisplay' "$scratch/stacks"; then
    printf 'FAIL: the toolkit'"'"'s fault: a bare window hung, but not in the toolkit'"'"'s end:\n' >&2
    cat "$scratch/stacks" >&2
    failed=$((failed + 1))
else
    printf 'the toolkit'"'"'s fault: a bare window hung at its end at try %d\n' "$hung_at"
    passed=$((passed + 1))
fi

# The program's end, every time.
ends=0
for ((run = 1; run <= runs; run++)); do
    one_end "$session" --gtest_filter='WaylandEnd.*'
    if [ "$REPLY" != "ended 0" ]; then
        printf 'FAIL: the program'"'"'s end, run %d of %d: %s\n' "$run" "$runs" "$REPLY" >&2
        [ "$REPLY" != hung ] || cat "$scratch/stacks" >&2
        tail -n 20 "$scratch/out" >&2
        break
    fi
    ends=$((ends + 1))
done
if [ "$ends" -eq "$runs" ]; then
    printf 'the program'"'"'s end: %d ends in %d runs\n' "$ends" "$runs"
    passed=$((passed + 1))
else
    failed=$((failed + 1))
fi

printf '%d passed, %d failed\n' "$passed" "$failed"
[ "$failed" -eq 0 ]
