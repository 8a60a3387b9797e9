#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Summator developers
# SPDX-License-Identifier: MIT
# Сумматор with the longest text it takes (100,000 characters) pasted into
# the focused first field, on a private X display: while nobody types, the
# program takes under 1 % of a core, and "=" still sums the whole text. Only
# the keyboard is used.
#   huge_text_idle_test.sh EXECUTABLE
# shellcheck disable=SC2317  # the case is called through xs_run_case
set -uo pipefail
here=$(dirname "$0")
# shellcheck source-path=SCRIPTDIR source=../support/desktop.sh
. "$here/../support/desktop.sh"
# shellcheck source-path=SCRIPTDIR source=../support/summator.sh
. "$here/../support/summator.sh"

executable=${1:?usage: huge_text_idle_test.sh EXECUTABLE}
idle_seconds=10
# In clock ticks over the idle spell: 1 % of it.
ticks_per_second=$(getconf CLK_TCK)
ticks_allowed=$((ticks_per_second * idle_seconds / 100))

# Waits until the program has taken no processor time for a second.
wait_quiet() {
    local last now quiet=0 waited=0
    xs_cpu_ticks
    last=$REPLY
    while ((quiet < 10)); do
        sleep 0.1
        xs_cpu_ticks
        now=$REPLY
        if ((now == last)); then
            quiet=$((quiet + 1))
        else
            quiet=0
        fi
        last=$now
        waited=$((waited + 1))
        ((waited < 1200)) || xs_fail "the program never went quiet"
    done
}

idle_at_the_bound() {
    local text="$XS_DIR/text"
    # 99,999 spaces and then 5, the fields' bound: a valid addend.
    head -c 99999 /dev/zero | tr '\0' ' ' >"$text"
    printf 5 >>"$text"

    xs_start_program "$executable"
    xs_wait_focus "$first"
    xs_offer_clipboard_file "$text"
    xs_key ctrl+v
    wait_quiet
    xs_end_clipboard

    local before spent
    xs_cpu_ticks
    before=$REPLY
    sleep "$idle_seconds"
    xs_cpu_ticks
    spent=$((REPLY - before))
    printf 'idle with the focus: %d of %d ticks in %d s\n' "$spent" \
        $((ticks_per_second * idle_seconds)) "$idle_seconds"
    ((spent <= ticks_allowed)) ||
        xs_expect "processor ticks while idle, at most $ticks_allowed" "$ticks_allowed" "$spent"

    # Tab to the second addend, 7, Tab to "=", Return.
    xs_key Tab
    xs_type 7
    xs_key Tab Return
    wait_quiet
    xs_expect_text "$sum" 12 "the sum of the long text's 5 and 7"
}

xs_start_display 1280x1024x24
xs_run_case "the longest text in the focused field costs nothing while idle, and sums" idle_at_the_bound
xs_finish
