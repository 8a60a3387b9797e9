# SPDX-FileCopyrightText: 2026 The Summator developers
# SPDX-License-Identifier: MIT

# The code that runs while the program starts, together and ahead of the rest
# of its code. The kernel maps the pages of a program's file in blocks of
# 64 KiB around each one touched: spread among code that runs only later
# (the accessibility bus's answers, the error box, the checks of a start
# that fails), the start's few functions keep every block resident. The
# constants, which start-up reads nearly all of, go beside the symbols and
# relocations that the loader reads whole, apart from the unwinding tables.
#
# Each function is compiled into a section of its own (through
# summator_warnings, which every target of ours links), and StartCode.ld,
# made by bench/start_code.sh, names those that start-up runs; the linker
# takes it as an addition to its own script. A linker that takes no such
# script (gold, the Apple or Microsoft linkers) links as before.
# bench/start_code.sh profiles a program linked without the list (OFF), whose
# functions the profiler can name.
option(SUMMATOR_START_CODE_FIRST "Place the code that start-up runs ahead of the rest" ON)
include(CheckLinkerFlag)
set(summator_start_code ${CMAKE_CURRENT_LIST_DIR}/StartCode.ld)
if(SUMMATOR_START_CODE_FIRST)
    check_linker_flag(CXX "LINKER:-T,${summator_start_code}" SUMMATOR_LINKER_TAKES_START_CODE)
else()
    unset(SUMMATOR_LINKER_TAKES_START_CODE CACHE)
endif()

if(SUMMATOR_LINKER_TAKES_START_CODE)
    target_compile_options(summator_warnings INTERFACE -ffunction-sections)
endif()

# summator_start_code_first(TARGET): the executable's start-up code first.
function(summator_start_code_first target)
    if(SUMMATOR_LINKER_TAKES_START_CODE)
        target_link_options(${target} PRIVATE "LINKER:-T,${summator_start_code}")
        set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${summator_start_code})
    endif()
endfunction()
