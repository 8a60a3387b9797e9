#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Summator developers
# SPDX-License-Identifier: MIT
# The program stands once in the accessibility registry, as a screen reader's
# list of applications shows it, under every platform theme: the toolkit's
# entry alone, "summator (Qt)". Then a bare Qt window under GNOME's theme,
# which GTK's own bridge lists a second time (vcl/qt/workarounds/GtkBridge):
# once that case fails, the toolkit keeps GTK off the bus by itself.
#   registry_entries_test.sh EXECUTABLE BARE_QT_WINDOW
set -uo pipefail
here=$(dirname "$0")
# shellcheck source-path=SCRIPTDIR source=../support/desktop.sh
. "$here/../support/desktop.sh"

program=${1:?usage: registry_entries_test.sh EXECUTABLE BARE_QT_WINDOW}
bare=${2:?usage: registry_entries_test.sh EXECUTABLE BARE_QT_WINDOW}
xs_start_display 1280x800x24
# GTK's bridge as a desktop leaves it: switched on.
unset NO_AT_BRIDGE QT_QPA_PLATFORMTHEME XDG_CURRENT_DESKTOP

# listed EXECUTABLE COUNT EXPECTED [NAME=VALUE...]: once the executable's
# window shows, its entries in the registry (waiting, within 5 s, for COUNT
# of them) are EXPECTED, one "NAME (TOOLKIT)" a line.
listed() {
    local executable=$1 count=$2 expected=$3
    shift 3
    XS_LOG="$XS_DIR/program.$BASHPID.log"
    env "$@" "$executable" >/dev/null 2>"$XS_LOG" &
    XS_PID=$!
    # shellcheck disable=SC2034  # xs_tick counts it
    local waited=0
    until xdotool search --onlyvisible --pid "$XS_PID" >/dev/null 2>&1; do
        xs_running || xs_fail "the program ended: $(<"$XS_LOG")"
        xs_tick waited || xs_fail "no window"
    done
    local entries
    entries=$(/usr/bin/python3 "$XS_SUPPORT/registry_entries.py" "$XS_PID" "$count" 5) ||
        xs_fail "the registry cannot be read"
    xs_expect "the registry's entries" "$expected" "$entries"
}

rows=(
    # name|platform theme's settings
    "no platform theme|"
    "GNOME's platform theme|QT_QPA_PLATFORMTHEME=gtk3"
    "GNOME's desktop|XDG_CURRENT_DESKTOP=GNOME"
    "the toolkit's GNOME theme|QT_QPA_PLATFORMTHEME=gnome"
    "the toolkit's KDE theme|QT_QPA_PLATFORMTHEME=kde"
    "the toolkit's generic theme|QT_QPA_PLATFORMTHEME=generic"
)
for row in "${rows[@]}"; do
    IFS='|' read -r name environment <<<"$row"
    read -ra settings <<<"$environment"
    xs_run_case "$name: one entry" listed "$program" 1 "summator (Qt)" "${settings[@]}"
done

xs_run_case "the toolkit's fault: GNOME's platform theme lists a bare window twice" \
    listed "$bare" 2 $'bare_qt_window (gtk)\nbare_qt_window (Qt)' QT_QPA_PLATFORMTHEME=gtk3
xs_finish
