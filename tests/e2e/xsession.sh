# Drives a program on a private X display with real input events.
#
# Source it from a bash script. Needs Xvfb (xvfb), xdotool, xclip, xwininfo
# and xprop (x11-utils); openbox only for xs_start_window_manager.
#
#   . tests/e2e/xsession.sh
#   xs_start_display                     # own Xvfb, DISPLAY exported, removed on exit
#   xs_load_form ui/Unit1.form            # control positions from the form definition
#   xs_run_case "sums" my_case           # my_case runs in a subshell of its own
#   xs_finish                            # prints "N passed, N failed", exits 0 or 1
#
#   my_case() {
#       xs_start_program build/app/summator
#       xs_wait_window "Сумматор"; local form=$XS_WINDOW
#       xs_wait_focus "$form"
#       xs_type '$FF'; xs_key Tab; xs_type 1
#       xs_click_control "$form" Button1
#       xs_read_field "$form" Edit3; xs_expect "sum" 256 "$XS_TEXT"
#   }
#
# Conventions:
# - A helper that finds something stores it in a variable (XS_WINDOW, XS_TEXT,
#   XS_FRAME, XS_STATUS) instead of printing it, so that it can end the case
#   with xs_fail: xs_fail exits the (sub)shell it runs in, which is the case's
#   subshell under xs_run_case. xs_expect records a failure and goes on.
# - Positions are client coordinates of a window: what the form definition
#   gives for its controls (not scaled: the display is made at 96 dpi).
# - Waits poll every 20 ms and give up after XS_TIMEOUT seconds (default 5).
# - Input goes to whichever window has the keyboard, as a user's would; there
#   is no window manager unless xs_start_window_manager starts one.
# - Reading a field types a marker at its end, copies all and removes the
#   marker again, so that an empty field reads as such: the field must be
#   editable, and it keeps the focus with the caret at its end.
# - The clipboard is read with xclip; the program that owns it must be running.
# - xs_start_display sets the script's EXIT trap. XS_KEEP=1 keeps the
#   session's folder, with the logs of Xvfb, openbox and each program start.

XS_TIMEOUT=${XS_TIMEOUT:-5}
XS_DIR=""
XS_XVFB_PID=""
XS_WM_PID=""
XS_PID=""
XS_LOG=""
XS_FAILURES=0
XS_PASSED=0
XS_FAILED=0
XS_WINDOW=""
XS_TEXT=""
XS_FRAME=""
XS_EXTENTS=""
XS_STATUS=""
declare -gA XS_CONTROLS=()

# Prints the message and ends the current case (or script).
xs_fail() {
    printf 'FAIL: %s\n' "$*" >&2
    exit 1
}

# xs_expect NAME EXPECTED ACTUAL: records a failure when they differ.
xs_expect() {
    if [ "$2" != "$3" ]; then
        printf 'FAIL: %s\n  expected: %q\n  actual:   %q\n' "$1" "$2" "$3" >&2
        XS_FAILURES=$((XS_FAILURES + 1))
    fi
}

# Starts Xvfb on a free display (SCREEN defaults to 1280x1024x24) and exports
# DISPLAY. Everything the session started is ended when the script exits.
xs_start_display() {
    local screen=${1:-1280x1024x24}
    XS_DIR=$(mktemp -d "${TMPDIR:-/tmp}/xsession.XXXXXX") || xs_fail "no temporary folder"
    trap xs_cleanup EXIT
    # The program sees none of the user's desktop settings.
    export XDG_RUNTIME_DIR="$XS_DIR/runtime" XDG_CONFIG_HOME="$XS_DIR/config" \
        XDG_CACHE_HOME="$XS_DIR/cache"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    export QT_QPA_PLATFORM=xcb
    unset WAYLAND_DISPLAY
    # -noreset: the server would reset, refusing clients, whenever the last
    # one leaves, as between two cases.
    Xvfb -displayfd 3 -screen 0 "$screen" -dpi 96 -nolisten tcp -noreset \
        3>"$XS_DIR/display" >"$XS_DIR/xvfb.log" 2>&1 &
    XS_XVFB_PID=$!
    local waited=0 display=""
    # Xvfb writes the number and a newline once it takes clients.
    until IFS= read -r display 2>/dev/null <"$XS_DIR/display"; do
        kill -0 "$XS_XVFB_PID" 2>/dev/null || xs_fail "Xvfb did not start: $(<"$XS_DIR/xvfb.log")"
        xs_tick waited || xs_fail "Xvfb gave no display"
    done
    export DISPLAY=":$display"
}

