"""The ground tile, the terrain pieces (rock and deposits) and the map's overlays.

The ground tile is a 1448 x 725 diamond: 100 pixels per unit of the ground spacing (7.24 by
3.625 between neighbours), so tiles placed at that spacing meet edge to edge. Everything on it
is periodic on that lattice and clipped to the diamond, which makes the tiling seamless.
"""

import math
import random

from iso import Iso
from palette import GROUND, GROUND_DARK, GROUND_LIGHT, RES, ROCK, darken, lighten, mix
from parts import crystal, glow_blob, rock
from svg import Svg

GW, GH = 1448.0, 725.0
LATTICE = ((GW / 2, GH / 2), (GW / 2, -GH / 2))
BASE = mix(GROUND, GROUND_DARK, 0.25)
GROW = 1.5  # the base and its texture reach past the edge, so neighbours overlap without a seam


def diamond(w, h, grow=0.0):
    return [(w / 2, -grow), (w + grow * 2, h / 2), (w / 2, h + grow), (-grow * 2, h / 2)]


def clip(poly, edges):
    """Sutherland-Hodgman clip of a polygon against a convex polygon (clockwise on screen)."""
    out = poly
    n = len(edges)
    for i in range(n):
        ax, ay = edges[i]
        bx, by = edges[(i + 1) % n]
        inside = lambda p: (bx - ax) * (p[1] - ay) - (by - ay) * (p[0] - ax) >= 0
        src, out = out, []
        if not src:
            break
        for j in range(len(src)):
            p, q = src[j], src[(j + 1) % len(src)]
            pi, qi = inside(p), inside(q)
            if pi:
                out.append(p)
            if pi != qi:
                dx, dy = q[0] - p[0], q[1] - p[1]
                ex, ey = bx - ax, by - ay
                den = dx * ey - dy * ex
                if den != 0:
                    t = ((ax - p[0]) * ey - (ay - p[1]) * ex) / den
                    out.append((p[0] + dx * t, p[1] + dy * t))
    return out


class Tiled:
    """Draws polygons repeated over the ground lattice and clipped to one diamond."""

    def __init__(self, svg):
        self.s = svg
        self.d = diamond(GW, GH, GROW)
        self.copies = [(i * LATTICE[0][0] + j * LATTICE[1][0], i * LATTICE[0][1] + j * LATTICE[1][1])
                       for i in (-1, 0, 1) for j in (-1, 0, 1)]

    def polygon(self, poly, **a):
        for dx, dy in self.copies:
            moved = [(x + dx, y + dy) for x, y in poly]
            c = clip(moved, self.d)
            if len(c) >= 3:
                fill = a.get("fill")
                if callable(fill):  # gradients follow the copy
                    b = dict(a, fill=fill(dx, dy))
                else:
                    b = a
                self.s.polygon(c, **b)


def ellipse_poly(cx, cy, rx, ry, n=28, wobble=0.0, rnd=None):
    out = []
    for k in range(n):
        t = 2 * math.pi * k / n
        f = 1 + (rnd.uniform(-wobble, wobble) if rnd and wobble else 0)
        out.append((cx + math.cos(t) * rx * f, cy + math.sin(t) * ry * f))
    return out


