# SPDX-FileCopyrightText: 2026 The Summator developers
# SPDX-License-Identifier: MIT

# shellcheck shell=bash
# A private desktop session with a real screen reader: the display and the
# D-Bus session of tests/support/desktop.sh (where the session bus starts the
# accessibility bus when asked), speech-dispatcher with its sound going
# nowhere, and Orca, whose debug output tells what it says.
#
# Source it from a bash script. Needs what desktop.sh needs, and
# speech-dispatcher and orca.
#
#   . tests/support/screen_reader.sh
#   sr_adopt_orphans "$0" "$@"    # first: starts the script again
#   sr_start                      # the session; ended when the script exits
#                                 # (SR_READER_LATER=1: without Orca, which
#                                 # sr_start_orca then starts)
#   sr_start_program build/app/summator
#   xs_run_case "Tab to the second addend" to_the_second
#   xs_finish                     # checks.sh's tally: exits 0 or 1
#
#   to_the_second() {
#       sr_mark; sr_key Tab
#       sr_expect "the second addend" "Слагаемое 2 text."
#       sr_answers "Сумматор" || xs_fail "the window stopped answering"
#   }
#
# - A case (checks.sh) runs in a subshell: the program is started, and
#   ended, outside the cases, and each case that hears something marks first.
# - What Orca says is read from its debug file, a line for each utterance.
#   sr_mark sets where the next sr_expect starts to look; sr_expect, a check,
#   waits for its lines to be said one after the other from there, up to
#   SR_TIMEOUT seconds (default 15), and prints all said since the mark when
#   they are not. With Orca or the program gone, it fails at once: no later
#   step can pass. Orca is given SR_START_TIMEOUT seconds (default 60) to start. The
#   keys' names that Orca may say in the midst of them, as Orca 48 says the
#   name of the key that opened a window after the window's first lines, and
#   a busy Orca those of the keys before it, are given as SR_BETWEEN, split
#   by "|". SR_ORCA_RELEASE is the release of Orca that speaks.
# - Orca allows one instance for each user: the session runs in a process
#   space of its own (sr_adopt_orphans), where the user's own Orca, as a blind
#   developer runs one, is not seen and is left alone. Where no such space can
#   be made and this user runs an Orca already, sr_start ends the script with
#   status 77 (skipped).
# - Nothing is read from the user's home or desktop: HOME and the XDG folders
#   are the session's own, so Orca starts with its defaults and no setup.
# - SR_KEEP=1 keeps the session's folder, with the logs of every process.

# shellcheck source-path=SCRIPTDIR source=desktop.sh
. "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"

SR_TIMEOUT=${SR_TIMEOUT:-15}
SR_START_TIMEOUT=${SR_START_TIMEOUT:-60}
SR_DIR=""
SR_SPOKEN=""
SR_MARK=0
SR_PIDS=()
SR_PROGRAM_PID=""
SR_ORCA_PID=""
# The release of Orca that speaks (its major version, 43 or 48), once
# sr_start has started it: each phrases some things in its own way.
SR_ORCA_RELEASE=""

# sr_adopt_orphans SCRIPT [ARGUMENT...]: starts the script again in a
# process space of its own, where it is the first process: Orca, which allows
# one instance a user, sees no Orca but the session's, whatever else runs on
# the machine; and the daemons that the session bus starts on demand (the
# accessibility bus and its registry), which outlive their parents, come back
# to the script, which reaps them. Where no such space can be made (a user
# without user name spaces), the script is started again as a subreaper
# instead, and sr_start skips when this user runs an Orca already.
sr_adopt_orphans() {
    [ -z "${SR_ADOPTING:-}" ] || return 0
    local spaces=(--pid --fork --mount-proc --kill-child)
    [ "$(id -u)" -eq 0 ] || spaces=(--user --map-current-user "${spaces[@]}")
    if unshare "${spaces[@]}" true 2>/dev/null; then
        SR_ADOPTING=1 exec unshare "${spaces[@]}" bash "$@"
    fi
    SR_ADOPTING=1 exec python3 -c '
import ctypes, os, sys
PR_SET_CHILD_SUBREAPER = 36
ctypes.CDLL(None).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)
os.execvp("bash", ["bash"] + sys.argv[1:])
' "$@"
}

# Waits up to SECONDS for the command to succeed, polling every 50 ms.
sr_wait_for() {
    local seconds=$1
    shift
    local polls=$((seconds * 20))
    until "$@"; do
        polls=$((polls - 1))
        [ "$polls" -gt 0 ] || return 1
        sleep 0.05
    done
}

