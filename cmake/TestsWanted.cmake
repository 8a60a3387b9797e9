# SPDX-FileCopyrightText: 2026 The Summator developers
# SPDX-License-Identifier: MIT

# SUMMATOR_TESTS: whether the tests are built. SUMMATOR_BUILD_TESTS=ON or OFF
# decides it, and ON without GoogleTest is an error; left unset, the tests are
# built when GoogleTest is found, so that a user's plain build needs nothing
# but the program's own packages. The choice is not cached, so GoogleTest
# installed later is found on the next configure.
if(DEFINED SUMMATOR_BUILD_TESTS)
    set(SUMMATOR_TESTS ${SUMMATOR_BUILD_TESTS})
    if(SUMMATOR_TESTS)
        find_package(GTest CONFIG QUIET)
        if(NOT GTest_FOUND)
            message(FATAL_ERROR "SUMMATOR_BUILD_TESTS is ON, but GoogleTest is not found "
                                "(Debian: libgtest-dev)")
        endif()
    endif()
else()
    find_package(GTest CONFIG QUIET)
    set(SUMMATOR_TESTS ${GTest_FOUND})
endif()
if(NOT SUMMATOR_TESTS)
    if(DEFINED SUMMATOR_BUILD_TESTS)
        message(STATUS "Tests: off (SUMMATOR_BUILD_TESTS=OFF)")
    else()
        message(STATUS "Tests: off, GoogleTest is not found (-DSUMMATOR_BUILD_TESTS=ON requires it)")
    endif()
endif()
