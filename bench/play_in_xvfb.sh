#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Plays one move in the real window on a virtual X display: finds a chicken
# on the screen, presses it and then an empty neighbour with real mouse
# events, and keeps screenshots of before, selected and after.
#
#   bench/play_in_xvfb.sh [program] [screenshot folder]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$root/build/release/zandrel-redid}
shots=${2:-/tmp/zandrel-play-shots}

source "$root/bench/xvfb_session.sh"
build_game_if_missing "${1:-}"
rerun_in_xvfb "$program" "$shots"

mkdir -p "$shots"
home=$(mktemp -d)
HOME=$home XDG_CONFIG_HOME=$home/.config "$program" &
game=$!
trap 'kill "$game" 2>/dev/null || true; rm -rf "$home"' EXIT

window=$(xdotool search --sync --onlyvisible --name "Zandrel Redid" | head -n 1)
sleep 2  # the first drop settles and the queue is revealed
eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y, WIDTH, HEIGHT of the window
Y=$((Y + HEIGHT - 500))  # the client area lies under the menu bar

shot() { import -window root "$shots/$1.png"; }
client() { convert "$shots/$1.png" -crop "640x500+$X+$Y" +repage "$shots/$1.ppm"; }

# Mean colour of the middle of every cell; cells far from the board's usual
# colour hold a chicken or a stone. Prints "cell distance" for each cell.
cell_looks() {
    python3 - "$1" <<'EOF'
import statistics, sys
data = open(sys.argv[1], 'rb').read()
parts = data.split(maxsplit=4)
width, height, pixels = int(parts[1]), int(parts[2]), parts[4]
means = []
for cell in range(100):
    left, top = cell % 10 * 40 + 17 + 8, cell // 10 * 40 + 7 + 8
    sums = [0, 0, 0]
    for y in range(top, top + 24):
        row = (y * width + left) * 3
        for x in range(24):
            for c in range(3):
                sums[c] += pixels[row + x * 3 + c]
    means.append([s / 576 for s in sums])
usual = [statistics.median(m[c] for m in means) for c in range(3)]
for cell, m in enumerate(means):
    print(cell, round(sum(abs(m[c] - usual[c]) for c in range(3))))
EOF
}

press() {
    local cell=$1
    xdotool mousemove $((X + cell % 10 * 40 + 37)) $((Y + cell / 10 * 40 + 27)) click 1
}

occupied() { awk -v limit=60 '$2 > limit { print $1 }' "$1"; }

shot before
client before
cell_looks "$shots/before.ppm" > "$shots/before.cells"
mapfile -t taken < <(occupied "$shots/before.cells")
echo "cells that look taken: ${taken[*]}"

is_taken() {
    local cell
    for cell in "${taken[@]}"; do [[ $cell == "$1" ]] && return 0; done
    return 1
}

for from in "${taken[@]}"; do
    to=""
    for step in 1 -1 10 -10; do
        candidate=$((from + step))
        ((candidate < 0 || candidate > 99)) && continue
        ((step == 1 || step == -1)) && ((candidate / 10 != from / 10)) && continue
        if ! is_taken "$candidate"; then to=$candidate; break; fi
    done
    [[ -z $to ]] && continue

    press "$from"
    sleep 0.4
    shot selected
    press "$to"
    sleep 1.5  # six walk ticks, then the drop's flash
    shot after
    client after
    cell_looks "$shots/after.ppm" > "$shots/after.cells"
    moved_to=$(awk -v c="$to" '$1 == c { print $2 }' "$shots/after.cells")
    left_from=$(awk -v c="$from" '$1 == c { print $2 }' "$shots/after.cells")
    if ((moved_to > 60 && left_from <= 60)); then
        echo "moved the chicken from cell $from to cell $to"
        echo "screenshots: $shots/before.png $shots/selected.png $shots/after.png"
        exit 0
    fi
    echo "cell $from did not move (a stone?), trying the next one"
done
echo "no chicken could be moved" >&2
exit 1
