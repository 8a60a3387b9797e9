# SPDX-FileCopyrightText: 2026 The Summator developers
# SPDX-License-Identifier: MIT

# shellcheck shell=bash
# shellcheck disable=SC2034  # the XS_ variables are this library's results
# Drives a program on a private desktop: its own X display, D-Bus session and
# accessibility bus. Controls are found and read on the accessibility bus, by
# role and accessible name, as a screen reader finds them; input is real
# (xdotool), as a user's.
#
# Source it from a bash script. Needs Xvfb (xvfb), xdotool, xwininfo and xprop
# (x11-utils), dbus-daemon and dbus-send (dbus-daemon, dbus-bin), at-spi2-core
# and python3-pyatspi; openbox only for xs_start_window_manager, xclip for the
# clipboard.
#
#   . tests/support/desktop.sh
#   xs_start_display                      # Xvfb and the buses, removed on exit
#   xs_run_case "sums" my_case            # checks.sh's cases, checks and tally
#   xs_finish
#
#   my_case() {
#       xs_start_program build/app/summator
#       xs_wait_focus "text:Слагаемое 1"
#       xs_type '$FF'; xs_key Tab; xs_type 1
#       xs_click "push button:="
#       xs_expect_text "text:Сумма" 256
#   }
#
# A CONTROL is ROLE:NAME: the role as the bus names it ("text", "push button",
# "label", "alert"; "window" for any top-level window) and its accessible name,
# exactly; ROLE:NAME#2 is the second of two of that role and name. Only
# showing controls of the started program count.
#
# Session
#   xs_start_display [SCREEN]     Xvfb (default 1920x1200x24, 96 dpi), a D-Bus
#                                 session, the accessibility bus and its registry,
#                                 and the reader; exports DISPLAY; sets the EXIT
#                                 trap that ends them all
#   xs_start_x [SCREEN]           only Xvfb, for a program that is not read:
#                                 no buses, accessibility off
#   xs_start_session_bus [FOLDER] a D-Bus session of the display's own, with
#                                 nothing on it (xs_start_display starts one);
#                                 its address and log in FOLDER (default: the
#                                 session's), for a session without X
#   xs_start_server NAME SCREEN [OPTION...]
#                                 another Xvfb beside the session's, for a case
#                                 that needs one of its own (to kill it, or one
#                                 that refuses clients): REPLY its display,
#                                 XS_SERVER its process; it ends with the case
#                                 (or the script) that started it
#   xs_start_window_manager [RC]  openbox with that rc.xml (default: the tests'
#                                 own, openbox-rc.xml beside this file)
#   xs_start_desktop_manager NAME the window manager of a desktop: mutter
#                                 (GNOME), kwin (KDE) or xfwm4 (Xfce), in X11
#                                 mode, each as its desktop sets it up by default
#   xs_start_program EXE [ARG...] starts it with accessibility on (its output in
#                                 XS_LOG) and waits until it shows a window on the bus
#   xs_running                    true while it runs
#   xs_wait_exit                  waits for it to end; XS_STATUS its exit status
#   xs_stop_program               ends it if it still runs
# Reading (changes nothing in the window)
#   xs_text CONTROL               XS_TEXT becomes its text
#   xs_expect_text CONTROL TEXT [ROW]
#                                 waits up to XS_TIMEOUT for the text, then records
#                                 a failure unless it is TEXT
#   xs_expect_soon NAME EXPECTED VARIABLE COMMAND [ARG...]
#                                 runs COMMAND, which reads a value into VARIABLE,
#                                 until it reads EXPECTED or XS_TIMEOUT passes;
#                                 then checks the value (xs_expect)
#   xs_wait_value EXPECTED VARIABLE COMMAND [ARG...]
#                                 the same wait, false when it times out
#   xs_focus                      XS_FOCUS becomes ROLE:NAME of the focused control
#   xs_wait_focus CONTROL         waits until it has the focus, else fails
#   xs_wait_focus_moves           waits until the focus leaves where XS_FOCUS says
#                                 it is, and reads the new focus into XS_FOCUS
#   xs_selection CONTROL          XS_SELECTION "START END" of its selected text
#                                 ("" when none), XS_CARET the caret's offset
#   xs_states CONTROL             XS_STATES its states: "enabled focusable focused
#                                 showing ..." (sorted, space-separated)
#   xs_has_state CONTROL STATE    true when it has that state
#   xs_count CONTROL              XS_COUNT how many such controls show
#   xs_wait_control CONTROL       waits until it shows, else fails
#   xs_wait_gone CONTROL          waits until none shows, else fails
#   xs_extents CONTROL            XS_EXTENTS "LEFT TOP WIDTH HEIGHT" in X pixels
#   xs_window_id CONTROL          XS_WINDOW the X window holding it
#   xs_controls WINDOW            XS_CONTROLS an array of "ROLE:NAME L T W H",
#                                 every showing control in the window
#   xs_alert TITLE                waits for an alert of that name: XS_ALERT_TEXT
#                                 its text, XS_ALERT_BUTTONS its buttons' names
#   xs_probe KEY WAIT [ARG...]    before a check that input did nothing: presses
#                                 KEY, a harmless probe, and runs WAIT, which
#                                 waits for the probe's effect (xs_wait_focus,
#                                 xs_wait_clipboard): then every input before
#                                 it has been handled
#   xs_wait_clipboard TEXT        waits until the clipboard's text holds TEXT
#   xs_ask COMMAND [ARG...]       any of the reader's commands (atspi_driver.py
#                                 lists them): XS_REPLY the values of its answer;
#                                 fails the case when the reader says no
#   xs_try COMMAND [ARG...]       the same, but returns 1 instead of failing
#   xs_split_fields LINE          XS_FIELDS an array of LINE's tab-separated fields,
#                                 backslash escapes undone (the reader's answers)
# Input
#   xs_click CONTROL [BUTTON]     clicks the middle of the control
#   xs_click_at X Y [BUTTON]      clicks at screen coordinates
#   xs_type TEXT, xs_key KEY...   types, presses keys (xdotool's names)
#   xs_offer_clipboard TEXT       puts TEXT on the clipboard, for a paste (xclip)
#   xs_offer_clipboard_escaped TEXT
#                                 the same, with printf's backslash escapes in
#                                 TEXT, for what a shell word cannot hold (\0)
#   xs_offer_clipboard_file FILE [SELECTION]
#                                 the same with the file's bytes, for a text
#                                 too long for a shell word; on SELECTION
#                                 (xclip's name: primary for the middle
#                                 button's paste) in place of the clipboard
#   xs_paste_file CONTROL FILE CHARACTERS
#                                 clicks into the control, replaces its text
#                                 with the file's by the clipboard (ctrl+a
#                                 ctrl+v) and waits until it holds CHARACTERS
# X windows (under a window manager)
#   xs_frame_geometry XWINDOW     XS_FRAME WxH+L+T of its frame, XS_EXTENTS the
#                                 frame's edges "LEFT RIGHT TOP BOTTOM"
#   xs_window_geometry XWINDOW    XS_FRAME the window's own WxH+L+T on the
#                                 screen, any frame left out
#   xs_wait_frame XWINDOW GEOMETRY, xs_wait_settled XWINDOW, xs_wait_menu
#   xs_wait_x_window NAME         XS_WINDOW the shown X window of that exact name
#                                 (of the started program, where there is one),
#                                 for a program that is not read on the bus
#   xs_wait_keyboard XWINDOW      waits until that X window has the keyboard
#   xs_expect_drawn XWINDOW NAME:LEFT,TOP,WIDTH,HEIGHT...
#                                 each area of the window (in its pixels) is
#                                 drawn in its picture (import, ImageMagick),
#                                 taken again until all are or XS_TIMEOUT passes
# Processes
#   xs_cpu_ticks [PID]            REPLY the processor time the program (or PID)
#                                 has taken, in clock ticks (getconf CLK_TCK)
# Cases (checks.sh)
#   xs_run_case NAME FUNCTION [ARG...], xs_fail MESSAGE, xs_expect NAME EXPECTED
#   ACTUAL, xs_finish; a case ends the program and the servers it started
#
# Conventions:
# - A helper that finds something stores it in a variable instead of printing
#   it, so that it can end the case with xs_fail: xs_fail exits the (sub)shell
#   it runs in, which is the case's subshell under xs_run_case. xs_expect
#   records a failure and goes on.
# - Waits give up after XS_TIMEOUT seconds (default 5).
# - Input goes to whichever window has the keyboard, as a user's would; there
#   is no window manager unless xs_start_window_manager starts one.
# - Input is handled by the program in its own time: a check that something
#   happened waits for it (xs_expect_text, xs_wait_focus, xs_alert); a check
#   that something did not happen first syncs on a later effect, as
#   xs_probe does.
# - XS_KEEP=1 keeps the session's folder, with the logs of Xvfb, the buses,
#   openbox and each program start.
# - The session ends when the script exits, or is interrupted (INT, TERM,
#   HUP): xs_start_x sets the EXIT trap to xs_cleanup. A script with more of
#   its own to end sets its own trap after it, which calls xs_cleanup last.

