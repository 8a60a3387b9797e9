#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Summator developers
# SPDX-License-Identifier: MIT
# A field's text as a client of the accessibility bus asks for it, answered
# by the assistive technologies' definition of each boundary
# (atspi_text_get_text_at_offset, atspi_text_get_string_at_offset): a word
# start runs to the next word's start, a word end from the end before it, a
# granularity from its unit's start to the next one's start; a
# character is one code point, a combining mark too; the character at an
# offset is its code point; a range's box holds the characters up to, not
# including, its end. Each expected answer is written out from the
# definition. Texts are pasted by keys.
#   bus_definitions_test.sh EXECUTABLE
set -uo pipefail
here=$(dirname "$0")
# shellcheck source-path=SCRIPTDIR source=../support/desktop.sh
. "$here/../support/desktop.sh"
# shellcheck source-path=SCRIPTDIR source=../support/summator.sh
. "$here/../support/summator.sh"

summator_setup "${1:?usage: bus_definitions_test.sh EXECUTABLE}"

# paste TEXT: replaces the first addend's text with TEXT, pasted.
paste() {
    xs_key ctrl+a BackSpace
    if [ -n "$1" ]; then
        xs_offer_clipboard "$1"
        xs_key ctrl+v
    fi
    xs_expect_text "$first" "$1"
}

# expect ROW EXPECTED COMMAND ARGUMENT...: the reader's answer, its values
# joined by "|".
expect() {
    local row=$1 expected=$2
    shift 2
    xs_ask "$@"
    local IFS='|'
    xs_expect "$row" "$expected" "${XS_REPLY[*]}"
}

# Each row: NAME, TEXT, then what is asked and the answer, TEXT|START|END.
# A combining mark (U+0301) is written as its UTF-8 bytes, since $'\u...'
# is left as it is where the shell's locale is not UTF-8.
pieces=(
    "word start at 0" "12 34" "word start" at 0 "12 |0|3"
    "word start after 0" "12 34" "word start" after 0 "34|3|5"
    "word start before 3" "12 34" "word start" before 3 "12 |0|3"
    "word end at 3" "12 34" "word end" at 3 " 34|2|5"
    "word end at 0" "12 34" "word end" at 0 "12|0|2"
    "word end after 0" "12 34" "word end" after 0 " 34|2|5"
    "\$FF, word end at 0" '$FF' "word end" at 0 '$FF|0|3'
    "\$FF, word start at 0" '$FF' "word start" at 0 '$|0|1'
    "a sign, word end" "-5" "word end" at 0 "-5|0|2"
    "a leading space, word start" " 42" "word start" at 0 " |0|1"
    "a combining mark, char" $'e\xcc\x81x' char at 1 $'\xcc\x81|1|2'
    "an astral character, char" "a😀b" char at 1 "😀|1|2"
    "astral digits, word start" "𝟘𝟙 12" "word start" at 0 "𝟘𝟙 |0|3"
    "sentence start" "Hi. 12" "sentence start" at 0 "Hi. |0|4"
    "sentence end" "Hi. 12" "sentence end" at 4 " 12|3|6"
    "the line" "12 34" "line start" at 2 "12 34|0|5"
    "the end, char" "12 34" char at 5 "|5|5"
    "past the end" "12 34" "word start" at 6 "|-1|-1"
    "the empty text" "" "word start" at 0 "|0|0"
)
strings=(
    "the word at 0" "12 34" word 0 "12 |0|3"
    "the word at the space" "12 34" word 2 "12 |0|3"
    "the word at 3" "12 34" word 3 "34|3|5"
    "\$FF, the word at 0" '$FF' word 0 '$|0|1'
    "a combining mark" $'e\xcc\x81x' char 1 $'\xcc\x81|1|2'
    "the sentence" "Hi. 12" sentence 1 "Hi. |0|4"
    "the line" "12 34" line 4 "12 34|0|5"
    "past the end" "12 34" word 9 "|-1|-1"
)
characters=(
    "beyond 16 bits" "a😀b" 1 128512
    "a combining mark" $'e\xcc\x81x' 1 769
    "Cyrillic" "Сумма" 0 1057
    "past the end" "Сумма" 5 0
)

