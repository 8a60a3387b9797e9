#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Summator developers
# SPDX-License-Identifier: MIT
# What a screen reader asks of a field's text, asked through the
# accessibility bus of a private X display: in each field, for each text of a
# table, the text at, before and after every offset, by every kind of
# boundary. No answer may take over 100 ms, every answer is the text between
# the offsets it names, and the window still answers afterwards. A
# character's box stays where it is drawn whether the caret is at the start
# or at the end. Texts are pasted, and the caret moved, by keys.
#   text_questions_test.sh EXECUTABLE
# shellcheck disable=SC2317  # the cases are called through xs_run_case
set -uo pipefail
here=$(dirname "$0")
# shellcheck source-path=SCRIPTDIR source=../support/desktop.sh
. "$here/../support/desktop.sh"
# shellcheck source-path=SCRIPTDIR source=../support/summator.sh
. "$here/../support/summator.sh"

summator_setup "${1:?usage: text_questions_test.sh EXECUTABLE}"

limit_ms=100
# NAME TEXT, the texts of the table; the bound's text is added below. The combining
# mark is written as its UTF-8 bytes, whatever the shell's locale.
texts=(
    "empty" ""
    "hexadecimal" '$FF'
    "a leading space" " 42"
    "a sign" "-5"
    "digits" "123"
    "right to left" "שלום 123"
    "a character beyond 16 bits" "a😀b"
    "digits beyond 16 bits" "𝟘𝟙 12"
    "a combining mark" $'e\xcc\x81x'
)

# paste FIELD TEXT: replaces the field's text with TEXT, pasted.
paste() {
    xs_click "$1"
    xs_wait_focus "$1"
    xs_key ctrl+a BackSpace
    if [ -n "$2" ]; then
        xs_offer_clipboard "$2"
        xs_key ctrl+v
    fi
    xs_expect_text "$1" "$2"
}

# ask FIELD NAME MOST: every question of the table, of at most MOST offsets.
ask() {
    xs_ask text_questions "$1" "$limit_ms" "$3"
    local asked=${XS_REPLY[0]} hung=${XS_REPLY[1]} wrong=${XS_REPLY[2]} slowest=${XS_REPLY[3]}
    printf '%s, %s: %d questions, %d hung, %d wrong, the slowest %s ms\n' \
        "$1" "$2" "$asked" "$hung" "$wrong" "$slowest"
    local fault
    for fault in "${XS_REPLY[@]:4}"; do
        printf '  %s\n' "$fault"
    done
    xs_expect "$1, $2: questions hung" 0 "$hung"
    xs_expect "$1, $2: questions answered wrongly" 0 "$wrong"
}

# The window answers: "Очистить" empties the fields.
still_answers() {
    xs_click "$clear"
    xs_expect_text "$first" "" "after the questions"
    xs_expect_text "$sum" "" "after the questions"
}

every_question() {
    start
    local field i
    for field in "$first" "$second" "$sum"; do
        for ((i = 0; i < ${#texts[@]}; i += 2)); do
            paste "$field" "${texts[i + 1]}"
            ask "$field" "${texts[i]}" 1000
        done
        still_answers
    done
}

# The fields' bound of short sentences (100,000 characters), pasted from a
# file: the shell would take long over so long a text.
at_the_bound() {
    local text="$XS_DIR/at_the_bound" field
    sentences "$text" 100000
    start
    for field in "$first" "$second" "$sum"; do
        xs_paste_file "$field" "$text" 100000
        ask "$field" "the bound" 40
        still_answers
    done
}

# a😀b is three characters, and no box moves with the caret.
boxes_stay() {
    start
    paste "$first" "a😀b"
    xs_ask boxes "$first"
    xs_expect "the characters of a😀b" 3 "${#XS_REPLY[@]}"
    local i boxes
    for ((i = 2; i < ${#texts[@]}; i += 2)); do
        paste "$first" "${texts[i + 1]}"
        xs_key Home
        xs_ask boxes "$first"
        boxes=("${XS_REPLY[@]}")
        xs_key End
        xs_ask boxes "$first"
        xs_expect "${texts[i]}: the boxes with the caret at the end as at the start" \
            "${boxes[*]}" "${XS_REPLY[*]}"
    done
}

# resident_kib: the program's resident memory.
resident_kib() {
    awk '/^VmRSS:/ {print $2}' "/proc/$XS_PID/status"
}

# timed ROW COMMAND ARGUMENT...: the reader's command within the limit.
timed() {
    local row=$1
    shift
    xs_ask timed "$@"
    local ms=${XS_REPLY[0]}
    XS_REPLY=("${XS_REPLY[@]:1}")
    printf '%s: %s ms\n' "$row" "$ms"
    xs_expect "$row within $limit_ms ms" 1 "$(awk -v ms="$ms" -v limit="$limit_ms" \
        'BEGIN {print (ms <= limit) ? 1 : 0}')"
}

# A client's numbers cost nothing: the widest ranges' boxes, and an insertion
# whose length names two thousand million characters, are answered at once,
# and memory stays within 64 MiB of what it was.
widest_numbers() {
    start
    local idle text
    idle=$(resident_kib)
    for text in "" "12345"; do
        paste "$first" "$text"
        timed "'$text': the box of the widest range" range_box "$first" -2147483648 2147483647
        timed "'$text': the box of (0, 10^9)" range_box "$first" 0 1000000000
        timed "'$text': insert x, 2^31 - 1 long" insert "$first" 0 x 2147483647
        xs_expect "'$text': the insertion done" true "${XS_REPLY[0]}"
        xs_expect_text "$first" "x$text" "the insertion of x, 2^31 - 1 long"
        timed "'$text': insert x, -1 long" insert "$first" 2147483647 y -1
        xs_expect_text "$first" "x${text}y" "the insertion of y, -1 long, at 2^31 - 1"
    done
    local rise=$((($(resident_kib) - idle) / 1024))
    printf 'memory up %s MiB\n' "$rise"
    xs_expect "memory within 64 MiB of its idle size" 1 "$((rise <= 64 ? 1 : 0))"
    still_answers
}

xs_run_case "every question in every field is answered at once, rightly" every_question
xs_run_case "the widest numbers are answered at once" widest_numbers
xs_run_case "the questions at the bound are answered at once, rightly" at_the_bound
xs_run_case "a character's box does not move with the caret" boxes_stay
xs_finish