XS_TIMEOUT=${XS_TIMEOUT:-5}
XS_DIR=""
XS_XVFB_PID=""
XS_BUS_PID=""
XS_A11Y_PID=""
XS_REGISTRY_PID=""
XS_READER_PID=""
XS_READER_IN=""
XS_READER_OUT=""
XS_READER_SEQ=0
XS_WM_PID=""
XS_SHORTCUTS_PID=""
XS_CLIPBOARD_PID=""
XS_SERVER=""
XS_SERVERS=()
XS_PID=""
XS_LOG=""
XS_WINDOW=""
XS_TEXT=""
XS_FOCUS=""
XS_SELECTION=""
XS_CARET=""
XS_STATES=""
XS_COUNT=""
XS_FRAME=""
XS_EXTENTS=""
XS_STATUS=""
XS_ALERT_TEXT=""
XS_ALERT_BUTTONS=""
XS_CONTROLS=()
XS_REPLY=()
XS_FIELDS=()
XS_SUPPORT=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source-path=SCRIPTDIR source=checks.sh
. "$XS_SUPPORT/checks.sh"
XS_CASE_END=xs_end_case

# xs_tick COUNTER_VARIABLE: sleeps one poll; fails once XS_TIMEOUT has passed.
xs_tick() {
    local -n ticks=$1
    ticks=$((ticks + 1))
    [ "$ticks" -le $((XS_TIMEOUT * 50)) ] || return 1
    sleep 0.02
}