# Starts openbox with CONFIG (an rc.xml) and waits until it manages the screen.
xs_start_window_manager() {
    # openbox does not find a relative path, and falls back to its own.
    local config
    config=$(realpath "$1") || xs_fail "no $1"
    openbox --sm-disable --config-file "$config" >"$XS_DIR/openbox.log" 2>&1 &
    XS_WM_PID=$!
    local waited=0
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
        xs_tick waited || xs_fail "openbox did not start: $(<"$XS_DIR/openbox.log")"
    done
}

xs_cleanup() {
    xs_stop_program
    [ -n "$XS_WM_PID" ] && kill "$XS_WM_PID" 2>/dev/null && wait "$XS_WM_PID" 2>/dev/null
    [ -n "$XS_XVFB_PID" ] && kill "$XS_XVFB_PID" 2>/dev/null && wait "$XS_XVFB_PID" 2>/dev/null
    if [ -n "${XS_KEEP:-}" ]; then
        printf 'kept %s\n' "$XS_DIR" >&2
    elif [ -n "$XS_DIR" ]; then
        rm -rf "$XS_DIR"
    fi
    return 0
}

# xs_tick COUNTER_VARIABLE: sleeps one poll; fails once XS_TIMEOUT has passed.
xs_tick() {
    local -n ticks=$1
    ticks=$((ticks + 1))
    [ "$ticks" -le $((XS_TIMEOUT * 50)) ] || return 1
    sleep 0.02
}

# xs_start_program EXECUTABLE [ARGUMENT...]: its output goes to XS_LOG.
xs_start_program() {
    XS_LOG="$XS_DIR/program.$BASHPID.$RANDOM.log"
    "$@" >"$XS_LOG" 2>&1 &
    XS_PID=$!
}

