#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Summator developers
# SPDX-License-Identifier: MIT
# The README's pictures are what the program shows: scripts/screenshot.sh
# takes them again, at its fixed settings, and each client area must be the
# committed picture's, pixel for pixel. The window manager's frame around it
# (its title bar, its buttons, the active window's colours) is not compared.
# The pictures are drawn by Qt 6.4 (Debian 12): with another release of the
# toolkit, whose style draws otherwise, the test is skipped (status 77).
#   pictures_test.sh EXECUTABLE SOURCE_DIR
set -uo pipefail
program=${1:?usage: pictures_test.sh EXECUTABLE SOURCE_DIR}
source_dir=${2:?usage: pictures_test.sh EXECUTABLE SOURCE_DIR}
case ${XS_QT_VERSION:-} in
    6.4.*) ;;
    *)
        echo "SKIPPED: the pictures are Qt 6.4's, the toolkit is ${XS_QT_VERSION:-unknown}"
        exit 77
        ;;
esac
scratch=$(mktemp -d "${TMPDIR:-/tmp}/pictures.XXXXXX") || exit 1
trap 'rm -rf "$scratch"' EXIT
# shellcheck source-path=SCRIPTDIR source=../../support/checks.sh
. "$(dirname "$0")/../../support/checks.sh"

bash "$source_dir/scripts/screenshot.sh" "$program" "$scratch" >"$scratch/said" 2>&1 ||
    xs_fail "the pictures could not be taken: $(<"$scratch/said")"

# same_picture NAME FRAME CLIENT: the committed picture is the size of the
# program's frame, and its client area is what the program shows.
same_picture() {
    local committed=$source_dir/docs/$1 differ
    xs_expect "the size of docs/$1" "${2%%+*}" "$(identify -format '%wx%h' "$committed" 2>/dev/null)" ||
        return 1
    # compare prints the number of pixels that differ.
    differ=$(compare -metric AE "${committed}[$3]" "${scratch}/${1}[$3]" "$scratch/diff-$1" 2>&1)
    xs_expect "pixels of the client area $3 that differ (scripts/screenshot.sh takes it again)" \
        0 "$differ"
}
shown=0
while read -r name frame word client; do
    [ "$word" = client ] || continue
    shown=$((shown + 1))
    xs_run_case "docs/$name is what the program shows" same_picture "$name" "$frame" "$client"
done <"$scratch/said"
xs_run_case "the script takes two pictures" xs_expect "pictures taken" 2 "$shown"
xs_finish