xs_wait_value() {
    local waited=0
    until "${@:3}" && [ "${!2}" = "$1" ]; do
        xs_tick waited || return 1
    done
}

xs_expect_soon() {
    xs_wait_value "$2" "$3" "${@:4}"
    xs_expect "$1" "$2" "${!3}"
}

# xs_wait_line FILE PID WHAT: waits until FILE holds a line, which PID, the
# process that writes it, must live to write; REPLY becomes the line.
xs_wait_line() {
    local waited=0
    until IFS= read -r REPLY 2>/dev/null <"$1" && [ -n "$REPLY" ]; do
        kill -0 "$2" 2>/dev/null || xs_fail "$3 did not start"
        xs_tick waited || xs_fail "$3 gave no address"
    done
}

# xs_xvfb NAME SCREEN [OPTION...]: starts an Xvfb, its number and log in the
# session's folder; XS_SERVER its process, REPLY its display. The file it
# tells its number in is made first, so that it is read only once it is there.
xs_xvfb() {
    local name=$1 screen=$2
    shift 2
    : >"$XS_DIR/$name.display" || xs_fail "no file for $name's display"
    # -noreset: the server would reset, refusing clients, whenever the last
    # one leaves, as between two cases.
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset "$@" \
        3>"$XS_DIR/$name.display" >"$XS_DIR/$name.log" 2>&1 &
    XS_SERVER=$!
    xs_wait_line "$XS_DIR/$name.display" "$XS_SERVER" "$name"
    REPLY=":$REPLY"
}

xs_start_server() {
    [ -n "$XS_DIR" ] || xs_fail "no session: call xs_start_x first"
    xs_xvfb "$@"
    XS_SERVERS+=("$XS_SERVER:$BASHPID")
}

# xs_end_servers [all]: ends the servers that this (sub)shell started, or
# every one.
xs_end_servers() {
    local entry
    for entry in "${XS_SERVERS[@]}"; do
        [ -n "${1:-}" ] || [ "${entry#*:}" = "$BASHPID" ] || continue
        xs_end "${entry%%:*}"
    done
}

xs_start_x() {
    local screen=${1:-1920x1200x24}
    XS_DIR=$(mktemp -d "${TMPDIR:-/tmp}/desktop.XXXXXX") || xs_fail "no temporary folder"
    trap xs_cleanup EXIT
    trap 'exit 1' INT TERM HUP
    # The program sees none of the user's desktop settings, and none of the
    # user's buses.
    export XDG_RUNTIME_DIR="$XS_DIR/runtime" XDG_CONFIG_HOME="$XS_DIR/config" \
        XDG_CACHE_HOME="$XS_DIR/cache" XDG_DATA_HOME="$XS_DIR/data"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    export QT_QPA_PLATFORM=xcb
    unset WAYLAND_DISPLAY AT_SPI_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON
    # No session bus until xs_start_display makes one: an address that leads
    # nowhere, for without any the D-Bus library would launch a bus of its
    # own that outlives the program.
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$XS_DIR/no-bus"
    xs_xvfb xvfb "$screen" -dpi 96
    XS_XVFB_PID=$XS_SERVER
    export DISPLAY=$REPLY
    xs_no_key_repeat
}

