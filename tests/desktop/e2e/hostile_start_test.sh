#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Summator developers
# SPDX-License-Identifier: MIT
# Сумматор started where a hostile environment puts it, on a private display
# under a window manager: its window works and Alt+F4 ends it with status 0,
# or it ends within 10 s with exit status 1 and one line on standard error
# that names the cause; never a crash, an abort, or a process without a
# window. Then a bare Qt window in the same settings, which still has each
# fault of the toolkit's that the program mends: once one of those cases
# fails, the toolkit has mended it.
#   hostile_start_test.sh EXECUTABLE BARE_QT_WINDOW SANITIZED(yes|no)
set -uo pipefail
here=$(dirname "$0")
. "$here/../../support/desktop.sh"

program=${1:?usage: hostile_start_test.sh EXECUTABLE BARE_QT_WINDOW SANITIZED}
bare=${2:?usage: hostile_start_test.sh EXECUTABLE BARE_QT_WINDOW SANITIZED}
sanitized=${3:-no}
limit=10

xs_start_display 1280x800x24
xs_start_window_manager

# Servers that are no X server, on ports of their own: one that takes the
# connection and says nothing, one that answers with noise.
listen() {
    python3 -c '
import os, socket, sys
mode = sys.argv[1]
server = socket.socket()
for number in range(140, 200):
    try:
        server.bind(("127.0.0.1", 6000 + number))
        break
    except OSError:
        pass
server.listen(8)
print(number, flush=True)
clients = []
while True:
    client, _ = server.accept()
    clients.append(client)
    if mode == "noise":
        try:
            client.sendall(os.urandom(1 << 16))
        except OSError:
            pass
' "$1" >"$XS_DIR/$1.display" 2>&1 &
    LISTENER=$!
    xs_wait_line "$XS_DIR/$1.display" "$LISTENER" "the $1 server"
}
listen silent
silent_pid=$LISTENER silent="localhost:$REPLY"
listen noise
noise_pid=$LISTENER noise="localhost:$REPLY"

# A server that asks for an authorisation no client here has: a cookie
# written as xauth writes one, for any address.
python3 -c '
import os, struct, sys
def counted(data):
    return struct.pack(">H", len(data)) + data
entry = struct.pack(">H", 0xFFFF) + counted(b"") + counted(b"") + \
    counted(b"MIT-MAGIC-COOKIE-1") + counted(os.urandom(16))
open(sys.argv[1], "wb").write(entry)
' "$XS_DIR/cookie" || xs_fail "no cookie"
xs_start_server guarded 640x480x24 -auth "$XS_DIR/cookie"
guarded=$REPLY

# A Wayland compositor's socket that takes each connection and closes it.
python3 -c '
import socket, sys
server = socket.socket(socket.AF_UNIX)
server.bind(sys.argv[1])
server.listen(8)
print("listening", flush=True)
while True:
    server.accept()[0].close()
' "$XDG_RUNTIME_DIR/hangup" >"$XS_DIR/hangup.display" 2>&1 &
hangup_pid=$!
xs_wait_line "$XS_DIR/hangup.display" "$hangup_pid" "the compositor that hangs up"
trap 'xs_end "$silent_pid"; xs_end "$noise_pid"; xs_end "$hangup_pid"; xs_cleanup' EXIT

# An authority one byte over 1 MiB; no X server listens on TCP port 6139.
truncate -s 1048577 "$XS_DIR/large" || xs_fail "no large authority"
nothing="localhost:139"

# run EXE ULIMIT [NAME=VALUE...]: starts EXE in that environment, with the
# limit set (ulimit's option and value, or "-"); XS_PID, XS_LOG.
run() {
    local executable=$1 resource=$2
    shift 2
    XS_LOG="$XS_DIR/program.$BASHPID.$RANDOM.log"
    (
        if [ "$resource" != - ]; then
            # shellcheck disable=SC2086  # the option and its value
            ulimit $resource || exit 99
        fi
        exec env "$@" "$executable"
    ) >/dev/null 2>"$XS_LOG" &
    XS_PID=$!
}

