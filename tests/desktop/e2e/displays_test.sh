#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Summator developers
# SPDX-License-Identifier: MIT
# Сумматор on the displays users have: one X screen split into monitors
# (RandR), each with a scale of its own; the screen or a monitor changed while
# the window shows; every depth a server offers; the desktop's text size.
# The window must show whole on one monitor, every control drawn, and add; on
# a screen the toolkit cannot draw on, one line and status 1.
#   displays_test.sh EXECUTABLE monitors|changes|own_monitor|desktop_text
#   displays_test.sh EXECUTABLE depth BITS
set -uo pipefail
here=$(dirname "$0")
. "$here/../../support/desktop.sh"
. "$here/../../support/summator.sh"

[ $# -ge 2 ] || summator_usage "EXECUTABLE monitors|changes|own_monitor|desktop_text|depth BITS"
suite=$2

# within_area NAME GEOMETRY AREA: GEOMETRY (WxH+L+T) lies wholly in AREA.
within_area() {
    local -a g a
    IFS='x+' read -r -a g <<<"$2"
    IFS='x+' read -r -a a <<<"$3"
    if [ "${g[2]}" -lt "${a[2]}" ] || [ "${g[3]}" -lt "${a[3]}" ] ||
        [ $((g[2] + g[0])) -gt $((a[2] + a[0])) ] || [ $((g[3] + g[1])) -gt $((a[3] + a[1])) ]; then
        xs_expect "$1 within $3" "within" "$2"
    fi
}

# expect_drawn_whole: every control of the window lies inside it and is
# drawn there, as the window's picture shows.
expect_drawn_whole() {
    xs_window_geometry "$form"
    local client=$XS_FRAME left top
    IFS='x+' read -r _ _ left top <<<"$client"
    xs_controls "$window"
    local entry areas=()
    for entry in "${XS_CONTROLS[@]}"; do
        local control=${entry% * * * *} x y w h
        read -r x y w h <<<"${entry#"$control" }"
        within_area "$control" "${w}x${h}+$x+$y" "$client"
        areas+=("$control:$((x - left)),$((y - top)),$w,$h")
    done
    xs_expect "controls on the bus" 10 "${#areas[@]}"
    xs_expect_drawn "$form" "${areas[@]}"
}

expect_a_sum() {
    set_field "$first" '$FF'
    set_field "$second" 1
    xs_click "$equals"
    expect_field "$sum" 256
}

peak_memory() {
    awk '/^VmHWM:/ {print $2}' "/proc/$XS_PID/status"
}

# The monitors as RandR lists them: "NAME WxH+L+T" a line.
monitors() {
    xrandr --listmonitors | awk 'NR > 1 {
        name = $2; sub(/^[+*]+/, "", name); g = $3
        gsub(/\/[0-9]+/, "", g); print name, g }'
}

# set_monitors LAYOUT: the screen split as LAYOUT says, "NAME=WxH+L+T ..."
# (each size in pixels, and a millimetre size that makes about 100 dpi). The
# screen's output goes to the first, so that no monitor of the whole screen
# stands over them all.
set_monitors() {
    local name
    for name in $(monitors | awk '$1 != "screen" {print $1}'); do
        xrandr --delmonitor "$name" >/dev/null || xs_fail "cannot remove monitor $name"
    done
    local entry w h l t output=screen
    for entry in $1; do
        IFS='x+' read -r w h l t <<<"${entry#*=}"
        xrandr --setmonitor "${entry%%=*}" "$w/$((w / 4))x$h/$((h / 4))+$l+$t" "$output" \
            >/dev/null || xs_fail "cannot set monitor $entry"
        output=none
    done
}

# The plain start on a layout: its peak memory, the floor for the rows.
plain_peak=""

