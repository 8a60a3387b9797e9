#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Summator developers
# SPDX-License-Identifier: MIT
# A screen reader started after the program: with the accessibility bus's
# status saying that none runs when the program starts, then that one does
# (as Orca sets it when a user starts it), the program is on the bus within a
# second, and a key pressed at that moment is told to a reader listening
# already. With the status set before the program starts it joins at once.
# What a user gets otherwise depends on the release of Qt (XS_QT_VERSION):
# - Qt 6.4 reads the status once, as it starts: a bare toolkit window never
#   hears a later reader (the canary: the day it does, the toolkit joins by
#   itself and vcl/qt/workarounds/AssistiveJoin may go), and with no reader the
#   program stays off the bus.
# - Qt 6.8 joins by itself, on the status's change, and on X11 as soon as it
#   starts wherever the display names the accessibility bus (its launcher
#   does, on every desktop), whatever the status says: a bare window is there
#   as the program is, and AssistiveJoin stands aside (it finds the bridge
#   serving). The canary then fails the day a bare window no longer joins.
#   late_reader_test.sh EXECUTABLE BARE_FIELD
set -uo pipefail
here=$(dirname "$0")
# shellcheck source-path=SCRIPTDIR source=../support/desktop.sh
. "$here/../support/desktop.sh"
# shellcheck source-path=SCRIPTDIR source=../support/summator.sh
. "$here/../support/summator.sh"

