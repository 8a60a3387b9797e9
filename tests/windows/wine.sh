# SPDX-FileCopyrightText: 2026 The Summator developers
# SPDX-License-Identifier: MIT

# shellcheck shell=bash
# shellcheck disable=SC2034  # the WN_ variables are this library's results
# Drives a Windows program under Wine on a private X display, on top of
# tests/support/desktop.sh (its cases, waits, input and X display). The
# program's windows are read as Windows' own tools read them: by another
# process in the same Wine prefix, reader.exe, through the Win32 API (class,
# text, place, focus) and Active Accessibility (names and roles); input is
# real (xdotool), as a user's.
#
#   . tests/support/desktop.sh
#   . tests/windows/wine.sh
#   wn_start READER.EXE            # Xvfb, a fresh prefix, the reader; ended on exit
#   xs_run_case "sums" my_case
#   xs_finish
#
#   my_case() {
#       wn_start_program summator.exe
#       wn_wait_window TForm1 "Сумматор"       # WN_WINDOW: its handle
#       wn_controls "$WN_WINDOW"               # WN_CONTROLS: its controls
#   }
#
# A window is named by its handle (0x...), as the reader gives it.
#
#   wn_start READER.EXE          the display, a fresh prefix (prefix.sh) and the
#                                reader; sets the EXIT trap that ends them all
#   wn_start_program EXE         starts it under Wine (its output in XS_LOG)
#   wn_ask REQUEST...            asks the reader (ReaderMain.cpp lists the
#                                requests): WN_RECORDS its records, each a
#                                line of tab-separated fields
#   wn_windows                   WN_RECORDS the program's top-level windows
#   wn_wait_window CLASS TEXT    waits until one of that class (any, when empty)
#                                and text shows: WN_WINDOW its handle,
#                                WN_RECORD its record
#   wn_shown_window CLASS TEXT   the same, without waiting: false when none shows
#   wn_wait_no_window CLASS TEXT waits until none shows
#   wn_controls WINDOW           WN_CONTROLS its controls' records, in z-order
#   wn_control WINDOW CLASS N    WN_CONTROL the Nth (from 1) control of that
#                                class, WN_RECORD its record
#   wn_find WINDOW CLASS TEXT    WN_CONTROL the control of that class and text
#   wn_field NAME                WN_VALUE the field of the record in WN_RECORD:
#                                handle, class, text, left, top, width, height
#                                (xs_split_fields splits a record into XS_FIELDS)
#   wn_text CONTROL              WN_TEXT its text (WM_GETTEXT)
#   wn_expect_text CONTROL TEXT [NAME]
#                                waits for the text, else records a failure
#   wn_focus WINDOW              WN_FOCUS the control with the keyboard focus in
#                                the window's thread, WN_ACTIVE its active
#                                window, WN_CARET the window with its caret
#   wn_wait_focus WINDOW CONTROL waits until that control has the focus
#   wn_click CONTROL             clicks the middle of a window or control
#   wn_program_ends NAME         waits for the program to end and expects status 0
#
# Waits give up after XS_TIMEOUT seconds (10 here: Wine is slower to start).

XS_TIMEOUT=${XS_TIMEOUT:-10}
WN_DIR=""
WN_READER_PID=""
WN_READER_IN=""
WN_READER_OUT=""
WN_EXECUTABLE=""
WN_RECORDS=()
WN_CONTROLS=()
WN_RECORD=""
WN_WINDOW=""
WN_CONTROL=""
WN_TEXT=""
WN_VALUE=""
WN_FOCUS=""
WN_ACTIVE=""
WN_CARET=""
WN_HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$WN_HERE/prefix.sh"

wn_start() {
    local reader=${1:?wn_start: no reader}
    # Wine's own texts (the system menu's) in English, whatever the user's
    # language.
    export LC_ALL=C.UTF-8
    xs_start_x 1920x1200x24
    trap wn_cleanup EXIT
    WN_DIR="$XS_DIR/wine"
    wn_make_prefix "$WN_DIR/prefix" || xs_fail "no Wine prefix: $(tail -n 5 "$WN_DIR/prefix/boot.log")"
    mkfifo "$WN_DIR/to-reader" "$WN_DIR/from-reader"
    wine "$reader" <"$WN_DIR/to-reader" >"$WN_DIR/from-reader" 2>"$WN_DIR/reader.log" &
    WN_READER_PID=$!
    exec {WN_READER_IN}>"$WN_DIR/to-reader" {WN_READER_OUT}<"$WN_DIR/from-reader"
}

wn_cleanup() {
    set +e
    xs_stop_program
    if [ -n "$WN_READER_PID" ]; then
        { printf 'quit\n' >&"$WN_READER_IN"; } 2>/dev/null
        exec {WN_READER_IN}>&- {WN_READER_OUT}<&-
        wait "$WN_READER_PID" 2>/dev/null
    fi
    wn_end_prefix
    xs_cleanup
}

