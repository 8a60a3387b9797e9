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
    sr_fail "the window did not show"
sleep 1

sr_start_orca
# Orca makes its script for a program when it first hears of it, which on a
# busy machine of two cores has taken over a second: the first key is given
# five, every later one a second.
sr_mark
began=$(date +%s%N)
sr_key Tab
SR_TIMEOUT=5 sr_expect "heard after the first key" "${second#*:} text." &&
    printf 'the first key: heard after %d ms\n' $((($(date +%s%N) - began) / 1000000))
sr_mark
sr_key shift+Tab
SR_TIMEOUT=1 sr_expect "heard within a second of a later key" "${first#*:} text."

# A field of 100,000 characters, pasted.
text="$SR_DIR/long"
sentences "$text" 100000
XS_TIMEOUT=10 xs_offer_clipboard_file "$text"
sr_key ctrl+a ctrl+v
sleep 2
xs_end_clipboard

# Flat review on the keypad (numbers off): the line, its words and its
# characters, each key a question of the field's text and its boxes.
for key in KP_Up KP_Begin KP_Right KP_Right KP_Left KP_Down KP_Next KP_Next KP_End KP_Up \
    KP_Home KP_Prior KP_Up; do
    sr_mark
    began=$(date +%s%N)
    sr_key "$key"
    if SR_ANSWER_TIMEOUT=1 sr_answers "$caption"; then
        SR_PASSED=$((SR_PASSED + 1))
        printf 'flat review %s: the window answered after %d ms\n' "$key" \
            $((($(date +%s%N) - began) / 1000000))
    else
        SR_FAILED=$((SR_FAILED + 1))
        printf 'FAIL: the window did not answer within a second after %s\n' "$key" >&2
    fi
done

sr_finish
