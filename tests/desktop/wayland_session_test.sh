#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Summator developers
# SPDX-License-Identifier: MIT
# Runs a test program under a Wayland compositor of its own with no screen,
# on the toolkit's Wayland platform plugin: Weston's headless backend, mutter
# (GNOME) headless, or kwin (KDE) on its virtual backend. Under kwin, which
# frames windows itself where a client lets it, the compositor is also asked
# for the frames it sees: Сумматор's outer frame is its stored 558 x 169, and
# a bare window of the toolkit, whose frame the toolkit leaves to kwin, is
# framed larger than the toolkit believes (the fault WaylandFrame works
# around; the day this fails, the toolkit knows kwin's frame).
#   wayland_session_test.sh PROGRAM [weston|mutter|kwin SUMMATOR BARE_WINDOW]
set -uo pipefail
# shellcheck source-path=SCRIPTDIR source=../support/desktop.sh
. "$(dirname "$0")/../support/desktop.sh"
# shellcheck source-path=SCRIPTDIR source=../support/summator.sh
. "$(dirname "$0")/../support/summator.sh"
# shellcheck source-path=SCRIPTDIR source=../support/wayland.sh
. "$(dirname "$0")/../support/wayland.sh"
program=${1:?usage: wayland_session_test.sh PROGRAM [weston|mutter|kwin SUMMATOR BARE_WINDOW]}
compositor=${2:-weston}
scratch=$(mktemp -d "${TMPDIR:-/tmp}/wayland-session.XXXXXX") || exit 1
cleanup() {
    wayland_stop
    rm -rf "$scratch"
}
trap cleanup EXIT
wayland_start "$compositor" "$scratch"

# kwin_frame CAPTION: REPLY becomes the frame kwin gives the window of that
# caption, WxH, as its scripting tells it. kwin 5 lists its windows with
# clientList and keeps a loaded script at /ID; kwin 6 with windowList, at
# /Scripting/ScriptID.
kwin_frame() {
    local script="$scratch/frame.$RANDOM.js" id path waited
    printf '%s\n' \
        'var windows = workspace.windowList ? workspace.windowList() : workspace.clientList();' \
        'windows.forEach(function (c) {' \
        '    print("frame|" + c.caption + "|" + c.frameGeometry.width + "x" + c.frameGeometry.height);' \
        '});' >"$script"
    id=$(dbus-send --session --print-reply --dest=org.kde.KWin /Scripting \
        org.kde.kwin.Scripting.loadScript "string:$script" "string:frame$RANDOM" |
        awk '/int32/ {print $2}') || xs_fail "kwin loads no script"
    [ -n "$id" ] || xs_fail "kwin loads no script"
    path=/Scripting/Script$id
    dbus-send --session --print-reply --dest=org.kde.KWin "$path" \
        org.freedesktop.DBus.Introspectable.Introspect 2>/dev/null |
        grep -q 'org.kde.kwin.Script' || path=/$id
    dbus-send --session --print-reply --dest=org.kde.KWin "$path" org.kde.kwin.Script.run \
        >/dev/null || xs_fail "kwin runs no script"
    REPLY=""
    for ((waited = 0; waited < 100; waited++)); do
        REPLY=$(grep -F "frame|$1|" "$scratch/compositor.log" | tail -n 1)
        [ -n "$REPLY" ] && break
        sleep 0.02
    done
    REPLY=${REPLY##*|}
}

# shown_frame PROGRAM CAPTION [tells]: starts the program, waits until kwin
# frames its window of that caption, and sets REPLY to the frame; the program
# is ended. kwin lists a window once it has its first picture, which comes
# after the toolkit and kwin have settled who draws the frame (the protocol
# has the frame's mode told before it). A program that tells (the bare
# window, which prints the frame it believes once it shows) is waited for
# to tell, and its frame read again after it.
shown_frame() {
    "$1" >"$scratch/shown.log" 2>&1 &
    local pid=$! waited
    for ((waited = 0; waited < 50; waited++)); do
        sleep 0.1
        kwin_frame "$2"
        [ -n "$REPLY" ] && break
    done
    local told=yes
    if [ -n "$REPLY" ] && [ "${3:-}" = tells ]; then
        for ((waited = 0; waited < 250; waited++)); do
            grep -qxE '[0-9]+x[0-9]+' "$scratch/shown.log" && break
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.02
        done
        grep -qxE '[0-9]+x[0-9]+' "$scratch/shown.log" || told=""
        kwin_frame "$2"
    fi
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    [ -n "$told" ] || xs_fail "'$2' never told its frame: $(<"$scratch/shown.log")"
    [ -n "$REPLY" ] || xs_fail "kwin shows no window '$2': $(<"$scratch/shown.log")"
}

# A program that has not ended within the bound has its stacks printed
# before it is killed: a hung end is told in the log.
status=0
run_bounded 60 "$program" --gtest_filter='WaylandSession.*' || status=1
if [ "$compositor" = kwin ]; then
    summator=${3:?the kwin run needs SUMMATOR}
    bare=${4:?the kwin run needs BARE_WINDOW}
    failures=0
    shown_frame "$summator" "$caption"
    IFS=x read -r width height <<<"$REPLY"
    read -r _ _ designed_width designed_height <<<"${window_bounds[Form1]}"
    if [ $((width - designed_width)) -lt -2 ] || [ $((width - designed_width)) -gt 2 ] ||
        [ $((height - designed_height)) -lt -2 ] || [ $((height - designed_height)) -gt 2 ]; then
        printf "FAIL: kwin frames %s at %s, not %dx%d (to within 2)\n" "$caption" "$REPLY" \
            "$designed_width" "$designed_height" >&2
        failures=$((failures + 1))
    fi
    shown_frame "$bare" bare tells
    believed=$(grep -xE '[0-9]+x[0-9]+' "$scratch/shown.log" | head -n 1)
    if [ "$REPLY" = "$believed" ]; then
        printf 'FAIL: the toolkit knows kwin frame of a bare window (%s): drop WaylandFrame\n' \
            "$REPLY" >&2
        failures=$((failures + 1))
    fi
    printf '%d passed, %d failed\n' $((2 - failures)) "$failures"
    [ "$failures" -eq 0 ] || status=1
fi
exit "$status"
