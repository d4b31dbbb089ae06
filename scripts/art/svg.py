"""A small SVG writer limited to what the game's rasteriser draws.

Only path, rect, circle, ellipse, line, polyline, polygon, g, fill/stroke/opacity,
transform and linear/radial gradients placed in <defs>. No text, filters, masks,
clip paths, patterns, <use> or CSS.
"""

import contextlib
import os


def num(v):
    """Short, stable number text (two decimals at most)."""
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def pts(points):
    return " ".join(f"{num(x)},{num(y)}" for x, y in points)


def _attr_text(attrs):
    out = []
    for k, v in attrs.items():
        if v is None:
            continue
        name = k.rstrip("_").replace("_", "-")
        if isinstance(v, float):
            v = num(v)
        out.append(f'{name}="{v}"')
    return " ".join(out)


class Path:
    """Builds the d attribute of a path."""

    def __init__(self):
        self.parts = []

    def M(self, x, y):
        self.parts.append(f"M{num(x)} {num(y)}")
        return self

    def L(self, x, y):
        self.parts.append(f"L{num(x)} {num(y)}")
        return self

    def C(self, x1, y1, x2, y2, x, y):
        self.parts.append(f"C{num(x1)} {num(y1)} {num(x2)} {num(y2)} {num(x)} {num(y)}")
        return self

    def Q(self, x1, y1, x, y):
        self.parts.append(f"Q{num(x1)} {num(y1)} {num(x)} {num(y)}")
        return self

    def A(self, rx, ry, rot, large, sweep, x, y):
        self.parts.append(f"A{num(rx)} {num(ry)} {num(rot)} {int(large)} {int(sweep)} {num(x)} {num(y)}")
        return self

    def Z(self):
        self.parts.append("Z")
        return self

    def poly(self, points, close=True):
        for i, (x, y) in enumerate(points):
            (self.M if i == 0 else self.L)(x, y)
        if close:
            self.Z()
        return self

    def circle(self, cx, cy, r):
        """A full circle as two arcs (lets circles join other subpaths, e.g. holes)."""
        return self.M(cx - r, cy).A(r, r, 0, 0, 0, cx + r, cy).A(r, r, 0, 0, 0, cx - r, cy).Z()

    def ellipse(self, cx, cy, rx, ry):
        return self.M(cx - rx, cy).A(rx, ry, 0, 0, 0, cx + rx, cy).A(rx, ry, 0, 0, 0, cx - rx, cy).Z()

    def rrect(self, x, y, w, h, r):
        r = min(r, w / 2, h / 2)
        return (self.M(x + r, y).L(x + w - r, y).A(r, r, 0, 0, 1, x + w, y + r)
                .L(x + w, y + h - r).A(r, r, 0, 0, 1, x + w - r, y + h)
                .L(x + r, y + h).A(r, r, 0, 0, 1, x, y + h - r)
                .L(x, y + r).A(r, r, 0, 0, 1, x + r, y).Z())

    def __str__(self):
        return " ".join(self.parts)


class Svg:
    def __init__(self, width, height):
        self.width = width
        self.height = height
        self._defs = []
        self._grads = {}
        self._body = []
        self._indent = 1

    # paint servers
    def _stops(self, stops):
        out = []
        for s in stops:
            off, col = s[0], s[1]
            op = s[2] if len(s) > 2 else None
            a = f'<stop offset="{num(off)}" stop-color="{col}"'
            if op is not None and op < 1:
                a += f' stop-opacity="{num(op)}"'
            out.append(a + "/>")
        return "".join(out)

    def _grad(self, kind, stops, geometry, user_space, xform=None):
        key = (kind, tuple(tuple(s) for s in stops), geometry, user_space, xform)
        gid = self._grads.get(key)
        if gid is None:
            gid = f"g{len(self._grads)}"
            self._grads[key] = gid
            # bounding-box coordinates go out as percentages: nanosvg reads bare numbers as pixels
            geo = " ".join(f'{k}="{num(v) if user_space else num(v * 100) + "%"}"' for k, v in geometry)
            units = ' gradientUnits="userSpaceOnUse"' if user_space else ""
            if xform:
                units += f' gradientTransform="{xform}"'
            self._defs.append(f'<{kind} id="{gid}" {geo}{units}>{self._stops(stops)}</{kind}>')
        return f"url(#{gid})"

    def linear(self, stops, x1=0.0, y1=0.0, x2=0.0, y2=1.0, user_space=False):
        """Linear gradient; coordinates are fractions of the shape's box unless user_space."""
        return self._grad("linearGradient", stops,
                          (("x1", float(x1)), ("y1", float(y1)), ("x2", float(x2)), ("y2", float(y2))), user_space)

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, user_space=False):
        return self._grad("radialGradient", stops,
                          (("cx", float(cx)), ("cy", float(cy)), ("r", float(r))), user_space)

    def radial_ellipse(self, stops, cx, cy, rx, ry):
        """A radial gradient stretched to an ellipse, in user space."""
        return self._grad("radialGradient", stops, (("cx", 0.0), ("cy", 0.0), ("r", float(rx))), True,
                          f"matrix(1 0 0 {num(ry / rx)} {num(cx)} {num(cy)})")

    # elements
    def el(self, tag, **attrs):
        self._body.append("  " * self._indent + f"<{tag} {_attr_text(attrs)}/>")

    def path(self, d, **attrs):
        self.el("path", d=str(d), **attrs)

    def polygon(self, points, **attrs):
        self.el("polygon", points=pts(points), **attrs)

    def polyline(self, points, **attrs):
        attrs.setdefault("fill", "none")
        self.el("polyline", points=pts(points), **attrs)

    def line(self, x1, y1, x2, y2, **attrs):
        self.el("line", x1=float(x1), y1=float(y1), x2=float(x2), y2=float(y2), **attrs)

    def rect(self, x, y, w, h, rx=None, **attrs):
        self.el("rect", x=float(x), y=float(y), width=float(w), height=float(h),
                rx=None if rx is None else float(rx), **attrs)

    def circle(self, cx, cy, r, **attrs):
        self.el("circle", cx=float(cx), cy=float(cy), r=float(r), **attrs)

    def ellipse(self, cx, cy, rx, ry, **attrs):
        self.el("ellipse", cx=float(cx), cy=float(cy), rx=float(rx), ry=float(ry), **attrs)

    @contextlib.contextmanager
    def group(self, transform=None, **attrs):
        self._body.append("  " * self._indent + f"<g {_attr_text(dict(transform=transform, **attrs))}>")
        self._indent += 1
        try:
            yield self
        finally:
            self._indent -= 1
            self._body.append("  " * self._indent + "</g>")

    def text(self):
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{num(self.width)}" height="{num(self.height)}" '
                f'viewBox="0 0 {num(self.width)} {num(self.height)}">')
        defs = ""
        if self._defs:
            defs = "  <defs>\n" + "".join(f"    {d}\n" for d in self._defs) + "  </defs>\n"
        return head + "\n" + defs + "\n".join(self._body) + "\n</svg>\n"

    def save(self, path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(self.text())
