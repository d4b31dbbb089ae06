"""The three ships and their landing pads.

A ship picture is 240 x 400; its landing point (the middle of its feet) is at (120, 370).
A pad picture is 240 x 160; its centre is at (120, 80), the slot diamond around it.
"""

import math

from iso import Iso, Mat
from palette import METAL, UI_EDGE, darken, lighten
from svg import Path, Svg

SW, SH = 240, 400
GROUND_Y = 370.0


def ship_canvas():
    s = Svg(SW, SH)
    # ground point (60, 60) maps to the landing point
    return s, Iso(s, ox=120.0, oy=GROUND_Y - 60.0)


def cone(iso, cx, by, rx, h, mat):
    s = iso.s
    ry = rx / 2
    d = Path().M(cx - rx, by).A(rx, ry, 0, 0, 0, cx + rx, by).L(cx + rx * 0.08, by - h).L(cx - rx * 0.08, by - h).Z()
    s.path(d, fill=mat.cyl_fill(s))
    s.ellipse(cx, by - h, rx * 0.08, rx * 0.04, fill=mat.top)


def ogive(iso, cx, by, rx, h, mat):
    """A rounded nose."""
    s = iso.s
    ry = rx / 2
    d = Path().M(cx - rx, by).A(rx, ry, 0, 0, 0, cx + rx, by).C(cx + rx, by - h * 0.55, cx + rx * 0.35, by - h,
                                                                   cx, by - h) \
        .C(cx - rx * 0.35, by - h, cx - rx, by - h * 0.55, cx - rx, by).Z()
    s.path(d, fill=mat.cyl_fill(s))


def bell(iso, cx, ty, r_top, r_bot, h):
    s = iso.s
    d = Path().M(cx - r_top, ty).L(cx - r_bot, ty + h).A(r_bot, r_bot / 2, 0, 0, 0, cx + r_bot, ty + h) \
        .L(cx + r_top, ty).Z()
    s.path(d, fill=s.linear([(0, "#4a525b"), (0.3, "#8d969f"), (1, "#1c2026")], 0, 0, 1, 0))
    s.ellipse(cx, ty + h, r_bot, r_bot / 2, fill="#2a2420")
    s.ellipse(cx, ty + h, r_bot * 0.7, r_bot * 0.35, fill="#100c0a")


def leg(s, x0, y0, x1, y1, col="#5d6770"):
    s.line(x0, y0, x1, y1, stroke=darken(col, 0.4), stroke_width=5, stroke_linecap="round")
    s.line(x0, y0, x1, y1, stroke=col, stroke_width=3, stroke_linecap="round")
    s.ellipse(x1, y1, 7, 3, fill="#3a4148")
    s.ellipse(x1, y1 - 1, 6, 2.4, fill="#8d969f")


def porthole(s, x, y, r, glow="#bdf4ff"):
    s.circle(x, y, r + 2, fill="#3a4148")
    s.circle(x, y, r, fill=s.radial([(0, lighten(glow, 0.5)), (1, darken(glow, 0.35))], 0.4, 0.35, 0.7))


def fin(s, pts, col):
    s.polygon(pts, fill=s.linear([(0, lighten(col, 0.2)), (1, darken(col, 0.35))], 0, 0, 1, 1),
              stroke=darken(col, 0.5), stroke_width=1.2, stroke_linejoin="round")


def ground_shadow(s, w):
    s.ellipse(128, GROUND_Y + 2, w, w / 2.4, fill="#1a0c06", fill_opacity=0.35)


