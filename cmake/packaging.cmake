# SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Two Debian packages from one build: `make package`, or `cpack -G DEB` in a
# build folder configured with CMAKE_INSTALL_PREFIX=/usr. The game is the
# install component "game", the score server "scores" (packaging/ says what
# each holds).
set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL game scores)
set(CPACK_PACKAGE_NAME zandrel-redid)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Zandrel Redid developers")
set(CPACK_PACKAGE_CONTACT "The Zandrel Redid developers <games@zandrel.example.com>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SOURCE zandrel-redid)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://zandrel.example.com)
# The libraries each program links, found by dpkg-shlibdeps; the plugins Qt
# loads at run time are named below.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# Each description's first line is the package's synopsis.
set(CPACK_DEBIAN_GAME_PACKAGE_NAME zandrel-redid)
set(CPACK_DEBIAN_GAME_DESCRIPTION "board game: walk chickens into lines of five
Walk chickens of nine colours over a board of ten by ten cells; five or more
of one colour in a line dance and vanish. Jokers, three super powers, streak
bonuses, clean time, a hall of fame, saved games, English and Serbian.")
# The X11 and Wayland window systems: plugins, which no program links. Those
# of the SVG pictures and the sound come with the libraries the game links.
set(CPACK_DEBIAN_GAME_PACKAGE_DEPENDS qt6-qpa-plugins)

set(CPACK_DEBIAN_SCORES_PACKAGE_NAME zandrel-scores)
set(CPACK_DEBIAN_SCORES_PACKAGE_SECTION web)
set(CPACK_DEBIAN_SCORES_DESCRIPTION "web list of the best Zandrel Redid results
A small server that keeps the 100 best results of the board game
zandrel-redid for a club, a school or a family: the game sends its best
result and learns its place, and the list is shown as web pages in English
and Serbian. It keeps the list in SQLite or in PostgreSQL and runs as a
systemd service on the loopback address.")
# The database drivers Qt loads at run time.
set(CPACK_DEBIAN_SCORES_PACKAGE_DEPENDS "libqt6sql6-sqlite")
set(CPACK_DEBIAN_SCORES_PACKAGE_RECOMMENDS "libqt6sql6-psql")
set(CPACK_DEBIAN_SCORES_PACKAGE_CONTROL_EXTRA
    "${PROJECT_SOURCE_DIR}/packaging/scores/postinst;${PROJECT_SOURCE_DIR}/packaging/scores/prerm;${PROJECT_SOURCE_DIR}/packaging/scores/postrm")
include(CPack)
