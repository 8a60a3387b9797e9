#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Summator developers
# SPDX-License-Identifier: MIT
# Сумматор as a blind user hears it: Orca on a private desktop, the keyboard
# only, and what Orca says checked line by line.
#
# Usage: screen_reader_test.sh PROGRAM
# PROGRAM is the built program, whose file is named summator: the error box
# is captioned with its title, which is that name.

set -u
program=${1:?usage: screen_reader_test.sh PROGRAM}
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source-path=SCRIPTDIR
. "$here/screen_reader_session.sh"
sr_adopt_orphans "$0" "$@"

sr_start

sr_mark
sr_start_program "$program"
sr_expect "the window opens with the first addend" "Сумматор frame." "Слагаемое 1 text."

sr_mark
sr_type "\$FF"
sr_key Tab
sr_expect "Tab to the second addend" "Слагаемое 2 text."

sr_mark
sr_type 1
sr_key Tab
sr_expect "Tab to =" "= push button."

sr_mark
sr_key Return Tab
sr_expect "Tab to the sum, read whole" "Сумма text." "256 selected."

sr_mark
sr_key Tab
sr_expect "Tab to Выход" "Выход push button."

sr_mark
sr_key Tab
sr_expect "Tab to Очистить" "Очистить push button."

sr_mark
sr_key Tab
sr_expect "Tab round to the first addend, read whole" "Слагаемое 1 text." "\$FF selected."

sr_mark
sr_key Tab
sr_expect "Tab to the second addend, one character read" "Слагаемое 2 text." "1 selected."

sr_mark
sr_key KP_Enter
sr_expect "Where Am I in the second addend" "Слагаемое 2 text." "1 selected."

sr_mark
sr_key shift+Tab
sr_expect "Shift+Tab back to the first addend" "Слагаемое 1 text." "\$FF selected."

sr_mark
sr_key KP_Enter
sr_expect "Where Am I in the first addend" "Слагаемое 1 text." "\$FF selected."

sr_mark
sr_type 12a
sr_key Tab Tab Return
sr_expect "the error box, spoken as an alert" "alert summator." \
    "'12a' is not a valid integer value." "OK push button."

sr_mark
sr_key Return
sr_expect "the focus back on = after the box" "= push button."

sr_mark
sr_key Tab Tab Return
sr_program_ends 10 || sr_fail "Выход did not end the program"

sr_finish