# shown_window [NAME]: REPLY the X window of the program's (the one of that
# name: the bare window tells no process), once it shows; none within
# `limit` s.
shown_window() {
    local waited=0 by=(--pid "$XS_PID")
    [ $# -eq 0 ] || by=(--name "^$1\$")
    REPLY=""
    while xs_running; do
        REPLY=$(xdotool search --onlyvisible "${by[@]}" 2>/dev/null | head -n 1)
        [ -z "$REPLY" ] || return 0
        sleep 0.1
        waited=$((waited + 1))
        ((waited < limit * 10)) || return 1
    done
    return 1
}

# works ULIMIT [NAME=VALUE...]: the window shows and takes input; Alt+F4
# ends the program with status 0.
works() {
    local resource=$1
    shift
    run "$program" "$resource" "$@"
    shown_window || xs_fail "no window within $limit s: $(<"$XS_LOG")"
    local window=$REPLY
    xs_wait_keyboard "$window"
    xs_wait_settled "$window"
    xs_wait_active "$window"
    xs_key alt+F4
    XS_TIMEOUT=$limit xs_wait_exit
    xs_expect "exit status after Alt+F4" 0 "$XS_STATUS"
}

# ends LINE ULIMIT [NAME=VALUE...]: within `limit` s, status 1 and LINE, a
# pattern for the whole first line of standard error; nothing before it,
# and after it at most a sanitizer's report.
ends() {
    local line=$1 resource=$2
    shift 2
    run "$program" "$resource" "$@"
    local window=""
    shown_window && window=$REPLY
    XS_TIMEOUT=$limit xs_wait_exit
    xs_expect "exit status" 1 "$XS_STATUS"
    xs_expect "a window shown" "" "$window"
    local first
    first=$(head -n 1 "$XS_LOG")
    [[ $first =~ ^$line$ ]] || xs_expect "the line on standard error" "$line" "$first"
    local others
    others=$(tail -n +2 "$XS_LOG" | grep -v -c -e '^==' -e '^ *$' -e '^SUMMARY' -e '^ *#')
    [ "$sanitized" = yes ] || xs_expect "lines after the first" 0 "$others"
}

p="summator: "
rows=(
    # name|how|ulimit|environment|line
    "the desktop as it is|works|-||"
    "a platform with an empty argument|works|-|QT_QPA_PLATFORM=xcb:|"
    "a platform list whose first is not installed|works|-|QT_QPA_PLATFORM=garbage;xcb|"
    "an empty authority device|works|-|XAUTHORITY=/dev/null|"
    "a Wayland compositor that hangs up, X11 after it|works|-|QT_QPA_PLATFORM=wayland;xcb WAYLAND_DISPLAY=hangup|"
    "no platform named, a Wayland compositor that hangs up|works|-|QT_QPA_PLATFORM= WAYLAND_DISPLAY=hangup|"
    "at the bound of open files|works|-n 64||"
    "at the bound of the stack|works|-s 256||"
    "a list that names no platform|ends|-|QT_QPA_PLATFORM=;|${p}QT_QPA_PLATFORM \";\" names no platform plugin"
    "a plugin not installed, warnings fatal|ends|-|QT_QPA_PLATFORM=garbage;xcb QT_FATAL_WARNINGS=1|${p}no platform plugin \"garbage\" is installed \\(QT_QPA_PLATFORM\\)"
    "an invalid setting, warnings fatal|ends|-|QT_SCALE_FACTOR_ROUNDING_POLICY=garbage QT_FATAL_WARNINGS=1|${p}the start ended on the toolkit's message \"Unknown scale factor rounding policy: garbage.*\""
    "no framebuffer|ends|-|QT_QPA_PLATFORM=linuxfb|${p}the platform \"linuxfb\" has no screen: .+"
    "a framebuffer that is no framebuffer|ends|-|QT_QPA_PLATFORM=linuxfb:fb=/dev/null|${p}the platform \"linuxfb\" has no screen: .+"
    "a platform of Vulkan windows alone|ends|-|QT_QPA_PLATFORM=vkkhrdisplay|${p}the platform \"vkkhrdisplay\" cannot show the window: .+"
    "a display that never answers|ends|-|DISPLAY=$silent|${p}the display \"$silent\" did not answer within 8 s"
    # Noise is read as a reply, or as no reply yet, by the bytes it happens to begin with.
    "a display that answers with noise|ends|-|DISPLAY=$noise|${p}(the display \"$noise\" did not answer within 8 s|cannot open the display \"$noise\")"
    "an authority file that never ends|ends|-|XAUTHORITY=/dev/urandom|${p}the authority file \"/dev/urandom\" \\(XAUTHORITY\\) is not a regular file"
    "an authority file of the kernel's that never ends|ends|-|XAUTHORITY=/proc/self/pagemap|${p}the authority file \"/proc/self/pagemap\" \\(XAUTHORITY\\) holds over 1 MiB, far more than any authority"
    "an authority file one byte over 1 MiB|ends|-|XAUTHORITY=$XS_DIR/large|${p}the authority file \"$XS_DIR/large\" \\(XAUTHORITY\\) holds over 1 MiB, far more than any authority"
    "a Wayland compositor that hangs up|ends|-|QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=hangup|${p}cannot reach the Wayland compositor \"hangup\": it closed the connection"
    "a platform named by a blank|ends|-|QT_QPA_PLATFORM=\\x20|${p}no platform plugin \" \" is installed \\(QT_QPA_PLATFORM\\)"
    "a platform named in capitals, no display|ends|-|QT_QPA_PLATFORM=XCB DISPLAY=$nothing|${p}cannot open the display \"$nothing\""
    "a refused authorisation|ends|-|DISPLAY=$guarded XAUTHORITY=$XS_DIR/none|${p}cannot open the display \"$guarded\": the server refused the connection: .+"
    "8 open files|ends|-n 8||${p}only 8 files may be open \\(ulimit -n 8\\); the program needs 64"
    "10 open files|ends|-n 10||${p}only 10 files may be open \\(ulimit -n 10\\); the program needs 64"
    "a stack of 64 KiB|ends|-s 64||${p}the stack is limited to 64 KiB \\(ulimit -s 64\\); the program needs 256 KiB"
)
# AddressSanitizer reserves terabytes of address space for itself.
if [ "$sanitized" != yes ]; then
    rows+=(
        "at the bound of the address space|works|-v 524288||"
        "an address space of 100 MiB|ends|-v 102400||${p}the address space is limited to 100 MiB \\(ulimit -v 102400\\); the program needs 512 MiB"
    )
fi
# settings ENVIRONMENT: `settings`, its NAME=VALUE words, each with printf's
# escapes (\x20 a blank) read.
settings() {
    read -ra settings <<<"$1"
    local i
    for i in "${!settings[@]}"; do
        printf -v "settings[i]" '%b' "${settings[i]}"
    done
}

for row in "${rows[@]}"; do
    IFS='|' read -r name how resource environment line <<<"$row"
    settings "$environment"
    if [ "$how" = works ]; then
        xs_run_case "$name: the window works" works "$resource" "${settings[@]}"
    else
        xs_run_case "$name: one line and status 1" ends "$line" "$resource" "${settings[@]}"
    fi
done

# still_has EXPECTED ULIMIT [NAME=VALUE...]: the bare window in that setting
# ends with the status given ("running": it still runs after `limit` s; "1,139"
# either of them),
# where the program ends with one line and status 1.
still_has() {
    local expected=$1 resource=$2
    shift 2
    run "$bare" "$resource" "$@"
    local waited=0 outcome=running
    while xs_running; do
        sleep 0.1
        waited=$((waited + 1))
        ((waited < limit * 10)) || break
    done
    if ! xs_running; then
        wait "$XS_PID"
        outcome=$?
        XS_PID=""
    fi
    [[ ,$expected, == *",$outcome,"* ]] || xs_expect "how the bare window ends" "$expected" "$outcome"
}

# A bare error box that another program destroys: the box's exec never
# returns, and the window behind it never comes.
bare_box_destroyed() {
    XS_LOG="$XS_DIR/bare-box.$BASHPID.log"
    "$bare" box >/dev/null 2>"$XS_LOG" &
    XS_PID=$!
    shown_window bare || xs_fail "no bare box: $(<"$XS_LOG")"
    xdotool windowclose "$REPLY"
    sleep 3
    xs_running || xs_fail "the bare program ended"
    local shown
    shown=$(xdotool search --onlyvisible --name '^bare$' 2>/dev/null | head -n 1)
    xs_expect "a window after the box was destroyed" "" "$shown"
}

# Qt 6.4 ends the start where a Wayland compositor hangs up, with status 1 or,
# when the hang-up comes as it makes a stand-in screen, a crash (139); from
# Qt 6.8 on the toolkit goes on to X11 by itself, and the case shows that
# instead.
hung_up="1,139"
qt_version=${XS_QT_VERSION:?the release of Qt the program is built with, in XS_QT_VERSION}
if [ "$(printf '%s\n' 6.8 "$qt_version" | sort -V | head -n 1)" = 6.8 ]; then
    hung_up=running
fi

canaries=(
    # name|expected|ulimit|environment
    "a list that names no platform aborts|134|-|QT_QPA_PLATFORM=;"
    "no framebuffer aborts|134|-|QT_QPA_PLATFORM=linuxfb"
    "a platform of Vulkan windows alone runs on with no window|running|-|QT_QPA_PLATFORM=vkkhrdisplay"
    "a display that never answers is waited for|running|-|DISPLAY=$silent"
    "an authority file that never ends is read for ever|running|-|XAUTHORITY=/dev/urandom"
    "an authority file of the kernel's is read for ever|running|-|XAUTHORITY=/proc/self/pagemap"
    "a Wayland compositor that hangs up: the start goes on to X11 only from Qt 6.8 on|$hung_up|-|QT_QPA_PLATFORM=wayland;xcb WAYLAND_DISPLAY=hangup"
    "no platform named, a Wayland compositor that hangs up: on to X11 only from Qt 6.8 on|$hung_up|-|QT_QPA_PLATFORM= WAYLAND_DISPLAY=hangup"
)
for row in "${canaries[@]}"; do
    IFS='|' read -r name expected resource environment <<<"$row"
    settings "$environment"
    xs_run_case "the toolkit's fault: $name" still_has "$expected" "$resource" "${settings[@]}"
done

# The bare window's X connection, killed: the toolkit's own line, no
# program's name.
bare_connection_killed() {
    run "$bare" -
    shown_window bare || xs_fail "no bare window: $(<"$XS_LOG")"
    xdotool windowkill "$REPLY"
    XS_TIMEOUT=5 xs_wait_exit
    grep -q -F "The X11 connection broke" "$XS_LOG" ||
        xs_expect "the toolkit's line" "The X11 connection broke..." "$(<"$XS_LOG")"
}
xs_run_case "the toolkit's fault: a killed connection gets the toolkit's line" \
    bare_connection_killed
xs_run_case "the toolkit's fault: a destroyed box is never dismissed" bare_box_destroyed
xs_finish
