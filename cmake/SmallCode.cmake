# SPDX-FileCopyrightText: 2026 The Summator developers
# SPDX-License-Identifier: MIT

# summator_small_code: the platform layer's rooms link it, and are compiled
# for size wherever the build optimises (every configuration but Debug). The
# layer's code runs once for each event a person makes, and most of it once
# at start; what it costs is the memory it keeps resident, which the kernel
# counts in blocks of 64 KiB of the program's file. For size, the code that
# start-up runs fits in one block fewer. The conversion and the adder's own
# unit, where the time goes, keep the configuration's optimisation.
add_library(summator_small_code INTERFACE)
target_compile_options(summator_small_code INTERFACE
    $<$<AND:$<CXX_COMPILER_ID:GNU,Clang>,$<NOT:$<CONFIG:Debug>>>:-Os>)

# summator_keep_speed(SOURCE...): sources of such a room that keep the
# configuration's optimisation: those that round (std::floor, std::ceil), for
# which, for size, the compiler calls the maths library, whose code nothing
# else at start runs and which would come resident; and those that work
# through a whole text a character at a time, which a megabyte makes slow.
function(summator_keep_speed)
    set_property(SOURCE ${ARGN} APPEND PROPERTY COMPILE_OPTIONS
        $<$<AND:$<CXX_COMPILER_ID:GNU,Clang>,$<NOT:$<CONFIG:Debug>>>:-O2>)
endfunction()
