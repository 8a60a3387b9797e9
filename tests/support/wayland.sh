# SPDX-FileCopyrightText: 2026 The Summator developers
# SPDX-License-Identifier: MIT

# shellcheck shell=bash
# A Wayland compositor of the script's own with no screen, and programs run
# under it within a time bound; after desktop.sh, whose checks and session bus
# it uses.
#
#   . tests/support/desktop.sh
#   . tests/support/wayland.sh
#   wayland_start weston|mutter|kwin SCRATCH
#                        the compositor (Weston's headless backend, mutter
#                        headless, kwin on its virtual backend), with a
#                        session bus of its own for mutter and kwin; exports
#                        WAYLAND_DISPLAY, QT_QPA_PLATFORM=wayland and the XDG
#                        folders in SCRATCH; wayland_stop ends them
#   run_bounded SECONDS COMMAND...
#                        runs COMMAND; one that has not ended within SECONDS
#                        has the stacks of its threads printed on standard
#                        error (gdb) and is killed: status 124, as timeout's
#   ended_within SECONDS PID
#                        true once PID has ended, false when it still runs
#                        after SECONDS; it is not reaped

WAYLAND_COMPOSITOR_PID=""
WAYLAND_BUS_PID=""

wayland_start() {
    local compositor=$1 scratch=$2 waited
    export XDG_RUNTIME_DIR=$scratch/runtime XDG_CONFIG_HOME=$scratch/config \
        XDG_CACHE_HOME=$scratch/cache
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    unset DISPLAY
    local socket=wayland-test
    # mutter and kwin keep names on a session bus: one of their own.
    if [ "$compositor" != weston ]; then
        xs_start_session_bus "$scratch"
        WAYLAND_BUS_PID=$XS_BUS_PID
    fi
    case $compositor in
        weston)
            weston --backend=headless-backend.so --socket="$socket" --idle-time=0 --no-config \
                >"$scratch/compositor.log" 2>&1 &
            ;;
        mutter)
            mutter --wayland --headless --no-x11 --wayland-display="$socket" \
                --virtual-monitor 1920x1200 >"$scratch/compositor.log" 2>&1 &
            ;;
        kwin)
            # The installed binary carries a file capability that a sandbox may
            # refuse to run: a copy, of the same name, runs without it.
            if ! mkdir "$scratch/bin" || ! cp /usr/bin/kwin_wayland "$scratch/bin/kwin_wayland"; then
                xs_fail "cannot copy kwin_wayland"
            fi
            "$scratch/bin/kwin_wayland" --virtual --socket "$socket" --width 1920 --height 1200 \
                --no-lockscreen --no-global-shortcuts >"$scratch/compositor.log" 2>&1 &
            ;;
        *) xs_fail "no compositor $compositor" ;;
    esac
    WAYLAND_COMPOSITOR_PID=$!
    for ((waited = 0; ; waited++)); do
        [ -S "$XDG_RUNTIME_DIR/$socket" ] && break
        if ! kill -0 "$WAYLAND_COMPOSITOR_PID" 2>/dev/null || [ "$waited" -ge 500 ]; then
            printf 'FAIL: %s did not start\n' "$compositor" >&2
            cat "$scratch/compositor.log" >&2
            exit 1
        fi
        sleep 0.02
    done
    export WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland
}

wayland_stop() {
    [ -n "$WAYLAND_COMPOSITOR_PID" ] && kill "$WAYLAND_COMPOSITOR_PID" 2>/dev/null &&
        wait "$WAYLAND_COMPOSITOR_PID" 2>/dev/null
    [ -n "$WAYLAND_BUS_PID" ] && kill "$WAYLAND_BUS_PID" 2>/dev/null &&
        wait "$WAYLAND_BUS_PID" 2>/dev/null
    return 0
}

ended_within() {
    local waited stat
    for ((waited = 0; waited < $1 * 50; waited++)); do
        { read -r stat <"/proc/$2/stat"; } 2>/dev/null || return 0
        stat=${stat##*) }
        [ "${stat%% *}" != Z ] || return 0
        sleep 0.02
    done
    return 1
}

# print_stacks PID: every thread's stack, for a log that has to tell why a
# process hung.
print_stacks() {
    if command -v gdb >/dev/null; then
        gdb -p "$1" -batch -ex 'thread apply all bt' 2>&1 | grep -E '^(Thread|#)' >&2
    else
        printf 'no gdb to print the stacks of %s; its threads wait in:\n' "$1" >&2
        grep -H . /proc/"$1"/task/*/wchan >&2 2>/dev/null
    fi
}

run_bounded() {
    local seconds=$1 pid status
    shift
    "$@" &
    pid=$!
    if ! ended_within "$seconds" "$pid"; then
        printf 'FAIL: %s has not ended within %d s; its threads:\n' "$1" "$seconds" >&2
        print_stacks "$pid"
        kill -KILL "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
        return 124
    fi
    wait "$pid"
    status=$?
    return "$status"
}