pieces_follow_the_definitions() {
    start
    local i
    for ((i = 0; i < ${#pieces[@]}; i += 6)); do
        paste "${pieces[i + 1]}"
        expect "${pieces[i]}" "${pieces[i + 5]}" piece "$first" "${pieces[i + 2]}" \
            "${pieces[i + 3]}" "${pieces[i + 4]}"
    done
}

strings_follow_the_definitions() {
    start
    local i
    for ((i = 0; i < ${#strings[@]}; i += 5)); do
        paste "${strings[i + 1]}"
        expect "${strings[i]}" "${strings[i + 4]}" string_at "$first" "${strings[i + 2]}" \
            "${strings[i + 3]}"
    done
}

characters_are_code_points() {
    start
    local i
    for ((i = 0; i < ${#characters[@]}; i += 4)); do
        paste "${characters[i + 1]}"
        expect "${characters[i]}" "${characters[i + 3]}" character_at "$first" \
            "${characters[i + 2]}"
    done
}

# A range's box holds its characters, not the one at its end; any range is
# clamped to the text.
range_boxes_hold_their_characters() {
    start
    paste "12 34"
    xs_ask boxes "$first"
    local boxes=("${XS_REPLY[@]}") one two
    read -r -a one <<<"${boxes[0]}"
    read -r -a two <<<"${boxes[1]}"
    expect "the box of (0, 1)" "${one[0]}|${one[1]}|${one[2]}|${one[3]}" range_box "$first" 0 1
    expect "the box of (0, 2)" \
        "${one[0]}|${one[1]}|$((two[0] + two[2] - one[0]))|${one[3]}" range_box "$first" 0 2
    xs_ask range_box "$first" 0 5
    local whole=("${XS_REPLY[@]}")
    local IFS='|'
    expect "the box of the widest range" "${whole[*]}" range_box "$first" -2147483648 2147483647
    expect "an empty range" "0|0|0|0" range_box "$first" 3 3
    # A mark is drawn with its letter: its range's box is its character's.
    paste $'e\xcc\x81x'
    xs_ask boxes "$first"
    IFS=' ' read -r -a one <<<"${XS_REPLY[1]}"
    expect "the box of a mark's range" "${one[0]}|${one[1]}|${one[2]}|${one[3]}" \
        range_box "$first" 1 2
    expect "a range before the text" "0|0|0|0" range_box "$first" -1000 -1
}

# Each row: NAME, the first addend's text, the request and its arguments
# (space-separated), then its answer and the text after it, ANSWER|TEXT. An
# edit answers true only where the text became what was asked.
edits=(
    "delete a range" "1234" "delete 1 3" "true|14"
    "delete to the end, an end below 0" "1234" "delete 2 -1" "true|12"
    "delete an empty range" "1234" "delete 2 2" "false|1234"
    "delete beyond the text" "1234" "delete 7 9" "false|1234"
    "insert at the end of a position beyond it" "12" "insert 99 ab -1" "true|12ab"
    "insert as many as the length names" "12" "insert 0 abc 1" "true|a12"
    "insert nothing" "12" "insert 0 abc 0" "false|12"
    "insert a length beyond the text" "12" "insert 0 x 2147483647" "true|x12"
    "cut a range" "1234" "cut 0 2" "true|34"
    "cut an empty range" "1234" "cut 1 1" "false|1234"
)

edits_answer_what_was_done() {
    start
    local i request
    for ((i = 0; i < ${#edits[@]}; i += 4)); do
        paste "${edits[i + 1]}"
        read -r -a request <<<"${edits[i + 2]}"
        xs_ask "${request[0]}" "$first" "${request[@]:1}"
        local done=${XS_REPLY[0]}
        xs_ask text "$first"
        xs_expect "${edits[i]}" "${edits[i + 3]}" "$done|${XS_REPLY[0]}"
    done
}

xs_run_case "the text at, before and after an offset" pieces_follow_the_definitions
xs_run_case "the string at an offset" strings_follow_the_definitions
xs_run_case "the character at an offset is its code point" characters_are_code_points
xs_run_case "a range's box" range_boxes_hold_their_characters
xs_run_case "an edit answers what was done" edits_answer_what_was_done
xs_finish
