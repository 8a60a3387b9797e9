#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Summator developers
# SPDX-License-Identifier: MIT
# Orca started after the program, as a user starts it on a desktop already in
# use: the program is heard after a key, and within a second of every later
# key (that it joins the bus within a second is late_reader_test.sh's to
# show). Then Orca's flat review over a field of 100,000 characters, a key at
# a time: the window answers after every key within a second.
#
# Usage: screen_reader_late_test.sh PROGRAM

set -u
program=${1:?usage: screen_reader_late_test.sh PROGRAM}
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source-path=SCRIPTDIR source=../support/screen_reader.sh
. "$here/../support/screen_reader.sh"
# shellcheck source-path=SCRIPTDIR source=../support/summator.sh
. "$here/../support/summator.sh"
sr_adopt_orphans "$0" "$@"

SR_READER_LATER=1 sr_start
sr_start_program "$program"
sr_wait_for 10 xdotool search --onlyvisible --name "^$caption\$" >/dev/null ||
    xs_fail "the window did not show"
# The program has started once it has taken the keyboard for its window,
# its start's last step: the desktop is in use when Orca comes.
XS_TIMEOUT=10 xs_wait_x_window "$caption"
XS_TIMEOUT=10 xs_wait_keyboard "$XS_WINDOW"

sr_start_orca
# heard KEY LINE: from a mark, the key, and Orca says LINE within SR_TIMEOUT
# seconds.
heard() {
    sr_mark
    local began
    began=$(date +%s%N)
    sr_key "$1"
    sr_expect "what Orca says" "$2" &&
        printf '%s: heard after %d ms\n' "$1" $((($(date +%s%N) - began) / 1000000))
}
# Orca makes its script for a program when it first hears of it, which on a
# busy machine of two cores has taken over a second: the first key is given
# five, every later one a second.
SR_TIMEOUT=5 xs_run_case "heard after the first key" heard Tab "${second#*:} text."
SR_TIMEOUT=1 xs_run_case "heard within a second of a later key" heard shift+Tab "${first#*:} text."

# holds COUNT: true when the program's focused field holds COUNT characters,
# as the accessibility bus tells it: the paste is done.
holds() {
    timeout 5 /usr/bin/python3 - "$SR_PROGRAM_PID" "$1" <<'PYTHON'
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

pid, count = int(sys.argv[1]), int(sys.argv[2])
desktop = Atspi.get_desktop(0)
desktop.set_cache_mask(Atspi.Cache.NONE)


def focused(accessible):
    for i in range(accessible.get_child_count()):
        child = accessible.get_child_at_index(i)
        if child is None:
            continue
        if child.get_state_set().contains(Atspi.StateType.FOCUSED) and child.get_text_iface():
            return child
        found = focused(child)
        if found is not None:
            return found
    return None


for i in range(desktop.get_child_count()):
    app = desktop.get_child_at_index(i)
    if app is None or app.get_process_id() != pid:
        continue
    app.set_cache_mask(Atspi.Cache.NONE)
    field = focused(app)
    sys.exit(0 if field is not None and Atspi.Text.get_character_count(field) == count else 1)
sys.exit(1)
PYTHON
}

# A field of 100,000 characters, pasted.
text="$SR_DIR/long"
sentences "$text" 100000
XS_TIMEOUT=10 xs_offer_clipboard_file "$text"
sr_key ctrl+a ctrl+v
sr_wait_for 10 holds "$(wc -c <"$text")" ||
    xs_fail "the field never held the pasted text, as the bus tells it"
xs_end_clipboard

# Flat review on the keypad (numbers off): the line, its words and its
# characters, each key a question of the field's text and its boxes.
answers_after() {
    sr_mark
    local began
    began=$(date +%s%N)
    sr_key "$1"
    SR_ANSWER_TIMEOUT=1 sr_answers "$caption" ||
        xs_fail "the window did not answer within a second after $1"
    printf 'flat review %s: the window answered after %d ms\n' "$1" \
        $((($(date +%s%N) - began) / 1000000))
}
for key in KP_Up KP_Begin KP_Right KP_Right KP_Left KP_Down KP_Next KP_Next KP_End KP_Up \
    KP_Home KP_Prior KP_Up; do
    xs_run_case "flat review $key: the window answers within a second" answers_after "$key"
done

xs_finish
