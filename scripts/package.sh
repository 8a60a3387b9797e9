#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Summator developers
# SPDX-License-Identifier: MIT
# Builds the Debian source package from the tree (the upstream tarball that
# scripts/orig-tarball.sh makes, and debian/) and the binary package from it,
# as a maintainer would, and checks them: lintian finds no error or warning
# in the source, the package or their uploads; the binary package, built
# twice side by side (once with its tests, once in another folder without
# them), comes out with the same bytes, or diffoscope shows where not; the
# package depends on the libraries the program links (and the Qt release
# whose private parts it reads) and the fonts its window asks for, and holds
# what a desktop and a user need; its autopkgtest passes (run here, with
# autopkgtest's null server: the package is installed on this machine); and
# the program it installs shows its window and ends with status 0 on "Выход".
# Needs a git checkout. The source and binary packages are left in OUTDIR.
#   scripts/package.sh [OUTDIR]        (default: build-package/)
#   scripts/package.sh windows [OUTDIR]  the Windows archive (scripts/windows-zip.sh)
# JOBS sets the build's parallelism (default: every core); CC and CXX, if
# set, choose the compiler as for any build.
# shellcheck disable=SC2317  # the checks are functions that xs_run_case runs
set -euo pipefail
cd "$(dirname "$0")/.."
# The Windows program's archive is made apart.
if [ "${1:-}" = windows ]; then
    shift
    exec scripts/windows-zip.sh "$@"
fi
# shellcheck source=scripts/packages.sh
. scripts/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}"

