# SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The super chickens: the Pilot in its plane, the Ghost under its sheet, the
Boxer in its gloves, the Ghost's blast, and the stock buttons showing them."""

import math

from chicken import Breed, Pose, chicken, shadow, sparkle, star_points
from svg import circle, ellipse, group, num, outlined, path, polygon_points

PILOT_HEN = Breed("#f7cb2a", "comb", "none")
BOXER_HEN = Breed("#d98b4a", "comb", "none")
OUTLINE = "#2b1a10"


# ------------------------------------------------------------------ Pilot

def propeller(phase):
    """The spinning propeller seen from the side: a blade of changing length and a blur disc."""
    reach = 2.5 + 8.5 * abs(math.cos(phase * math.pi / 3))
    blur = ellipse(32.6, 21, 1.6, 10.5, fill="#ffffff", opacity=0.28)
    blade = path(f"M32.6,{num(21 - reach)} L32.6,{num(21 + reach)}", stroke="#5a3a1a", stroke_width=1.8,
                 stroke_linecap="round")
    return blur + blade + circle(32.6, 21, 1.4, fill="#d0d0d0", stroke=OUTLINE, stroke_width=0.6)


def pilot(defs, k):
    bob = (0, -0.6, -1, -0.6, 0, 0.4)[k]
    body = defs.linear([(0, "#ff6a4d"), (0.5, "#e0342a"), (1, "#9c1d1a")])
    wing = defs.linear([(0, "#fff1a8"), (1, "#e8b830")])
    scarf_tail = f"M13,13.5 C9,{num(12 + k % 3)} 6,{num(15 - k % 2)} 2.5,{num(13 + (k % 3) * 0.8)} L3.5,16 C7,17 10,16 13,15.5 Z"
    head = group(chicken(defs, PILOT_HEN, Pose(eyes="open")),
                 transform="translate(3.6,-1.2) scale(0.62)")
    goggles = (path("M15.3,5.9 L23.4,5.6", stroke="#4a2c14", stroke_width=1.6)
               + "".join(circle(x, 5.9, 1.9, fill=defs.radial([(0, "#e8fbff"), (0.7, "#7fc8e8"), (1, "#2f7fa8")],
                                                               fx=0.35, fy=0.35),
                                stroke="#5a3a1a", stroke_width=0.9) for x in (16.6, 19.9)))
    cap = outlined("M14.5,5.4 C14.6,1.6 22.6,0.6 23.6,5 C20,4 17.5,4.1 14.5,5.4 Z", "#8a5426", "#3a1e0c", 0.7)
    plane = (outlined("M3.5,13.5 L7.5,13.5 L10,19 L3,19 Z", body, OUTLINE, 0.9)
             + outlined("M5,19.5 C9,16.2 26,15.6 31.2,18.8 C32,21 31.5,23.5 29.5,25 C22,27.4 10,26.8 5,23.5 Z", body,
                        OUTLINE, 1)
             + path("M7,21.8 C14,23 22,23 30,21.4", fill="none", stroke="#ffffff", stroke_width=1.1, opacity=0.8)
             + outlined("M11,22.5 L25.5,22.5 L27,25.8 L9,26.6 Z", wing, OUTLINE, 0.9)
             + circle(12.5, 29.6, 2.1, fill="#333333", stroke="#111111", stroke_width=0.6)
             + circle(23.5, 29.6, 2.1, fill="#333333", stroke="#111111", stroke_width=0.6)
             + path("M12.5,26 L12.5,28 M23.5,26 L23.5,28", stroke=OUTLINE, stroke_width=0.9))
    return (shadow(18, 33.6, 9) + outlined(scarf_tail, "#ffffff", "#8a8a8a", 0.6)
            + group(head, cap, goggles, plane, propeller(k), transform=f"translate(0,{num(bob)})"))


# ------------------------------------------------------------------ Ghost

