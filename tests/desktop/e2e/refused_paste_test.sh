#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Summator developers
# SPDX-License-Identifier: MIT
# Сумматор refusing pastes far beyond its fields' bound, on a private X
# display, the clipboard offered by xclip and pasted with Ctrl+V: the
# refusal comes before the text is read, and so does the X selection's,
# pasted with the middle button, so the program's peak resident
# memory grows by no more than a few mebibytes whatever the paste's size,
# and under the least address space that its start accepts the program
# lives on, and ends at "Выход" with status 0. A bare Qt field, which reads
# the whole clipboard, aborts there: the day it no longer does, the
# toolkit's read may be enough. Built with the sanitizers (SANITIZED yes),
# whose shadow memory no limit of the address space leaves room for and
# whose red zones and quarantine add to every peak, the program is asked
# for the refusals alone: the limited rows and the peaks are the plain
# build's to check.
#   refused_paste_test.sh EXECUTABLE BARE_FIELD [SANITIZED(yes|no)]
# shellcheck disable=SC2317  # the case is called through xs_run_case
set -uo pipefail
here=$(dirname "$0")
# shellcheck source-path=SCRIPTDIR source=../../support/desktop.sh
. "$here/../../support/desktop.sh"
# shellcheck source-path=SCRIPTDIR source=../../support/summator.sh
. "$here/../../support/summator.sh"

executable=${1:?usage: refused_paste_test.sh EXECUTABLE BARE_FIELD [SANITIZED]}
bare=${2:?usage: refused_paste_test.sh EXECUTABLE BARE_FIELD [SANITIZED]}
sanitized=${3:-no}
XS_TIMEOUT=20
# What a refused paste may add to the program's peak resident memory.
growth_kib=8192

peak_kib() {
    awk '$1 == "VmHWM:" { print $2 }' "/proc/$XS_PID/status"
}

# refused NAME FILE LIMIT WAY: pastes FILE into the first field, which holds
# "12", with the address space limited to LIMIT KiB ("unlimited": none), by
# WAY: ctrl+v from the clipboard, or the middle button from the selection.
refused() {
    local name=$1 file=$2 limit=$3 way=$4
    # shellcheck disable=SC2016  # the limit is the child shell's to expand
    xs_start_program bash -c 'ulimit -v "$1" && exec "$2"' limit "$limit" "$executable"
    xs_wait_focus "$first"
    xs_type 12
    if [ "$way" = ctrl+v ]; then
        xs_offer_clipboard_file "$file"
    else
        xs_offer_clipboard_file "$file" primary
    fi
    local before
    before=$(peak_kib)
    if [ "$way" = ctrl+v ]; then
        xs_key ctrl+v
    else
        xs_click "$first" 2
    fi
    # Russian groups the bound's thousands with a no-break space, written
    # as its UTF-8 bytes: a \u escape is left as it stands where the shell's
    # locale is not UTF-8 (an empty environment's "C").
    xs_wait_control "tool tip:Вставка не принята: в поле помещается не более 100"$'\xc2\xa0'"000 знаков, а вставлялось больше."
    xs_expect_text "$first" 12 "$name: the field's text after the refused paste"
    local peak
    peak=$(peak_kib)
    printf '%-40s peak %7d KiB before the paste, %7d KiB after\n' "$name" "$before" "$peak"
    [ "$sanitized" = yes ] || ((peak - before <= growth_kib)) ||
        xs_expect "$name: the peak's growth in KiB, at most" "$growth_kib" "$((peak - before))"
    xs_end_clipboard
    xs_click "$quit"
    xs_wait_exit
    xs_expect "$name: the exit status at Выход" 0 "$XS_STATUS"
}

