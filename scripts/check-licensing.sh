#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks that every file of the project says who holds its copyright and under
# which licence it is shared, as the REUSE convention asks (`reuse lint`): a
# file added without those lines fails here. Exits 77 (skipped) where reuse is
# not installed.
set -uo pipefail
cd "$(dirname "$0")/.."

if ! command -v reuse >/dev/null; then
    echo "SKIPPED: the licence lines are not checked: reuse (Debian package reuse) is not installed"
    exit 77
fi
if ! reuse lint; then
    echo
    echo "The files listed above lack their copyright and licence lines: scripts/license-headers.sh adds them."
    exit 1
fi