def ground_tile():
    s = Svg(GW, GH)
    rnd = random.Random(7)
    s.polygon(diamond(GW, GH, GROW), fill=BASE)
    t = Tiled(s)

    def radial(cx, cy, r, col, op, squash=0.5):
        return lambda dx, dy: s.radial_ellipse([(0, col, op), (0.6, col, op * 0.45), (1, col, 0)], cx + dx, cy + dy,
                                               r, r * squash)

    # broad tone variation
    for _ in range(16):
        cx, cy = rnd.uniform(0, GW), rnd.uniform(0, GH)
        r = rnd.uniform(120, 300)
        light = rnd.random() < 0.55
        col = GROUND_LIGHT if light else GROUND_DARK
        t.polygon(ellipse_poly(cx, cy, r, r / 2, 32), fill=radial(cx, cy, r, col, 0.22 if light else 0.28))
    # dust streaks
    for _ in range(10):
        cx, cy = rnd.uniform(0, GW), rnd.uniform(0, GH)
        r = rnd.uniform(60, 140)
        t.polygon(ellipse_poly(cx, cy, r * 1.8, r * 0.35, 24), fill=radial(cx, cy, r * 1.8, "#d9a068", 0.12, 0.35 / 1.8))
    # craters of mixed sizes: a dark bowl with a lit lower-right wall and a pale rim
    sizes = [rnd.uniform(30, 52) for _ in range(3)] + [rnd.uniform(8, 20) for _ in range(14)]
    for r in sizes:
        cx, cy = rnd.uniform(0, GW), rnd.uniform(0, GH)
        t.polygon(ellipse_poly(cx, cy, r * 1.3, r * 0.65, 32), fill=radial(cx, cy, r * 1.3, GROUND_LIGHT, 0.28))
        t.polygon(ellipse_poly(cx, cy, r, r / 2, 32),
                  fill=lambda dx, dy, cx=cx, cy=cy, r=r: s.linear(
                      [(0, darken(BASE, 0.32)), (0.55, darken(BASE, 0.14)), (1, lighten(BASE, 0.14))],
                      cx - r + dx, cy - r / 2 + dy, cx + r * 0.6 + dx, cy + r * 0.5 + dy, user_space=True))
    # pebbles and stones, opaque
    for _ in range(900):
        cx, cy = rnd.uniform(0, GW), rnd.uniform(0, GH)
        k = rnd.choice((1.0, 1.2, 1.5, 1.8, 2.2, 3.0))
        tone = rnd.uniform(-0.25, 0.25)
        col = lighten(BASE, tone) if tone > 0 else darken(BASE, -tone)
        t.polygon(ellipse_poly(cx, cy, k * 1.3, k * 0.8, 6, 0.2, rnd), fill=col)
    for _ in range(70):
        cx, cy = rnd.uniform(0, GW), rnd.uniform(0, GH)
        k = rnd.uniform(3.5, 9)
        base = mix(ROCK, BASE, rnd.uniform(0, 0.5))
        t.polygon(ellipse_poly(cx + k * 0.9, cy + k * 0.35, k * 1.5, k * 0.6, 12), fill="#1a0c06", fill_opacity=0.3)
        t.polygon(ellipse_poly(cx, cy, k * 1.25, k * 0.8, 7, 0.2, rnd), fill=darken(base, 0.2))
        t.polygon([(cx - k * 0.9, cy - k * 0.25), (cx - k * 0.1, cy - k * 0.75), (cx + k * 0.8, cy - k * 0.35),
                   (cx + k * 0.1, cy + k * 0.15)], fill=lighten(base, 0.22))
    return s


# ---------------------------------------------------------------- terrain pieces on a slot (240 x 320)

def _patch(s, iso, col, op, seed=0):
    """A soft-edged patch filling most of the slot's diamond."""
    rnd = random.Random(seed)
    cx, cy = iso.p(60, 60)
    for k in range(3):
        r = 96 - k * 18
        s.polygon(ellipse_poly(cx + rnd.uniform(-6, 6), cy + rnd.uniform(-3, 3), r, r / 2, 30, 0.08, rnd),
                  fill=col, fill_opacity=op * (0.5 + 0.25 * k))


def rock_piece():
    """Boulders over the whole slot, so that neighbouring rock slots read as one outcrop."""
    s = Svg(240, 320)
    iso = Iso(s)
    rnd = random.Random(11)
    cx, cy = iso.p(60, 60)
    s.ellipse(cx, cy, 118, 59, fill=s.radial([(0, darken(BASE, 0.45), 0.75), (0.75, darken(BASE, 0.35), 0.55),
                                              (1, darken(BASE, 0.3), 0)]))
    spots = []
    for i in range(4):
        for j in range(4):
            gx = 14 + i * 30 + rnd.uniform(-7, 7)
            gy = 14 + j * 30 + rnd.uniform(-7, 7)
            spots.append((gx, gy, rnd.uniform(9, 19) * (1.25 if (i, j) in ((1, 1), (2, 2), (1, 2)) else 1)))
    for gx, gy, r in sorted(spots, key=lambda b: b[0] + b[1]):
        px, py = iso.p(gx, gy)
        s.ellipse(px + r * 0.45, py + r * 0.12, r * 1.45, r * 0.5, fill="#1a0c06", fill_opacity=0.35)
        boulder(s, px, py, r, mix(ROCK, "#9a6a4c", rnd.uniform(0, 0.7)), rnd)
    return s


