#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Summator developers
# SPDX-License-Identifier: MIT
# Сумматор as a blind user hears it: Orca on a private desktop, the keyboard
# only, and what Orca says checked line by line, moving through the fields'
# texts by character, by word, to either end and selecting too.
#
# The program's standard error holds no warning of the toolkit's bridge to
# the bus, under Orca 48 as under Orca 43, and it starts under Orca with
# QT_FATAL_WARNINGS=1 as well. Then, on Qt 6.8 and later
# (XS_QT_VERSION), a bare Qt error box, which Qt's bridge answers with a
# warning for each of Orca's questions once it is gone: once that case fails,
# the toolkit is quiet by itself (vcl/qt/workarounds/BridgeWarnings).
#
# Usage: screen_reader_test.sh PROGRAM BARE_QT_WINDOW
# PROGRAM is the built program, whose file is named summator: the error box
# is captioned with its title, which is that name.

set -u
program=${1:?usage: screen_reader_test.sh PROGRAM BARE_QT_WINDOW}
bare=${2:?usage: screen_reader_test.sh PROGRAM BARE_QT_WINDOW}
qt_version=${XS_QT_VERSION:?the release of Qt the program is built with, in XS_QT_VERSION}
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source-path=SCRIPTDIR source=../support/screen_reader.sh
. "$here/../support/screen_reader.sh"
# shellcheck source-path=SCRIPTDIR source=../support/summator.sh
. "$here/../support/summator.sh"
sr_adopt_orphans "$0" "$@"

sr_start

# What the releases of Orca say differently: Orca 43 (Debian 12) calls a push
# button "push button", ends the window's first line with a full stop and a
# key's echo with a space; Orca 48 (Debian 13) says "button", with neither.
# Orca 48 says the key that opened the error box after the box's first lines.
if [ "$SR_ORCA_RELEASE" -ge 48 ]; then
    button="button" frame="$caption frame" key_end=""
else
    button="push button" frame="$caption frame." key_end=" "
fi

# step TEXT KEYS LINE...: from a mark, types TEXT (none when it is empty),
# presses KEYS (xdotool's words, none when empty) and expects Orca to say
# LINE... one after the other.
step() {
    local text=$1 keys=$2
    shift 2
    sr_mark
    [ -z "$text" ] || sr_type "$text"
    # shellcheck disable=SC2086  # the keys' words
    [ -z "$keys" ] || sr_key $keys
    sr_expect "what Orca says" "$@"
}

sr_mark
sr_start_program "$program"
xs_run_case "the window opens with the first addend" \
    sr_expect "what Orca says" "$frame" "${first#*:} text."
xs_run_case "Tab to the second addend" step '$FF' Tab "${second#*:} text."
xs_run_case "Tab to =" step 1 Tab "= $button."
xs_run_case "Tab to the sum, read whole" step "" "Return Tab" "${sum#*:} text." "256 selected."
xs_run_case "Tab to Выход" step "" Tab "${quit#*:} $button."
xs_run_case "Tab to Очистить" step "" Tab "${clear#*:} $button."
xs_run_case "Tab round to the first addend, read whole" step "" Tab "${first#*:} text." \
    "\$FF selected."
xs_run_case "Tab to the second addend, one character read" step "" Tab "${second#*:} text." \
    "1 selected."
xs_run_case "Where Am I in the second addend" step "" KP_Enter "${second#*:} text." "1 selected."
xs_run_case "Shift+Tab back to the first addend" step "" shift+Tab "${first#*:} text." \
    "\$FF selected."
xs_run_case "Where Am I in the first addend" step "" KP_Enter "${first#*:} text." "\$FF selected."
# Orca 48 names the Return after the box's first lines; a busy Orca names the
# keys before it there too.
SR_BETWEEN="tab|return" xs_run_case "the error box, spoken as an alert" step 12a "Tab Tab Return" \
    "alert summator." "$(shown_message 12a)" "OK $button."
xs_run_case "the focus back on = after the box" step "" Return "= $button."

# said_times LINE COUNT: true once LINE has been said COUNT times since the
# mark.
said_times() {
    [ "$(sr_spoken | tail -n +$((SR_MARK + 1)) | grep -cxF -- "$1")" -ge "$2" ]
}

# typed TEXT: Orca echoes each key as it takes it, in turn: once it has
# echoed the last character as often as the text holds it, it has said all
# of the typing, and what it says after the next mark is the next move's
# alone.
typed() {
    local text=$1 last=${1: -1} times
    sr_mark
    sr_key ctrl+a
    sr_type "$text"
    sr_expect "the last key's echo" "$last$key_end"
    times=$(grep -o -F -- "$last" <<<"$text" | wc -l)
    sr_wait_for "$SR_TIMEOUT" said_times "$last$key_end" "$times" ||
        xs_fail "Orca did not echo '$last' $times times as '$text' was typed"
}

# moved KEY LINE...: what Orca says of a move, and that the window still
# answers after it.
moved() {
    step "" "$@"
    sr_answers "$caption" || xs_fail "the window stopped answering"
}

