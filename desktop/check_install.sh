#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the game from a build folder into a staging folder and checks that
# a desktop finds everything it needs there, in the form the desktop's own
# validators accept without an error or a warning.
#   check_install.sh <build folder> <application id> <version>
set -euo pipefail
build=$1 id=$2 version=$3
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

DESTDIR="$stage" cmake --install "$build" --prefix /usr --component game >/dev/null
root="$stage/usr"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

[ -x "$root/games/zandrel-redid" ] || fail "games/zandrel-redid is missing or not executable"

desktop="$root/share/applications/$id.desktop"
metainfo="$root/share/metainfo/$id.metainfo.xml"
[ -f "$desktop" ] || fail "the desktop entry is missing"
[ -f "$metainfo" ] || fail "the metadata is missing"
[ -f "$root/share/icons/hicolor/scalable/apps/$id.svg" ] || fail "the scalable icon is missing"
for size in 16 24 32 48 64 128 256; do
    png="$root/share/icons/hicolor/${size}x${size}/apps/$id.png"
    if [ ! -f "$png" ]; then
        fail "the ${size}px icon is missing"
    elif [ "$(identify -format '%wx%h' "$png")" != "${size}x${size}" ]; then
        fail "the ${size}px icon is $(identify -format '%wx%h' "$png")"
    fi
done

if [ -f "$desktop" ]; then
    out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
    [ -z "$out" ] || fail "desktop-file-validate reports: $out"
    grep -qx "Exec=zandrel-redid" "$desktop" || fail "the entry does not start zandrel-redid"
    grep -qx "Icon=$id" "$desktop" || fail "the entry's icon is not $id"
    grep -q "^Categories=.*Game;.*BoardGame;" "$desktop" || fail "the entry is not in Game and BoardGame"
    grep -q "^Name\[sr\]=" "$desktop" || fail "the entry has no Serbian name"
fi
if [ -f "$metainfo" ]; then
    out=$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1) || fail "appstreamcli: $out"
    echo "$out" | grep -Eq '^[EWIP]:' && fail "appstreamcli reports: $out"
    grep -q "<id>$id</id>" "$metainfo" || fail "the metadata's id is not $id"
    grep -q "<release version=\"$version\"" "$metainfo" || fail "the metadata does not name release $version"
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "the metadata does not launch $id.desktop"
fi

# Nothing but the game belongs in the tree: no tests, tools, headers or server.
unexpected=$(cd "$root" && find . -type f |
    grep -Ev "^\./games/zandrel-redid$|^\./share/(applications|metainfo|icons)/|^\./share/doc/zandrel-redid/|^\./share/man/man6/zandrel-redid\.6\.gz$" || true)
[ -z "$unexpected" ] || fail "unexpected files installed: $unexpected"

[ "$failures" -eq 0 ] && echo "install tree OK"
exit "$failures"
