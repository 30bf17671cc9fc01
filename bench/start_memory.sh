#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Start time and memory of the real program on a virtual display: the time
# from launch until the main window is mapped, and the resident memory (now
# and at its peak) once the first drop has settled. Each run starts with an
# empty settings store; the medians of the runs are printed.
#
#   bench/start_memory.sh [program] [runs]
#   (the optimised game by default, built if missing; 7 runs)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$root/build/release/zandrel-redid}
runs=${2:-7}

source "$root/bench/xvfb_session.sh"
build_game_if_missing "${1:-}"
rerun_in_xvfb "$program" "$runs"

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
field() { awk -v k="$1:" '$1 == k { print $2 }' "/proc/$2/status"; }

starts=() rss=() peak=()
for ((i = 0; i < runs; ++i)); do
    home=$(mktemp -d)
    begin=$(date +%s%N)
    HOME=$home XDG_CONFIG_HOME=$home/.config "$program" >/dev/null 2>&1 &
    game=$!
    until xdotool search --onlyvisible --pid "$game" >/dev/null 2>&1; do
        if ! kill -0 "$game" 2>/dev/null || (($(date +%s%N) - begin > 20000000000)); then
            echo "the program did not show its window" >&2
            exit 1
        fi
        sleep 0.005
    done
    mapped=$(date +%s%N)
    sleep 2 # the first drop settles
    starts+=($(((mapped - begin) / 1000000)))
    rss+=("$(field VmRSS "$game")")
    peak+=("$(field VmHWM "$game")")
    kill "$game"
    wait "$game" 2>/dev/null || true
    rm -rf "$home"
done

printf '%s over %d runs (medians): start %s ms, resident %s kB, peak %s kB\n' "$(basename "$program")" "$runs" \
    "$(printf '%s\n' "${starts[@]}" | median)" "$(printf '%s\n' "${rss[@]}" | median)" \
    "$(printf '%s\n' "${peak[@]}" | median)"
