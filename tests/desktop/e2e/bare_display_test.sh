#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Summator developers
# SPDX-License-Identifier: MIT
# Сумматор end to end on a bare X server, with no window manager to focus,
# frame or close its window: real keys and clicks; what the window shows is
# read on the accessibility bus.
#   bare_display_test.sh EXECUTABLE
set -uo pipefail
here=$(dirname "$0")
. "$here/../../support/desktop.sh"
. "$here/../../support/summator.sh"

summator_setup "${1:?usage: bare_display_test.sh EXECUTABLE}"

starts_empty_with_the_caret_in_Edit1() {
    start
    xs_expect "caption" "$caption" "$(LC_ALL=C.UTF-8 xdotool getwindowname "$form")"
    local field
    for field in "$first" "$second" "$sum"; do
        expect_field "$field" ""
        xs_has_state "$field" editable || xs_expect "$field is editable" "editable" "$XS_STATES"
    done
    xs_type '17'
    expect_field "$first" "17"
    xs_selection "$first"
    xs_expect "caret after typing" "2" "$XS_CARET"
}

sums_what_is_typed() {
    start
    local rows=(
        # name|first|second|sum
        "hexadecimal and decimal|\$FF|1|256"
        "signs and prefixes|-x10|0x1f|15"
        "leading spaces and a plus|  15|+7|22"
        "wraps around past the largest|2147483647|1|-2147483648"
        "wraps around past the smallest|-2147483648|-1|2147483647"
    )
    local row name a b total
    for row in "${rows[@]}"; do
        IFS='|' read -r name a b total <<<"$row"
        set_field "$first" "$a"
        set_field "$second" "$b"
        xs_click "$equals"
        expect_field "$sum" "$total" "$name"
        expect_field "$first" "$a" "$name: the addend as typed"
        shown_boxes
        xs_expect "$name: no error box" 0 "$XS_COUNT"
    done
}

an_invalid_addend_shows_the_box_and_changes_nothing() {
    start
    set_field "$sum" "99"
    set_field "$second" "5"
    set_field "$first" "12a"
    xs_click "$equals"
    expect_error_box "$(shown_message 12a)"
    # The focus is back on "=", which the click gave it.
    xs_wait_focus "$equals"
    expect_field "$first" "12a"
    expect_field "$second" "5"
    expect_field "$sum" "99"
    # The window goes on working.
    set_field "$first" "12"
    xs_click "$equals"
    expect_field "$sum" "17"
    shown_boxes
    xs_expect "no error box after a valid sum" 0 "$XS_COUNT"
}

the_first_invalid_addend_is_named() {
    start
    local rows=(
        # name|first|second|the addend the message names
        "both empty|||"
        "the second invalid|7|12a|12a"
        "both invalid|x|\$G|x"
        "a trailing space| 5 |1| 5 "
        "a backslash and a percent sign quoted as typed|\\n%d|1|\\n%d"
    )
    local row name a b named
    for row in "${rows[@]}"; do
        IFS='|' read -r name a b named <<<"$row"
        set_field "$first" "$a"
        set_field "$second" "$b"
        xs_click "$equals"
        expect_error_box "$(shown_message "$named")" "$name"
    done
}

the_keyboard_reaches_and_presses_equals() {
    start
    xs_type '$FF'
    xs_key Tab
    xs_wait_focus "$second"
    xs_type '1'
    xs_key Tab
    xs_wait_focus "$equals"
    xs_key Return
    expect_field "$sum" "256"
    # Tab into a field that holds text selects all of it, so typing replaces it.
    xs_key Tab
    xs_wait_focus "$sum"
    xs_selection "$sum"
    xs_expect "the sum field's selection after Tab" "0 3" "$XS_SELECTION"
    xs_type '0'
    expect_field "$sum" "0"
    # Back on "=", Space presses it.
    xs_key shift+Tab
    xs_wait_focus "$equals"
    xs_key space
    expect_field "$sum" "256"
}