# on_monitors LAYOUT FACTORS MONITOR WINDOW
# The window at WINDOW (WxH+L+T), wholly on MONITOR; the error box centred on
# that monitor; memory within 64 MiB of the plain start.
on_monitors() {
    set_monitors "$1"
    if [ -n "$2" ]; then
        export QT_SCREEN_SCALE_FACTORS="$2"
    else
        unset QT_SCREEN_SCALE_FACTORS
    fi
    start
    xs_window_geometry "$form"
    xs_expect "the window" "$4" "$XS_FRAME"
    local area
    area=$(monitors | awk -v name="$3" '$1 == name {print $2}')
    [ -n "$area" ] || xs_fail "no monitor $3"
    within_area "the window" "$XS_FRAME" "$area"
    expect_drawn_whole
    expect_a_sum
    local peak
    peak=$(peak_memory)
    if [ -n "$plain_peak" ] && [ "$peak" -gt $((plain_peak + 65536)) ]; then
        xs_expect "the peak memory, in kB, within 64 MiB of the plain start's $plain_peak" \
            "below $((plain_peak + 65536))" "$peak"
    fi
    set_field "$first" 12a
    xs_click "$equals"
    xs_alert "$title"
    xs_window_id "$box"
    xs_window_geometry "$XS_WINDOW"
    within_area "the error box" "$XS_FRAME" "$area"
    local -a b m
    IFS='x+' read -r -a b <<<"$XS_FRAME"
    IFS='x+' read -r -a m <<<"$area"
    local dx=$((2 * b[2] + b[0] - 2 * m[2] - m[0])) dy=$((2 * b[3] + b[1] - 2 * m[3] - m[1]))
    if [ "${dx#-}" -gt 4 ] || [ "${dy#-}" -gt 4 ]; then
        xs_expect "the error box centred on $3 ($area)" "centred" "$XS_FRAME"
    fi
    expect_error_box "$(shown_message 12a)"
}

plain_start() {
    set_monitors "$1"
    unset QT_SCREEN_SCALE_FACTORS
    start
    expect_a_sum
    peak_memory >"$XS_DIR/plain-peak"
}

# wait_window GEOMETRY: waits until the window's outer frame stands at
# GEOMETRY.
wait_window() {
    xs_expect_soon "the window" "$1" XS_FRAME xs_frame_geometry "$form"
}

the_screen_shrinks() {
    start
    xrandr --output screen --mode 800x600 || xs_fail "cannot change the screen's size"
    # 302 + 558 reach past 800: the least move brings the right edge to 800.
    wait_window "558x169+242+108"
    expect_a_sum
}

# The screen's output on "left", so that no monitor of the whole screen
# stays when "right" goes.
the_window_s_monitor_goes() {
    if ! xrandr --setmonitor left 1280/320x800/200+0+0 screen >/dev/null ||
        ! xrandr --setmonitor right 1920/480x1080/270+1280+0 none >/dev/null; then
        xs_fail "cannot set the monitors"
    fi
    start
    xdotool windowmove "$form" 2000 300 || xs_fail "cannot move the window"
    wait_window "558x169+2000+300"
    xrandr --delmonitor right >/dev/null || xs_fail "cannot remove monitor right"
    # Back onto the left monitor and the screen's own, by the least move:
    # its right edge to 1280.
    wait_window "558x169+722+300"
    expect_a_sum
    xrandr --delmonitor left >/dev/null || xs_fail "cannot remove monitor left"
}

# wait_size W H: waits until the window's outer frame is W x H pixels, each
# within 2 of it (the scale's rounding), and leaves it in XS_FRAME.
wait_size() {
    # shellcheck disable=SC2034  # counted by xs_tick
    local waited=0 g
    while xs_frame_geometry "$form"; do
        IFS='x+' read -r -a g <<<"$XS_FRAME"
        local dw=$((g[0] - $1)) dh=$((g[1] - $2))
        if [ "${dw#-}" -le 2 ] && [ "${dh#-}" -le 2 ]; then
            return
        fi
        xs_tick waited || break
    done
    xs_expect "the window's size" "about $1x$2" "$XS_FRAME"
}

# expect_quits: "Выход" is in reach, and ends the program.
expect_quits() {
    xs_click "$quit"
    xs_wait_exit
    xs_expect "exit status after Выход" 0 "$XS_STATUS"
}

