#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What the mini-game costs next to the board's automatic play, each measured
# by cpu_usage.sh over the same time: the mini-game running by itself (the
# formation sweeping), and in full swing with a pilot moving and firing at 25
# events a second.
#
#   bench/invaders_cpu.sh [seconds]   (after make bench)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
window=$root/build/release/bench/window

echo "board, automatic play:"
"$root/bench/cpu_usage.sh" "$window/zandrel-autoplay" "$seconds"
echo "mini-game, running:"
"$root/bench/cpu_usage.sh" "$window/zandrel-invaders" "$seconds"
echo "mini-game, played:"
ZANDREL_PILOT=1 "$root/bench/cpu_usage.sh" "$window/zandrel-invaders" "$seconds"