# Moving through a field's text, a key at a time.
#   move_through TEXT STEP...   each STEP is KEY|LINE|LINE..., the lines said
#                               one after the other for that key
move_through() {
    local text=$1 step lines
    shift
    xs_run_case "'$text' typed" typed "$text"
    for step in "$@"; do
        IFS='|' read -r -a lines <<<"$step"
        xs_run_case "${lines[0]} in '$text'" moved "${lines[@]}"
    done
}

xs_run_case "Shift+Tab back to the first addend" step "" "shift+Tab shift+Tab" "${first#*:} text."

move_through '$FF' 'Home|$' 'Right|F' 'Right|F' 'Left|F' 'End|blank' \
    'ctrl+Left|FF' 'ctrl+Left|$' 'ctrl+Right|$' 'ctrl+Right|FF' 'Home|$' \
    'shift+Right|$|selected' 'shift+End|FF|selected' 'shift+Home|$FF|unselected' \
    'End|blank' 'shift+Left|F|selected' 'shift+Home|$F|selected'
move_through ' 42' 'Home| ' 'Right|4' 'Right|2' 'Left|4' 'End|blank' \
    'ctrl+Left|42' 'ctrl+Left| ' 'ctrl+Right| ' 'ctrl+Right|42' 'Home| ' \
    'shift+Right| |selected' 'shift+End|42|selected' 'shift+Home| 42|unselected' \
    'End|blank' 'shift+Left|2|selected' 'shift+Home| 4|selected'

xs_run_case "Tab to the second addend" step "" Tab "${second#*:} text."

move_through '-5' 'Home|-' 'Right|5' 'Right|blank' 'Left|5' 'End|blank' \
    'ctrl+Left|5' 'ctrl+Left|-' 'ctrl+Right|-' 'ctrl+Right|5' 'Home|-' \
    'shift+Right|-|selected' 'shift+End|5|selected' 'shift+Home|-5|unselected' \
    'End|blank' 'shift+Left|5|selected' 'shift+Home|-|selected'
# At either end of the one word, Ctrl+Left and Ctrl+Right move nowhere: Orca
# says only the key.
move_through '123' 'Home|1' 'Right|2' 'Right|3' 'Left|2' 'End|blank' \
    'ctrl+Left|123' "ctrl+Left|left control$key_end" 'ctrl+Right|123' \
    "ctrl+Right|left control$key_end" \
    'Home|1' 'shift+Right|1|selected' 'shift+End|23|selected' 'shift+Home|123|unselected' \
    'End|blank' 'shift+Left|3|selected' 'shift+Home|12|selected'

xs_run_case "Tab on to =" step "" Tab "= $button."

ends_on_exit() {
    sr_key Tab Tab Return
    sr_program_ends 10 || xs_fail "Выход did not end the program"
}
xs_run_case "Выход ends the program" ends_on_exit
sr_stop_program

# The program ended by itself: all it wrote is in its log. (A busy Orca may
# leave a key unanswered, which the toolkit tells apart: "keyEventError".)
no_bridge_warnings() {
    if grep -q '^qt\.accessibility\.atspi' "$SR_DIR/program.log"; then
        printf 'the bridge'"'"'s warnings on standard error (the first 10 lines):\n' >&2
        grep '^qt\.accessibility\.atspi' "$SR_DIR/program.log" | head -n 10 | sed 's/^/    /' >&2
        xs_fail "the bridge warned"
    fi
}
xs_run_case "no warning of the toolkit's bridge on standard error" no_bridge_warnings

# Warnings made fatal: the program starts, where a warning as Orca
# subscribes to the bus's events would end it.
runs_on() {
    sr_gone "$SR_PROGRAM_PID" && xs_fail "it ended: $(<"$SR_DIR/program.log")"
    return 0
}
sr_mark
sr_start_program env QT_FATAL_WARNINGS=1 "$program"
xs_run_case "the window opens with warnings fatal" \
    sr_expect "what Orca says" "$frame" "${first#*:} text."
xs_run_case "the program runs on with warnings fatal" runs_on
sr_stop_program

# The toolkit's fault, from Qt 6.8 on: a bare box, once dismissed, makes its
# bridge warn as Orca asks of the box's objects.
warned() {
    grep -q -F "qt.accessibility.atspi: Could not find accessible on path" "$SR_DIR/program.log"
}
warns_once_dismissed() {
    sr_mark
    sr_key Return
    sr_wait_for 10 warned && return 0
    printf 'no warning after the bare box; it wrote:\n' >&2
    sed 's/^/    /' "$SR_DIR/program.log" >&2
    xs_fail "the toolkit's fault is gone: the bridge is quiet by itself"
}
if [ "$(printf '%s\n' 6.8 "$qt_version" | sort -V | head -n 1)" = 6.8 ]; then
    sr_mark
    sr_start_program "$bare" box
    SR_BETWEEN="return" xs_run_case "the bare box" sr_expect "what Orca says" "alert bare." \
        "OK $button."
    xs_run_case "the toolkit's fault: the bridge warns once a bare box is dismissed" \
        warns_once_dismissed
    sr_stop_program
fi

xs_finish
