#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Summator developers
# SPDX-License-Identifier: MIT
# Writes cmake/StartCode.ld anew: the list of the program's own functions
# that run while it starts, which the link places together ahead of the rest
# of its code, and the constants beside the symbols (cmake/StartCode.cmake). The kernel maps a program's code in
# blocks of 64 KiB around each page touched, so start-up code spread among
# code that runs only later (the accessibility bus's answers, the error box)
# keeps the whole program resident. The program is started under callgrind
# on a private Xvfb display, with accessibility off as on most desktops,
# and ended SETTLE_MS after its window is mapped (under valgrind, that is
# some 50 times slower than the program alone). The program is built for it
# into build-start-code/ without the list, so that the profiler can name its
# functions (JOBS=N builds N at a time). Run it again when the start changes:
# a function missing from the list only lands among the others.
#   bench/start_code.sh [SETTLE_MS]
set -euo pipefail
settle_ms=${1:-20000}
cd "$(dirname "$0")/.."
. scripts/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${BENCH_PACKAGES[@]}"
cmake --preset start-code >/dev/null
cmake --build --preset start-code ${JOBS:+-j "$JOBS"}
probe=build-start-code/bench/startup_probe
executable=$PWD/build-start-code/app/summator
output=cmake/StartCode.ld
# shellcheck source=../tests/support/desktop.sh
. tests/support/desktop.sh
xs_start_x
profile=$XS_DIR/callgrind.out
"$probe" "$settle_ms" valgrind --tool=callgrind --demangle=no --dump-instr=no \
    --callgrind-out-file="$profile" "$executable" >/dev/null

# The functions of the program's own file with any cost: callgrind names an
# object or a function in full once and by its number after that.
functions=$(awk -v self="$executable" '
    function named(text, table,    id) {
        if (match(text, /^\([0-9]+\)/)) {
            id = substr(text, 2, RLENGTH - 2)
            if (RLENGTH < length(text)) table[id] = substr(text, RLENGTH + 2)
            return table[id]
        }
        return text
    }
    /^ob=/ { object = named(substr($0, 4), objects); next }
    /^cob=/ { named(substr($0, 5), objects); next }
    # The inner calls of a recursion carry a mark of their own, a quote and 2.
    /^fn=/ { function_ = named(substr($0, 4), names); sub(/\047[0-9]+$/, "", function_); next }
    /^cfn=/ { named(substr($0, 5), names); next }
    /^[0-9+*-]/ { if (object == self && function_ ~ /^_Z/) run[function_] = 1 }
    END { for (f in run) print f }' "$profile" | LC_ALL=C sort)
[ -n "$functions" ] || xs_fail "callgrind saw none of the program's functions"

{
    cat <<'EOF'
/* SPDX-FileCopyrightText: 2026 The Summator developers
   SPDX-License-Identifier: MIT
   Made by bench/start_code.sh: the code that runs while the program starts,
   placed together ahead of the rest of its code: the C library's start,
   the registration of the resources, the static constructors, and then
   each function by its section, named after it (-ffunction-sections); a
   constructor or destructor stands for all its variants. */
SECTIONS
{
    .text.start :
    {
        *crt1.o(.text .text.*)
        *crti.o(.text .text.*)
        *crtbegin*.o(.text .text.*)
        *qrc_*.o(.text .text.*)
        *(.text.startup .text.startup.*)
EOF
    # C1 and C2 (D0, D1, D2) are the variants of one constructor (destructor),
    # which may share the section of either.
    sed -E 's/(C|D)[0-9](E|I)/\1?\2/' <<<"$functions" | LC_ALL=C sort -u |
        awk '{ printf "        *(.text.%s .text.%s.*)\n", $0, $0 }'
    cat <<'EOF'
    }
}
INSERT BEFORE .text;

/* The constants, which start-up reads nearly all of (the resources among
   them), beside the symbols and relocations that the loader reads whole,
   and not in one block with the unwinding tables, which only a throw reads. */
SECTIONS
{
    .rodata.start : { *(.rodata .rodata.* .gnu.linkonce.r.*) }
}
INSERT AFTER .rela.plt;
EOF
} >"$output"
echo "start_code.sh: $(wc -l <<<"$functions") functions in cmake/StartCode.ld"
