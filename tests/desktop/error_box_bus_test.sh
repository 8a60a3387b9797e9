#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Summator developers
# SPDX-License-Identifier: MIT
# The error box as assistive technologies meet it on the accessibility bus.
# While it is up, what they ask of the window behind it (press a button, set
# a field's text, move the focus) does nothing, as keys and mouse do nothing;
# the box's own OK still closes it, and once it is closed the same requests
# work again. Its text is told whole, a NUL in it too, where a bare Qt box's
# is cut short at the NUL.
#   error_box_bus_test.sh EXECUTABLE BARE_QT_WINDOW
set -uo pipefail
here=$(dirname "$0")
# shellcheck source-path=SCRIPTDIR source=../support/desktop.sh
. "$here/../support/desktop.sh"
# shellcheck source-path=SCRIPTDIR source=../support/summator.sh
. "$here/../support/summator.sh"

summator_setup "${1:?usage: error_box_bus_test.sh EXECUTABLE BARE_QT_WINDOW}" \
    --bare "${2:?usage: error_box_bus_test.sh EXECUTABLE BARE_QT_WINDOW}"

# A window with `zz` and 5 in the addends and the error box for `zz` up; the
# focus was on "=" when it opened.
open_box() {
    start
    set_field "$first" zz
    set_field "$second" 5
    xs_click "$equals"
    xs_alert "$title"
    xs_expect "the error box's text" "$(shown_message zz)" "$XS_ALERT_TEXT"
}

# act CONTROL ACTION: asks for the action; the program must say it took it.
act() {
    xs_ask act "$1" "$2"
}

# refused COMMAND ARGUMENT...: asks the reader for a request behind the box,
# which the program must answer as not done.
refused() {
    xs_ask "$@"
    xs_expect "the answer to $* behind the box" false "${XS_REPLY[0]}"
}

# released BUTTON: waits until the button is up. The toolkit takes a press
# from the bus by holding the button down (the bus tells it "pressed") and
# clicks it a tenth of a second later, as it lets it up: once it is up, a
# press it took has clicked, and what the click does has been done before
# the program answers again. A press refused leaves it up all along.
released() {
    # shellcheck disable=SC2034  # counted by xs_tick, through its name
    local waited=0
    while xs_has_state "$1" pressed; do
        xs_tick waited || xs_fail "$1 stays pressed"
    done
}

# The box has the keyboard and has handled everything before: Ctrl+C, a
# probe that changes nothing in the window, copies the box's text.
box_handled_all() {
    xs_probe ctrl+c xs_wait_clipboard "'zz' is not a valid integer value."
}

# The box is closed by pressing its OK on the bus; every request given before
# has been carried out by the time it is gone.
close_box_from_the_bus() {
    act "push button:OK" Press
    xs_wait_gone "$box"
}

# The window as the box found it, and it answers again: its "=" gives the box
# once more.
expect_window_as_before() {
    expect_field "$first" zz "after the box"
    expect_field "$second" 5 "after the box"
    xs_wait_focus "$equals"
    xs_running || xs_fail "the program has ended"
}

presses_of_equals_open_no_second_box() {
    open_box
    local _
    for _ in 1 2 3 4 5; do
        refused act "$equals" Press
        released "$equals"
    done
    shown_boxes
    xs_expect "error boxes showing after five presses of =" 1 "$XS_COUNT"
    close_box_from_the_bus
    # Back in the window: the focus it had, given back as the box closed.
    xs_wait_focus "$equals"
    shown_boxes
    xs_expect "error boxes showing once OK is pressed" 0 "$XS_COUNT"
    expect_window_as_before
}

clear_behind_the_box_empties_nothing() {
    open_box
    refused act "$clear" Press
    released "$clear"
    expect_field "$first" zz "behind the box"
    expect_field "$sum" "" "behind the box"
    close_box_from_the_bus
    expect_window_as_before
}

exit_behind_the_box_ends_nothing() {
    open_box
    refused act "$quit" Press
    released "$quit"
    shown_boxes
    xs_running || xs_fail "Выход ended the program behind the box"
    xs_expect "error boxes showing after Выход" 1 "$XS_COUNT"
    close_box_from_the_bus
    expect_window_as_before
    # Without the box the same request is carried out.
    act "$quit" Press
    xs_wait_exit
    xs_expect "exit status on Выход from the bus" 0 "$XS_STATUS"
}

# The box keeps the keyboard; once it is closed the focus is where it was.
fields_take_no_text_or_focus_behind_the_box() {
    open_box
    refused set_text "$second" 77
    refused grab_focus "$first"
    refused act "$second" SetFocus
    refused grab_focus "$quit"
    box_handled_all
    expect_field "$second" 5 "behind the box"
    xs_focus
    xs_expect "the focus behind the box" "push button:OK" "$XS_FOCUS"
    close_box_from_the_bus
    expect_window_as_before
    # Without the box the same requests are carried out.
    xs_ask set_text "$second" 77
    expect_field "$second" 77 "without the box"
    act "$second" SetFocus
    xs_wait_focus "$second"
}

equals_from_the_bus_adds_without_a_box() {
    start
    set_field "$first" 2
    set_field "$second" 40
    act "$equals" Press
    expect_field "$sum" 42
    shown_boxes
    xs_expect "error boxes showing" 0 "$XS_COUNT"
}

# The bus carries no NUL; the box's text is told with a stand-in for it.
box_tells_a_nul_as_its_stand_in() {
    start
    xs_offer_clipboard_escaped '12\x003'
    xs_key ctrl+v
    xs_click "$equals"
    xs_alert "$title"
    xs_expect "the error box's text" "$(shown_message 12␀3)" "$XS_ALERT_TEXT"
}

# The toolkit's fault that the stand-in mends: a bare box's text reaches the
# bus only as far as its first NUL.
the_toolkit_cuts_a_text_at_a_nul() {
    xs_start_program "$bare" nul
    xs_alert bare
    xs_expect "the bare box's text" 12 "$XS_ALERT_TEXT"
}

xs_run_case "five presses of = behind the box leave one box" presses_of_equals_open_no_second_box
xs_run_case "Очистить behind the box empties nothing" clear_behind_the_box_empties_nothing
xs_run_case "Выход behind the box ends nothing" exit_behind_the_box_ends_nothing
xs_run_case "the window takes no text or focus behind the box" \
    fields_take_no_text_or_focus_behind_the_box
xs_run_case "= pressed from the bus adds when no box is up" equals_from_the_bus_adds_without_a_box
xs_run_case "the box tells a NUL as its stand-in" box_tells_a_nul_as_its_stand_in
xs_run_case "the toolkit's fault: a bare box's text is cut at a NUL" \
    the_toolkit_cuts_a_text_at_a_nul
xs_finish
