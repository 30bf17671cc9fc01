# SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The main window's scenery: the farmyard background, stones, footprints, the
statistics tags, the re-draw button, the clean-time banner and countdown, the
cheat mark and the title boards."""

import math
import random

import theme
from chicken import BREEDS, mini, sparkle
from font import lettering, text_width
from svg import circle, darker, ellipse, group, lighter, line, num, outlined, path, polygon_points, rect, scaled_about

T = theme.current
WOOD = T.wood  # light, base, line
STRAW = T.straw
GRASS = T.grass


def wood(defs, x, y, w, h, r=6, planks=0):
    """A wooden board with a lit top edge and optional plank seams."""
    paint = defs.linear([(0, WOOD[0]), (0.5, WOOD[1]), (1, darker(WOOD[1], 0.2))])
    out = rect(x, y, w, h, r, fill=paint, stroke=WOOD[2], stroke_width=1.5)
    for k in range(1, planks):
        seam_y = y + h * k / planks
        out += line(x + 3, seam_y, x + w - 3, seam_y, stroke=WOOD[2], stroke_width=0.8, opacity=0.5)
    return out + rect(x + 2, y + 1.5, w - 4, 2, 1, fill="#ffffff", opacity=0.25)


def inset(x, y, w, h, r=5, fill=T.inset):
    return (rect(x - 1, y - 1, w + 2, h + 2, r + 1, fill="#000000", opacity=0.3)
            + rect(x, y, w, h, r, fill=fill, stroke=T.inset_line, stroke_width=0.8))


# ------------------------------------------------------------------ background

def grass_details(rng, avoid):
    """Tufts and flowers scattered over the grass, kept off the boards."""
    out = []
    for _ in range(260):
        x, y = rng.uniform(0, 640), rng.uniform(0, 500)
        if any(ax - 6 < x < ax + aw + 6 and ay - 6 < y < ay + ah + 6 for ax, ay, aw, ah in avoid):
            continue
        if rng.random() < 0.18:
            petal = rng.choice(list(T.petals))
            out.append("".join(circle(x + 1.6 * math.cos(a), y + 1.6 * math.sin(a), 1.3, fill=petal)
                               for a in (k * math.pi * 2 / 5 for k in range(5))) + circle(x, y, 0.9, fill=T.flower_heart))
        else:
            shade = rng.choice(list(T.grass_shades))
            out.append(path(f"M{num(x - 2)},{num(y)} L{num(x - 3)},{num(y - 4)} M{num(x)},{num(y)} L{num(x)},{num(y - 5)}"
                            f" M{num(x + 2)},{num(y)} L{num(x + 3)},{num(y - 4)}", stroke=shade, stroke_width=1,
                            stroke_linecap="round"))
    return "".join(out)


def board_cells():
    out = []
    for row in range(10):
        for col in range(10):
            out.append(rect(17 + col * 40, 7 + row * 40, 40, 40, fill=STRAW[(row + col) % 2]))
    grid = "".join(line(17 + k * 40, 7, 17 + k * 40, 407, stroke=T.grid, stroke_width=T.grid_width) +
                   line(17, 7 + k * 40, 417, 7 + k * 40, stroke=T.grid, stroke_width=T.grid_width) for k in range(11))
    return "".join(out) + grid


def nest(defs, x, y, w, h):
    """The straw nest the queue waits in."""
    straw = defs.radial([(0, "#f9e7a8"), (0.75, "#d9b25a"), (1, "#9a7028")])
    out = ellipse(x + w / 2, y + h / 2 + 2, w / 2 + 2, h / 2 + 2, fill="#000000", opacity=0.25)
    out += ellipse(x + w / 2, y + h / 2, w / 2, h / 2, fill=straw, stroke="#6a4a18", stroke_width=1)
    rng = random.Random(7)
    for _ in range(40):
        a = rng.uniform(0, 2 * math.pi)
        cx, cy = x + w / 2 + (w / 2 - 3) * math.cos(a), y + h / 2 + (h / 2 - 2) * math.sin(a)
        out += line(cx - 4, cy + rng.uniform(-1.5, 1.5), cx + 4, cy + rng.uniform(-1.5, 1.5), stroke="#8a6420",
                    stroke_width=0.7, opacity=0.7)
    return out + ellipse(x + w / 2, y + h / 2, w / 2 - 6, h / 2 - 5, fill="#e9cf86", opacity=0.8)


PANEL = (428, 6, 206, 352)


def background(defs):
    """The farmyard alone. The small windows take it as their scenery too, so
    the boards stand on a picture of their own."""
    grass = defs.linear([(0, GRASS[0]), (1, GRASS[1])])
    out = rect(0, 0, 640, 500, fill=grass)
    return out + grass_details(random.Random(42), [(8, 0, 418, 416), PANEL, (14, 426, 408, 74), (445, 361, 183, 127)])


def boards(defs):
    """The main window's wooden boards over the farmyard."""
    # The fence around the board and the board itself, sunk a little.
    out = wood(defs, 8, 0, 418, 416, 8)
    out += rect(15, 5, 404, 404, fill=T.pit)
    out += board_cells()
    out += rect(17, 7, 400, 3, fill="#000000", opacity=0.12) + rect(17, 7, 3, 400, fill="#000000", opacity=0.12)
    for x in (8, 421):
        for y in (4, 202, 404):
            out += circle(x + 2.5, y + 5, 1.6, fill="#3a2410")
    # The right-hand board: score, re-draw, queue nest and the super-chicken shelf.
    out += wood(defs, *PANEL, 10, planks=7)
    out += inset(500, 20, 84, 26)
    out += sparkle(486, 33, 7, "#ffd43b")
    out += inset(508, 82, 52, 57, 8, fill=darker(WOOD[1], 0.25))
    out += nest(defs, 472, 136, 126, 36)
    out += inset(462, 218, 146, 66, 8)
    out += rect(462, 260, 146, 1, fill="#b89654")
    # The tags of the statistics stand on a plank under the board.
    out += wood(defs, 14, 426, 408, 72, 8, planks=2)
    return out


