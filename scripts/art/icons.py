"""Flat 128 x 128 icons: the resource set in one shared frame, faces, objectives and alert signs."""

import math

import glyphs
from palette import BLUE, ORANGE, RED, RES, darken, lighten, mix
from parts import gear_points
from svg import Path, Svg

S = 128


def new():
    return Svg(S, S)


def frame(s, col):
    """The frame every resource icon shares: a dark rounded tile with a rim tinted by the resource."""
    s.path(Path().rrect(7, 10, 114, 114, 26), fill="#000000", fill_opacity=0.3)
    s.path(Path().rrect(6, 6, 116, 116, 26), fill=s.linear([(0, "#263a4c"), (1, "#0e1720")]),
           stroke=mix(col, "#8aa4b8", 0.45), stroke_width=5)
    s.path(Path().rrect(13, 13, 102, 102, 20), fill="none", stroke="#ffffff", stroke_width=1.5, stroke_opacity=0.08)


def two_tone(s, col, light=0.3, dark=0.25):
    return s.linear([(0, lighten(col, light)), (0.5, col), (1, darken(col, dark))])


# ---------------------------------------------------------------- resource symbols (inside 20..108)

def sym_electricity(s, col):
    pts = [(74, 14), (34, 72), (60, 72), (48, 114), (94, 52), (68, 52), (86, 14)]
    s.polygon(pts, fill=two_tone(s, col), stroke=darken(col, 0.55), stroke_width=3, stroke_linejoin="round")
    s.polygon([(74, 20), (44, 66), (52, 66), (78, 24)], fill="#ffffff", fill_opacity=0.45)


def drop_path(cx, top, r):
    return (Path().M(cx, top).C(cx - r * 0.15, top + r * 0.6, cx - r, top + r * 1.3, cx - r, top + r * 1.95)
            .A(r, r, 0, 0, 0, cx + r, top + r * 1.95).C(cx + r, top + r * 1.3, cx + r * 0.15, top + r * 0.6, cx, top)
            .Z())


def sym_water(s, col):
    s.path(drop_path(64, 14, 34), fill=two_tone(s, col, 0.35), stroke=darken(col, 0.55), stroke_width=3)
    s.ellipse(50, 82, 7, 13, fill="#ffffff", fill_opacity=0.55, transform="rotate(20 50 82)")


def facets(s, col, outline, top, left, right):
    s.polygon(outline, fill=col, stroke=darken(col, 0.55), stroke_width=3, stroke_linejoin="round")
    s.polygon(top, fill=lighten(col, 0.35))
    s.polygon(left, fill=col)
    s.polygon(right, fill=darken(col, 0.28))


def sym_mineral(s, col):
    o = [(24, 72), (40, 36), (70, 24), (100, 42), (104, 76), (80, 102), (42, 100)]
    facets(s, col, o, [(40, 36), (70, 24), (100, 42), (68, 56)], [(24, 72), (40, 36), (68, 56), (62, 100), (42, 100)],
           [(68, 56), (100, 42), (104, 76), (80, 102), (62, 100)])
    s.polygon([(46, 40), (66, 31), (60, 44)], fill="#ffffff", fill_opacity=0.5)


def sym_iron(s, col):
    s.polygon([(18, 98), (110, 98), (94, 60), (34, 60)], fill=col, stroke=darken(col, 0.55), stroke_width=3,
              stroke_linejoin="round")
    s.polygon([(34, 60), (94, 60), (84, 40), (44, 40)], fill=lighten(col, 0.35), stroke=darken(col, 0.55),
              stroke_width=3, stroke_linejoin="round")
    s.polygon([(94, 60), (110, 98), (100, 98), (88, 64)], fill=darken(col, 0.25))
    s.line(48, 46, 70, 46, stroke="#ffffff", stroke_width=3, stroke_opacity=0.6, stroke_linecap="round")


def shard(s, x, y, h, w, lean, col):
    tip = (x + lean, y - h)
    s.polygon([(x - w, y), tip, (x + w, y)], fill=col, stroke=darken(col, 0.5), stroke_width=2.5,
              stroke_linejoin="round")
    s.polygon([(x - w * 0.2, y), tip, (x + w, y)], fill=darken(col, 0.2))
    s.polygon([(x - w * 0.75, y - 2), tip, (x - w * 0.35, y - 2)], fill=lighten(col, 0.45))