# xs_no_key_repeat: the display repeats no key that is held down. A key that
# xdotool presses is released a few milliseconds later, but on a busy machine
# the release can reach the server past the repeat's delay (500 ms, as mutter
# sets it), and a repeated Return then presses the error box's OK as soon as
# the box has the focus. The window managers set the repeat as they start:
# they are followed by this again.
xs_no_key_repeat() {
    xset r off || xs_fail "cannot turn the keys' repeat off"
}

xs_start_session_bus() {
    local folder=${1:-$XS_DIR}
    : >"$folder/bus"
    dbus-daemon --session --nofork --nosyslog --print-address=3 \
        3>"$folder/bus" >"$folder/dbus.log" 2>&1 &
    XS_BUS_PID=$!
    xs_wait_line "$folder/bus" "$XS_BUS_PID" "the D-Bus session"
    export DBUS_SESSION_BUS_ADDRESS=$REPLY
}

xs_start_display() {
    xs_start_x "$@"
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

    # Each process is started here, not by the bus's activation, so that each
    # is a child of this shell, ended and reaped by it.
    xs_start_session_bus "$XS_DIR"
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$XS_DIR/a11y.log" 2>&1 &
    XS_A11Y_PID=$!
    local waited=0
    until xs_bus_ready org.a11y.Bus; do
        kill -0 "$XS_A11Y_PID" 2>/dev/null || xs_fail "the accessibility bus did not start"
        xs_tick waited || xs_fail "the accessibility bus gave no address"
    done
    /usr/libexec/at-spi2-registryd >"$XS_DIR/registry.log" 2>&1 &
    XS_REGISTRY_PID=$!

    # The reader: a python co-process on two pipes of its own, so that the
    # cases' subshells can talk to it.
    mkfifo "$XS_DIR/to-reader" "$XS_DIR/from-reader"
    /usr/bin/python3 -u "$XS_SUPPORT/atspi_driver.py" <"$XS_DIR/to-reader" \
        >"$XS_DIR/from-reader" 2>"$XS_DIR/reader.log" &
    XS_READER_PID=$!
    exec {XS_READER_IN}>"$XS_DIR/to-reader" {XS_READER_OUT}<"$XS_DIR/from-reader"
    xs_ask timeout "$XS_TIMEOUT"
}

# xs_bus_ready NAME: true once NAME is owned on the session bus.
xs_bus_ready() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
        org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null | grep -q 'boolean true'
}

xs_start_window_manager() {
    # openbox does not find a relative path, and falls back to its own.
    local config
    config=$(realpath "${1:-$XS_SUPPORT/openbox-rc.xml}") || xs_fail "no ${1:-openbox-rc.xml}"
    openbox --sm-disable --config-file "$config" >"$XS_DIR/openbox.log" 2>&1 &
    XS_WM_PID=$!
    local waited=0
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
        xs_tick waited || xs_fail "openbox did not start: $(<"$XS_DIR/openbox.log")"
    done
    xs_no_key_repeat
}

# xs_start_shortcuts: KDE's keeper of global shortcuts, through which kwin
# takes its keystrokes (Alt+F4). KDE Frameworks 5 start it on the bus when it
# is first asked; Plasma 6's kglobalacceld is started by the session, as its
# autostart entry says, and is started so here.
xs_start_shortcuts() {
    local entry=/etc/xdg/autostart/kglobalacceld.desktop exec
    [ -r "$entry" ] || return 0
    exec=$(sed -n 's/^Exec=//p' "$entry" | head -n 1)
    [ -x "$exec" ] || xs_fail "no kglobalacceld at '$exec'"
    "$exec" >"$XS_DIR/kglobalacceld.log" 2>&1 &
    XS_SHORTCUTS_PID=$!
    local waited=0
    until xs_bus_ready org.kde.kglobalaccel; do
        XS_TIMEOUT=10 xs_tick waited ||
            xs_fail "kglobalacceld did not start: $(tail -n 5 "$XS_DIR/kglobalacceld.log")"
    done
}

xs_start_desktop_manager() {
    local command=()
    case $1 in
        mutter) command=(mutter --x11 --replace --sm-disable) ;;
        kwin)
            xs_start_shortcuts
            command=(kwin_x11 --replace)
            ;;
        xfwm4) command=(xfwm4 --replace --sm-client-disable --compositor=off) ;;
        *) xs_fail "no window manager $1" ;;
    esac
    "${command[@]}" >"$XS_DIR/$1.log" 2>&1 &
    XS_WM_PID=$!
    local waited=0
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
        kill -0 "$XS_WM_PID" 2>/dev/null || xs_fail "$1 did not start: $(tail -n 5 "$XS_DIR/$1.log")"
        XS_TIMEOUT=20 xs_tick waited || xs_fail "$1 did not start: $(tail -n 5 "$XS_DIR/$1.log")"
    done
    xs_no_key_repeat
}

