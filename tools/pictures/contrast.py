# SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Contrast ratios as the web's accessibility guidelines define them, from the
relative luminance of the sRGB colours."""

from svg import hex_rgb

MINIMUM = 4.5


def luminance(colour):
    def linear(c):
        c /= 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(c) for c in hex_rgb(colour))
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def ratio(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def check_contrast(look):
    """Every colour on every cell shade, and every symbol on its colour."""
    low = []
    for code, (base, badge_fill) in enumerate(look.breeds):
        for cell in set(look.straw):
            if ratio(base, cell) < MINIMUM:
                low.append(f"colour {code} on its cell: {ratio(base, cell):.2f}")
        if ratio(badge_fill, base) < MINIMUM:
            low.append(f"symbol of colour {code}: {ratio(badge_fill, base):.2f}")
    for hue in look.rainbow:
        for cell in set(look.straw):
            if ratio(hue, cell) < MINIMUM:
                low.append(f"Joker's {hue} on its cell: {ratio(hue, cell):.2f}")
    if low:
        raise SystemExit(f"{look.folder}: contrast below {MINIMUM}:1: " + "; ".join(low))
