"""Building parts shared by several pictures: foundations, trims, piles, crates, fans, emblems."""

import math
import random

from iso import Mat
from palette import CONCRETE, METAL, PANEL, WINDOW, darken, lighten
from svg import Path

MET = Mat(METAL)
MET_DARK = Mat("#8e98a1")
DARK = Mat(PANEL, top=0.22, dark=0.35)
SLAB = Mat(CONCRETE, top=0.18, dark=0.42)


FOUNDATION = 6.0  # height of the plate every building stands on


def block(iso, x, y, w, d, h, mat, accent=None, reach=None, z=FOUNDATION):
    """A volume standing on the foundation: its shadow, its box and the family's band near the top."""
    iso.shadow(x, y, w, d, h if reach is None else reach, z)
    b = iso.box(x, y, z, w, d, h, mat)
    if accent:
        trim(b, accent)
    return b


def column(iso, gx, gy, r, h, mat, reach=None, z=FOUNDATION, cap=True):
    """An upright round body standing on the foundation, with its shadow; returns (cx, top_y, rx, ry)."""
    iso.shadow_round(gx, gy, r, h * 0.6 if reach is None else reach, z)
    return iso.cylinder(gx, gy, z, r, h, mat, cap=cap)


def slab(iso, accent, inset=3.0, h=FOUNDATION):
    """The foundation every building stands on: it fills the slot's diamond."""
    a = inset
    w = 120 - 2 * a
    b = iso.box(a, a, 0, w, w, h, SLAB, edge=True)
    for f in (b.left, b.right):
        f.rect(0, h * 0.35, f.length, h * 0.62, lighten(accent, 0.1))
    # seams and corner markings on the plate
    m = a + w / 2
    iso.line3((m, a + 2, h + 0.1), (m, a + w - 2, h + 0.1), darken(CONCRETE, 0.18), 0.8, stroke_opacity=0.6)
    iso.line3((a + 2, m, h + 0.1), (a + w - 2, m, h + 0.1), darken(CONCRETE, 0.18), 0.8, stroke_opacity=0.6)
    for (cx, cy) in ((a + 6, a + w - 6), (a + w - 6, a + w - 6), (a + w - 6, a + 6)):
        iso.disc(cx, cy, h + 0.2, 1.6, lighten(accent, 0.2))
    return h


def trim(box, accent, v0=None, v1=None):
    """The family's colour band near the top of a volume."""
    h = box.h
    if v1 is None:
        v1 = h - 1.5
    if v0 is None:
        v0 = v1 - max(2.5, min(5.0, h * 0.1))
    for f in (box.left, box.right):
        f.rect(0, v0, f.length, v1, accent)
    box.left.rect(0, v1 - 0.7, box.left.length, v1, lighten(accent, 0.35))


def lit_windows(face, cols, rows, u0, v0, u1, v1, lit=WINDOW, dark_share=0.2, seed=1, gap=0.38):
    """Windows, most of them lit, a few dark, with a thin frame."""
    rnd = random.Random(seed)
    cw = (u1 - u0) / cols
    rh = (v1 - v0) / rows
    s = face.iso.s
    on = s.linear([(0, lighten(lit, 0.35)), (1, lit)])
    off = s.linear([(0, "#3a4c5e"), (1, "#1e2833")])
    for c in range(cols):
        for r in range(rows):
            a = u0 + c * cw + cw * gap / 2
            b = v0 + r * rh + rh * gap / 2
            face.rect(a - 0.7, b - 0.7, a + cw * (1 - gap) + 0.7, b + rh * (1 - gap) + 0.7, darken(PANEL, 0.2))
            face.rect(a, b, a + cw * (1 - gap), b + rh * (1 - gap), on if rnd.random() > dark_share else off)


def door(face, u, w, h, color="#39444f", light=None):
    face.rect(u - 1, 0, u + w + 1, h + 1.2, darken(PANEL, 0.3))
    face.rect(u, 0, u + w, h, face.iso.s.linear([(0, lighten(color, 0.15)), (1, darken(color, 0.2))]))
    face.line(u + w / 2, 0, u + w / 2, h, darken(color, 0.4), 0.8)
    if light:
        x, y = face.at(u + w / 2, h + 3)
        face.iso.light(x, y, 1.3, light)


