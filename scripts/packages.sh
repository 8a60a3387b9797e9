# SPDX-FileCopyrightText: 2026 The Summator developers
# SPDX-License-Identifier: MIT

# shellcheck shell=bash
# shellcheck disable=SC2034  # the lists are for the scripts that source this
# Sourced by the other scripts: installs the Debian packages that are missing.

ensure_packages() {
    local missing=()
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing ${missing[*]}" >&2
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || {
            echo "Installing these needs root: run this as root, or install sudo" >&2
            return 1
        }
        sudo=(sudo)
    fi
    apt_waiting "${sudo[@]}" apt-get update -qq
    apt_waiting "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# How long an install waits for another one, such as an unattended upgrade or
# the software centre's, to free the package manager.
APT_LOCK_WAIT=${APT_LOCK_WAIT:-600}

# apt_waiting COMMAND...: runs the package manager's command; where another
# process holds the package manager's lock, says so once and tries again
# until the lock is free, for APT_LOCK_WAIT seconds at most.
apt_waiting() {
    local errors status waited=0
    errors=$(mktemp "${TMPDIR:-/tmp}/apt.XXXXXX")
    while true; do
        status=0
        "$@" 2>"$errors" || status=$?
        if [ "$status" -eq 0 ] || ! grep -q 'Could not get lock' "$errors" ||
            [ "$waited" -ge "$APT_LOCK_WAIT" ]; then
            cat "$errors" >&2
            rm -f "$errors"
            return "$status"
        fi
        [ "$waited" -gt 0 ] ||
            echo "Another process holds the package manager (apt, dpkg); waiting up to $APT_LOCK_WAIT s for it" >&2
        sleep 5
        waited=$((waited + 5))
    done
}

# What building and running the program needs.
BUILD_PACKAGES=(cmake ninja-build g++ qt6-base-dev qt6-base-private-dev libxcb1-dev libwayland-dev fonts-liberation)

# What the tests need on top of that.
# The sanitizers' runtime and the symbolizer (llvm) that names their stacks,
# which the leak checker's suppressions match, are those of the release's clang.
# The desktops the window is tried under: GNOME (mutter), KDE (kwin, its
# Breeze frames), Xfce (xfwm4), an xsettings manager and the GTK platform theme
# that brings GNOME's and Xfce's text size to the toolkit.
TEST_PACKAGES=(libgtest-dev clang libclang-rt-dev llvm xvfb xdotool x11-utils qt6-translations-l10n qt6-wayland weston desktop-file-utils appstream xclip openbox dbus-daemon dbus-bin at-spi2-core python3-pyatspi gir1.2-atspi-2.0 libxml2-utils man-db imagemagick x11-xserver-utils orca speech-dispatcher procps gdb
    mutter kwin-x11 kwin-wayland kwin-style-breeze xfwm4 xsettingsd qt6-gtk-platformtheme)
# From Debian 13 (Plasma 6) on, kwin's keystrokes on X11 go through a daemon
# of their own, which the session starts (KDE Frameworks 5 start theirs
# on the bus when first asked).
# AT-SPI's definitions, which the bus fuzzer sends every object, come with
# its bridge for GTK, named for the 64-bit time from Debian 13 on.
if [ "$(. /etc/os-release 2>/dev/null && echo "${VERSION_ID%%.*}")" -ge 13 ] 2>/dev/null; then
    TEST_PACKAGES+=(kglobalacceld libatk-bridge2.0-0t64)
else
    TEST_PACKAGES+=(libatk-bridge2.0-0)
fi

# What scripts/package.sh needs on top of the build's and the tests' packages
# (the package build runs the tests) to build the Debian package and check it.
PACKAGE_PACKAGES=(build-essential debhelper dpkg-dev fakeroot lintian autopkgtest)

# What scripts/package.sh needs only when two builds of the package differ.
REPRODUCIBLE_PACKAGES=(diffoscope-minimal)

# What the Windows program's cross build needs: MinGW-w64 (posix threads),
# and the build machine's compiler and toolkit for the icon's renderer.
WINDOWS_BUILD_PACKAGES=(cmake ninja-build g++ qt6-base-dev g++-mingw-w64-x86-64-posix)

# What scripts/package.sh windows needs on top of that to make its archive.
WINDOWS_PACKAGE_PACKAGES=(zip git)

# What scripts/test.sh windows needs: the cross build's, GoogleTest's sources
# to build for Windows, Wine (64-bit only) and a display with real input for
# the end-to-end tests (xclip for a text that the keyboard's layout cannot
# type). No Windows fonts: the tests' prefix draws Times New Roman with
# Liberation Serif.
WINDOWS_PACKAGES=("${WINDOWS_BUILD_PACKAGES[@]}" googletest wine wine64 xvfb xdotool xclip procps
    fonts-liberation)

# What scripts/bench.sh needs on top of the build's packages.
BENCH_PACKAGES=(libbenchmark-dev libxcb1-dev xvfb xdotool xclip x11-utils)