def contract_ship(accent, variant):
    """Variant 0: a slim rocket with three fins; variant 1: a stout lander with side boosters."""
    s, iso = ship_canvas()
    hull = Mat("#e8ecef")
    acc = Mat(accent)
    if variant == 0:
        ground_shadow(s, 52)
        z0, r, h = 34, 20, 170
        cx, by = iso.p(60, 60, z0)
        leg(s, cx - 16, by - 30, cx - 44, GROUND_Y - 4)
        leg(s, cx + 16, by - 30, cx + 44, GROUND_Y - 4)
        bell(iso, cx, by - 6, 14, 22, 30)
        fin(s, [(cx - 26, by - 50), (cx - 52, by - 4), (cx - 48, by + 10), (cx - 24, by - 6)], accent)
        cx, ty, rx, ry = iso.cylinder(60, 60, z0, r, h, hull, cap=False)
        iso.band(cx, ty + 58, ty + 100, rx, ry, acc.cyl_fill(s))
        iso.band(cx, ty + 150, ty + 162, rx, ry, s.linear([(0, "#59626b"), (1, "#2b3137")], 0, 0, 1, 0))
        for k in range(5):
            iso.ring(cx, ty + 20 + k * 30, rx, ry, darken(METAL, 0.18), 0.9)
        porthole(s, cx - 6, ty + 26, 6)
        porthole(s, cx - 6, ty + 44, 4.5)
        s.rect(cx - 13, ty + 66, 20, 26, rx=3, fill=darken(accent, 0.35))
        s.rect(cx - 11, ty + 68, 16, 22, rx=2, fill=s.linear([(0, lighten(accent, 0.15)), (1, darken(accent, 0.2))]))
        ogive(iso, cx, ty, rx, 66, hull)
        iso.band(cx, ty - 4, ty + 2, rx * 0.995, ry, acc.cyl_fill(s))
        fin(s, [(cx + 26, by - 50), (cx + 52, by - 4), (cx + 48, by + 10), (cx + 24, by - 6)], accent)
        fin(s, [(cx - 3, by - 40), (cx + 3, by - 40), (cx + 4, by + 22), (cx - 4, by + 22)], accent)
        iso.light(cx, ty - 66, 1.8, "#ff5050")
    else:
        ground_shadow(s, 64)
        z0, r, h = 30, 28, 112
        cx, by = iso.p(60, 60, z0)
        for sx in (-1, 1):
            leg(s, cx + sx * 22, by - 24, cx + sx * 56, GROUND_Y - 4)
        bell(iso, cx, by - 4, 18, 26, 28)
        # side boosters behind
        for sx in (-1, 1):
            bx = cx + sx * 42
            iso.s.path(Path().M(bx - 10, by - 100).L(bx - 10, by - 8).A(10, 5, 0, 0, 0, bx + 10, by - 8)
                       .L(bx + 10, by - 100).Z(), fill=acc.cyl_fill(s))
            cone(iso, bx, by - 100, 10, 28, hull)
            s.ellipse(bx, by - 8, 7, 3.5, fill="#2a2420")
        cx, ty, rx, ry = iso.cylinder(60, 60, z0, r, h, hull, cap=False)
        iso.band(cx, ty + 10, ty + 30, rx, ry, acc.cyl_fill(s))
        iso.band(cx, ty + 84, ty + 92, rx, ry, acc.cyl_fill(s))
        for k in range(3):
            porthole(s, cx - 22 + k * 16, ty + 50 + (1 - abs(k - 1)) * 3, 5.5)
        s.path(Path().rrect(cx - 14, ty + 62, 28, 20, 3), fill=darken(METAL, 0.3))
        s.path(Path().rrect(cx - 12, ty + 64, 24, 16, 2), fill=s.linear([(0, "#cfd5da"), (1, "#7d8892")]))
        s.line(cx, ty + 64, cx, ty + 80, stroke="#59636d", stroke_width=1)
        iso.dome(60, 60, z0 + h, r, 40, s.radial([(0, "#ffffff"), (0.5, "#dde3e7"), (1, "#8d98a3")], 0.35, 0.3, 0.8))
        s.ellipse(cx - 8, ty - 22, 11, 7, fill=s.radial([(0, "#e6fbff"), (1, "#3a8aa8")], 0.35, 0.3, 0.7))
        s.line(cx + 10, ty - 34, cx + 16, ty - 62, stroke="#59636d", stroke_width=2)
        iso.light(cx + 16, ty - 63, 1.8, accent)
    return s