wn_start_program() {
    WN_EXECUTABLE=$(basename "$1")
    # The reader's pipes stay with the reader.
    XS_LOG="$XS_DIR/program.$BASHPID.$RANDOM.log"
    wine "$@" >"$XS_LOG" 2>&1 {WN_READER_IN}>&- {WN_READER_OUT}<&- &
    XS_PID=$!
}

wn_ask() {
    [ -n "$WN_READER_PID" ] || xs_fail "no reader: call wn_start first"
    printf '%s\n' "$*" >&"$WN_READER_IN" || xs_fail "the reader has gone"
    local line
    WN_RECORDS=()
    while :; do
        IFS= read -r -t 20 line <&"$WN_READER_OUT" ||
            xs_fail "the reader did not answer '$*': $(tail -n 5 "$WN_DIR/reader.log")"
        [ "$line" != end ] || break
        [[ $line != error$'\t'* ]] || xs_fail "the reader: ${line#error$'\t'}"
        WN_RECORDS+=("$line")
    done
}

# The fields of a window's or a control's record, by name.
declare -A WN_FIELD_INDEX=([handle]=1 [class]=2 [text]=3 [left]=4 [top]=5 [width]=6
    [height]=7)
wn_field() {
    local -a fields
    xs_split_fields "$WN_RECORD"
    fields=("${XS_FIELDS[@]}")
    WN_VALUE=${fields[${WN_FIELD_INDEX[$1]}]}
}

wn_windows() {
    wn_ask windows "$WN_EXECUTABLE"
}

# wn_shown_window CLASS TEXT: true when a visible top-level window of that
# class and text shows; WN_WINDOW, WN_RECORD become it.
wn_shown_window() {
    local record
    wn_windows
    for record in "${WN_RECORDS[@]}"; do
        xs_split_fields "$record"
        if { [ -z "$1" ] || [ "${XS_FIELDS[2]}" = "$1" ]; } && [ "${XS_FIELDS[3]}" = "$2" ] &&
            [ "${XS_FIELDS[8]}" = 1 ]; then
            WN_WINDOW=${XS_FIELDS[1]} WN_RECORD=$record
            return 0
        fi
    done
    return 1
}

wn_wait_window() {
    local waited=0
    until wn_shown_window "$1" "$2"; do
        xs_running || xs_fail "the program ended before its window '$2' showed: $(tail -n 5 "$XS_LOG")"
        xs_tick waited || xs_fail "no window of class $1 named '$2' shows"
    done
}

wn_wait_no_window() {
    local waited=0
    while wn_shown_window "$1" "$2"; do
        xs_tick waited || xs_fail "the window '$2' still shows"
    done
}

wn_controls() {
    wn_ask controls "$1"
    WN_CONTROLS=("${WN_RECORDS[@]}")
}

wn_control() {
    local record count=0
    wn_controls "$1"
    for record in "${WN_CONTROLS[@]}"; do
        xs_split_fields "$record"
        [ "${XS_FIELDS[2]}" = "$2" ] || continue
        count=$((count + 1))
        if [ "$count" -eq "$3" ]; then
            WN_CONTROL=${XS_FIELDS[1]} WN_RECORD=$record
            return 0
        fi
    done
    xs_fail "window $1 has no control $3 of class $2"
}

wn_find() {
    local record
    wn_controls "$1"
    for record in "${WN_CONTROLS[@]}"; do
        xs_split_fields "$record"
        if [ "${XS_FIELDS[2]}" = "$2" ] && [ "${XS_FIELDS[3]}" = "$3" ]; then
            WN_CONTROL=${XS_FIELDS[1]} WN_RECORD=$record
            return 0
        fi
    done
    xs_fail "window $1 has no $2 '$3'"
}

wn_text() {
    wn_ask text "$1"
    xs_split_fields "${WN_RECORDS[0]}"
    WN_TEXT=${XS_FIELDS[1]}
}

wn_expect_text() {
    xs_expect_soon "${3:-the text of $1}" "$2" WN_TEXT wn_text "$1"
}

wn_focus() {
    wn_ask focus "$1"
    xs_split_fields "${WN_RECORDS[0]}"
    WN_FOCUS=${XS_FIELDS[1]} WN_ACTIVE=${XS_FIELDS[3]} WN_CARET=${XS_FIELDS[4]:-}
}

wn_wait_focus() {
    xs_wait_value "$2" WN_FOCUS wn_focus "$1" || xs_fail "the focus is on $WN_FOCUS, not on $2"
}

wn_click() {
    local left top width height
    wn_ask rect "$1"
    xs_split_fields "${WN_RECORDS[0]}"
    left=${XS_FIELDS[1]} top=${XS_FIELDS[2]} width=${XS_FIELDS[3]} height=${XS_FIELDS[4]}
    xs_click_at $((left + width / 2)) $((top + height / 2))
}

wn_program_ends() {
    xs_wait_exit
    xs_expect "${1:-the exit status}" 0 "$XS_STATUS"
}
