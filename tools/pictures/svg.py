# SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Small helpers to write SVG that Qt's SVG renderer (SVG Tiny 1.2) draws faithfully:
shapes, paths, gradients, opacity and transforms only; no filters, masks or clips."""


def hex_rgb(colour):
    colour = colour.lstrip("#")
    return tuple(int(colour[i:i + 2], 16) for i in (0, 2, 4))


def mix(a, b, t):
    """Colour between a (t = 0) and b (t = 1)."""
    ra, rb = hex_rgb(a), hex_rgb(b)
    return "#%02x%02x%02x" % tuple(round(x + (y - x) * t) for x, y in zip(ra, rb))


def lighter(colour, t):
    return mix(colour, "#ffffff", t)


def darker(colour, t):
    return mix(colour, "#000000", t)


def num(value):
    """Short decimal text for coordinates."""
    text = f"{value:.2f}".rstrip("0").rstrip(".")
    return "0" if text == "-0" else text


def attrs(**kw):
    return "".join(f' {k.rstrip("_").replace("_", "-")}="{num(v) if isinstance(v, float) else v}"' for k, v in kw.items()
                   if v is not None)


def path(d, **kw):
    return f'<path d="{d}"{attrs(**kw)}/>'


def circle(cx, cy, r, **kw):
    return f"<circle{attrs(cx=float(cx), cy=float(cy), r=float(r), **kw)}/>"


def ellipse(cx, cy, rx, ry, **kw):
    return f"<ellipse{attrs(cx=float(cx), cy=float(cy), rx=float(rx), ry=float(ry), **kw)}/>"


def rect(x, y, w, h, rx=0, **kw):
    return f"<rect{attrs(x=float(x), y=float(y), width=float(w), height=float(h), rx=float(rx) if rx else None, **kw)}/>"


def line(x1, y1, x2, y2, **kw):
    return f"<line{attrs(x1=float(x1), y1=float(y1), x2=float(x2), y2=float(y2), **kw)}/>"


def group(*parts, transform=None, opacity=None):
    return f"<g{attrs(transform=transform, opacity=opacity)}>" + "".join(parts) + "</g>"


def moved(dx, dy, *parts):
    return group(*parts, transform=f"translate({num(dx)},{num(dy)})")


def scaled_about(cx, cy, s, *parts, rotate=0.0):
    t = f"translate({num(cx)},{num(cy)}) rotate({num(rotate)}) scale({num(s)}) translate({num(-cx)},{num(-cy)})"
    return group(*parts, transform=t)


def outlined(d, fill, outline, width=1.0, **kw):
    return path(d, fill=fill, stroke=outline, stroke_width=float(width), stroke_linejoin="round", **kw)


def polygon_points(points):
    return "M" + " L".join(f"{num(x)},{num(y)}" for x, y in points) + " Z"


class Defs:
    """Collects the gradients of one document, sharing identical ones."""

    def __init__(self):
        self._items = {}

    def _add(self, body):
        if body not in self._items:
            self._items[body] = f"g{len(self._items)}"
        return f"url(#{self._items[body]})"

    @staticmethod
    def _stops(stops):
        out = ""
        for offset, colour, *opacity in stops:
            extra = f' stop-opacity="{num(opacity[0])}"' if opacity else ""
            out += f'<stop offset="{num(offset)}" stop-color="{colour}"{extra}/>'
        return out

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=False):
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        focus = attrs(fx=None if fx is None else float(fx), fy=None if fy is None else float(fy))
        return self._add(f'<radialGradient id="@"{units}{attrs(cx=float(cx), cy=float(cy), r=float(r))}{focus}>'
                         f"{self._stops(stops)}</radialGradient>")

    def linear(self, stops, x1=0.0, y1=0.0, x2=0.0, y2=1.0, user=False):
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        return self._add(f'<linearGradient id="@"{units}{attrs(x1=float(x1), y1=float(y1), x2=float(x2), y2=float(y2))}>'
                         f"{self._stops(stops)}</linearGradient>")

    def text(self):
        return "".join(body.replace('id="@"', f'id="{name}"') for body, name in self._items.items())


def document(width, height, frames, frame_width):
    """An SVG strip: each frame is a function of the Defs, placed side by side."""
    defs = Defs()
    body = "".join(moved(k * frame_width, 0, draw(defs)) if k else draw(defs) for k, draw in enumerate(frames))
    return (f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
            f'width="{width}" height="{height}" viewBox="0 0 {width} {height}">\n'
            f"<defs>{defs.text()}</defs>\n{body}\n</svg>\n")
