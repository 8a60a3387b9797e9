# SPDX-FileCopyrightText: 2026 The Summator developers
# SPDX-License-Identifier: MIT

# A toolchain for a cross build that only pretends to be one: the target is
# the build machine itself, but every executable of the target is linked for
# a program loader that is not there, so that none of them starts. A build
# that runs one of its own executables, as a real cross build cannot, fails;
# only what it makes for the build machine, such as the icon renderer, runs.
set(CMAKE_SYSTEM_NAME ${CMAKE_HOST_SYSTEM_NAME})
set(CMAKE_SYSTEM_PROCESSOR ${CMAKE_HOST_SYSTEM_PROCESSOR})
# Qt's own tools, such as moc, are the build machine's.
set(QT_HOST_PATH /usr)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-Wl,--dynamic-linker=/nonexistent/ld-of-the-target.so")