def sym_panteniteore(s, col):
    rock_col = "#6a4a5e"
    o = [(18, 90), (30, 64), (56, 56), (86, 58), (108, 78), (102, 104), (30, 106)]
    facets(s, rock_col, o, [(30, 64), (56, 56), (86, 58), (108, 78), (64, 80)],
           [(18, 90), (30, 64), (64, 80), (58, 106), (30, 106)], [(64, 80), (108, 78), (102, 104), (58, 106)])
    shard(s, 46, 72, 46, 11, -6, col)
    shard(s, 72, 70, 56, 12, 4, lighten(col, 0.1))
    shard(s, 92, 76, 32, 9, 8, col)


def sym_pantenite(s, col):
    crown = [(22, 50), (42, 26), (86, 26), (106, 50)]
    s.polygon(crown + [(64, 110)], fill=col, stroke=darken(col, 0.55), stroke_width=3, stroke_linejoin="round")
    s.polygon(crown, fill=lighten(col, 0.35))
    s.polygon([(42, 26), (54, 50), (74, 50), (86, 26)], fill=lighten(col, 0.55))
    s.polygon([(64, 110), (54, 50), (74, 50)], fill=lighten(col, 0.15))
    s.polygon([(64, 110), (74, 50), (106, 50)], fill=darken(col, 0.22))
    s.line(22, 50, 106, 50, stroke=darken(col, 0.4), stroke_width=2)
    s.polygon([(46, 30), (56, 30), (50, 42)], fill="#ffffff", fill_opacity=0.7)


def formula(s, col, letter):
    """A chemical formula (letter with a subscript 2), drawn with the stroke alphabet."""
    for w, c in ((20, darken(col, 0.6)), (12, col)):
        glyphs.word(s, letter, 52, 60, 58, c, w)
        glyphs.word(s, "2", 96, 88, 26, c, w * 0.55)
    glyphs.word(s, letter, 50, 57, 58, "#ffffff", 3, stroke_opacity=0.5)


def sym_oxygen(s, col):
    formula(s, col, "O")


def sym_hydrogen(s, col):
    formula(s, col, "H")


def sym_food(s, col):
    body = (Path().M(64, 42).C(50, 30, 22, 34, 22, 64).C(22, 94, 46, 114, 64, 104).C(82, 114, 106, 94, 106, 64)
            .C(106, 34, 78, 30, 64, 42).Z())
    s.line(64, 44, 68, 20, stroke="#6a4a2a", stroke_width=6, stroke_linecap="round")
    s.path(Path().M(70, 30).C(74, 14, 96, 12, 100, 16).C(96, 30, 80, 36, 70, 30).Z(), fill=lighten(col, 0.15),
           stroke=darken(col, 0.55), stroke_width=2.5)
    s.path(body, fill=two_tone(s, col, 0.3, 0.3), stroke=darken(col, 0.55), stroke_width=3)
    s.ellipse(42, 62, 6, 12, fill="#ffffff", fill_opacity=0.5, transform="rotate(15 42 62)")


def block(s, x, y, w, h, col):
    s.rect(x, y, w, h, rx=3, fill=col, stroke=darken(col, 0.55), stroke_width=3)
    s.rect(x + 3, y + 3, w - 6, h * 0.28, rx=2, fill=lighten(col, 0.3))


def sym_concrete(s, col):
    block(s, 18, 72, 44, 32, col)
    block(s, 66, 72, 44, 32, darken(col, 0.06))
    block(s, 42, 36, 44, 32, lighten(col, 0.06))


def wrench_path(cx, top, head_r, half_w, length, slot_w):
    """An open-ended wrench pointing up: jaw at the top, rounded handle end at the bottom."""
    cy = top + head_r
    dy_slot = math.sqrt(head_r ** 2 - slot_w ** 2)
    dy_handle = math.sqrt(head_r ** 2 - half_w ** 2)
    bottom = top + length
    return (Path().M(cx - slot_w, cy - dy_slot).L(cx - slot_w, cy).L(cx + slot_w, cy).L(cx + slot_w, cy - dy_slot)
            .A(head_r, head_r, 0, 0, 1, cx + half_w, cy + dy_handle).L(cx + half_w, bottom)
            .A(half_w, half_w, 0, 0, 1, cx - half_w, bottom).L(cx - half_w, cy + dy_handle)
            .A(head_r, head_r, 0, 0, 1, cx - slot_w, cy - dy_slot).Z())


