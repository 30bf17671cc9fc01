#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Plays the mini-game through xdotool: reads the field the program reports on
its output (bench/play_invaders_in_xvfb.sh starts both) and moves and clicks
the real pointer like a careful player. Run it on the display of the game.

Usage: program | invaders_player.py <levels to reach> <screenshot folder>
"""

import os, select, signal, subprocess, sys, time

levels, shots = int(sys.argv[1]), sys.argv[2]
SHIP, WIDTH = 32, 504

def run(*args):
    return subprocess.run(args, check=True, capture_output=True, text=True).stdout

window = run("xdotool", "search", "--sync", "--onlyvisible", "--name", "Zandrel Invaders").split()[0]
game_pid = int(run("xdotool", "getwindowpid", window))

def shot(name):
    subprocess.run(["import", "-window", "root", os.path.join(shots, name + ".png")], check=True)

def parse(line):
    head, *sets = line.split(" | ")
    words = head.split()
    state = {words[k]: int(words[k + 1]) for k in range(0, len(words), 2)}
    for part in sets:
        name, *points = part.split()
        state[name] = [tuple(map(int, p.split(","))) for p in points]
    return state

def best_place(field):
    """Under the nearest hawk of the formation, inside the stretch that standing
    hawks leave free, away from falling ones."""
    now = field["ship"]
    lo, hi = 0, WIDTH - SHIP
    for x, _ in field["standing"]:
        if x <= now:
            lo = max(lo, x + SHIP)
        else:
            hi = min(hi, x - SHIP)
    aim = min((x + 18 - SHIP // 2 for x, _ in field["formation"]), key=lambda u: abs(u - now), default=now)
    free = [p for p in range(lo, hi + 1) if all(abs(x - p) >= SHIP + 4 for x, _ in field["falling"])]
    return min(free, key=lambda p: abs(p - aim), default=now)

def cpu_seconds():
    with open(f"/proc/{game_pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

report_fd = sys.stdin.fileno()
pending = b""


def latest_report():
    """The newest complete line of the field report; older ones are stale.
    None when the program has ended."""
    global pending
    while True:
        if not select.select([report_fd], [], [], 10)[0]:
            return None
        while True:
            chunk = os.read(report_fd, 1 << 16)
            if not chunk:
                return None
            pending += chunk
            if not select.select([report_fd], [], [], 0)[0]:
                break
        if b"\n" in pending:
            *lines, pending = pending.split(b"\n")
            return lines[-1].decode()


level, crashes, game_overs, lost = 1, 0, 0, 0
start, cpu_start = time.monotonic(), cpu_seconds()
shot("level-1")
mid_level_taken = False
while level < levels and time.monotonic() - start < 600:
    line = latest_report()
    if line is None:
        break
    field = parse(line)
    if field["lost"] > lost:
        crashes += 1
        if crashes == 1:
            shot("first-crash")
    if field["lost"] < lost and field["level"] == 1:
        game_overs += 1
    lost = field["lost"]
    if field["level"] != level:
        level = field["level"]
        print(f"level {level} after {time.monotonic() - start:.0f} s, {crashes} crashes, {game_overs} games over",
              flush=True)
        shot(f"level-{level}")
        mid_level_taken = False
    if not mid_level_taken and len(field["formation"]) <= 12 and field["falling"]:
        shot(f"playing-level-{level}")
        mid_level_taken = True
    if field["crash"]:
        continue
    now = field["ship"]
    target = max(now - 12, min(now + 12, best_place(field)))
    command = ["xdotool", "mousemove", "--window", window, str(target + SHIP // 2), "300"]
    if not field["shot"]:
        command += ["click", "1"]
    subprocess.run(command, check=True)

seconds = time.monotonic() - start
cpu = cpu_seconds() - cpu_start
print(f"reached level {level} in {seconds:.0f} s: {crashes} crashes, {game_overs} games over; "
      f"the game used {100 * cpu / seconds:.1f} % of one core meanwhile")
print(f"screenshots: {shots}")
os.kill(game_pid, signal.SIGTERM)
sys.exit(0 if level >= levels else 1)
