"""The 31 building pictures, the construction site, the empty slot and the locked entry.

Every picture is 240 x 320: the slot's diamond (240 x 120) lies at the bottom, its top corner
at (120, 200), and the building rises above it.
"""

import math

from iso import Iso, Mat
from palette import (COMPUTING, FACTORIES, GLASS, HOUSING, METAL, MINERS, PANEL, POWER, RES, SERVICES, STORAGES,
                     darken, lighten, mix)
from parts import (DARK, FOUNDATION, MET, MET_DARK, block, bolt_points, column, cone_hopper, conveyor, crate, crystal,
                   door, emblem_cross, emblem_gear, fan, glow_blob, lit_windows, pile, railing, slab, steam, trim,
                   vents)
from svg import Path, Svg

W, H = 240, 320
Z0 = FOUNDATION

DRAW = {}


def picture(name):
    def reg(fn):
        DRAW[name] = fn
        return fn
    return reg


def make(name):
    s = Svg(W, H)
    DRAW[name](s, Iso(s))
    return s


# ---------------------------------------------------------------- helpers used by several types

def cooling_tower(iso, gx, gy, z, rb, rt, rw, h, mat):
    s = iso.s
    cx, by = iso.p(gx, gy, z)
    ty = by - h
    my = by - h * 0.62
    bx, bry = iso.ellipse_r(rb)
    tx, tr = iso.ellipse_r(rt)
    wx, _ = iso.ellipse_r(rw)
    d = Path().M(cx - bx, by).A(bx, bry, 0, 0, 0, cx + bx, by).Q(cx + wx * 0.9, my, cx + tx, ty) \
        .A(tx, tr, 0, 0, 0, cx - tx, ty).Q(cx - wx * 0.9, my, cx - bx, by).Z()
    s.path(d, fill=mat.cyl_fill(s))
    # stripes follow the body's waist
    for k, col in ((0.82, darken(mat.base, 0.12)), (0.9, lighten(POWER, 0.0))):
        y = by - h * k
        t = k
        r = (1 - t) ** 2 * bx + 2 * (1 - t) * t * wx * 0.9 + t * t * tx
        iso.band(cx, y - 2.5, y + 2.5, r, r / 2, col)
    s.ellipse(cx, ty, tx, tr, fill=lighten(mat.top, 0.2))
    s.ellipse(cx, ty + 0.8, tx - 2.2, tr - 1.4, fill=s.linear([(0, "#2a2622"), (1, "#57504a")]))
    return cx, ty


def legs(iso, gx, gy, z0, z1, spread, color="#59636d", width=2.2):
    for dx, dy in ((-spread, -spread), (spread, -spread), (spread, spread), (-spread, spread)):
        iso.line3((gx + dx, gy + dy, z0), (gx + dx * 0.7, gy + dy * 0.7, z1), color, width)


def sphere_tank(iso, gx, gy, z, R, tint, band=None):
    """A ball tank on four legs; R in screen pixels, standing on ground point (gx, gy)."""
    s = iso.s
    r_world = R / 1.41421356 * 0.7
    cx, gy_screen = iso.p(gx, gy, z)
    cy = gy_screen - R - 10
    iso.shadow_round(gx, gy, r_world * 1.1, R * 0.7, z)
    # back legs, ball, front legs
    for dx, dy in ((-0.75, -0.75), (0.75, -0.75)):
        a = iso.p(gx + dx * r_world, gy + dy * r_world, z)
        s.line(a[0], a[1], a[0] * 0.6 + cx * 0.4, cy + R * 0.3, stroke="#4e5761", stroke_width=3)
    m = Mat(tint)
    iso.sphere(cx, cy, R, m)
    if band:
        d = Path().M(cx - R, cy).A(R, R * 0.42, 0, 0, 0, cx + R, cy)
        s.path(d, fill="none", stroke=band, stroke_width=5)
        s.path(d, fill="none", stroke=lighten(band, 0.4), stroke_width=1.2, transform="translate(0 -2)")
    for dx, dy in ((0.75, 0.75), (-0.75, 0.75)):
        a = iso.p(gx + dx * r_world, gy + dy * r_world, z)
        s.line(a[0], a[1], a[0] * 0.6 + cx * 0.4, cy + R * 0.35, stroke="#6a747e", stroke_width=3.2)
        s.line(a[0] - 0.8, a[1], a[0] * 0.6 + cx * 0.4 - 0.8, cy + R * 0.35, stroke="#9aa4ad", stroke_width=1)
    return cx, cy


def racks(face, cols, v0, v1, led=COMPUTING, seed=0):
    """Server rack doors with rows of status lights."""
    s = face.iso.s
    n = cols
    cw = face.length / n
    k = seed
    for c in range(n):
        u0 = c * cw + 1.5
        u1 = (c + 1) * cw - 1.5
        face.rect(u0, v0, u1, v1, s.linear([(0, "#222b34"), (1, "#12171d")]))
        v = v0 + 3
        while v < v1 - 3:
            k = (k * 1103515245 + 12345) & 0x7FFFFFFF
            col = led if (k >> 8) % 5 else "#7dff9a"
            face.rect(u0 + 1.5, v, u0 + 1.5 + (u1 - u0 - 3) * (0.35 + ((k >> 12) % 6) / 10), v + 1.4, col)
            v += 4.2


def flame(s, x, y, h):
    d = Path().M(x, y).C(x - h * 0.35, y - h * 0.3, x - h * 0.1, y - h * 0.7, x + h * 0.05, y - h) \
        .C(x + h * 0.1, y - h * 0.6, x + h * 0.4, y - h * 0.4, x, y).Z()
    glow_blob(s, x, y - h * 0.5, h * 0.9, "#ff9a2a", 0.5)
    s.path(d, fill=s.linear([(0, "#fff2a8"), (0.5, "#ffb43c"), (1, "#ff5a1e")], 0, 1, 0, 0))


# ---------------------------------------------------------------- power (yellow)

@picture("building_solararray")
def solararray(s, iso):
    slab(iso, POWER)
    z = Z0
    for y0 in (12, 42, 72):
        depth, x0, x1, hi, lo = 24, 14, 106, 28, 12
        for x in (x0 + 8, (x0 + x1) / 2, x1 - 8):
            iso.line3((x, y0 + 5, z), (x, y0 + 5, z + hi - 4), "#4d555d", 2.2)
            iso.line3((x, y0 + depth - 4, z), (x, y0 + depth - 4, z + lo + 1), "#6b747d", 2.2)
        # panel edge, frame and cells
        iso.poly3([(x0, y0 + depth, z + lo), (x1, y0 + depth, z + lo), (x1, y0 + depth, z + lo - 2.2),
                   (x0, y0 + depth, z + lo - 2.2)], fill=POWER)
        iso.poly3([(x1, y0, z + hi), (x1, y0 + depth, z + lo), (x1, y0 + depth, z + lo - 2.2), (x1, y0, z + hi - 2.2)],
                  fill=darken(POWER, 0.35))
        frame = [(x0, y0, z + hi), (x1, y0, z + hi), (x1, y0 + depth, z + lo), (x0, y0 + depth, z + lo)]
        iso.poly3(frame, fill=lighten(METAL, 0.1))

        def at(u, v):
            return (x0 + 1.5 + (x1 - x0 - 3) * u, y0 + 1.2 + (depth - 2.4) * v, z + hi - 0.8 - (hi - lo - 1.6) * v)
        cells = [at(0, 0), at(1, 0), at(1, 1), at(0, 1)]
        iso.poly3(cells, fill=s.linear([(0, "#3a74c9"), (0.45, "#1b3f86"), (1, "#0c1f4a")], 0, 0, 1, 1))
        for i in range(1, 8):
            iso.line3(at(i / 8, 0), at(i / 8, 1), "#7fb0ff", 0.6, stroke_opacity=0.55)
        for j in (1, 2):
            iso.line3(at(0, j / 3), at(1, j / 3), "#7fb0ff", 0.6, stroke_opacity=0.55)
        iso.poly3([at(0.08, 0), at(0.3, 0), at(0.14, 1), at(0.0, 1)], fill="#ffffff", fill_opacity=0.12)
    jb = iso.box(12, 100, z, 22, 12, 10, Mat(POWER))
    jb.left.rect(4, 3, 9, 7, "#2a2a2a")
    iso.light(*iso.p(30, 112, z + 7), 1.2, "#7dff7a")


