"""The launcher icon: a lit colony dome on a rust planet under a night sky, 256 x 256.

The desktop draws it from 16 px up, so it keeps to a few large shapes with strong edges; the
planet's limb and the dome read even when the windows and stars are lost.
"""

import random

from iso import Iso, Mat
from palette import (GLASS, GROUND, GROUND_DARK, GROUND_LIGHT, HOUSING, METAL, SKY_LOW, SKY_TOP, UI_EDGE, WINDOW,
                     darken, lighten)
from svg import Path, Svg

SIZE = 256


def icon():
    s = Svg(SIZE, SIZE)
    rnd = random.Random(2026)
    # the tile: a rounded square of night sky
    s.rect(8, 8, 240, 240, 48, fill=s.linear([(0, SKY_TOP), (0.55, SKY_LOW), (1, "#3a1a22")]))
    s.ellipse(70, 70, 90, 60, fill=s.radial([(0, "#5a2a78", 0.35), (1, "#5a2a78", 0)]))
    for _ in range(22):
        x, y = rnd.uniform(30, 226), rnd.uniform(26, 120)
        s.circle(x, y, rnd.choice((1.0, 1.4, 1.8)), fill="#ffffff", fill_opacity=rnd.uniform(0.5, 1.0))
    for x, y in ((58, 46), (196, 70)):
        s.circle(x, y, 7, fill=s.radial([(0, "#ffffff", 0.7), (1, "#9fc8ff", 0)]))
        s.circle(x, y, 2.2, fill="#ffffff")
    # the planet: a disc whose limb arcs across the lower half, clipped to the tile by hand
    limb = Path().M(8, 176).Q(128, 112, 248, 176).L(248, 200).A(48, 48, 0, 0, 1, 200, 248).L(56, 248) \
        .A(48, 48, 0, 0, 1, 8, 200).Z()
    s.path(limb, fill=s.linear([(0, GROUND_LIGHT), (0.35, GROUND), (1, GROUND_DARK)]))
    s.path(Path().M(8, 176).Q(128, 112, 248, 176), fill="none", stroke="#ffd2a0", stroke_width=3,
           stroke_opacity=0.7)
    for cx, cy, rx in ((46, 214, 16), (206, 206, 12), (150, 232, 10)):
        s.ellipse(cx, cy, rx, rx * 0.38, fill=darken(GROUND_DARK, 0.3), fill_opacity=0.55)
        s.ellipse(cx, cy - 1.5, rx * 0.8, rx * 0.26, fill=lighten(GROUND_LIGHT, 0.1), fill_opacity=0.25)
    # the colony: a shadowed pad, a tower with lit windows and a big glass dome
    iso = Iso(s, ox=128, oy=124)
    pad = Mat("#8f8a84", 0.25, 0.45)
    iso.box(4, 4, 0, 76, 76, 6, pad)
    metal = Mat(METAL, 0.2, 0.45)
    tower = iso.box(12, 10, 6, 22, 22, 58, metal)
    for v in (14, 28, 42):
        tower.left.rect(4, v, 9, v + 7, WINDOW)
        tower.left.rect(13, v, 18, v + 7, WINDOW)
        tower.right.rect(5, v, 17, v + 7, darken(WINDOW, 0.35))
    tower.left.rect(0, 50, 22, 53, UI_EDGE)
    tower.right.rect(0, 50, 22, 53, darken(UI_EDGE, 0.3))
    iso.antenna(23, 21, 64, 24, METAL, tip="#ff4040")
    iso.glass_dome(50, 50, 6, 28, 52, GLASS, lighten(HOUSING, 0.2))
    # a band of warm light at the dome's foot
    cx, cy = iso.p(50, 50, 6)
    rx, ry = iso.ellipse_r(28)
    iso.ring(cx, cy - 3, rx * 0.98, ry, WINDOW, 3.0, stroke_opacity=0.9)
    # the tile's rim
    s.rect(8, 8, 240, 240, 48, fill="none", stroke=UI_EDGE, stroke_width=4, stroke_opacity=0.85)
    return s
