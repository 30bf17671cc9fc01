# SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Pictures of the other windows: the hall of fame's rank pictures, the invaders
mini-game (hawks against a chicken in a flying saucer), the five pictures of the
greeting and the About window's strip."""

import math
import random

import theme
from chicken import BREEDS, Pose, chicken, mini, sparkle, star_points, walk
from font import lettering, text_width
from svg import circle, darker, ellipse, group, lighter, num, outlined, path, polygon_points, rect

# ------------------------------------------------------------------ hall of fame

MEDALS = {0: ("#ffd43b", "#e0262a"), 1: ("#e4e8f0", "#2f5fd0"), 2: ("#e09a5a", "#2f9a3a")}


def medal(defs, metal, ribbon, swing):
    disc = defs.radial([(0, lighter(metal, 0.7)), (0.6, metal), (1, darker(metal, 0.35))], fx=0.35, fy=0.3)
    return group(outlined("M-2.5,-9 L0,-2 L2.5,-9", "none", ribbon, 1.6),
                 circle(0, 0, 3.6, fill=disc, stroke=darker(metal, 0.6), stroke_width=0.7),
                 path(polygon_points(star_points(5, 2, 0.9)), fill=lighter(metal, 0.5)),
                 transform=f"translate(22,25) rotate({num(swing)} 0 -9)")


def champion(rank, frames):
    """A winner hopping with its medal while stars twinkle around it."""
    breed = BREEDS[(8, 1, 5)[rank]]
    metal, ribbon = MEDALS[rank]

    def frame(k):
        hop = -2.2 * abs(math.sin(math.pi * k / frames))
        pose = Pose(bob=hop, wing_up=k % 2 == 1, eyes="closed" if k == frames - 1 else "open")

        def draw(defs):
            stars = "".join(sparkle(18 + 15 * math.cos(a), 18 + 14 * math.sin(a), 2.4, "#fff7b0")
                            for a in (2 * math.pi * (k / frames + i / 3) for i in range(3)))
            return chicken(defs, breed, pose) + moved_medal(defs, metal, ribbon, hop, k) + stars
        return draw
    return [frame(k) for k in range(frames)]


def moved_medal(defs, metal, ribbon, hop, k):
    return group(medal(defs, metal, ribbon, 10 * math.sin(k)), transform=f"translate(0,{num(hop)})")


# ------------------------------------------------------------------ invaders

HAWK = "#8a5a34"


def hawk(defs, wing, dizzy=False):
    """An angry hawk seen from the front, wings at height wing (-1 down .. 1 up)."""
    feathers = defs.linear([(0, lighter(HAWK, 0.25)), (1, darker(HAWK, 0.35))])
    tip = 9 - 7 * wing
    wings = (f"M13,17 C8,{num(14 - 3 * wing)} 4,{num(tip)} 1,{num(tip + 2)} C4,{num(tip + 6)} 8,{num(22 - wing)} 13,23 Z "
             f"M23,17 C28,{num(14 - 3 * wing)} 32,{num(tip)} 35,{num(tip + 2)} C32,{num(tip + 6)} 28,{num(22 - wing)} 23,23 Z")
    body = "M18,6 C25,6 26.5,13 26,19 C25.5,26 22,31 18,31 C14,31 10.5,26 10,19 C9.5,13 11,6 18,6 Z"
    eyes_open = (circle(15, 12.5, 2.2, fill="#ffe15a", stroke="#2a1406", stroke_width=0.6)
                 + circle(21, 12.5, 2.2, fill="#ffe15a", stroke="#2a1406", stroke_width=0.6)
                 + circle(15.4, 13, 1, fill="#1a0a04") + circle(20.6, 13, 1, fill="#1a0a04")
                 + path("M12.2,9.5 L17,11.4 M23.8,9.5 L19,11.4", stroke="#2a1406", stroke_width=1.2,
                        stroke_linecap="round"))
    eyes_dizzy = path("M13.5,11 L16.5,14 M16.5,11 L13.5,14 M19.5,11 L22.5,14 M22.5,11 L19.5,14", stroke="#2a1406",
                      stroke_width=1.1, stroke_linecap="round")
    return (outlined(wings, feathers, "#2a1406", 0.9)
            + outlined(body, feathers, "#2a1406", 1)
            + ellipse(18, 22, 5, 6.5, fill="#f4e6c8", opacity=0.9)
            + path("M15,20 L16,21.5 M18,21 L19,22.5 M21,20 L20,21.5", stroke=darker(HAWK, 0.2), stroke_width=0.7)
            + (eyes_dizzy if dizzy else eyes_open)
            + outlined("M16,15 L20,15 L18,19.5 Z", "#ffc21f", "#5a3a08", 0.7)
            + path("M15,31 L14,34 M21,31 L22,34", stroke="#ffc21f", stroke_width=1.4, stroke_linecap="round"))


