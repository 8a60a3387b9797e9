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

bash "$source_dir/scripts/screenshot.sh" "$program" "$scratch" >"$scratch/said" 2>&1 || {
    cat "$scratch/said" >&2
    echo "FAIL: the pictures could not be taken" >&2
    exit 1
}
failed=0
shown=0
while read -r name frame word client; do
    [ "$word" = client ] || continue
    shown=$((shown + 1))
    committed=$source_dir/docs/$name
    size=$(identify -format '%wx%h' "$committed" 2>/dev/null)
    if [ "$size" != "${frame%%+*}" ]; then
        echo "FAIL: docs/$name is $size, the program's frame ${frame%%+*}" >&2
        failed=1
        continue
    fi
    # compare prints the number of pixels that differ.
    differ=$(compare -metric AE "${committed}[$client]" "${scratch}/${name}[$client]" \
        "$scratch/diff-$name" 2>&1)
    if [ "$differ" != 0 ]; then
        echo "FAIL: docs/$name: $differ pixels of the client area $client differ" \
            "from what the program shows; scripts/screenshot.sh takes it again" >&2
        failed=1
    else
        echo "ok: docs/$name"
    fi
done <"$scratch/said"
[ "$shown" = 2 ] || {
    cat "$scratch/said" >&2
    echo "FAIL: the script took $shown pictures, not 2" >&2
    exit 1
}
exit "$failed"
