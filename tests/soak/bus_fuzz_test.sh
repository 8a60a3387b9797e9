#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Summator developers
# SPDX-License-Identifier: MIT
# Every method of AT-SPI's definitions and every one that the program's
# objects announce on the accessibility bus, sent to every object as any
# client may (tests/support/bus_fuzzer.py): with every extreme and with
# random arguments, wrong signatures, pipelined batches and paths with no
# object, on short texts and on a field filled to its bound (100,000
# characters); and the messages that felled the
# toolkit's bridge (tests/support/bus_refusals.py). It fails on a crash, an
# answer over 100 ms, a refusal other than D-Bus defines, a property told
# otherwise all at once than alone, a sanitizer's report, or resident memory
# rising over 64 MiB. Each run is bounded in calls and in time. A bare toolkit field
# still fails the first reading of all its properties: the day it answers,
# the toolkit's bridge is mended there (vcl/qt/workarounds/BusAnswers).
#   bus_fuzz_test.sh EXECUTABLE BARE_FIELD [--sanitized]
set -uo pipefail
here=$(dirname "$0")
# shellcheck source-path=SCRIPTDIR source=../support/desktop.sh
. "$here/../support/desktop.sh"
# shellcheck source-path=SCRIPTDIR source=../support/summator.sh
. "$here/../support/summator.sh"