# ------------------------------------------------------------------ board pieces

def stone(defs):
    rock = defs.radial([(0, "#d8d8d0"), (0.55, "#9a9a92"), (1, "#5a5a56")], fx=0.35, fy=0.3)
    body = "M6,30 C3,22 6,12 14,8 C20,4.5 29,6 33,12 C37.5,18 37,27 33,32 C27,36.5 12,36.5 6,30 Z"
    return (ellipse(20, 34, 16, 3.5, fill="#000000", opacity=0.28)
            + outlined(body, rock, "#3a3a36", 1.2)
            + path("M13,14 C17,11 23,10 27,12.5", fill="none", stroke="#ffffff", stroke_width=1.6, opacity=0.5,
                   stroke_linecap="round")
            + path("M22,20 L25,23 L24,27 M25,23 L29,24", fill="none", stroke="#4a4a46", stroke_width=0.9,
                   stroke_linecap="round")
            + path("M8,29 C10,25 14,25 16,28 C18,26 21,27 21,30 C17,33 11,33 8,29 Z", fill="#5f9a3a", opacity=0.9)
            + circle(11, 27.5, 0.8, fill="#8fd16a") + circle(17, 28.5, 0.7, fill="#8fd16a"))


def footprint(x, y):
    toes = "M0,0 L-2.8,-4.5 M0,0 L0,-5.5 M0,0 L2.8,-4.5 M0,0 L0,2.2"
    return group(path(toes, stroke=T.footprint, stroke_width=T.footprint_width, stroke_linecap="round", opacity=0.8),
                 transform=f"translate({num(x)},{num(y)})")


def footprints(turn):
    """Two prints of a step in the direction the chicken went (0 = up)."""
    return lambda defs: group(footprint(13, 25) + footprint(23, 15), transform=f"rotate({turn} 18 18)")


def stat_tag(code):
    """The tag under the board that counts the chickens of one colour. The count
    stands on the white plate at the top, which covers exactly the count's label
    (4, 0, 30 x 13), so the digits never meet the plate's edge."""
    def draw(defs):
        paint = defs.linear([(0, "#fff8e0"), (1, "#e6cf94")])
        return (rect(1, 1, 38, 43, 6, fill=paint, stroke="#6a4a18", stroke_width=1)
                + rect(4.3, 0.3, 29.4, 12.4, 4, fill="#ffffff", stroke="#b89654", stroke_width=0.6)
                + mini(defs, BREEDS[code], 20, 28.5, 0.62))
    return draw


# ------------------------------------------------------------------ re-draw button

