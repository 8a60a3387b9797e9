#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Summator developers
# SPDX-License-Identifier: MIT
# Сумматор with a huge text pasted into the focused first addend field, on a
# private Xvfb display: for each size, spaces and then "5", pasted with
# Ctrl+V. Prints the time until the paste shows, the processor time the
# program takes while the field sits idle with the focus, the time one
# keystroke takes to show (typing a digit at the end; Home and End in turn;
# medians), and the peak and the held resident memory.
#   bench/huge_text.sh REPAINT_PROBE EXECUTABLE [MIB...]    (default: 1 16)
# REPAINT_PROBE is build-bench/bench/repaint_probe (scripts/bench.sh builds it).
# Not -e: the session's helpers test and wait for things that may fail.
set -uo pipefail
probe=${1:?usage: huge_text.sh REPAINT_PROBE EXECUTABLE [MIB...]}
executable=${2:?usage: huge_text.sh REPAINT_PROBE EXECUTABLE [MIB...]}
shift 2
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(1 16)
idle_seconds=10
# A changed caret is one line of pixels, some 20; an answer changes more.
min_pixels=30
here=$(dirname "$0")
# shellcheck source-path=SCRIPTDIR source=../tests/support/desktop.sh
. "$here/../tests/support/desktop.sh"
# shellcheck disable=SC2034  # read by the session helpers
XS_TIMEOUT=20
# Measured as a user without assistive technologies runs it: no buses.
xs_start_x 1280x1024x24
ticks_per_second=$(getconf CLK_TCK)

# Processor time of the program so far, in clock ticks.
cpu_ticks() {
    local stat
    read -r stat <"/proc/$XS_PID/stat"
    stat=${stat##*) }
    local fields
    read -ra fields <<<"$stat"
    # utime and stime, the 14th and 15th fields of the whole line.
    echo $((fields[11] + fields[12]))
}

memory_kib() {
    awk -v key="$1:" '$1 == key { print $2 }' "/proc/$XS_PID/status"
}

# answer_ms KEY...: how long until the window shows the answer to the keys;
# fails if it shows nothing within a minute.
answer_ms() {
    "$probe" "$form" 0 0 "$width" "$height" "$min_pixels" 60000 xdotool key -- "$@" 2>/dev/null
}

# busy_ms [KEY...]: how long the program works on the keys (or on whatever
# it was doing), until its processor time has stood still for 300 ms (to the
# clock tick); fails if it never does within a minute.
busy_ms() {
    local started last_change now ticks last
    last=$(cpu_ticks)
    started=$EPOCHREALTIME
    last_change=$started
    [ $# -eq 0 ] || xdotool key -- "$@"
    while :; do
        sleep 0.005
        now=$EPOCHREALTIME
        ticks=$(cpu_ticks)
        if ((ticks != last)); then
            last=$ticks
            last_change=$now
        fi
        awk -v a="$last_change" -v b="$now" 'BEGIN { exit !(b - a >= 0.3) }' && break
        awk -v a="$started" -v b="$now" 'BEGIN { exit !(b - a >= 60) }' && return 1
    done
    awk -v a="$started" -v b="$last_change" 'BEGIN { printf "%.1f\n", (b - a) * 1000 }'
}

# key_ms KEY...: answer_ms where the window can show the answer, else
# busy_ms, marked with a star; "-" if neither comes.
key_ms() {
    if [ "$shown" = yes ]; then
        answer_ms "$@" || echo -
    else
        local ms
        ms=$(busy_ms "$@") && echo "$ms*" || echo -
    fi
}

median() {
    printf '%s\n' "$@" | grep -v '^-$' | sort -g | awk '
        { star = star || /\*/; sub(/\*/, ""); v[NR] = $1 }
        END {
            if (NR == 0) { print "-"; exit }
            printf "%.1f%s\n", (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2),
                (star ? "*" : "")
        }'
}

printf '%-8s %12s %10s %14s %14s %11s %11s\n' "text" "paste (ms)" "idle CPU" "type digit" \
    "Home/End" "peak (MiB)" "held (MiB)"
for mib in "${sizes[@]}"; do
    text="$XS_DIR/text"
    head -c $((mib * 1048576)) /dev/zero | tr '\0' ' ' >"$text"
    printf 5 >>"$text"

    xs_start_program "$executable"
    xs_wait_x_window "Сумматор"
    form=$XS_WINDOW
    xs_wait_keyboard "$form"
    info=$(xwininfo -id "$form")
    width=$(awk '/^ *Width:/ { print $2 }' <<<"$info")
    height=$(awk '/^ *Height:/ { print $2 }' <<<"$info")

    xclip -i -selection clipboard -t UTF8_STRING <"$text" >/dev/null 2>&1 &
    clipboard=$!
    # shellcheck disable=SC2034  # counted by xs_tick
    waited=0
    until xclip -o -selection clipboard -t TARGETS 2>/dev/null | grep -q UTF8_STRING; do
        xs_tick waited || xs_fail "cannot set the clipboard"
    done
    # Beyond some millions of characters the field shows nothing of its
    # text; then the program's work stands for the answer.
    shown=yes
    paste=$(answer_ms ctrl+v) || { shown=no paste=-; }
    # Whatever the paste still had to do.
    [ "$shown" = yes ] || busy_ms >/dev/null || true
    kill "$clipboard" 2>/dev/null
    wait "$clipboard" 2>/dev/null

    # The caret stands at the end of the text, in the focused field.
    sleep 2
    before=$(cpu_ticks)
    sleep "$idle_seconds"
    idle=$(($(cpu_ticks) - before))
    held=$(memory_kib VmRSS)

    typed=()
    for digit in 1 2 3; do
        typed+=("$(key_ms "$digit")")
        sleep 0.3
    done
    moved=()
    for key in Home End Home End; do
        moved+=("$(key_ms "$key")")
        sleep 0.3
    done
    peak=$(memory_kib VmHWM)
    xs_stop_program

    awk -v mib="$mib" -v paste="$paste" -v idle="$idle" -v hz="$ticks_per_second" \
        -v seconds="$idle_seconds" -v typed="$(median "${typed[@]}")" \
        -v moved="$(median "${moved[@]}")" -v peak="$peak" -v held="$held" 'BEGIN {
        printf "%-8s %12s %9.1f%% %14s %14s %11.1f %11.1f\n", mib " MiB", paste,
            100 * idle / hz / seconds, typed, moved, peak / 1024, held / 1024
    }'
done
echo "Keys in ms, medians; * where the field cannot show the answer: the time the program"
echo "worked on the key, until its processor time stood still for 300 ms."
