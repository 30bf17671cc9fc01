#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes the game's pictures as SVG strips, one file per picture and look.

Usage: make_pictures.py [output folder]   (default: assets/pictures next to this tool)

Each file is exactly as large as its strip in pixels, with the frames side by
side; the window code cuts the frames apart after rendering. The farmyard
look goes into the folder itself, every other look into a folder of its own
inside it (night/, contrast/), with the same names and sizes.
"""

import importlib
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "pictures"))

import theme  # noqa: E402
from contrast import check_contrast  # noqa: E402
from svg import document  # noqa: E402

# In the order they import each other: each is loaded again for every look.
MODULES = ("chicken", "chicken_sets", "super_sets", "board_sets", "window_sets")


def all_pictures(look):
    """(name, frame width, frame height, frame drawers) of every picture in a look."""
    theme.select(look)
    modules = [importlib.reload(importlib.import_module(name)) for name in MODULES]
    for module in modules[1:]:
        yield from module.pictures()


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "assets", "pictures")
    for look in theme.THEMES:
        folder = os.path.join(root, look.folder)
        os.makedirs(folder, exist_ok=True)
        for name, frame_width, frame_height, frames in all_pictures(look):
            svg = document(frame_width * len(frames), frame_height, frames, frame_width)
            with open(os.path.join(folder, name + ".svg"), "w", encoding="utf-8") as out:
                out.write(svg)
    # The high-contrast look promises 4.5:1 between each colour and its cell,
    # and between its symbol and the colour: a palette that breaks it stops here.
    check_contrast(theme.HIGH_CONTRAST)


if __name__ == "__main__":
    main()
