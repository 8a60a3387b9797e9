# SPDX-FileCopyrightText: 2026 The Summator developers
# SPDX-License-Identifier: MIT

# shellcheck shell=bash
# shellcheck disable=SC2034  # the names are for the scripts that source this
# What the desktop tests know of Сумматор, on top of desktop.sh: its window,
# its controls as the accessibility bus names them (from window.table), and
# its error box.
#
#   . tests/support/desktop.sh
#   . tests/support/summator.sh
#   summator_setup EXECUTABLE [--bare PROGRAM] [--screen SCREEN] [--window-manager]
#                                # the program (and a bare toolkit program to
#                                # compare with, in `bare`); starts the desktop
#                                # (xs_start_display SCREEN), and openbox
#   summator_usage USAGE         # the script's usage, status 2
#   start                        # the program, its window with the focus in Edit1
#   set_field "$first" 12        # clicks into a field and replaces its text
#   expect_field "$sum" 12       # waits for the field's text, else a failure
#   shown_message 12a            # the error box's text for an addend
#   expect_error_box "$(shown_message 12a)"
#   shown_boxes                  # XS_COUNT: how many error boxes show
#   sentences FILE BYTES         # FILE: BYTES of short sentences with numbers

# The window as it was designed (window.table, which the C++ tests read
# too): of each object (Form1, Label1, Edit1, ...) its caption, the name a
# screen reader calls it, its place and size, "LEFT TOP WIDTH HEIGHT", and its
# size alone, "WIDTHxHEIGHT"; and tab_order, the controls that take the focus
# as the bus names them, in tab order.
declare -A window_caption=() window_name=() window_bounds=() window_size=()
tab_order=()
while IFS='|' read -r object class left top width height shown name tab; do
    [[ -z $object || $object == \#* ]] && continue
    window_caption[$object]=$shown
    window_name[$object]=$name
    window_bounds[$object]="$left $top $width $height"
    window_size[$object]="${width}x$height"
    if [ "$tab" != - ]; then
        case $class in
            TEdit) tab_order[tab]="text:$name" ;;
            TButton) tab_order[tab]="push button:$name" ;;
        esac
    fi
done <"$(dirname "${BASH_SOURCE[0]}")/window.table"
caption=${window_caption[Form1]}
# The window's outer frame as designed, WxH+L+T as xs_frame_geometry gives it.
read -r left top width height <<<"${window_bounds[Form1]}"
designed_frame="${width}x$height+$left+$top"
unset left top width height object class shown name tab
# The application's title, which captions the error box: the executable's
# name, "summator".
title="summator"
window="window:$caption"
first="text:${window_name[Edit1]}"
second="text:${window_name[Edit2]}"
sum="text:${window_name[Edit3]}"
equals="push button:${window_name[Button1]}"
clear="push button:${window_name[Button3]}"
quit="push button:${window_name[Button2]}"
box="alert:$title"

# The message of a text that is no integer, from the tests' one statement of
# it: the line of tests/reference/conversion.message that is no comment.
conversion_message=$(grep -v '^#' "$(dirname "${BASH_SOURCE[0]}")/../reference/conversion.message")

# shown_message TEXT: the error box's text for the addend TEXT, the message
# with TEXT in place of %s and the full stop the box adds.
shown_message() {
    printf '%s%s%s.' "${conversion_message%%"%s"*}" "$1" "${conversion_message#*"%s"}"
}

summator_usage() {
    printf 'usage: %s %s\n' "$(basename "$0")" "$1" >&2
    exit 2
}

summator_setup() {
    program=${1:?summator_setup: no executable}
    bare=""
    shift
    local screen=() managed=""
    while [ $# -gt 0 ]; do
        case $1 in
            --bare) bare=${2:?summator_setup: --bare names no program} && shift ;;
            --screen) screen=("${2:?summator_setup: --screen names no screen}") && shift ;;
            --window-manager) managed=yes ;;
            *) xs_fail "summator_setup: no option $1" ;;
        esac
        shift
    done
    xs_start_display "${screen[@]}"
    [ -z "$managed" ] || xs_start_window_manager
}

# Starts the program and waits for its window to give the first addend the
# keyboard and, under a window manager, for its frame to settle; `form` is the
# window's X id.
start() {
    xs_start_program "$program"
    xs_wait_control "$window"
    xs_wait_focus "$first"
    xs_window_id "$window"
    form=$XS_WINDOW
    [ -z "$XS_WM_PID" ] || xs_wait_settled "$form"
}

# set_field FIELD TEXT: clicks into the field and replaces its text.
set_field() {
    xs_click "$1"
    xs_wait_focus "$1"
    xs_key ctrl+a BackSpace
    xs_type "$2"
    xs_expect_text "$1" "$2"
}

# expect_field FIELD EXPECTED [ROW]
expect_field() {
    xs_expect_text "$1" "$2" "${3:-}"
}

# expect_error_box MESSAGE [ROW]: waits for the one error box, checks what it
# says and offers, and dismisses it with Return; the window is back to input.
expect_error_box() {
    local row=${2:+$2: }
    xs_alert "$title"
    xs_expect "${row}the error box's text" "$1" "$XS_ALERT_TEXT"
    xs_expect "${row}the error box's buttons" "OK" "$XS_ALERT_BUTTONS"
    shown_boxes
    xs_expect "${row}error boxes showing" 1 "$XS_COUNT"
    xs_wait_focus "push button:OK"
    xs_key Return
    xs_wait_gone "$box"
}

shown_boxes() {
    xs_count "$box"
}

sentences() {
    yes 'Hi. 12 $FF -5 ' | tr -d '\n' | head -c "$2" >"$1"
}