started=$SECONDS
outdir=$(realpath -m "${1:-build-package}")
jobs=${JOBS:-$(nproc)}
scratch=$(mktemp -d "${TMPDIR:-/tmp}/package.XXXXXX")
# The processes under PID, the deepest first.
descendants() {
    local child
    for child in $(ps -o pid= --ppid "$1" 2>/dev/null); do
        descendants "$child"
        echo "$child"
    done
}
# On the way out, however the run ends: whatever the run still has going (a
# build of the two, when the other failed or the run was interrupted; the
# installed program and its display), and a failure is status 1, not the
# status of whatever a step was ended by.
cleanup() {
    local status=$? pid
    set +e
    for pid in $(descendants $$); do
        kill "$pid" 2>/dev/null
    done
    wait 2>/dev/null
    rm -rf "$scratch"
    [ "$status" -eq 0 ] || exit 1
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

# shellcheck source=tests/support/checks.sh
. tests/support/checks.sh
XS_CASE_LOG=$scratch/check.log

finish() {
    printf 'package built and checked in %d s\n' $((SECONDS - started))
    xs_finish
}

# The names of a dependency field, without versions, profiles or
# architectures (a cross build's icon renderer needs the build machine's Qt,
# qt6-base-dev:native), sorted.
package_names() {
    tr ',' '\n' | sed 's/[(<[].*//; s/:[a-z0-9-]*//; s/[[:space:]]//g; /^$/d' | LC_ALL=C sort -u
}

build_depends() {
    sed -n '/^Build-Depends:/,/^[^[:space:]]/{ /^Build-Depends:/{ s/^Build-Depends://; p; d; }; /^[[:space:]]/p; }' \
        debian/control | package_names
}

# Every package the build needs is one that scripts/packages.sh installs, and
# every package it installs for building is one that the build declares
# (the compiler comes with build-essential, Ninja only for other builds).
build_depends_match_packages_sh() {
    local declared listed missing extra
    declared=$(build_depends | grep -vx 'debhelper-compat')
    listed=$(printf '%s\n' "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}" |
        LC_ALL=C sort -u)
    missing=$(LC_ALL=C comm -23 <(echo "$declared") <(echo "$listed"))
    extra=$(printf '%s\n' "${BUILD_PACKAGES[@]}" | grep -vxE 'g\+\+|ninja-build' | LC_ALL=C sort -u |
        LC_ALL=C comm -23 - <(echo "$declared"))
    xs_expect "packages the build needs but scripts/packages.sh does not install" "" \
        "$missing${extra:+ (not declared: $extra)}"
}
xs_run_case "Build-Depends match what scripts/packages.sh installs" build_depends_match_packages_sh

version=$(dpkg-parsechangelog -S Version)
upstream=${version%-*}
arch=$(dpkg --print-architecture)
mkdir -p "$outdir"
rm -rf "$outdir"/summator*_"$upstream"[.-]* "$outdir/autopkgtest"

# The source package, made as for an upload: the upstream tarball from the
# tree as it is now (what git tracks, and new files it does not ignore), and
# the tree's debian/ unpacked over it.
first=$scratch/first
tree=$first/summator-$upstream
mkdir "$first"
orig=$(scripts/orig-tarball.sh --worktree "$first")
tar -xzf "$orig" -C "$first"
git ls-files -z --cached --others --exclude-standard -- debian |
    while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
    tar --null -T - -cf - | tar -xf - -C "$tree"

echo "Building the source package (log: source.log in $outdir)"
source_package_builds() {
    (cd "$tree" && dpkg-buildpackage -S -us -uc) >"$outdir/source.log" 2>&1 ||
        xs_fail "$(tail -n 30 "$outdir/source.log")"
}
xs_run_case "dpkg-buildpackage -S -us -uc makes the source package" source_package_builds
[ "$XS_FAILED" -eq 0 ] || finish
dsc=$first/summator_$version.dsc

# The binary package, twice and side by side: in the source package's tree
# with the tests, and unpacked from the source package into another folder,
# with another umask and time zone, without them. The two must not differ
# by a byte.
second=$scratch/second/from-the-dsc
mkdir -p "$second"
echo "Building the package twice (logs: dpkg-buildpackage.log, second-build.log in $outdir)"
(cd "$tree" && dpkg-buildpackage -b -us -uc -j"$jobs") >"$outdir/dpkg-buildpackage.log" 2>&1 &
first_build=$!
(
    dpkg-source -x "$dsc" "$second/summator-$upstream" &&
        cd "$second/summator-$upstream" && umask 0002 &&
        TZ=Asia/Kamchatka DEB_BUILD_OPTIONS=nocheck dpkg-buildpackage -b -us -uc -j"$jobs"
) >"$outdir/second-build.log" 2>&1 &
second_build=$!
second_status=0
wait "$second_build" || second_status=$?
first_status=0
wait "$first_build" || first_status=$?
first_build_passed() {
    [ "$first_status" -eq 0 ] || xs_fail "$(tail -n 60 "$outdir/dpkg-buildpackage.log")"
}
xs_run_case "dpkg-buildpackage -b -us -uc builds the package and passes its tests" first_build_passed
[ "$XS_FAILED" -eq 0 ] || finish

# The upload as dpkg-buildpackage left it, beside the build's logs.
cp "$first"/summator_"$upstream".orig.tar.gz "$first"/summator_"$version".{dsc,debian.tar.xz} \
    "$first"/summator_"$version"_source.{changes,buildinfo} \
    "$first"/*_"$version"_"$arch".{changes,buildinfo,deb} "$outdir/"
source_changes=$outdir/summator_${version}_source.changes
changes=$outdir/summator_${version}_$arch.changes
package=$outdir/summator_${version}_$arch.deb

# Every .deb of the first build, and no other, comes out of the second with
# the same bytes; where one differs, diffoscope shows where.
builds_are_identical() {
    [ "$second_status" -eq 0 ] || {
        tail -n 30 "$outdir/second-build.log"
        return 1
    }
    local deb name same=yes
    xs_expect "the .deb files of the second build" "$(cd "$first" && ls -- *.deb)" \
        "$(cd "$second" && ls -- *.deb)" || return 1
    for deb in "$first"/*.deb; do
        name=${deb##*/}
        cmp -s "$deb" "$second/$name" && continue
        same=""
        echo "$name differs:"
        ensure_packages "${REPRODUCIBLE_PACKAGES[@]}"
        diffoscope --text - "$deb" "$second/$name" | head -n 150
    done
    [ -n "$same" ]
}
xs_run_case "two builds in other folders, at other times, give the same .deb files" builds_are_identical

# Every tag is shown, the informational, pedantic, experimental and overridden
# ones too (debian/summator.lintian-overrides says why for each); an error or a
# warning fails the check. lintian's own --fail-on is not used: it counts a
# shown override as the tag it overrides.
lintian_is_clean() {
    local status=0
    lintian --pedantic --display-info --display-experimental --show-overrides \
        "$source_changes" "$changes" >"$outdir/lintian.log" 2>&1 || status=$?
    cat "$outdir/lintian.log"
    [ "$status" -eq 0 ] && ! grep -qE '^[EW]: ' "$outdir/lintian.log"
}
xs_run_case "lintian --pedantic: no error or warning in the source, the .deb and the uploads" \
    lintian_is_clean
if grep -qE '^[A-Z]: ' "$outdir/lintian.log"; then
    echo "lintian's other tags:"
    grep -E '^[A-Z]: ' "$outdir/lintian.log" | sed 's/^/  /'
