"""Interface pictures: panels, buttons, tabs, banners, the message box, trade cards and title buttons.

Panels and cards are drawn for nine-slice scaling: plain corners of at most 24 pixels and edges
that repeat along their length.
"""

import math

import glyphs
from palette import RED, UI_BG, UI_EDGE, darken, lighten
from parts import gear_points
from svg import Path, Svg

HUD_FACE = "#1f6f8c"
WHITE = "#f4fbff"


# ---------------------------------------------------------------- panels

def panel():
    s = Svg(128, 128)
    s.path(Path().rrect(1.5, 1.5, 125, 125, 16), fill=UI_BG, fill_opacity=0.86, stroke=UI_EDGE, stroke_width=2.5,
           stroke_opacity=0.9)
    s.path(Path().rrect(6, 6, 116, 116, 12), fill="none", stroke=UI_EDGE, stroke_width=1, stroke_opacity=0.18)
    return s


def message_box():
    s = Svg(160, 160)
    s.path(Path().rrect(2, 2, 156, 156, 18), fill=s.linear([(0, "#16324a", 0.94), (0.35, UI_BG, 0.92),
                                                             (1, "#070d14", 0.94)]),
           stroke=UI_EDGE, stroke_width=3.5)
    s.path(Path().rrect(8, 8, 144, 144, 13), fill="none", stroke="#ffffff", stroke_width=1, stroke_opacity=0.12)
    return s


# ---------------------------------------------------------------- text buttons (raised and pressed)

BUTTON_COLOURS = {"": ("#2aa9cf", "#0f4e66"), "_green": ("#45d46a", "#17692f"), "_amber": ("#f2b33a", "#8a5710"),
                  "_plain": ("#ffffff", "#b9c2ca")}


def text_button(kind, pressed):
    top, low = BUTTON_COLOURS[kind]
    s = Svg(320, 112)
    lip = 10
    if pressed:
        y = lip - 2
        s.path(Path().rrect(4, y + 2, 312, 96, 22), fill="#000000", fill_opacity=0.35)
        s.path(Path().rrect(4, y, 312, 96, 22), fill=s.linear([(0, darken(low, 0.15)), (1, darken(top, 0.2))]),
               stroke=darken(low, 0.5), stroke_width=3)
        s.path(Path().rrect(9, y + 4, 302, 20, 12), fill="#000000", fill_opacity=0.22)
    else:
        s.path(Path().rrect(4, lip + 2, 312, 96, 22), fill="#000000", fill_opacity=0.35)
        s.path(Path().rrect(4, lip, 312, 96, 22), fill=darken(low, 0.25))
        s.path(Path().rrect(4, 0, 312, 96, 22), fill=s.linear([(0, lighten(top, 0.25)), (0.55, top), (1, low)]),
               stroke=darken(low, 0.5), stroke_width=3)
        s.path(Path().rrect(12, 6, 296, 30, 15), fill="#ffffff", fill_opacity=0.22)
    return s


# ---------------------------------------------------------------- round icon buttons

def disc(s, face=HUD_FACE, edge=UI_EDGE, dim=False, size=128):
    c = size / 2
    k = size / 128
    s.circle(c, c + 4 * k, 58 * k, fill="#000000", fill_opacity=0.35)
    s.circle(c, c, 58 * k, fill=s.linear([(0, "#13202c"), (1, "#05090e")]), stroke=edge,
             stroke_width=3 * k, stroke_opacity=0.5 if dim else 1)
    top = lighten(face, 0.3) if not dim else "#5b6670"
    low = darken(face, 0.4) if not dim else "#262c33"
    s.circle(c, c - 2 * k, 49 * k, fill=s.linear([(0, top), (1, low)]))
    s.ellipse(c, c - 26 * k, 34 * k, 16 * k, fill="#ffffff", fill_opacity=0.16)


def with_shadow(s, draw):
    """Draws a white glyph with a soft dark offset under it."""
    with s.group(transform="translate(0 3)", opacity=0.35):
        draw("#000000")
    draw(WHITE)


def g_close(s, c):
    for a, b in (((42, 42), (86, 86)), ((86, 42), (42, 86))):
        s.line(a[0], a[1], b[0], b[1], stroke=c, stroke_width=14, stroke_linecap="round")


