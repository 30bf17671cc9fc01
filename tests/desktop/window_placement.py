#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The game's main window opens wholly inside the screen's free area, the
window manager's frame and title bar included, at every scale.

Runs the real program on a virtual X display of 1280 x 800 under a real
window manager (openbox), once per scale, and reads where the window and its
frame ended up as the window manager reports them. Usage:
    window_placement.py PROGRAM
inside an X display (xvfb-run starts one)."""

import os
import subprocess
import sys
import tempfile
import time

SCALES = ["1", "1.5", "2"]
TITLE = "Zandrel Redid"
# Bounded waits for the other processes, never for the game's own time.
START_LIMIT = 30.0
SETTLE_LIMIT = 20.0
STILL = 1.0


def output(*command):
    return subprocess.run(command, capture_output=True, text=True).stdout


def poll(read, limit):
    """Calls `read` until it returns something, or gives up after `limit` seconds."""
    end = time.monotonic() + limit
    while time.monotonic() < end:
        value = read()
        if value:
            return value
        time.sleep(0.05)
    return None


def numbers(text):
    return [int(n) for n in text.replace(",", " ").split() if n.lstrip("-").isdigit()]


def free_area():
    """The screen's free area as the window manager publishes it."""
    area = numbers(output("xprop", "-root", "_NET_WORKAREA").partition("=")[2])
    return area[:4] if len(area) >= 4 else None


def main_window():
    found = output("xdotool", "search", "--onlyvisible", "--name", TITLE).split()
    return found[0] if found else None


def outer_geometry(window):
    """The window with its frame: left, top, width, height, or None before the
    window manager has framed it."""
    extents = numbers(output("xprop", "-id", window, "_NET_FRAME_EXTENTS").partition("=")[2])
    info = output("xwininfo", "-id", window)
    fields = {}
    for line in info.splitlines():
        key, _, value = line.strip().partition(":")
        if value.strip().lstrip("-").isdigit():
            fields[key] = int(value)
    if len(extents) != 4 or "Width" not in fields:
        return None
    left, right, top, bottom = extents
    return (fields["Absolute upper-left X"] - left, fields["Absolute upper-left Y"] - top,
            fields["Width"] + left + right, fields["Height"] + top + bottom)


def settled(window):
    """The outer geometry once it has stayed the same for a second: the window
    is fitted again as soon as the window manager tells its frame, after the
    first paint, which a build with sanitizers makes slow."""
    last, since = None, time.monotonic()
    end = since + SETTLE_LIMIT
    while time.monotonic() < end:
        now = outer_geometry(window)
        if now != last:
            last, since = now, time.monotonic()
        elif now is not None and time.monotonic() - since >= STILL:
            return now
        time.sleep(0.05)
    return None


def check(program, scale, home):
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"), QT_SCALE_FACTOR=scale,
               QT_QPA_PLATFORM="xcb")
    game = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        window = poll(main_window, START_LIMIT)
        if not window:
            return f"scale {scale}: the window did not appear"
        outer = settled(window)
        area = free_area()
        if not outer or not area:
            return f"scale {scale}: the window manager told no frame or free area"
        x, y, w, h = outer
        ax, ay, aw, ah = area
        print(f"scale {scale}: frame {w} x {h} at {x}, {y} in {aw} x {ah} at {ax}, {ay}")
        if x < ax or y < ay or x + w > ax + aw or y + h > ay + ah:
            return f"scale {scale}: the window with its frame ({w} x {h} at {x}, {y}) leaves the free area"
        return None
    finally:
        game.kill()
        game.wait()


def main():
    program = sys.argv[1]
    manager = subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        if not poll(free_area, START_LIMIT):
            print("the window manager did not start")
            return 1
        with tempfile.TemporaryDirectory() as home:
            failures = [f for f in (check(program, scale, home) for scale in SCALES) if f]
        for failure in failures:
            print(failure)
        return 1 if failures else 0
    finally:
        manager.terminate()
        manager.wait()


if __name__ == "__main__":
    sys.exit(main())
