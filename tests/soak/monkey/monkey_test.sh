#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Summator developers
# SPDX-License-Identifier: MIT
# Сумматор under a storm of random real input on a private X display: keys,
# clicks on every control, pastes of random texts, Tab, Return and Esc, in
# rounds that each end in "=". Every "=" must end in the sum that the
# reference gives or in one error box that quotes the right addend, the
# program must never crash or stop answering, and its resident memory must
# not keep growing.
#   monkey_test.sh EXECUTABLE REFERENCE_SUM [ROUNDS]
# REFERENCE_SUM prints what "=" gives for two texts (tests/soak/monkey/ReferenceSum).
# MONKEY_SEED repeats a run; a failure prints the seed it ran with.
#
# The keys are aimed by what the accessibility bus says has the focus: Space
# and Return never go to "=" or "Выход" during a round, and a key that moves
# the focus is followed by a wait for the bus to show it moved, which also
# tells that the program has handled everything sent before.
set -uo pipefail
here=$(dirname "$0")
. "$here/../../support/desktop.sh"
. "$here/../../support/summator.sh"

usage="usage: monkey_test.sh EXECUTABLE REFERENCE_SUM [ROUNDS]"
summator_setup "${1:?$usage}"
reference_sum=${2:?$usage}
rounds=${3:-50}
seed=${MONKEY_SEED:-20241222}
RANDOM=$seed
events_per_round=50
# Growth of the resident memory allowed from the second quarter of the run to
# its last, once caches have filled: above the noise, far below what keeping
# even a quarter of a KiB for each event would add. Smaller leaks are the
# sanitizer run's to find. Memory is measured only after rounds that leave
# short texts in the fields: the toolkit rightly holds memory in proportion to
# a field's text, and pastes can leave thousands of characters there.
# A leak grows the memory all along, in the third quarter as in the last,
# while a store of the toolkit's that is enlarged once, at some paste, grows
# it by one step of about a MiB, in one of them (seen in one short run in a
# few on a loaded machine). So the growth judged is twice the smaller of the
# two quarters' rises, and one step is allowed up to a ceiling.
growth_allowed_kib=1024
step_allowed_kib=4096
short_fields=64

character_keys=(0 1 2 3 4 5 6 7 8 9 a b c d e f A B C D E F x X dollar plus minus space
    g z comma period Cyrillic_a)
editing_keys=(BackSpace Delete Left Right Home End shift+Home shift+End ctrl+a ctrl+z)
# Pasted texts are drawn from this: the integer grammar's own characters, a
# tab, other punctuation and letters outside ASCII.
alphabet=(' ' ' ' ' ' 0 0 1 2 3 4 5 6 7 8 9 a b c d e f A B C D E F x X '$' + - $'\t' ',' . ';' g G _ П р)

events=0
presses=0
boxes=0
memory_second_quarter=()
memory_third_quarter=()
memory_last_quarter=()
field_lengths=0  # the characters in the three fields after the last "="
targets=()  # "ROLE:NAME LEFT TOP WIDTH HEIGHT" of every control that may be clicked
pending=()  # xdotool commands not sent yet

