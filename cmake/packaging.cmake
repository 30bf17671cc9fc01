# SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A Debian package of the installed game: `make package`, or `cpack -G DEB` in
# a build folder configured with CMAKE_INSTALL_PREFIX=/usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zandrel-redid)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Zandrel Redid developers")
set(CPACK_PACKAGE_CONTACT "The Zandrel Redid developers <games@zandrel.example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "board game: walk chickens into lines of five")
set(CPACK_PACKAGE_DESCRIPTION "Walk chickens of nine colours over a board of ten by ten cells; five or more
of one colour in a line dance and vanish. Jokers, three super powers, streak
bonuses, clean time, a hall of fame, saved games, English and Serbian.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://zandrel.example.com)
# The Qt libraries the game links, found by dpkg-shlibdeps, and the plugins Qt
# loads at run time: the X11/Wayland window system, the SVG pictures and the
# sound back-ends.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6svg6, libqt6multimedia6")
include(CPack)
