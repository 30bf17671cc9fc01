# SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The picture sets of the chickens, indexed by colour code 0..8 and 9 for the Joker."""

from chicken import BREEDS, Pose, blink, chicken, flash, mini, resting, roll, sparkle, walk
from svg import darker, ellipse, group, lighter, path


def egg(defs, breed, wobble):
    """A queue chicken on its way: its egg, tinted and marked with its badge."""
    shell = defs.radial([(0, "#ffffff"), (0.6, lighter(breed.base, 0.7)), (1, lighter(breed.base, 0.25))],
                        fx=0.35, fy=0.3)
    spots = "".join(ellipse(x, y, 1.2, 0.9, fill=breed.base, opacity=0.85) for x, y in ((11.5, 12), (18.5, 6.5), (19, 13)))
    crack = path("M10.5,8.5 L12.5,10 L14,8.2 L16,10.2 L17.5,8.4 L19.5,9.6", fill="none", stroke=darker(breed.base, 0.5),
                 stroke_width=0.7, stroke_linejoin="round")
    body = (ellipse(15.5, 10.5, 6, 8, fill=shell, stroke=breed.outline, stroke_width=1) + spots + crack
            + group(mini_badge(breed), transform="translate(15.5,13.2) scale(0.6) translate(-22.2,-23.6)"))
    return (ellipse(15.5, 18.6, 6.5, 1.3, fill="#000000", opacity=0.2)
            + group(body, transform=f"rotate({wobble} 15.5 18)") + sparkle(25.5, 4.5, 2.6) + sparkle(5, 12, 1.8))


def mini_badge(breed):
    from chicken import badge
    return badge(breed)


def queue_resting(defs, breed):
    return mini(defs, breed, 15.5, 10.2, 0.56)


def pictures():
    for code, breed in enumerate(BREEDS):
        yield f"OrgImage_{code}", 36, 36, resting(breed)
        yield f"MoveImage_{code}", 36, 36, walk(breed, 6 if breed.rainbow else 4)
        yield f"BlinkImage_{code}", 36, 36, blink(breed)
        yield f"RollImage_{code}", 36, 36, roll(breed)
        yield f"FlashImage_{code}", 36, 36, flash(breed)
        yield f"picNext_{code}", 31, 20, [lambda defs, b=breed: egg(defs, b, -12)]
        yield f"picNextR_{code}", 31, 20, [lambda defs, b=breed: queue_resting(defs, b)]


__all__ = ["pictures", "chicken", "Pose"]