def vents(face, u0, v0, u1, v1, n=4, color=None):
    color = color or darken(PANEL, 0.1)
    face.rect(u0, v0, u1, v1, darken(PANEL, 0.25))
    for i in range(n):
        v = v0 + (v1 - v0) * (i + 0.5) / n
        face.line(u0 + 1, v, u1 - 1, v, lighten(PANEL, 0.25), 0.9)


def fan(iso, gx, gy, z, r, hub="#9aa4ad"):
    """A round cooling fan set into a roof."""
    s = iso.s
    cx, cy = iso.p(gx, gy, z)
    rx, ry = iso.ellipse_r(r)
    s.ellipse(cx, cy, rx + 1.5, ry + 0.9, fill=lighten(METAL, 0.2))
    s.ellipse(cx, cy, rx, ry, fill=s.radial([(0, "#10161c"), (1, "#2a333c")]))
    for k in range(5):
        t = k * 2 * math.pi / 5
        a = (gx + r * 0.9 * math.cos(t), gy + r * 0.9 * math.sin(t), z)
        b = (gx + r * 0.9 * math.cos(t + 0.7), gy + r * 0.9 * math.sin(t + 0.7), z)
        iso.poly3([(gx, gy, z), a, b], fill="#5d6873", fill_opacity=0.95)
    s.ellipse(cx, cy, rx * 0.22, ry * 0.22, fill=hub)


def pile(iso, gx, gy, z, r, h, color, seed=3, chunks=14):
    """A heap of ore or rubble: a lit mound with scattered chunks."""
    s = iso.s
    rnd = random.Random(seed)
    cx, cy = iso.p(gx, gy, z)
    rx, ry = iso.ellipse_r(r)
    d = Path().M(cx - rx, cy).A(rx, ry, 0, 0, 0, cx + rx, cy) \
        .C(cx + rx * 0.55, cy - h * 0.35, cx + rx * 0.25, cy - h, cx - rx * 0.05, cy - h) \
        .C(cx - rx * 0.35, cy - h, cx - rx * 0.6, cy - h * 0.4, cx - rx, cy).Z()
    s.path(d, fill=s.linear([(0, lighten(color, 0.22)), (0.45, color), (1, darken(color, 0.45))], 0, 0, 1, 0.4))
    for i in range(chunks):
        # chunks sit on the mound's surface, more towards its base
        t = rnd.uniform(-0.85, 0.85)
        up = rnd.uniform(0.05, 0.95) * (1 - abs(t) ** 1.6)
        px = cx + t * rx
        py = cy - up * h * 0.95 + rnd.uniform(-0.5, 1.0) * ry * 0.35
        k = rnd.uniform(2.2, 4.6) * (r / 30.0) ** 0.5
        shade = rnd.uniform(-0.15, 0.2)
        base = lighten(color, shade) if shade > 0 else darken(color, -shade)
        rock(s, px, py, k, base, rnd)


def rock(s, px, py, k, base, rnd):
    """A faceted stone: lit top facet, darker body."""
    n = 6
    ang0 = rnd.uniform(0, 1)
    outline = []
    for j in range(n):
        a = ang0 + j * 2 * math.pi / n
        rr = k * rnd.uniform(0.75, 1.15)
        outline.append((px + math.cos(a) * rr * 1.25, py + math.sin(a) * rr * 0.8))
    s.polygon(outline, fill=darken(base, 0.25))
    topf = [(px - k * 0.9, py - k * 0.25), (px - k * 0.1, py - k * 0.75), (px + k * 0.8, py - k * 0.35),
            (px + k * 0.1, py + k * 0.15)]
    s.polygon(topf, fill=lighten(base, 0.25))


def crate(iso, x, y, z, size, mat, band=None):
    b = iso.box(x, y, z, size, size, size * 0.85, mat)
    for f in (b.left, b.right):
        f.line(1, 1, f.length - 1, f.height - 1, darken(mat.base, 0.35), 0.8)
        f.line(1, f.height - 1, f.length - 1, 1, darken(mat.base, 0.35), 0.8)
    if band:
        for f in (b.left, b.right):
            f.rect(0, f.height * 0.4, f.length, f.height * 0.6, band)
    return b


def emblem_cross(face, u, v, size, color, bg=None):
    a = size / 2
    t = size / 6
    if bg:
        face.rect(u - a - 1.5, v - a - 1.5, u + a + 1.5, v + a + 1.5, bg)
    face.rect(u - t, v - a, u + t, v + a, color)
    face.rect(u - a, v - t, u + a, v + t, color)


