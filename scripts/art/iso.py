"""Isometric (2:1) drawing helpers shared by every building, ship and terrain piece.

World units: a slot spans x and y from 0 to 120; z is height in screen pixels. x runs towards
the lower right of the screen, y towards the lower left. Light comes from the top left, so a
volume shows a lit top, a mid-tone left face (the y-max side) and a dark right face (the x-max
side); shadows fall towards +x.
"""

import math

from palette import darken, lighten, mix, SHADOW
from svg import Path

SQ2 = math.sqrt(2.0)


class Mat:
    """A surface colour with its three lit faces."""

    def __init__(self, base, top=0.30, dark=0.40, glow=None):
        self.base = base
        self.top = lighten(base, top)
        self.left = base
        self.right = darken(base, dark)
        self.glow = glow

    def top_fill(self, s):
        return s.linear([(0, lighten(self.top, 0.18)), (1, self.top)], 0, 0, 1, 1)

    def left_fill(self, s):
        return s.linear([(0, lighten(self.left, 0.10)), (1, darken(self.left, 0.12))])

    def right_fill(self, s):
        return s.linear([(0, lighten(self.right, 0.06)), (1, darken(self.right, 0.18))])

    def cyl_fill(self, s):
        """Horizontal shading of a round body: mid left, highlight, dark right."""
        return s.linear([(0, self.left), (0.28, lighten(self.top, 0.12)), (0.55, mix(self.left, self.right, 0.3)),
                         (1, darken(self.right, 0.1))], 0, 0, 1, 0)


class Face:
    """Maps face-local (u, v) to world points: u along the face, v up."""

    def __init__(self, iso, origin, udir, length, height):
        self.iso = iso
        self.o = origin
        self.ud = udir
        self.length = length
        self.height = height

    def w(self, u, v):
        x, y, z = self.o
        return (x + self.ud[0] * u, y + self.ud[1] * u, z + v)

    def quad(self, u0, v0, u1, v1):
        return [self.w(u0, v0), self.w(u1, v0), self.w(u1, v1), self.w(u0, v1)]

    def rect(self, u0, v0, u1, v1, fill, **a):
        self.iso.poly3(self.quad(u0, v0, u1, v1), fill=fill, **a)

    def line(self, u0, v0, u1, v1, stroke, width=1.0, **a):
        self.iso.line3(self.w(u0, v0), self.w(u1, v1), stroke, width, **a)

    def poly(self, points_uv, fill, **a):
        self.iso.poly3([self.w(u, v) for u, v in points_uv], fill=fill, **a)

    def at(self, u, v):
        return self.iso.p(*self.w(u, v))

    def windows(self, cols, rows, u0, v0, u1, v1, fill, gap=0.35, frame=None):
        """A grid of windows filling [u0,u1] x [v0,v1]; gap is the share of space between them."""
        cw = (u1 - u0) / cols
        rh = (v1 - v0) / rows
        for c in range(cols):
            for r in range(rows):
                a = u0 + c * cw + cw * gap / 2
                b = v0 + r * rh + rh * gap / 2
                if frame:
                    self.rect(a - 0.8, b - 0.8, a + cw * (1 - gap) + 0.8, b + rh * (1 - gap) + 0.8, frame)
                self.rect(a, b, a + cw * (1 - gap), b + rh * (1 - gap), fill)


class Box:
    def __init__(self, iso, x, y, z, w, d, h):
        self.iso, self.x, self.y, self.z, self.wd, self.d, self.h = iso, x, y, z, w, d, h
        # left face: y = y + d, u from the left corner to the front corner (along +x)
        self.left = Face(iso, (x, y + d, z), (1, 0), w, h)
        # right face: x = x + w, u from the front corner to the right corner (along -y)
        self.right = Face(iso, (x + w, y + d, z), (0, -1), d, h)
        # top face: u along +x, v along +y (v is not height here)
        self.top_z = z + h

    def top_point(self, u, v, dz=0.0):
        return (self.x + u, self.y + v, self.top_z + dz)

    def top_rect(self, u0, v0, u1, v1, fill, dz=0.2, **a):
        t = self.top_point
        self.iso.poly3([t(u0, v0, dz), t(u1, v0, dz), t(u1, v1, dz), t(u0, v1, dz)], fill=fill, **a)


