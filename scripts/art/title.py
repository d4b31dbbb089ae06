"""The title screen's background (portrait 1080 x 1920) and the game's logo."""

import math
import random

import glyphs
from palette import GROUND, GROUND_DARK, GROUND_LIGHT, SKY_LOW, SKY_TOP, UI_EDGE, darken, lighten, mix
from svg import Path, Svg

TW, TH = 1080, 1920


def background():
    s = Svg(TW, TH)
    rnd = random.Random(1969)
    s.rect(0, 0, TW, TH, fill=s.linear([(0, SKY_TOP), (0.45, "#0c0b1e"), (0.62, SKY_LOW), (1, "#3a1a22")]))
    # nebulae
    for cx, cy, r, col, op in ((260, 380, 420, "#5a2a78", 0.22), (860, 760, 360, "#1f5a78", 0.18),
                               (640, 240, 260, "#7a3a5a", 0.12)):
        s.ellipse(cx, cy, r, r * 0.6, fill=s.radial([(0, col, op), (1, col, 0)]))
    # stars: one path per colour and brightness step, since the rasteriser's cost is per shape
    # and the whole picture's height, not per star
    stars = {}
    for _ in range(520):
        x, y = rnd.uniform(0, TW), rnd.uniform(0, TH * 0.78)
        r = rnd.choice((0.7, 0.9, 1.1, 1.4, 1.8))
        col = rnd.choice(("#ffffff", "#dfe8ff", "#ffe8d0", "#cfe0ff"))
        step = round((rnd.uniform(0.35, 1.0) - 0.35) / 0.65 * 4)
        stars.setdefault((col, step), Path()).circle(x, y, r)
    for (col, step), d in sorted(stars.items()):
        s.path(d, fill=col, fill_opacity=0.35 + 0.65 * step / 4)
    glints, cores = Path(), Path()
    for _ in range(14):
        x, y = rnd.uniform(40, TW - 40), rnd.uniform(40, TH * 0.6)
        s.circle(x, y, 9, fill=s.radial([(0, "#ffffff", 0.6), (1, "#9fc8ff", 0)]))
        glints.M(x - 12, y).L(x + 12, y).M(x, y - 12).L(x, y + 12)
        cores.circle(x, y, 2)
    s.path(glints, fill="none", stroke="#ffffff", stroke_width=1, stroke_opacity=0.7)
    s.path(cores, fill="#ffffff")
    # a small moon, lit from the top left
    mx, my, mr = 830, 860, 62
    s.circle(mx, my, mr, fill=s.radial([(0, "#d8d0c8"), (0.6, "#8a8078"), (1, "#3a3430")], 0.35, 0.3, 0.8))
    craters = Path()
    for dx, dy, r in ((-20, -10, 12), (18, 22, 9), (-8, 30, 6), (26, -24, 7)):
        craters.ellipse(mx + dx, my + dy, r, r * 0.8)
    s.path(craters, fill="#5a524c", fill_opacity=0.6)
    s.circle(mx, my, mr, fill=s.linear([(0, "#000000", 0), (0.45, "#000000", 0), (0.8, "#05070f", 0.8),
                                        (1, "#05070f", 0.95)], 0, 0, 1, 1))
    # the planet: a huge disc whose limb crosses the lower half
    pcx, pcy, pr = 380, 2900, 1750
    s.circle(pcx, pcy, pr + 60, fill=s.radial([(0, "#ff9a5a", 0), (0.955, "#ff9a5a", 0), (0.972, "#ffb070", 0.35),
                                                (1, "#ff9a5a", 0)], user_space=False))
    s.circle(pcx, pcy, pr, fill=s.radial([(0, GROUND_LIGHT), (0.55, darken(GROUND, 0.05)), (0.85, GROUND_DARK),
                                          (1, darken(GROUND_DARK, 0.35))], 0.3, 0.1, 0.75))
    # surface bands and craters (kept well inside the limb)
    for k in range(7):
        y = 1290 + k * 85
        half = math.sqrt(max(0.0, pr ** 2 - (y - pcy) ** 2)) - 40
        s.ellipse(pcx, y, half, 26, fill=mix(GROUND_LIGHT, GROUND_DARK, 0.25 + 0.1 * (k % 3)), fill_opacity=0.18)
    for _ in range(40):
        y = rnd.uniform(1330, TH - 20)
        half = math.sqrt(max(0.0, pr ** 2 - (y - pcy) ** 2)) - 80
        x = rnd.uniform(pcx - half, min(TW + 100, pcx + half))
        r = rnd.uniform(10, 46) * (0.6 + (y - 1200) / 1400)
        s.ellipse(x, y, r * 1.4, r * 0.55, fill=lighten(GROUND_LIGHT, 0.1), fill_opacity=0.35)
        s.ellipse(x + r * 0.1, y + r * 0.05, r * 1.15, r * 0.42,
                  fill=s.linear([(0, darken(GROUND_DARK, 0.4)), (1, GROUND)], 0, 0, 1, 1), fill_opacity=0.8)
    # night side and a thin bright rim on the lit side
    s.circle(pcx, pcy, pr, fill=s.linear([(0, "#000000", 0), (0.35, "#000000", 0.08), (1, "#05070f", 0.75)], 240,
                                         1150, 1080, 1920, user_space=True))
    s.path(Path().M(pcx - pr * 0.99, pcy - pr * 0.14).A(pr, pr, 0, 0, 1, pcx + pr * 0.5, pcy - pr * 0.866),
           fill="none", stroke="#ffd2a0", stroke_width=3, stroke_opacity=0.6)
    # a colony's lights on the horizon
    lamps = Path()
    for k in range(16):
        x = 170 + k * 22 + rnd.uniform(-6, 6)
        y = pcy - math.sqrt(pr ** 2 - (x - pcx) ** 2) + 26 + rnd.uniform(0, 10)
        s.circle(x, y, 7, fill=s.radial([(0, "#ffd27a", 0.8), (1, "#ffd27a", 0)]))
        lamps.circle(x, y, 1.6)
    s.path(lamps, fill="#fff2c8")
    # vignette
    s.rect(0, 0, TW, TH, fill=s.radial([(0, "#000000", 0), (0.7, "#000000", 0), (1, "#000000", 0.55)], 0.5, 0.45,
                                       0.75))
    return s