def g_plus(s, c):
    s.line(64, 34, 64, 94, stroke=c, stroke_width=16, stroke_linecap="round")
    s.line(34, 64, 94, 64, stroke=c, stroke_width=16, stroke_linecap="round")


def g_check(s, c):
    s.polyline([(36, 66), (56, 86), (94, 44)], stroke=c, stroke_width=14, stroke_linecap="round",
               stroke_linejoin="round")


def g_build(s, c):
    # a hammer with a plus badge
    with s.group(transform="rotate(-40 60 66)"):
        s.rect(54, 50, 12, 52, rx=5, fill=c)
        s.path(Path().M(34, 32).L(86, 32).L(86, 54).L(44, 54).L(34, 46).Z(), fill=c)
    s.circle(90, 88, 15, fill=c)
    s.line(90, 80, 90, 96, stroke=HUD_FACE if c != "#000000" else c, stroke_width=5, stroke_linecap="round")
    s.line(82, 88, 98, 88, stroke=HUD_FACE if c != "#000000" else c, stroke_width=5, stroke_linecap="round")


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    out = []
    for k in range(n * 2):
        r = r_out if k % 2 == 0 else r_in
        a = math.radians(rot + k * 180 / n)
        out.append((cx + math.cos(a) * r, cy + math.sin(a) * r))
    return out


def g_experience(s, c):
    s.polygon(star_points(64, 60, 34, 15), fill=c, stroke=c, stroke_width=4, stroke_linejoin="round")
    s.polyline([(48, 96), (64, 86), (80, 96)], stroke=c, stroke_width=7, stroke_linecap="round",
               stroke_linejoin="round")


def g_objectives(s, c):
    s.path(Path().rrect(36, 30, 56, 70, 8), fill="none", stroke=c, stroke_width=7)
    s.rect(52, 24, 24, 12, rx=4, fill=c)
    for k in range(3):
        y = 50 + k * 15
        s.polyline([(44, y), (48, y + 4), (54, y - 3)], stroke=c, stroke_width=4, stroke_linecap="round",
                   stroke_linejoin="round")
        s.line(60, y, 82, y, stroke=c, stroke_width=5, stroke_linecap="round")


def g_alerts(s, c):
    d = Path().M(64, 26).C(44, 26, 40, 44, 40, 58).L(40, 78).L(32, 88).L(96, 88).L(88, 78).L(88, 58) \
        .C(88, 44, 84, 26, 64, 26).Z()
    s.path(d, fill=c, stroke=c, stroke_width=3, stroke_linejoin="round")
    s.circle(64, 96, 8, fill=c)
    s.circle(64, 24, 5, fill=c)


def heart_path(cx, cy, r):
    return (Path().M(cx, cy + r * 1.05).C(cx - r * 1.6, cy, cx - r * 1.2, cy - r * 1.15, cx, cy - r * 0.45)
            .C(cx + r * 1.2, cy - r * 1.15, cx + r * 1.6, cy, cx, cy + r * 1.05).Z())


def g_lifesupport(s, c):
    s.path(heart_path(64, 62, 34), fill=c)
    line = [(30, 62), (48, 62), (54, 50), (62, 76), (70, 56), (74, 62), (98, 62)]
    s.polyline(line, stroke=HUD_FACE if c != "#000000" else c, stroke_width=5.5, stroke_linecap="round",
               stroke_linejoin="round")


def g_resources(s, c):
    # an isometric crate
    top = [(64, 30), (96, 46), (64, 62), (32, 46)]
    s.polygon(top, fill=c)
    s.polygon([(32, 52), (60, 66), (60, 100), (32, 86)], fill=c, fill_opacity=0.85)
    s.polygon([(68, 66), (96, 52), (96, 86), (68, 100)], fill=c, fill_opacity=0.7)
    s.line(46, 38, 78, 54, stroke=HUD_FACE if c != "#000000" else c, stroke_width=4)


def g_settings(s, c):
    d = Path().poly(gear_points(64, 64, 36, 27, 8))
    d.circle(64, 64, 11)
    s.path(d, fill=c, fill_rule="evenodd", stroke=c, stroke_width=2, stroke_linejoin="round")


