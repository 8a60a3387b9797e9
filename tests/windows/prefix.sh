# SPDX-FileCopyrightText: 2026 The Summator developers
# SPDX-License-Identifier: MIT

# shellcheck shell=bash
# A Wine prefix made from nothing, offline: sourced by the Windows tests'
# scripts, or run as `bash prefix.sh FOLDER` to make one there (the unit
# tests' fixture).
#
#   . tests/windows/prefix.sh
#   wn_make_prefix FOLDER [managed|offscreen]
#                            # a fresh prefix in FOLDER, exported as WINEPREFIX;
#                            # managed: its windows left to an X window manager;
#                            # offscreen: windows on no display at all (Wine's
#                            # null graphics driver), for the unit tests
#   wn_end_prefix            # ends its wineserver and every program in it
#
# Wine's first start would offer to download Mono and Gecko, in dialogs that
# wait for a user: the two are switched off (mscoree, mshtml), and so is the
# menu builder, which writes the user's desktop menus. The prefix's windows
# are drawn by Wine, frame and caption included, as Windows draws them, and
# not by an X window manager (unless managed is asked for): so the window's
# own caption bar, close box and system menu are Windows', and Wine gives its
# windows the keyboard itself. Times New Roman, the form's font, is not in
# Debian: the prefix draws it with Liberation Serif, whose letters have its
# widths.

export WINEDEBUG=-all WINEARCH=win64 WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="

wn_make_prefix() {
    local folder=${1:?wn_make_prefix: no folder}
    rm -rf "$folder"
    mkdir -p "$folder"
    WINEPREFIX=$(cd "$folder" && pwd)
    export WINEPREFIX
    # A prefix is made without a display; its programs need none to start.
    DISPLAY="" wineboot --init >"$WINEPREFIX/boot.log" 2>&1 || {
        tail -n 20 "$WINEPREFIX/boot.log" >&2
        return 1
    }
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'Times New Roman' \
        /d 'Liberation Serif' /f >>"$WINEPREFIX/boot.log" 2>&1 || return 1
    case ${2:-} in
        managed) ;;
        offscreen)
            wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f \
                >>"$WINEPREFIX/boot.log" 2>&1 || return 1
            ;;
        *)
            wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f \
                >>"$WINEPREFIX/boot.log" 2>&1 || return 1
            ;;
    esac
    wineserver --wait
}

wn_end_prefix() {
    [ -n "${WINEPREFIX:-}" ] && [ -d "$WINEPREFIX" ] || return 0
    wineserver --kill 2>/dev/null || true
    wineserver --wait 2>/dev/null || true
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    set -euo pipefail
    wn_make_prefix "${1:?usage: prefix.sh FOLDER}"
fi