sr_start() {
    local tool
    for tool in Xvfb dbus-daemon speech-dispatcher orca xdotool; do
        command -v "$tool" >/dev/null || xs_fail "$tool is not installed"
    done
    if pgrep -u "$(id -u)" -x orca >/dev/null; then
        printf 'SKIPPED: Orca runs already for this user, and it allows one instance a user\n' >&2
        exit 77
    fi
    XS_TIMEOUT=10 xs_start_x 1280x1024x24
    trap sr_cleanup EXIT
    SR_DIR=$XS_DIR
    export HOME="$SR_DIR/home"
    mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
    unset QT_ACCESSIBILITY
    XS_TIMEOUT=10 xs_start_session_bus "$XS_DIR"

    sr_start_speech
    [ -n "${SR_READER_LATER:-}" ] || sr_start_orca
}

# speech-dispatcher with the dummy voice, and libao's null driver for sound.
# Orca reaches it at its own socket and never starts one of its own.
sr_start_speech() {
    mkdir "$SR_DIR/speechd"
    printf '%s\n' 'AudioOutputMethod "libao"' 'AddModule "dummy" "sd_dummy" ""' \
        'DefaultModule dummy' >"$SR_DIR/speechd/speechd.conf"
    printf 'default_driver=null\n' >"$HOME/.libao"
    local socket="$SR_DIR/speechd.sock"
    speech-dispatcher --run-single --timeout 0 --communication-method unix_socket \
        --socket-path "$socket" --pid-file "$SR_DIR/speechd.pid" \
        --config-dir "$SR_DIR/speechd" --log-dir "$SR_DIR" >"$SR_DIR/speechd.out" 2>&1 &
    SR_PIDS+=($!)
    sr_wait_for 10 test -S "$socket" || xs_fail "speech-dispatcher did not start: $(<"$SR_DIR/speechd.out")"
    export SPEECHD_ADDRESS="unix_socket:$socket" SPEECHD_CMD=/bin/false
}

# Orca writes its debug file through a buffer of several kilobytes; it is
# started here with that file written line by line, so that what it says can
# be read at once.
sr_start_orca() {
    local orca line
    local -a interpreter
    orca=$(command -v orca)
    # "Orca version 48.1, ..." (Orca 48) or "43.1" (Orca 43).
    SR_ORCA_RELEASE=$("$orca" --version 2>/dev/null | grep -oE '[0-9]+' | head -n 1)
    [ -n "$SR_ORCA_RELEASE" ] || xs_fail "$orca gives no version"
    # "#!/usr/bin/python3" (Orca 43) or "#! /usr/bin/python3" (Orca 48): the
    # interpreter and its arguments, however spaced.
    line=$(head -n 1 "$orca")
    read -r -a interpreter <<<"${line#\#!}"
    [ "${#interpreter[@]}" -gt 0 ] || xs_fail "$orca names no interpreter"
    SR_SPOKEN="$SR_DIR/orca-debug.out"
    # shellcheck disable=SC2016 # Python, not shell
    "${interpreter[@]}" -c '
import builtins, runpy, sys
orca, debug_file = sys.argv[1:3]
real_open = builtins.open
def open_line_by_line(file, mode="r", *args, **kwargs):
    stream = real_open(file, mode, *args, **kwargs)
    if file == debug_file:
        stream.reconfigure(line_buffering=True)
    return stream
builtins.open = open_line_by_line
sys.argv = [orca, "--debug-file=" + debug_file]
runpy.run_path(orca, run_name="__main__")
' "$orca" "$SR_SPOKEN" >"$SR_DIR/orca.log" 2>&1 &
    SR_ORCA_PID=$!
    SR_PIDS+=("$SR_ORCA_PID")
    SR_MARK=0
    SR_TIMEOUT=$SR_START_TIMEOUT sr_expect "Orca starts" "Screen reader on." ||
        xs_fail "Orca did not start: $(<"$SR_DIR/orca.log")"
}

sr_start_program() {
    "$@" >"$SR_DIR/program.log" 2>&1 &
    SR_PROGRAM_PID=$!
}

# Ends the program if it still runs and prints its exit status.
sr_stop_program() {
    [ -n "$SR_PROGRAM_PID" ] || return 0
    kill "$SR_PROGRAM_PID" 2>/dev/null
    wait "$SR_PROGRAM_PID" 2>/dev/null
    SR_PROGRAM_PID=""
}

# True when the program has ended by itself within SECONDS.
sr_program_ends() {
    local polls=$(($1 * 20))
    while kill -0 "$SR_PROGRAM_PID" 2>/dev/null && [ "$(ps -o stat= -p "$SR_PROGRAM_PID")" != Z ]; do
        polls=$((polls - 1))
        [ "$polls" -gt 0 ] || return 1
        sleep 0.05
    done
    wait "$SR_PROGRAM_PID" 2>/dev/null
    SR_PROGRAM_PID=""
}

