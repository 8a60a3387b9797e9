#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Summator developers
# SPDX-License-Identifier: MIT
# Start-up of Сумматор against the floor, a bare Qt window with the same ten
# controls: time from exec to the window being mapped, and resident and
# proportional memory once it is up, on a private Xvfb display. The two programs take turns, the
# order alternating, and the medians of ROUNDS rounds are compared.
#   bench/startup.sh PROBE SUMMATOR FLOOR [ROUNDS]
set -euo pipefail
probe=${1:?usage: startup.sh PROBE SUMMATOR FLOOR [ROUNDS]}
summator=${2:?usage: startup.sh PROBE SUMMATOR FLOOR [ROUNDS]}
floor=${3:?usage: startup.sh PROBE SUMMATOR FLOOR [ROUNDS]}
rounds=${4:-15}
settle_ms=500
here=$(dirname "$0")
. "$here/../tests/support/desktop.sh"
# Accessibility stays off, as on most users' desktops.
xs_start_x

times_summator=() memory_summator=() pss_summator=()
times_floor=() memory_floor=() pss_floor=()

measure() {
    local name=$1 executable=$2 ms kib pss_kib
    read -r ms kib pss_kib < <("$probe" "$settle_ms" "$executable")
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
# fontconfig, as a user's machine has them.
"$probe" 0 "$summator" >/dev/null
"$probe" 0 "$floor" >/dev/null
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
    printf "start-up, median of %d rounds   to window mapped   resident      proportional\n", rounds
    printf "summator                         %8.1f ms     %8.0f KiB  %8.0f KiB\n", ts, ms, ps
    printf "floor (bare Qt window)           %8.1f ms     %8.0f KiB  %8.0f KiB\n", tf, mf, pf
    printf "ratio                            %8.3fx       %8.3fx     %8.3fx\n", ts / tf, ms / mf, ps / pf
}'
