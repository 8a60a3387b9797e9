#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Summator developers
# SPDX-License-Identifier: MIT
# Сумматор's resident memory over many error boxes, on a private X display:
# with an invalid addend in the first field, "=" is pressed with the keyboard
# again and again, and each box is closed with Return. Once a warm-up has
# filled the caches, more boxes must not make the program keep growing.
#   error_box_memory_test.sh EXECUTABLE [accessibility]
# With "accessibility" the program runs on a private D-Bus session with the
# accessibility bus, its accessibility always on, as under a screen reader.
set -uo pipefail
here=$(dirname "$0")
# shellcheck source-path=SCRIPTDIR source=../support/desktop.sh
. "$here/../support/desktop.sh"
# shellcheck source-path=SCRIPTDIR source=../support/summator.sh
. "$here/../support/summator.sh"

executable=${1:?usage: error_box_memory_test.sh EXECUTABLE [accessibility]}
variant=${2:-plain}
warm_up=${ERROR_BOX_WARM_UP:-150}
boxes=${ERROR_BOX_COUNT:-1500}
growth_allowed_kib=512

resident_kib() {
    awk '$1 == "VmRSS:" { print $2 }' "/proc/$XS_PID/status"
}

# Waits until the window with the keyboard is (or, with "not", is no longer)
# the one given.
wait_keyboard() {
    # shellcheck disable=SC2034  # counted by xs_tick
    local waited=0
    if [ "$1" = not ]; then
        while [ "$(xdotool getwindowfocus 2>/dev/null)" = "$2" ]; do
            xs_tick waited || xs_fail "the keyboard stayed with window $2"
        done
    else
        until [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; do
            xs_tick waited || xs_fail "window $1 never got the keyboard back"
        done
    fi
}

# One press of "=", which has the focus: the box opens with the keyboard,
# Return closes it and the keyboard is back with the window.
one_box() {
    xdotool key Return
    wait_keyboard not "$form"
    local box
    box=$(xdotool getwindowfocus)
    [ "$(xdotool getwindowname "$box" 2>/dev/null)" = summator ] ||
        xs_fail "the keyboard went to '$(xdotool getwindowname "$box" 2>/dev/null)', not the box"
    xdotool key Return
    wait_keyboard "$form"
}

if [ "$variant" = accessibility ]; then
    # The buses and a reader on them, the program's accessibility on.
    xs_start_display 1280x1024x24
else
    xs_start_x 1280x1024x24
fi

xs_start_program "$executable"
xs_wait_x_window "$caption"
form=$XS_WINDOW
xs_wait_keyboard "$form"
# The caret starts in the first field; Tab, Tab reaches "=".
xs_type 12a
xs_key Tab Tab

for ((i = 0; i < warm_up; i++)); do
    one_box
done
after_warm_up=$(resident_kib)
for ((i = 0; i < boxes; i++)); do
    one_box
    if ((i % 500 == 499)); then
        printf '%d boxes: %d KiB\n' $((warm_up + i + 1)) "$(resident_kib)"
    fi
done
at_end=$(resident_kib)
growth=$((at_end - after_warm_up))
printf '%s: resident %d KiB after %d boxes, %d KiB after %d more: %+d KiB\n' "$variant" \
    "$after_warm_up" "$warm_up" "$at_end" "$boxes" "$growth"
within_bound() {
    xs_running || xs_fail "the program ended: $(<"$XS_LOG")"
    ((growth <= growth_allowed_kib)) || xs_expect "the growth of the resident memory, in KiB" \
        "at most $growth_allowed_kib" "$growth"
}
xs_run_case "$boxes boxes grow the resident memory by at most $growth_allowed_kib KiB" within_bound
xs_finish