@picture("building_powerplant")
def powerplant(s, iso):
    slab(iso, POWER)
    z = Z0
    iso.shadow(66, 10, 42, 42, 40, z)
    cx, ty = cooling_tower(iso, 88, 30, z, 22, 14, 12, 96, Mat("#d6d0c6"))
    steam(s, cx, ty - 6, 1.1)
    b = block(iso, 14, 44, 54, 62, 32, MET, POWER, reach=30)
    iso.hazard_band(b.left, 2, 6, n=7)
    vents(b.right, 8, 10, 54, 24, n=4)
    lit_windows(b.left, 4, 1, 4, 12, 50, 24, seed=5)
    cxd, cyd, rx, ry = iso.dome(41, 75, z + 32, 21, 26, s.radial([(0, "#ffffff"), (0.5, METAL), (1, "#7c858e")],
                                                                   0.35, 0.3, 0.8))
    iso.band(cxd, cyd - 5, cyd - 1, rx * 0.985, ry, POWER)
    glow_blob(s, cxd, cyd - 3, 8, POWER, 0.6)
    iso.light(cxd, cyd - 27, 1.6, "#ff5050")
    iso.pipe([(68, 60, z + 18), (78, 60, z + 18), (78, 48, z + 18)], 4, "#b9c0c7")
    h = block(iso, 72, 72, 36, 34, 18, MET, POWER, reach=16)
    door(h.left, 12, 10, 11, light=POWER)
    h.right.windows(3, 1, 4, 8, 30, 14, "#2c3a48")
    # transmission mast
    iso.lattice(100, 104, z + 18, 6, 30, 3, "#5f6870", 1.0, 0.5)


@picture("building_battery")
def battery(s, iso):
    slab(iso, POWER)
    z = Z0
    iso.box(52, 14, z, 16, 92, 5, MET_DARK)  # the shared bus under the cells
    for gx, gy in ((34, 34), (86, 34), (34, 86), (86, 86)):
        cx, ty, rx, ry = column(iso, gx, gy, 18, 44, MET, reach=20)
        body = ty + 44
        iso.band(cx, ty, ty + 9, rx, ry, POWER)
        iso.band(cx, body - 5, body - 2, rx, ry, darken(METAL, 0.25))
        s.ellipse(cx, ty, rx, ry, fill=s.linear([(0, "#59626b"), (1, "#2b3137")], 0, 0, 1, 1))
        # the raised positive terminal that makes a cell read as a battery
        tx, tty, trx, tr_y = iso.cylinder(gx, gy, z + 44, 7, 6, Mat("#d0d5da"))
        s.ellipse(tx, tty, trx * 0.5, tr_y * 0.5, fill=POWER)
        # a dark label with a bolt and the charge lights
        s.path(Path().rrect(cx - 7, ty + 13, 14, 24, 3), fill="#262c33")
        s.polygon(bolt_points(cx, ty + 19.5, 9), fill=POWER, transform=f"matrix(1 0 0 -1 0 {2 * (ty + 19.5):.1f})")
        for i in range(3):
            s.rect(cx - 4.5, ty + 33 - i * 4.2, 9, 3, rx=0.8, fill="#7dff7a" if i < 2 else "#2d4a33")


# ---------------------------------------------------------------- housing (green)

@picture("building_workerhab")
def workerhab(s, iso):
    slab(iso, HOUSING)
    z = Z0
    a = block(iso, 12, 12, 58, 96, 48, MET, HOUSING, reach=40)
    lit_windows(a.left, 5, 3, 4, 6, 54, 40, seed=11)
    lit_windows(a.right, 8, 3, 4, 6, 92, 40, seed=12)
    for v in (19.5, 32.5):
        a.left.rect(0, v - 1, a.left.length, v, lighten(HOUSING, 0.2))
        a.right.rect(0, v - 1, a.right.length, v, darken(HOUSING, 0.25))
    # roof garden
    a.top_rect(4, 4, 54, 92, darken(HOUSING, 0.45))
    for i in range(6):
        for j in range(2):
            gx, gy = 18 + j * 24, 24 + i * 14
            cx, cy = iso.p(gx, gy, z + 50)
            s.ellipse(cx, cy - 2, 6, 4, fill=mix(HOUSING, "#2e7a2a", 0.3 + 0.1 * ((i + j) % 3)))
            s.ellipse(cx - 1.5, cy - 3.5, 3, 1.8, fill=lighten(HOUSING, 0.35))
    railing(iso, 12, 12, z + 48, 58, 96, "#e6eef2")
    b = block(iso, 72, 46, 36, 60, 26, MET, HOUSING, reach=20)
    lit_windows(b.right, 5, 1, 4, 8, 56, 20, seed=14)
    door(b.left, 10, 14, 14, light=HOUSING)
    cxd, cyd, rx, ry = iso.glass_dome(90, 76, z + 26, 12, 16, GLASS, lighten(HOUSING, 0.1))
    iso.antenna(24, 22, z + 48, 26, "#cfd5da", tip=HOUSING)


# ---------------------------------------------------------------- computing (cyan)

@picture("building_server")
def server(s, iso):
    slab(iso, COMPUTING)
    z = Z0
    b = block(iso, 18, 20, 74, 72, 42, DARK, reach=40)
    racks(b.left, 6, 4, 38, seed=3)
    racks(b.right, 6, 4, 38, led=lighten(COMPUTING, 0.2), seed=8)
    cap = iso.box(16, 18, z + 42, 78, 76, 6, MET)
    trim(cap, COMPUTING, 1.5, 4)
    fan(iso, 36, 40, z + 48.2, 11)
    fan(iso, 66, 40, z + 48.2, 11)
    fan(iso, 36, 72, z + 48.2, 11)
    b2 = iso.box(62, 62, z + 48, 24, 24, 10, MET_DARK)
    b2.left.rect(3, 3, 21, 7, COMPUTING)
    cx, cy = iso.p(74, 74, z + 58)
    iso.dish(cx, cy - 14, 12, -25, MET)
    iso.light(*iso.p(22, 92, z + 30), 1.4, COMPUTING)


@picture("building_quantumserver")
def quantumserver(s, iso):
    slab(iso, COMPUTING)
    z = Z0
    # rack wall along the back edges
    w1 = iso.box(10, 10, z, 100, 18, 40, DARK)
    racks(w1.left, 8, 4, 36, seed=21)
    w2 = iso.box(10, 28, z, 18, 82, 40, DARK)
    racks(w2.left, 2, 4, 36, seed=22)
    racks(w2.right, 7, 4, 36, seed=23)
    for bb in (w1, w2):
        trim(bb, COMPUTING, 37, 39.5)
    # the core: pedestal, glass column, glowing heart and rings
    gx, gy = 70, 70
    iso.shadow_round(gx, gy, 26, 20, z)
    cx, ty, rx, ry = iso.cylinder(gx, gy, z, 27, 10, MET)
    iso.band(cx, ty + 3, ty + 6, rx, ry, COMPUTING)
    gz = z + 10
    cx, gb = iso.p(gx, gy, gz)
    grx, gry = iso.ellipse_r(15)
    top = gb - 70
    ring_ys = (gb - 18, gb - 38, gb - 58)
    for y in ring_ys:  # back halves of the rings
        s.path(Path().M(cx - grx - 9, y).A(grx + 9, (grx + 9) / 2, 0, 0, 1, cx + grx + 9, y), fill="none",
               stroke=darken(COMPUTING, 0.3), stroke_width=3)
    s.path(Path().M(cx - grx, top).L(cx - grx, gb).A(grx, gry, 0, 0, 0, cx + grx, gb).L(cx + grx, top).Z(),
           fill=s.linear([(0, "#1d7f95", 0.9), (0.5, "#0f4a5c", 0.85), (1, "#082a36", 0.95)], 0, 0, 1, 0))
    glow_blob(s, cx, gb - 36, 34, COMPUTING, 0.9)
    glow_blob(s, cx, gb - 36, 16, "#e7a6ff", 0.9)
    s.circle(cx, gb - 36, 7, fill=s.radial([(0, "#ffffff"), (0.5, "#bdf6ff"), (1, COMPUTING)], 0.4, 0.4, 0.6))
    s.path(Path().M(cx - grx, top).L(cx - grx, gb).A(grx, gry, 0, 0, 0, cx + grx, gb).L(cx + grx, top).Z(),
           fill=s.linear([(0, "#ffffff", 0.05), (0.22, "#ffffff", 0.35), (0.35, "#ffffff", 0.05), (1, "#ffffff", 0)],
                         0, 0, 1, 0))
    s.ellipse(cx, top, grx, gry, fill=MET.top)
    s.ellipse(cx, top - 3, grx * 0.7, gry * 0.7, fill=COMPUTING, fill_opacity=0.8)
    s.ellipse(cx, top - 3, grx * 0.4, gry * 0.4, fill="#e6fdff")
    for y in ring_ys:  # front halves
        iso.ring(cx, y, grx + 9, (grx + 9) / 2, COMPUTING, 3)
        iso.ring(cx, y - 1, grx + 9, (grx + 9) / 2, "#e6fdff", 0.8)
    iso.light(*iso.p(16, 106, z + 30), 1.2, COMPUTING)


# ---------------------------------------------------------------- life support and services (teal)