class Iso:
    def __init__(self, svg, ox=120.0, oy=200.0):
        self.s = svg
        self.ox = ox
        self.oy = oy

    def p(self, x, y, z=0.0):
        return (self.ox + x - y, self.oy + (x + y) / 2.0 - z)

    def proj(self, points3):
        return [self.p(*q) for q in points3]

    def poly3(self, points3, **a):
        self.s.polygon(self.proj(points3), **a)

    def line3(self, a3, b3, stroke, width=1.0, **a):
        (x1, y1), (x2, y2) = self.p(*a3), self.p(*b3)
        a.setdefault("stroke_linecap", "round")
        self.s.line(x1, y1, x2, y2, stroke=stroke, stroke_width=width, **a)

    def polyline3(self, points3, stroke, width=1.0, **a):
        a.setdefault("stroke_linecap", "round")
        a.setdefault("stroke_linejoin", "round")
        self.s.polyline(self.proj(points3), stroke=stroke, stroke_width=width, **a)

    # ground marks
    LIMIT = (3.0, 117.0)  # shadows stay on the foundation

    def _clamp(self, q):
        lo, hi = self.LIMIT
        return (min(hi, max(lo, q[0])), min(hi, max(lo, q[1])), q[2])

    def shadow(self, x, y, w, d, reach, z=0.0, opacity=0.32):
        """Soft shadow of a volume standing on [x,x+w]x[y,y+d], cast towards +x."""
        s = self.s
        for k, op in ((1.0, 0.55), (0.55, 0.6)):
            r = reach * k
            q = [(x, y, z), (x + w + r, y + r * 0.25, z), (x + w + r, y + d + r * 0.25, z), (x, y + d, z)]
            s.polygon(self.proj([self._clamp(v) for v in q]), fill=SHADOW, fill_opacity=opacity * op)

    def shadow_round(self, gx, gy, r, reach, z=0.0, opacity=0.32):
        cx, cy = gx + reach * 0.45, gy + reach * 0.1
        rr = r + reach * 0.25
        q = [(cx + rr * math.cos(t * math.pi / 12), cy + rr * math.sin(t * math.pi / 12), z) for t in range(24)]
        self.s.polygon(self.proj([self._clamp(v) for v in q]), fill=SHADOW, fill_opacity=opacity * 0.8)

    # volumes
    def box(self, x, y, z, w, d, h, mat, edge=True):
        s = self.s
        b = Box(self, x, y, z, w, d, h)
        top = [(x, y, z + h), (x + w, y, z + h), (x + w, y + d, z + h), (x, y + d, z + h)]
        left = [(x, y + d, z), (x + w, y + d, z), (x + w, y + d, z + h), (x, y + d, z + h)]
        right = [(x + w, y + d, z), (x + w, y, z), (x + w, y, z + h), (x + w, y + d, z + h)]
        if h > 0:
            self.poly3(left, fill=mat.left_fill(s))
            self.poly3(right, fill=mat.right_fill(s))
        self.poly3(top, fill=mat.top_fill(s))
        if edge:
            self.polyline3([(x, y + d, z + h), (x + w, y + d, z + h), (x + w, y, z + h)],
                           lighten(mat.top, 0.45), 1.0, stroke_opacity=0.8)
            if h > 2:
                self.line3((x + w, y + d, z), (x + w, y + d, z + h), lighten(mat.left, 0.25), 0.8,
                           stroke_opacity=0.6)
        return b

    def prism_roof(self, x, y, z, w, d, h, mat, along="x"):
        """A gabled roof over [x,x+w]x[y,y+d]; the ridge runs along the given axis."""
        s = self.s
        if along == "x":
            ym = y + d / 2
            # left gable end is hidden; front slope faces +y, gable at x+w faces right
            self.poly3([(x, y + d, z), (x + w, y + d, z), (x + w, ym, z + h), (x, ym, z + h)], fill=mat.left_fill(s))
            self.poly3([(x, y, z), (x + w, y, z), (x + w, ym, z + h), (x, ym, z + h)], fill=mat.top_fill(s))
            self.poly3([(x + w, y + d, z), (x + w, y, z), (x + w, ym, z + h)], fill=mat.right_fill(s))
            self.line3((x, ym, z + h), (x + w, ym, z + h), lighten(mat.top, 0.4), 1.0)
        else:
            xm = x + w / 2
            self.poly3([(x, y, z), (x, y + d, z), (xm, y + d, z + h), (xm, y, z + h)], fill=mat.top_fill(s))
            self.poly3([(x + w, y, z), (x + w, y + d, z), (xm, y + d, z + h), (xm, y, z + h)],
                       fill=mat.right_fill(s))
            self.poly3([(x, y + d, z), (x + w, y + d, z), (xm, y + d, z + h)], fill=mat.left_fill(s))
            self.line3((xm, y, z + h), (xm, y + d, z + h), lighten(mat.top, 0.4), 1.0)

    def ellipse_r(self, r):
        rx = r * SQ2
        return rx, rx / 2

    def disc(self, gx, gy, z, r, fill, **a):
        cx, cy = self.p(gx, gy, z)
        rx, ry = self.ellipse_r(r)
        self.s.ellipse(cx, cy, rx, ry, fill=fill, **a)

    def cylinder(self, gx, gy, z, r, h, mat, cap=True, top_fill=None):
        """Upright cylinder centred on ground point (gx, gy); returns (cx, top_y, rx, ry)."""
        s = self.s
        cx, by = self.p(gx, gy, z)
        ty = by - h
        rx, ry = self.ellipse_r(r)
        d = Path().M(cx - rx, ty).L(cx - rx, by).A(rx, ry, 0, 0, 0, cx + rx, by).L(cx + rx, ty).Z()
        s.path(d, fill=mat.cyl_fill(s))
        if cap:
            s.ellipse(cx, ty, rx, ry, fill=top_fill or mat.top_fill(s))
            front = Path().M(cx - rx, ty).A(rx, ry, 0, 0, 0, cx + rx, ty)
            s.path(front, fill="none", stroke=lighten(mat.top, 0.4), stroke_width=1.0, stroke_opacity=0.8)
        return cx, ty, rx, ry

    def ring(self, cx, y, rx, ry, stroke, width=1.5, **a):
        """The front half of a horizontal ring around a round body."""
        self.s.path(Path().M(cx - rx, y).A(rx, ry, 0, 0, 0, cx + rx, y), fill="none", stroke=stroke,
                    stroke_width=width, **a)

    def band(self, cx, y0, y1, rx, ry, fill):
        """A coloured band around a round body between screen heights y0 (top) and y1."""
        d = Path().M(cx - rx, y0).L(cx - rx, y1).A(rx, ry, 0, 0, 0, cx + rx, y1).L(cx + rx, y0) \
            .A(rx, ry, 0, 0, 1, cx - rx, y0).Z()
        self.s.path(d, fill=fill)

    def dome(self, gx, gy, z, r, height, fill, rim=None):
        s = self.s
        cx, cy = self.p(gx, gy, z)
        rx, ry = self.ellipse_r(r)
        d = Path().M(cx - rx, cy).A(rx, ry, 0, 0, 0, cx + rx, cy).A(rx, height, 0, 0, 0, cx - rx, cy).Z()
        s.path(d, fill=fill)
        if rim:
            self.ring(cx, cy, rx, ry, rim, 2.0)
        return cx, cy, rx, ry

    def glass_dome(self, gx, gy, z, r, height, tint, rim):
        s = self.s
        cx, cy, rx, ry = self.dome(gx, gy, z, r, height,
                                   s.radial([(0, lighten(tint, 0.75)), (0.45, tint, 0.85),
                                             (1, darken(tint, 0.45), 0.95)], 0.35, 0.25, 0.85), rim)
        # a soft highlight near the top left
        s.ellipse(cx - rx * 0.35, cy - height * 0.62, rx * 0.22, height * 0.14, fill="#ffffff", fill_opacity=0.45,
                  transform=f"rotate(-28 {cx - rx * 0.35:.1f} {cy - height * 0.62:.1f})")
        return cx, cy, rx, ry

    def sphere(self, cx, cy, R, mat):
        s = self.s
        s.circle(cx, cy, R, fill=s.radial([(0, lighten(mat.top, 0.5)), (0.35, mat.top), (0.75, mat.left),
                                           (1, mat.right)], 0.36, 0.32, 0.72))
        return cx, cy

    def capsule(self, x0, y0, z, length, r, mat, along="x"):
        """A lying tank whose axis starts at ground point (x0, y0) at height z (axis height)."""
        s = self.s
        if along == "x":
            A, B = (-r, r / 2.0), (0.0, -r)
            end = (x0 + length, y0, z)
        else:
            A, B = (r, r / 2.0), (0.0, -r)
            end = (x0, y0 + length, z)
        c0 = self.p(x0, y0, z)
        c1 = self.p(*end)
        ax, ay = c1[0] - c0[0], c1[1] - c0[1]
        n = math.hypot(ax, ay)
        nx, ny = -ay / n, ax / n
        if ny < 0:
            nx, ny = -nx, -ny
        na = nx * A[0] + ny * A[1]
        nb = nx * B[0] + ny * B[1]
        t = math.atan2(nb, na)
        ex = math.cos(t) * A[0] + math.sin(t) * B[0]
        ey = math.cos(t) * A[1] + math.sin(t) * B[1]
        body = [(c0[0] - ex, c0[1] - ey), (c1[0] - ex, c1[1] - ey), (c1[0] + ex, c1[1] + ey),
                (c0[0] + ex, c0[1] + ey)]
        grad = s.linear([(0, lighten(mat.top, 0.2)), (0.3, mat.top), (0.65, mat.left), (1, mat.right)],
                        c0[0] - ex, c0[1] - ey, c0[0] + ex, c0[1] + ey, user_space=True)
        def cap(c):
            return [(c[0] + math.cos(a) * A[0] + math.sin(a) * B[0], c[1] + math.cos(a) * A[1] + math.sin(a) * B[1])
                    for a in (k * math.pi / 16 for k in range(32))]
        # far cap (only its outline shows, in the body's shading), body, near cap
        s.polygon(cap(c0), fill=grad)
        s.polygon(body, fill=grad)
        s.polygon(cap(c1), fill=s.radial([(0, lighten(mat.left, 0.3)), (0.7, mat.left), (1, darken(mat.left, 0.2))],
                                         0.4, 0.35, 0.7))
        return c0, c1, (ex, ey)

    def lattice(self, x, y, z, w, h, levels, stroke, width=1.4, taper=0.0):
        """An open lattice tower on a square footprint (w), tapering towards the top."""
        corners = lambda zz, k: [(x + k, y + k, zz), (x + w - k, y + k, zz), (x + w - k, y + w - k, zz),
                                 (x + k, y + w - k, zz)]
        rings = [corners(z + h * i / levels, taper * w * i / levels / 2) for i in range(levels + 1)]
        for i in range(levels):
            a, b = rings[i], rings[i + 1]
            for k in range(4):
                self.line3(a[k], b[k], stroke, width)
                self.line3(a[k], b[(k + 1) % 4], stroke, width * 0.6, stroke_opacity=0.8)
            for k in range(4):
                self.line3(b[k], b[(k + 1) % 4], stroke, width * 0.7)
        return rings[-1]

    def pipe(self, points3, width, color, **a):
        s = self.s
        p = self.proj(points3)
        s.polyline(p, stroke=darken(color, 0.45), stroke_width=width + 1.6, stroke_linecap="round",
                   stroke_linejoin="round", **a)
        s.polyline(p, stroke=color, stroke_width=width, stroke_linecap="round", stroke_linejoin="round", **a)
        hp = [(x - width * 0.12, y - width * 0.22) for x, y in p]
        s.polyline(hp, stroke=lighten(color, 0.5), stroke_width=max(0.8, width * 0.3), stroke_linecap="round",
                   stroke_linejoin="round", stroke_opacity=0.8)

    def light(self, x, y, r, color, glow=2.6):
        s = self.s
        s.circle(x, y, r * glow, fill=s.radial([(0, color, 0.55), (1, color, 0.0)]))
        s.circle(x, y, r, fill=lighten(color, 0.55))

    def antenna(self, gx, gy, z, h, color, tip="#ff4040"):
        bx, by = self.p(gx, gy, z)
        self.s.line(bx, by, bx, by - h, stroke=darken(color, 0.3), stroke_width=2.2, stroke_linecap="round")
        self.s.line(bx - 0.5, by, bx - 0.5, by - h, stroke=lighten(color, 0.3), stroke_width=0.8)
        for k in (0.45, 0.7):
            self.s.line(bx - 4, by - h * k, bx + 4, by - h * k + 2, stroke=darken(color, 0.2), stroke_width=1.2)
        self.light(bx, by - h - 1, 1.8, tip)

    def dish(self, cx, cy, r, angle, mat):
        """A parabolic dish seen from its front, tilted by angle degrees."""
        s = self.s
        s.line(cx, cy + r * 0.3, cx + 2, cy + r * 1.3, stroke=darken(mat.left, 0.35), stroke_width=3)
        with s.group(transform=f"rotate({angle} {cx:.1f} {cy:.1f})"):
            s.ellipse(cx, cy, r, r * 0.55, fill=s.radial([(0, mat.right), (0.7, mat.left), (1, mat.top)], 0.45, 0.55,
                                                          0.6))
            s.ellipse(cx, cy, r, r * 0.55, fill="none", stroke=lighten(mat.top, 0.3), stroke_width=1.2)
            s.line(cx, cy, cx, cy - r * 0.8, stroke=darken(mat.left, 0.3), stroke_width=1.4)
            s.circle(cx, cy - r * 0.82, 1.8, fill=mat.top)

    def hazard_band(self, face, v0, v1, n=6, color="#f4c21f"):
        """Yellow and black diagonal stripes across a face."""
        face.rect(0, v0, face.length, v1, "#262626")
        step = face.length / n
        hgt = v1 - v0
        for i in range(n):
            u = i * step
            self.poly3([face.w(u, v0), face.w(min(face.length, u + step / 2), v0),
                        face.w(min(face.length, u + step / 2 + hgt * 0.4), v1), face.w(min(face.length, u + hgt * 0.4), v1)],
                       fill=color)