def tumbling_hawk(k):
    return lambda defs: group(hawk(defs, 0.3, dizzy=True),
                              transform=f"scale({num(32 / 36)}) rotate({num(150 + 60 * k)} 18 18)")


def dazed_hawk(k):
    def draw(defs):
        stars = "".join(group(path(polygon_points(star_points(5, 2.2, 1)), fill="#ffe15a", stroke="#8a5a00",
                                   stroke_width=0.4),
                              transform=f"translate({num(16 + 8 * math.cos(a))},{num(4 + 2 * math.sin(a))})")
                        for a in (2 * math.pi * (k / 4 + i / 3) for i in range(3)))
        return group(hawk(defs, -0.8, dizzy=True), transform="translate(0,3.5) scale(0.8)") + stars
    return draw


def saucer(defs, lights=0, tilt=0.0, dizzy=False):
    """The player's ship in a 32 x 32 frame: a chicken flying a saucer."""
    hull = defs.linear([(0, "#e8eef8"), (0.5, "#9aa8c0"), (1, "#4a5670")])
    glass = defs.radial([(0, "#ffffff", 0.7), (1, "#8fd0f0", 0.35)], fx=0.35, fy=0.3)
    lamps = "".join(circle(6 + 5 * i, 23.2, 1.2, fill="#ffe15a" if (i + lights) % 2 else "#ff5a4a")
                    for i in range(5))
    pilot = mini(defs, BREEDS[0], 16, 14, 0.5, Pose(eyes="closed" if dizzy else "up"))
    return group(pilot, ellipse(16, 12.5, 9, 8.5, fill=glass, stroke="#3a4a6a", stroke_width=0.8),
                 outlined("M1,21 C4,16 28,16 31,21 C28,26.5 4,26.5 1,21 Z", hull, "#2a3450", 1), lamps,
                 path("M11,26 L9,30 M21,26 L23,30", stroke="#4a5670", stroke_width=1.4, stroke_linecap="round"),
                 transform=f"rotate({num(tilt)} 16 20)")


def crash(k):
    def draw(defs):
        smoke = "".join(circle(6 + 7 * i + k, 8 - (i + k) % 3 * 2, 3.5 + (i + k) % 2, fill="#5a5a60", opacity=0.55)
                        for i in range(3))
        burst = path(polygon_points([(16 + x, 20 + y) for x, y in star_points(8, 13 if k % 2 else 10, 5)]),
                     fill="#ffb21f", stroke="#c0301e", stroke_width=0.8, opacity=0.85)
        return burst + saucer(defs, k, tilt=(-12, 10, -6, 14)[k], dizzy=True) + smoke
    return draw


def evening_field(defs):
    """The mini-game's field, 504 x 324: an evening sky over the farm's hills,
    with a strip of meadow at the bottom where the ship flies and hawks land."""
    rng = random.Random(504324)
    sky = defs.linear([(0, "#1e2a5e"), (0.55, "#3c5aa8"), (0.85, "#9ab4e4"), (1, "#f4c89a")])
    out = rect(0, 0, 504, 324, fill=sky)
    for _ in range(70):
        x, y = rng.uniform(0, 504), rng.uniform(24, 190)
        out += circle(x, y, rng.choice((0.6, 0.8, 1.1)), fill="#ffffff", opacity=round(rng.uniform(0.35, 0.9), 2))
    for x, y in ((60, 70), (300, 48), (440, 150)):
        out += sparkle(x, y, 3.2, "#fff7d0")
    out += (circle(420, 78, 26, fill="#fff3c4", opacity=0.18) + circle(420, 78, 18, fill="#fff7dc")
            + circle(413, 73, 3, fill="#ece0b4") + circle(426, 86, 2.2, fill="#ece0b4"))
    for cx, cy, w in ((120, 150, 60), (330, 122, 46)):
        out += ellipse(cx, cy, w, 7, fill="#c8d4f4", opacity=0.35) + ellipse(cx + w / 3, cy - 5, w / 2, 6,
                                                                             fill="#c8d4f4", opacity=0.3)
    far = defs.linear([(0, "#4a6a8a"), (1, "#36526e")])
    near = defs.linear([(0, "#3f7a4a"), (1, "#2c5c36")])
    out += path("M0,262 C70,236 150,242 220,256 C300,232 400,230 504,250 L504,324 L0,324 Z", fill=far)
    barn = (outlined("M60,262 L60,238 L74,226 L88,238 L88,262 Z", "#8a3a2e", "#3a1a12", 0.8)
            + rect(70, 248, 8, 14, fill="#3a1a12") + path("M64,242 L84,242", stroke="#f4e6c8", stroke_width=0.8))
    silo = rect(92, 232, 10, 30, 2, fill="#9aa0a8", stroke="#3a3f48", stroke_width=0.8) + ellipse(97, 232, 5, 3,
                                                                                                 fill="#b8bec8")
    out += barn + silo
    out += path("M0,288 C90,276 170,280 260,286 C340,276 430,276 504,284 L504,324 L0,324 Z", fill=near)
    for _ in range(60):
        x = rng.uniform(0, 504)
        y = rng.uniform(298, 322)
        out += path(f"M{num(x - 2)},{num(y)} L{num(x - 3)},{num(y - 4)} M{num(x)},{num(y)} L{num(x)},{num(y - 5)}"
                    f" M{num(x + 2)},{num(y)} L{num(x + 3)},{num(y - 4)}", stroke="#5fae45", stroke_width=1,
                    stroke_linecap="round")
    return out


