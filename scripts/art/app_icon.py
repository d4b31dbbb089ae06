"""The web app's icon: the worker habitat standing on a ground diamond under the title's sky.

Square, with its picture inside the middle 80 % so that launchers that cut it to a circle or a
rounded square ("maskable") keep all of it. It nests the habitat's own SVG, so it is written
after the building pictures.
"""

import re

from palette import GROUND, GROUND_DARK, SKY_LOW, SKY_TOP

SIZE = 512


def icon(habitat_svg):
    inner = re.sub(r"^<svg[^>]*>|</svg>\s*$", "", habitat_svg.strip(), flags=re.S)
    # The habitat picture is 240 x 320; its slot centre is at (120, 260).
    scale = 1.45
    dx = SIZE / 2 - 120 * scale
    dy = SIZE * 0.70 - 260 * scale
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" viewBox="0 0 {SIZE} {SIZE}">
  <defs>
    <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="{SKY_TOP}"/>
      <stop offset="0.62" stop-color="{SKY_LOW}"/>
      <stop offset="1" stop-color="#3a1a22"/>
    </linearGradient>
  </defs>
  <rect width="{SIZE}" height="{SIZE}" fill="url(#sky)"/>
  <circle cx="{SIZE * 0.74:.0f}" cy="{SIZE * 0.24:.0f}" r="{SIZE * 0.07:.0f}" fill="#d8d0c8" fill-opacity="0.85"/>
  <polygon points="{SIZE / 2:.0f},{SIZE * 0.56:.0f} {SIZE * 0.93:.0f},{SIZE * 0.78:.0f} {SIZE / 2:.0f},{SIZE:.0f} {SIZE * 0.07:.0f},{SIZE * 0.78:.0f}" fill="{GROUND}" stroke="{GROUND_DARK}" stroke-width="4"/>
  <g transform="translate({dx:.2f} {dy:.2f}) scale({scale})">
{inner}
  </g>
</svg>
"""
