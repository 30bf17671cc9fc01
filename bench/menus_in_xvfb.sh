#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Drives the real window's menus with their access keys on a virtual X
# display: New, Save to "Game 3", Load "Game 3", Sound Fx off and on, the
# speed and help windows, then the same menus and windows in Serbian (typed
# "srpski"). Keeps a screenshot of every step and
# prints what reached the settings file.
#
#   bench/menus_in_xvfb.sh [program] [screenshot folder]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$root/build/release/zandrel-redid}
shots=${2:-/tmp/zandrel-menu-shots}

source "$root/bench/xvfb_session.sh"
build_game_if_missing "${1:-}"
rerun_in_xvfb "$program" "$shots"

mkdir -p "$shots"
start_window_manager
home=$(mktemp -d)
store="$home/.config/Zandrel Redid/Zandrel Redid.conf"
HOME=$home XDG_CONFIG_HOME=$home/.config "$program" &
game=$!
trap 'kill "$game" $wm 2>/dev/null || true; rm -rf "$home"' EXIT

window=$(xdotool search --sync --onlyvisible --name "Zandrel Redid" | head -n 1)
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
sleep 2 # the first drop settles and the queue is revealed

shot() { sleep 0.4; import -window root "$shots/$1.png"; echo "$shots/$1.png"; }
keys() { xdotool key --delay 120 "$@"; }
setting() { awk -v section="[$1]" -v key="$2" '$0 == section { inside = 1; next } /^\[/ { inside = 0 }
    inside && index($0, key "=") == 1 { print substr($0, length(key) + 2) }' "$store" 2>/dev/null; }

shot start
keys alt+g
shot game-menu
keys n
shot new-game

keys alt+g s
shot save-slots
keys Down Down Return
shot save-question
keys Return
echo "Game 3 saved: Saved=$(setting Game2 Saved), $(awk '/^\[Game2\]/ { inside = 1; next } /^\[/ { inside = 0 }
    inside && /=/ { n++ } END { print n + 0 }' "$store") keys"

keys alt+g n
shot another-new-game
keys alt+g l Down Down Return
shot load-question
keys Return
shot loaded

keys alt+o
shot options-menu
keys f Return
echo "Sound after one switch: $(setting Settings Sound)"
keys alt+o f Return
echo "Sound after two switches: $(setting Settings Sound)"
keys alt+o
shot options-menu-again
keys Escape Escape
keys alt+o a
shot speed-window
keys Escape
keys alt+h h
shot help-window
keys Escape

xdotool type --delay 80 srpski
shot serbian
keys alt+i
shot serbian-game-menu
keys s
shot serbian-save-slots
keys Escape Escape Escape
keys alt+p
shot serbian-options-menu
keys b
shot serbian-speed-window
keys Escape
keys alt+u u
shot serbian-help-window
keys Escape
xdotool type --delay 80 english
shot english-again
