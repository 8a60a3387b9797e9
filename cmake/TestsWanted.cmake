# SPDX-FileCopyrightText: 2026 The Summator developers
# SPDX-License-Identifier: MIT

# SUMMATOR_TESTS: whether the tests are built. SUMMATOR_BUILD_TESTS=ON or OFF
# decides it, and ON without what the tests need is an error; left unset, the
# tests are built when all they need is found, so that a user's plain build
# needs nothing but the program's own packages. The choice is not cached, so
# what is installed later is found on the next configure. Included once Qt is
# found: the tests need GoogleTest and the toolkit's private headers (to switch
# accessibility on as a screen reader does).
find_package(GTest CONFIG QUIET)
find_file(SUMMATOR_QT_PRIVATE_HEADER QtGui/private/qguiapplication_p.h
          PATHS ${Qt6Gui_PRIVATE_INCLUDE_DIRS} NO_DEFAULT_PATH)
set(missing "")
if(NOT GTest_FOUND)
    list(APPEND missing "GoogleTest (libgtest-dev)")
endif()
if(NOT SUMMATOR_QT_PRIVATE_HEADER)
    list(APPEND missing "Qt's private headers (qt6-base-private-dev)")
endif()
list(JOIN missing ", " missing)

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
        message(STATUS "Tests: off, not found: ${missing} (-DSUMMATOR_BUILD_TESTS=ON requires them)")
    endif()
endif()