# ------------------------------------------------------------------ greeting

def yard(defs):
    t = theme.current
    sky = defs.linear([(0, t.sky[0]), (1, t.sky[1])])
    hill = defs.linear([(0, t.hills[0]), (1, t.hills[1])])
    clouds = (ellipse(70, 42, 26, 9, fill="#ffffff", opacity=t.cloud_opacity)
              + ellipse(88, 36, 18, 10, fill="#ffffff", opacity=t.cloud_opacity)) if t.cloud_opacity else ""
    return (rect(0, 0, 300, 215, fill=sky)
            + circle(255, 40, 22, fill=defs.radial([(0, t.sun[0]), (0.7, t.sun[1]), (1, t.sun[2])]))
            + clouds
            + path("M0,140 C60,110 120,118 170,132 C220,112 270,112 300,124 L300,215 L0,215 Z", fill=hill))


def fence():
    boards = "".join(outlined(f"M{x},162 L{x},134 L{x + 8},128 L{x + 16},134 L{x + 16},162 Z", "#f4e6c8", "#6a4a18",
                              1.2) for x in range(4, 300, 22))
    rails = (rect(0, 139, 300, 6, fill="#e6d2a8", stroke="#6a4a18", stroke_width=1)
             + rect(0, 152, 300, 6, fill="#e6d2a8", stroke="#6a4a18", stroke_width=1))
    return rails + boards + rect(0, 162, 300, 53, fill=theme.current.hills[1])


def greeting(step):
    """Picture step of the greeting; the window shows 4 first and ends on 0."""
    rise = (0, 62, 92, 126, 140)[4 - step]
    pose = Pose(wing_up=step == 0, beak_open=step == 0, eyes="open" if step else "closed")

    def draw(defs):
        hen = group(chicken(defs, BREEDS[3], pose), transform=f"translate(80,{num(175 - rise)}) scale(3.6)")
        out = yard(defs) + hen + fence()
        if step == 0:
            bubble = outlined("M196,30 C196,14 276,14 276,30 L276,54 C276,70 236,70 226,70 L214,84 L216,70 "
                              "C200,70 196,66 196,54 Z", "#ffffff", "#2a1406", 1.6)
            out += bubble + lettering("HI!", 236 - text_width("HI!", 30) / 2, 27, 30, "#ff6b5a", "#2a1406", 1.3, tilt=6)
            out += sparkle(186, 24, 6, "#fff7b0") + sparkle(288, 80, 5, "#fff7b0")
        return out
    return draw


def pictures():
    yield "ImageX_0", 36, 36, champion(0, 6)
    yield "ImageX_1", 36, 36, champion(1, 6)
    yield "ImageX_2", 36, 36, champion(2, 3)
    for rank, code in zip(range(3, 8), (2, 3, 4, 6, 7)):
        yield f"ImageX_{rank}", 36, 36, walk(BREEDS[code])
    yield "Inv_Img", 36, 36, [lambda defs, w=w: hawk(defs, w) for w in (1, 0.2, -1, 0.2)]
    yield "Inv_imgDole", 32, 32, [tumbling_hawk(k) for k in range(2)]
    yield "Inv_imgStoj", 32, 32, [dazed_hawk(k) for k in range(4)]
    yield "Inv_imgPuc", 32, 32, [lambda defs: saucer(defs)]
    yield "Inv_imgBzz", 32, 32, [crash(k) for k in range(4)]
    yield "Inv_background", 504, 324, [evening_field]
    yield "Inv_imgLife", 18, 18, [lambda defs: group(saucer(defs), transform="translate(0,-1) scale(0.5625)")]
    for step in range(5):
        yield f"Gang_{step}", 300, 215, [greeting(step)]
    yield "About_im", 36, 36, walk(BREEDS[9])
