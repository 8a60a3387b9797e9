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
    # The window manager activates the box in its own time, later on a busy
    # machine: the state is waited for.
    # shellcheck disable=SC2034  # counted by xs_tick, through its name
    local waited=0
    until xs_has_state "$box" active; do
        xs_tick waited || {
            xs_expect "the box's states" "... active ..." "$XS_STATES"
            return 1
        }
    done
    # Clicks on the window go nowhere while the box is open.
    xs_click "$clear"
    xs_click "$first"
    # Ctrl+C, the probe: the box copies its text once the clicks are handled.
    xs_probe ctrl+c xs_wait_clipboard "'' is not a valid integer value."
    xs_focus
    xs_expect "the focus while the box is open" "push button:OK" "$XS_FOCUS"
    xs_click "push button:OK"
    xs_wait_gone "$box"
    xs_wait_focus "$equals"
}

# wm_state XWINDOW: the state the manager gives the window (WM_STATE), Normal
# or Iconic, and whether X shows it, as "Normal IsViewable".
wm_state() {
    local state map
    state=$(xprop -id "$1" WM_STATE 2>/dev/null | awk '/window state:/ {print $3}')
    map=$(xwininfo -id "$1" 2>/dev/null | awk '/Map State:/ {print $3}')
    echo "${state:-none} ${map:-gone}"
}

# The box, fixed in size and modal, asks the manager for neither minimising
# nor maximising (its Motif hints, where the window asks for both). No
# manager offers to maximise it; xfwm4 and mutter offer no minimising either,
# while openbox and kwin offer it for every dialog whatever it asks, and
# minimise the window with it: there the box comes back at once, and the
# window behind it too.
the_error_box_can_be_neither_minimised_nor_maximised() {
    start
    xs_click "$equals"
    xs_alert "$title"
    xs_wait_x_window "$title"
    local box_window=$XS_WINDOW hints flags functions decorations actions
    xs_wait_settled "$box_window"
    hints=$(xprop -id "$box_window" _MOTIF_WM_HINTS)
    [[ $hints =~ =\ *(0x[0-9a-f]+),\ *(0x[0-9a-f]+),\ *(0x[0-9a-f]+) ]] ||
        xs_fail "the box has no Motif hints: $hints"
    flags=${BASH_REMATCH[1]} functions=${BASH_REMATCH[2]} decorations=${BASH_REMATCH[3]}
    # Functions 0x8 minimise, 0x10 maximise; decorations 0x20 and 0x40.
    xs_expect "the box's Motif hints name its functions" 1 $((flags & 1))
    xs_expect "the box asks for minimising or maximising" 0 $((functions & 0x18))
    xs_expect "the box asks for their buttons" 0 $((decorations & 0x60))
    actions=$(xprop -id "$form" _NET_WM_ALLOWED_ACTIONS)
    [[ $actions == *_NET_WM_ACTION_MINIMIZE* && $actions == *_NET_WM_ACTION_MAXIMIZE_VERT* ]] ||
        xs_expect "the window's allowed actions" "... MINIMIZE ... MAXIMIZE ..." "$actions"
    actions=$(xprop -id "$box_window" _NET_WM_ALLOWED_ACTIONS)
    [[ $actions != *_NET_WM_ACTION_MAXIMIZE* ]] ||
        xs_expect "the box's allowed actions" "no MAXIMIZE" "$actions"
    if [ "$manager" != openbox ] && [ "$manager" != kwin ]; then
        [[ $actions != *_NET_WM_ACTION_MINIMIZE* ]] ||
            xs_expect "the box's allowed actions" "no MINIMIZE" "$actions"
    else
        # Every state the box passes through, as the manager sets it.
        # shellcheck disable=SC2034  # the counts are xs_tick's
        local spy_log="$XS_DIR/box-state.$BASHPID" told=0 minimised=0 restored=0
        xprop -id "$box_window" -spy WM_STATE >"$spy_log" 2>/dev/null &
        local spy=$!
        until grep -q 'window state:' "$spy_log"; do
            xs_tick told || xs_fail "no state of the box is told"
        done
        local told_before
        told_before=$(grep -c 'window state:' "$spy_log")
        xdotool windowminimize "$box_window" || xs_fail "cannot ask to minimise the box"
        # xprop reads the state as it hears of each change, and on a busy
        # machine may read it only once the box is back: the manager's two
        # changes, to Iconic and back to Normal, show that it was minimised.
        until grep -q 'window state: Iconic' "$spy_log" ||
            [ "$(grep -c 'window state:' "$spy_log")" -ge $((told_before + 2)) ]; do
            xs_tick minimised || xs_fail "$manager never minimised the box"
        done
        until [ "$(wm_state "$box_window")" = "Normal IsViewable" ] &&
            [ "$(wm_state "$form")" = "Normal IsViewable" ]; do
            xs_tick restored || xs_fail "after minimising: the box $(wm_state "$box_window")," \
                "the window $(wm_state "$form")"
        done
        kill "$spy" 2>/dev/null
        wait "$spy" 2>/dev/null
    fi
    # It is the box still that takes the keys.
    xs_wait_keyboard "$box_window"
    xs_key Return
    xs_wait_gone "$box"
    xs_wait_focus "$equals"
}

# The toolkit's fault that the program mends above, shown by a bare Qt
# window and its modal box: once openbox or kwin minimises the box, and the
# toolkit has taken that in, both stay minimised.
the_toolkit_leaves_a_minimised_box_minimised() {
    xs_start_program "${BARE_QT_WINDOW:?the bare Qt window}" modal
    xs_wait_x_window "bare box"
    local box_window=$XS_WINDOW
    xs_wait_x_window bare
    local bare_window=$XS_WINDOW
    xs_wait_settled "$box_window"
    xdotool windowminimize "$box_window" || xs_fail "cannot ask to minimise the bare box"
    # shellcheck disable=SC2034  # counted by xs_tick, through its name
    local waited=0
    until grep -qx minimised "$XS_LOG"; do
        xs_tick waited || xs_fail "$manager never minimised the bare box"
    done
    xs_expect "the bare box and its window, once minimised" \
        "Iconic IsUnMapped Iconic IsUnMapped" "$(wm_state "$box_window") $(wm_state "$bare_window")"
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
xs_run_case "the error box can be neither minimised nor maximised" \
    the_error_box_can_be_neither_minimised_nor_maximised
if [ "$manager" = openbox ] || [ "$manager" = kwin ]; then
    xs_run_case "the toolkit's fault: a minimised box stays minimised" \
        the_toolkit_leaves_a_minimised_box_minimised
fi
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
