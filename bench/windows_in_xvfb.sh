#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Opens the greeting, the About window and the mini-game of the real program
# on a virtual X display with a window manager, in English and in Serbian
# (typed "srpski"): the greeting by its typed words, the others from the menus
# by their access keys; the mini-game is closed through the window manager
# (Alt+F4), as its close box does. Each window gets a fresh game. Keeps a
# screenshot of every step.
#
#   bench/windows_in_xvfb.sh [program] [screenshot folder]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$root/build/release/zandrel-redid}
shots=${2:-/tmp/zandrel-window-shots}

source "$root/bench/xvfb_session.sh"
build_game_if_missing "${1:-}"
rerun_in_xvfb "$program" "$shots"

mkdir -p "$shots"
start_window_manager
home=$(mktemp -d)
game=""
trap 'kill $game $wm 2>/dev/null || true; rm -rf "$home"' EXIT

shot() { import -window root "$shots/$1.png"; echo "$shots/$1.png"; }
keys() { xdotool key --delay 120 "$@"; }
type_word() { xdotool type --delay 120 "$1"; }
open_windows() { xdotool search --onlyvisible --name "$1" 2>/dev/null | wc -l; }

# A fresh game in the given language, its main window focused.
fresh() {
    [[ -n $game ]] && { kill "$game" 2>/dev/null || true; wait "$game" 2>/dev/null || true; }
    rm -rf "$home"/.config
    HOME=$home XDG_CONFIG_HOME=$home/.config "$program" >/dev/null 2>&1 &
    game=$!
    window=$(xdotool search --sync --onlyvisible --name "Zandrel Redid" | head -n 1)
    xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
    sleep 2 # the first drop settles and the queue is revealed
    if [[ $1 == serbian ]]; then
        type_word srpski
        sleep 0.5
    fi
}

tour() {
    local language=$1 greeting_word=$2 help_key=$3 about_key=$4 invaders_key=$5 invaders_name=$6
    fresh "$language"
    type_word "$greeting_word"
    sleep 0.5
    shot "$language-greeting-start"
    sleep 4
    shot "$language-greeting-end"
    keys space
    sleep 0.5
    echo "$language greeting windows left open after a key: $(open_windows 'Hi !')"

    fresh "$language"
    keys "alt+$help_key" "$about_key"
    sleep 1
    shot "$language-about"

    fresh "$language"
    keys "alt+$invaders_key"
    sleep 2
    shot "$language-invaders"
    keys alt+F4
    sleep 0.5
    echo "$language mini-game windows left open after closing: $(open_windows "$invaders_name")"
}

tour english pile h a i "Zandrel Invaders"
tour serbian chicken u o z "Zavadere"
