#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Summator developers
# SPDX-License-Identifier: MIT
# Сумматор end to end under a window manager (openbox, or a desktop's own:
# mutter, kwin, xfwm4): the frame it gets, the focus it is given and given
# back, and the ways the manager closes it.
#   window_manager_test.sh EXECUTABLE [mutter|kwin|xfwm4]
set -uo pipefail
here=$(dirname "$0")
. "$here/../../support/desktop.sh"
. "$here/../../support/summator.sh"

summator_setup "${1:?usage: window_manager_test.sh EXECUTABLE [mutter|kwin|xfwm4]}"
manager=${2:-openbox}
if [ "$manager" = openbox ]; then
    xs_start_window_manager
else
    xs_start_desktop_manager "$manager"
fi

opens_in_its_frame_with_the_caret_in_Edit1() {
    start
    # The designed place and size hold at the designed density; other scale
    # factors are the scale-factor test's.
    if [ "${QT_SCALE_FACTOR:-1}" = 1 ]; then
        xs_frame_geometry "$form"
        xs_expect "outer frame" "$designed_frame" "$XS_FRAME"
    fi
    xs_has_state "$window" active || xs_expect "the window's states" "... active ..." "$XS_STATES"
    xs_type '$FF'
    expect_field "$first" '$FF'
    expect_field "$second" ""
}

the_error_box_gives_the_focus_back() {
    start
    xs_type '12a'
    xs_key Tab Tab
    xs_wait_focus "$equals"
    xs_key Return
    expect_error_box "$(shown_message 12a)"
    xs_wait_focus "$equals"
    # The manager gives the window the keyboard back in its own time (mutter
    # some while after the box has gone).
    xs_wait_keyboard "$form"
    # Still on "=": Return shows the box again.
    xs_key Return
    expect_error_box "$(shown_message 12a)"
    xs_wait_focus "$equals"
    xs_wait_keyboard "$form"
    # Back in the first field, whose text Shift+Tab selects.
    xs_key shift+Tab shift+Tab
    xs_wait_focus "$first"
    xs_selection "$first"
    xs_expect "the first field's selection after Shift+Tab" "0 3" "$XS_SELECTION"
    xs_type '7'
    xs_key Tab
    xs_type '0'
    xs_key Tab Return
    expect_field "$sum" "7"
}

the_error_box_holds_the_window_until_dismissed() {
    start
    xs_click "$equals"
    xs_alert "$title"
    xs_has_state "$box" active || xs_expect "the box's states" "... active ..." "$XS_STATES"
    # Clicks on the window go nowhere while the box is open.
    xs_click "$clear"
    xs_click "$first"
    xs_quiet
    xs_focus
    xs_expect "the focus while the box is open" "push button:OK" "$XS_FOCUS"
    xs_click "push button:OK"
    xs_wait_gone "$box"
    xs_wait_focus "$equals"
}

# The manager asks the window to close (WM_DELETE_WINDOW) in each of these.
the_close_button_ends_the_program() {
    start
    xs_frame_geometry "$form"
    local width left top title_bar
    IFS='x+' read -r width _ left top <<<"$XS_FRAME"
    read -r _ _ title_bar _ <<<"$XS_EXTENTS"
    # The theme's title bar ends in the close button.
    xs_click_at $((left + width - 1 - title_bar / 2)) $((top + title_bar / 2))
    xs_wait_exit
    xs_expect "exit status" 0 "$XS_STATUS"
}

the_close_keystroke_ends_the_program() {
    start
    xs_key alt+F4
    xs_wait_exit
    xs_expect "exit status" 0 "$XS_STATUS"
}

close_in_the_window_menu_ends_the_program() {
    start
    xs_key alt+space
    xs_wait_menu
    # Close is the menu's last item.
    xs_key Up Return
    xs_wait_exit
    xs_expect "exit status" 0 "$XS_STATUS"
}

# Another program destroys the window under the manager's frame (xdotool
# windowclose): the program ends within 3 s with status 1, as the bare
# display's test explains.
a_destroyed_window_ends_the_program() {
    start
    xdotool windowclose "$form" || xs_fail "cannot destroy window $form"
    XS_TIMEOUT=3 xs_wait_exit
    xs_expect "exit status" 1 "$XS_STATUS"
    xs_expect "the last line on standard error" \
        "summator: the window was destroyed by another program" "$(tail -n 1 "$XS_LOG")"
}

the_exit_button_ends_the_program() {
    start
    xs_click "$quit"
    xs_wait_exit
    xs_expect "exit status" 0 "$XS_STATUS"
}

xs_run_case "the window opens in its frame, the caret in Edit1" \
    opens_in_its_frame_with_the_caret_in_Edit1
xs_run_case "after the error box the focus is where it was" the_error_box_gives_the_focus_back
xs_run_case "the error box holds the window until it is dismissed" \
    the_error_box_holds_the_window_until_dismissed
# Each manager has a close keystroke of its own; the title bar's buttons and
# the window menu are openbox's, as its rc.xml sets them.
xs_run_case "the close keystroke ends the program with status 0" \
    the_close_keystroke_ends_the_program
xs_run_case "Выход ends the program with status 0" the_exit_button_ends_the_program
if [ "$manager" = openbox ]; then
    xs_run_case "the close button ends the program with status 0" \
        the_close_button_ends_the_program
    xs_run_case "Close in the window menu ends the program with status 0" \
        close_in_the_window_menu_ends_the_program
fi
xs_run_case "a window destroyed by another program ends the program with status 1" \
    a_destroyed_window_ends_the_program
xs_finish
