#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Summator developers
# SPDX-License-Identifier: MIT
# Start-up of Сумматор against the floor: time from exec to the window being
# mapped, and resident and proportional memory once it is up, on a private
# Xvfb display. The two programs take turns, the order alternating, and the
# medians of ROUNDS rounds are compared.
#   bench/startup.sh PROBE SUMMATOR FLOOR [ROUNDS]
#       the Linux program against a bare Qt window with the same ten
#       controls (bench/StartupFloor.cpp)
#   bench/startup.sh --wine PROBE SUMMATOR.EXE BARE_WINDOW.EXE [ROUNDS]
#       summator.exe under Wine against a bare Win32 window of the same size,
#       font and controls (bench/windows/BareWindow.cpp), in a fresh Wine
#       prefix whose wineserver stays up between the starts, as it does on a
#       user's desktop. Under Wine a Windows process is the Linux process of
#       the same number, and its working set, as GetProcessMemoryInfo tells
#       it, is that process's resident memory.
# PROBE is bench/StartupProbe.cpp's build (the bench preset's).
set -euo pipefail
here=$(dirname "$0")
start=()
if [ "${1:-}" = --wine ]; then
    start=(wine)
    shift
fi
usage="usage: startup.sh [--wine] PROBE SUMMATOR FLOOR [ROUNDS]"
probe=${1:?$usage}
summator=${2:?$usage}
floor=${3:?$usage}
rounds=${4:-15}
settle_ms=500
# shellcheck source=tests/support/desktop.sh
. "$here/../tests/support/desktop.sh"
# Accessibility stays off, as on most users' desktops.
xs_start_x
if [ ${#start[@]} -gt 0 ]; then
    # shellcheck source=tests/windows/prefix.sh
    . "$here/../tests/windows/prefix.sh"
    trap 'wn_end_prefix; xs_cleanup' EXIT
    # The probe waits for a window that a window manager would frame: the
    # prefix's windows are the X window manager's to frame (none runs here).
    wn_make_prefix "$XS_DIR/prefix" managed
    labels=("start-up under Wine, median of %d rounds" "summator.exe" "floor (bare Win32 window)"
        "working set")
else
    labels=("start-up, median of %d rounds" "summator" "floor (bare Qt window)" "resident")
fi

times_summator=() memory_summator=() pss_summator=()
times_floor=() memory_floor=() pss_floor=()

measure() {
    local name=$1 executable=$2 ms kib pss_kib
    read -r ms kib pss_kib < <("$probe" "$settle_ms" "${start[@]}" "$executable")
    local -n times=times_$name memory=memory_$name pss=pss_$name
    times+=("$ms")
    memory+=("$kib")
    pss+=("$pss_kib")
}

median() {
    printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END {
        print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'
}

# One unmeasured start of each fills the caches of the file system and of
# fontconfig (and starts the wineserver), as a user's machine has them.
"$probe" 0 "${start[@]}" "$summator" >/dev/null
"$probe" 0 "${start[@]}" "$floor" >/dev/null
for ((round = 0; round < rounds; round++)); do
    if ((round % 2 == 0)); then
        measure summator "$summator"
        measure floor "$floor"
    else
        measure floor "$floor"
        measure summator "$summator"
    fi
done

time_s=$(median "${times_summator[@]}")
time_f=$(median "${times_floor[@]}")
memory_s=$(median "${memory_summator[@]}")
memory_f=$(median "${memory_floor[@]}")
pss_s=$(median "${pss_summator[@]}")
pss_f=$(median "${pss_floor[@]}")
awk -v rounds="$rounds" -v ts="$time_s" -v tf="$time_f" -v ms="$memory_s" -v mf="$memory_f" \
    -v ps="$pss_s" -v pf="$pss_f" -v title="${labels[0]}" -v program="${labels[1]}" \
    -v floor="${labels[2]}" -v memory="${labels[3]}" 'BEGIN {
    heading = sprintf(title, rounds)
    width = length(heading) + 3
    printf "%-" width "s%s   %-12s  %s\n", heading, "to window mapped", memory, "proportional"
    printf "%-" width "s%8.1f ms     %8.0f KiB  %8.0f KiB\n", program, ts, ms, ps
    printf "%-" width "s%8.1f ms     %8.0f KiB  %8.0f KiB\n", floor, tf, mf, pf
    printf "%-" width "s%8.3fx       %8.3fx     %8.3fx\n", "ratio", ts / tf, ms / mf, ps / pf
}'
