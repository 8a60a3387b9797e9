#!/usr/bin/env bash
# Сумматор end to end on a bare X server, with no window manager to focus,
# frame or close its window: real keys and clicks, the clipboard to read.
#   bare_display_test.sh EXECUTABLE [FORM_DEFINITION]
set -uo pipefail
here=$(dirname "$0")
. "$here/xsession.sh"
. "$here/summator.sh"

summator_setup "${1:?usage: bare_display_test.sh EXECUTABLE [FORM_DEFINITION]}" \
    "${2:-$here/../../ui/Unit1.form}"

starts_empty_with_the_caret_in_Edit1() {
    start
    xs_expect "caption" "$caption" "$(xdotool getwindowname "$form")"
    xs_type '17'
    expect_field Edit1 "17"
    expect_field Edit2 ""
    expect_field Edit3 ""
}

sums_what_is_typed() {
    start
    local rows=(
        # name|first|second|sum
        "hexadecimal and decimal|\$FF|1|256"
        "signs and prefixes|-x10|0x1f|15"
        "leading spaces and a plus|  15|+7|22"
        "wraps around past the largest|2147483647|1|-2147483648"
        "wraps around past the smallest|-2147483648|-1|2147483647"
    )
    local row name first second sum
    for row in "${rows[@]}"; do
        IFS='|' read -r name first second sum <<<"$row"
        set_field Edit1 "$first"
        set_field Edit2 "$second"
        xs_click_control "$form" Button1
        expect_field Edit3 "$sum" "$name"
        xs_expect "$name: no error box" "" "$(shown_box)"
    done
}

an_invalid_addend_shows_the_box_and_changes_nothing() {
    start
    set_field Edit2 "5"
    set_field Edit1 "12a"
    xs_click_control "$form" Button1
    expect_error_box "'12a' is not a valid integer value."
    # The focus is back on "=", which the click gave it: Tab goes on to the
    # sum field and selects its text.
    xs_key Tab
    xs_type '7'
    expect_field Edit3 "7"
    expect_field Edit1 "12a"
    expect_field Edit2 "5"
    # The window goes on working.
    set_field Edit1 "12"
    xs_click_control "$form" Button1
    expect_field Edit3 "17"
    xs_expect "no error box after a valid sum" "" "$(shown_box)"
}

empty_addends_show_the_bare_template() {
    start
    xs_click_control "$form" Button1
    expect_error_box "'' is not a valid integer value."
}

the_keyboard_reaches_and_presses_equals() {
    start
    xs_type '$FF'
    xs_key Tab
    xs_type '1'
    xs_key Tab Return
    expect_field Edit3 "256"
    # Reading left the focus in the sum field. Tab into it selects its text,
    # so typing replaces it.
    xs_key shift+Tab Tab
    xs_type '0'
    expect_field Edit3 "0"
    # Back on "=", Space presses it.
    xs_key shift+Tab space
    expect_field Edit3 "256"
}

return_in_a_field_computes_nothing() {
    start
    xs_type '2'
    xs_key Tab
    xs_type '3'
    xs_key Return shift+Tab Return
    expect_field Edit3 ""
    xs_expect "no error box" "" "$(shown_box)"
}

clear_empties_the_fields() {
    start
    set_field Edit1 "40"
    set_field Edit2 "2"
    xs_click_control "$form" Button1
    xs_click_control "$form" Button3
    expect_field Edit1 ""
    expect_field Edit2 ""
    expect_field Edit3 ""
}

exit_ends_the_program() {
    start
    set_field Edit1 "1"
    xs_click_control "$form" Button2
    xs_wait_exit
    xs_expect "exit status" 0 "$XS_STATUS"
}

xs_run_case "the window starts empty, the caret in Edit1" starts_empty_with_the_caret_in_Edit1
xs_run_case "= sums the typed addends" sums_what_is_typed
xs_run_case "an invalid addend shows the error box, and nothing changes" \
    an_invalid_addend_shows_the_box_and_changes_nothing
xs_run_case "empty addends show the bare template" empty_addends_show_the_bare_template
xs_run_case "Tab reaches =, and Return and Space press it" the_keyboard_reaches_and_presses_equals
xs_run_case "Return in a field computes nothing" return_in_a_field_computes_nothing
xs_run_case "Очистить empties the fields" clear_empties_the_fields
xs_run_case "Выход ends the program with status 0" exit_ends_the_program
xs_finish
