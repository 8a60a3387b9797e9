#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Summator developers
# SPDX-License-Identifier: MIT
# Сумматор as a Windows program, under Wine on a virtual display: started,
# read through the Win32 API and Active Accessibility by another process in
# its Wine prefix, and driven by real keys and clicks. Each case starts the
# program afresh in the one prefix of the run.
#   summator_exe_test.sh READER.EXE SUMMATOR.EXE
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../support/desktop.sh"
. "$here/../support/summator.sh"
. "$here/wine.sh"
[ $# -eq 2 ] || summator_usage "READER.EXE SUMMATOR.EXE"
reader=$1 program=$2

# The window's controls as designed: each object's Win32 class by the kind
# of control it is, and its text, "CLASS|TEXT", sorted.
declare -A win32_class=([TLabel]=Static [TEdit]=Edit [TButton]=Button)
designed_controls=$(while IFS='|' read -r object kind _; do
    [[ -z $object || $object == \#* || $kind == TForm1 ]] && continue
    printf '%s|%s\n' "${win32_class[$kind]}" "${window_caption[$object]}"
done <"$here/../support/window.table" | sort)
# The error box: Windows' own dialog class, and its one button.
box_class="#32770"
ok_button="OK"
# Active Accessibility's roles (oleacc.h).
role_text=42
role_dialog=18

# Starts the program and waits for its window: `form` its handle, `first`,
# `second` and `sum` its fields from left to right, `equals`, `quit` and
# `clear` its buttons by their texts.
start_form() {
    wn_start_program "$program"
    wn_wait_window "" "$caption"
    form=$WN_WINDOW
    local record fields
    wn_controls "$form"
    fields=$(for record in "${WN_CONTROLS[@]}"; do
        xs_split_fields "$record"
        [ "${XS_FIELDS[2]}" != Edit ] || printf '%s %s\n' "${XS_FIELDS[8]}" "${XS_FIELDS[1]}"
    done | sort -n | cut -d ' ' -f 2)
    read -r -d '' first second sum <<<"$fields" || true
    [ -n "$sum" ] || xs_fail "the window has not three fields: $fields"
    wn_find "$form" Button "${window_caption[Button1]}" && equals=$WN_CONTROL
    wn_find "$form" Button "${window_caption[Button2]}" && quit=$WN_CONTROL
    wn_find "$form" Button "${window_caption[Button3]}" && clear=$WN_CONTROL
    wn_wait_focus "$form" "$first"
}

# set_field FIELD TEXT: tabs into the field from the one before it in tab
# order, or clicks it, and replaces its text by typing.
set_field() {
    wn_click "$1"
    wn_wait_focus "$form" "$1"
    xs_key ctrl+a BackSpace
    wn_expect_text "$1" "" "$1 emptied"
    [ -z "$2" ] || xs_type "$2"
    wn_expect_text "$1" "$2" "$1 typed"
}

case_window() {
    start_form
    local left top width height
    read -r left top width height <<<"${window_bounds[Form1]}"
    wn_shown_window "" "$caption"
    wn_field text && xs_expect "the caption" "$caption" "$WN_VALUE"
    wn_field left && xs_expect "the outer left edge" "$left" "$WN_VALUE"
    wn_field top && xs_expect "the outer top edge" "$top" "$WN_VALUE"
    wn_field width && xs_expect "the outer width" "$width" "$WN_VALUE"
    wn_field height && xs_expect "the outer height" "$height" "$WN_VALUE"
    # A resizable frame with a caption, the system menu and the minimise and
    # maximise boxes: WS_OVERLAPPEDWINDOW's bits.
    xs_split_fields "$WN_RECORD"
    xs_expect "the frame's styles" $((0xcf0000)) $((XS_FIELDS[11] & 0xcf0000))
    local record shown
    wn_controls "$form"
    shown=$(for record in "${WN_CONTROLS[@]}"; do
        xs_split_fields "$record"
        printf '%s|%s\n' "${XS_FIELDS[2]}" "${XS_FIELDS[3]}"
    done | sort)
    xs_expect "the controls' classes and texts" "$designed_controls" "$shown"
}

case_start_focus() {
    start_form
    wn_focus "$form"
    xs_expect "the active window" "$form" "$WN_ACTIVE"
    xs_expect "the window with the caret" "$first" "$WN_CARET"
    local field
    for field in "$first" "$second" "$sum"; do
        wn_expect_text "$field" "" "$field at start"
    done
}

# tab_order KEY CONTROL...: each press of KEY moves the focus to the next one.
tab_order() {
    local key=$1 control
    shift
    for control in "$@"; do
        xs_key "$key"
        wn_wait_focus "$form" "$control"
    done
}

case_tab_forward() {
    start_form
    tab_order Tab "$second" "$equals" "$sum" "$quit" "$clear" "$first"
}

case_tab_backward() {
    start_form
    tab_order shift+Tab "$clear" "$quit" "$sum" "$equals" "$second" "$first"
}

case_sum() {
    start_form
    xs_type '$FF'
    xs_key Tab
    xs_type 1
    wn_click "$equals"
    wn_expect_text "$sum" 256 "the sum"
    wn_expect_text "$first" '$FF' "the first addend as typed"
}

# The keyboard's rules: Enter or Space on a button fires it, Enter in a field
# and Esc anywhere run nothing.
case_keys() {
    start_form
    xs_type 2
    xs_key Tab
    xs_type 3
    xs_key Tab
    wn_wait_focus "$form" "$equals"
    xs_key Return
    wn_expect_text "$sum" 5 "Enter on ="
    xs_key shift+Tab ctrl+a
    xs_type 4
    wn_expect_text "$second" 4 "the second addend retyped"
    xs_key Return Escape
    xs_key Tab
    wn_wait_focus "$form" "$equals"
    # The focus moved after Enter and Esc in the field: had they run
    # anything, it would have been done.
    wn_expect_text "$sum" 5 "Enter and Esc in a field"
    xs_key space
    wn_expect_text "$sum" 6 "Space on ="
    xs_key Escape
    xs_key Tab
    wn_wait_focus "$form" "$sum"
    wn_shown_window "" "$caption" || xs_fail "Esc on a button closed the window"
    wn_expect_text "$sum" 6 "Esc on a button"
}

case_tab_selects() {
    start_form
    xs_type 123
    xs_key Tab
    xs_type 45
    xs_key shift+Tab
    wn_wait_focus "$form" "$first"
    # The dialog manager selects the text once it has moved the focus.
    local waited=0
    while wn_ask selection "$first" && [ "${WN_RECORDS[0]}" != $'selection\t0\t3' ]; do
        xs_tick waited || break
    done
    xs_expect "Tab into the first field" $'selection\t0\t3' "${WN_RECORDS[0]}"
    wn_click "$second"
    wn_wait_focus "$form" "$second"
    wn_ask selection "$second"
    [[ ${WN_RECORDS[0]} != $'selection\t0\t2' ]] ||
        xs_fail "a click into the second field selected all its text"
}

# Active Accessibility's generic role for a client area, which Wine gives
# where Windows tells a control's kind.
role_client=10

# expect_box TEXT: waits for the error box with that text, checks it and
# answers it with Enter; the window is disabled while it shows.
expect_box() {
    wn_wait_window "$box_class" "$title"
    local box=$WN_WINDOW record buttons=() statics=() texts=() icon=""
    xs_split_fields "$WN_RECORD"
    xs_expect "the box's owner" "$form" "${XS_FIELDS[10]}"
    wn_controls "$box"
    for record in "${WN_CONTROLS[@]}"; do
        xs_split_fields "$record"
        case ${XS_FIELDS[2]} in
            Button) [ "${XS_FIELDS[10]}" = 0 ] || buttons+=("${XS_FIELDS[3]}") ;;
            Static)
                statics+=("${XS_FIELDS[1]}")
                # SS_ICON in the style's low byte.
                if [ $((XS_FIELDS[13] & 0x1f)) -eq 3 ]; then
                    icon=${XS_FIELDS[1]}
                elif [ -n "${XS_FIELDS[3]}" ]; then
                    texts+=("${XS_FIELDS[3]}")
                fi
                ;;
        esac
    done
    xs_expect "the box's buttons" "$ok_button" "${buttons[*]}"
    xs_expect "the box's text" "$1" "${texts[*]}"
    [ -n "$icon" ] || xs_fail "the box shows no icon"
    wn_ask icon "$icon"
    xs_split_fields "${WN_RECORDS[0]}"
    xs_expect "the box's icon" hand "${XS_FIELDS[1]}"
    wn_shown_window "" "$caption"
    xs_split_fields "$WN_RECORD"
    xs_expect "the window enabled while the box shows" 0 "${XS_FIELDS[9]}"
    xs_key Return
    wn_wait_no_window "$box_class" "$title"
    wn_shown_window "" "$caption"
    xs_split_fields "$WN_RECORD"
    xs_expect "the window enabled after the box" 1 "${XS_FIELDS[9]}"
}

# A failed sum changes no field; the focus comes back to "=".
case_error_box() {
    start_form
    xs_type 5
    xs_key Tab
    xs_type 7
    wn_click "$equals"
    wn_expect_text "$sum" 12 "the sum before"
    set_field "$first" 12a
    wn_click "$equals"
    expect_box "'12a' is not a valid integer value."
    wn_wait_focus "$form" "$equals"
    wn_expect_text "$first" 12a "the first addend after the box"
    wn_expect_text "$second" 7 "the second addend after the box"
    wn_expect_text "$sum" 12 "the sum after the box"
}

case_empty_fields() {
    start_form
    wn_click "$equals"
    expect_box "'' is not a valid integer value."
    wn_expect_text "$sum" "" "the sum after the box"
}

# The text is pasted: Wine takes no key of a layout other than the one the
# display had when it started.
case_cyrillic_addend() {
    start_form
    xs_offer_clipboard 'ы1'
    xs_key ctrl+v
    wn_expect_text "$first" 'ы1' "the Cyrillic text typed"
    wn_click "$equals"
    expect_box "'ы1' is not a valid integer value."
}

case_clear() {
    start_form
    xs_type 1
    xs_key Tab
    xs_type 2
    wn_click "$equals"
    wn_expect_text "$sum" 3 "the sum"
    wn_click "$clear"
    local field
    for field in "$first" "$second" "$sum"; do
        wn_expect_text "$field" "" "$field cleared"
    done
    xs_running || xs_fail "the program ended"
}

case_exit_button() {
    start_form
    wn_click "$quit"
    wn_program_ends "the status after Выход"
}

case_alt_f4() {
    start_form
    xs_key alt+F4
    wn_program_ends "the status after Alt+F4"
}

case_close_box() {
    start_form
    wn_ask hit "$form" 20
    xs_split_fields "${WN_RECORDS[0]}"
    [ "${XS_FIELDS[1]}" != none ] || xs_fail "the caption bar has no close box"
    xs_click_at "${XS_FIELDS[1]}" "${XS_FIELDS[2]}"
    wn_program_ends "the status after the close box"
}

# The system menu opens on Alt+Space; C chooses its Close (in Wine's English,
# which the run's C locale gives it; Wine adds an item after Close).
case_system_menu() {
    start_form
    xs_key alt+space
    wn_wait_window "#32768" ""
    xs_key c
    wn_program_ends "the status after the system menu's Close"
}

# The manifest, as the loader reads it: common controls 6 (visual styles) and
# per-monitor DPI awareness, which Wine's one display of one density and its
# unthemed controls cannot show.
case_manifest() {
    wn_ask manifest "$(winepath -w "$program")"
    xs_split_fields "${WN_RECORDS[0]}"
    local manifest=${XS_FIELDS[1]}
    [ "$manifest" != none ] || xs_fail "summator.exe carries no manifest"
    [[ $manifest == *'name="Microsoft.Windows.Common-Controls"'*'version="6.0.0.0"'* ]] ||
        xs_fail "the manifest asks for no common controls 6: $manifest"
    [[ $manifest == *PerMonitorV2* ]] || xs_fail "the manifest asks for no per-monitor DPI awareness"
}

# start_shown HOW: the program started as a launcher asks, maximised or
# minimised (start /max, /min); `form` its window.
start_shown() {
    WN_EXECUTABLE=$(basename "$program")
    XS_LOG="$XS_DIR/program.$BASHPID.$RANDOM.log"
    wine start /wait "$1" "$(winepath -w "$program")" >"$XS_LOG" 2>&1 \
        {WN_READER_IN}>&- {WN_READER_OUT}<&- &
    XS_PID=$!
    wn_wait_window "" "$caption"
    form=$WN_WINDOW
}

# expect_shown SHOW: waits until the window shows so (GetWindowPlacement's
# showCmd), else records a failure.
expect_shown() {
    # shellcheck disable=SC2034  # xs_tick counts through its name
    local waited=0
    while :; do
        wn_ask placement "$form"
        xs_split_fields "${WN_RECORDS[0]}"
        [ "${XS_FIELDS[1]}" != "$1" ] || break
        xs_tick waited || break
    done
    xs_expect "the window's show state" "$1" "${XS_FIELDS[1]}"
}

case_maximised() {
    start_shown /max
    expect_shown 3
    xs_key alt+F4
    wn_program_ends "the status after Alt+F4, maximised"
}

case_minimised() {
    start_shown /min
    expect_shown 2
}

# What a screen reader is told through Active Accessibility: each field's
# name, whether the system keeps the program's annotation (Windows) or the
# field answers for itself (Wine, which keeps none), and its role. The names
# are given once the window has shown.
#   msaa_name CONTROL: WN_VALUE its name, XS_FIELDS the reader's record
msaa_name() {
    wn_ask msaa "$1" client
    xs_split_fields "${WN_RECORDS[0]}"
    WN_VALUE=${XS_FIELDS[2]}
}
case_names() {
    start_form
    local -A name=([Edit1]="Слагаемое 1" [Edit2]="Слагаемое 2" [Edit3]="Сумма")
    local object field=("$first" "$second" "$sum") i=0
    for object in Edit1 Edit2 Edit3; do
        xs_expect_soon "$object's name" "${name[$object]}" WN_VALUE msaa_name "${field[i]}"
        xs_expect "$object's role" "$role_text" "${XS_FIELDS[3]:-}"
        i=$((i + 1))
    done
}

case_box_names() {
    start_form
    xs_type 1x
    wn_click "$equals"
    wn_wait_window "$box_class" "$title"
    wn_ask msaa "$WN_WINDOW" client
    xs_split_fields "${WN_RECORDS[0]}"
    xs_expect "the box's name" "$title" "${XS_FIELDS[2]}"
    # Wine 8 and 10 tell every dialog's client area by the generic role.
    if [ "${XS_FIELDS[3]:-}" = "$role_client" ]; then
        printf 'note: Wine tells no dialog role\n'
    else
        xs_expect "the box's role" "$role_dialog" "${XS_FIELDS[3]:-}"
    fi
    local record text=""
    wn_controls "$WN_WINDOW"
    for record in "${WN_CONTROLS[@]}"; do
        xs_split_fields "$record"
        if [ "${XS_FIELDS[2]}" != Static ] || [ -z "${XS_FIELDS[3]}" ]; then
            continue
        fi
        wn_ask msaa "${XS_FIELDS[1]}" client
        xs_split_fields "${WN_RECORDS[0]}"
        text=${XS_FIELDS[2]}
    done
    xs_expect "the box's text as read" "'1x' is not a valid integer value." "$text"
    xs_key Return
    wn_wait_no_window "$box_class" "$title"
}

wn_start "$reader"
xs_run_case "the window's caption, place, size and controls" case_window
xs_run_case "the caret in the first field at start" case_start_focus
xs_run_case "the tab order forward" case_tab_forward
xs_run_case "the tab order backward" case_tab_backward
xs_run_case '"$FF" and "1" make 256' case_sum
xs_run_case "Enter and Space on a button, Enter and Esc elsewhere" case_keys
xs_run_case "Tab into a field selects its text, a click does not" case_tab_selects
xs_run_case "the error box, every field unchanged after it" case_error_box
xs_run_case "the error box for empty fields" case_empty_fields
xs_run_case "a Cyrillic addend quoted in the error box" case_cyrillic_addend
xs_run_case "Очистить empties the fields" case_clear
xs_run_case "Выход ends with status 0" case_exit_button
xs_run_case "Alt+F4 ends with status 0" case_alt_f4
xs_run_case "the close box ends with status 0" case_close_box
xs_run_case "the system menu's Close ends with status 0" case_system_menu
xs_run_case "the manifest: common controls 6, per-monitor DPI awareness" case_manifest
xs_run_case "started maximised" case_maximised
xs_run_case "started minimised" case_minimised
xs_run_case "the fields' accessible names" case_names
xs_run_case "the error box's accessible name and role" case_box_names
xs_finish