def g_reward(s, c):
    ribbon = HUD_FACE if c != "#000000" else c
    s.rect(32, 56, 64, 44, rx=4, fill=c)
    s.rect(28, 44, 72, 16, rx=4, fill=c)
    s.rect(59, 44, 10, 56, fill=ribbon)
    s.rect(28, 58, 72, 4, fill=ribbon)
    s.path(Path().M(64, 44).C(50, 22, 34, 34, 46, 44).Z(), fill=c)
    s.path(Path().M(64, 44).C(78, 22, 94, 34, 82, 44).Z(), fill=c)


def g_help_badge(s, c):
    s.circle(98, 30, 20, fill="#ffc93c", stroke="#7a5200", stroke_width=3)
    glyph_question(s, 98, 30, 22, "#3a2600", 4.5)


def glyph_question(s, cx, cy, h, col, width):
    top = cy - h / 2
    s.path(Path().M(cx - h * 0.3, top + h * 0.28).C(cx - h * 0.3, top - h * 0.05, cx + h * 0.34, top - h * 0.05,
                                                     cx + h * 0.34, top + h * 0.26)
           .C(cx + h * 0.34, top + h * 0.45, cx, top + h * 0.45, cx, top + h * 0.7),
           fill="none", stroke=col, stroke_width=width, stroke_linecap="round")
    s.circle(cx, top + h * 0.95, width * 0.6, fill=col)


def round_button(glyph, face=HUD_FACE, edge=UI_EDGE, dim=False):
    s = Svg(128, 128)
    disc(s, face, edge, dim)
    with_shadow(s, lambda c: glyph(s, c))
    return s


def help_button():
    s = Svg(128, 128)
    disc(s)
    s.circle(64, 62, 36, fill="#0b1520", fill_opacity=0.55)
    g_help_badge(s, None)
    return s


# ---------------------------------------------------------------- construction tabs

def g_tab_general(s, c):
    s.path(Path().M(30, 74).A(26, 24, 0, 0, 1, 82, 74).Z(), fill=c)
    s.rect(24, 74, 64, 10, rx=2, fill=c)
    s.rect(84, 54, 12, 30, rx=2, fill=c)
    s.line(90, 54, 90, 38, stroke=c, stroke_width=3)
    s.circle(90, 36, 4, fill=c)


def g_tab_miners(s, c):
    # a pickaxe
    s.line(40, 88, 80, 40, stroke=c, stroke_width=9, stroke_linecap="round")
    s.path(Path().M(52, 30).C(70, 20, 92, 30, 100, 50).C(88, 40, 74, 36, 60, 40).Z(), fill=c)
    s.path(Path().M(52, 30).C(44, 36, 40, 44, 40, 52).C(46, 44, 52, 40, 60, 40).Z(), fill=c)


def g_tab_factories(s, c):
    s.path(Path().poly([(24, 88), (24, 56), (42, 44), (42, 56), (60, 44), (60, 56), (78, 44), (78, 88)]), fill=c)
    s.rect(82, 30, 12, 58, fill=c)
    s.circle(92, 22, 5, fill=c, fill_opacity=0.7)
    s.circle(100, 14, 4, fill=c, fill_opacity=0.5)


def g_tab_storages(s, c):
    for x, y in ((30, 62), (64, 62), (47, 32)):
        s.rect(x, y, 32, 28, rx=3, fill=c)
        s.line(x + 4, y + 8, x + 28, y + 8, stroke=HUD_FACE if c != "#000000" else c, stroke_width=3)


TABS = {"general": g_tab_general, "production": g_tab_miners, "storageA": g_tab_factories,
        "storageB": g_tab_storages}


