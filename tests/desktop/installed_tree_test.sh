#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Summator developers
# SPDX-License-Identifier: MIT
# What `cmake --install` puts in place for a Linux desktop: the program, its
# menu entry, its icons in the hicolor theme, its AppStream description and
# its manual pages in English and in Russian, each valid for the tools that
# read them.
#   installed_tree_test.sh BUILD_DIR
set -uo pipefail
build=${1:?usage: installed_tree_test.sh BUILD_DIR}
scratch=$(mktemp -d "${TMPDIR:-/tmp}/installed-tree.XXXXXX") || exit 1
trap 'rm -rf "$scratch"' EXIT
# shellcheck source-path=SCRIPTDIR source=../support/checks.sh
. "$(dirname "$0")/../support/checks.sh"
# shellcheck source-path=SCRIPTDIR source=../support/summator.sh
. "$(dirname "$0")/../support/summator.sh"
XS_CASE_LOG=$scratch/check.log

DESTDIR="$scratch" cmake --install "$build" --prefix /usr >"$scratch/install.log" 2>&1 ||
    { cat "$scratch/install.log" >&2; exit 1; }
root=$scratch/usr
desktop=$root/share/applications/summator.desktop
metainfo=$root/share/metainfo/org.summator.Summator.metainfo.xml

# The value of KEY in the desktop entry.
entry() {
    sed -n "s/^$1=//p" "$desktop"
}