def boulder(s, cx, cy, r, col, rnd):
    """A rounded rock standing on (cx, cy): lit upper left, dark lower right."""
    h = r * rnd.uniform(0.9, 1.3)
    body = []
    for k in range(10):
        a = math.pi * k / 9  # upper half outline, left to right
        rr = rnd.uniform(0.88, 1.08)
        body.append((cx - math.cos(a) * r * 1.3 * rr, cy - math.sin(a) * h * rr))
    body += [(cx + r * 1.1, cy + r * 0.18), (cx, cy + r * 0.3), (cx - r * 1.1, cy + r * 0.18)]
    s.polygon(body, fill=s.linear([(0, lighten(col, 0.25)), (0.5, col), (1, darken(col, 0.45))], 0, 0, 1, 1))
    lit = [(cx - r * 0.95, cy - h * 0.35), (cx - r * 0.55, cy - h * 0.85), (cx + r * 0.1, cy - h * 0.98),
           (cx + r * 0.25, cy - h * 0.6), (cx - r * 0.3, cy - h * 0.3)]
    s.polygon(lit, fill=lighten(col, 0.3), fill_opacity=0.75)
    s.polygon([(cx + r * 0.4, cy - h * 0.5), (cx + r * 1.2, cy - h * 0.05), (cx + r * 0.9, cy + r * 0.2),
               (cx + r * 0.2, cy + r * 0.1)], fill=darken(col, 0.4), fill_opacity=0.6)


def scatter(iso, rnd, n, lo, hi):
    """n random screen points over the slot, back to front."""
    spots = sorted(((rnd.uniform(lo, hi), rnd.uniform(lo, hi)) for _ in range(n)), key=lambda p: p[0] + p[1])
    return [iso.p(gx, gy) for gx, gy in spots]


def deposit_piece(kind):
    s = Svg(240, 320)
    iso = Iso(s)
    rnd = random.Random({"water": 21, "mineral": 22, "iron": 23, "panteniteore": 24}[kind])
    if kind == "water":
        _patch(s, iso, "#2a4a66", 0.35, seed=2)
        _patch(s, iso, "#cfeaff", 0.18, seed=3)
        for cx, cy in scatter(iso, rnd, 11, 16, 104):
            r = rnd.uniform(7, 15)
            s.polygon(ellipse_poly(cx, cy, r * 1.4, r * 0.7, 8, 0.18, rnd), fill="#e8f6ff", fill_opacity=0.85)
            s.polygon(ellipse_poly(cx + 1, cy + 1, r * 0.8, r * 0.35, 7, 0.2, rnd), fill="#8fc8f0", fill_opacity=0.8)
        for cx, cy in scatter(iso, rnd, 7, 24, 96):
            crystal(s, cx, cy, rnd.uniform(7, 13), "#bfe6ff", rnd.uniform(-0.3, 0.3))
    elif kind == "mineral":
        _patch(s, iso, "#5a5654", 0.4, seed=4)
        for cx, cy in scatter(iso, rnd, 16, 14, 106):
            rock(s, cx, cy, rnd.uniform(3, 6), mix(RES["Mineral"], "#8d8f94", rnd.random()), rnd)
        for cx, cy in scatter(iso, rnd, 7, 26, 94):
            crystal(s, cx, cy, rnd.uniform(10, 20), "#dfe4ea", rnd.uniform(-0.3, 0.3))
    elif kind == "iron":
        _patch(s, iso, "#4a1c12", 0.45, seed=5)
        for cx, cy in scatter(iso, rnd, 22, 14, 106):
            rock(s, cx, cy, rnd.uniform(3, 7), mix(RES["Iron"], "#5a2418", rnd.random() * 0.6), rnd)
        for cx, cy in scatter(iso, rnd, 9, 20, 100):
            s.circle(cx, cy, rnd.uniform(2, 3.5), fill="#d8c0b0", fill_opacity=0.7)
    else:
        _patch(s, iso, "#2a1436", 0.5, seed=6)
        cx, cy = iso.p(60, 60)
        glow_blob(s, cx, cy - 6, 70, RES["PanteniteOre"], 0.35)
        for cx, cy in scatter(iso, rnd, 12, 22, 98):
            crystal(s, cx, cy, rnd.uniform(10, 24), RES["PanteniteOre"], rnd.uniform(-0.35, 0.35))
    return s


