#!/usr/bin/env bash
# Сумматор under a storm of random real input on a private X display: keys,
# clicks on every control, pastes of random texts, Tab, Return and Esc, in
# rounds that each end in "=". Every "=" must end in the right sum or in one
# error box that quotes the right addend, the program must never crash or
# stop answering, and its resident memory must not keep growing.
#   monkey_test.sh EXECUTABLE FORM_DEFINITION [ROUNDS]
# MONKEY_SEED repeats a run; a failure prints the seed it ran with.
set -uo pipefail
here=$(dirname "$0")
. "$here/../e2e/xsession.sh"
. "$here/../e2e/summator.sh"

summator_setup "${1:?usage: monkey_test.sh EXECUTABLE FORM_DEFINITION [ROUNDS]}" \
    "${2:?usage: monkey_test.sh EXECUTABLE FORM_DEFINITION [ROUNDS]}"
rounds=${3:-50}
seed=${MONKEY_SEED:-20241222}
RANDOM=$seed
events_per_round=50
# Growth of the resident memory allowed from the middle of the run to its end,
# once caches have filled: above the noise (some hundred KiB when a long paste
# widens the toolkit's buffers), below what keeping a KiB per event would add.
# Smaller leaks are the sanitizer run's to find.
growth_allowed_kib=1024

tab_order=(Edit1 Edit2 Button1 Edit3 Button2 Button3)
# Clicked during a round: every control but "=", which ends the round, and
# "Выход", which ends the run.
clickable=(Label1 Label2 Label3 Label4 Edit1 Edit2 Edit3 Button3)
character_keys=(0 1 2 3 4 5 6 7 8 9 a b c d e f A B C D E F x X dollar plus minus space
    g z comma period Cyrillic_a)
editing_keys=(BackSpace Delete Left Right Home End shift+Home shift+End ctrl+a ctrl+z)
# Pasted texts are drawn from this: the integer grammar's own characters, a
# tab, other punctuation and letters outside ASCII.
alphabet=(' ' ' ' ' ' 0 0 1 2 3 4 5 6 7 8 9 a b c d e f A B C D E F x X '$' + - $'\t' ',' . ';' g G _ П р)

focus=Edit1  # the control that should have the keyboard
events=0
presses=0
boxes=0
memory=()