def tab(glyph, active):
    s = Svg(200, 104)
    shape = Path().M(4, 104).L(4, 22).A(18, 18, 0, 0, 1, 22, 4).L(178, 4).A(18, 18, 0, 0, 1, 196, 22).L(196, 104).Z()
    if active:
        s.path(shape, fill=s.linear([(0, "#2fb6da"), (1, "#0f4e66")]), stroke=lighten(UI_EDGE, 0.3), stroke_width=3)
        s.rect(20, 8, 160, 16, rx=8, fill="#ffffff", fill_opacity=0.2)
        with s.group(transform="translate(36 0)"):
            with_shadow(s, lambda c: glyph(s, c))
    else:
        s.path(shape, fill=s.linear([(0, "#1a2a38"), (1, "#0b1520")]), stroke="#2f6f86", stroke_width=2.5,
               fill_opacity=0.95)
        with s.group(transform="translate(36 6)", opacity=0.55):
            glyph(s, "#b9d8e6")
    return s


# ---------------------------------------------------------------- hud pieces

def arrow(direction):
    s = Svg(128, 128)
    angle = {"down": 0, "left": 90, "up": 180, "right": 270}[direction]
    d = Path().poly([(46, 10), (82, 10), (82, 58), (106, 58), (64, 116), (22, 58), (46, 58)])
    with s.group(transform=f"rotate({angle} 64 64)"):
        s.path(d, fill="#000000", fill_opacity=0.35, transform="translate(3 4)")
        s.path(d, fill=s.linear([(0, "#fff3a0"), (0.5, "#ffc93c"), (1, "#f08a1c")]), stroke="#6a3a00", stroke_width=4,
               stroke_linejoin="round")
        s.path(Path().poly([(52, 16), (60, 16), (60, 64), (52, 64)]), fill="#ffffff", fill_opacity=0.45)
    return s


def banner_reveal():
    s = Svg(840, 200)
    # folded ribbon ends behind, the band, a soft glow
    s.ellipse(420, 100, 400, 90, fill=s.radial([(0, "#3fd9ff", 0.35), (1, "#3fd9ff", 0)]))
    for sx in (1, -1):
        x0 = 420 + sx * 330
        x1 = 420 + sx * 410
        s.polygon([(x0, 70), (x1, 70), (x1 - sx * 24, 112), (x1, 154), (x0, 154)], fill="#a8700e")
        s.polygon([(x0, 154), (x0 + sx * 40, 154), (x0 + sx * 40, 170)], fill="#5a3a06")
    s.path(Path().M(70, 50).L(770, 50).L(790, 100).L(770, 150).L(70, 150).L(50, 100).Z(),
           fill=s.linear([(0, "#ffe58a"), (0.45, "#f2b33a"), (1, "#b87614")]), stroke="#5a3a06", stroke_width=4,
           stroke_linejoin="round")
    s.path(Path().M(84, 62).L(756, 62).L(770, 100).L(756, 138).L(84, 138).L(70, 100).Z(), fill="#0b1520",
           fill_opacity=0.78, stroke="#fff2c0", stroke_width=2, stroke_opacity=0.7)
    for cx in (110, 730):
        s.polygon(star_points(cx, 100, 20, 8), fill="#ffe58a")
    for k in range(9):
        a = math.radians(-90 + (k - 4) * 16)
        s.line(420 + math.cos(a) * 70, 44 + math.sin(a) * 10, 420 + math.cos(a) * 120, 30 + math.sin(a) * 28,
               stroke="#ffe58a", stroke_width=3, stroke_linecap="round", stroke_opacity=0.7)
    return s


def banner_warning():
    s = Svg(840, 96)
    s.path(Path().rrect(2, 4, 836, 88, 16), fill="#000000", fill_opacity=0.3)
    s.path(Path().rrect(2, 2, 836, 86, 16), fill=s.linear([(0, "#5a0f12", 0.94), (1, "#2a0608", 0.94)]),
           stroke=RED, stroke_width=3)
    for x0 in (14, 746):
        for k in range(4):
            x = x0 + k * 22
            s.polygon([(x, 78), (x + 11, 78), (x + 31, 12), (x + 20, 12)], fill="#ffc93c")
    s.polygon([(128, 70), (150, 22), (172, 70)], fill="none", stroke="#ffd0c8", stroke_width=4,
              stroke_linejoin="round")
    s.line(150, 38, 150, 55, stroke="#ffd0c8", stroke_width=4, stroke_linecap="round")
    s.circle(150, 63, 2.6, fill="#ffd0c8")
    return s


# ---------------------------------------------------------------- trade cards