@picture("building_carbondioxideremover")
def co2remover(s, iso):
    slab(iso, SERVICES)
    z = Z0
    b = block(iso, 12, 14, 80, 72, 32, MET, SERVICES)
    vents(b.left, 6, 6, 36, 24, n=5)
    vents(b.left, 44, 6, 74, 24, n=5)
    vents(b.right, 8, 6, 40, 24, n=5)
    door(b.right, 50, 12, 16, light=SERVICES)
    for gx, gy in ((32, 32), (70, 32), (32, 66), (70, 66)):
        fan(iso, gx, gy, z + 32.2, 13)
    for gx, gy in ((104, 34), (104, 62), (104, 90)):
        cx, ty, rx, ry = column(iso, gx, gy, 7, 40, MET, reach=12)
        for y in (ty + 8, ty + 20, ty + 32):
            iso.band(cx, y, y + 3, rx, ry, SERVICES)
        s.ellipse(cx, ty, rx * 0.6, ry * 0.6, fill="#23323a")
    iso.pipe([(92, 40, z + 24), (100, 40, z + 24)], 3, "#b9c0c7")
    iso.pipe([(92, 68, z + 24), (100, 68, z + 24)], 3, "#b9c0c7")


@picture("building_medicalclinic")
def medicalclinic(s, iso):
    slab(iso, SERVICES)
    z = Z0
    white = Mat("#eef1f2", top=0.3, dark=0.3)
    b = block(iso, 14, 18, 80, 84, 34, white, SERVICES)
    glass = s.linear([(0, "#bff3ff"), (1, "#3f9fb8")])
    for v in (8, 19):
        b.left.rect(4, v, 76, v + 7, darken(PANEL, 0.1))
        b.left.rect(5, v + 0.8, 75, v + 6.2, glass)
        b.right.rect(4, v, 80, v + 7, darken(PANEL, 0.1))
        b.right.rect(5, v + 0.8, 79, v + 6.2, glass)
    # roof cross on a round pad
    iso.disc(54, 60, z + 34.3, 30, lighten(SERVICES, 0.75))
    iso.disc(54, 60, z + 34.4, 27, "#ffffff")
    c = [(-7, -21), (7, -21), (7, -7), (21, -7), (21, 7), (7, 7), (7, 21), (-7, 21), (-7, 7), (-21, 7), (-21, -7),
         (-7, -7)]
    iso.poly3([(54 + u, 60 + v, z + 34.5) for u, v in c], fill=SERVICES)
    # entrance canopy with its own cross
    iso.box(40, 102, z + 14, 28, 12, 3, Mat(SERVICES))
    for x in (42, 66):
        iso.line3((x, 113, z), (x, 113, z + 14), "#c7ced3", 1.6)
    door(b.left, 32, 12, 12, color="#3e7f8c")
    emblem_cross(b.right, 62, 28, 8, "#ffffff", bg=SERVICES)
    iso.light(*iso.p(94, 18, z + 40), 1.4, "#ff4d4d")


@picture("building_technologyinstitute")
def techinstitute(s, iso):
    slab(iso, SERVICES)
    z = Z0
    b = block(iso, 12, 40, 62, 68, 30, MET, SERVICES)
    lit_windows(b.left, 5, 2, 4, 5, 58, 24, lit="#bdf4ff", seed=31)
    lit_windows(b.right, 6, 2, 4, 5, 64, 24, lit="#bdf4ff", seed=32)
    b.top_rect(6, 6, 56, 62, darken(METAL, 0.12))
    iso.antenna(24, 52, z + 30, 34, "#cfd5da", tip=SERVICES)
    iso.dish(*[v for v in iso.p(50, 90, z + 40)], 10, 20, MET)
    # observatory tower with its dome
    gx, gy = 84, 34
    cx, ty, rx, ry = column(iso, gx, gy, 18, 52, MET, reach=40)
    iso.band(cx, ty + 4, ty + 8, rx, ry, SERVICES)
    for y in (ty + 18, ty + 34):
        s.rect(cx - 8, y, 5, 7, fill="#bdf4ff")
        s.rect(cx + 3, y + 1.5, 5, 7, fill="#7fc8dc")
    cxd, cyd, drx, dry = iso.dome(gx, gy, z + 52, 17, 26, s.radial([(0, "#ffffff"), (0.55, "#c7cdd3"),
                                                                     (1, "#6d7780")], 0.35, 0.3, 0.8))
    # the slit and the telescope
    s.polygon([(cxd - 3, cyd - 1), (cxd + 5, cyd - 1), (cxd + 6, cyd - 25), (cxd - 1, cyd - 26)], fill="#1a2129")
    s.line(cxd + 1, cyd - 10, cxd + 16, cyd - 30, stroke="#3a444e", stroke_width=5, stroke_linecap="round")
    s.line(cxd + 1, cyd - 11, cxd + 16, cyd - 31, stroke="#8b96a0", stroke_width=1.4)
    s.circle(cxd + 16, cyd - 30, 2.8, fill="#9fe8ff")


@picture("building_maintenancecenter")
def maintenancecenter(s, iso):
    slab(iso, SERVICES)
    z = Z0
    b = block(iso, 12, 24, 70, 80, 36, MET, SERVICES, reach=34)
    # roll-up door with hazard frame
    f = b.left
    f.rect(8, 0, 52, 27, "#262626")
    f.rect(10, 0, 50, 25, s.linear([(0, "#8a949d"), (1, "#5d666f")]))
    for v in range(3, 25, 3):
        f.line(10, v, 50, v, "#49525a", 0.8)
    for u0 in (8, 50):
        for k in range(5):
            col = POWER if k % 2 == 0 else "#262626"
            f.rect(u0, k * 5.4, u0 + 2, k * 5.4 + 5.4, col)
    f.rect(8, 25, 52, 27, POWER)
    # wrench sign
    r = b.right
    r.rect(22, 12, 58, 30, SERVICES)
    wrench = [(26, 19), (46, 19), (49, 16), (54, 16), (51, 19.5), (51, 22.5), (54, 26), (49, 26), (46, 23), (26, 23)]
    r.poly(wrench, "#ffffff")
    # robot arm on the pad
    base = iso.p(96, 92, z)
    iso.cylinder(96, 92, z, 8, 6, MET_DARK)
    j1 = (base[0], base[1] - 12)
    j2 = (base[0] - 10, base[1] - 44)
    j3 = (base[0] + 12, base[1] - 58)
    for (a, b2), wdt in (((j1, j2), 7), ((j2, j3), 5.5)):
        s.line(a[0], a[1], b2[0], b2[1], stroke="#6f7a84", stroke_width=wdt + 2, stroke_linecap="round")
        s.line(a[0], a[1], b2[0], b2[1], stroke=MET.top, stroke_width=wdt, stroke_linecap="round")
    for j in (j1, j2):
        s.circle(j[0], j[1], 4.5, fill=SERVICES)
        s.circle(j[0] - 1, j[1] - 1, 1.6, fill=lighten(SERVICES, 0.6))
    s.polyline([(j3[0] - 3, j3[1] + 8), (j3[0], j3[1]), (j3[0] + 6, j3[1] + 6)], stroke="#3a444e", stroke_width=2.4)
    crate(iso, 100, 26, z, 12, Mat("#d08a3a"))
    crate(iso, 100, 40, z, 12, Mat("#c27e33"))
    crate(iso, 100, 33, z + 10, 12, Mat("#d9953f"))


# ---------------------------------------------------------------- miners (brown)

MINER_FRAME = "#7b5330"


def pit(iso, gx, gy, r, z=Z0):
    s = iso.s
    cx, cy = iso.p(gx, gy, z)
    rx, ry = iso.ellipse_r(r)
    s.ellipse(cx, cy, rx + 3, ry + 1.8, fill="#6a4a36")
    s.ellipse(cx, cy, rx, ry, fill=s.radial([(0, "#0c0705"), (0.7, "#2a1810"), (1, "#4a2e1e")], 0.5, 0.6, 0.6))
    return cx, cy


@picture("miners/building_mineralminer")
def mineralminer(s, iso):
    slab(iso, MINERS)
    z = Z0
    pit(iso, 44, 50, 22)
    top = iso.lattice(28, 34, z, 32, 96, 5, MINER_FRAME, 2.4, 0.55)
    for k in range(4):
        iso.line3(top[k], top[(k + 1) % 4], lighten(MINER_FRAME, 0.4), 1.8)
    cx, cy = iso.p(44, 50, z + 96)
    s.rect(cx - 6, cy - 10, 12, 10, fill=MINERS)
    s.rect(cx - 6, cy - 10, 12, 2, fill=lighten(MINERS, 0.4))
    s.line(cx, cy, cx, iso.p(44, 50, z)[1], stroke="#3c3c3c", stroke_width=2.4)
    s.line(cx - 0.6, cy, cx - 0.6, iso.p(44, 50, z)[1], stroke="#9aa0a6", stroke_width=0.8)
    iso.light(cx, cy - 12, 1.6, "#ff5050")
    e = block(iso, 72, 16, 36, 30, 24, MET, MINERS)
    vents(e.left, 5, 5, 31, 17, n=3)
    iso.cylinder(100, 24, z + 24, 4, 14, MET_DARK)
    conveyor(iso, (52, 62, z + 10), (80, 88, z + 22))
    pile(iso, 88, 92, z, 22, 26, RES["Mineral"], seed=4, chunks=16)