def logo():
    s = Svg(1000, 340)
    text = "REGOLITH"
    height = 132
    gap = 3.4
    cx, cy = 500, 150
    # planet ring behind the word
    s.ellipse(cx, cy + 6, 470, 70, fill="none", stroke=UI_EDGE, stroke_width=3, stroke_opacity=0.35)
    s.ellipse(cx, cy + 6, 440, 60, fill=s.radial([(0, UI_EDGE, 0.18), (1, UI_EDGE, 0)]))
    # one gradient for the whole word (a straight stroke has no height of its own)
    metal = s.linear([(0, "#fff2d8"), (0.38, "#f2b36a"), (0.55, "#c9602e"), (1, "#7a2e14")], 0, cy - height / 2 - 12,
                     0, cy + height / 2 + 12, user_space=True)
    glyphs.word(s, text, cx, cy + 8, height, "#000000", 36, gap, stroke_opacity=0.45)
    glyphs.word(s, text, cx, cy, height, "#1a0c06", 34, gap)
    glyphs.word(s, text, cx, cy, height, metal, 22, gap)
    glyphs.word(s, text, cx, cy - 4, height, "#ffffff", 3, gap, stroke_opacity=0.35)
    # a line under the word with a small planet mark
    w = glyphs.word_width(text, height, gap)
    y = cy + height / 2 + 46
    for sx in (-1, 1):
        s.line(cx + sx * 40, y, cx + sx * (w / 2), y, stroke=UI_EDGE, stroke_width=4, stroke_linecap="round")
    s.circle(cx, y, 16, fill=s.radial([(0, GROUND_LIGHT), (1, GROUND_DARK)], 0.35, 0.3, 0.75))
    s.ellipse(cx, y, 28, 7, fill="none", stroke=UI_EDGE, stroke_width=3)
    return s
