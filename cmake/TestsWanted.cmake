# SPDX-FileCopyrightText: 2026 The Summator developers
# SPDX-License-Identifier: MIT

# SUMMATOR_TESTS: whether the tests are built. SUMMATOR_BUILD_TESTS=ON or OFF
# decides it, and ON without what the tests need is an error; left unset, the
# tests are built when all they need is found, so that a user's plain build
# needs nothing but the program's own packages. The choice is not cached, so
# what is installed later is found on the next configure. Of what the tests
# need beyond the program's own packages (the toolkit's private headers are
# the program's too), only GoogleTest is looked for.
find_package(GTest CONFIG QUIET)
set(missing "")
if(NOT GTest_FOUND)
    set(missing "GoogleTest (libgtest-dev)")
endif()

if(DEFINED SUMMATOR_BUILD_TESTS)
    set(SUMMATOR_TESTS ${SUMMATOR_BUILD_TESTS})
    if(SUMMATOR_TESTS AND missing)
        message(FATAL_ERROR "SUMMATOR_BUILD_TESTS is ON, but the tests need what is not found: "
                            "${missing}")
    endif()
elseif(missing)
    set(SUMMATOR_TESTS OFF)
else()
    set(SUMMATOR_TESTS ON)
endif()
if(NOT SUMMATOR_TESTS)
    if(DEFINED SUMMATOR_BUILD_TESTS)
        message(STATUS "Tests: off (SUMMATOR_BUILD_TESTS=OFF)")
    else()
        message(STATUS "Tests: off, not found: ${missing} (-DSUMMATOR_BUILD_TESTS=ON requires it)")
    endif()
endif()
