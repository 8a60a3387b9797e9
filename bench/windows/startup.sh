#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Summator developers
# SPDX-License-Identifier: MIT
# Start-up of summator.exe under Wine against the floor, a bare Win32 window
# of the same size, font and controls (BareWindow.cpp): time from exec to
# the window being mapped, and resident and proportional memory once it is
# up, on a private Xvfb display, in a fresh Wine prefix whose wineserver
# stays up between the starts, as it does on a user's desktop. Under Wine a
# Windows process is the Linux process of the same number, and its working
# set, as GetProcessMemoryInfo tells it, is that process's resident memory.
# The two programs take turns, the order alternating, and the medians of
# ROUNDS rounds are compared.
#   bench/windows/startup.sh PROBE SUMMATOR.EXE BARE_WINDOW.EXE [ROUNDS]
# PROBE is bench/StartupProbe.cpp's build (the bench preset's).
set -euo pipefail
usage="usage: startup.sh PROBE SUMMATOR.EXE BARE_WINDOW.EXE [ROUNDS]"
probe=${1:?$usage}
summator=${2:?$usage}
floor=${3:?$usage}
rounds=${4:-15}
settle_ms=500
here=$(dirname "$0")
. "$here/../../tests/support/desktop.sh"
. "$here/../../tests/windows/prefix.sh"
xs_start_x
trap 'wn_end_prefix; xs_cleanup' EXIT
# The probe waits for a window that a window manager would frame: the
# prefix's windows are the X window manager's to frame (none runs here).
wn_make_prefix "$XS_DIR/prefix" managed

times_summator=() memory_summator=() pss_summator=()
times_floor=() memory_floor=() pss_floor=()

measure() {
    local name=$1 executable=$2 ms kib pss_kib
    read -r ms kib pss_kib < <("$probe" "$settle_ms" wine "$executable")
    local -n times=times_$name memory=memory_$name pss=pss_$name
    times+=("$ms")
    memory+=("$kib")
    pss+=("$pss_kib")
}

median() {
    printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END {
        print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'
}

# One unmeasured start of each starts the wineserver and fills the caches of
# the file system and of Wine's fonts.
"$probe" 0 wine "$summator" >/dev/null
"$probe" 0 wine "$floor" >/dev/null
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
    -v ps="$pss_s" -v pf="$pss_f" 'BEGIN {
    printf "start-up under Wine, median of %d rounds   to window mapped   working set   proportional\n", rounds
    printf "summator.exe                             %8.1f ms     %8.0f KiB  %8.0f KiB\n", ts, ms, ps
    printf "floor (bare Win32 window)                %8.1f ms     %8.0f KiB  %8.0f KiB\n", tf, mf, pf
    printf "ratio                                    %8.3fx       %8.3fx     %8.3fx\n", ts / tf, ms / mf, ps / pf
}'