sr_cleanup() {
    sr_stop_program
    # Last started, first ended: Orca and speech-dispatcher; then the bus and
    # the display.
    local i pid
    for ((i = ${#SR_PIDS[@]} - 1; i >= 0; i--)); do
        pid=${SR_PIDS[i]}
        # Orca may hang in its own shutdown; the shell's notice of the kill
        # is of no interest.
        {
            kill "$pid"
            sr_wait_for 3 sr_gone "$pid" || kill -KILL "$pid"
            wait "$pid"
        } 2>/dev/null
    done
    XS_KEEP=${SR_KEEP:-${XS_KEEP:-}} xs_cleanup
}

sr_gone() {
    ! kill -0 "$1" 2>/dev/null || [ "$(ps -o stat= -p "$1")" = Z ]
}

# Prints what Orca has said, an utterance a line, without its voice.
sr_spoken() {
    grep -a "SPEECH OUTPUT: '" "$SR_SPOKEN" 2>/dev/null |
        sed -E "s/^.*SPEECH OUTPUT: '//; s/' ?(voice=[A-Za-z]+)? ?(\{.*\})?$//"
}

# From here on sr_expect looks at what is said next.
sr_mark() {
    SR_MARK=$(sr_spoken | wc -l)
    SR_MARK_LOG=$(wc -l <"$SR_SPOKEN")
}

sr_key() {
    xdotool key --delay 100 "$@"
}

sr_type() {
    xdotool type --delay 100 -- "$1"
}

# sr_answers NAME: true when the program answers a question on the
# accessibility bus, the name of its window, within SR_ANSWER_TIMEOUT seconds
# (default 5), and the name is NAME. A program that has stopped answering
# fails it; nothing waits for it longer.
sr_answers() {
    timeout "${SR_ANSWER_TIMEOUT:-5}" /usr/bin/python3 - "$SR_PROGRAM_PID" "$1" <<'PYTHON'
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

pid, name = int(sys.argv[1]), sys.argv[2]
desktop = Atspi.get_desktop(0)
desktop.set_cache_mask(Atspi.Cache.NONE)
for i in range(desktop.get_child_count()):
    app = desktop.get_child_at_index(i)
    if app is None or app.get_process_id() != pid:
        continue
    app.set_cache_mask(Atspi.Cache.NONE)
    names = [app.get_child_at_index(j).get_name() for j in range(app.get_child_count())]
    sys.exit(0 if name in names else 1)
sys.exit(1)
PYTHON
}

# True when LINE... have been said one after the other since the mark; the
# lines of SR_BETWEEN ("|" between them), where set, may come between two.
sr_said() {
    local -a said
    mapfile -t said < <(sr_spoken | tail -n +$((SR_MARK + 1)))
    local i j k
    for ((i = 0; i + $# <= ${#said[@]}; i++)); do
        k=$i
        for ((j = 1; j <= $#; j++)); do
            while ((j > 1 && k < ${#said[@]})) && [ -n "${SR_BETWEEN:-}" ] &&
                [[ "|$SR_BETWEEN|" == *"|${said[k]}|"* ]] && [ "${!j}" != "${said[k]}" ]; do
                k=$((k + 1))
            done
            if [ "$k" -ge "${#said[@]}" ] || [ "${said[k]}" != "${!j}" ]; then
                continue 2
            fi
            k=$((k + 1))
        done
        return 0
    done
    return 1
}

# sr_expect NAME LINE...: a check that Orca says LINE... one after the other
# since the mark, within SR_TIMEOUT seconds; false, and a failure of the
# case, when it does not.
sr_expect() {
    local name=$1
    shift
    sr_still_runs
    sr_wait_for "$SR_TIMEOUT" sr_said "$@" && return 0
    {
        printf 'FAIL: %s\n  expected to hear, one after the other:\n' "$name"
        printf '    %s\n' "$@"
        printf '  heard since the step began:\n'
        sr_spoken | tail -n +$((SR_MARK + 1)) | sed 's/^/    /'
        # What Orca was told meanwhile, and what the program wrote, name
        # most failures: an event never sent, or sent and not spoken.
        printf '  the events Orca took since then (the last 15):\n'
        tail -n +$((${SR_MARK_LOG:-0} + 1)) "$SR_SPOKEN" |
            grep -a 'EVENT MANAGER: [a-z-]*:[a-z]' | tail -n 15 | cut -c 1-160 | sed 's/^/    /'
        printf '  the program wrote (the last 10 lines):\n'
        tail -n 10 "$SR_DIR/program.log" | sed 's/^/    /'
    } >&2
    sr_still_runs
    xs_failed
}

# With Orca or the program gone, no later step can pass either: the case
# fails at once, and so does each after it.
sr_still_runs() {
    if [ -n "$SR_ORCA_PID" ] && sr_gone "$SR_ORCA_PID"; then
        xs_fail "Orca has ended: $(tail -n 20 "$SR_DIR/orca.log")"
    fi
    if [ -n "$SR_PROGRAM_PID" ] && sr_gone "$SR_PROGRAM_PID"; then
        xs_fail "the program has ended: $(tail -n 20 "$SR_DIR/program.log")"
    fi
    return 0
}