[ $# -eq 2 ] || summator_usage "EXECUTABLE BARE_FIELD"
summator_setup "$1" --bare "$2"
# The toolkit reads the status, not this switch of the other tests.
unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON
qt_version=${XS_QT_VERSION:?the release of Qt the program is built with, in XS_QT_VERSION}
joins_by_itself=false
if [ "$(printf '%s\n' 6.8 "$qt_version" | sort -V | head -n 1)" = 6.8 ]; then
    joins_by_itself=true
fi

# status BOOLEAN: what the bus says of a screen reader.
status() {
    local property
    for property in IsEnabled ScreenReaderEnabled; do
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
            org.freedesktop.DBus.Properties.Set string:org.a11y.Status "string:$property" \
            "variant:boolean:$1" >/dev/null || xs_fail "cannot set the bus's $property"
    done
}

# launch EXECUTABLE WINDOW: starts it, not read on the bus, and waits for its
# window on the X display.
launch() {
    XS_LOG="$XS_DIR/program.$BASHPID.log"
    "$1" >"$XS_LOG" 2>&1 {XS_READER_IN}>&- {XS_READER_OUT}<&- &
    XS_PID=$!
    xs_wait_x_window "$2"
}

# watch_status: a monitor of the session bus, for this case, of every
# question of the bus's status and every answer; it ends with the case.
watch_status() {
    status_log="$XS_DIR/status.$BASHPID.log"
    program_name=""
    dbus-monitor --session \
        "type='method_call',path='/org/a11y/bus',interface='org.freedesktop.DBus.Properties'" \
        "type='method_return'" >"$status_log" 2>&1 &
    # shellcheck disable=SC2064  # the monitor of this case
    trap "kill $! 2>/dev/null; xs_end_case" EXIT
    # It watches once it sees a question of the test's own.
    # shellcheck disable=SC2034  # counted by xs_tick, through its name
    local waited=0
    until grep -q 'member=Get$' "$status_log"; do
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
            org.freedesktop.DBus.Properties.Get string:org.a11y.Status string:IsEnabled \
            >/dev/null || xs_fail "cannot read the bus's status"
        xs_tick waited || xs_fail "the monitor of the session bus never watched"
    done
}

# status_answered: true once the program has been told the status as the
# toolkit asks it when it starts: ScreenReaderEnabled, and, that being
# false, IsEnabled; the answer to the last question is on its way to it.
status_answered() {
    if [ -z "$program_name" ]; then
        local name pid
        while read -r name; do
            pid=$(dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
                org.freedesktop.DBus.GetConnectionUnixProcessID "string:$name" 2>/dev/null |
                awk '/uint32/ {print $2}')
            [ "$pid" != "$XS_PID" ] || program_name=$name
        done < <(sed -n 's/^method call .* sender=\(:[0-9.]*\) -> destination=org\.a11y\.Bus .*/\1/p' \
            "$status_log" | sort -u)
        [ -n "$program_name" ] || return 1
    fi
    awk -v me="$program_name" '
        /^method call / {
            asking = index($0, " sender=" me " -> destination=org.a11y.Bus ") > 0
            match($0, / serial=[0-9]+/)
            serial = substr($0, RSTART + 8, RLENGTH - 8)
            next
        }
        /^method return / {
            if (index($0, " destination=" me " ") && match($0, /reply_serial=[0-9]+$/))
                answered[substr($0, RSTART + 13)] = 1
            asking = 0
            next
        }
        /^[a-z]/ { asking = 0; next }
        asking && /^ *string "IsEnabled"$/ { asked[serial] = 1 }
        END { for (s in asked) if (s in answered) exit 0; exit 1 }' "$status_log"
}

# status_read: waits until the program has read the bus's status as it
# starts: a reader is late when the status says that it runs only after that.
status_read() {
    # shellcheck disable=SC2034  # counted by xs_tick, through its name
    local waited=0
    until status_answered; do
        xs_tick waited || xs_fail "the program never read the bus's status as it started"
    done
}

# on_bus SECONDS: true once the program is on the bus within SECONDS.
on_bus() {
    xs_ask timeout "$1"
    xs_try attach "$XS_PID"
    local found=$?
    xs_ask timeout "$XS_TIMEOUT"
    return "$found"
}

reader_after_the_program() {
    status false
    watch_status
    launch "$program" "$caption"
    status_read
    if ! $joins_by_itself; then
        ! on_bus 0.5 || xs_fail "on the bus before any reader runs"
    fi
    status true
    on_bus 1 || xs_fail "not on the bus a second after a reader started"
    xs_expect_text "$first" ""
}

# told_of_the_focus WHEN: Tab pressed WHEN (before: while no reader runs;
# as: just after the status changes, before the program can have joined);
# a reader listening from its start is told that the second addend has the
# focus.
told_of_the_focus() {
    status false
    launch "$program" "$caption"
    xs_wait_keyboard "$XS_WINDOW"
    local heard="$XS_DIR/focus.$BASHPID" listener waited=0
    if [ "$1" = before ]; then
        # The toolkit stamps the window's _NET_WM_USER_TIME with the time of
        # each key it takes, and hands the key on to the focused field before
        # it acts on anything that comes later: a new stamp, and the Tab has
        # moved the focus before the reader starts.
        local stamp
        stamp=$(xprop -id "$XS_WINDOW" _NET_WM_USER_TIME)
        xs_key Tab
        while [ "$(xprop -id "$XS_WINDOW" _NET_WM_USER_TIME)" = "$stamp" ]; do
            xs_tick waited || xs_fail "the program never took the Tab"
        done
        waited=0
    fi
    /usr/bin/python3 -u "$XS_SUPPORT/focus_events.py" "$XS_PID" >"$heard" 2>&1 &
    listener=$!
    xs_wait_line "$heard" "$listener" "the focus listener"
    [ "$REPLY" = listening ] || xs_fail "the focus listener: $REPLY"
    status true
    [ "$1" = before ] || xs_key Tab
    until grep -qxF "$second" "$heard"; do
        if [ "$waited" -ge 50 ]; then
            kill "$listener"
            xs_fail "not told of the focus within a second; told: $(tail -n +2 "$heard" | tr '\n' ' ')"
        fi
        waited=$((waited + 1))
        sleep 0.02
    done
    kill "$listener"
}

bare_window_never_joins() {
    status false
    watch_status
    launch "$bare" Bare
    status_read
    status true
    if on_bus 2; then
        xs_fail "a bare toolkit window joins the bus by itself now: AssistiveJoin may go"
    fi
}

bare_window_joins() {
    status false
    watch_status
    launch "$bare" Bare
    status_read
    status true
    on_bus 1 || xs_fail "a bare toolkit window no longer joins by itself: AssistiveJoin must act"
}

reader_before_the_program() {
    status true
    launch "$program" "$caption"
    on_bus 2 || xs_fail "not on the bus with a reader running"
}

no_reader() {
    status false
    watch_status
    launch "$program" "$caption"
    # Started: told the status, and its window has the keyboard.
    status_read
    xs_wait_keyboard "$XS_WINDOW"
    ! on_bus 0.5 || xs_fail "on the bus though no reader runs"
}

# The toolkit's own join as it starts, which the program leaves as it is.
no_reader_as_the_toolkit_joins() {
    status false
    launch "$program" "$caption"
    on_bus 2 || xs_fail "off the bus where the toolkit joins as it starts"
}

xs_run_case "a reader started after the program hears it within a second" \
    reader_after_the_program
xs_run_case "a key pressed as a reader starts is told to it" told_of_the_focus as
if $joins_by_itself; then
    xs_run_case "a bare toolkit window joins by itself (mended in Qt $qt_version)" \
        bare_window_joins
else
    xs_run_case "a bare toolkit window never joins (the toolkit's fault)" \
        bare_window_never_joins
    # Where the program joins late, it tells where the focus is as it joins.
    xs_run_case "a reader that starts is told where the focus went before" \
        told_of_the_focus before
fi
xs_run_case "a reader started before the program hears it" reader_before_the_program
# The display names the bus where its launcher set the root window's property.
if $joins_by_itself && xprop -root AT_SPI_BUS 2>/dev/null | grep -q '= "'; then
    xs_run_case "with no reader, on the bus as the toolkit joins as it starts (Qt $qt_version)" \
        no_reader_as_the_toolkit_joins
else
    xs_run_case "with no reader the program stays off the bus" no_reader
fi
xs_finish
