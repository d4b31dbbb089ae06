"""A small chamfered stroke alphabet, so that words are drawn as paths (no text elements).

Glyphs sit on a 10-unit cap height; each is a list of polylines and an advance width.
"""

GLYPHS = {
    "A": ([[(0, 10), (0, 2.5), (2.5, 0), (3.5, 0), (6, 2.5), (6, 10)], [(0, 6), (6, 6)]], 6),
    "C": ([[(6, 1.5), (4.5, 0), (1.5, 0), (0, 1.5), (0, 8.5), (1.5, 10), (4.5, 10), (6, 8.5)]], 6),
    "D": ([[(0, 0), (0, 10), (4, 10), (6, 8), (6, 2), (4, 0), (0, 0)]], 6),
    "E": ([[(6, 0), (0, 0), (0, 10), (6, 10)], [(0, 5), (4.5, 5)]], 6),
    "G": ([[(6, 1.5), (4.5, 0), (1.5, 0), (0, 1.5), (0, 8.5), (1.5, 10), (4.5, 10), (6, 8.5), (6, 5.5), (3.2, 5.5)]],
          6),
    "H": ([[(0, 0), (0, 10)], [(6, 0), (6, 10)], [(0, 5), (6, 5)]], 6),
    "I": ([[(0, 0), (0, 10)]], 0),
    "L": ([[(0, 0), (0, 10), (5.5, 10)]], 5.5),
    "N": ([[(0, 10), (0, 0), (6, 10), (6, 0)]], 6),
    "O": ([[(1.5, 0), (4.5, 0), (6, 1.5), (6, 8.5), (4.5, 10), (1.5, 10), (0, 8.5), (0, 1.5), (1.5, 0)]], 6),
    "R": ([[(0, 10), (0, 0), (4.5, 0), (6, 1.5), (6, 3.5), (4.5, 5), (0, 5)], [(2.8, 5), (6, 10)]], 6),
    "S": ([[(6, 1.5), (4.5, 0), (1.5, 0), (0, 1.5), (0, 3.5), (1.5, 5), (4.5, 5), (6, 6.5), (6, 8.5), (4.5, 10),
            (1.5, 10), (0, 8.5)]], 6),
    "T": ([[(0, 0), (6, 0)], [(3, 0), (3, 10)]], 6),
    "U": ([[(0, 0), (0, 8.5), (1.5, 10), (4.5, 10), (6, 8.5), (6, 0)]], 6),
    "2": ([[(0, 1.5), (1.5, 0), (4.5, 0), (6, 1.5), (6, 3.5), (0, 10), (6, 10)]], 6),
    " ": ([], 3),
}


def layout(text, x, y, height, spacing=2.2):
    """Polylines of a word whose top-left corner is (x, y) and cap height is height."""
    k = height / 10.0
    lines = []
    cx = x
    for ch in text:
        strokes, adv = GLYPHS[ch]
        for st in strokes:
            lines.append([(cx + px * k, y + py * k) for px, py in st])
        cx += (adv + spacing) * k
    width = cx - x - spacing * k
    return lines, width


def word(s, text, cx, cy, height, stroke, width, spacing=2.2, **attrs):
    """Draws a word centred on (cx, cy); returns its polylines."""
    _, w = layout(text, 0, 0, height, spacing)
    lines, _ = layout(text, cx - w / 2, cy - height / 2, height, spacing)
    attrs.setdefault("stroke_linejoin", "miter")
    attrs.setdefault("stroke_linecap", "square")
    attrs.setdefault("stroke_miterlimit", 1.6)
    for ln in lines:
        s.polyline(ln, stroke=stroke, stroke_width=width, **attrs)
    return lines


def word_width(text, height, spacing=2.2):
    return layout(text, 0, 0, height, spacing)[1]
