#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Summator developers
# SPDX-License-Identifier: MIT
# Photographs the real window for the README, on a virtual X display under a
# window manager, at fixed settings (Xvfb's screen of 1920 x 1200 at 96 dpi,
# no scale factor, the program's own font, the Liberation fonts alone): window.png with example addends
# and their sum, and error-box.png with the error box, each in its frame.
# Builds nothing. For each picture it prints its name, the frame's place on
# the screen and the client area's place in the picture, which the pictures'
# test compares:
#   window.png 558x169+302+108 client 556x144+1+24
#   scripts/screenshot.sh [EXECUTABLE [FOLDER]]   (default: build/app/summator, docs)
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=$(realpath -m "${1:-$root/build/app/summator}")
folder=$(realpath -m "${2:-$root/docs}")
[ -x "$program" ] || {
    echo "no executable $program: build first (scripts/run.sh or cmake)" >&2
    exit 1
}

. "$root/scripts/packages.sh"
# What it lacks is installed; a test that has them all installs nothing.
if ! command -v import compare Xvfb openbox xdotool xwininfo xprop >/dev/null; then
    ensure_packages "${TEST_PACKAGES[@]}" imagemagick
fi
. "$root/tests/support/desktop.sh"
. "$root/tests/support/summator.sh"

# The user's own scale and style would change the pictures.
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI QT_ENABLE_HIGHDPI_SCALING \
    QT_SCALE_FACTOR_ROUNDING_POLICY QT_STYLE_OVERRIDE QT_QPA_PLATFORMTHEME
# So would the machine's other fonts: the box's text is in the desktop's
# sans-serif, DejaVu Sans on one machine and Liberation Sans on another. The
# pictures are drawn in the Liberation fonts alone, which the program needs.
export FONTCONFIG_FILE=$root/tests/support/pictures-fonts.conf

# shoot XWINDOW FILE: the window in its frame, without the metadata that
# would change the file on every run, once two shots in a row are the same
# (the window has painted).
shoot() {
    local waited=0 before="" shot
    xs_frame_geometry "$1"
    local frame=$XS_FRAME
    local l r t b width height
    read -r l r t b <<<"$XS_EXTENTS"
    IFS='x+' read -r width height _ _ <<<"$frame"
    while :; do
        import -window root -crop "$frame" +repage -strip -define png:exclude-chunks=date,time \
            "$folder/$2" || xs_fail "cannot take $2"
        shot=$(md5sum <"$folder/$2")
        [ "$shot" != "$before" ] || break
        before=$shot
        xs_tick waited || xs_fail "$2 did not settle"
    done
    echo "$2 $frame client $((width - l - r))x$((height - t - b))+$l+$t"
}

summator_setup "$program"
xs_start_window_manager
mkdir -p "$folder"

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
shoot "$form" window.png

set_field "$first" '12a'
xs_key Tab Tab
xs_wait_focus "$equals"
xs_key Return
xs_alert "$title"
xs_wait_focus "push button:OK"
xs_window_id "$box"
box_window=$XS_WINDOW
xs_wait_settled "$box_window"
xdotool mousemove 0 0
shoot "$box_window" error-box.png
xs_key Return
xs_wait_gone "$box"

xs_click "$quit"
xs_wait_exit