# The toolkit's fault: a bare field's paste of FILE, with the address space
# limited to LIMIT KiB, ends in an abort (status 134).
bare_aborts() {
    local file=$1 limit=$2
    # shellcheck disable=SC2016  # the limit is the child shell's to expand
    xs_start_program bash -c 'ulimit -v "$1" && exec "$2"' limit "$limit" "$bare"
    xs_wait_control "text:Field"
    xs_click "text:Field"
    xs_wait_focus "text:Field"
    xs_offer_clipboard_file "$file"
    xs_key ctrl+v
    # shellcheck disable=SC2034  # counted by xs_tick, through its name
    local waited=0
    while xs_running; do
        xs_tick waited || xs_fail "a bare field lives on after the paste: the toolkit reads the clipboard within the limit now"
    done
    wait "$XS_PID"
    xs_expect "the bare field's exit status after the paste" 134 "$?"
    XS_PID=""
}

# written METHOD: sends a write of 100 MiB of digits to the first field
# through the accessibility bus; REPLY what it answered.
written() {
    REPLY=$(/usr/bin/python3 - "$XS_SUPPORT" "$XS_PID" "$1" <<'PYTHON' 2>&1
import sys
sys.path.insert(0, sys.argv[1])
import bus_fuzzer  # noqa: E402
from gi.repository import GLib  # noqa: E402

pid, method = int(sys.argv[2]), sys.argv[3]
fuzzer = bus_fuzzer.Fuzzer(pid, 60, 10**6, 1000, 64, 1, False)
field = next(path for path in fuzzer.objects() if fuzzer.role_name(path) == "text")
text = "7" * (100 << 20)
body = GLib.Variant("(s)", (text,)) if method == "SetTextContents" else \
    GLib.Variant("(isi)", (0, text, len(text)))
answer = fuzzer.bus.call_sync(fuzzer.name, field, "org.a11y.atspi.EditableText", method, body,
                              None, 0, 20000, None)
print(answer.unpack()[0])
PYTHON
    )
}

# bus_write METHOD: the first field, holding "12", is written 100 MiB.
bus_write() {
    local method=$1 characters=$((100 * 1048576))
    xs_start_program "$executable"
    xs_wait_focus "$first"
    xs_type 12
    xs_expect_text "$first" 12 "$method: the field's text before the write"
    local before peak
    before=$(peak_kib)
    written "$method"
    xs_expect "$method of 100 MiB: the answer" False "$REPLY"
    xs_expect_text "$first" 12 "$method: the field's text after the refused write"
    peak=$(peak_kib)
    printf '%-40s peak %7d KiB before the write, %7d KiB after\n' "$method" "$before" "$peak"
    [ "$sanitized" = yes ] || (((peak - before) * 1024 <= 4 * characters)) ||
        xs_expect "$method: the peak's growth in KiB, at most" $((4 * characters / 1024)) \
            "$((peak - before))"
}

xs_start_display 1280x1024x24
texts="$XS_DIR/texts"
mkdir "$texts" || xs_fail "no folder for the texts"
for mib in 10 100; do
    head -c $((mib * 1048576)) /dev/zero | tr '\0' 7 >"$texts/$mib"
done

# name|file|address space (KiB)|way
rows=(
    "10 MiB of digits|10|unlimited|ctrl+v"
    "100 MiB of digits|100|unlimited|ctrl+v"
    "100 MiB of digits in 540,000 KiB|100|540000|ctrl+v"
    "100 MiB of digits selected, in 540,000 KiB|100|540000|middle button"
)
for row in "${rows[@]}"; do
    IFS='|' read -r name file limit way <<<"$row"
    if [ "$sanitized" = yes ] && [ "$limit" != unlimited ]; then
        printf 'not run under the sanitizers: %s\n' "$name"
        continue
    fi
    xs_run_case "$name, by $way: refused unread" refused "$name" "$texts/$file" "$limit" "$way"
done
for method in SetTextContents InsertText; do
    xs_run_case "$method of 100 MiB through the bus is refused as it comes" bus_write "$method"
done
if [ "$sanitized" = no ]; then
    xs_run_case "the toolkit's fault: a bare field's paste of 100 MiB in 540,000 KiB aborts" \
        bare_aborts "$texts/100" 540000
fi
xs_finish
