"""One palette for every picture: rust-and-ochre ground, dark sky, pale metal, family accents."""


def rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def hexc(r, g, b):
    return "#%02x%02x%02x" % tuple(max(0, min(255, round(v))) for v in (r, g, b))


def mix(a, b, t):
    ra, rb = rgb(a), rgb(b)
    return hexc(*(x + (y - x) * t for x, y in zip(ra, rb)))


def lighten(c, t):
    return mix(c, "#ffffff", t)


def darken(c, t):
    return mix(c, "#000000", t)


# Sky and planet
SKY_TOP = "#05070f"
SKY_LOW = "#1a1430"
GROUND = "#a85a32"        # rust
GROUND_LIGHT = "#c98a52"  # ochre
GROUND_DARK = "#6e3620"
ROCK = "#7a4a34"

# Building materials
METAL = "#cfd5da"         # pale metal
PANEL = "#2c3540"         # dark panels
CONCRETE = "#8f8a84"
GLASS = "#7fd8f0"
WINDOW = "#ffd27a"        # warm lit window
SHADOW = "#1a0c06"

# One accent per family
POWER = "#f4c21f"
HOUSING = "#5ccf5a"
COMPUTING = "#2fd6f0"
MINERS = "#a8733e"
FACTORIES = "#f5862a"
STORAGES = "#4f86c6"
SERVICES = "#22b8a2"

# Resource colours (icons, stored goods)
RES = {
    "Electricity": "#ffd23c",
    "Water": "#3fa8ff",
    "Mineral": "#b7bcc4",
    "Iron": "#c8553a",
    "PanteniteOre": "#9a5ad6",
    "Pantenite": "#d77bff",
    "Oxygen": "#8fe3ff",
    "Hydrogen": "#f0f3ff",
    "Food": "#7ed957",
    "Concrete": "#a9a49c",
    "Tools": "#ff9b3d",
    "Fuel": "#ff6a3d",
    "Credits": "#ffc93c",
    "Workers": "#6fe08a",
    "CPU": "#3fe0f5",
    "Maintenance": "#ffab40",
    "All": "#e6e9ef",
    "None": "#7d8794",
}

# Interface
UI_BG = "#0b1520"
UI_EDGE = "#3fd9ff"

# Alert colours (shared with the game's own alert colours)
RED = "#ff3d3b"
BLUE = "#308ae2"
ORANGE = "#ff7e2d"