# From the first of the table's tab order round to it again, each way.
tab_goes_round_in_order() {
    start
    local count=${#tab_order[@]} i
    for ((i = 1; i <= count; i++)); do
        xs_key Tab
        xs_wait_focus "${tab_order[i % count]}"
    done
    for ((i = count - 1; i >= 0; i--)); do
        xs_key shift+Tab
        xs_wait_focus "${tab_order[i]}"
    done
}

a_click_into_a_field_selects_nothing() {
    start
    set_field "$second" "12345"
    xs_click "$first"
    xs_wait_focus "$first"
    xs_click "$second"
    xs_wait_focus "$second"
    xs_selection "$second"
    xs_expect "selection after a click" "" "$XS_SELECTION"
}

return_in_a_field_computes_nothing() {
    start
    xs_type '2'
    xs_key Tab
    xs_wait_focus "$second"
    xs_type '3'
    xs_key Return shift+Tab
    xs_wait_focus "$first"
    xs_key Return Escape
    # Tab, the probe: the focus moves on once Return and Escape are handled.
    xs_probe Tab xs_wait_focus "$second"
    expect_field "$sum" ""
    shown_boxes
    xs_expect "no error box" 0 "$XS_COUNT"
}

clear_empties_the_fields() {
    start
    set_field "$first" "40"
    set_field "$second" "2"
    xs_click "$equals"
    expect_field "$sum" "42"
    xs_click "$clear"
    expect_field "$first" ""
    expect_field "$second" ""
    expect_field "$sum" ""
    xs_wait_focus "$clear"
}

exit_ends_the_program() {
    start
    set_field "$first" "1"
    xs_click "$quit"
    xs_wait_exit
    xs_expect "exit status" 0 "$XS_STATUS"
}

# A session without a runtime folder (su, sudo, ssh): the start says nothing,
# where a bare toolkit window says that XDG_RUNTIME_DIR is not set.
a_start_without_a_runtime_folder_says_nothing() {
    xs_start_program env -u XDG_RUNTIME_DIR "$program"
    xs_wait_control "$window"
    xs_wait_focus "$first"
    xs_click "$quit"
    xs_wait_exit
    xs_expect "exit status" 0 "$XS_STATUS"
    xs_expect "what the program wrote" "" "$(cat "$XS_LOG")"
}

# The program ends within 3 s, with one line on standard error and status 1:
# its window is gone, as when the display goes, without the user's closing it.
# destroyed: another program destroys the window (xdotool windowclose);
# windowkill, xkill: another program kills the program's connection to the
# display; killed: the X server the program runs on is killed, a server of
# the case's own, since the others run on the shared one; unread: that, with
# standard error a pipe that no one reads any more, where the line cannot go
# but the status still tells.
ends_without_its_window() {
    local how=$1 line=$2 display=$DISPLAY server="" unread=""
    if [ "$how" = unread ]; then
        how=killed unread="$XS_DIR/unread.$BASHPID"
        mkfifo "$unread" || xs_fail "no pipe"
    fi
    if [ "$how" = killed ]; then
        xs_start_server "killed.$BASHPID" 1280x800x24
        server=$XS_SERVER display=$REPLY
    fi
    XS_LOG="$XS_DIR/program.$BASHPID.log"
    if [ -n "$unread" ]; then
        # Opened for reading and writing, it opens at once; the program is
        # left alone at the writing end when it is closed.
        local reader
        exec {reader}<>"$unread"
        DISPLAY=$display QT_LINUX_ACCESSIBILITY_ALWAYS_ON="" "$program" >/dev/null \
            2>"$unread" {reader}>&- &
        XS_PID=$!
        exec {reader}>&-
        : >"$XS_LOG"
    else
        DISPLAY=$display QT_LINUX_ACCESSIBILITY_ALWAYS_ON="" "$program" >/dev/null 2>"$XS_LOG" &
        XS_PID=$!
    fi
    # shellcheck disable=SC2034  # xs_tick counts it
    local waited=0 window=""
    until window=$(DISPLAY=$display xdotool search --onlyvisible --pid "$XS_PID" 2>/dev/null); do
        xs_tick waited || xs_fail "no window on display $display"
    done
    case $how in
    killed)
        kill -KILL "$server"
        wait "$server" 2>/dev/null
        ;;
    destroyed) xdotool windowclose "$window" || xs_fail "cannot destroy window $window" ;;
    windowkill) xdotool windowkill "$window" || xs_fail "cannot kill window $window" ;;
    xkill) xkill -id "$window" >/dev/null || xs_fail "xkill cannot kill window $window" ;;
    esac
    XS_TIMEOUT=3 xs_wait_exit
    xs_expect "exit status" 1 "$XS_STATUS"
    # A sanitizer's report may follow the line.
    [ -n "$unread" ] ||
        xs_expect "the first line on standard error" "$line" "$(head -n 1 "$XS_LOG")"
}