def arrows(turn):
    """Two chasing arrows around the button's centre."""
    out = ""
    for start in (0, 180):
        a0, a1 = math.radians(start + 20), math.radians(start + 150)
        x0, y0 = 18 + 8 * math.cos(a0), 20 + 8 * math.sin(a0)
        x1, y1 = 18 + 8 * math.cos(a1), 20 + 8 * math.sin(a1)
        arc = f"M{num(x0)},{num(y0)} A8,8 0 0 1 {num(x1)},{num(y1)}"
        out += path(arc, fill="none", stroke="#3a2410", stroke_width=4, stroke_linecap="round")
        out += path(arc, fill="none", stroke="#ffe15a", stroke_width=2.2, stroke_linecap="round")
        tip = math.radians(start + 160)
        head = [(18 + 8 * math.cos(tip) + 3.5 * math.cos(tip + math.pi / 2), 20 + 8 * math.sin(tip) + 3.5 * math.sin(tip + math.pi / 2)),
                (18 + 4.5 * math.cos(tip - 0.25), 20 + 4.5 * math.sin(tip - 0.25)),
                (18 + 11.5 * math.cos(tip - 0.25), 20 + 11.5 * math.sin(tip - 0.25))]
        out += outlined(polygon_points(head), "#ffe15a", "#3a2410", 1)
    return group(out, transform=f"rotate({num(turn)} 18 20)")


def redraw_button(turn=0.0, glow=False, pressed=0.0):
    def draw(defs):
        face = defs.linear([(0, "#ffb26b" if glow else "#f08a3a"), (1, "#b8501a" if glow else "#8a3a12")])
        drop = 1.5 * pressed
        eggs = "".join(ellipse(9 + 9 * k, 39.5 + drop - (1.2 * math.sin(turn / 20 + k) if pressed else 0), 3, 4,
                               fill=lighter(BREEDS[k * 3].base, 0.55), stroke="#5a3a18", stroke_width=0.7)
                       for k in range(3))
        halo = circle(18, 20 + drop, 15, fill=defs.radial([(0, "#fff3a0", 0.8), (1, "#fff3a0", 0)])) if glow else ""
        return (rect(1.5, 2 + drop, 33, 45, 7, fill="#000000", opacity=0.3)
                + rect(1, 1 + drop, 33, 45, 7, fill=face, stroke="#4a1a08", stroke_width=1.2)
                + rect(3.5, 2.5 + drop, 28, 3, 1.5, fill="#ffffff", opacity=0.3)
                + halo + group(arrows(turn), transform=f"translate(-0.5,{num(drop)})") + eggs)
    return draw


# ------------------------------------------------------------------ clean-time banner

SHOWN = 224  # columns of the banner inside the window: 640 - 416


def banner(defs, twinkle=0):
    ribbon = defs.linear([(0, "#ff6b5a"), (0.5, "#e0262a"), (1, "#9a1016")])
    gold = defs.linear([(0, "#fff3a0"), (1, "#f0a820")])
    tails = (outlined("M40,30 L10,30 L20,42 L10,54 L44,54 Z", darker("#e0262a", 0.25), "#4a0808", 1.2)
             + outlined("M198,30 L228,30 L218,42 L228,54 L194,54 Z", darker("#e0262a", 0.25), "#4a0808", 1.2))
    band = outlined("M30,18 C80,12 158,12 208,18 L208,64 C158,58 80,58 30,64 Z", ribbon, "#4a0808", 1.4)
    trim = path("M34,22 C82,16.5 156,16.5 204,22 M34,60 C82,54.5 156,54.5 204,60", fill="none", stroke=gold,
                stroke_width=1.6)
    size = 30
    word = lettering("SUPER!", 119 - text_width("SUPER!", size) / 2, 25, size, "#ffe15a", "#4a0808", 1.3, tilt=6)
    stars = [(22, 12), (216, 14), (120, 7), (60, 72), (180, 72), (8, 60), (230, 64)]
    shine = "".join(sparkle(x, y, 5 if (i + twinkle) % 2 else 3, "#fff7b0") for i, (x, y) in enumerate(stars))
    # The banner's panel reaches past the window's right edge, which shows only
    # SHOWN columns of it: the art is drawn, a little smaller, about their middle.
    art = group(tails, band, trim, word, shine, transform=f"translate({num(SHOWN / 2 - 119)},0)")
    return scaled_about(SHOWN / 2, 41, 0.92, art)


def ease_out_back(t):
    s = 1.0
    t -= 1
    return t * t * ((s + 1) * t + s) + 1