fi

# The package's own test (debian/tests), as Debian's CI runs it: installed
# here, on this machine (the null server), its test run from the source
# package.
autopkgtest_passes() {
    autopkgtest --output-dir "$outdir/autopkgtest" "$package" "$outdir/summator_$version.dsc" -- null
}
xs_run_case "autopkgtest: the installed package's test passes" autopkgtest_passes

# library_package SONAME: the package that holds the library on this system
# (Debian 13 renamed some, such as libqt6core6t64, for the 64-bit time).
library_package() {
    dpkg -S "*/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/$1" | sed -n '1s/:.*//p'
}
# The fields and the scale's bound read the toolkit's private parts, which
# tie the program to the one Qt release it was built with: Qt's core library
# provides the package that names that release, qt6-base-abi (= 6.4.2) on
# Debian 12, qt6-base-private-abi (= 6.8.2) on Debian 13. The start asks the X
# server itself why it refuses a connection, and the running program whether
# its connection broke: libxcb1. It answers the accessibility bus itself
# where the toolkit's bridge cannot: libqt6dbus6.
qt_abi() {
    dpkg-query -W -f '${Provides}\n' "$(library_package libQt6Core.so.6)" | tr ',' '\n' |
        sed -n 's/^[[:space:]]*\(qt6-base[a-z-]*abi (= [^)]*)\)[[:space:]]*$/\1/p'
}
qt_release=$(dpkg-query -W -f '${Version}' "$(library_package libQt6Core.so.6)" | sed 's/[+-].*//')
depends_on_linked_libraries() {
    local library expected=fonts-liberation abi
    for library in libc.so.6 libgcc_s.so.1 libstdc++.so.6 libQt6Core.so.6 libQt6Gui.so.6 \
        libQt6Widgets.so.6 libQt6DBus.so.6 libxcb.so.1; do
        expected+=$'\n'$(library_package "$library")
    done
    abi=$(qt_abi)
    expected+=$'\n'${abi%% *}
    xs_expect "Depends" "$(echo "$expected" | LC_ALL=C sort -u)" \
        "$(dpkg-deb -f "$package" Depends | package_names)" || return 1
    # The release that the package names is the Qt it was built with.
    xs_expect "the Qt release in Depends" "$abi" "$(dpkg-deb -f "$package" Depends |
        tr ',' '\n' | grep -F "${abi%% *}" | sed 's/^[[:space:]]*//; s/[[:space:]]*$//')" &&
        xs_expect "the Qt release" "${abi%% *} (= $qt_release)" "$abi"
}
xs_run_case "the package depends on the libraries the program links, on its Qt release and its fonts" \
    depends_on_linked_libraries
xs_run_case "the package recommends the toolkit's Russian texts and its Wayland plugin" \
    xs_expect "Recommends" "qt6-translations-l10n
qt6-wayland" "$(dpkg-deb -f "$package" Recommends | package_names)"

xs_run_case "the package holds the program, its desktop files, manual pages and licence" \
    xs_expect "the package's files" "./usr/bin/summator
./usr/share/applications/summator.desktop
./usr/share/doc/summator/changelog.Debian.gz
./usr/share/doc/summator/copyright
./usr/share/icons/hicolor/128x128/apps/summator.png
./usr/share/icons/hicolor/16x16/apps/summator.png
./usr/share/icons/hicolor/22x22/apps/summator.png
./usr/share/icons/hicolor/24x24/apps/summator.png
./usr/share/icons/hicolor/256x256/apps/summator.png
./usr/share/icons/hicolor/32x32/apps/summator.png
./usr/share/icons/hicolor/48x48/apps/summator.png
./usr/share/icons/hicolor/64x64/apps/summator.png
./usr/share/icons/hicolor/scalable/apps/summator.svg
./usr/share/lintian/overrides/summator
./usr/share/man/man1/summator.1.gz
./usr/share/man/ru/man1/summator.1.gz
./usr/share/metainfo/org.summator.Summator.metainfo.xml" \
    "$(dpkg-deb -c "$package" | awk '{ print $NF }' | grep -v '/$' | LC_ALL=C sort)"

root=$scratch/root
dpkg -x "$package" "$root"
share=$root/usr/share
metainfo=$share/metainfo/org.summator.Summator.metainfo.xml

