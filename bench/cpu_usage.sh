#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
# SPDX-License-Identifier: GPL-3.0-or-later

# CPU time of the real program on a virtual display, from /proc: utime + stime
# over a measuring window, as a share of one core.
#
#   bench/cpu_usage.sh [program] [seconds]
#   idle board:      bench/cpu_usage.sh                       (the optimised game, built if missing, 60 s)
#   automatic play:  bench/cpu_usage.sh build/release/bench/window/zandrel-autoplay 60   (after make bench)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$root/build/release/zandrel-redid}
seconds=${2:-60}

source "$root/bench/xvfb_session.sh"
build_game_if_missing "${1:-}"
rerun_in_xvfb "$program" "$seconds"

home=$(mktemp -d)
HOME=$home XDG_CONFIG_HOME=$home/.config "$program" >/dev/null 2>&1 &
game=$!
trap 'kill "$game" 2>/dev/null || true; rm -rf "$home"' EXIT

xdotool search --sync --onlyvisible --name "Zandrel Redid" >/dev/null
sleep 3  # startup, the first drop and the reveal are not part of the measure

# Fields 14 and 15 of /proc/<pid>/stat, after the command name in parentheses.
cpu_ticks() { sed 's/^.*) //' "/proc/$game/stat" | awk '{ print $12 + $13 }'; }

hz=$(getconf CLK_TCK)
start_ticks=$(cpu_ticks)
start_time=$(date +%s.%N)
sleep "$seconds"
end_ticks=$(cpu_ticks)
end_time=$(date +%s.%N)

awk -v t0="$start_ticks" -v t1="$end_ticks" -v s0="$start_time" -v s1="$end_time" -v hz="$hz" \
    -v name="$(basename "$program")" 'BEGIN {
        cpu = (t1 - t0) / hz; wall = s1 - s0
        printf "%s: %.2f s of CPU in %.1f s: %.2f %% of one core\n", name, cpu, wall, 100 * cpu / wall
    }'
