#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Summator developers
# SPDX-License-Identifier: MIT
# Сумматор given pastes of every size into its first field, on a private X
# display: up to the fields' bound (100,000 characters) the paste is taken
# whole and summed by the same rules as any text; beyond it, the paste is
# refused whole, the field keeps its text, and a tooltip says so, with the
# paste's length where it was read, and without where it was refused
# unread (beyond two bytes a character of the bound). Each step (the
# paste, a key, "=") ends within its time limit, resident memory stays
# within 16 bytes a character pasted, and nothing floods standard error.
# Prints each row's times and peak memory.
#   huge_paste_test.sh EXECUTABLE
# shellcheck disable=SC2317  # the case is called through xs_run_case
set -uo pipefail
here=$(dirname "$0")
# shellcheck source-path=SCRIPTDIR source=../support/desktop.sh
. "$here/../support/desktop.sh"
# shellcheck source-path=SCRIPTDIR source=../support/summator.sh
. "$here/../support/summator.sh"

executable=${1:?usage: huge_paste_test.sh EXECUTABLE}
XS_TIMEOUT=20

# step_ms KEY...: REPLY how long the program works on the keys, in ms: until
# its processor time last moved before standing still for half a second.
step_ms() {
    local started last now changed quiet=0 waited=0
    xs_cpu_ticks
    last=$REPLY
    started=$EPOCHREALTIME
    changed=$started
    xs_key "$@"
    while ((quiet < 10)); do
        sleep 0.05
        xs_cpu_ticks
        now=$REPLY
        if ((now == last)); then
            quiet=$((quiet + 1))
        else
            quiet=0 last=$now changed=$EPOCHREALTIME
        fi
        waited=$((waited + 1))
        ((waited < 2400)) || xs_fail "the program never went quiet after $*"
    done
    REPLY=$(((${changed/./} - ${started/./}) / 1000))
}

peak_kib() {
    awk '$1 == "VmHWM:" { print $2 }' "/proc/$XS_PID/status"
}

# grouped NUMBER: REPLY the number with its thousands apart, as Russian
# writes them (no-break spaces).
grouped() {
    local number=$1 groups=""
    while ((${#number} > 3)); do
        groups=$'\xc2\xa0'${number: -3}$groups
        number=${number:0:${#number}-3}
    done
    REPLY=$number$groups
}

# paste_case NAME FILE CHARACTERS TAKEN LIMIT_MS: pastes FILE (CHARACTERS long)
# into the first field, which holds "12", the second "1"; TAKEN: whether the
# field takes it ("yes"), refuses it ("no") or refuses it unread ("unread").
# Then End, a digit and "=", each within LIMIT_MS.
paste_case() {
    local name=$1 file=$2 characters=$3 taken=$4 limit=$5
    xs_start_program "$executable"
    xs_wait_focus "$first"
    xs_key Tab
    xs_type 1
    xs_key shift+Tab
    xs_type 12
    xs_offer_clipboard_file "$file"
    local times=()
    step_ms ctrl+v
    times+=("$REPLY")
    xs_ask characters "$first"
    if [ "$taken" = yes ]; then
        xs_expect "$name: the field's length after the paste" "$((characters + 2))" "${XS_REPLY[0]}"
    else
        xs_expect "$name: the field's length after the refused paste" 2 "${XS_REPLY[0]}"
        local refusal
        grouped 100000
        refusal="Вставка не принята: в поле помещается не более $REPLY знаков"
        if [ "$taken" = unread ]; then
            refusal+=", а вставлялось больше."
        else
            grouped "$characters"
            refusal+=", а вставлялось $REPLY."
        fi
        xs_wait_control "tool tip:$refusal"
    fi
    step_ms End
    times+=("$REPLY")
    step_ms 5
    times+=("$REPLY")
    step_ms Tab Tab Return
    times+=("$REPLY")
    if [ "$taken" = yes ]; then
        # Too large a number: the box, which quotes it (its text is too long
        # for the shell to read in good time).
        xs_wait_control "alert:summator"
    else
        xs_expect_text "$sum" 126 "$name: the sum of the texts the fields kept"
    fi
    local peak
    peak=$(peak_kib)
    printf '%-32s paste %6d ms, End %6d ms, a digit %6d ms, = %6d ms, peak %7d KiB\n' \
        "$name" "${times[@]}" "$peak"
    local step label=(paste End "a digit" "=")
    for step in 0 1 2 3; do
        ((times[step] <= limit)) ||
            xs_expect "$name: ${label[step]}, in ms, at most $limit" "$limit" "${times[step]}"
    done
    # 16 bytes a character pasted, from the sizes where that is the bound.
    if ((characters >= 10 * 1048576)); then
        ((peak * 1024 <= 16 * characters)) ||
            xs_expect "$name: peak resident memory, KiB, at most" $((16 * characters / 1024)) "$peak"
    fi
    local lines
    lines=$(wc -l <"$XS_LOG")
    ((lines <= 2)) || xs_expect "$name: lines on standard error, at most" 2 "$lines"
}

# The sum rules hold at any size: 99,999 spaces and "1" is 1.
spaces_and_one() {
    xs_start_program "$executable"
    xs_wait_focus "$first"
    xs_offer_clipboard_file "$texts/spaces"
    step_ms ctrl+v
    xs_ask characters "$first"
    xs_expect "the spaces and 1, pasted" 100000 "${XS_REPLY[0]}"
    xs_key Tab
    xs_type 2
    xs_key Tab Return
    xs_expect_text "$sum" 3 "99,999 spaces and 1, and 2"
}

xs_start_display 1280x1024x24
texts="$XS_DIR/texts"
mkdir "$texts" || xs_fail "no folder for the texts"
for mib in 1 10 100; do
    head -c $((mib * 1048576)) /dev/zero | tr '\0' 7 >"$texts/$mib"
done
for digits in 99998 150000; do
    head -c "$digits" /dev/zero | tr '\0' 7 >"$texts/$digits"
done
{
    head -c 99999 /dev/zero | tr '\0' ' '
    printf 1
} >"$texts/spaces"

# name|file|characters|taken|limit (ms)
rows=(
    "the bound of digits|99998|99998|yes|1000"
    "150,000 digits|150000|150000|no|1000"
    "1 MiB of digits|1|1048576|unread|1000"
    "10 MiB of digits|10|10485760|unread|1000"
    "100 MiB of digits|100|104857600|unread|1000"
)
for row in "${rows[@]}"; do
    IFS='|' read -r name file characters taken limit <<<"$row"
    xs_run_case "$name: $([ "$taken" = yes ] && echo taken || echo refused)" \
        paste_case "$name" "$texts/$file" "$characters" "$taken" "$limit"
done
xs_run_case "99,999 spaces and 1 is 1" spaces_and_one
xs_finish
