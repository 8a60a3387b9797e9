#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Summator developers
# SPDX-License-Identifier: MIT
# Runs a Windows program under Wine in the prefix PREFIX, which it makes
# (prefix.sh) when it is not there yet: the unit tests' emulator. Their
# windows show on no display (Wine's null graphics driver).
#   wine_run.sh PREFIX PROGRAM.EXE [ARGUMENT...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/prefix.sh"
prefix=${1:?usage: wine_run.sh PREFIX PROGRAM.EXE [ARGUMENT...]}
shift
# Tests start in parallel: the first makes the prefix, the others wait for it.
mkdir -p "$(dirname "$prefix")"
{
    flock 9
    [ -f "$prefix/system.reg" ] || wn_make_prefix "$prefix" offscreen
} 9>"$prefix.lock"
export WINEPREFIX=$prefix
exec wine "$@"