@picture("miners/building_ironminer")
def ironminer(s, iso):
    slab(iso, MINERS)
    z = Z0
    e = block(iso, 14, 14, 48, 44, 44, MET, MINERS, reach=40)
    vents(e.right, 6, 8, 38, 30, n=5)
    lit_windows(e.left, 3, 1, 6, 26, 42, 36, seed=41)
    iso.cylinder(24, 24, z + 44, 5, 16, MET_DARK)
    steam(s, *iso.p(24, 24, z + 64), 0.55, 0.4)
    # boom reaching out to the drill over the pit
    pcx, pcy = pit(iso, 46, 88, 16)
    a = iso.p(40, 58, z + 38)
    b = (pcx, pcy - 64)
    s.line(a[0], a[1], b[0], b[1], stroke=darken(MINERS, 0.35), stroke_width=9, stroke_linecap="round")
    s.line(a[0], a[1] - 1.5, b[0], b[1] - 1.5, stroke=MINERS, stroke_width=5.5, stroke_linecap="round")
    s.rect(pcx - 7, pcy - 70, 14, 16, fill=MINERS)
    s.rect(pcx - 7, pcy - 70, 14, 3, fill=lighten(MINERS, 0.4))
    # drill column with spiral flights
    s.rect(pcx - 4, pcy - 54, 8, 50, fill=s.linear([(0, "#7a838c"), (0.35, "#dfe4e8"), (1, "#4a525a")], 0, 0, 1, 0))
    for k in range(7):
        y = pcy - 50 + k * 7
        s.line(pcx - 7, y + 2, pcx + 7, y - 2, stroke="#3f464d", stroke_width=2)
    s.polygon([(pcx - 5, pcy - 4), (pcx + 5, pcy - 4), (pcx, pcy + 4)], fill="#3f464d")
    pile(iso, 92, 80, z, 20, 22, RES["Iron"], seed=7, chunks=15)
    # ore cart
    iso.box(84, 102, z + 2, 20, 12, 8, Mat("#6e7780"))
    pile(iso, 94, 108, z + 10, 7, 5, RES["Iron"], seed=9, chunks=4)


@picture("miners/building_waterminer")
def waterminer(s, iso):
    slab(iso, MINERS)
    z = Z0
    # water tank
    cx, ty, rx, ry = column(iso, 34, 32, 20, 48, MET, reach=30)
    iso.band(cx, ty + 4, ty + 8, rx, ry, MINERS)
    iso.band(cx, ty + 22, ty + 40, rx * 0.999, ry, s.linear([(0, "#8fd0ff"), (1, RES["Water"])], 0, 0, 0, 1))
    s.rect(cx + rx * 0.45, ty + 12, 3, 30, fill="#1d2a36")
    s.rect(cx + rx * 0.45, ty + 26, 3, 16, fill="#6cc4ff")
    s.ellipse(cx, ty, rx * 0.45, ry * 0.45, fill="#9aa4ad")
    # pump jack in the plane y = 78
    y = 78
    P = lambda x, zz: iso.p(x, y, z + zz)
    wellx = 32
    base = [P(40, 0), P(98, 0), P(98, 4), P(40, 4)]
    s.polygon(base, fill="#5b646d")
    # samson post (A frame)
    for dx in (-8, 8):
        a, b = P(66 + dx, 4), P(66, 44)
        s.line(a[0], a[1], b[0], b[1], stroke=darken(MINERS, 0.3), stroke_width=4)
        s.line(a[0], a[1], b[0], b[1], stroke=MINERS, stroke_width=2.2)
    # crank and counterweight
    c = P(90, 16)
    s.circle(c[0], c[1], 9, fill=s.radial([(0, "#9aa3ab"), (1, "#4a525a")], 0.4, 0.4, 0.7))
    s.circle(c[0], c[1], 3, fill="#2a2f35")
    pb = P(90, 4)
    s.polygon([(pb[0] - 8, pb[1]), (pb[0] + 8, pb[1]), (c[0] + 4, c[1]), (c[0] - 4, c[1])], fill="#4e565e")
    # walking beam, slightly tilted, with the horse head
    b0, b1 = P(38, 50), P(92, 40)
    s.line(b0[0], b0[1], b1[0], b1[1], stroke=darken(MINERS, 0.35), stroke_width=7, stroke_linecap="round")
    s.line(b0[0], b0[1] - 1.5, b1[0], b1[1] - 1.5, stroke=lighten(MINERS, 0.1), stroke_width=4, stroke_linecap="round")
    s.line(b1[0], b1[1], c[0], c[1], stroke="#3a4148", stroke_width=2.2)
    h0, h1 = P(38, 58), P(32, 40)
    head = Path().M(b0[0] + 3, b0[1] - 8).Q(h0[0] - 12, h0[1] - 6, h1[0] - 2, h1[1] + 4).L(b0[0] + 4, b0[1] + 3).Z()
    s.path(head, fill=POWER)
    s.path(head, fill="none", stroke=darken(POWER, 0.4), stroke_width=1)
    wh = P(wellx, 0)
    s.line(h1[0] - 1, h1[1] + 2, wh[0], wh[1] - 8, stroke="#2a2f35", stroke_width=1.6)
    s.rect(wh[0] - 4, wh[1] - 10, 8, 10, fill="#5d666f")
    s.rect(wh[0] - 6, wh[1] - 12, 12, 3, fill="#8d969f")
    iso.pipe([(wellx, y - 2, z + 3), (wellx, 50, z + 3), (34, 46, z + 3)], 3, "#7fb6dc")
    # ice blocks
    for i, (gx, gy) in enumerate(((98, 102), (106, 94), (92, 110))):
        iso.box(gx - 5, gy - 5, z, 10, 10, 8 - i, Mat("#bfe6ff", top=0.4, dark=0.3))


@picture("miners/building_panteniteoreminer")
def panteniteoreminer(s, iso):
    slab(iso, MINERS)
    z = Z0
    e = block(iso, 58, 12, 50, 50, 34, MET, MINERS)
    vents(e.right, 6, 6, 44, 22, n=4)
    iso.hazard_band(e.left, 2, 6, n=6)
    lit_windows(e.left, 3, 1, 8, 14, 44, 26, lit="#e4c2ff", seed=51)
    iso.cylinder(96, 24, z + 34, 5, 30, MET_DARK)
    # crater with crystals and the cutting beam
    cx, cy = pit(iso, 44, 82, 24)
    glow_blob(s, cx, cy - 4, 34, RES["Pantenite"], 0.5)
    for dx, dy, h, lean in ((-14, 2, 18, -0.2), (-4, 4, 26, 0.05), (8, 1, 20, 0.2), (16, 5, 13, 0.3), (-20, 6, 11, -0.3),
                            (2, 8, 12, 0.0)):
        crystal(s, cx + dx, cy + dy, h, RES["PanteniteOre"], lean)
    arm0 = iso.p(62, 40, z + 30)
    tip = (cx + 24, cy - 52)
    s.line(arm0[0], arm0[1], tip[0], tip[1], stroke=darken(MINERS, 0.3), stroke_width=8, stroke_linecap="round")
    s.line(arm0[0], arm0[1] - 1.5, tip[0], tip[1] - 1.5, stroke=MINERS, stroke_width=4.5, stroke_linecap="round")
    s.circle(tip[0], tip[1], 6.5, fill=MET.left)
    s.circle(tip[0], tip[1], 3.5, fill=RES["Pantenite"])
    s.line(tip[0], tip[1], cx + 2, cy - 14, stroke=RES["Pantenite"], stroke_width=5, stroke_opacity=0.35)
    s.line(tip[0], tip[1], cx + 2, cy - 14, stroke="#f6e0ff", stroke_width=1.6)
    iso.light(*iso.p(62, 12, z + 40), 1.5, "#ff5050")


# ---------------------------------------------------------------- factories (orange)