# xs_end PID: ends a process of the session and reaps it.
# A process that takes longer than XS_TIMEOUT to end (xfwm4, once, ending
# its settings' connection) is killed: the session's end never hangs.
xs_end() {
    [ -n "$1" ] || return 0
    kill "$1" 2>/dev/null || true
    local waited=0
    while xs_alive "$1"; do
        xs_tick waited || {
            kill -KILL "$1" 2>/dev/null
            break
        }
    done
    wait "$1" 2>/dev/null || true
}

# xs_alive PID: true while the process runs, not ended and waiting to be
# reaped.
xs_alive() {
    local stat
    { read -r stat <"/proc/$1/stat"; } 2>/dev/null || return 1
    stat=${stat##*) }
    [ "${stat%% *}" != Z ]
}

xs_cleanup() {
    # The caller may run under set -e; the session ends whole whatever fails.
    set +e
    xs_stop_program
    xs_end_clipboard
    xs_end_servers all
    if [ -n "$XS_READER_PID" ]; then
        { printf 'end\tquit\n' >&"$XS_READER_IN"; } 2>/dev/null
        exec {XS_READER_IN}>&- {XS_READER_OUT}<&-
        xs_end "$XS_READER_PID"
    fi
    xs_end "$XS_WM_PID"
    xs_end "$XS_SHORTCUTS_PID"
    xs_end "$XS_REGISTRY_PID"
    # The launcher's own bus is its child: end that first, so that the
    # launcher reaps it.
    if [ -n "$XS_A11Y_PID" ]; then
        local children=()
        read -r -a children 2>/dev/null <"/proc/$XS_A11Y_PID/task/$XS_A11Y_PID/children"
        [ ${#children[@]} -eq 0 ] || kill "${children[@]}" 2>/dev/null
        sleep 0.05
        xs_end "$XS_A11Y_PID"
    fi
    xs_end "$XS_BUS_PID"
    xs_end "$XS_XVFB_PID"
    if [ -n "${XS_KEEP:-}" ]; then
        printf 'kept %s\n' "$XS_DIR" >&2
    elif [ -n "$XS_DIR" ]; then
        rm -rf "$XS_DIR"
    fi
    return 0
}

# xs_ask COMMAND [ARGUMENT...]: asks the reader; XS_REPLY becomes the values
# of its answer. Fails the case when the reader says no.
xs_ask() {
    xs_try "$@" || xs_fail "${XS_REPLY[0]}"
}

# xs_try COMMAND [ARGUMENT...]: as xs_ask, but returns 1 instead of failing,
# with the reader's reason in XS_REPLY[0].
xs_try() {
    [ -n "$XS_READER_PID" ] || xs_fail "no desktop: call xs_start_display first"
    XS_READER_SEQ=$((XS_READER_SEQ + 1))
    local id="$BASHPID.$XS_READER_SEQ" request="" argument
    for argument in "$@"; do
        argument=${argument//\\/\\\\}
        argument=${argument//$'\n'/\\n}
        argument=${argument//$'\t'/\\t}
        request+=$'\t'$argument
    done
    printf '%s%s\n' "$id" "$request" >&"$XS_READER_IN" || xs_fail "the reader has gone"
    local line
    while :; do
        IFS= read -r -t $((XS_TIMEOUT + 10)) line <&"$XS_READER_OUT" ||
            xs_fail "the reader did not answer '$*': $(tail -n 5 "$XS_DIR/reader.log")"
        [ "${line%%$'\t'*}" = "$id" ] && break
    done
    # The request's id, its status and the values.
    xs_split_fields "${line#*$'\t'}"
    XS_REPLY=("${XS_FIELDS[@]:1}")
    [ "${XS_FIELDS[0]}" = ok ]
}

xs_split_fields() {
    # Split at every tab: a value may be empty. Only the answer's own escapes
    # stand behind a backslash.
    local rest=$1$'\t' value
    XS_FIELDS=()
    while [ -n "$rest" ]; do
        printf -v value '%b' "${rest%%$'\t'*}"
        XS_FIELDS+=("$value")
        rest=${rest#*$'\t'}
    done
}

xs_start_program() {
    XS_LOG="$XS_DIR/program.$BASHPID.$RANDOM.log"
    if [ -z "$XS_READER_PID" ]; then
        "$@" >"$XS_LOG" 2>&1 &
        XS_PID=$!
        return 0
    fi
    # The reader's pipes stay with the reader.
    "$@" >"$XS_LOG" 2>&1 {XS_READER_IN}>&- {XS_READER_OUT}<&- &
    XS_PID=$!
    xs_ask attach "$XS_PID"
}

# True while the program runs (a process that has ended but is not yet
# waited for does not count).
xs_running() {
    [ -n "$XS_PID" ] && xs_alive "$XS_PID"
}

xs_wait_exit() {
    local waited=0
    while xs_running; do
        xs_tick waited || xs_fail "the program is still running"
    done
    wait "$XS_PID"
    XS_STATUS=$?
    XS_PID=""
}

# Ends the program if it still runs; one that ignores SIGTERM is killed.
xs_stop_program() {
    [ -n "$XS_PID" ] || return 0
    kill "$XS_PID" 2>/dev/null
    local waited=0
    while xs_running; do
        xs_tick waited || { kill -KILL "$XS_PID" 2>/dev/null; sleep 0.02; }
    done
    wait "$XS_PID" 2>/dev/null
    XS_PID=""
    return 0
}

xs_text() {
    xs_ask text "$1"
    XS_TEXT=${XS_REPLY[0]}
}

xs_expect_text() {
    xs_ask wait_text "$1" "$2"
    XS_TEXT=${XS_REPLY[0]}
    xs_expect "${3:+$3: }$1" "$2" "$XS_TEXT"
}

xs_focus() {
    xs_ask focus
    XS_FOCUS="${XS_REPLY[0]}:${XS_REPLY[1]}"
}

xs_wait_focus() {
    xs_ask wait_focus "$1"
    XS_FOCUS="${XS_REPLY[0]}:${XS_REPLY[1]}"
    [ "$XS_FOCUS" = "$1" ] || [[ $1 == window:* && $XS_FOCUS == *:"${1#window:}" ]] ||
        xs_fail "the focus is at '$XS_FOCUS', not at '$1'"
}

xs_wait_focus_moves() {
    local before=$XS_FOCUS
    xs_ask wait_focus_off "${before%%:*}" "${before#*:}"
    XS_FOCUS="${XS_REPLY[0]}:${XS_REPLY[1]}"
    [ "$XS_FOCUS" != "$before" ] || xs_fail "the focus stays at '$before'"
}

xs_selection() {
    xs_ask selection "$1"
    if [ ${#XS_REPLY[@]} -eq 3 ]; then
        XS_SELECTION="${XS_REPLY[0]} ${XS_REPLY[1]}"
        XS_CARET=${XS_REPLY[2]}
    else
        XS_SELECTION=""
        XS_CARET=${XS_REPLY[0]}
    fi
}

xs_states() {
    xs_ask states "$1"
    XS_STATES=${XS_REPLY[0]}
}

xs_has_state() {
    xs_states "$1"
    [[ " $XS_STATES " == *" $2 "* ]]
}

xs_count() {
    xs_ask count "$1"
    XS_COUNT=${XS_REPLY[0]}
}

xs_wait_control() {
    xs_ask wait "$1"
}

xs_wait_gone() {
    xs_ask gone "$1"
}

xs_extents() {
    xs_ask extents "$1"
    XS_EXTENTS="${XS_REPLY[*]}"
}

xs_window_id() {
    xs_ask window "$1"
    XS_WINDOW=${XS_REPLY[0]}
}

xs_controls() {
    xs_ask controls "$1"
    XS_CONTROLS=("${XS_REPLY[@]}")
}

xs_alert() {
    xs_ask alert "$1"
    XS_ALERT_TEXT=${XS_REPLY[0]}
    XS_ALERT_BUTTONS=${XS_REPLY[1]}
}

# The program takes the X server's events in the order the server sends
# them, each handled (a key's or a click's effect done) before the next: once
# a key pressed after the input has taken effect, every key and click before
# it has been handled too. The probe must be one whose effect the check does
# not look at: a focus moved elsewhere, the text of an error box copied.
xs_probe() {
    local key=$1
    shift
    xs_key "$key"
    "$@"
}

xs_wait_clipboard() {
    local waited=0
    # An owner that never answers does not hold the wait up.
    until timeout "$XS_TIMEOUT" xclip -o -selection clipboard 2>/dev/null | grep -qF -- "$1"; do
        xs_tick waited || xs_fail "the clipboard never held '$1'"
    done
}

xs_click() {
    xs_extents "$1"
    local left top width height
    read -r left top width height <<<"$XS_EXTENTS"
    xs_click_at $((left + width / 2)) $((top + height / 2)) "${2:-1}"
}

xs_click_at() {
    # The default delay after a click is a tenth of a second.
    xdotool mousemove "$1" "$2" click --delay 1 "${3:-1}" || xs_fail "cannot click at $1,$2"
}

# xclip serves the clipboard until another client takes it over; it runs in
# the foreground here, a child of this shell, so that it is ended and reaped
# with the case.
xs_offer_clipboard() {
    xs_offer_clipboard_as '%s' "$1"
}

xs_offer_clipboard_escaped() {
    xs_offer_clipboard_as '%b' "$1"
}

xs_offer_clipboard_file() {
    local selection=${2:-clipboard}
    xs_end_clipboard
    xclip -quiet -i -selection "$selection" -t UTF8_STRING <"$1" >/dev/null 2>&1 &
    XS_CLIPBOARD_PID=$!
    # The text itself would take long to read back: the offer of it will do.
    local waited=0
    until xclip -o -selection "$selection" -t TARGETS 2>/dev/null | grep -q UTF8_STRING; do
        xs_tick waited || xs_fail "cannot set the $selection selection"
    done
}

xs_paste_file() {
    xs_click "$1"
    xs_wait_focus "$1"
    xs_offer_clipboard_file "$2"
    xs_key ctrl+a ctrl+v
    # shellcheck disable=SC2034  # counted by xs_tick, through its name
    local waited=0
    until xs_try characters "$1" && [ "${XS_REPLY[0]}" = "$3" ]; do
        xs_tick waited || xs_fail "the text of $2 is not pasted into $1"
    done
    xs_end_clipboard
}

# xs_offer_clipboard_as FORMAT TEXT: offers what printf makes of TEXT, byte
# for byte (a shell variable holds no NUL, so the bytes are compared).
xs_offer_clipboard_as() {
    xs_end_clipboard
    # shellcheck disable=SC2059  # the format is one of the two above
    printf "$1" "$2" | xclip -quiet -i -selection clipboard -t UTF8_STRING >/dev/null 2>&1 &
    XS_CLIPBOARD_PID=$!
    local waited=0 expected
    # shellcheck disable=SC2059
    expected=$(printf "$1" "$2" | od -An -tx1)
    until [ "$(xclip -o -selection clipboard -t UTF8_STRING 2>/dev/null | od -An -tx1)" = "$expected" ]; do
        xs_tick waited || xs_fail "cannot set the clipboard"
    done
}

xs_end_clipboard() {
    xs_end "$XS_CLIPBOARD_PID"
    XS_CLIPBOARD_PID=""
}

# Fields 14 and 15 of /proc/PID/stat: the time in user and in kernel mode.
xs_cpu_ticks() {
    local stat fields
    { read -r stat <"/proc/${1:-$XS_PID}/stat"; } 2>/dev/null || xs_fail "no process ${1:-$XS_PID}"
    stat=${stat##*) }
    read -ra fields <<<"$stat"
    REPLY=$((fields[11] + fields[12]))
}

# xs_type TEXT: types TEXT into whichever window has the keyboard.
xs_type() {
    xdotool type --delay 5 -- "$1" || xs_fail "cannot type"
}

# xs_key KEY...: presses each key combination (xdotool names: Tab, shift+Tab,
# Return, ctrl+a) in turn.
xs_key() {
    xdotool key --delay 5 -- "$@" || xs_fail "cannot press $*"
}

xs_frame_geometry() {
    local info left top width height
    info=$(xwininfo -id "$1") || xs_fail "no window $1"
    left=$(awk '/Absolute upper-left X:/ {print $4}' <<<"$info")
    top=$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$info")
    width=$(awk '/^ *Width:/ {print $2}' <<<"$info")
    height=$(awk '/^ *Height:/ {print $2}' <<<"$info")
    local l=0 r=0 t=0 b=0 extents
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null)
    if [[ $extents =~ =\ *([0-9]+),\ *([0-9]+),\ *([0-9]+),\ *([0-9]+) ]]; then
        l=${BASH_REMATCH[1]} r=${BASH_REMATCH[2]} t=${BASH_REMATCH[3]} b=${BASH_REMATCH[4]}
    fi
    XS_FRAME="$((width + l + r))x$((height + t + b))+$((left - l))+$((top - t))"
    XS_EXTENTS="$l $r $t $b"
}

xs_window_geometry() {
    local info
    info=$(xwininfo -id "$1") || xs_fail "no window $1"
    XS_FRAME=$(awk '/Absolute upper-left X:/ {l = $4} /Absolute upper-left Y:/ {t = $4}
        /^ *Width:/ {w = $2} /^ *Height:/ {h = $2} END {print w "x" h "+" l "+" t}' <<<"$info")
}

# xs_wait_frame XWINDOW GEOMETRY: waits until the frame is at GEOMETRY (as
# xs_frame_geometry gives it); XS_FRAME holds the last one seen.
xs_wait_frame() {
    xs_wait_value "$2" XS_FRAME xs_frame_geometry "$1"
}

# xs_wait_settled XWINDOW: waits until the window manager has framed the
# window and left it in place for a tenth of a second.
xs_wait_settled() {
    local waited=0 before="" steady=0
    while :; do
        xs_frame_geometry "$1"
        if [ "$XS_EXTENTS" != "0 0 0 0" ] && [ "$XS_FRAME" = "$before" ]; then
            steady=$((steady + 1))
            [ "$steady" -lt 5 ] || return 0
        else
            steady=0
        fi
        before=$XS_FRAME
        xs_tick waited || xs_fail "the window manager did not settle window $1"
    done
}

# xs_wait_menu: waits for a popup menu to show, such as a window manager's
# window menu, which then has the keyboard; XS_WINDOW becomes it.
xs_wait_menu() {
    local waited=0 window
    while :; do
        for window in $(xwininfo -root -children | awk '$1 ~ /^0x/ {print $1}'); do
            if xprop -id "$window" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q POPUP_MENU &&
                xwininfo -id "$window" 2>/dev/null | grep -q 'Map State: IsViewable'; then
                XS_WINDOW=$window
                return 0
            fi
        done
        xs_tick waited || xs_fail "no menu shows"
    done
}

xs_wait_x_window() {
    local waited=0 window candidates
    while :; do
        # The started program's windows, by its process; else xdotool's
        # case-blind match of the name narrows. The name, read in UTF-8
        # whatever the caller's locale, decides.
        if [ -n "$XS_PID" ]; then
            candidates=$(xdotool search --onlyvisible --pid "$XS_PID" 2>/dev/null)
        else
            candidates=$(LC_ALL=C.UTF-8 xdotool search --onlyvisible --name "$1" 2>/dev/null)
        fi
        for window in $candidates; do
            if [ "$(LC_ALL=C.UTF-8 xdotool getwindowname "$window" 2>/dev/null)" = "$1" ]; then
                XS_WINDOW=$window
                return 0
            fi
        done
        xs_tick waited || xs_fail "no window named '$1'"
    done
}

xs_wait_keyboard() {
    local waited=0
    until [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; do
        xs_tick waited || xs_fail "window $1 never got the keyboard"
    done
}

# The program draws in its own time once the window shows: the picture is
# taken again until every area is drawn in it, or the time is up; then a
# check for each (drawn_areas.py tells what "drawn" is).
xs_expect_drawn() {
    local window=$1 picture="$XS_DIR/window.$BASHPID.ppm" verdicts name verdict
    shift
    local deadline=$((SECONDS + XS_TIMEOUT))
    while :; do
        import -window "$window" -depth 8 "ppm:$picture" || xs_fail "no picture of the window"
        verdicts=$(/usr/bin/python3 "$XS_SUPPORT/drawn_areas.py" "$picture" "$@") ||
            xs_fail "cannot read the picture"
        if ! grep -qv $'\tdrawn$' <<<"$verdicts" || [ "$SECONDS" -ge "$deadline" ]; then
            break
        fi
    done
    while IFS=$'\t' read -r name verdict; do
        xs_expect "$name, drawn" drawn "$verdict"
    done <<<"$verdicts"
}

# xs_wait_active WINDOW: waits until the window manager names WINDOW its
# active window (_NET_ACTIVE_WINDOW), as it does once it has taken the
# window's focus for its own: only then do its keys, Alt+F4, act on it.
xs_wait_active() {
    local waited=0 active
    while :; do
        active=$(xprop -root _NET_ACTIVE_WINDOW 2>/dev/null | grep -o '0x[0-9a-f]*')
        [ -z "$active" ] || [ $((active)) -ne "$1" ] || return 0
        xs_tick waited || xs_fail "the window manager never made window $1 active"
    done
}

# As a case ends: the program it started is ended with it, and its output
# shown if it failed.
xs_end_case() {
    local status=$?
    xs_stop_program
    xs_end_clipboard
    xs_end_servers
    if [ "$status" -ne 0 ] && [ -n "$XS_LOG" ] && [ -s "$XS_LOG" ]; then
        printf 'program output:\n' >&2
        cat "$XS_LOG" >&2
    fi
}
