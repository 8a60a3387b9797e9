# SPDX-FileCopyrightText: 2026 The Summator developers
# SPDX-License-Identifier: MIT

# summator_link_as_needed(TARGET): the target records only the shared
# libraries it really uses. Qt's targets bring libraries along, such as
# OpenGL's, that a widget program never calls; some toolchains drop them by
# default, others keep them, and the package's dependencies would differ.
include(CheckLinkerFlag)
check_linker_flag(CXX "LINKER:--as-needed" SUMMATOR_LINKER_HAS_AS_NEEDED)

function(summator_link_as_needed target)
    if(SUMMATOR_LINKER_HAS_AS_NEEDED)
        target_link_options(${target} PRIVATE "LINKER:--as-needed")
    endif()
endfunction()
