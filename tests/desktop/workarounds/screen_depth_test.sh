#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Summator developers
# SPDX-License-Identifier: MIT
# Runs the screen depth's test program on an X server of that depth, with the
# case for it.
#   screen_depth_test.sh PROGRAM BITS
set -uo pipefail
here=$(dirname "$0")
. "$here/../../support/desktop.sh"

program=${1:?usage: screen_depth_test.sh PROGRAM BITS}
bits=${2:?usage: screen_depth_test.sh PROGRAM BITS}
xs_start_x "1024x768x$bits"
filter="ScreenDepth.*"
[ "$bits" != 8 ] || filter="ToolkitFault.*"
"$program" --gtest_filter="$filter"
