#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Gives files the project's copyright and licence lines (SPDX comments at the
# top), the form `reuse lint` accepts. Names are relative to the project's
# folder; without names, every file that `reuse lint` finds without them.
# Pictures, sounds and screenshots need none: .reuse/dep5 covers their folders.
#   scripts/license-headers.sh [file ...]
set -euo pipefail

# One function, read whole before it runs, because it may rewrite this very file.
main() {
    cd "$(dirname "$0")/.."
    local files=("$@")
    if [ ${#files[@]} -eq 0 ]; then
        mapfile -t files < <(reuse lint | sed -n '/^# MISSING COPYRIGHT AND LICENSING INFORMATION/,/^# SUMMARY/s/^\* //p' | sort -u)
    fi
    [ ${#files[@]} -eq 0 ] && return 0

    reuse annotate --template header --copyright "The Zandrel Redid developers" --year "$(date +%Y)" \
        --license GPL-3.0-or-later --skip-existing --skip-unrecognised "${files[@]}"

    local left
    left=$(grep -L "SPDX-License-Identifier" "${files[@]}" || true)
    if [ -n "$left" ]; then
        echo "reuse knows no comment style for these; name one, such as --style python (# comments) or --style html:"
        echo "$left"
        return 1
    fi
}

main "$@"