# png_size FILE: WIDTHxHEIGHT from the PNG header.
png_size() {
    local bytes
    read -r -a bytes < <(od -An -v -tu1 -j16 -N8 "$1")
    printf '%dx%d' $(((bytes[0] << 24) | (bytes[1] << 16) | (bytes[2] << 8) | bytes[3])) \
        $(((bytes[4] << 24) | (bytes[5] << 16) | (bytes[6] << 8) | bytes[7]))
}
xs_run_case "the 48 px icon is a 48 by 48 picture" \
    xs_expect "its size" 48x48 "$(png_size "$share/icons/hicolor/48x48/apps/summator.png")"
# The small sizes are the pictures drawn for them, pixel for pixel (compare
# counts the pixels that differ).
for size in 16 22 24; do
    xs_run_case "the $size px icon is the picture drawn for it" \
        xs_expect "pixels that differ" 0 \
        "$(compare -metric AE "$share/icons/hicolor/${size}x$size/apps/summator.png" \
            "resources/MAINICON$size.xpm" null: 2>&1)"
done
xs_run_case "the scalable icon is an SVG document" \
    xmllint --noout "$share/icons/hicolor/scalable/apps/summator.svg"
# It leans on no build tree for its libraries.
xs_run_case "the program has no run path" \
    bash -c "! readelf -d '$root/usr/bin/summator' | grep -E 'RPATH|RUNPATH'"
xs_run_case "the manual page opens" bash -c "MANWIDTH=80 man -l '$share/man/man1/summator.1.gz' | grep -q '^NAME'"
xs_run_case "the Russian manual page opens" \
    bash -c "LC_ALL=C.UTF-8 MANWIDTH=80 man -l '$share/man/ru/man1/summator.1.gz' | grep -q '^ИМЯ'"

# The AppStream data names the release that the Debian changelog names.
xs_run_case "AppStream names the release ${version%-*}" \
    grep -q "<release version=\"${version%-*}\"" "$metainfo"
xs_run_case "AppStream names the MIT licence" grep -q '<project_license>MIT</project_license>' "$metainfo"
xs_run_case "AppStream names the developer" grep -q '<developer id="org.summator">' "$metainfo"
xs_run_case "AppStream is valid (with no home page to name)" appstream_valid "$metainfo"
xs_run_case "the copyright file is in the machine-readable format, under the MIT (Expat) licence" \
    bash -c "grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
        '$share/doc/summator/copyright' && grep -qx 'License: Expat' '$share/doc/summator/copyright'"

# The installed program on a private X display, ended as a user would with
# the keyboard: the caret starts in the first addend field, and four Tabs
# bring the focus to "Выход". The display is the desktop tests' (a subshell's
# own, ended with it); a failed step ends the subshell.
installed_program_ends_on_exit() (
    # shellcheck source=tests/support/desktop.sh
    . tests/support/desktop.sh
    xs_start_x 1280x1024x24
    xs_start_program "$root/usr/bin/summator"
    # shellcheck source=tests/support/summator.sh
    . tests/support/summator.sh
    XS_TIMEOUT=10 xs_wait_x_window "$caption"
    local window=$XS_WINDOW
    xs_wait_keyboard "$window"
    # The window offers its icon at several sizes, for dense screens too; the
    # icon may follow the window by a moment.
    local expected="Icon (16 x 16) Icon (22 x 22) Icon (24 x 24) Icon (32 x 32) Icon (48 x 48) Icon (64 x 64) Icon (128 x 128) "
    # shellcheck disable=SC2034  # counted by xs_tick, through its name
    local sizes="" waited=0
    until sizes=$(xprop -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ') &&
        [ "$sizes" = "$expected" ]; do
        xs_tick waited || { xs_expect "the window's icons" "$expected" "$sizes"; return 1; }
    done
    # The desktop matches the window to its entry, and so to its icon, by class.
    local wm_class
    wm_class=$(sed -n 's/^StartupWMClass=//p' "$share/applications/summator.desktop")
    xs_expect "the window's class" "WM_CLASS(STRING) = \"$wm_class\", \"$wm_class\"" \
        "$(xprop -id "$window" WM_CLASS)" || return 1
    xs_running || xs_fail "the program ended by itself: $(<"$XS_LOG")"
    xdotool key --delay 20 Tab Tab Tab Tab Return
    XS_TIMEOUT=10 xs_wait_exit
    cat "$XS_LOG"
    xs_expect "the exit status" 0 "$XS_STATUS"
)
xs_run_case "the installed program shows its window and ends with status 0 on Выход" \
    installed_program_ends_on_exit

printf 'package: %s\n' "$package"
finish
