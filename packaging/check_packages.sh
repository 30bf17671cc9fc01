#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs Debian's package checker, lintian, on the packages `make package` made:
# no error and no warning may remain (the info tags are shown). Builds
# nothing; exits 77 (skipped) where lintian is missing or no package of this
# version is there.
#   check_packages.sh <package folder> <version>
set -euo pipefail
folder=$1 version=$2

if ! command -v lintian >/dev/null; then
    echo "SKIPPED: the packages are not checked: lintian (Debian package lintian) is not installed"
    exit 77
fi
shopt -s nullglob
packages=("$folder"/zandrel-redid_"$version"_*.deb "$folder"/zandrel-scores_"$version"_*.deb)
if [ ${#packages[@]} -eq 0 ]; then
    echo "SKIPPED: no packages of version $version in $folder to check: make package makes them"
    exit 77
fi

echo "lintian ${packages[*]}"
lintian --fail-on error,warning --display-info "${packages[@]}"