# pick ARRAY: REPLY becomes a random element.
pick() {
    local -n items=$1
    REPLY=${items[RANDOM % ${#items[@]}]}
}

# What Tab (step 1) or Shift+Tab (step -1) gives the focus to.
tab_from() {
    local i
    for i in "${!tab_order[@]}"; do
        if [ "${tab_order[i]}" = "$focus" ]; then
            focus=${tab_order[(i + $1 + ${#tab_order[@]}) % ${#tab_order[@]}]}
            return
        fi
    done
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
    local text=$REPLY waited=0
    printf '%s' "$text" | xclip -i -selection clipboard -t UTF8_STRING >/dev/null 2>&1
    until xs_clipboard_is "$text"; do
        xs_tick waited || xs_fail "cannot set the clipboard"
    done
}

# Fills `batch` with xdotool commands for N random events, following where
# the focus goes. Nothing in a batch presses "=" or "Выход".
random_batch() {
    batch=()
    local n=$1 roll left top width height x y
    while ((n-- > 0)); do
        roll=$((RANDOM % 100))
        if ((roll < 40)); then
            pick character_keys
            # Space presses a focused button.
            if [ "$REPLY" = space ] && [[ $focus == Button[12] ]]; then
                REPLY=Escape
            fi
            batch+=(key --delay 2 "$REPLY")
        elif ((roll < 55)); then
            pick editing_keys
            batch+=(key --delay 2 "$REPLY")
            # On a button, as on the platform, the arrow keys move the focus
            # along the tab order.
            if [[ $focus == Button* ]]; then
                case $REPLY in
                    Left) tab_from -1 ;;
                    Right) tab_from 1 ;;
                esac
            fi
        elif ((roll < 65)); then
            if ((RANDOM % 2)); then
                batch+=(key --delay 2 Tab)
                tab_from 1
            else
                batch+=(key --delay 2 shift+Tab)
                tab_from -1
            fi
        elif ((roll < 70)); then
            # Return computes nothing in a field, but presses a button.
            [[ $focus == Button[12] ]] && continue
            batch+=(key --delay 2 Return)
        elif ((roll < 75)); then
            batch+=(key --delay 2 Escape)
        elif ((roll < 90)); then
            pick clickable
            read -r left top width height <<<"${XS_CONTROLS[$REPLY]}"
            x=$((left + 1 + RANDOM % (width - 2)))
            y=$((top + 1 + RANDOM % (height - 2)))
            batch+=(mousemove --window "$form" "$x" "$y")
            if ((RANDOM % 5)); then
                batch+=(click --delay 1 1)
            else
                batch+=(click --repeat 2 --delay 40 1)
            fi
            [[ $REPLY == Label* ]] || focus=$REPLY
        elif ((roll < 95)); then
            batch+=(key --delay 2 ctrl+v)
        elif ((RANDOM % 2)); then
            batch+=(key --delay 2 ctrl+c)
        else
            batch+=(key --delay 2 ctrl+x)
        fi
        events=$((events + 1))
    done
}

# to_integer TEXT: VALUE becomes the integer that TEXT spells, by the rules
# of the conversion; fails when TEXT is none.
to_integer() {
    local LC_ALL=C text=$1 sign digits significant
    if [[ $text =~ ^\ *([+-]?)(\$|[xX]|0[xX])([0-9A-Fa-f]+)$ ]]; then
        sign=${BASH_REMATCH[1]} digits=${BASH_REMATCH[3]}
        significant=${digits#"${digits%%[!0]*}"}
        ((${#significant} <= 8)) || return 1
        VALUE=$((16#${significant:-0}))
        [ "$sign" = - ] && VALUE=$(((1 << 32) - VALUE))
        VALUE=$((VALUE % (1 << 32)))
        ((VALUE >= 1 << 31)) && VALUE=$((VALUE - (1 << 32)))
        return 0
    fi
    if [[ $text =~ ^\ *([+-]?)([0-9]+)$ ]]; then
        sign=${BASH_REMATCH[1]} digits=${BASH_REMATCH[2]}
        significant=${digits#"${digits%%[!0]*}"}
        ((${#significant} <= 10)) || return 1
        VALUE=$((10#${significant:-0}))
        if [ "$sign" = - ]; then
            ((VALUE <= 2147483648)) || return 1
            VALUE=$((-VALUE))
        else
            ((VALUE <= 2147483647)) || return 1
        fi
        return 0
    fi
    return 1
}

# REPLY becomes a random text that is an integer: decimal or hexadecimal with
# any prefix, with or without sign, spaces and leading zeros, often at the
# edges of the range, where sums wrap around.
random_integer() {
    local edges=(0 1 2147483647 2147483648 4294967295 80000000 7FFFFFFF FFFFFFFF)
    local digits
    if ((RANDOM % 2)); then
        pick edges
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
        pick prefixes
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
    for field in Edit1 Edit2; do
        random_integer
        set_field "$field" "$REPLY"
        focus=$field
    done
}

resident_kib() {
    awk '/^VmRSS:/ { print $2 }' "/proc/$XS_PID/status"
}

# Reads the three fields, presses "=" by mouse or keyboard, and checks that
# it gives the sum, or one box that quotes the first addend that is not an
# integer while the sum field stays as it was.
press_equals() {
    local round=$1
    xs_read_field "$form" Edit1
    local first=$XS_TEXT
    xs_read_field "$form" Edit2
    local second=$XS_TEXT
    focus=Edit2
    local expected_box="" a b sum_before
    if ! to_integer "$first"; then
        expected_box="'$first' is not a valid integer value."
    else
        a=$VALUE
        if ! to_integer "$second"; then
            expected_box="'$second' is not a valid integer value."
        else
            b=$VALUE
        fi
    fi
    if [ -n "$expected_box" ]; then
        xs_read_field "$form" Edit3
        sum_before=$XS_TEXT
        focus=Edit3
    fi

    # From either field, "=" is one Tab away: forward from Edit2, back from Edit3.
    local towards=Tab
    [ "$focus" = Edit3 ] && towards=shift+Tab
    case $((RANDOM % 3)) in
        0) xs_click_control "$form" Button1 ;;
        1) xs_key "$towards" Return ;;
        2) xs_key "$towards" space ;;
    esac
    focus=Button1
    presses=$((presses + 1))

    if [ -n "$expected_box" ]; then
        boxes=$((boxes + 1))
        xs_wait_window "$title"
        local box=$XS_WINDOW
        xs_expect "round $round: one box" 1 "$(xdotool search --onlyvisible --name "^$title\$" | wc -l)"
        xs_box_text "$box"
        xs_expect "round $round: the box" "$rule
$title
$rule
$expected_box
$rule
OK   
$rule
" "$XS_TEXT"
        case $((RANDOM % 3)) in
            0) xs_key Return ;;
            1) xs_key Escape ;;
            2) xs_key space ;;
        esac
        xs_wait_gone "$box"
        xs_wait_focus "$form"
        xs_expect "round $round: no second box" "" "$(shown_box)"
        xs_read_field "$form" Edit3
        xs_expect "round $round: the sum field after the box" "$sum_before" "$XS_TEXT"
    else
        local sum
        sum=$(((a + b) % (1 << 32)))
        ((sum >= 1 << 31)) && sum=$((sum - (1 << 32)))
        ((sum < -(1 << 31))) && sum=$((sum + (1 << 32)))
        xs_read_field "$form" Edit3
        xs_expect "round $round: the sum of '$first' and '$second'" "$sum" "$XS_TEXT"
        xs_expect "round $round: no box" "" "$(shown_box)"
    fi
    focus=Edit3
}

median_of() {
    printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

storm() {
    start
    local round started=$SECONDS
    for ((round = 1; round <= rounds; round++)); do
        ((RANDOM % 2)) && offer_paste
        random_batch "$events_per_round"
        xdotool "${batch[@]}" || xs_fail "round $round: xdotool could not send the events"
        ((RANDOM % 5 < 3)) && type_integers
        xs_running || xs_fail "round $round: the program ended (seed $seed)"
        press_equals "$round"
        xs_running || xs_fail "round $round: the program ended after = (seed $seed)"
        memory+=("$(resident_kib)")
        [ "$XS_FAILURES" -eq 0 ] || xs_fail "round $round went wrong (seed $seed)"
    done

    local quarter=$((rounds / 4))
    local middle end
    middle=$(median_of "${memory[@]:quarter:quarter}")
    end=$(median_of "${memory[@]: -quarter}")
    printf '%d random events and %d presses of =, %d of them ending in an error box, in %d s\n' \
        "$events" "$presses" "$boxes" $((SECONDS - started))
    printf 'resident memory: %d KiB in the middle of the run, %d KiB at its end\n' "$middle" "$end"
    # AddressSanitizer holds freed memory back in quarantine, so there the
    # growth says nothing; its leak check at the end of the program stands in.
    if grep -q libasan "/proc/$XS_PID/maps"; then
        printf 'growth not judged: the program runs under AddressSanitizer\n'
    elif ((end - middle > growth_allowed_kib)); then
        xs_fail "resident memory grew by $((end - middle)) KiB (seed $seed)"
    fi

    xs_click_control "$form" Button2
    xs_wait_exit
    xs_expect "exit status after the storm" 0 "$XS_STATUS"
}

xs_run_case "random input never breaks the adder" storm
xs_finish