# onto_another_scale FACTORS START W H: on two monitors of 1920 x 1080 side
# by side at FACTORS, the window starts at START on "left" and, moved onto
# "right", takes the stored size at that one's scale, W x H of its pixels,
# wholly on it, every control inside it and drawn.
onto_another_scale() {
    set_monitors "left=1920x1080+0+0 right=1920x1080+1920+0"
    export QT_SCREEN_SCALE_FACTORS=$1
    start
    xs_window_geometry "$form"
    xs_expect "the window on left" "$2" "$XS_FRAME"
    xdotool windowmove "$form" 2000 300 || xs_fail "cannot move the window"
    wait_size "$3" "$4"
    within_area "the window" "$XS_FRAME" "1920x1080+1920+0"
    expect_drawn_whole
    expect_a_sum
    expect_quits
}

# At a scale of 3 the window starts at 1674 x 507, in by 220 from the right
# edge of 640 x 400 (82, 108: 246, 324 of the screen's pixels). The screen of
# 1920 x 1200 shrinks to 800 x 600, 266 x 200 of the window's pixels: the
# form is laid out again to fit it, 264 x 80, 792 x 240 of the screen's own,
# and "=", the sum and "Выход" stay in reach.
the_screen_shrinks_at_3() {
    export QT_SCALE_FACTOR=3
    start
    xs_window_geometry "$form"
    xs_expect "the window at 3" "1674x507+246+324" "$XS_FRAME"
    xrandr --output screen --mode 800x600 || xs_fail "cannot change the screen's size"
    wait_size 792 240
    within_area "the window" "$XS_FRAME" "800x600+0+0"
    expect_drawn_whole
    expect_a_sum
    expect_quits
}

# The screen's own monitor, "screen", of 1920 x 1080 with "right" beside it,
# shrinks to 680 high under a window at 1342, 800: the window goes 289 px up
# onto its own monitor, not 578 px right and 169 px up onto "right", which is
# nearer (20 px, where its own is 120 px away). The server changes the size
# of the screen's output; a monitor of its own set anew goes unseen.
the_window_s_monitor_shrinks() {
    set_monitors ""
    if ! xrandr --fb 3840x1080 --output screen --mode 1920x1080 ||
        ! xrandr --setmonitor right 1920/480x1080/270+1920+0 none >/dev/null; then
        xs_fail "cannot set the monitors"
    fi
    start
    xdotool windowmove "$form" 1342 800 || xs_fail "cannot move the window"
    wait_window "558x169+1342+800"
    xrandr --fb 3840x1080 --output screen --mode 1920x680 || xs_fail "cannot shrink the monitor"
    wait_window "558x169+1342+511"
    expect_a_sum
    xrandr --delmonitor right >/dev/null || xs_fail "cannot remove monitor right"
}

# on_depth BITS: drawn whole at that depth, or where the toolkit cannot draw
# there, one line and status 1.
on_depth() {
    if [ "$1" = 8 ]; then
        # Not on the bus: there is no window to wait for.
        XS_LOG="$XS_DIR/program.$BASHPID.log"
        QT_LINUX_ACCESSIBILITY_ALWAYS_ON="" "$program" >/dev/null 2>"$XS_LOG" &
        XS_PID=$!
        xs_wait_exit
        xs_expect "exit status" 1 "$XS_STATUS"
        xs_expect "standard error" \
            "summator: the toolkit cannot draw on a screen of 8 bits per pixel" "$(<"$XS_LOG")"
        return
    fi
    start
    expect_drawn_whole
    expect_a_sum
}


