#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Summator developers
# SPDX-License-Identifier: MIT
# A fresh minimal Debian system in a folder, to try the project as a newcomer
# on that release would, and to run commands there cut off from this machine:
#   scripts/root.sh new RELEASE DIR     makes DIR: Debian's minimal system of
#                                       RELEASE (bookworm, trixie; or 12, 13)
#                                       with git and certificates alone, and a
#                                       clone of this checkout's HEAD in
#                                       DIR/home/newcomer/summator
#   scripts/root.sh online DIR COMMAND  runs COMMAND (a shell line) in the clone
#   scripts/root.sh offline DIR COMMAND the same without a network: loopback only
# COMMAND runs as root with a minimal environment (no locale, no display, no
# bus: only PATH, HOME and TERM, and CI and JOBS where set), in process, mount,
# IPC and host-name spaces of its own, so that none of this machine's
# processes, displays or buses is seen; offline, in a network space of its own
# too, so that neither the abstract sockets of this machine's displays nor a
# download is within reach. Needs root, mmdebstrap and unshare (util-linux).
# Fetches from Debian's archive are tried again before they fail.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)

usage() {
    sed -n '4,12s/^# \{0,1\}//p' "$0" >&2
    exit 2
}

# The codename of a release, by name or number.
codename() {
    case $1 in
        12 | bookworm) echo bookworm ;;
        13 | trixie) echo trixie ;;
        *)
            echo "root.sh: no release '$1'; bookworm (12) or trixie (13)" >&2
            exit 2
            ;;
    esac
}

# How often a fetch from the archive is tried, and how often the whole
# making of a root, whose fetches can fail past apt's own retries.
retries=5

new_root() {
    local release dir try
    release=$(codename "$1")
    dir=$2
    [ ! -e "$dir" ] || {
        echo "root.sh: $dir is there already" >&2
        exit 1
    }
    command -v mmdebstrap >/dev/null || {
        echo "root.sh: mmdebstrap is not installed (apt-get install mmdebstrap)" >&2
        exit 1
    }
    for try in $(seq "$retries"); do
        # The retries stay in the root's own apt configuration, for the
        # commands run there.
        if mmdebstrap --quiet --mode=root --variant=minbase \
            --include=git,ca-certificates \
            --aptopt="Acquire::Retries \"$retries\"" \
            "$release" "$dir"; then
            break
        fi
        rm -rf "$dir"
        [ "$try" -lt "$retries" ] || {
            echo "root.sh: no $release root after $retries tries" >&2
            exit 1
        }
        echo "root.sh: making the $release root failed; trying again" >&2
        sleep $((try * 10))
    done
    git clone --quiet --no-hardlinks "$here" "$dir/home/newcomer/summator"
    git -C "$dir/home/newcomer/summator" checkout --quiet "$(git -C "$here" rev-parse HEAD)"
    echo "root.sh: $release in $dir"
}

# in_root online|offline DIR COMMAND: the command in the root's clone, in
# spaces of its own; the root's /proc, /dev and /run are its own as well.
in_root() {
    local network=$1 dir spaces=(--pid --fork --mount --ipc --uts --kill-child)
    dir=$(realpath "$2")
    [ -d "$dir/home/newcomer/summator" ] || {
        echo "root.sh: $dir is not a root that root.sh made" >&2
        exit 1
    }
    [ "$network" = online ] || spaces+=(--net)
    local environment=(PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
        HOME=/root TERM="${TERM:-dumb}")
    [ -z "${CI:-}" ] || environment+=("CI=$CI")
    [ -z "${JOBS:-}" ] || environment+=("JOBS=$JOBS")
    # shellcheck disable=SC2016  # expanded by the inner shell
    unshare "${spaces[@]}" env -i "${environment[@]}" ROOT="$dir" NETWORK="$network" COMMAND="$3" bash -c '
        set -e
        mount --make-rprivate /
        mount -t proc proc "$ROOT/proc"
        mount -t sysfs -o ro sysfs "$ROOT/sys" 2>/dev/null || mount --rbind -o ro /sys "$ROOT/sys"
        mount -t tmpfs -o mode=755 dev "$ROOT/dev"
        for node in null zero full random urandom tty; do
            touch "$ROOT/dev/$node"
            mount --bind "/dev/$node" "$ROOT/dev/$node"
        done
        mkdir -p "$ROOT/dev/pts" "$ROOT/dev/shm"
        mount -t devpts -o newinstance,ptmxmode=0666 devpts "$ROOT/dev/pts"
        ln -s pts/ptmx "$ROOT/dev/ptmx"
        mount -t tmpfs -o mode=1777 shm "$ROOT/dev/shm"
        ln -s /proc/self/fd "$ROOT/dev/fd"
        mount -t tmpfs -o mode=755 run "$ROOT/run"
        [ "$NETWORK" = online ] || ip link set lo up
        exec env -u ROOT -u NETWORK -u COMMAND chroot "$ROOT" bash -c "cd /home/newcomer/summator || exit 1
$COMMAND"
    '
}

[ $# -ge 1 ] || usage
[ "$(id -u)" -eq 0 ] || {
    echo "root.sh: needs root (mmdebstrap, mounts and name spaces)" >&2
    exit 1
}
case $1 in
    new) [ $# -eq 3 ] || usage && new_root "$2" "$3" ;;
    online | offline) [ $# -eq 3 ] || usage && in_root "$1" "$2" "$3" ;;
    *) usage ;;
esac