# True while the program runs (a process that has ended but is not yet
# waited for does not count).
xs_running() {
    [ -n "$XS_PID" ] || return 1
    local stat
    { read -r stat <"/proc/$XS_PID/stat"; } 2>/dev/null || return 1
    stat=${stat##*) }
    [ "${stat%% *}" != Z ]
}

# Waits for the program to end by itself; its exit status goes to XS_STATUS.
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

# xs_wait_window NAME: waits for a mapped window whose name is exactly NAME.
xs_wait_window() {
    local name=$1 waited=0 window
    # xdotool matches a case-blind regular expression: narrow it, then compare.
    local pattern
    pattern="^$(printf '%s' "$name" | sed 's/[][\\.*^$?+(){}|]/\\&/g')\$"
    while :; do
        for window in $(xdotool search --onlyvisible --name "$pattern" 2>/dev/null); do
            if [ "$(xdotool getwindowname "$window" 2>/dev/null)" = "$name" ]; then
                XS_WINDOW=$window
                return 0
            fi
        done
        xs_tick waited || xs_fail "no window named '$name'"
    done
}

# xs_wait_gone WINDOW: waits until WINDOW is no longer mapped.
xs_wait_gone() {
    local waited=0
    while xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; do
        xs_tick waited || xs_fail "window $1 is still shown"
    done
}

# xs_wait_focus WINDOW: waits until WINDOW has the keyboard.
xs_wait_focus() {
    local waited=0
    until [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; do
        xs_tick waited || xs_fail "window $1 never got the keyboard"
    done
}

# xs_frame_geometry WINDOW: XS_FRAME becomes WIDTHxHEIGHT+LEFT+TOP of the
# window's outer frame, as the window manager reports it (_NET_FRAME_EXTENTS),
# and XS_EXTENTS "LEFT RIGHT TOP BOTTOM", the frame's edges; without a window
# manager, the window itself and "0 0 0 0".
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

# xs_wait_frame WINDOW GEOMETRY: waits until the frame is at GEOMETRY
# (as xs_frame_geometry gives it); XS_FRAME holds the last one seen.
xs_wait_frame() {
    local waited=0
    while xs_frame_geometry "$1" && [ "$XS_FRAME" != "$2" ]; do
        xs_tick waited || return 1
    done
}

# xs_wait_menu: waits for a popup menu to show, such as a window manager's
# window menu, which then has the keyboard.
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

# xs_load_form FORM: XS_CONTROLS[NAME] becomes "LEFT TOP WIDTH HEIGHT" for each
# object of the form definition that gives all four.
xs_load_form() {
    local name left top width height
    while read -r name left top width height; do
        XS_CONTROLS[$name]="$left $top $width $height"
    done < <(awk '
        $1 == "object" { name = $2; sub(":$", "", name); stack[++depth] = name; next }
        $1 == "end" { depth--; next }
        $2 == "=" && ($1 == "Left" || $1 == "Top" || $1 == "Width" || $1 == "Height") {
            value[stack[depth], $1] = $3; names[stack[depth]] = 1
        }
        END {
            for (n in names) {
                if ((n, "Left") in value && (n, "Top") in value && (n, "Width") in value &&
                    (n, "Height") in value) {
                    print n, value[n, "Left"], value[n, "Top"], value[n, "Width"], value[n, "Height"]
                }
            }
        }' "$1")
    [ ${#XS_CONTROLS[@]} -gt 0 ] || xs_fail "no controls in $1"
}

# xs_click WINDOW X Y [BUTTON]: clicks at client coordinates of WINDOW.
xs_click() {
    # The default delay after a click is a tenth of a second.
    xdotool mousemove --window "$1" "$2" "$3" click --delay 1 "${4:-1}" || xs_fail "cannot click in $1"
}

# xs_click_at X Y [BUTTON]: clicks at screen coordinates.
xs_click_at() {
    xdotool mousemove "$1" "$2" click --delay 1 "${3:-1}" || xs_fail "cannot click at $1,$2"
}

# xs_click_control WINDOW NAME: clicks the middle of a control of the form.
xs_click_control() {
    local place=${XS_CONTROLS[$2]:-}
    [ -n "$place" ] || xs_fail "no control $2 in the form definition"
    local left top width height
    read -r left top width height <<<"$place"
    xs_click "$1" $((left + width / 2)) $((top + height / 2))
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

# xs_clipboard: XS_TEXT becomes the clipboard's text, exactly.
xs_clipboard() {
    XS_TEXT=$(xclip -o -selection clipboard -t UTF8_STRING 2>/dev/null && printf x) ||
        xs_fail "nothing in the clipboard"
    XS_TEXT=${XS_TEXT%x}
}

# xs_copy KEY...: presses the keys that make the focused window copy, and
# waits until the clipboard holds what it copied; XS_TEXT becomes that.
xs_copy() {
    local sentinel="xsession sentinel $BASHPID $RANDOM" waited=0
    # xclip stays to serve the sentinel until the program takes the clipboard.
    printf '%s' "$sentinel" | xclip -i -selection clipboard -t UTF8_STRING >/dev/null 2>&1
    until xs_clipboard_is "$sentinel"; do
        xs_tick waited || xs_fail "cannot set the clipboard"
    done
    xs_key "$@"
    while xs_clipboard_is "$sentinel"; do
        xs_tick waited || xs_fail "'$*' copied nothing"
    done
    xs_clipboard
}

xs_clipboard_is() {
    [ "$(xclip -o -selection clipboard -t UTF8_STRING 2>/dev/null)" = "$1" ]
}

# xs_read_field WINDOW NAME: XS_TEXT becomes the text of the field NAME.
xs_read_field() {
    xs_click_control "$1" "$2"
    xs_key End
    xs_type '#'
    xs_copy ctrl+a ctrl+c
    xs_key End BackSpace
    [[ $XS_TEXT == *'#' ]] || xs_fail "field $2 copied '$XS_TEXT' without the marker"
    XS_TEXT=${XS_TEXT%'#'}
}

# xs_box_text WINDOW: XS_TEXT becomes the text of a message box that has the
# keyboard, as Ctrl+C copies it (caption, text and buttons between rules).
xs_box_text() {
    xs_wait_focus "$1"
    xs_copy ctrl+c
}

# xs_dismiss_box WINDOW: presses Return on the box and waits until it is gone.
xs_dismiss_box() {
    xs_wait_focus "$1"
    xs_key Return
    xs_wait_gone "$1"
}

# xs_run_case NAME FUNCTION [ARGUMENT...]: runs the case in a subshell; the
# program it started is ended with it, and its output shown if it failed.
xs_run_case() {
    local name=$1
    shift
    printf -- '--- %s\n' "$name"
    (
        XS_FAILURES=0
        trap xs_end_case EXIT
        "$@"
        [ "$XS_FAILURES" -eq 0 ]
    )
    if [ $? -eq 0 ]; then
        XS_PASSED=$((XS_PASSED + 1))
        printf 'ok: %s\n' "$name"
    else
        XS_FAILED=$((XS_FAILED + 1))
        printf 'FAILED: %s\n' "$name"
    fi
}

xs_end_case() {
    local status=$?
    xs_stop_program
    if [ "$status" -ne 0 ] && [ -n "$XS_LOG" ] && [ -s "$XS_LOG" ]; then
        printf 'program output:\n' >&2
        cat "$XS_LOG" >&2
    fi
}

# Prints the tally and exits: 0 when every case passed.
xs_finish() {
    printf '%d passed, %d failed\n' "$XS_PASSED" "$XS_FAILED"
    [ "$XS_FAILED" -eq 0 ] && [ "$XS_PASSED" -gt 0 ]
    exit
}
