# SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The chicken: one drawing in a 36 x 36 frame, posed and recoloured for every set.

Every colour also wears its own crest and a chest badge, so the nine colours
can be told apart by shape alone."""

from dataclasses import dataclass, replace
import math

import theme
from svg import (circle, darker, ellipse, group, lighter, line, mix, num, outlined, path, polygon_points,
                 scaled_about)

T = theme.current

LEG = "#f4a21d"
LEG_LINE = "#7a4a12"
BEAK = "#ffb21f"
WATTLE = "#e23a2e"


@dataclass(frozen=True)
class Breed:
    base: str
    crest: str
    badge: str
    badge_fill: str = "#ffffff"
    rainbow: bool = False

    @property
    def outline(self):
        return T.ink_outline or mix(self.base, "#20140c", 0.72)


BREEDS = [
    Breed("#e8453c", "comb", "heart"),
    Breed("#3d7fe6", "curl", "circle"),
    Breed("#46b94c", "spikes", "triangle"),
    Breed("#f7cb2a", "tuft", "star"),
    Breed("#9457d6", "plume", "square"),
    Breed("#f58b22", "pompom", "cross"),
    Breed("#2ec6c9", "feelers", "diamond"),
    Breed("#f47fbe", "bow", "moon"),
    Breed("#f4f1e8", "crown", "bolt", badge_fill="#3a3a46"),
    Breed("#e8453c", "jester", "none", rainbow=True),
]
if T.breeds:
    BREEDS = [replace(breed, base=base, badge_fill=fill) for breed, (base, fill) in zip(BREEDS, T.breeds)] + BREEDS[9:]


@dataclass(frozen=True)
class Pose:
    legs: int = -1          # walking phase 0..3, -1 standing
    eyes: str = "open"      # open, half, closed, left, right, angry
    wing_up: bool = False
    bob: float = 0.0
    lit: float = 0.0        # 0 normal .. 1 bright, for flashing
    hue_turn: float = 0.0   # Joker only: how far its rainbow has turned
    beak_open: bool = False


REST = Pose()

# Feet for the walking phases: (dx, lift) of the near and the far foot.
STRIDES = {-1: ((0, 0), (0, 0)), 0: ((3, 0), (-3, 1.8)), 1: ((0.5, 0), (-0.5, 3)),
           2: ((-3, 1.8), (3, 0)), 3: ((-0.5, 3), (0.5, 0))}


# ------------------------------------------------------------------ paint

def body_paint(defs, breed, pose):
    base = lighter(breed.base, pose.lit * 0.55)
    if breed.rainbow:
        hues = list(T.rainbow)
        shift = int(pose.hue_turn * len(hues)) % len(hues)
        hues = hues[shift:] + hues[:shift]
        stops = [(i / (len(hues) - 1), lighter(c, pose.lit * 0.5)) for i, c in enumerate(hues)]
        return defs.linear(stops, 6, 6, 30, 32, user=True)
    if T.flat:
        return base
    return defs.radial([(0, lighter(base, 0.55)), (0.45, base), (1, darker(base, 0.28))],
                       cx=17, cy=12, r=20, fx=14, fy=8, user=True)


def wing_paint(defs, breed, pose):
    base = lighter(breed.base, pose.lit * 0.55)
    if breed.rainbow:
        return defs.linear([(0, T.rainbow[2]), (0.5, T.rainbow[3]), (1, T.rainbow[4])], 0, 0, 1, 1)
    if T.flat:
        return base
    return defs.linear([(0, base), (1, darker(base, 0.3))], 0, 0, 0.3, 1)


# ------------------------------------------------------------------ parts

def legs(pose, bob):
    out = []
    for (dx, lift), hip_x in zip(STRIDES[pose.legs], (20.5, 14.5)):
        foot_x, foot_y = hip_x - 1 + dx, 32.3 - lift
        knee = f"M{num(hip_x)},{num(27 + bob)} L{num(hip_x - 0.6 + dx / 2)},{num(30 - lift / 2)} L{num(foot_x)},{num(foot_y)}"
        toes = (f"M{num(foot_x - 1.3)},{num(foot_y + 0.2)} L{num(foot_x)},{num(foot_y)} L{num(foot_x + 2.8)},{num(foot_y + 0.4)}"
                f" M{num(foot_x)},{num(foot_y)} L{num(foot_x + 2)},{num(foot_y + 1.3)}")
        for width, colour in ((2.8, LEG_LINE), (1.3, LEG)):
            out.append(path(knee + " " + toes, fill="none", stroke=colour, stroke_width=width,
                            stroke_linecap="round", stroke_linejoin="round"))
    return "".join(out)


def tail(defs, breed, pose):
    d = "M10,22 C5.5,20.5 3,15 3.2,10.2 C5,12.2 6.3,12.8 7.6,13.2 C7,10.2 7.6,8 9,6 C10,9.2 11.5,12 13,14 Z"
    return (outlined(d, wing_paint(defs, breed, pose), breed.outline, 1.1)
            + path("M5,13 C6.5,16 8,18 10,19.5 M9,9 C9.5,12 10.5,14.5 12,16", fill="none",
                   stroke=darker(breed.base, 0.35), stroke_width=0.6, opacity=0.7))


BODY = "M6,22 C6,15.5 11,12.5 17,12.5 C23.5,12.5 28.5,16 28.5,22 C28.5,27.5 23.5,30.5 17,30.5 C10.5,30.5 6,27.5 6,22 Z"
HEAD = (23, 12.5, 7.5)


def body_and_head(defs, breed, pose):
    paint = body_paint(defs, breed, pose)
    hx, hy, hr = HEAD
    halo = T.halo or breed.outline
    shapes = (path(BODY, fill=halo, stroke=halo, stroke_width=T.halo_width, stroke_linejoin="round")
              + circle(hx, hy, hr, fill=halo, stroke=halo, stroke_width=T.halo_width))
    crest = CRESTS[breed.crest](breed)
    fills = path(BODY, fill=paint) + circle(hx, hy, hr, fill=paint)
    if not T.flat:
        fills += (ellipse(21, 24.5, 5.5, 4.5, fill="#ffffff", opacity=0.22)
                  + ellipse(20.5, 8.5, 3, 1.6, fill="#ffffff", opacity=0.35))
    return shapes + crest + fills


def wing(defs, breed, pose):
    d = "M8.5,20.5 C10,16.8 16,16.2 19.2,19.6 C17.8,24.6 12.2,26.6 8.5,23.6 C7.6,22.6 7.8,21.4 8.5,20.5 Z"
    feathers = path("M11,23.8 C13,22.5 15,21.5 17.5,20.8 M10,21.5 C12,20 14.5,19.3 17,19.4",
                    fill="none", stroke=breed.outline, stroke_width=0.55, opacity=0.6)
    turn = -28 if pose.wing_up else 0
    return group(outlined(d, wing_paint(defs, breed, pose), breed.outline, 0.9), feathers,
                 transform=f"rotate({turn} 9 21)")


def eye(x, y, state, outline):
    white = ellipse(x, y, 2, 2.4, fill="#ffffff", stroke=outline, stroke_width=0.6)
    if state == "closed":
        return path(f"M{num(x - 2)},{num(y)} Q{num(x)},{num(y + 2)} {num(x + 2)},{num(y)}", fill="none",
                    stroke=outline, stroke_width=0.9, stroke_linecap="round")
    look = {"open": (0.6, 0.3), "half": (0.6, 0.6), "left": (-0.8, -1.1), "right": (0.8, -1.1),
            "angry": (0.7, 0.4), "up": (0.3, -1.0)}[state]
    px, py = x + look[0], y + look[1]
    pupil = circle(px, py, 1.25, fill="#1d1410") + circle(px + 0.45, py - 0.55, 0.45, fill="#ffffff")
    lid = ""
    if state == "half":
        lid = path(f"M{num(x - 2.2)},{num(y + 0.2)} A2.1,2.5 0 0 1 {num(x + 2.2)},{num(y + 0.2)} Z",
                   fill=lighter(outline, 0.35), stroke=outline, stroke_width=0.6)
    return white + pupil + lid


def face(breed, pose):
    out = eye(20.4, 11.5, pose.eyes, breed.outline) + eye(25.6, 11.2, pose.eyes, breed.outline)
    if pose.eyes == "angry":
        out += path("M18.2,8.6 L22.3,9.8 M27.8,8.3 L23.8,9.5", stroke="#1d1410", stroke_width=1.1, stroke_linecap="round")
    out += ellipse(18.3, 14.9, 1.7, 1, fill="#ff6f8a", opacity=0.45)
    out += ellipse(27.2, 18, 1.2, 1.8, fill=WATTLE, stroke=darker(WATTLE, 0.4), stroke_width=0.5)
    lower = "M26.6,15.3 L30.4,15.6 L27,17.4 Z" if not pose.beak_open else "M26.6,15.6 L30,17.8 L26.8,17.8 Z"
    out += outlined(lower, darker(BEAK, 0.15), LEG_LINE, 0.6)
    out += outlined("M26.4,13.4 L31.6,15.1 L26.6,15.9 Z", BEAK, LEG_LINE, 0.6)
    return out


# ------------------------------------------------------------------ crests and badges

def crest_shape(d, fill, outline, width=0.9):
    return outlined(d, fill, outline, width)


def comb(breed):
    red = "#d92b2b" if breed.base != BREEDS[0].base else "#b3122a"
    return crest_shape("M18.8,7.5 C17.4,4 19.4,2 21.1,4 C21.3,1 24.3,0.6 25,3.6 C26.4,1.8 29,2.8 27.6,7.2 Z", red,
                       darker(red, 0.5))


def curl(breed):
    dark = darker(breed.base, 0.25)
    d = "M21,6.5 C19.5,2.5 24.5,0.2 26.4,2.6 C27.6,4.5 25,5.8 24.2,4"
    return (path(d, fill="none", stroke=breed.outline, stroke_width=3.2, stroke_linecap="round")
            + path(d, fill="none", stroke=dark, stroke_width=1.6, stroke_linecap="round"))


def spikes(breed):
    return crest_shape("M18.4,7.5 L17.2,1.8 L20.8,4.8 L22.6,0.2 L24.6,4.6 L27.8,1.4 L28,7.5 Z",
                       darker(breed.base, 0.2), breed.outline)


def tuft(breed):
    d = "M22.5,6 C21.8,3 22.8,1.5 24.4,0.8 M23.6,6 C24.5,3.6 26.2,2.9 27.6,3.1 M21.6,6 C20.5,4.2 19.2,3.8 18.2,4"
    return path(d, fill="none", stroke=breed.outline, stroke_width=1.2, stroke_linecap="round")


def plume(breed):
    colour = lighter(breed.base, 0.25)
    return (crest_shape("M24.5,6 C22.5,1 17,-0.6 12.5,1.8 C17,1.4 20.5,3.8 21.5,7 Z", colour, breed.outline)
            + path("M21.8,5.4 C19.8,3 16.5,2 13.8,2", fill="none", stroke=breed.outline, stroke_width=0.5))


def pompom(breed):
    fluff = lighter(breed.base, 0.3)
    puffs = "".join(circle(22.8 + 2.6 * math.cos(a), 4 + 2.2 * math.sin(a), 1.5, fill=fluff, stroke=breed.outline,
                           stroke_width=0.7) for a in (math.pi * k / 3 for k in range(6)))
    return puffs + circle(22.8, 4, 2.3, fill=fluff)


def feelers(breed):
    out = ""
    for x0, x1, y1 in ((21, 18.2, 0.9), (25, 28, 0.7)):
        out += path(f"M{x0},6 Q{num((x0 + x1) / 2)},3 {num(x1)},{num(y1 + 1.2)}", fill="none", stroke=breed.outline,
                    stroke_width=1.1, stroke_linecap="round")
        out += circle(x1, y1 + 1, 1.5, fill="#ffd84a", stroke=breed.outline, stroke_width=0.7)
    return out


def bow(breed):
    ribbon = "#d6246e"
    return (crest_shape("M24,5 L19.5,1.6 L19.2,7 Z M24,5 L28.6,1.8 L28.9,7.2 Z", ribbon, darker(ribbon, 0.5))
            + circle(24, 5, 1.6, fill=lighter(ribbon, 0.2), stroke=darker(ribbon, 0.5), stroke_width=0.7)
            + circle(20.6, 4.4, 0.5, fill="#ffffff") + circle(27.5, 4.6, 0.5, fill="#ffffff"))


def crown(breed):
    gold = "#ffcf2e"
    return (crest_shape("M18.6,7 L18.2,1.8 L20.9,4.4 L23,0.4 L25.1,4.4 L27.8,1.8 L27.4,7 Z", gold, "#8a5a00")
            + circle(23, 5.2, 1, fill="#e8323a") + circle(18.2, 1.8, 0.7, fill=gold) + circle(27.8, 1.8, 0.7, fill=gold))


def jester(breed):
    out = ""
    for d, colour, bell in (("M22,6.5 C18,3.5 14,2.2 10.6,3.4 C14,4.8 16.2,6.6 18.2,8.5 Z", "#7a3df0", (10.6, 3.4)),
                            ("M23.5,6.3 C27,2.5 30.5,1.2 33.4,2.2 C30.6,4 28.6,6 27.2,8 Z", "#23b14d", (33.4, 2.2))):
        out += crest_shape(d, colour, "#2a1850")
        out += circle(*bell, 1.5, fill="#ffd43b", stroke="#7a5600", stroke_width=0.6)
    return out + crest_shape("M17.5,8.5 C20,4.2 26.5,4 28.7,8 C25,6.8 21,6.9 17.5,8.5 Z", "#ff3b6b", "#5a0f22")


CRESTS = {f.__name__: f for f in (comb, curl, spikes, tuft, plume, pompom, feelers, bow, crown, jester)}


def star_points(n, outer, inner):
    return [(math.cos(math.pi * (k / n) - math.pi / 2) * (outer if k % 2 == 0 else inner),
             math.sin(math.pi * (k / n) - math.pi / 2) * (outer if k % 2 == 0 else inner)) for k in range(2 * n)]


BADGES = {
    "heart": "M0,0.95 C-1.2,0.1 -1.25,-0.65 -0.6,-0.9 C-0.25,-1.02 0,-0.75 0,-0.5 C0,-0.75 0.25,-1.02 0.6,-0.9 "
             "C1.25,-0.65 1.2,0.1 0,0.95 Z",
    "circle": "M0,-0.85 A0.85,0.85 0 1 1 0,0.85 A0.85,0.85 0 1 1 0,-0.85 Z",
    "triangle": polygon_points([(0, -1), (1, 0.78), (-1, 0.78)]),
    "star": polygon_points(star_points(5, 1.1, 0.48)),
    "square": polygon_points([(-0.75, -0.75), (0.75, -0.75), (0.75, 0.75), (-0.75, 0.75)]),
    "cross": polygon_points([(-0.3, -0.95), (0.3, -0.95), (0.3, -0.3), (0.95, -0.3), (0.95, 0.3), (0.3, 0.3),
                             (0.3, 0.95), (-0.3, 0.95), (-0.3, 0.3), (-0.95, 0.3), (-0.95, -0.3), (-0.3, -0.3)]),
    "diamond": polygon_points([(0, -1.05), (0.8, 0), (0, 1.05), (-0.8, 0)]),
    "moon": polygon_points([(math.cos(a), math.sin(a)) for a in (math.radians(50 + 260 * k / 16) for k in range(17))]
                           + [(0.5 + 0.75 * math.cos(a), 0.75 * math.sin(a))
                              for a in (math.radians(245 - 130 * k / 10) for k in range(11))]),
    "bolt": polygon_points([(0.25, -1.05), (-0.65, 0.15), (-0.05, 0.15), (-0.3, 1.05), (0.65, -0.2), (0.05, -0.2)]),
}


def badge(breed, cx=22.2, cy=23.6, size=None):
    if breed.badge == "none":
        return ""
    size = T.badge_size if size is None else size
    return group(path(BADGES[breed.badge], fill=breed.badge_fill, stroke=breed.outline,
                      stroke_width=float(T.badge_line / size),
                      stroke_linejoin="round"),
                 transform=f"translate({num(cx)},{num(cy)}) scale({num(size)})")


# ------------------------------------------------------------------ whole chicken

def shadow(cx=18, cy=33.3, rx=10.5):
    return ellipse(cx, cy, rx, 2, fill="#000000", opacity=0.22)


def chicken(defs, breed, pose=REST):
    """The chicken in its 36 x 36 frame."""
    bob = pose.bob
    glow = ""
    if pose.lit > 0:
        glow = circle(18, 19, 17.5, fill=defs.radial([(0, "#fffbe0", 0.95), (0.6, "#fff3a0", 0.6),
                                                        (1, "#fff3a0", 0)]))
    figure = group(tail(defs, breed, pose), body_and_head(defs, breed, pose), wing(defs, breed, pose),
                   badge(breed), face(breed, pose), transform=f"translate(0,{num(bob)})")
    return glow + shadow() + legs(pose, bob) + figure


def sparkle(cx, cy, r, colour="#ffffff"):
    d = polygon_points(star_points(4, r, r * 0.28))
    return group(path(d, fill=colour, stroke="#b88a00", stroke_width=0.4), transform=f"translate({num(cx)},{num(cy)})")


def mini(defs, breed, cx, cy, scale, pose=REST):
    """The chicken shrunk around a centre, for the queue and the panels."""
    return group(chicken(defs, breed, pose),
                 transform=f"translate({num(cx)},{num(cy)}) scale({num(scale)}) translate(-18,-18)")


def walk(breed, frames=4):
    """Walking frames: legs alternate, the body bobs, the wing flaps."""
    def frame(k):
        phase = k % 4
        pose = Pose(legs=phase, bob=-1.0 if phase % 2 else 0.0, wing_up=phase % 2 == 1,
                    hue_turn=k / frames, beak_open=phase == 1)
        return lambda defs: chicken(defs, breed, pose)
    return [frame(k) for k in range(frames)]


def blink(breed):
    return [lambda defs: chicken(defs, breed, Pose(eyes="half")), lambda defs: chicken(defs, breed, Pose(eyes="closed"))]


def roll(breed):
    return [lambda defs: chicken(defs, breed, Pose(eyes="left")), lambda defs: chicken(defs, breed, Pose(eyes="right"))]


def flash(breed):
    def bright(defs):
        return (chicken(defs, breed, Pose(lit=1.0, eyes="up"))
                + sparkle(5, 6, 3.2) + sparkle(31.5, 27, 2.6) + sparkle(32, 5, 2.2, "#fff7b0"))
    return [bright, lambda defs: chicken(defs, breed, replace(REST, bob=-0.5))]


def resting(breed):
    return [lambda defs: chicken(defs, breed)]


def scale_frame(draw, cx, cy, scale):
    return lambda defs: scaled_about(cx, cy, scale, draw(defs))
