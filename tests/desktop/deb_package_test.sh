#!/usr/bin/env bash
# The Debian package that cpack makes: its dependencies are the libraries the
# program links and the fonts its window asks for, it holds the installed
# tree, and the program it installs runs: unpacked into a scratch root, it
# shows its window on a private X display and ends with status 0 when "Выход"
# is clicked.
#   deb_package_test.sh BUILD_DIR [FORM_DEFINITION]
set -uo pipefail
here=$(dirname "$0")
. "$here/../e2e/xsession.sh"

build=${1:?usage: deb_package_test.sh BUILD_DIR [FORM_DEFINITION]}
form_definition=${2:-$here/../../ui/Unit1.form}

xs_start_display
xs_load_form "$form_definition"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$XS_DIR/package" >"$XS_DIR/cpack.log" 2>&1 ||
    { cat "$XS_DIR/cpack.log" >&2; xs_fail "cpack failed"; }
package=$(echo "$XS_DIR"/package/summator_*.deb)
[ -f "$package" ] || xs_fail "cpack made no summator package"
root=$XS_DIR/root

# The package names of a Depends field, without versions, one a line, sorted.
package_names() {
    tr ',' '\n' | sed 's/(.*)//; s/[[:space:]]//g' | sed '/^$/d' | LC_ALL=C sort
}

depends_case() {
    local depends
    depends=$(dpkg-deb -f "$package" Depends) || xs_fail "no control file"
    xs_expect "Depends" "fonts-liberation
libc6
libgcc-s1
libqt6core6
libqt6gui6
libqt6widgets6
libstdc++6" "$(package_names <<<"$depends")"
}

contents_case() {
    local listing
    listing=$(dpkg-deb -c "$package" | awk '{print $NF}' | grep -v '/$' | LC_ALL=C sort)
    xs_expect "contents" "./usr/bin/summator
./usr/share/applications/summator.desktop
./usr/share/icons/hicolor/128x128/apps/summator.png
./usr/share/icons/hicolor/256x256/apps/summator.png
./usr/share/icons/hicolor/32x32/apps/summator.png
./usr/share/icons/hicolor/64x64/apps/summator.png
./usr/share/metainfo/org.summator.Summator.metainfo.xml" "$listing"
}

installed_program_case() {
    dpkg -x "$package" "$root" || xs_fail "cannot unpack the package"
    # It must not lean on the build tree for its libraries.
    xs_expect "run paths" "" "$(readelf -d "$root/usr/bin/summator" | grep -E 'RPATH|RUNPATH')"
    xs_start_program "$root/usr/bin/summator"
    xs_wait_window "Сумматор"
    local form=$XS_WINDOW wm_class
    # The desktop matches the window to its entry, and so to its icon, by class.
    wm_class=$(sed -n 's/^StartupWMClass=//p' "$root/usr/share/applications/summator.desktop")
    xs_expect "window class" "WM_CLASS(STRING) = \"$wm_class\", \"$wm_class\"" \
        "$(xprop -id "$form" WM_CLASS)"
    xs_wait_focus "$form"
    xs_click_control "$form" Button2
    xs_wait_exit
    xs_expect "exit status" 0 "$XS_STATUS"
}

xs_run_case "the package depends on what the program needs" depends_case
xs_run_case "the package holds the installed tree" contents_case
xs_run_case "the installed program starts and ends on Выход" installed_program_case
xs_finish
