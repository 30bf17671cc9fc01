#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes the game's pictures as SVG strips, one file per picture.

Usage: make_pictures.py [output folder]   (default: assets/pictures next to this tool)

Each file is exactly as large as its strip in pixels, with the frames side by
side; the window code cuts the frames apart after rendering.
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "pictures"))

import board_sets  # noqa: E402
import chicken_sets  # noqa: E402
import super_sets  # noqa: E402
import window_sets  # noqa: E402
from svg import document  # noqa: E402


def all_pictures():
    """(name, frame width, frame height, frame drawers) of every picture."""
    for module in (chicken_sets, super_sets, board_sets, window_sets):
        yield from module.pictures()


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "assets", "pictures")
    os.makedirs(folder, exist_ok=True)
    for name, frame_width, frame_height, frames in all_pictures():
        svg = document(frame_width * len(frames), frame_height, frames, frame_width)
        with open(os.path.join(folder, name + ".svg"), "w", encoding="utf-8") as out:
            out.write(svg)


if __name__ == "__main__":
    main()