def ghost(defs, k, frames=3):
    """A sheet with a chicken's comb and beak showing through, floating and waving."""
    lift = -1.2 * math.sin(2 * math.pi * k / frames)
    sway = 1.6 * math.sin(2 * math.pi * k / frames)
    waves = "".join(f" Q{num(x + 1.75 + sway * (1 if i % 2 else -1) * 0.3)},{num(31.5 + (2 if i % 2 else -1.5))} "
                    f"{num(x + 3.5)},{num(30 + (1 if (i + k) % 2 else 0))}"
                    for i, x in enumerate(range(6, 30, 4)))
    sheet = f"M6,30 C5,17 8,4.5 18,4.5 C28,4.5 31,17 30,30 L30,30{waves} Z"
    cloth = defs.radial([(0, "#ffffff", 0.95), (0.7, "#e6f0ff", 0.85), (1, "#9fb8e8", 0.75)], fx=0.4, fy=0.3)
    arms = (f"M7.5,17 C4,{num(16 - sway)} 2.5,{num(13 - sway)} 2.2,{num(11 - sway)}"
            f" M28.5,17 C32,{num(16 + sway)} 33.5,{num(13 + sway)} 33.8,{num(11 + sway)}")
    face = (ellipse(14.5, 14, 2.2, 3, fill="#20263a") + ellipse(21.5, 14, 2.2, 3, fill="#20263a")
            + circle(15.2, 13, 0.7, fill="#ffffff") + circle(22.2, 13, 0.7, fill="#ffffff")
            + ellipse(18, 21, 2.2, 2.8, fill="#20263a", opacity=0.8)
            + outlined("M16.8,17.2 L19.2,17.2 L18,19 Z", "#ffb21f", "#7a4a12", 0.5))
    comb = outlined("M14.5,6.5 C13.6,3 15.8,1.4 17.2,3.4 C17.6,0.8 20.4,0.8 20.8,3.4 C22.4,1.8 24.2,3.4 22.8,6.4 Z",
                    "#e8453c", "#7a1a14", 0.7)
    glow = ellipse(18, 18, 17, 16, fill=defs.radial([(0, "#bcd4ff", 0.5), (1, "#bcd4ff", 0)]))
    return (glow + ellipse(18, 34, 7 + lift, 1.4, fill="#3a4a80", opacity=0.2)
            + group(comb, path(arms, fill="none", stroke="#7d8fc0", stroke_width=3.6, stroke_linecap="round",
                               opacity=0.8),
                    path(arms, fill="none", stroke="#f4f8ff", stroke_width=2.2, stroke_linecap="round", opacity=0.9),
                    outlined(sheet, cloth, "#6f80b8", 1), face, transform=f"translate(0,{num(lift)})"))


# ------------------------------------------------------------------ Boxer

GLOVE = "#e0262a"


def glove(defs, x, y, size=1.0):
    paint = defs.radial([(0, "#ff8a7a"), (0.5, GLOVE), (1, "#8a0f12")], fx=0.35, fy=0.3)
    return group(outlined("M-3,-2.6 C-1,-4.4 3.4,-3.6 3.6,0 C3.8,3.2 0.6,4 -2.4,3 C-4,2.2 -4,-1.4 -3,-2.6 Z",
                          paint, "#3e0808", 0.8),
                 path("M-2.2,2.6 L-2.8,4.4 L0.6,4.6 L0.6,3.4", fill="#f4f1e8", stroke="#3e0808", stroke_width=0.6),
                 ellipse(0.8, -1.6, 1.4, 0.8, fill="#ffffff", opacity=0.5),
                 transform=f"translate({num(x)},{num(y)}) scale({num(size)})")


# Punches: (front glove x, y, size), (back glove x, y, size), body lean.
PUNCHES = [((27, 21, 1.0), (21.5, 22.5, 0.95), 0), ((31.5, 16.5, 1.05), (21.5, 22.5, 0.95), 1),
           ((27, 21, 1.0), (21.5, 22.5, 0.95), 0), ((27, 22, 1.0), (29.5, 17, 1.05), 1),
           ((26.5, 21, 1.0), (21.5, 23, 0.95), -0.5), ((28.5, 18.5, 1.0), (22, 21.5, 0.95), 0.5)]