def trade_ship():
    s, iso = ship_canvas()
    hull = Mat("#e4dfd2")
    gold = "#e0a828"
    green = "#3fc46a"
    ground_shadow(s, 86)
    z0, r, h = 36, 32, 150
    cx, by = iso.p(60, 60, z0)
    for sx in (-1, 1):
        leg(s, cx + sx * 26, by - 34, cx + sx * 78, GROUND_Y - 6, "#8d7a4a")
    leg(s, cx, by - 20, cx + 6, GROUND_Y + 10, "#8d7a4a")
    bell(iso, cx - 16, by - 6, 10, 16, 24)
    bell(iso, cx + 16, by - 6, 10, 16, 24)
    cx, ty, rx, ry = iso.cylinder(60, 60, z0, r, h, hull, cap=False)
    iso.band(cx, ty + 4, ty + 14, rx, ry, Mat(gold).cyl_fill(s))
    iso.band(cx, ty + 138, ty + 146, rx, ry, Mat(gold).cyl_fill(s))
    # cargo containers clamped to the hull's two front sides, three high
    cols = ("#3f8fd0", "#d8553a", green, gold, "#3f8fd0", "#d8553a")
    for row in range(3):
        zc = z0 + 22 + row * 38
        for side in (0, 1):
            col = cols[row * 2 + side]
            # centred just outside the hull's left and right silhouettes
            gx, gy = (31, 89) if side == 0 else (89, 31)
            box = iso.box(gx - 9, gy - 9, zc, 18, 18, 32, Mat(col))
            face = box.left if side == 0 else box.right
            for u in range(3, int(face.length) - 1, 4):
                face.line(u, 2, u, 30, darken(col, 0.3), 0.8)
    s.rect(cx - 12, ty + 40, 24, 70, rx=4, fill="#2b3137")
    for k in range(4):
        porthole(s, cx, ty + 50 + k * 16, 4.5, glow="#c8ffd6")
    ogive(iso, cx, ty, rx, 58, hull)
    iso.band(cx, ty - 8, ty - 2, rx * 0.97, ry, Mat(green).cyl_fill(s))
    # bridge windows
    s.path(Path().M(cx - 18, ty - 24).Q(cx, ty - 34, cx + 18, ty - 24).L(cx + 14, ty - 16).Q(cx, ty - 24, cx - 14, ty - 16)
           .Z(), fill=s.linear([(0, "#e6fbff"), (1, "#2f7f9a")]))
    # antenna and beacon
    s.line(cx + 12, ty - 48, cx + 30, ty - 76, stroke="#6a5a3a", stroke_width=2)
    iso.dish(cx + 30, ty - 78, 8, -30, Mat("#e4dfd2"))
    iso.light(cx, ty - 58, 2, green)
    return s


def pad(trade):
    s = Svg(240, 160)
    iso = Iso(s, ox=120.0, oy=20.0)
    base = Mat("#6f6a64", top=0.2, dark=0.45)
    b = iso.box(4, 4, 0, 112, 112, 8, base)
    accent = "#ffc93c" if trade else UI_EDGE
    for f in (b.left, b.right):
        n = 8
        for k in range(n):
            u = f.length * k / n
            f.rect(u, 2, u + f.length / n / 2, 5.5, accent if k % 2 == 0 else "#262626")
    z = 8.1
    # octagonal landing plate and its ring
    cx, cy = iso.p(60, 60, z)
    oct_pts = [(60 + 46 * math.cos(math.pi / 8 + k * math.pi / 4), 60 + 46 * math.sin(math.pi / 8 + k * math.pi / 4),
                z) for k in range(8)]
    iso.poly3(oct_pts, fill=s.linear([(0, "#5a5650"), (1, "#3a3632")], 0, 0, 1, 1))
    rx, ry = iso.ellipse_r(34)
    s.ellipse(cx, cy, rx, ry, fill="none", stroke=accent, stroke_width=4)
    s.ellipse(cx, cy, rx - 8, ry - 4, fill="none", stroke="#ffffff", stroke_width=1.5, stroke_opacity=0.5)
    if trade:
        # a T for the trade ship's pad, laid on the ground
        bar = [(44, 44, z + 0.1), (76, 44, z + 0.1), (76, 52, z + 0.1), (44, 52, z + 0.1)]
        stem = [(56, 52, z + 0.1), (64, 52, z + 0.1), (64, 78, z + 0.1), (56, 78, z + 0.1)]
        iso.poly3(bar, fill="#ffc93c")
        iso.poly3(stem, fill="#ffc93c")
    else:
        # an H-like mark: two bars and a bridge
        for y0 in (42, 70):
            iso.poly3([(42, y0, z + 0.1), (78, y0, z + 0.1), (78, y0 + 8, z + 0.1), (42, y0 + 8, z + 0.1)],
                      fill="#f4fbff")
        iso.poly3([(56, 50, z + 0.1), (64, 50, z + 0.1), (64, 70, z + 0.1), (56, 70, z + 0.1)], fill="#f4fbff")
    for gx, gy in ((10, 10), (110, 10), (110, 110), (10, 110)):
        x, y = iso.p(gx, gy, z)
        iso.light(x, y, 2.2, accent)
    return s


SHIPS = {
    "ships/ship_contract0": lambda: contract_ship("#d8453a", 0),
    "ships/ship_contract1": lambda: contract_ship("#2f7fd0", 1),
    "ships/ship_trade": trade_ship,
    "ships/landing_pad": lambda: pad(False),
    "ships/landing_pad_trade": lambda: pad(True),
}