def banner_in(k, frames=25):
    t = (k + 1) / frames
    return lambda defs: scaled_about(SHOWN / 2, 41, max(0.04, ease_out_back(t)), banner(defs), rotate=-14 * (1 - t))


def banner_out(k, frames=19):
    t = k / (frames - 1)
    return lambda defs: group(scaled_about(SHOWN / 2, 41, 1 - 0.96 * t * t, banner(defs, k), rotate=18 * t * t),
                              opacity=f"{num(1 - 0.8 * t)}")


def countdown(defs):
    face = defs.linear([(0, "#3a4a7a"), (1, "#1a2040")])
    ticks = "".join(line(8 + 5 * math.cos(a), 25.5 + 5 * math.sin(a), 8 + 6.3 * math.cos(a), 25.5 + 6.3 * math.sin(a),
                         stroke="#ffe15a", stroke_width=0.8) for a in (k * math.pi / 4 for k in range(8)))
    return (rect(2, 3, 74, 47, 10, fill="#000000", opacity=0.3)
            + rect(1, 1, 74, 47, 10, fill=face, stroke="#ffcf2e", stroke_width=2)
            + rect(5, 4, 66, 4, 2, fill="#ffffff", opacity=0.15) + ticks
            + path("M8,25.5 L8,21.5 M8,25.5 L10.5,26.5", stroke="#ffffff", stroke_width=1, stroke_linecap="round"))


# ------------------------------------------------------------------ cheat mark and titles

def cheat_mark(defs):
    paint = defs.radial([(0, "#ff8a7a"), (1, "#c0181e")], fx=0.35, fy=0.3)
    return (circle(8, 8, 7, fill=paint, stroke="#4a0808", stroke_width=1)
            + path("M8,3.6 L8,9", stroke="#ffffff", stroke_width=2.2, stroke_linecap="round")
            + circle(8, 12, 1.2, fill="#ffffff"))


def title(name, subtitle):
    """The title board: the game's name in big letters (one or two lines of
    (text, size, colour)) over a small line saying what the game is."""
    def draw(defs):
        out = wood(defs, 2, 2, 179, 123, 12, planks=4)
        out += rect(7, 7, 169, 113, 9, fill="none", stroke="#ffcf2e", stroke_width=1.2, opacity=0.8)
        height = sum(size for _, size, _ in name) + 8 * (len(name) - 1)
        y = 43 - height / 2
        for text, size, fill in name:
            out += lettering(text, 91.5 - text_width(text, size) / 2, y, size, fill, "#2a1406", 1.35, tilt=4)
            y += size + 8
        out += lettering(subtitle, 91.5 - text_width(subtitle, 10) / 2, 84, 10, "#fff6d8", "#2a1406", 1.1)
        out += mini(defs, BREEDS[0], 24, 104, 0.6) + mini(defs, BREEDS[9], 159, 104, 0.6)
        out += sparkle(12, 14, 3.5, "#fff7b0") + sparkle(171, 46, 3, "#fff7b0")
        return out
    return draw


def pictures():
    yield "background", 640, 500, [background]
    yield "boards", 640, 500, [boards]
    yield "imgKamen", 40, 40, [stone]
    for name, turn in (("Trag_gore", 0), ("Trag_desno", 90), ("Trag_dole", 180), ("Trag_levo", 270)):
        yield name, 36, 36, [footprints(turn)]
    for code in range(9):
        yield f"picStat_{code}", 40, 45, [stat_tag(code)]
    yield "cmdRndOrg", 36, 49, [redraw_button()]
    yield "cmdRndEnter", 36, 49, [redraw_button(45 * k, glow=True) for k in range(4)]
    yield "cmdRndAnim", 36, 49, [redraw_button(40 * k, glow=k % 2 == 0, pressed=1.0) for k in range(9)]
    yield "lblSuperIn", 238, 82, [banner_in(k) for k in range(25)]
    yield "lblSuperMove", 238, 82, [lambda defs, k=k: banner(defs, k) for k in range(2)]
    yield "lblSuperOut", 238, 82, [banner_out(k) for k in range(19)]
    yield "labCTime", 77, 51, [countdown]
    yield "imgLaze", 16, 16, [cheat_mark]
    yield "picNaslov0", 183, 127, [title((("ZANDREL", 24, "#ffe15a"), ("REDID", 28, "#ff6b5a")), "FIVE IN A ROW")]
    yield "picNaslov1", 183, 127, [title((("MIRBEKI", 24, "#ff6b5a"),), "PET U NIZU")]

