#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Plays the mini-game in its real window on a virtual X display with real
# pointer moves and clicks (xdotool), level after level, and keeps screenshots
# of every new level, of the first crash and of a game in progress. The
# program reports the field on its output, standing in for the player's eyes;
# every move and shot goes through the X server like a player's hand.
#
#   bench/play_invaders_in_xvfb.sh [levels to reach] [screenshot folder]
#   (after `cmake --build build/release --target zandrel-invaders`)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
program=${ZANDREL_INVADERS:-$root/build/release/bench/window/zandrel-invaders}
levels=${1:-4}
shots=${2:-/tmp/zandrel-invaders-shots}

source "$root/bench/xvfb_session.sh"
rerun_in_xvfb "$levels" "$shots"

mkdir -p "$shots"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
# The player ends the game when it is done: its verdict is the script's.
set +e +o pipefail
HOME=$home XDG_CONFIG_HOME=$home/.config ZANDREL_FIELD_REPORT=1 "$program" |
    python3 "$root/bench/invaders_player.py" "$levels" "$shots"
exit "${PIPESTATUS[1]}"
