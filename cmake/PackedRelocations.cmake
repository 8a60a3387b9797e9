# SPDX-FileCopyrightText: 2026 The Summator developers
# SPDX-License-Identifier: MIT

# summator_pack_relocations(TARGET): the executable's relative relocations
# (the addresses in its tables of virtual functions and of texts, which the
# loader moves to where the program is placed) as a compact bitmap, some
# 12 KiB fewer of its file that every start reads. The loader must know the
# form: glibc 2.36 and later (Debian 12 on) do, and the program then depends
# on such a glibc.
include(CheckLinkerFlag)
check_linker_flag(CXX "LINKER:-z,pack-relative-relocs" SUMMATOR_LINKER_PACKS_RELOCATIONS)

function(summator_pack_relocations target)
    if(SUMMATOR_LINKER_PACKS_RELOCATIONS)
        target_link_options(${target} PRIVATE "LINKER:-z,pack-relative-relocs")
    endif()
endfunction()