@picture("factories/building_concretefactory")
def concretefactory(s, iso):
    slab(iso, FACTORIES)
    z = Z0
    # silo on legs with its hopper
    gx, gy = 36, 36
    iso.shadow_round(gx, gy, 18, 40, z)
    legs(iso, gx, gy, z, z + 26, 13)
    cone_hopper(iso, gx, gy, z + 12, 18, 16, MET)
    cx, ty, rx, ry = iso.cylinder(gx, gy, z + 28, 18, 56, MET)
    iso.band(cx, ty + 5, ty + 9, rx, ry, FACTORIES)
    iso.band(cx, ty + 44, ty + 47, rx, ry, darken(METAL, 0.2))
    lx = cx + rx * 0.55
    s.line(lx, ty + 54, lx, ty + 2, stroke="#59636d", stroke_width=0.9)
    s.line(lx + 3.5, ty + 54, lx + 3.5, ty + 2, stroke="#59636d", stroke_width=0.9)
    for k in range(13):
        s.line(lx, ty + 52 - k * 4, lx + 3.5, ty + 52 - k * 4, stroke="#59636d", stroke_width=0.7)
    # control house
    c = block(iso, 74, 14, 34, 34, 22, MET, FACTORIES)
    lit_windows(c.left, 2, 1, 5, 8, 30, 16, seed=61)
    # mixer drum on a cradle
    iso.shadow(40, 70, 60, 26, 20, z)
    for x in (46, 88):
        iso.box(x, 76, z, 6, 16, 12, MET_DARK)
    c0, c1, e = iso.capsule(42, 84, z + 22, 58, 13, Mat("#e08a3a"))
    for t in (0.25, 0.5, 0.75):
        px, py = c0[0] + (c1[0] - c0[0]) * t, c0[1] + (c1[1] - c0[1]) * t
        s.line(px - e[0], py - e[1], px + e[0], py + e[1], stroke=darken(FACTORIES, 0.35), stroke_width=2)
    conveyor(iso, (40, 56, z + 14), (56, 80, z + 30), 4)
    # finished blocks
    for i, (bx, by, bz) in enumerate(((14, 96, 0), (26, 96, 0), (20, 96, 8))):
        iso.box(bx, by, z + bz, 11, 12, 8, Mat("#a9a49c"))


@picture("factories/building_toolfactory")
def toolfactory(s, iso):
    slab(iso, FACTORIES)
    z = Z0
    x0, y0, w, d, h = 14, 22, 82, 80, 26
    b = block(iso, x0, y0, w, d, h, MET, FACTORIES, reach=30)
    door(b.left, 30, 22, 18)
    for k in range(4):
        b.left.rect(32, 3 + k * 4, 50, 4 + k * 4, "#49525a")
    emblem_gear(b.left, 66, 13, 14, FACTORIES, MET.left)
    lit_windows(b.right, 6, 1, 4, 8, 76, 18, seed=71)
    # saw-tooth roof: slopes rising towards +x, glazed steep faces looking right
    teeth = 4
    tw = w / teeth
    for i in range(teeth):
        xa = x0 + i * tw
        xb = xa + tw
        zt = z + h
        iso.poly3([(xa, y0, zt), (xb, y0, zt + 12), (xb, y0 + d, zt + 12), (xa, y0 + d, zt)],
                  fill=s.linear([(0, lighten(METAL, 0.3)), (1, METAL)], 0, 0, 1, 1))
        iso.poly3([(xb, y0 + d, zt), (xb, y0, zt), (xb, y0, zt + 12), (xb, y0 + d, zt + 12)],
                  fill=s.linear([(0, "#8fdcf2"), (1, "#2f6f86")]))
        iso.poly3([(xa, y0 + d, zt), (xb, y0 + d, zt), (xb, y0 + d, zt + 12)], fill=MET.left_fill(s))
        iso.line3((xb, y0, zt + 12), (xb, y0 + d, zt + 12), "#ffffff", 0.8, stroke_opacity=0.7)
    # chimney
    cx, ty, rx, ry = iso.cylinder(92, 30, z + h, 6, 46, MET)
    iso.band(cx, ty + 4, ty + 9, rx, ry, FACTORIES)
    iso.band(cx, ty + 14, ty + 17, rx, ry, FACTORIES)
    s.ellipse(cx, ty, rx * 0.7, ry * 0.7, fill="#2a2622")
    steam(s, cx, ty - 4, 0.7, 0.45)
    # tool crates
    crate(iso, 96, 100, z, 12, Mat("#6b7680"), band=FACTORIES)
    crate(iso, 100, 86, z, 10, Mat("#6b7680"), band=FACTORIES)


@picture("factories/building_oxygengenerator")
def oxygengenerator(s, iso):
    slab(iso, FACTORIES)
    z = Z0
    sphere_tank(iso, 80, 32, z, 27, "#a9e4f5", band=FACTORIES)
    b = block(iso, 12, 46, 52, 60, 28, MET, FACTORIES)
    vents(b.right, 6, 6, 54, 20, n=4)
    # electrolysis cells on the roof
    for i in range(3):
        cx, ty, rx, ry = iso.cylinder(22 + i * 15, 66, z + 28, 5.5, 14, Mat("#d8dde1"))
        iso.band(cx, ty + 3, ty + 6, rx, ry, RES["Oxygen"] if i % 2 == 0 else "#ffffff")
    door(b.left, 8, 12, 14, light=FACTORIES)
    lit_windows(b.left, 2, 1, 26, 10, 48, 20, seed=81)
    iso.pipe([(64, 60, z + 16), (80, 60, z + 16), (80, 44, z + 16)], 3.5, "#bfc7ce")
    iso.pipe([(64, 90, z + 10), (90, 90, z + 10)], 3.5, "#bfc7ce")
    sphere_tank(iso, 94, 92, z, 17, "#f2f4f6", band=darken(FACTORIES, 0.1))


@picture("factories/building_greenhouse")
def greenhouse(s, iso):
    slab(iso, FACTORIES)
    z = Z0
    x0, y0, w, d, h, rh = 12, 22, 90, 74, 20, 20
    kerb = iso.box(x0, y0, z, w, d, 4, MET)
    trim(kerb, FACTORIES, 0.5, 3.5)
    zf = z + 4
    iso.poly3([(x0 + 2, y0 + 2, zf), (x0 + w - 2, y0 + 2, zf), (x0 + w - 2, y0 + d - 2, zf), (x0 + 2, y0 + d - 2, zf)],
              fill="#3b2a1c")
    # rows of plants, back to front
    for row in range(4):
        gy = y0 + 12 + row * 17
        for k in range(6):
            gx = x0 + 10 + k * 14
            cx, cy = iso.p(gx, gy, zf)
            sh = 0.25 + 0.1 * ((row + k) % 3)
            s.ellipse(cx, cy - 6, 8, 7, fill=mix("#2f8a2a", "#7ed957", sh))
            s.ellipse(cx - 2, cy - 9, 4, 3, fill=lighten("#7ed957", 0.3))
            if (row + k) % 4 == 1:
                s.circle(cx + 3, cy - 6, 1.6, fill="#ff6a3d")
    glass = Mat("#9fe4f5")
    ym = y0 + d / 2
    zt = zf + h
    frame = "#e9f1f4"
    # back slope, gable, front wall, right wall, front slope (all glazed)
    iso.poly3([(x0, y0, zt), (x0 + w, y0, zt), (x0 + w, ym, zt + rh), (x0, ym, zt + rh)], fill=glass.top,
              fill_opacity=0.35)
    iso.poly3([(x0 + w, y0 + d, zf), (x0 + w, y0, zf), (x0 + w, y0, zt), (x0 + w, ym, zt + rh), (x0 + w, y0 + d, zt)],
              fill=s.linear([(0, "#bff3ff", 0.55), (1, "#3c8aa0", 0.45)]))
    iso.poly3([(x0, y0 + d, zf), (x0 + w, y0 + d, zf), (x0 + w, y0 + d, zt), (x0, y0 + d, zt)],
              fill=s.linear([(0, "#dffaff", 0.45), (1, "#6fc3d8", 0.3)]))
    iso.poly3([(x0, y0 + d, zt), (x0 + w, y0 + d, zt), (x0 + w, ym, zt + rh), (x0, ym, zt + rh)],
              fill=s.linear([(0, "#ffffff", 0.55), (0.5, "#bff3ff", 0.35), (1, "#7fd0e6", 0.3)], 0, 0, 1, 1))
    for i in range(7):
        x = x0 + w * i / 6
        iso.polyline3([(x, y0 + d, zf), (x, y0 + d, zt), (x, ym, zt + rh)], frame, 1.1)
    for j in range(5):
        y = y0 + d * j / 4
        iso.line3((x0 + w, y, zf), (x0 + w, y, zt if y > ym or j in (0, 4) else zt), frame, 1.0)
    iso.polyline3([(x0 + w, y0, zt), (x0 + w, ym, zt + rh), (x0 + w, y0 + d, zt)], frame, 1.2)
    iso.line3((x0, ym, zt + rh), (x0 + w, ym, zt + rh), "#ffffff", 1.6)
    iso.line3((x0, y0 + d, zt), (x0 + w, y0 + d, zt), frame, 1.2)
    iso.line3((x0 + w, y0 + d, zt), (x0 + w, y0, zt), frame, 1.0)
    # sunlight glints
    a = iso.p(x0 + 20, y0 + d - 6, zt + 4)
    s.line(a[0], a[1], a[0] + 14, a[1] - 10, stroke="#ffffff", stroke_width=2.4, stroke_opacity=0.6)
    iso.box(100, 100, z, 12, 10, 10, Mat(FACTORIES))


