#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Summator developers
# SPDX-License-Identifier: MIT
# Runs a test program under Weston's headless backend, a Wayland compositor
# of its own with no screen, on the toolkit's Wayland platform plugin.
#   wayland_session_test.sh PROGRAM
set -uo pipefail
program=${1:?usage: wayland_session_test.sh PROGRAM}
scratch=$(mktemp -d "${TMPDIR:-/tmp}/wayland-session.XXXXXX") || exit 1
weston_pid=""
cleanup() {
    [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT

export XDG_RUNTIME_DIR=$scratch/runtime XDG_CONFIG_HOME=$scratch/config XDG_CACHE_HOME=$scratch/cache
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DISPLAY
socket=wayland-test
weston --backend=headless-backend.so --socket="$socket" --idle-time=0 --no-config \
    >"$scratch/weston.log" 2>&1 &
weston_pid=$!
for ((waited = 0; ; waited++)); do
    [ -S "$XDG_RUNTIME_DIR/$socket" ] && break
    if ! kill -0 "$weston_pid" 2>/dev/null || [ "$waited" -ge 250 ]; then
        printf 'FAIL: weston did not start\n' >&2
        cat "$scratch/weston.log" >&2
        exit 1
    fi
    sleep 0.02
done

WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland timeout 60 "$program"
