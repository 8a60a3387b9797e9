#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Summator developers
# SPDX-License-Identifier: MIT
# The README's two commands as a newcomer runs them, on fresh minimal systems
# of Debian 12 and Debian 13 that scripts/root.sh makes from Debian's
# packages; what CI runs:
#   scripts/fresh.sh [RELEASE...]     (default: bookworm trixie; or 12, 13)
# For each release, in a root of its own under build-roots/ (made anew), a
# clone of this checkout's HEAD:
#   1. scripts/run.sh, the first command: it installs what it needs, builds
#      and starts the program, which must still be running 3 s later; it
#      shows on Qt's offscreen platform there, with no display to show on;
#   2. the packages that every stage of scripts/test.sh needs, installed
#      (scripts/test.sh packages), with the network;
#   3. scripts/test.sh, the second command, without a network and cut off
#      from this machine's processes, displays and buses: on bookworm every
#      stage; on trixie the stages of STAGES_TRIXIE (default: the format
#      check, the build and every tier, the sanitizers, the package and the
#      Windows program under Wine, each of which Debian 13 answers otherwise
#      than Debian 12; Debian 12's fuzzer and other build types stand for
#      both, so that both releases end within 60 minutes on two busy cores;
#      STAGES_TRIXIE=all runs every stage there too).
# The roots' first two steps run side by side, each mostly waiting on the
# archive; the test runs one after the other, since the timing tier runs
# alone. Needs root (scripts/root.sh); installs mmdebstrap where it lacks.
# KEEP_ROOTS=1 keeps the roots afterwards; JOBS is handed on.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh

releases=("$@")
[ ${#releases[@]} -gt 0 ] || releases=(bookworm trixie)
read -r -a trixie_stages <<<"${STAGES_TRIXIE:-format default asan deb windows}"
[ "${trixie_stages[*]}" != all ] || trixie_stages=()
roots=$PWD/build-roots
started=$SECONDS

ensure_packages mmdebstrap
mkdir -p "$roots"

# stages RELEASE: the stages of scripts/test.sh run on that release, none
# for all of them.
stages() {
    case $1 in
        13 | trixie) echo "${trixie_stages[*]}" ;;
        *) echo "" ;;
    esac
}

# prepare RELEASE: the root, the first command, and every package.
prepare() {
    local release=$1 root=$roots/$1 begun=$SECONDS count='dpkg-query -W -f=. | wc -c'
    rm -rf "$root"
    scripts/root.sh new "$release" "$root"
    printf -- '--- %s: a minimal system of %s packages\n' "$release" \
        "$(scripts/root.sh offline "$root" "$count")"
    # The first command execs the program: it is the one process left once
    # the build is done.
    scripts/root.sh online "$root" '
        QT_QPA_PLATFORM=offscreen scripts/run.sh &
        program=$!
        until [ "$(cat /proc/$program/comm 2>/dev/null)" = summator ]; do
            kill -0 $program 2>/dev/null || { wait $program; echo "scripts/run.sh ended with status $?" >&2; exit 1; }
            sleep 1
        done
        sleep 3
        kill -0 $program || { echo "the program ended at once" >&2; exit 1; }
        kill $program
        echo "scripts/run.sh: built, and the program runs"'
    printf -- '--- %s: the root made and scripts/run.sh done in %d s, %s packages then\n' "$release" $((SECONDS - begun)) \
        "$(scripts/root.sh offline "$root" "$count")"
    scripts/root.sh online "$root" 'scripts/test.sh packages'
    printf -- '--- %s: root, first command and packages in %d s, %s packages then\n' "$release" \
        $((SECONDS - begun)) "$(scripts/root.sh offline "$root" "$count")"
}

pids=()
for release in "${releases[@]}"; do
    prepare "$release" >"$roots/$release.prepare.log" 2>&1 &
    pids+=($!)
done
# A failing preparation ends the others with it.
trap 'kill "${pids[@]}" 2>/dev/null || true' EXIT
failed=0
for i in "${!releases[@]}"; do
    if wait "${pids[i]}"; then
        grep -- '^--- ' "$roots/${releases[i]}.prepare.log"
    else
        printf '=== %s: preparing its root failed:\n' "${releases[i]}" >&2
        tail -n 60 "$roots/${releases[i]}.prepare.log" >&2
        failed=1
    fi
done
trap - EXIT
[ "$failed" -eq 0 ] || exit 1

for release in "${releases[@]}"; do
    begun=$SECONDS
    printf '=== %s: scripts/test.sh %s\n' "$release" "$(stages "$release")"
    scripts/root.sh offline "$roots/$release" "scripts/test.sh $(stages "$release")"
    printf '=== %s: the test command passed in %d s\n' "$release" $((SECONDS - begun))
done
[ -n "${KEEP_ROOTS:-}" ] || rm -rf "$roots"
printf '=== fresh roots (%s): passed in %d s\n' "${releases[*]}" $((SECONDS - started))
