# `cpack` in the build directory makes a Debian package of what
# `cmake --install` puts in place. Its dependencies are the shared libraries
# the program links, as dpkg-shlibdeps finds them, and the fonts the window's
# definition asks for by their metric-compatible free twins.
if(NOT (UNIX AND NOT APPLE))
    return()
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME summator)
set(CPACK_PACKAGE_VENDOR "Summator developers")
set(CPACK_PACKAGE_CONTACT "Summator developers <summator@localhost>"
    CACHE STRING "The Maintainer of the Debian package")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "adds two 32-bit integers (Сумматор)")
set(CPACK_PACKAGE_DESCRIPTION
    "Summator adds two 32-bit integers in one small window, in Russian.\n\
An addend may be decimal or hexadecimal (prefix $, x or 0x); the sum is\n\
shown in decimal and wraps around on overflow.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation)
# The toolkit's Russian texts, and the platform plugin of a Wayland session.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland")

include(CPack)