@picture("factories/building_fuelrefinery")
def fuelrefinery(s, iso):
    slab(iso, FACTORIES)
    z = Z0
    # flare stack
    fx, fy = iso.p(100, 18, z)
    s.line(fx, fy, fx, fy - 96, stroke="#59636d", stroke_width=3.5)
    s.line(fx - 0.8, fy, fx - 0.8, fy - 96, stroke="#aab3bb", stroke_width=1)
    for k in range(0, 96, 12):
        s.rect(fx - 2.5, fy - k - 6, 5, 2, fill=FACTORIES if (k // 12) % 2 else "#ffffff")
    flame(s, fx, fy - 97, 16)
    # two distillation columns
    for gx, gy, r, h in ((74, 28, 9, 74), (38, 38, 12, 104)):
        cx, ty, rx, ry = column(iso, gx, gy, r, h, MET, reach=30)
        for k in range(1, 5):
            y = ty + h * k / 5
            iso.band(cx, y - 2, y + 1, rx, ry, FACTORIES if k % 2 else darken(METAL, 0.25))
        for k in (0.3, 0.65):  # platforms
            y = ty + h * k
            iso.ring(cx, y, rx + 4, (rx + 4) / 2, "#59636d", 1.6)
        s.ellipse(cx, ty - 3, rx * 0.45, ry * 0.45, fill=MET.right)
        s.rect(cx - rx * 0.2, ty - 7, rx * 0.4, 5, fill=MET.left)
    iso.pipe([(38, 38, z + 90), (60, 30, z + 78), (74, 28, z + 70)], 3, "#c9d0d6")
    # heater house with its burner glow
    b = block(iso, 58, 66, 48, 40, 22, MET, FACTORIES)
    b.left.rect(8, 4, 40, 14, "#1d1410")
    b.left.rect(9, 5, 39, 13, s.linear([(0, "#ffcf5a"), (1, "#ff5a1e")]))
    for u in range(10, 40, 5):
        b.left.line(u, 5, u, 13, "#3a2418", 1.2)
    vents(b.right, 6, 6, 34, 16, n=3)
    iso.pipe([(48, 50, z + 8), (58, 70, z + 8)], 3.5, "#c9d0d6")
    # product tank
    sphere_tank(iso, 26, 92, z, 15, "#f0e0c8", band=FACTORIES)


@picture("factories/building_panteniterefinery")
def panteniterefinery(s, iso):
    slab(iso, FACTORIES)
    z = Z0
    b = block(iso, 14, 14, 62, 62, 40, MET_DARK, FACTORIES)
    iso.hazard_band(b.right, 2, 6, n=6)
    # furnace mouth glowing violet
    b.left.rect(14, 8, 48, 28, "#1c1322")
    b.left.rect(16, 10, 46, 26, s.linear([(0, "#ffe6ff"), (0.4, RES["Pantenite"]), (1, "#5a1f8a")]))
    for u in range(18, 46, 6):
        b.left.line(u, 10, u, 26, "#2a1a33", 1.5)
    x, y = b.left.at(31, 18)
    glow_blob(s, x, y + 10, 30, RES["Pantenite"], 0.45)
    vents(b.right, 10, 12, 52, 30, n=5)
    # chimney
    cx, ty, rx, ry = iso.cylinder(92, 26, z, 10, 92, MET)
    iso.band(cx, ty + 6, ty + 11, rx, ry, FACTORIES)
    iso.band(cx, ty + 16, ty + 19, rx, ry, FACTORIES)
    s.ellipse(cx, ty, rx * 0.7, ry * 0.7, fill="#2a2026")
    for dx, dy, r in ((0, -6, 7), (-6, -15, 9), (2, -27, 11)):
        s.circle(cx + dx, ty + dy, r, fill=s.radial([(0, "#e8d8f4", 0.5), (1, "#b9a0cc", 0)]))
    # crucible on the pad
    gx, gy = 84, 86
    iso.shadow_round(gx, gy, 14, 16, z)
    ccx, cty, crx, cry = iso.cylinder(gx, gy, z, 15, 16, Mat("#6a5a50"))
    s.ellipse(ccx, cty, crx - 2, cry - 1.2, fill=s.radial([(0, "#ffffff"), (0.3, "#f2c2ff"), (1, "#8a3fd0")]))
    glow_blob(s, ccx, cty - 4, 22, RES["Pantenite"], 0.5)
    # ingots
    for i, (gx2, gy2, zz) in enumerate(((22, 96, 0), (34, 96, 0), (28, 96, 5))):
        iso.box(gx2, gy2, z + zz, 10, 14, 5, Mat(RES["Pantenite"], top=0.35, dark=0.45))


# ---------------------------------------------------------------- storages (steel blue)

@picture("storages/building_mineralstorage")
def mineralstorage(s, iso):
    """An open bunker heaped with raw mineral."""
    slab(iso, STORAGES)
    z = Z0
    ore = RES["Mineral"]
    wall = Mat("#9aa6b2")
    for x, y, w, d in ((10, 10, 100, 8), (10, 18, 8, 92)):
        trim(iso.box(x, y, z, w, d, 26, wall), STORAGES)
    iso.poly3([(18, 18, z + 0.2), (110, 18, z + 0.2), (110, 110, z + 0.2), (18, 110, z + 0.2)],
              fill=darken(ore, 0.6))
    pile(iso, 62, 62, z, 40, 46, lighten(ore, 0.1), seed=20, chunks=34)
    cx, cy = iso.p(58, 58, z + 40)
    for dx, dy, h, lean in ((-8, 2, 12, -0.2), (2, 0, 17, 0.05), (10, 4, 10, 0.3)):
        crystal(s, cx + dx, cy + dy, h, "#e8eef5", lean)
    for x, y, w, d in ((18, 102, 92, 8), (102, 18, 8, 84)):
        trim(iso.box(x, y, z, w, d, 12, wall), STORAGES)


@picture("storages/building_concretestorage")
def concretestorage(s, iso):
    slab(iso, STORAGES)
    z = Z0
    block = Mat(RES["Concrete"], top=0.25, dark=0.4)
    # gantry crane behind and over the stacks
    for (x, y) in ((14, 14), (14, 106)):
        iso.box(x - 3, y - 3, z, 6, 6, 64, Mat(STORAGES))
    iso.box(11, 11, z + 64, 6, 98, 6, Mat(STORAGES))
    heights = [[3, 2, 3], [2, 3, 1], [1, 2, 2]]
    for i in range(3):
        for j in range(3):
            x = 30 + i * 27
            y = 24 + j * 28
            n = heights[i][j]
            iso.box(x - 2, y - 2, z, 24, 24, 2, Mat("#7a5a3a"))
            for k in range(n):
                bb = iso.box(x, y, z + 2 + k * 12, 20, 20, 11, block)
                bb.left.line(0, 5.5, 20, 5.5, darken(RES["Concrete"], 0.3), 0.7)
                bb.right.line(0, 5.5, 20, 5.5, darken(RES["Concrete"], 0.45), 0.7)
    iso.line3((14, 60, z + 64), (14, 60, z + 44), "#2a2f35", 1.2)
    iso.box(10, 56, z + 38, 8, 8, 6, Mat(POWER))
    for (x, y) in ((106, 14), (106, 106)):
        iso.box(x - 3, y - 3, z, 6, 6, 64, Mat(STORAGES))
    iso.box(11, 11, z + 64, 98, 6, 6, Mat(STORAGES))


@picture("storages/building_ironstorage")
def ironstorage(s, iso):
    slab(iso, STORAGES)
    z = Z0
    ingot = Mat(RES["Iron"], top=0.3, dark=0.45)
    # shelter at the back
    for x, y in ((14, 14), (104, 14), (14, 44), (104, 44)):
        iso.line3((x, y, z), (x, y, z + 40), "#6a7580", 2.4)
    iso.box(12, 12, z + 40, 96, 36, 4, Mat(STORAGES))
    for row, y in enumerate((20, 54, 82)):
        for col in range(3):
            x = 16 + col * 32
            layers = 3 if (row + col) % 2 == 0 else 2
            for k in range(layers):
                n = 3 - k
                for m in range(n):
                    bx = x + m * 9 + k * 4.5
                    iso.box(bx, y, z + k * 6, 8, 20, 6, ingot)


@picture("storages/building_toolstorage")
def toolstorage(s, iso):
    slab(iso, STORAGES)
    z = Z0
    x0, y0, w, d, h = 14, 14, 70, 86, 30
    b = block(iso, x0, y0, w, d, h, MET, STORAGES, reach=36)
    iso.prism_roof(x0 - 2, y0 - 2, z + h, w + 4, d + 4, 20, Mat(STORAGES), along="y")
    door(b.left, 20, 30, 22)
    for k in range(6):
        b.left.line(21, 3 + k * 3.3, 49, 3 + k * 3.3, "#49525a", 0.8)
    r = b.right
    r.rect(24, 8, 64, 24, "#ffffff")
    wrench = [(28, 14.5), (50, 14.5), (53, 11.5), (58, 11.5), (55, 15), (55, 18), (58, 21.5), (53, 21.5), (50, 18.5),
              (28, 18.5)]
    r.poly(wrench, STORAGES)
    for i, (gx, gy, zz) in enumerate(((92, 90, 0), (92, 102, 0), (92, 96, 10), (100, 76, 0))):
        crate(iso, gx, gy, z + zz, 11, Mat("#e0892f"), band=None)


@picture("storages/building_waterstorage")
def waterstorage(s, iso):
    slab(iso, STORAGES)
    z = Z0
    gx, gy = 60, 60
    cx, ty, rx, ry = column(iso, gx, gy, 40, 62, MET, cap=False, reach=40)
    for y in (ty + 15, ty + 31, ty + 47):
        iso.ring(cx, y, rx, ry, darken(METAL, 0.2), 1.2)
    iso.band(cx, ty + 4, ty + 9, rx, ry, STORAGES)
    # water sight glass
    gxs = cx - rx * 0.35
    s.rect(gxs - 4, ty + 14, 8, 44, rx=3, fill="#1b2733")
    s.rect(gxs - 2.5, ty + 28, 5, 29, rx=2, fill=s.linear([(0, "#9edcff"), (1, RES["Water"])]))
    iso.dome(gx, gy, z + 62, 40, 16, s.radial([(0, "#ffffff"), (0.5, METAL), (1, "#87919a")], 0.35, 0.2, 0.9))
    s.circle(cx, ty - 15, 4, fill=MET.left)
    # ladder up the side
    for k in range(16):
        y = ty + 60 - k * 4
        s.line(cx + rx * 0.62, y, cx + rx * 0.62 + 5, y - 0.5, stroke="#59636d", stroke_width=0.9)
    s.line(cx + rx * 0.62, ty + 62, cx + rx * 0.62, ty - 2, stroke="#59636d", stroke_width=1)
    s.line(cx + rx * 0.62 + 5, ty + 61, cx + rx * 0.62 + 5, ty - 3, stroke="#59636d", stroke_width=1)
    # a water drop emblem
    d = Path().M(cx + 10, ty + 24).C(cx + 4, ty + 32, cx + 2, ty + 36, cx + 2, ty + 39) \
        .C(cx + 2, ty + 44, cx + 18, ty + 44, cx + 18, ty + 39).C(cx + 18, ty + 36, cx + 16, ty + 32, cx + 10, ty + 24).Z()
    s.path(d, fill=RES["Water"])
    iso.pipe([(100, 60, z + 6), (112, 60, z + 6)], 4, "#bfc7ce")


def container(iso, x, y, z, length, depth, h, mat, end, along="x"):
    """A ribbed shipping container with a coloured end frame."""
    w, d = (length, depth) if along == "x" else (depth, length)
    b = iso.box(x, y, z, w, d, h, mat)
    long_face, end_face = (b.left, b.right) if along == "x" else (b.right, b.left)
    for u in range(3, int(long_face.length) - 1, 4):
        long_face.line(u, 1.5, u, h - 1.5, darken(mat.base, 0.22), 0.9)
    end_face.rect(0, 0, end_face.length, h, end)
    end_face.rect(2, 1.5, end_face.length - 2, h - 1.5, darken(end, 0.2))
    end_face.line(end_face.length / 2, 1.5, end_face.length / 2, h - 1.5, darken(end, 0.5), 0.9)
    return b


@picture("storages/building_foodstorage")
def foodstorage(s, iso):
    slab(iso, STORAGES)
    z = Z0
    white = Mat("#eef1f2", top=0.3, dark=0.3)
    iso.shadow(12, 14, 80, 64, 30, z)
    container(iso, 12, 14, z, 80, 26, 24, white, STORAGES)
    container(iso, 12, 44, z, 80, 26, 24, white, STORAGES)
    top = container(iso, 14, 28, z + 24, 76, 26, 24, white, STORAGES)
    # refrigeration units with their fans
    for gx in (30, 62):
        iso.box(gx - 8, 32, z + 48, 16, 18, 5, MET_DARK)
        fan(iso, gx, 41, z + 53.2, 7)
    # snowflake badge on the top container's side
    cxs, cys = top.left.at(56, 12)
    for k in range(3):
        a = math.radians(90 + k * 60)
        dx, dy = math.cos(a) * 8, math.sin(a) * 8
        s.line(cxs - dx, cys - dy, cxs + dx, cys + dy, stroke=STORAGES, stroke_width=2.4, stroke_linecap="round")
    s.circle(cxs, cys, 2.4, fill=STORAGES)
    # produce crates
    green = Mat("#5aa84a")
    for gx, gy, zz in ((24, 86, 0), (24, 98, 0), (36, 92, 0), (26, 92, 9), (96, 92, 0), (96, 80, 0), (96, 86, 9)):
        crate(iso, gx, gy, z + zz, 10, green)
        cx, cy = iso.p(gx + 5, gy + 5, z + zz + 8.7)
        for dx in (-3, 1, 4):
            s.circle(cx + dx, cy - 1, 1.8, fill="#ff6a3d" if dx < 0 else "#b7e34a")


@picture("storages/building_oxygenstoragetank")
def oxygenstorage(s, iso):
    slab(iso, STORAGES)
    z = Z0
    cx, cy = sphere_tank(iso, 60, 60, z, 50, "#b5e6f6", band=STORAGES)
    # O2 marking on the ball
    s.circle(cx - 12, cy - 20, 9, fill="none", stroke="#1f5f8a", stroke_width=4)
    s.path(Path().M(cx + 1, cy - 21).Q(cx + 4, cy - 27, cx + 8, cy - 24).Q(cx + 11, cy - 21, cx + 1, cy - 12)
           .L(cx + 11, cy - 12), fill="none", stroke="#1f5f8a", stroke_width=2.6, stroke_linejoin="round")
    iso.pipe([(60, 60, z + 4), (104, 96, z + 4)], 4, "#bfc7ce")
    iso.box(98, 92, z, 12, 12, 12, MET_DARK)


@picture("storages/building_hydrogenstoragetank")
def hydrogenstorage(s, iso):
    slab(iso, STORAGES)
    z = Z0
    white = Mat("#f1f3f5", top=0.25, dark=0.32)
    for gy in (38, 82):
        iso.shadow(12, gy - 16, 92, 30, 20, z)
        for x in (24, 88):
            iso.box(x - 4, gy - 12, z, 8, 24, 12, Mat(STORAGES))
        c0, c1, e = iso.capsule(14, gy, z + 26, 90, 20, white)
        for t in (0.12, 0.2):
            px, py = c0[0] + (c1[0] - c0[0]) * t, c0[1] + (c1[1] - c0[1]) * t
            s.line(px - e[0], py - e[1], px + e[0], py + e[1], stroke=STORAGES, stroke_width=5)
        # H2 marking towards the near end
        px, py = c0[0] + (c1[0] - c0[0]) * 0.55, c0[1] + (c1[1] - c0[1]) * 0.55 - 10
        s.line(px - 7, py - 6, px - 7, py + 6, stroke="#2c5f90", stroke_width=2.6)
        s.line(px + 1, py - 2, px + 1, py + 10, stroke="#2c5f90", stroke_width=2.6)
        s.line(px - 7, py + 1, px + 1, py + 5, stroke="#2c5f90", stroke_width=2.6)
        s.path(Path().M(px + 5, py + 3).Q(px + 8, py - 1, px + 10, py + 2).L(px + 5, py + 10).L(px + 11, py + 12),
               fill="none", stroke="#2c5f90", stroke_width=1.8)
    iso.pipe([(104, 38, z + 26), (112, 38, z + 26), (112, 82, z + 26), (104, 82, z + 26)], 3, "#bfc7ce")


@picture("storages/building_fuelstorage")
def fuelstorage(s, iso):
    slab(iso, STORAGES)
    z = Z0
    for bb in (iso.box(10, 10, z, 100, 6, 8, MET), iso.box(10, 16, z, 6, 94, 8, MET)):
        trim(bb, STORAGES, 2, 6)
    iso.pipe([(80, 38, z + 6), (60, 60, z + 6), (38, 80, z + 6)], 3.5, "#bfc7ce")
    for gx, gy, r in ((80, 36, 21), (36, 80, 21)):
        iso.shadow_round(gx, gy, r, 26, z)
        h = 50
        cx, ty, rx, ry = iso.cylinder(gx, gy, z, r, h, MET, cap=False)
        # hazard band: dark ring with slanted orange stripes
        y0, y1 = ty + 16, ty + 28
        iso.band(cx, y0, y1, rx, ry, "#262626")
        for k in range(-5, 6):
            x = cx + k * rx / 5.5
            if abs(x - cx) < rx - 3:
                drop = ry * math.sqrt(max(0.0, 1 - ((x - cx) / rx) ** 2))
                s.polygon([(x - 2, y1 + drop), (x + 2.5, y1 + drop), (x + 6.5, y0 + drop), (x + 2, y0 + drop)],
                          fill="#ff8a2a")
        iso.band(cx, ty + 4, ty + 8, rx, ry, STORAGES)
        iso.dome(gx, gy, z + h, r, 9, s.radial([(0, "#ffffff"), (0.6, METAL), (1, "#8a949d")], 0.35, 0.3, 0.8))
        s.rect(cx - 3, ty - 12, 6, 6, fill=MET.right)
        flame(s, cx, ty + 44, 11)
    f1 = iso.box(16, 104, z, 94, 6, 8, MET)
    f2 = iso.box(104, 16, z, 6, 88, 8, MET)
    for bb in (f1, f2):
        trim(bb, STORAGES, 2, 6)


@picture("storages/building_panteniteorestorage")
def panteniteorestorage(s, iso):
    slab(iso, STORAGES)
    z = Z0
    ore = RES["PanteniteOre"]
    for gx, gy in ((16, 16), (64, 16), (16, 64), (64, 64)):
        b = iso.box(gx, gy, z, 40, 40, 22, MET)
        trim(b, STORAGES)
        b.top_rect(3, 3, 37, 37, darken(ore, 0.6), dz=0.1)
        pile(iso, gx + 20, gy + 20, z + 22, 14, 10, ore, seed=int(gx + gy), chunks=9)
        for f in (b.left, b.right):
            f.rect(6, 5, 34, 9, darken(STORAGES, 0.2))
            for u in range(8, 34, 6):
                f.rect(u, 5.5, u + 3, 8.5, ore)


@picture("storages/building_pantenitestorage")
def pantenitestorage(s, iso):
    slab(iso, STORAGES)
    z = Z0
    v = iso.box(16, 16, z, 88, 88, 24, MET_DARK)
    trim(v, STORAGES)
    for f in (v.left, v.right):
        for u in range(6, 86, 20):
            f.rect(u, 3, u + 14, 16, darken(METAL, 0.35))
            f.rect(u + 1, 4, u + 13, 15, darken(METAL, 0.15))
    # vault wheel
    cx, cy = v.left.at(44, 10)
    s.circle(cx, cy, 7, fill=STORAGES)
    s.circle(cx, cy, 4.5, fill=darken(STORAGES, 0.4))
    # glass case of glowing crystals
    gx, gy = 60, 60
    cx, ty, rx, ry = iso.cylinder(gx, gy, z + 24, 30, 6, MET)
    iso.band(cx, ty + 1.5, ty + 4, rx, ry, STORAGES)
    base = ty
    glow_blob(s, cx, base - 16, 40, RES["Pantenite"], 0.55)
    for dx, dy, h, lean in ((-16, -2, 22, -0.2), (-5, 2, 36, 0.02), (9, -1, 28, 0.18), (19, 3, 16, 0.3),
                            (-24, 4, 12, -0.35), (2, 6, 14, 0.1)):
        crystal(s, cx + dx, base + dy, h, RES["Pantenite"], lean)
    grx, gry = iso.ellipse_r(26)
    s.path(Path().M(cx - grx, base - 44).L(cx - grx, base).A(grx, gry, 0, 0, 0, cx + grx, base).L(cx + grx, base - 44).Z(),
           fill=s.linear([(0, "#ffffff", 0.12), (0.2, "#ffffff", 0.4), (0.32, "#ffffff", 0.08), (1, "#c9a0ff", 0.15)],
                         0, 0, 1, 0))
    s.ellipse(cx, base - 44, grx, gry, fill="#e9dcff", fill_opacity=0.35, stroke="#ffffff", stroke_width=1,
              stroke_opacity=0.6)


# ---------------------------------------------------------------- site, empty slot, locked entry

@picture("building_construction")
def construction(s, iso):
    z = Z0
    a = 3.0
    b = iso.box(a, a, 0, 114, 114, z, Mat("#7d776f", top=0.15, dark=0.42))
    iso.hazard_band(b.left, 1, 5, n=10)
    iso.hazard_band(b.right, 1, 5, n=10)
    # half-built walls
    iso.box(16, 16, z, 80, 6, 22, Mat("#a9a49c"))
    iso.box(16, 22, z, 6, 74, 14, Mat("#a9a49c"))
    # scaffold frame
    frame = "#e0a030"
    x0, y0, x1, y1, zt = 20, 20, 92, 92, 52
    for x, y in ((x0, y0), (x1, y0), (x0, y1), (x1, y1)):
        iso.line3((x, y, z), (x, y, z + zt), frame, 2)
    for zz in (z + 18, z + 36, z + zt):
        iso.polyline3([(x0, y1, zz), (x1, y1, zz), (x1, y0, zz)], frame, 1.6)
        iso.polyline3([(x0, y1, zz), (x0, y0, zz), (x1, y0, zz)], frame, 1.2, stroke_opacity=0.7)
    iso.line3((x0, y1, z), (x1, y1, z + 36), frame, 1.0)
    iso.line3((x1, y1, z), (x1, y0, z + 36), frame, 1.0)
    for zz in (z + 18, z + 36):  # planks
        iso.poly3([(x0, y1 - 6, zz), (x1, y1 - 6, zz), (x1, y1, zz), (x0, y1, zz)], fill="#9a6a3a")
    # tower crane
    iso.lattice(96, 16, z, 10, 112, 8, POWER, 1.1, 0.0)
    mx, my = iso.p(101, 21, z + 112)
    s.line(mx - 70, my + 20, mx + 28, my - 8, stroke=darken(POWER, 0.3), stroke_width=4.5)
    s.line(mx - 70, my + 19, mx + 28, my - 9, stroke=POWER, stroke_width=2.4)
    s.line(mx, my - 16, mx - 70, my + 20, stroke="#5a5a5a", stroke_width=0.9)
    s.line(mx, my - 16, mx + 28, my - 8, stroke="#5a5a5a", stroke_width=0.9)
    s.line(mx, my - 16, mx, my, stroke=POWER, stroke_width=2)
    s.rect(mx + 18, my - 12, 12, 9, fill="#6a6a6a")
    hx, hy = mx - 50, my + 14
    s.line(hx, hy, hx, hy + 44, stroke="#3a3a3a", stroke_width=0.9)
    s.rect(hx - 8, hy + 44, 16, 9, fill="#a9a49c")
    # cones and a pallet
    for gx, gy in ((30, 108), (60, 110), (108, 72)):
        cx, cy = iso.p(gx, gy, z)
        s.polygon([(cx - 4, cy), (cx + 4, cy), (cx, cy - 11)], fill="#ff7a1e")
        s.rect(cx - 2.4, cy - 6, 4.8, 2, fill="#ffffff")
    crate(iso, 64, 96, z, 12, Mat("#b9874a"))


@picture("Building_empty")
def empty(s, iso):
    d = iso.proj([(6, 6, 0), (114, 6, 0), (114, 114, 0), (6, 114, 0)])
    s.polygon(d, fill="#ffffff", fill_opacity=0.03, stroke="#ffe9c8", stroke_opacity=0.22, stroke_width=1.5)
    for (x, y) in ((6, 6), (114, 6), (114, 114), (6, 114)):
        cx, cy = iso.p(x, y, 0)
        s.circle(cx, cy, 1.5, fill="#ffe9c8", fill_opacity=0.35)


@picture("building_locked")
def locked(s, iso):
    z = Z0
    shade = Mat("#3a4450", top=0.12, dark=0.3)
    iso.box(3, 3, 0, 114, 114, z, shade, edge=False)
    iso.box(18, 30, z, 60, 70, 40, shade, edge=False)
    iso.box(70, 22, z, 34, 34, 64, shade, edge=False)
    iso.dome(40, 62, z + 40, 16, 20, shade.top)
    # padlock
    cx, cy = 120, 206
    s.path(Path().M(cx - 18, cy - 8).L(cx - 18, cy - 24).A(18, 18, 0, 0, 1, cx + 18, cy - 24).L(cx + 18, cy - 8),
           fill="none", stroke="#1a2027", stroke_width=13)
    s.path(Path().M(cx - 18, cy - 8).L(cx - 18, cy - 24).A(18, 18, 0, 0, 1, cx + 18, cy - 24).L(cx + 18, cy - 8),
           fill="none", stroke=s.linear([(0, "#e9edf0"), (1, "#8e98a1")], 0, 0, 1, 0), stroke_width=8)
    s.path(Path().rrect(cx - 30, cy - 10, 60, 48, 8), fill=s.linear([(0, "#ffd76a"), (1, "#c8901e")]),
           stroke="#1a2027", stroke_width=3)
    s.path(Path().circle(cx, cy + 8, 6).M(cx - 3, cy + 10).L(cx + 3, cy + 10).L(cx + 4, cy + 26).L(cx - 4, cy + 26).Z(),
           fill="#3a2a10")


# Pictures under "Sprites/building" other than the catalogue's: the construction site, last.
SITE = "building_construction"
BUILDINGS_DIR_EXTRA = ("Building_empty", "building_locked")