# pick WORD...: REPLY becomes one of the words, at random.
pick() {
    shift $((RANDOM % $#))
    REPLY=$1
}

random_text() {
    local length=$1 text="" i
    for ((i = 0; i < length; i++)); do
        text+=${alphabet[RANDOM % ${#alphabet[@]}]}
    done
    REPLY=$text
}

# Puts a random text, mostly short, now and then long, on the clipboard.
offer_paste() {
    local roll=$((RANDOM % 100)) length
    if ((roll < 80)); then
        length=$((RANDOM % 30))
    elif ((roll < 95)); then
        length=$((30 + RANDOM % 300))
    else
        length=$((1000 + RANDOM % 3000))
    fi
    random_text "$length"
    xs_offer_clipboard "$REPLY"
}

# Sends the events gathered so far in one go.
flush() {
    [ ${#pending[@]} -eq 0 ] && return 0
    xdotool "${pending[@]}" || xs_fail "xdotool could not send the events (seed $seed)"
    pending=()
}

on_a_pressing_button() {
    [ "$XS_FOCUS" = "$equals" ] || [ "$XS_FOCUS" = "$quit" ]
}

# Sends KEY, which moves the focus, and waits for the bus to show it moved.
move_focus_by_key() {
    pending+=(key --delay 2 "$1")
    flush
    xs_wait_focus_moves
}

# Clicks (once or twice) at a random point of a control from `targets`.
click_somewhere() {
    pick "${targets[@]}"
    local control=${REPLY% * * * *} left top width height
    read -r left top width height <<<"${REPLY##"$control" }"
    local x=$((left + 1 + RANDOM % (width - 2))) y=$((top + 1 + RANDOM % (height - 2)))
    pending+=(mousemove "$x" "$y")
    if ((RANDOM % 5)); then
        pending+=(click --delay 1 1)
    else
        pending+=(click --repeat 2 --delay 40 1)
    fi
    # A click on a label moves no focus; one on a field or a button does.
    if [[ $control != label:* ]]; then
        flush
        xs_wait_focus "$control"
    fi
}

# N random events. Between two moves of the focus the events go out in one
# batch; nothing presses "=" or "Выход".
random_events() {
    local n=$1 roll
    xs_focus
    while ((n-- > 0)); do
        roll=$((RANDOM % 100))
        if ((roll < 40)); then
            pick "${character_keys[@]}"
            # Space presses a focused button.
            if [ "$REPLY" = space ] && on_a_pressing_button; then
                REPLY=Escape
            fi
            pending+=(key --delay 2 "$REPLY")
        elif ((roll < 55)); then
            pick "${editing_keys[@]}"
            # On a button the arrow keys move the focus along the tab order.
            if [[ $XS_FOCUS == "push button:"* ]] && [[ $REPLY == Left || $REPLY == Right ]]; then
                move_focus_by_key "$REPLY"
            else
                pending+=(key --delay 2 "$REPLY")
            fi
        elif ((roll < 65)); then
            if ((RANDOM % 2)); then
                move_focus_by_key Tab
            else
                move_focus_by_key shift+Tab
            fi
        elif ((roll < 70)); then
            # Return computes nothing in a field, but presses a button.
            if on_a_pressing_button; then
                pending+=(key --delay 2 Escape)
            else
                pending+=(key --delay 2 Return)
            fi
        elif ((roll < 75)); then
            pending+=(key --delay 2 Escape)
        elif ((roll < 90)); then
            click_somewhere
        elif ((roll < 95)); then
            pending+=(key --delay 2 ctrl+v)
        elif ((RANDOM % 2)); then
            pending+=(key --delay 2 ctrl+c)
        else
            pending+=(key --delay 2 ctrl+x)
        fi
        events=$((events + 1))
    done
    flush
}

# REPLY becomes a random text that is an integer: decimal or hexadecimal with
# any prefix, with or without sign, spaces and leading zeros, often at the
# edges of the range, where sums wrap around.
random_integer() {
    local edges=(0 1 2147483647 2147483648 4294967295 80000000 7FFFFFFF FFFFFFFF)
    local digits
    if ((RANDOM % 2)); then
        pick "${edges[@]}"
        digits=$REPLY
    else
        digits=$((RANDOM * RANDOM % 1000000))
    fi
    local sign=""
    case $((RANDOM % 3)) in
        1) sign=- ;;
        2) sign=+ ;;
    esac
    local spaces=""
    ((RANDOM % 4)) || spaces="  "
    local zeros=""
    ((RANDOM % 4)) || zeros=000
    if [[ $digits == *[A-F]* ]] || ((RANDOM % 3 == 0)); then
        local prefixes=('$' x X 0x 0X)
        pick "${prefixes[@]}"
        [[ $digits == *[A-F]* ]] || digits=$(printf '%X' "$digits")
        ((${#digits} <= 8)) || digits=FFFFFFFF
        ((RANDOM % 2)) && digits=${digits,,}
        REPLY="$spaces$sign$REPLY$zeros$digits"
    else
        # A decimal text past the range is still worth a press of "=".
        REPLY="$spaces$sign$zeros$digits"
    fi
}

# Types a random integer into both addends, as a user would, so that "="
# has sums to give and not only boxes.
type_integers() {
    local field
    for field in "$first" "$second"; do
        random_integer
        set_field "$field" "$REPLY"
    done
}

resident_kib() {
    awk '/^VmRSS:/ { print $2 }' "/proc/$XS_PID/status"
}

# Takes the focus to "=" by Tab or Shift+Tab, whichever is shorter from where
# it is; at least one step, so that the program has handled all input sent
# before when this returns.
tab_to_equals() {
    xs_focus
    local key=Tab
    case $XS_FOCUS in
        "$sum" | "$quit") key=shift+Tab ;;
    esac
    move_focus_by_key "$key"
    local steps=0
    while [ "$XS_FOCUS" != "$equals" ]; do
        ((++steps < 6)) || xs_fail "Tab never reaches = (seed $seed)"
        move_focus_by_key "$key"
    done
}

# Reads the fields, presses "=" by mouse or keyboard, and checks that it gives
# the reference's sum, or one box that quotes the first addend that is not an
# integer while every field stays as it was.
press_equals() {
    local round=$1
    tab_to_equals
    xs_text "$first"
    local a=$XS_TEXT
    xs_text "$second"
    local b=$XS_TEXT
    xs_text "$sum"
    local sum_before=$XS_TEXT
    local outcome
    outcome=$("$reference_sum" "$a" "$b") || xs_fail "round $round: $reference_sum failed"

    case $((RANDOM % 3)) in
        0) xs_click "$equals" ;;
        1) xs_key Return ;;
        2) xs_key space ;;
    esac
    presses=$((presses + 1))

    case $outcome in
        "invalid 1" | "invalid 2")
            local quoted=$a
            [ "$outcome" = "invalid 2" ] && quoted=$b
            boxes=$((boxes + 1))
            xs_alert "$title"
            xs_expect "round $round: the box" "$(shown_message "$quoted")" \
                "$XS_ALERT_TEXT"
            shown_boxes
            xs_expect "round $round: one box" 1 "$XS_COUNT"
            xs_wait_focus "push button:OK"
            local keys=(Return Escape space)
            pick "${keys[@]}"
            xs_key "$REPLY"
            xs_wait_gone "$box"
            xs_wait_focus "$equals"
            expect_field "$sum" "$sum_before" "round $round: the sum field after the box"
            ;;
        *)
            # The focus goes on to the sum field only if no box holds it.
            xs_key Tab
            xs_wait_focus "$sum"
            expect_field "$sum" "$outcome" "round $round: the sum of '$a' and '$b'"
            ;;
    esac
    expect_field "$first" "$a" "round $round: the first addend after ="
    expect_field "$second" "$b" "round $round: the second addend after ="
    xs_text "$sum"
    field_lengths=$((${#a} + ${#b} + ${#XS_TEXT}))
}

median_of() {
    printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

storm() {
    start
    xs_controls "$window"
    local control
    for control in "${XS_CONTROLS[@]}"; do
        case ${control% * * * *} in
            "$equals" | "$quit") ;;
            *) targets+=("$control") ;;
        esac
    done
    [ ${#targets[@]} -eq 8 ] || xs_fail "eight controls to click, not: ${targets[*]}"

    local round started=$SECONDS
    for ((round = 1; round <= rounds; round++)); do
        ((RANDOM % 2)) && offer_paste
        random_events "$events_per_round"
        ((RANDOM % 5 < 3)) && type_integers
        xs_running || xs_fail "round $round: the program ended (seed $seed)"
        press_equals "$round"
        xs_running || xs_fail "round $round: the program ended after = (seed $seed)"
        if ((field_lengths < short_fields)); then
            if ((round > rounds / 4 && round <= rounds / 2)); then
                memory_second_quarter+=("$(resident_kib)")
            elif ((round > rounds / 2 && round <= rounds * 3 / 4)); then
                memory_third_quarter+=("$(resident_kib)")
            elif ((round > rounds * 3 / 4)); then
                memory_last_quarter+=("$(resident_kib)")
            fi
        fi
        # shellcheck disable=SC2031  # the case's own count, in the case's subshell
        [ "$XS_FAILURES" -eq 0 ] || xs_fail "round $round went wrong (seed $seed)"
    done

    printf '%d random events and %d presses of =, %d of them ending in an error box, in %d s\n' \
        "$events" "$presses" "$boxes" $((SECONDS - started))
    if [ ${#memory_second_quarter[@]} -eq 0 ] || [ ${#memory_third_quarter[@]} -eq 0 ] ||
        [ ${#memory_last_quarter[@]} -eq 0 ]; then
        xs_fail "no round with short fields to measure memory after (seed $seed)"
    fi
    local second third last steady
    second=$(median_of "${memory_second_quarter[@]}")
    third=$(median_of "${memory_third_quarter[@]}")
    last=$(median_of "${memory_last_quarter[@]}")
    printf 'resident memory (median over %d, %d and %d rounds with short fields): %d KiB in the second quarter of the run, %d KiB in the third, %d KiB in the last\n' \
        ${#memory_second_quarter[@]} ${#memory_third_quarter[@]} ${#memory_last_quarter[@]} \
        "$second" "$third" "$last"
    steady=$((third - second < last - third ? third - second : last - third))
    ((steady > 0)) || steady=0
    # AddressSanitizer holds freed memory back in quarantine, so there the
    # growth says nothing; its leak check at the end of the program stands in.
    # GCC links its runtime as a library, clang into the executable.
    if grep -q libasan "/proc/$XS_PID/maps" || grep -qa __asan_init "/proc/$XS_PID/exe"; then
        printf 'growth not judged: the program runs under AddressSanitizer\n'
    elif ((2 * steady > growth_allowed_kib)); then
        xs_fail "resident memory grew by $((third - second)) and $((last - third)) KiB in the third and last quarters (seed $seed)"
    elif ((last - second > step_allowed_kib)); then
        xs_fail "resident memory grew by $((last - second)) KiB (seed $seed)"
    fi

    xs_click "$quit"
    xs_wait_exit
    xs_expect "exit status after the storm" 0 "$XS_STATUS"
}

xs_run_case "random input never breaks the adder" storm
xs_finish