def boxer(defs, k):
    front, back, lean = PUNCHES[k]
    hen = chicken(defs, BOXER_HEN, Pose(eyes="angry", legs=(-1, 0, -1, 2, -1, 1)[k] if k % 2 else -1))
    band = (outlined("M15.8,8.1 C19,6.2 26,6 30.2,8.6 L29.8,10.2 C25.5,8.4 19.5,8.2 16,9.9 Z", "#2f5fd0", "#0f1f50", 0.6)
            + outlined(f"M16.2,9 C13,{num(8 + lean)} 11.5,{num(10 - lean)} 10,{num(9 + lean)} L10.6,11 C12.5,11.2 "
                       f"14,10.6 16.2,10.4 Z", "#2f5fd0", "#0f1f50", 0.6))
    return group(hen, band, glove(defs, *back), glove(defs, *front), transform=f"translate({num(-lean)},0)")


# ------------------------------------------------------------------ blast and buttons

def blast(defs, k):
    """The Ghost's landing: a burst of light in a 40 x 40 cell, with flying feathers."""
    big = k == 1
    rays = polygon_points([(20 + x * (1.14 if big else 0.95), 20 + y * (1.14 if big else 0.95))
                           for x, y in star_points(9, 17, 8.5)])
    core = polygon_points([(20 + x, 20 + y) for x, y in star_points(7, 11 if big else 9, 5.5)])
    fire = defs.radial([(0, "#ffffff"), (0.35, "#fff27a"), (0.7, "#ff9d2e"), (1, "#e8402a")])
    feathers = "".join(group(outlined("M0,-2.6 C1.6,-1 1.4,1.6 0,2.8 C-1.4,1.6 -1.6,-1 0,-2.6 Z", "#ffffff", "#8a8a9a",
                                      0.5),
                             transform=f"translate({num(20 + r * math.cos(a))},{num(20 + r * math.sin(a))}) "
                                       f"rotate({num(math.degrees(a) + 90)})")
                       for a, r in ((0.5 + k, 15), (2.3 + k, 16), (4.1 + k, 14.5), (5.5 - k, 17)))
    return (group(path(rays, fill=fire, stroke="#b8301e", stroke_width=1, stroke_linejoin="round"),
                  transform=f"rotate({num(10 * k)} 20 20)")
            + path(core, fill="#fffbd0", opacity=0.9) + feathers
            + sparkle(20, 20, 4.5 if big else 3.2))


def button_plate(defs, w, h):
    """A round straw plate that the stock buttons stand on."""
    plate = defs.radial([(0, "#fff6d8"), (0.7, "#f1d79a"), (1, "#c89a52")], fy=0.3)
    return ellipse(w / 2, h - 6, w / 2 - 1.5, 5, fill=plate, stroke="#7a5426", stroke_width=0.8)


def on_plate(draw, k):
    def frame(defs):
        return button_plate(defs, 35, 37) + group(draw(defs, k), transform="translate(0.2,0.5) scale(0.96)")
    return frame


def pictures():
    yield "OrgImage_10", 36, 36, [lambda defs, k=k: pilot(defs, k) for k in range(6)]
    yield "OrgImage_20", 36, 36, [lambda defs, k=k: ghost(defs, k) for k in range(3)]
    yield "OrgImage_30", 36, 36, [lambda defs, k=k: boxer(defs, k) for k in range(6)]
    yield "MoveImage_20", 40, 40, [lambda defs, k=k: blast(defs, k) for k in range(2)]
    yield "picTegla_0", 35, 37, [on_plate(pilot, k) for k in range(6)]
    yield "picTegla_1", 35, 37, [on_plate(lambda defs, k: ghost(defs, k, 4), k) for k in range(4)]
    yield "picTegla_2", 35, 37, [on_plate(boxer, k) for k in range(6)]