# The error box destroyed by another program (xdotool windowclose) is taken
# as dismissed: the window takes input again, its fields as they were, and
# its close ends the program with status 0.
a_destroyed_error_box_is_dismissed() {
    start
    set_field "$second" "5"
    set_field "$first" "12a"
    xs_click "$equals"
    xs_alert "$title"
    local box_window
    box_window=$(xdotool search --onlyvisible --name "^$title\$" | head -n 1)
    [ -n "$box_window" ] || xs_fail "no X window for the error box"
    xdotool windowclose "$box_window" || xs_fail "cannot destroy the box's window"
    xs_wait_gone "$box"
    expect_field "$first" "12a"
    expect_field "$second" "5"
    # "=" on the bus is no longer held off, and shows the box again.
    xs_ask act "$equals" Press
    expect_error_box "$(shown_message 12a)"
    set_field "$first" "12"
    xs_click "$equals"
    expect_field "$sum" "17"
    xs_click "$quit"
    xs_wait_exit
    xs_expect "exit status after the box was destroyed" 0 "$XS_STATUS"
}

xs_run_case "the window starts empty, the caret in Edit1" starts_empty_with_the_caret_in_Edit1
xs_run_case "= sums the typed addends" sums_what_is_typed
xs_run_case "an invalid addend shows the error box, and nothing changes" \
    an_invalid_addend_shows_the_box_and_changes_nothing
xs_run_case "the error box names the first invalid addend" the_first_invalid_addend_is_named
xs_run_case "Tab reaches =, and Return and Space press it" the_keyboard_reaches_and_presses_equals
xs_run_case "Tab and Shift+Tab go round the tab order" tab_goes_round_in_order
xs_run_case "a click into a field selects nothing" a_click_into_a_field_selects_nothing
xs_run_case "Return in a field computes nothing" return_in_a_field_computes_nothing
xs_run_case "Очистить empties the fields" clear_empties_the_fields
xs_run_case "Выход ends the program with status 0" exit_ends_the_program
xs_run_case "a start without XDG_RUNTIME_DIR writes nothing" \
    a_start_without_a_runtime_folder_says_nothing
xs_run_case "a window destroyed by another program ends the program with status 1" \
    ends_without_its_window destroyed "summator: the window was destroyed by another program"
lost="summator: the connection to the display was lost"
xs_run_case "a killed X server ends the program with status 1" \
    ends_without_its_window killed "$lost"
xs_run_case "a killed X server, standard error unread, ends the program with status 1" \
    ends_without_its_window unread "$lost"
xs_run_case "a connection killed by xdotool windowkill ends the program with status 1" \
    ends_without_its_window windowkill "$lost"
xs_run_case "a connection killed by xkill ends the program with status 1" \
    ends_without_its_window xkill "$lost"
xs_run_case "an error box destroyed by another program is taken as dismissed" \
    a_destroyed_error_box_is_dismissed
xs_finish