def sym_tools(s, col):
    dark = darken(col, 0.55)
    with s.group(transform="rotate(45 64 64)"):
        # wrench: handle and open jaw
        s.path(wrench_path(64, 10, 20, 7, 96, 7), fill=col, stroke=dark, stroke_width=3, stroke_linejoin="round")
    with s.group(transform="rotate(-45 64 64)"):
        s.rect(58, 46, 12, 66, rx=5, fill=lighten(col, 0.2), stroke=dark, stroke_width=3)
        s.rect(38, 18, 52, 26, rx=5, fill=s.linear([(0, "#e4e9ee"), (1, "#8d98a3")]), stroke=dark, stroke_width=3)


def sym_fuel(s, col):
    dark = darken(col, 0.55)
    body = Path().M(34, 36).L(52, 20).L(92, 20).L(98, 26).L(98, 108).L(30, 108).L(30, 40).Z()
    s.path(body, fill=two_tone(s, col, 0.25, 0.3), stroke=dark, stroke_width=3, stroke_linejoin="round")
    s.rect(58, 26, 24, 9, rx=4, fill=darken(col, 0.4))
    s.rect(20, 24, 16, 12, rx=3, fill="#c9d0d6", stroke=dark, stroke_width=2.5, transform="rotate(-40 28 30)")
    s.polyline([(44, 52), (84, 96)], stroke=darken(col, 0.3), stroke_width=6, stroke_linecap="round")
    s.polyline([(84, 52), (44, 96)], stroke=darken(col, 0.3), stroke_width=6, stroke_linecap="round")
    s.rect(40, 46, 48, 56, rx=4, fill="none", stroke=lighten(col, 0.3), stroke_width=2.5)


def sym_credits(s, col):
    dark = darken(col, 0.55)
    s.circle(64, 68, 44, fill=darken(col, 0.3), stroke=dark, stroke_width=3)
    s.circle(64, 62, 44, fill=s.linear([(0, lighten(col, 0.4)), (1, darken(col, 0.1))]), stroke=dark, stroke_width=3)
    s.circle(64, 62, 34, fill="none", stroke=darken(col, 0.25), stroke_width=3)
    glyphs.word(s, "C", 64, 62, 36, darken(col, 0.45), 8)
    s.line(64, 38, 64, 86, stroke=darken(col, 0.45), stroke_width=5)
    s.ellipse(46, 42, 8, 4, fill="#ffffff", fill_opacity=0.55, transform="rotate(-35 46 42)")


def sym_workers(s, col):
    dark = darken(col, 0.55)
    body = Path().M(22, 112).C(22, 84, 40, 70, 64, 70).C(88, 70, 106, 84, 106, 112).Z()
    s.path(body, fill=two_tone(s, col, 0.25, 0.3), stroke=dark, stroke_width=3)
    s.circle(64, 44, 22, fill=two_tone(s, col, 0.35, 0.2), stroke=dark, stroke_width=3)
    # helmet brim
    s.path(Path().M(40, 40).A(24, 24, 0, 0, 1, 88, 40).Z(), fill="#ffd23c", stroke=dark, stroke_width=3)
    s.rect(36, 38, 56, 6, rx=3, fill="#ffd23c", stroke=dark, stroke_width=2.5)


def sym_cpu(s, col):
    dark = darken(col, 0.6)
    for k in range(4):
        t = 44 + k * 13.3
        for x, y, w, h in ((t - 3, 14, 6, 18), (t - 3, 96, 6, 18), (14, t - 3, 18, 6), (96, t - 3, 18, 6)):
            s.rect(x, y, w, h, rx=2, fill=lighten(col, 0.2), stroke=dark, stroke_width=2)
    s.rect(28, 28, 72, 72, rx=8, fill=two_tone(s, col, 0.2, 0.3), stroke=dark, stroke_width=3)
    s.rect(44, 44, 40, 40, rx=4, fill=darken(col, 0.55))
    s.rect(50, 50, 28, 28, rx=2, fill="none", stroke=lighten(col, 0.3), stroke_width=2)