# The desktop's interface font, as each desktop keeps it, against the
# toolkit's own with no desktop: 9 pt. Twice that (18 pt) doubles the form:
# the first field 153 x 27 becomes 306 x 54, "=" 49 x 25 becomes 98 x 50, the
# window 558 x 169 becomes 1116 x 338, at its stored place, as the form's own
# rule for a density keeps it. A smaller font keeps the stored sizes; one so
# large that the form would not fit the screen of 1920 x 1200 grows it only
# as far as it fits, in 256ths: 1920 / 558 = 3.44, taken as 880 / 256: the
# window 1918 x 581, 2 from the left edge; the first field's edges 8, 24,
# 161, 51 become 28, 83, 553, 175; those of "=", 352, 24, 401, 49, become
# 1210, 83, 1378, 168.
with_desktop_font() {
    local desktop=$1 points=$2 window_at=$3 field=$4 button=$5
    unset XDG_CURRENT_DESKTOP KDE_SESSION_VERSION NO_AT_BRIDGE
    rm -f "$XDG_CONFIG_HOME/kdeglobals"
    case $desktop in
        GNOME | XFCE)
            # GTK's own accessibility bridge, which the GTK platform theme
            # loads, puts a second application of this process on the bus,
            # one that answers no question: the reader would wait on it.
            export XDG_CURRENT_DESKTOP=$desktop NO_AT_BRIDGE=1
            printf 'Gtk/FontName "DejaVu Sans %s"\n' "$points" >"$XS_DIR/xsettings"
            xsettingsd -c "$XS_DIR/xsettings" >"$XS_DIR/xsettingsd.log" 2>&1 &
            local settings=$!
            # shellcheck disable=SC2064  # the process of this case
            trap "kill $settings 2>/dev/null; xs_end_case" EXIT
            # The settings manager serves once it owns its selection, as it
            # says when it has taken it.
            # shellcheck disable=SC2034  # counted by xs_tick, through its name
            local waited=0
            until grep -q '^xsettingsd: Took ownership of selection' "$XS_DIR/xsettingsd.log"; do
                kill -0 "$settings" 2>/dev/null ||
                    xs_fail "xsettingsd did not start: $(<"$XS_DIR/xsettingsd.log")"
                xs_tick waited || xs_fail "xsettingsd never took its selection"
            done
            ;;
        KDE)
            export XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5
            mkdir -p "$XDG_CONFIG_HOME"
            printf '[General]\nfont=Noto Sans,%s,-1,5,50,0,0,0,0,0\n' "$points" \
                >"$XDG_CONFIG_HOME/kdeglobals"
            ;;
    esac
    start
    xs_window_geometry "$form"
    xs_expect "the window" "$window_at" "$XS_FRAME"
    xs_extents "$first"
    local w h
    read -r _ _ w h <<<"$XS_EXTENTS"
    xs_expect "the first field's size" "$field" "${w}x${h}"
    xs_extents "$equals"
    read -r _ _ w h <<<"$XS_EXTENTS"
    xs_expect "the = button's size" "$button" "${w}x${h}"
    expect_drawn_whole
    expect_a_sum
}

