# SPDX-FileCopyrightText: 2026 The Summator developers
# SPDX-License-Identifier: MIT

# summator_self_contained(TARGET): a Windows program of one file, which
# imports Windows' own DLLs alone: MinGW-w64's C++ runtime and its threads
# library linked in, and no time stamp in the file, so that the same sources
# make the same bytes. MSVC links its runtime statically by the property.
function(summator_self_contained target)
    if(MINGW)
        target_link_options(${target} PRIVATE -static -static-libgcc -static-libstdc++
                            "LINKER:--no-insert-timestamp" -s)
    elseif(MSVC)
        set_property(TARGET ${target} PROPERTY MSVC_RUNTIME_LIBRARY "MultiThreaded")
        target_link_options(${target} PRIVATE /Brepro)
    endif()
endfunction()