def trade_card(kind):
    s = Svg(320, 120)
    if kind == "locked":
        s.path(Path().rrect(2, 2, 316, 116, 16), fill="#1a1f25", fill_opacity=0.85, stroke="#4a545e",
               stroke_width=2.5)
        s.path(Path().rrect(8, 8, 304, 104, 11), fill="none", stroke="#ffffff", stroke_width=1, stroke_opacity=0.05)
        return s
    edge, glow = {"buy": ("#3fd9ff", "#0f4e66"), "sell": ("#ffc93c", "#6a4a0e")}[kind]
    s.path(Path().rrect(2, 2, 316, 116, 16), fill=s.linear([(0, glow, 0.95), (1, "#0b1520", 0.95)]), stroke=edge,
           stroke_width=3)
    s.path(Path().rrect(8, 8, 304, 28, 10), fill="#ffffff", fill_opacity=0.08)
    return s


# ---------------------------------------------------------------- title screen buttons

def pill(s, w, h, top, low):
    s.path(Path().rrect(4, 12, w - 8, h - 16, (h - 16) / 2), fill="#000000", fill_opacity=0.35)
    s.path(Path().rrect(4, 10, w - 8, h - 16, (h - 16) / 2), fill=darken(low, 0.3))
    s.path(Path().rrect(4, 2, w - 8, h - 16, (h - 16) / 2), fill=s.linear([(0, lighten(top, 0.3)), (0.5, top),
                                                                             (1, low)]),
           stroke=darken(low, 0.5), stroke_width=3)
    s.path(Path().rrect(24, 8, w - 48, (h - 16) * 0.35, (h - 16) * 0.17), fill="#ffffff", fill_opacity=0.22)


def play_button():
    s = Svg(480, 160)
    pill(s, 480, 160, "#45d46a", "#17692f")
    d = Path().poly([(212, 36), (284, 72), (212, 108)])
    s.path(d, fill="#000000", fill_opacity=0.3, transform="translate(0 4)")
    s.path(d, fill=WHITE, stroke=WHITE, stroke_width=10, stroke_linejoin="round")
    return s


def start_button():
    s = Svg(480, 160)
    pill(s, 480, 160, "#f2b33a", "#8a5710")
    for dx in (0, 44):
        pts = [(196 + dx, 40), (236 + dx, 72), (196 + dx, 104)]
        s.polyline(pts, stroke="#000000", stroke_opacity=0.3, stroke_width=18, stroke_linecap="round",
                   stroke_linejoin="round", transform="translate(0 4)")
        s.polyline(pts, stroke=WHITE, stroke_width=18, stroke_linecap="round", stroke_linejoin="round")
    return s


def g_exit(s, c):
    s.path(Path().M(58, 30).L(36, 30).L(36, 98).L(58, 98), fill="none", stroke=c, stroke_width=8,
           stroke_linejoin="round", stroke_linecap="round")
    s.line(52, 64, 92, 64, stroke=c, stroke_width=9, stroke_linecap="round")
    s.polyline([(78, 48), (96, 64), (78, 80)], stroke=c, stroke_width=9, stroke_linecap="round",
               stroke_linejoin="round")


def g_leaderboard(s, c):
    # a trophy
    s.path(Path().M(42, 30).L(86, 30).L(84, 58).C(82, 72, 72, 78, 64, 78).C(56, 78, 46, 72, 44, 58).Z(), fill=c)
    for sx in (-1, 1):
        s.path(Path().M(64 + sx * 22, 36).C(64 + sx * 40, 36, 64 + sx * 38, 60, 64 + sx * 18, 62), fill="none",
               stroke=c, stroke_width=6, stroke_linecap="round")
    s.rect(59, 76, 10, 12, fill=c)
    s.rect(44, 88, 40, 10, rx=3, fill=c)


def g_speaker(s, c, on):
    s.path(Path().poly([(30, 52), (46, 52), (66, 34), (66, 94), (46, 76), (30, 76)]), fill=c, stroke=c,
           stroke_width=4, stroke_linejoin="round")
    if on:
        for r in (16, 30):
            a0, a1 = math.radians(-45), math.radians(45)
            s.path(Path().M(66 + r * math.cos(a0), 64 + r * math.sin(a0)).A(r, r, 0, 0, 1, 66 + r * math.cos(a1),
                                                                           64 + r * math.sin(a1)),
                   fill="none", stroke=c, stroke_width=7, stroke_linecap="round")


