#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Summator developers
# SPDX-License-Identifier: MIT
# Makes the Windows program's archive, summator-VERSION-windows-x86_64.zip:
# the executable, cross-built by MinGW-w64 with the windows preset, the
# licence and a short README in Russian and English, with Windows' line
# ends. The same commit makes the same bytes: the executable carries no time
# stamp, and every file in the archive bears the commit's time. Two builds in
# folders of their own are compared, so that a difference shows here.
# Run as scripts/package.sh windows [OUTDIR]   (default: build-package/)
# JOBS sets the build's parallelism (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/packages.sh
. scripts/packages.sh
ensure_packages "${WINDOWS_BUILD_PACKAGES[@]}" "${WINDOWS_PACKAGE_PACKAGES[@]}"

outdir=$(realpath -m "${1:-build-package}")
jobs=${JOBS:-$(nproc)}
scratch=$(mktemp -d "${TMPDIR:-/tmp}/windows-zip.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

version=$(sed -n 's/^project(summator VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
name=summator-$version-windows-x86_64
epoch=$(git log -1 --format=%ct 2>/dev/null || echo 315532800)

# build FOLDER: the executable, from a configure of its own.
build() {
    if ! { cmake -S . -B "$1" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/MinGW64.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DSUMMATOR_WERROR=ON &&
        cmake --build "$1" -j "$jobs" --target summator; } >"$1.log" 2>&1; then
        cat "$1.log" >&2
        return 1
    fi
}
build "$scratch/first"
build "$scratch/second"
if ! cmp "$scratch/first/app/summator.exe" "$scratch/second/app/summator.exe"; then
    echo "two builds of the executable differ" >&2
    exit 1
fi

tree=$scratch/$name
mkdir -p "$tree"
cp "$scratch/first/app/summator.exe" "$tree/summator.exe"
sed 's/$/\r/' LICENSE >"$tree/LICENSE.txt"
sed 's/$/\r/' packaging/windows/README.txt >"$tree/README.txt"
chmod 755 "$tree/summator.exe"
chmod 644 "$tree/LICENSE.txt" "$tree/README.txt"
touch -d "@$epoch" "$tree" "$tree"/*
mkdir -p "$outdir"
rm -f "$outdir/$name.zip"
# Of the files' attributes only their times and modes, in this order.
(cd "$scratch" && TZ=UTC zip -X -q "$outdir/$name.zip" "$name/" "$name/summator.exe" \
    "$name/LICENSE.txt" "$name/README.txt")
printf '%s: %d bytes; summator.exe: %d bytes\n' "$outdir/$name.zip" \
    "$(stat -c %s "$outdir/$name.zip")" "$(stat -c %s "$tree/summator.exe")"