case $suite in
    monitors)
        summator_setup "$1" --screen 3200x1080x24
        # Two monitors side by side, as the RandR monitors of one screen:
        # "left" 1280 x 800, "right" 1920 x 1080 beside it. The window's
        # stored place is on "left". A factor that "left" cannot hold is
        # lowered to the largest at which the window fits it, 1280 / 560:
        # 1275 x 386 at 5, 247; a factor that "left" holds scales the place
        # and the size (2: 1116 x 338 at 604, 216, in by 164 from the right).
        side_by_side="left=1280x800+0+0 right=1920x1080+1280+0"
        # The larger one first, the smaller to its right: the stored place
        # is on "wide", 1920 / 560 its largest: 1913 x 579 at 1035, 370,
        # in to 7 from the left edge.
        wide_first="wide=1920x1080+0+0 narrow=1280x800+1920+0"
        # One above the other: "top" 1024 x 540, "bottom" 3200 x 540; on
        # "top", 1024 / 560: 1020 x 309 at 552, 197, in to 4 from the left.
        stacked="top=1024x540+0+0 bottom=3200x540+0+540"
        xs_run_case "the plain start" plain_start "$side_by_side"
        plain_peak=$(<"$XS_DIR/plain-peak")
        rows=(
            "no factor|$side_by_side||left|$designed_frame"
            "left 1000, right 1|$side_by_side|left=1000;right=1|left|1275x386+5+247"
            "1000 by position|$side_by_side|1000|left|1275x386+5+247"
            "left 1e308|$side_by_side|left=1e308|left|1275x386+5+247"
            "left 2, right 3|$side_by_side|left=2;right=3|left|1116x338+164+216"
            "right 1000 only|$side_by_side|right=1000|left|$designed_frame"
            "the wide one first at 1000|$wide_first|wide=1000;narrow=1000|wide|1913x579+7+370"
            "stacked at 1000|$stacked|top=1000;bottom=1000|top|1020x309+4+197"
        )
        for row in "${rows[@]}"; do
            IFS='|' read -r name layout factors monitor placed <<<"$row"
            xs_run_case "$name" on_monitors "$layout" "$factors" "$monitor" "$placed"
        done
        ;;
    changes)
        summator_setup "$1" --screen 1920x1200x24
        if ! xrandr --newmode 800x600 38.25 800 832 912 1024 600 603 607 624 -hsync +vsync ||
            ! xrandr --addmode screen 800x600; then
            xs_fail "cannot add a mode of 800 x 600"
        fi
        xs_run_case "a monitor that goes takes the window to the nearest" \
            the_window_s_monitor_goes
        xrandr --output screen --mode 1920x1200 || xs_fail "cannot restore the screen"
        xs_run_case "the screen shrinks to 800 x 600: the window comes back on" \
            the_screen_shrinks
        xrandr --output screen --mode 1920x1200 || xs_fail "cannot restore the screen"
        xs_run_case "at a scale of 3, the screen shrinks: the form is laid out to fit" \
            the_screen_shrinks_at_3
        # The same under a window manager, which frames the window: the
        # frame comes back on.
        xrandr --output screen --mode 1920x1200 || xs_fail "cannot restore the screen"
        xs_start_window_manager
        xs_run_case "under a window manager, the screen shrinks: the frame comes back on" \
            the_screen_shrinks
        ;;
    own_monitor)
        summator_setup "$1" --screen 3840x1080x24
        for mode in "1920x1080 70 1920 1960 2000 2040 1080 1083 1087 1090" \
            "1920x680 45 1920 1960 2000 2040 680 683 687 690"; do
            # shellcheck disable=SC2086  # a mode line's fields
            if ! xrandr --newmode $mode || ! xrandr --addmode screen "${mode%% *}"; then
                xs_fail "cannot add a mode of ${mode%% *}"
            fi
        done
        # From a monitor at 1 onto one at 3, and back: 558 x 169 of the
        # window's pixels, 1674 x 507 of the screen's at 3. At 3, "left" is
        # 640 x 360 of the window's pixels: it starts in by 220 from the
        # right edge, at 82, 108, which is 246, 324 of the screen's.
        xs_run_case "onto a monitor at 3" onto_another_scale "left=1;right=3" \
            "$designed_frame" 1674 507
        xs_run_case "onto a monitor at 1" onto_another_scale "left=3;right=1" \
            "1674x507+246+324" 558 169
        xrandr --output screen --mode 3840x1080 || xs_fail "cannot restore the screen"
        xs_run_case "a monitor that shrinks keeps the window on it" the_window_s_monitor_shrinks
        ;;
    depth)
        bits=${3:-}
        [ -n "$bits" ] || summator_usage "EXECUTABLE depth BITS"
        summator_setup "$1" --screen "1024x768x$bits"
        xs_run_case "at a depth of $bits bits" on_depth "$bits"
        ;;
    desktop_text)
        summator_setup "$1" --screen 1920x1200x24
        # As designed: the window, the first field and "=".
        designed="$designed_frame|${window_size[Edit1]}|${window_size[Button1]}"
        rows=(
            "GNOME's font twice the toolkit's|GNOME|18|1116x338+302+108|306x54|98x50"
            "GNOME's font smaller than the toolkit's|GNOME|6|$designed"
            "GNOME's font as the toolkit's|GNOME|9|$designed"
            "KDE's font twice the toolkit's|KDE|18|1116x338+302+108|306x54|98x50"
            "KDE's font smaller than the toolkit's|KDE|7|$designed"
            "Xfce's font twice the toolkit's|XFCE|18|1116x338+302+108|306x54|98x50"
            "a font too large for the screen grows the window as far as it fits|GNOME|60|1918x581+2+108|525x92|168x85"
        )
        for row in "${rows[@]}"; do
            IFS='|' read -r name desktop points placed field button <<<"$row"
            xs_run_case "$name" with_desktop_font "$desktop" "$points" "$placed" "$field" "$button"
        done
        ;;
    *) xs_fail "no suite $suite" ;;
esac
xs_finish