def g_note(s, c, on):
    s.ellipse(44, 88, 13, 10, fill=c, transform="rotate(-20 44 88)")
    s.ellipse(86, 80, 13, 10, fill=c, transform="rotate(-20 86 80)")
    s.line(55, 86, 55, 34, stroke=c, stroke_width=6)
    s.line(97, 78, 97, 26, stroke=c, stroke_width=6)
    s.polygon([(52, 32), (100, 22), (100, 36), (52, 46)], fill=c)


def toggle_button(glyph, on):
    s = Svg(128, 128)
    disc(s, dim=not on)
    with_shadow(s, lambda c: glyph(s, c, on))
    if not on:
        s.line(30, 30, 98, 98, stroke="#3a0a0a", stroke_width=13, stroke_linecap="round", stroke_opacity=0.6)
        s.line(30, 30, 98, 98, stroke=RED, stroke_width=8, stroke_linecap="round")
    return s


def toggle_icon(glyph, on):
    """The plain picture inside the settings panel's toggles."""
    s = Svg(128, 128)
    col = WHITE if on else "#7d8a96"
    glyph(s, col, on)
    if not on:
        s.line(24, 24, 104, 104, stroke=RED, stroke_width=9, stroke_linecap="round")
    return s


def flag(s, code, x, y, w, h):
    from terrain import clip
    rect = [(x, y), (x + w, y), (x + w, y + h), (x, y + h)]
    if code == "RUS":
        for i, c in enumerate(("#ffffff", "#1c57a5", "#d52b1e")):
            s.rect(x, y + h * i / 3, w, h / 3 + 0.5, fill=c)
    elif code == "DEU":
        for i, c in enumerate(("#1a1a1a", "#dd0000", "#ffce00")):
            s.rect(x, y + h * i / 3, w, h / 3 + 0.5, fill=c)
    else:
        s.rect(x, y, w, h, fill="#1d3f8a")

        def band(a, b, width, col):
            dx, dy = b[0] - a[0], b[1] - a[1]
            n = math.hypot(dx, dy)
            ox, oy = -dy / n * width / 2, dx / n * width / 2
            poly = [(a[0] + ox - dx, a[1] + oy - dy), (b[0] + ox + dx, b[1] + oy + dy),
                    (b[0] - ox + dx, b[1] - oy + dy), (a[0] - ox - dx, a[1] - oy - dy)]
            s.polygon(clip(poly, rect), fill=col)
        for a, b in (((x, y), (x + w, y + h)), ((x + w, y), (x, y + h))):
            band(a, b, h * 0.2, "#ffffff")
            band(a, b, h * 0.07, "#c8102e")
        s.rect(x + w / 2 - h * 0.17, y, h * 0.34, h, fill="#ffffff")
        s.rect(x, y + h / 2 - h * 0.17, w, h * 0.34, fill="#ffffff")
        s.rect(x + w / 2 - h * 0.1, y, h * 0.2, h, fill="#c8102e")
        s.rect(x, y + h / 2 - h * 0.1, w, h * 0.2, fill="#c8102e")


def lang_button(code):
    s = Svg(176, 128)
    s.path(Path().rrect(4, 8, 168, 116, 18), fill="#000000", fill_opacity=0.35)
    s.path(Path().rrect(4, 4, 168, 116, 18), fill="#0b1520", stroke=UI_EDGE, stroke_width=3)
    flag(s, code, 16, 14, 144, 58)
    s.path(Path().rrect(16, 14, 144, 58, 6), fill="none", stroke="#0b1520", stroke_width=5)
    s.path(Path().rrect(13, 11, 150, 64, 9), fill="none", stroke="#0b1520", stroke_width=3)
    s.rect(16, 14, 144, 14, fill="#ffffff", fill_opacity=0.12)
    glyphs.word(s, code, 88, 97, 26, WHITE, 5.5)
    return s