def gear_points(cx, cy, r_out, r_in, teeth):
    out = []
    for i in range(teeth * 2):
        a0 = math.pi * i / teeth
        r = r_out if i % 2 == 0 else r_in
        out.append((cx + math.cos(a0 - 0.18) * r, cy + math.sin(a0 - 0.18) * r))
        out.append((cx + math.cos(a0 + 0.18) * r, cy + math.sin(a0 + 0.18) * r))
    return out


def emblem_gear(face, u, v, size, color, hole):
    face.poly(gear_points(u, v, size / 2, size * 0.38, 8), color)
    face.poly([(u + math.cos(a) * size * 0.17, v + math.sin(a) * size * 0.17)
               for a in [i * math.pi / 8 for i in range(16)]], hole)


def bolt_points(cx, cy, h):
    """A lightning bolt, in a v-up frame."""
    w = h * 0.55
    return [(cx + w * 0.15, cy + h * 0.5), (cx - w * 0.45, cy - h * 0.05), (cx - w * 0.02, cy - h * 0.05),
            (cx - w * 0.2, cy - h * 0.5), (cx + w * 0.45, cy + h * 0.08), (cx + w * 0.02, cy + h * 0.08)]


def steam(s, x, y, scale=1.0, opacity=0.55):
    for dx, dy, r in ((0, 0, 7), (-5, -9, 8.5), (3, -19, 10), (-2, -31, 11), (6, -43, 9)):
        s.circle(x + dx * scale, y + dy * scale, r * scale,
                 fill=s.radial([(0, "#f4f0ea", opacity), (0.7, "#e0d8cc", opacity * 0.6), (1, "#d8cfc0", 0)]))


def glow_blob(s, x, y, r, color, opacity=0.6):
    s.circle(x, y, r, fill=s.radial([(0, lighten(color, 0.5), opacity), (0.5, color, opacity * 0.5), (1, color, 0)]))


def crystal(s, x, y, h, color, lean=0.0):
    """A standing crystal: two lit facets."""
    w = h * 0.32
    tip = (x + lean * h, y - h)
    s.polygon([(x - w, y), (x - w * 0.9, y - h * 0.6), tip, (x, y + w * 0.3)], fill=lighten(color, 0.25))
    s.polygon([(x + w, y), (x + w * 0.85, y - h * 0.62), tip, (x, y + w * 0.3)], fill=darken(color, 0.25))
    s.line(x, y + w * 0.3, tip[0], tip[1], stroke=lighten(color, 0.6), stroke_width=0.8, stroke_opacity=0.8)


def conveyor(iso, a3, b3, width=5.0):
    s = iso.s
    (x1, y1), (x2, y2) = iso.p(*a3), iso.p(*b3)
    s.line(x1, y1 + 2, x2, y2 + 2, stroke="#2a2f35", stroke_width=width + 2.5, stroke_linecap="butt")
    s.line(x1, y1, x2, y2, stroke="#4a525b", stroke_width=width, stroke_linecap="butt")
    s.line(x1, y1 - width * 0.3, x2, y2 - width * 0.3, stroke="#7d8892", stroke_width=1.0)
    # supports
    for t in (0.25, 0.7):
        x = x1 + (x2 - x1) * t
        y = y1 + (y2 - y1) * t
        ground = iso.p(a3[0] + (b3[0] - a3[0]) * t, a3[1] + (b3[1] - a3[1]) * t, 6)[1]
        s.line(x, y + 2, x, ground, stroke="#3b434b", stroke_width=1.6)


def cone_hopper(iso, gx, gy, z, r, h, mat):
    """An inverted cone (silo bottom)."""
    s = iso.s
    cx, cy = iso.p(gx, gy, z)
    rx, ry = iso.ellipse_r(r)
    d = Path().M(cx - rx, cy - h).A(rx, ry, 0, 0, 0, cx + rx, cy - h).L(cx + rx * 0.18, cy).L(cx - rx * 0.18, cy).Z()
    s.path(d, fill=mat.cyl_fill(s))


def railing(iso, x, y, z, w, d, color, h=4.0):
    pts = [(x, y + d, z), (x + w, y + d, z), (x + w, y, z)]
    iso.polyline3([(a, b, c + h) for a, b, c in pts], color, 0.9)
    for i in range(0, 11):
        t = i / 10
        if t <= 0.5:
            p = (x + w * t * 2, y + d, z)
        else:
            p = (x + w, y + d - d * (t - 0.5) * 2, z)
        iso.line3(p, (p[0], p[1], p[2] + h), color, 0.6)

