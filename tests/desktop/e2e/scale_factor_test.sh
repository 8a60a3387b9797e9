#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Summator developers
# SPDX-License-Identifier: MIT
# Сумматор end to end at each scale factor a desktop may set, from 0.5 to 2,
# and at denser fonts: the window shows at its place and size grown as the
# display asks, every control lies inside it and is drawn, a sum comes out
# right, and the error box works and fits the screen. On a small screen the
# window comes in from an edge it would cross, and a scale that no screen
# holds is lowered to the largest at which the window fits; each start takes
# less than 5 s and 300 MB. Controls are found on the accessibility bus; the
# picture is the window's own, as X holds it.
#   scale_factor_test.sh EXECUTABLE [bare|window_manager] [small_screen]
set -uo pipefail
here=$(dirname "$0")
. "$here/../../support/desktop.sh"
. "$here/../../support/summator.sh"

[ $# -ge 1 ] || summator_usage "EXECUTABLE [bare|window_manager] [small_screen]"
managed=""
[ "${2:-bare}" = bare ] || managed=yes
small=${3:-}
summator_setup "$1" ${small:+--screen 1280x800x24} ${managed:+--window-manager}

# Each case: its name, the desktop's settings, and where the window shows, in
# X pixels, on a bare server and under the window manager (its outer frame).
# The stored 558 x 169 at 302, 108 grows by the factor, or by the density over
# 96. Below 1 Qt 6.4 cannot paint, and the window keeps its stored size; Qt
# 6.8 paints as asked, and the window shrinks by the factor.
# With the toolkit's scaling off, 120 dpi reach the form itself: its font
# grows from 16 to 20 px, which measures 23 where the design measured 19, and
# the controls and the client area grow by 23 / 19 (558 x 169 without a frame;
# 556 x 144, what openbox's frame leaves, under it). The window manager's
# frame edges are counted in whole device-independent pixels, so a frame may
# be off by that much.
qt_version=${XS_QT_VERSION:?the release of Qt the program is built with, in XS_QT_VERSION}
if [ "$(printf '%s\n' 6.8 "$qt_version" | sort -V | head -n 1)" = 6.8 ]; then
    half="279x85+151+54|279x85+151+54"
    three_quarters="419x127+227+81|419x127+227+81"
else
    half="$designed_frame|$designed_frame"
    three_quarters="$designed_frame|$designed_frame"
fi
cases=(
    "scale factor 0.5|QT_SCALE_FACTOR=0.5|$half"
    "scale factor 0.75|QT_SCALE_FACTOR=0.75|$three_quarters"
    "scale factor 1|QT_SCALE_FACTOR=1|$designed_frame|$designed_frame"
    "scale factor 1.25|QT_SCALE_FACTOR=1.25|698x211+378+135|698x211+378+135"
    "scale factor 1.5|QT_SCALE_FACTOR=1.5|837x254+453+162|837x254+453+162"
    "scale factor 2|QT_SCALE_FACTOR=2|1116x338+604+216|1116x338+604+216"
    "fonts at 120 dpi|QT_FONT_DPI=120|698x211+378+135|698x211+378+135"
    "fonts at 144 dpi|QT_FONT_DPI=144|837x254+453+162|837x254+453+162"
    "the X resource Xft.dpi 120|Xft.dpi=120|698x211+378+135|698x211+378+135"
    "120 dpi with the toolkit's scaling off|QT_ENABLE_HIGHDPI_SCALING=0 QT_FONT_DPI=120|675x205+302+108|675x199+302+108"
)
# On a screen of 1280 x 800 the window at its stored place, 302 + 558 wide,
# crosses the right edge from a factor of 1.5 on, and comes in just far
# enough. A scale at which it would not fit is lowered to the largest at
# which it does, with 2 pixels to spare for a frame's rounding: 1280 / 560,
# the window 1275 x 386 and 5 pixels from the left edge. A screen's own
# factor below 1 is taken as 1: by the program on Qt 6.4, which cannot paint
# there, by the toolkit itself on Qt 6.8.
small_cases=(
    "scale factor 1 where the screen holds the window|QT_SCALE_FACTOR=1|$designed_frame|$designed_frame"
    "scale factor 1.5 comes in from the right edge|QT_SCALE_FACTOR=1.5|837x254+443+162|837x254+443+162"
    "scale factor 2 comes in from the right edge|QT_SCALE_FACTOR=2|1116x338+164+216|1116x338+164+216"
    "scale factor 3 is lowered to the largest that fits|QT_SCALE_FACTOR=3|1275x386+5+247|1275x386+5+247"
    "scale factor 1000|QT_SCALE_FACTOR=1000|1275x386+5+247|1275x386+5+247"
    "scale factor 1e308|QT_SCALE_FACTOR=1e308|1275x386+5+247|1275x386+5+247"
    "the screen's factor 1e308|QT_SCREEN_SCALE_FACTORS=1e308|1275x386+5+247|1275x386+5+247"
    "the screen's factor not finite|QT_SCREEN_SCALE_FACTORS=inf|$designed_frame|$designed_frame"
    "the screen's factor below 1|QT_SCREEN_SCALE_FACTORS=0.5|$designed_frame|$designed_frame"
    "fonts at 100000 dpi|QT_FONT_DPI=100000|1275x386+5+247|1275x386+5+247"
    "fonts at 2147483647 dpi|QT_FONT_DPI=2147483647|1275x386+5+247|1275x386+5+247"
    "the X resource Xft.dpi 2147483647|Xft.dpi=2147483647|1275x386+5+247|1275x386+5+247"
)
[ -z "$small" ] || cases=("${small_cases[@]}")
controls=$(printf '%s\n' "label:${window_name[Label1]}" "label:${window_name[Label2]}" \
    "label:${window_name[Label3]}" "label:${window_name[Label4]}" \
    "$first" "$second" "$equals" "$sum" "$quit" "$clear" | sort)

# within NAME EXPECTED ACTUAL SLACK: two geometries WxH+L+T that differ by at
# most SLACK pixels in each number.
within() {
    local -a want got
    IFS='x+' read -r -a want <<<"$2"
    IFS='x+' read -r -a got <<<"$3"
    local i
    for i in 0 1 2 3; do
        local difference=$((want[i] - got[i]))
        if [ "${difference#-}" -gt "$4" ]; then
            xs_expect "$1 (to within $4 pixels)" "$2" "$3"
            return
        fi
    done
}

# inside NAME LEFT TOP WIDTH HEIGHT OUTER: the rectangle lies in OUTER, a
# geometry WxH+L+T, and is not empty.
inside() {
    local -a outer
    IFS='x+' read -r -a outer <<<"$6"
    if [ "$4" -le 0 ] || [ "$5" -le 0 ] || [ "$2" -lt "${outer[2]}" ] ||
        [ "$3" -lt "${outer[3]}" ] || [ $(($2 + $4)) -gt $((outer[2] + outer[0])) ] ||
        [ $(($3 + $5)) -gt $((outer[3] + outer[1])) ]; then
        xs_expect "$1 inside $6" "inside" "$4x$5+$2+$3"
    fi
}

# on_display SETTINGS BARE MANAGED
on_display() {
    local setting
    # The X resources are the server's: each case starts without any.
    xrdb -remove || xs_fail "xrdb cannot reach the display"
    unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI QT_ENABLE_HIGHDPI_SCALING
    for setting in $1; do
        case $setting in
            Xft.dpi=*) printf 'Xft.dpi: %s\n' "${setting#*=}" | xrdb -merge ;;
            *) export "${setting?}" ;;
        esac
    done
    local placed=$2
    [ -z "$managed" ] || placed=$3
    local started=$EPOCHREALTIME
    start
    local took=$((${EPOCHREALTIME/./} - ${started/./}))
    [ "$took" -lt 5000000 ] || xs_expect "the start, in microseconds" "below 5000000" "$took"
    xs_count "frame:$caption"
    xs_expect "frames named $caption on the bus" 1 "$XS_COUNT"
    xs_frame_geometry "$form"
    if [ -n "$managed" ]; then
        within "the window's frame" "$placed" "$XS_FRAME" 2
    else
        xs_expect "the window" "$placed" "$XS_FRAME"
    fi
    local -a frame
    IFS='x+' read -r -a frame <<<"$XS_FRAME"
    xs_window_geometry "$(xwininfo -root | awk '/Window id:/ {print $4}')"
    inside "the window's frame" "${frame[2]}" "${frame[3]}" "${frame[0]}" "${frame[1]}" "$XS_FRAME"

    # Every control inside the window, and drawn there.
    xs_window_geometry "$form"
    local client=$XS_FRAME left top
    IFS='x+' read -r _ _ left top <<<"$client"
    xs_controls "$window"
    local entry found=() areas=()
    for entry in "${XS_CONTROLS[@]}"; do
        local control=${entry% * * * *} x y w h
        read -r x y w h <<<"${entry#"$control" }"
        found+=("$control")
        inside "$control" "$x" "$y" "$w" "$h" "$client"
        areas+=("$control:$((x - left)),$((y - top)),$w,$h")
    done
    xs_expect "the controls" "$controls" "$(printf '%s\n' "${found[@]}" | sort)"
    xs_expect_drawn "$form" "${areas[@]}"

    set_field "$first" '$FF'
    set_field "$second" 1
    xs_click "$equals"
    expect_field "$sum" 256
    local peak
    peak=$(awk '/^VmHWM:/ {print $2}' "/proc/$XS_PID/status") || xs_fail "no process $XS_PID"
    [ "$peak" -lt 307200 ] || xs_expect "the resident memory at its peak, in kB" "below 307200" "$peak"

    # The error box, whole on the screen.
    set_field "$first" 12a
    xs_click "$equals"
    xs_alert "$title"
    xs_window_id "$box"
    xs_frame_geometry "$XS_WINDOW"
    local box_frame=$XS_FRAME screen
    xs_window_geometry "$(xwininfo -root | awk '/Window id:/ {print $4}')"
    screen=$XS_FRAME
    local -a place
    read -r -a place <<<"${box_frame//[x+]/ }"
    inside "the error box" "${place[2]}" "${place[3]}" "${place[0]}" "${place[1]}" "$screen"
    expect_error_box "$(shown_message 12a)"
    expect_field "$first" 12a
    expect_field "$sum" 256
}

for entry in "${cases[@]}"; do
    IFS='|' read -r name settings bare under_manager <<<"$entry"
    xs_run_case "$name" on_display "$settings" "$bare" "$under_manager"
done
xs_finish
