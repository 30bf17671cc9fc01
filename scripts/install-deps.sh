#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian packages the game needs to build, run and test.
# Quiet and quick when everything is there already.
set -euo pipefail

packages=(
    cmake make g++ pkg-config git clang-format
    qt6-base-dev qt6-multimedia-dev qt6-svg-dev qt6-qpa-plugins libgl-dev
    libqt6svg6 libqt6multimedia6
    # The translations: lupdate and lrelease, and CMake's Qt6LinguistTools.
    qt6-l10n-tools qt6-tools-dev
    libgtest-dev libbenchmark-dev
    xvfb xauth xdotool x11-utils openbox imagemagick fonts-dejavu-core
    # A screen reader's view of the real window: the accessibility bus and
    # its Python client.
    at-spi2-core python3-pyatspi dbus
    desktop-file-utils appstream dpkg-dev file
    # The score server and its tests against both databases.
    libboost1.81-dev
    libqt6sql6-sqlite libqt6sql6-psql postgresql libsqlite3-dev
    # The licence check of every file and the check of the Debian packages.
    reuse lintian
    # The score pages in a real browser, and several servers behind a real
    # load balancer.
    chromium nginx-light
    # The fuzzers (make fuzz): clang and its libFuzzer runtime. The ordinary
    # build and the tests need neither.
    clang libclang-rt-dev
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