# png_size FILE: prints WIDTHxHEIGHT from the PNG header.
png_size() {
    local bytes
    read -r -a bytes < <(od -An -v -tu1 -j16 -N8 "$1")
    [ ${#bytes[@]} -eq 8 ] || return 1
    printf '%dx%d' $(((bytes[0] << 24) | (bytes[1] << 16) | (bytes[2] << 8) | bytes[3])) \
        $(((bytes[4] << 24) | (bytes[5] << 16) | (bytes[6] << 8) | bytes[7]))
}

is_png_of() {
    [ "$(head -c 8 "$1" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] &&
        [ "$(png_size "$1")" = "$2" ]
}

xs_run_case "the program is installed" test -x "$root/bin/summator"
xs_run_case "the desktop entry is installed" test -f "$desktop"
xs_run_case "the AppStream description is installed" test -f "$metainfo"
xs_run_case "the desktop entry is valid" desktop-file-validate "$desktop"
xs_run_case "the AppStream description is valid (with no home page to name)" appstream_valid "$metainfo"

xs_run_case "the entry starts the installed program" test -x "$root/bin/$(entry Exec)"
# One name in every language: the window's caption.
xs_run_case "the entry is named as the window is" \
    xs_expect "the entry's name" "${window_caption[Form1]}" "$(entry Name)"
xs_run_case "the entry has no other name in another language" \
    bash -c "! grep -q '^Name\[' '$desktop'"
xs_run_case "the entry's comment is in Russian" xs_expect "the entry's Russian comment" \
    "Сложение двух 32-разрядных целых чисел, десятичных или шестнадцатеричных" "$(entry 'Comment\[ru\]')"
xs_run_case "the description is named as the window is" \
    grep -q "<name>${window_caption[Form1]}</name>" "$metainfo"
xs_run_case "the description has no other name in another language" \
    bash -c "! grep -q '<name xml:lang=' '$metainfo'"
xs_run_case "the description launches the entry" \
    grep -q '<launchable type="desktop-id">summator.desktop</launchable>' "$metainfo"
xs_run_case "the description shows the entry's icon" \
    grep -q "<icon type=\"stock\">$(entry Icon)</icon>" "$metainfo"

for size in 16 22 24 32 48 64 128 256; do
    xs_run_case "a ${size}x$size icon in the hicolor theme" \
        is_png_of "$root/share/icons/hicolor/${size}x$size/apps/$(entry Icon).png" "${size}x$size"
done
scalable=$root/share/icons/hicolor/scalable/apps/$(entry Icon).svg
xs_run_case "a scalable icon in the hicolor theme" test -f "$scalable"
# The icon's shapes on the 32 by 32 picture's grid: all of it in the
# picture's frame, none of it anti-aliased.
xs_run_case "the scalable icon is drawn on the picture's 32 by 32 grid" \
    grep -q 'viewBox="0 0 32 32" shape-rendering="crispEdges"' "$scalable"
xs_run_case "the scalable icon is valid XML" xmllint --noout "$scalable"

# man prints what it finds amiss in a page's markup; a clean page prints
# nothing. Its text is searched for what the page must tell: the spaces of
# justified lines squeezed, each paragraph's lines joined (a phrase may be
# broken anywhere, a word where it is hyphenated), headings on lines of their
# own.
manual_text() {
    LC_ALL=C.UTF-8 MANWIDTH=200 man -E UTF-8 -l "$1" 2>/dev/null |
        awk '/^[^ ]/ { if (p != "") print p; p = ""; print; next }
             NF { p = p " " $0; next }
             { if (p != "") print p; p = "" }
             END { if (p != "") print p }' | tr -s ' ' | sed 's/‐ //g'
}
# check_manual_page LANGUAGE PAGE NO_COMMAND_LINE MESSAGE SECTION...: the page
# in one language, with its sentence that the command line is not read, the
# error message as it tells it and its section headings.
check_manual_page() {
    local language=$1 page=$2 unread=$3 message=$4 section variable caption
    shift 4
    xs_run_case "the $language manual page is installed" test -f "$page"
    xs_run_case "the $language manual page has no markup warnings" bash -c \
        "! LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z '$page' 2>&1 >/dev/null | grep ."
    for section in "$@"; do
        xs_run_case "the $language manual page has the section $section" \
            grep -qxF "$section" <(manual_text "$page")
    done
    for variable in DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR QT_FONT_DPI; do
        xs_run_case "the $language manual page tells of $variable" \
            grep -qw -- "$variable" <(manual_text "$page")
    done
    # The window's own words, as the window shows them, in either language's
    # quotation marks.
    for caption in "${window_caption[Form1]}" "${window_caption[Label2]}" \
        "${window_caption[Label4]}" "${window_caption[Button3]}" "${window_caption[Button2]}"; do
        xs_run_case "the $language manual page names \"$caption\"" \
            grep -qE '[“«]'"$caption"'[”»]' <(manual_text "$page")
    done
    xs_run_case "the $language manual page says the command line is not read" \
        grep -qF "$unread" <(manual_text "$page")
    xs_run_case "the $language manual page quotes the error message" \
        grep -qF "$message" <(manual_text "$page")
}
check_manual_page English "$root/share/man/man1/summator.1" 'reads no command line' \
    "$(shown_message text)" \
    NAME SYNOPSIS DESCRIPTION ADDENDS "ERROR BOX" "EXIT STATUS" ENVIRONMENT FILES "SEE ALSO"
check_manual_page Russian "$root/share/man/ru/man1/summator.1" \
    'не обрабатывает аргументы командной строки' "$(shown_message текст)" \
    ИМЯ ОБЗОР ОПИСАНИЕ "ЗАПИСЬ СЛАГАЕМЫХ" "СООБЩЕНИЕ ОБ ОШИБКЕ" "КОД ЗАВЕРШЕНИЯ" ОКРУЖЕНИЕ ФАЙЛЫ \
    "СМ. ТАКЖЕ"

# Each page tells every reason for status 1 and the bound on a large scale, in
# its own language: LANGUAGE|PAGE|WHAT|PHRASE, a row a case.
while IFS='|' read -r language page what phrase; do
    xs_run_case "the $language manual page tells $what" grep -qF -- "$phrase" <(manual_text "$root/$page")
done <<'TABLE'
English|share/man/man1/summator.1|that no display is a cause of status 1|no display could be opened
English|share/man/man1/summator.1|that a missing platform plugin is a cause of status 1|no platform plugin of the name asked for is installed
English|share/man/man1/summator.1|that a bad definition is a cause of status 1|could not be made from its built-in definition
English|share/man/man1/summator.1|that the X server's end is a cause of status 1|the X server died
English|share/man/man1/summator.1|that a destroyed window is a cause of status 1|another program destroyed the window
English|share/man/man1/summator.1|the scale's upper bound|taken as the largest at which it does
Russian|share/man/ru/man1/summator.1|that no display is a cause of status 1|не удалось открыть дисплей
Russian|share/man/ru/man1/summator.1|that a missing platform plugin is a cause of status 1|не установлен модуль платформы с запрошенным именем
Russian|share/man/ru/man1/summator.1|that a bad definition is a cause of status 1|не удалось построить окно по его встроенному описанию
Russian|share/man/ru/man1/summator.1|that the X server's end is a cause of status 1|X-сервер прекратил работу
Russian|share/man/ru/man1/summator.1|that a destroyed window is a cause of status 1|окно уничтожила другая программа
Russian|share/man/ru/man1/summator.1|the scale's upper bound|берётся наибольший коэффициент, при котором оно помещается
TABLE

# Built with any compiler, the program records only the libraries it calls,
# so that the package's dependencies do not change with the toolchain.
xs_run_case "the program needs no OpenGL library" \
    bash -c "! readelf -d '$root/bin/summator' | grep -E 'NEEDED.*lib(GL|GLX|OpenGL|EGL)[.]'"

xs_finish