# ---------------------------------------------------------------- map overlays

def placement_mark():
    s = Svg(240, 120)
    d = diamond(240, 120)
    inner = [(120, 8), (224, 60), (120, 112), (16, 60)]
    s.polygon(d, fill=s.radial([(0, "#7dff8a", 0.05), (0.7, "#5bfa5b", 0.18), (1, "#5bfa5b", 0.4)]))
    s.polygon(inner, fill="none", stroke="#b8ffbe", stroke_width=2.5, stroke_opacity=0.9, stroke_linejoin="round")
    # chevrons pointing inwards at the four corners
    for (x, y), (dx, dy) in (((120, 22), (0, 1)), ((204, 60), (-1, 0)), ((120, 98), (0, -1)), ((36, 60), (1, 0))):
        if dx:
            pts = [(x - dx * 0, y - 9), (x + dx * 12, y), (x, y + 9)]
        else:
            pts = [(x - 16, y - dy * 0), (x, y + dy * 8), (x + 16, y)]
        s.polyline(pts, stroke="#e6ffe8", stroke_width=3, stroke_linecap="round", stroke_linejoin="round")
    return s


def selection_highlight():
    s = Svg(240, 120)
    d = diamond(240, 120)
    s.polygon(d, fill=s.radial([(0, "#3fd9ff", 0.0), (0.75, "#3fd9ff", 0.12), (1, "#3fd9ff", 0.35)]))
    s.polygon([(120, 3), (236, 60), (120, 117), (4, 60)], fill="none", stroke="#3fd9ff", stroke_width=3,
              stroke_opacity=0.55)
    # bright brackets at the four corners, along both edges
    c = [(120, 4), (235, 60), (120, 116), (5, 60)]
    for i, (x, y) in enumerate(c):
        for nx, ny in (c[(i + 1) % 4], c[(i - 1) % 4]):
            s.line(x, y, x + (nx - x) * 0.24, y + (ny - y) * 0.24, stroke="#e8fbff", stroke_width=4,
                   stroke_linecap="round")
    return s


def progress_bg():
    s = Svg(120, 18)
    s.rect(1, 1, 118, 16, rx=8, fill="#0b1520", fill_opacity=0.85, stroke="#3fd9ff", stroke_width=1.5,
           stroke_opacity=0.8)
    return s


def progress_fill():
    s = Svg(120, 18)
    s.rect(3, 3, 114, 12, rx=6, fill=s.linear([(0, "#b8ff9a"), (0.5, "#5bfa5b"), (1, "#22a84a")]))
    s.rect(7, 4.5, 106, 3, rx=1.5, fill="#ffffff", fill_opacity=0.45)
    return s


def float_backing():
    s = Svg(96, 112)
    from svg import Path
    d = Path().M(48, 110).L(36, 88).A(42, 42, 0, 1, 1, 60, 88).Z()
    s.path(d, fill="#000000", fill_opacity=0.25, transform="translate(2 3)")
    s.path(d, fill=s.linear([(0, "#1d3344", 0.92), (1, "#0b1520", 0.92)]), stroke="#3fd9ff", stroke_width=2.5)
    s.circle(48, 48, 34, fill="none", stroke="#ffffff", stroke_width=1.2, stroke_opacity=0.25)
    return s

