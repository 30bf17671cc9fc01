#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Checks that a manual page describes every long option the program's --help
# lists, so that an option added to the program is not missing from its page.
#   check_manual_options.sh <program> <manual page source>
set -euo pipefail
program=$1 page=$2

options=$("$program" --help | grep -oE -- '--[a-z][a-z-]*' | sort -u)
[ -n "$options" ] || { echo "$program --help names no options"; exit 1; }
missing=0
for option in $options; do
    # The page writes every dash of an option as roff's \-.
    if ! grep -qF -- "${option//-/\\-}" "$page"; then
        echo "$page does not describe $option"
        missing=1
    fi
done
exit $missing
