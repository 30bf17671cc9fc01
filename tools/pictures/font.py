# SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""A rounded stroke alphabet for the titles and banners, drawn as paths so the
pictures do not depend on the fonts of the player's machine.

Letters sit on a grid 4 wide and 6 high."""

from svg import group, num, path

LETTERS = {
    "A": "M0,6 L2,0 L4,6 M0.7,4 L3.3,4",
    "B": "M0,3 L2.3,3 C4.5,3 4.5,6 2.3,6 L0,6 L0,0 L2,0 C3.9,0 3.9,3 2,3",
    "D": "M0,0 L0,6 L1.5,6 C4.6,6 4.6,0 1.5,0 Z",
    "E": "M4,0 L0,0 L0,6 L4,6 M0,3 L3,3",
    "F": "M4,0 L0,0 L0,6 M0,3 L3,3",
    "H": "M0,0 L0,6 M4,0 L4,6 M0,3 L4,3",
    "I": "M2,0 L2,6 M0.8,0 L3.2,0 M0.8,6 L3.2,6",
    "K": "M0,0 L0,6 M4,0 L0,3.8 M1.4,2.5 L4,6",
    "L": "M0,0 L0,6 L4,6",
    "M": "M0,6 L0,0 L2,3.6 L4,0 L4,6",
    "N": "M0,6 L0,0 L4,6 L4,0",
    "O": "M2,0 C-0.7,0 -0.7,6 2,6 C4.7,6 4.7,0 2,0 Z",
    "P": "M0,6 L0,0 L2.5,0 C4.5,0 4.5,3.2 2.5,3.2 L0,3.2",
    "R": "M0,6 L0,0 L2.5,0 C4.5,0 4.5,3.2 2.5,3.2 L0,3.2 M2,3.2 L4,6",
    "S": "M4,0.8 C3,-0.4 0,-0.3 0,1.6 C0,3.2 4,2.8 4,4.5 C4,6.4 1,6.4 0,5.2",
    "T": "M0,0 L4,0 M2,0 L2,6",
    "U": "M0,0 L0,4 C0,6.6 4,6.6 4,4 L4,0",
    "V": "M0,0 L2,6 L4,0",
    "W": "M0,0 L1,6 L2,2.5 L3,6 L4,0",
    "Z": "M0,0 L4,0 L0,6 L4,6",
    "!": "M2,0 L2,3.8 M2,5.9 L2,6",
}
ADVANCE = 5.6


def text_width(text, size):
    """Width in pixels of text whose capitals are size pixels high."""
    return (len(text) * ADVANCE - (ADVANCE - 4)) * size / 6


def lettering(text, x, y, size, fill, outline, weight=1.2, tilt=0.0):
    """Bubble letters: a dark outline, the colour, and a shine on top.
    x, y is the top left corner; tilt gives each letter a playful turn. The
    letters are paths, so the group names its words in a title of its own."""
    unit = size / 6
    strokes = []
    for i, char in enumerate(text):
        if char == " ":
            continue
        turn = tilt * (1 if i % 2 else -1)
        place = f"translate({num(x + i * ADVANCE * unit)},{num(y)}) scale({num(unit)}) rotate({num(turn)} 2 3)"
        layers = (path(LETTERS[char], fill="none", stroke=outline, stroke_width=weight + 0.9, stroke_linecap="round",
                       stroke_linejoin="round")
                  + path(LETTERS[char], fill="none", stroke=fill, stroke_width=weight, stroke_linecap="round",
                         stroke_linejoin="round")
                  + group(path(LETTERS[char], fill="none", stroke="#ffffff", stroke_width=weight * 0.3,
                               stroke_linecap="round", stroke_linejoin="round", opacity=0.55),
                          transform="translate(-0.12,-0.18)"))
        strokes.append(group(layers, transform=place))
    return group(f"<title>{text}</title>", *strokes)