def sym_maintenance(s, col):
    dark = darken(col, 0.55)
    d = Path().poly(gear_points(64, 64, 46, 36, 9))
    d.circle(64, 64, 16)
    s.path(d, fill=two_tone(s, col), stroke=dark, stroke_width=3, fill_rule="evenodd", stroke_linejoin="round")
    s.circle(64, 64, 24, fill="none", stroke=lighten(col, 0.35), stroke_width=3)


def sym_all(s, col):
    cols = [RES["Electricity"], RES["Water"], RES["Food"], RES["Tools"]]
    for i, c in enumerate(cols):
        x = 24 + (i % 2) * 42
        y = 24 + (i // 2) * 42
        s.rect(x, y, 38, 38, rx=8, fill=two_tone(s, c, 0.25, 0.2), stroke=darken(c, 0.55), stroke_width=3)


def sym_none(s, col):
    pass


SYMBOLS = {
    "None": sym_none, "All": sym_all, "Maintenance": sym_maintenance, "Workers": sym_workers, "CPU": sym_cpu,
    "Electricity": sym_electricity, "Water": sym_water, "Mineral": sym_mineral, "Iron": sym_iron,
    "PanteniteOre": sym_panteniteore, "Oxygen": sym_oxygen, "Hydrogen": sym_hydrogen, "Food": sym_food,
    "Concrete": sym_concrete, "Pantenite": sym_pantenite, "Tools": sym_tools, "Fuel": sym_fuel,
    "Credits": sym_credits,
}


def empty_place(s):
    """Where no resource goes: only a faint outline of the frame, so an empty place reads as empty."""
    s.path(Path().rrect(8, 8, 112, 112, 26), fill="none", stroke="#8aa4b8", stroke_width=3, stroke_opacity=0.16)


def resource_icon(name):
    s = new()
    if name == "None":
        empty_place(s)
        return s
    col = RES[name]
    frame(s, col)
    SYMBOLS[name](s, col)
    return s


def badge():
    """The empty resource frame, for a figure written over it (the HUD's level)."""
    s = new()
    frame(s, RES["None"])
    return s


def time_icon():
    s = new()
    col = "#e8f0f6"
    frame(s, col)
    s.circle(64, 64, 42, fill=two_tone(s, col, 0.2, 0.25), stroke=darken(col, 0.6), stroke_width=3)
    s.circle(64, 64, 34, fill="none", stroke="#9fb3c2", stroke_width=2)
    for k in range(12):
        a = k * math.pi / 6
        r0 = 28 if k % 3 else 24
        s.line(64 + math.cos(a) * r0, 64 + math.sin(a) * r0, 64 + math.cos(a) * 32, 64 + math.sin(a) * 32,
               stroke="#3a4a58", stroke_width=3 if k % 3 == 0 else 1.5)
    s.polyline([(64, 36), (64, 64), (84, 74)], stroke="#1f2a33", stroke_width=6, stroke_linecap="round",
               stroke_linejoin="round")
    s.circle(64, 64, 5, fill=RED)
    return s


# ---------------------------------------------------------------- faces (white: the game tints them)

def face(mood):
    s = new()
    d = Path().circle(64, 64, 56)
    d.ellipse(44, 50, 7, 10).ellipse(84, 50, 7, 10)
    if mood == 0:  # happy: a wide smile
        d.M(34, 72).C(40, 104, 88, 104, 94, 72).C(82, 84, 46, 84, 34, 72).Z()
    elif mood == 1:  # neutral: a level mouth
        d.M(40, 82).L(88, 82).L(88, 90).L(40, 90).Z()
    else:  # sad: the smile upside down
        d.M(36, 98).C(44, 72, 84, 72, 92, 98).C(80, 88, 48, 88, 36, 98).Z()
    s.path(d, fill="#ffffff", fill_rule="evenodd")
    return s


# ---------------------------------------------------------------- objectives

def objective(done):
    s = new()
    if done:
        s.path(Path().rrect(12, 14, 104, 104, 22), fill="#000000", fill_opacity=0.3)
        s.path(Path().rrect(10, 10, 108, 104, 22), fill=s.linear([(0, "#8dff8d"), (1, "#1fae3f")]),
               stroke="#0e5a24", stroke_width=4)
        s.polyline([(34, 62), (56, 84), (96, 40)], stroke="#0e5a24", stroke_width=20, stroke_linecap="round",
                   stroke_linejoin="round")
        s.polyline([(34, 60), (56, 82), (96, 38)], stroke="#ffffff", stroke_width=12, stroke_linecap="round",
                   stroke_linejoin="round")
    else:
        s.path(Path().rrect(10, 10, 108, 104, 22), fill="#0e1720", fill_opacity=0.7, stroke="#9fdcf0",
               stroke_width=6)
        s.circle(64, 62, 12, fill="#9fdcf0", fill_opacity=0.6)
    return s


# ---------------------------------------------------------------- alert signs (told apart by shape)

def sticker(s, d, col, **a):
    """A sign's body: a white sticker outline, a dark edge and a glossy fill."""
    s.path(d, fill="#000000", fill_opacity=0.35, stroke="#000000", stroke_opacity=0.35, stroke_width=14,
           stroke_linejoin="round", transform="translate(2 4)", **a)
    s.path(d, fill="#ffffff", stroke="#ffffff", stroke_width=12, stroke_linejoin="round", **a)
    s.path(d, fill=s.linear([(0, lighten(col, 0.3)), (0.5, col), (1, darken(col, 0.25))]), stroke=darken(col, 0.5),
           stroke_width=3, stroke_linejoin="round", **a)


def alert_maintenance():
    s = new()
    col = ORANGE
    with s.group(transform="rotate(-45 64 64)"):
        sticker(s, wrench_path(64, 8, 27, 10, 100, 9), col)
        s.rect(60, 62, 8, 40, rx=4, fill=lighten(col, 0.45), fill_opacity=0.6)
    return s


def alert_info():
    s = new()
    col = "#27b84a"
    sticker(s, Path().circle(64, 64, 50), col)
    s.circle(64, 36, 9, fill="#ffffff")
    s.rect(56, 52, 16, 46, rx=5, fill="#ffffff")
    return s


def alert_warning():
    s = new()
    col = RED
    sticker(s, Path().poly([(64, 12), (118, 108), (10, 108)]), col)
    s.path(Path().M(57, 42).L(71, 42).L(68, 80).L(60, 80).Z(), fill="#ffffff")
    s.circle(64, 93, 7.5, fill="#ffffff")
    return s


def octagon(cx, cy, r):
    return [(cx + r * math.cos(math.pi / 8 + k * math.pi / 4), cy + r * math.sin(math.pi / 8 + k * math.pi / 4))
            for k in range(8)]


def alert_stopped():
    s = new()
    sticker(s, Path().poly(octagon(64, 64, 54)), BLUE)
    s.rect(40, 40, 48, 48, rx=6, fill="#ffffff")
    return s


def power_symbol(s, cx, cy, r, col, width):
    a0 = math.radians(-60)
    a1 = math.radians(240)
    p0 = (cx + r * math.cos(a0), cy + r * math.sin(a0))
    p1 = (cx + r * math.cos(a1), cy + r * math.sin(a1))
    s.path(Path().M(*p0).A(r, r, 0, 1, 1, *p1), fill="none", stroke=col, stroke_width=width, stroke_linecap="round")
    s.line(cx, cy - r - width * 0.3, cx, cy - r * 0.15, stroke=col, stroke_width=width, stroke_linecap="round")


def stopped_icon():
    s = new()
    s.circle(66, 68, 52, fill="#000000", fill_opacity=0.3)
    s.circle(64, 64, 52, fill=s.linear([(0, "#2a4a70"), (1, "#0f1c2c")]), stroke=BLUE, stroke_width=6)
    power_symbol(s, 64, 68, 28, "#ffffff", 11)
    return s


# ---------------------------------------------------------------- message log signs (shapes apart from the alerts')

def log_message():
    """A speech bubble: a message box text."""
    s = new()
    col = "#4f7fc9"
    bubble = Path().M(22, 20).L(106, 20).Q(116, 20, 116, 30).L(116, 80).Q(116, 90, 106, 90).L(58, 90).L(34, 112) \
        .L(38, 90).L(22, 90).Q(12, 90, 12, 80).L(12, 30).Q(12, 20, 22, 20).Z()
    sticker(s, bubble, col)
    for y in (42, 58, 74):
        s.rect(30, y - 4, 68 if y < 74 else 44, 8, rx=4, fill="#ffffff")
    return s


def log_tip():
    """A light bulb: a tip."""
    s = new()
    col = "#e0b62a"
    bulb = Path().M(64, 10).A(40, 40, 0, 0, 1, 88, 82).L(86, 96).L(42, 96).L(40, 82).A(40, 40, 0, 0, 1, 64, 10).Z()
    sticker(s, bulb, col)
    s.rect(44, 100, 40, 9, rx=4, fill="#dfe6ee", stroke="#3a4350", stroke_width=2)
    s.rect(48, 110, 32, 9, rx=4, fill="#dfe6ee", stroke="#3a4350", stroke_width=2)
    s.path(Path().M(54, 80).L(54, 58).L(64, 68).L(74, 58).L(74, 80), fill="none", stroke="#ffffff", stroke_width=6,
           stroke_linejoin="round", stroke_linecap="round")
    return s


def log_warning():
    """A diamond with an exclamation mark: a warning of the banner."""
    s = new()
    col = ORANGE
    sticker(s, Path().poly([(64, 8), (120, 64), (64, 120), (8, 64)]), col)
    s.path(Path().M(57, 32).L(71, 32).L(68, 72).L(60, 72).Z(), fill="#ffffff")
    s.circle(64, 88, 7.5, fill="#ffffff")
    return s


LOG_SIGNS = {
    "icon_log_Message": log_message,
    "icon_log_Tip": log_tip,
    "icon_log_Warning": log_warning,
}


ALERTS = {
    "icon_alert_Maintenance": alert_maintenance,
    "icon_alert_Info": alert_info,
    "icon_alert_Warning": alert_warning,
    "icon_alert_Stopped": alert_stopped,
    "icon_Stopped": stopped_icon,
}


# ---------------------------------------------------------------- colony indicators without a resource

INDICATORS = {"CarbonDioxide": "#b9c2cc", "Health": "#ff5a6a", "Education": "#7fa8ff"}


def indicator_icon(name):
    s = new()
    col = INDICATORS[name]
    frame(s, col)
    dark = darken(col, 0.6)
    if name == "CarbonDioxide":
        for w, c in ((18, dark), (10, col)):
            glyphs.word(s, "CO", 56, 58, 44, c, w)
            glyphs.word(s, "2", 100, 84, 22, c, w * 0.6)
    elif name == "Health":
        cross = Path().poly([(50, 24), (78, 24), (78, 50), (104, 50), (104, 78), (78, 78), (78, 104), (50, 104),
                             (50, 78), (24, 78), (24, 50), (50, 50)])
        s.path(cross, fill=two_tone(s, col, 0.3, 0.3), stroke=dark, stroke_width=3, stroke_linejoin="round")
        s.polygon([(54, 28), (74, 28), (74, 36), (54, 36)], fill="#ffffff", fill_opacity=0.45)
    else:  # a graduation cap
        s.polygon([(64, 30), (112, 52), (64, 74), (16, 52)], fill=two_tone(s, col, 0.3, 0.25), stroke=dark,
                  stroke_width=3, stroke_linejoin="round")
        s.path(Path().M(36, 62).L(36, 88).C(50, 100, 78, 100, 92, 88).L(92, 62).L(64, 75).Z(),
               fill=darken(col, 0.25), stroke=dark, stroke_width=3, stroke_linejoin="round")
        s.line(104, 56, 104, 90, stroke="#ffd23c", stroke_width=4, stroke_linecap="round")
        s.circle(104, 94, 6, fill="#ffd23c", stroke=darken("#ffd23c", 0.5), stroke_width=2)
    return s
