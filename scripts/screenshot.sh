#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Summator developers
# SPDX-License-Identifier: MIT
# Photographs the real window for the README, on a virtual X display under a
# window manager: docs/window.png with example addends and their sum, and
# docs/error-box.png with the error box over the window. Builds nothing.
#   scripts/screenshot.sh [EXECUTABLE]    (default: build/app/summator)
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=$(realpath -m "${1:-$root/build/app/summator}")
[ -x "$program" ] || {
    echo "no executable $program: build first (scripts/run.sh or cmake)" >&2
    exit 1
}

. "$root/scripts/packages.sh"
ensure_packages "${TEST_PACKAGES[@]}" imagemagick
. "$root/tests/support/desktop.sh"
. "$root/tests/support/summator.sh"

# shoot GEOMETRY FILE: the part of the screen at GEOMETRY, without the
# metadata that would change the file on every run.
shoot() {
    import -window root -crop "$1" +repage -strip -define png:exclude-chunks=date,time \
        "$root/docs/$2" || xs_fail "cannot take $2"
    echo "docs/$2 ($1)"
}

summator_setup "$program"
xs_start_window_manager
mkdir -p "$root/docs"

start
xs_type '$FF'
xs_key Tab
xs_type '1'
xs_key Tab Return
# The sum must show before the shot, the focus on "=".
xs_ask wait_text "$sum" 256
[ "${XS_REPLY[0]}" = 256 ] || xs_fail "the sum reads '${XS_REPLY[0]}'"
xs_wait_focus "$equals"
xdotool mousemove 0 0
xs_frame_geometry "$form"
window_frame=$XS_FRAME
sleep 0.3
shoot "$window_frame" window.png

set_field "$first" '12a'
xs_key Tab Tab
xs_wait_focus "$equals"
xs_key Return
xs_alert "$title"
xs_wait_focus "push button:OK"
xs_window_id "$box"
box_window=$XS_WINDOW
xs_wait_settled "$box_window"
xs_frame_geometry "$box_window"
# The smallest part of the screen that holds both frames.
IFS='x+' read -r w1 h1 x1 y1 <<<"$window_frame"
IFS='x+' read -r w2 h2 x2 y2 <<<"$XS_FRAME"
left=$((x1 < x2 ? x1 : x2)) top=$((y1 < y2 ? y1 : y2))
right=$((x1 + w1 > x2 + w2 ? x1 + w1 : x2 + w2))
bottom=$((y1 + h1 > y2 + h2 ? y1 + h1 : y2 + h2))
sleep 0.3
shoot "$((right - left))x$((bottom - top))+$left+$top" error-box.png
xs_key Return
xs_wait_gone "$box"

xs_click "$quit"
xs_wait_exit