{ [ $# -ge 2 ] && [ $# -le 3 ]; } || summator_usage "EXECUTABLE BARE_FIELD [--sanitized]"
summator_setup "$1" --bare "$2"
qt_version=${XS_QT_VERSION:?the release of Qt the program is built with, in XS_QT_VERSION}
# Under the sanitizers each call costs several times more: fewer calls, so
# that the run stays within two minutes on two cores.
short_run=(120 12000)
long_run=(150 6000)
if [ "${3:-}" = --sanitized ]; then
    short_run=(60 7000)
    long_run=(45 3000)
fi

limit_ms=100
memory_mib=64
# Under AddressSanitizer freed memory is held back, a quarantine of 256 MiB
# by default, which would count as the program's: a small one.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=4"

# fuzz SECONDS CALLS [--keep-text]: asks the running program.
fuzz() {
    local seed=$RANDOM
    printf 'seed %s\n' "$seed"
    /usr/bin/python3 "$XS_SUPPORT/bus_fuzzer.py" "$XS_PID" "$1" "$2" "$limit_ms" "$memory_mib" \
        "$seed" "${@:3}" >"$XS_DIR/fuzz.out" 2>"$XS_DIR/fuzz.err"
    local status=$?
    local calls slow lost wrong slowest changing rise batches batch
    read -r calls slow lost wrong slowest changing rise batches batch <"$XS_DIR/fuzz.out"
    printf '%s calls, %s slow, %s lost, %s wrong, the slowest question %s ms, change %s ms,' \
        "$calls" "$slow" "$lost" "$wrong" "$slowest" "$changing"
    printf ' memory up %s MiB, %s batches, the slowest %s ms\n' "$rise" "$batches" "$batch"
    tail -n +2 "$XS_DIR/fuzz.out" | sed 's/^/  /'
    xs_expect "the fuzzer's verdict" 0 "$status"
    xs_running || xs_fail "the program has gone"
    if grep -q 'Sanitizer\|runtime error:' "$XS_LOG"; then
        xs_fail "a sanitizer's report: $(grep -m 3 'Sanitizer\|runtime error:' "$XS_LOG")"
    fi
}

# The window still answers: "Очистить" empties the fields.
still_answers() {
    xs_click "$clear"
    xs_expect_text "$sum" "" "after the questions"
}

short_texts() {
    start
    set_field "$first" "12 34"
    set_field "$second" '$FF'
    fuzz "${short_run[@]}"
    still_answers
}

at_the_bound() {
    local text="$XS_DIR/at_the_bound"
    sentences "$text" 100000
    start
    xs_paste_file "$first" "$text" 100000
    fuzz "${long_run[@]}" --keep-text --change-limit-ms=1000
    still_answers
}

# The toolkit's fault, which the program's answers stand in front of: a bare
# field's bridge reads the properties' second argument, which GetAll has not.
# What it then does is the toolkit's undefined behaviour: it falls (as built
# here), or answers garbage or an error (under AddressSanitizer). The day it
# answers the properties, the bridge is mended there.
bare_field_falls() {
    xs_start_program "$bare"
    local answer
    answer=$(/usr/bin/python3 - "$XS_SUPPORT" "$XS_PID" <<'PYTHON' 2>&1
import sys
sys.path.insert(0, sys.argv[1])
import bus_fuzzer  # noqa: E402
from gi.repository import GLib  # noqa: E402

fuzzer = bus_fuzzer.Fuzzer(int(sys.argv[2]), 10, 10, 100, 64, 1, False)
try:
    reply = fuzzer.bus.call_sync(
        fuzzer.name, bus_fuzzer.ROOT, "org.freedesktop.DBus.Properties", "GetAll",
        GLib.Variant("(s)", ("org.a11y.atspi.Accessible",)), None, 0, 5000, None)
    print("answered" if "Name" in reply.unpack()[0] else "garbage")
except GLib.Error as error:
    print("refused: " + error.message)
PYTHON
)
    printf 'a bare field, GetAll: %s\n' "$answer"
    [ "$answer" != answered ] ||
        xs_fail "a bare field answers GetAll now: the toolkit's bridge may be mended"
}

# The messages that felled the toolkit's bridge, and their like, each refused
# as D-Bus defines, at once.
refusals() {
    start
    /usr/bin/python3 "$XS_SUPPORT/bus_refusals.py" "$XS_PID" "$limit_ms" >"$XS_DIR/refusals.out" 2>&1
    local status=$?
    sed 's/^/  /' "$XS_DIR/refusals.out"
    xs_expect "the refusals' verdict" 0 "$status"
    still_answers
}

# The toolkit's fault: a bare field's root, asked for its box without the
# box's coordinate kind, reads the argument that is not there and falls (or,
# under AddressSanitizer, reports it). The day it refuses, the bridge checks
# what it reads.
bare_root_falls() {
    xs_start_program "$bare"
    local answer
    answer=$(/usr/bin/python3 "$XS_SUPPORT/bus_refusals.py" "$XS_PID" 1000 --bare 2>&1)
    printf 'a bare field, GetExtents without its argument on the root: %s\n' "$answer"
    if [ "$answer" != "no answer" ] && xs_running &&
        ! grep -q 'Sanitizer' "$XS_LOG"; then
        xs_fail "a bare root answers GetExtents without its argument: the bridge may be mended"
    fi
}

# huge_message: after one message of 100 MiB, does the program started last
# answer?
huge_message() {
    /usr/bin/python3 "$XS_SUPPORT/bus_refusals.py" "$XS_PID" 1000 --huge 2>&1
}

# Qt 6.4's connection stops reading once 63 MiB wait in it
# (vcl/qt/workarounds/BusBacklog.h); the program's goes on, a bare field's
# stops: the day it answers, the bound may stay. Qt 6.8's reads on, and the
# fix stands aside there.
still_answers_after_100_mib() {
    local answer bare_answer="no answer" try
    case $qt_version in
        6.[4-7].*) ;;
        *) bare_answer=answered ;;
    esac
    start
    answer=$(huge_message)
    xs_expect "the program after a message of 100 MiB" answered "$answer"
    # Whether the bare connection stops depends on how much waits in it at
    # once, which a busy machine changes: Qt 6.4's stops at least once in
    # three tries, Qt 6.8's never.
    for try in 1 2 3; do
        xs_stop_program
        xs_start_program "$bare"
        answer=$(huge_message)
        printf 'a bare field after a message of 100 MiB, try %d: %s\n' "$try" "$answer"
        [ "$answer" = "$bare_answer" ] && return 0
        [ "$bare_answer" = "no answer" ] ||
            xs_fail "a bare field of Qt $qt_version: '$answer' after 100 MiB, not '$bare_answer'"
    done
    xs_fail "a bare field of Qt $qt_version answered after 100 MiB three times: the fault may be mended"
}

xs_run_case "the messages that felled the bridge, refused" refusals
xs_run_case "a message of 100 MiB leaves the tree answering" still_answers_after_100_mib
xs_run_case "every method on short texts" short_texts
xs_run_case "every method on a field filled to its bound" at_the_bound
xs_run_case "a bare field fails GetAll (the toolkit's fault)" bare_field_falls
xs_run_case "a bare root falls at a missing argument (the toolkit's fault)" bare_root_falls
xs_finish
