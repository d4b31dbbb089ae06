"""The building detail menu's own pictures: its four round action buttons and the alert strip.

The buttons share the round frame of the colony screen's buttons (ui.disc); the strip is white so
that the menu can tint it with the alert's colour, and nine-slice friendly (corners of 20 px).
"""

import math

from icons import wrench_path
from svg import Path, Svg
from ui import HUD_FACE, round_button

POWER_FACE = "#2f9e4f"
REPAIR_FACE = "#b8861a"
DEMOLISH_FACE = "#a8323a"


def g_power(s, c):
    r, cx, cy, w = 28, 64, 68, 11
    a0, a1 = math.radians(-55), math.radians(235)
    p0 = (cx + r * math.cos(a0), cy + r * math.sin(a0))
    p1 = (cx + r * math.cos(a1), cy + r * math.sin(a1))
    s.path(Path().M(*p0).A(r, r, 0, 1, 1, *p1), fill="none", stroke=c, stroke_width=w, stroke_linecap="round")
    s.line(cx, cy - r - 4, cx, cy - 6, stroke=c, stroke_width=w, stroke_linecap="round")


def g_move(s, c):
    # four arrows out of the centre
    s.line(64, 36, 64, 92, stroke=c, stroke_width=8, stroke_linecap="round")
    s.line(36, 64, 92, 64, stroke=c, stroke_width=8, stroke_linecap="round")
    for k in range(4):
        with s.group(transform=f"rotate({k * 90} 64 64)"):
            s.polygon([(64, 22), (79, 40), (49, 40)], fill=c, stroke=c, stroke_width=3, stroke_linejoin="round")


def g_repair(s, c):
    with s.group(transform="rotate(45 64 64)"):
        s.path(wrench_path(64, 20, 19, 8, 84, 8), fill=c)


def g_demolish(s, c):
    # a waste bin: lid, handle and a body with three ribs
    s.rect(34, 34, 60, 10, rx=4, fill=c)
    s.path(Path().rrect(54, 24, 20, 12, 4), fill="none", stroke=c, stroke_width=5)
    body = Path().M(40, 50).L(88, 50).L(83, 102).L(45, 102).Z()
    s.path(body, fill=c, stroke=c, stroke_width=4, stroke_linejoin="round")
    for x in (54, 64, 74):
        s.line(x, 60, x, 92, stroke=DEMOLISH_FACE if c != "#000000" else c, stroke_width=5, stroke_linecap="round")


def alert_strip():
    s = Svg(128, 64)
    s.path(Path().rrect(1, 1, 126, 62, 20), fill="#ffffff")
    return s


# sprite path under assets/Sprites -> picture
PICTURES = {
    "buttons/btn_detail_power1": lambda: round_button(g_power, face=POWER_FACE, edge="#9dffb0"),
    "buttons/btn_detail_power0": lambda: round_button(g_power, dim=True),
    "buttons/btn_detail_move": lambda: round_button(g_move, face=HUD_FACE),
    "buttons/btn_detail_repair": lambda: round_button(g_repair, face=REPAIR_FACE, edge="#ffd36a"),
    "buttons/btn_detail_demolish": lambda: round_button(g_demolish, face=DEMOLISH_FACE, edge="#ff8a80"),
    "ui/alert_strip": alert_strip,
}
