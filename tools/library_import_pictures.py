"""Pictures of the library importers: the material importer's five tile layout buttons, the plant
wizard's page marks (blue arrow, green check mark, red arrow), and the five planting zone maps the
wizard's "Zone Maps..." shows (ZONES\\*.HZN in the program folder: bitmaps of 506 x 356 pixels,
each a schematic land outline banded by planting zone, with its title and a legend).

The buttons and marks are drawn on light grey, which a 3D-mapped load turns into the button face."""
import math

from picture_pen import BLUE, GREEN, INK, RED, STEEL, WHITE, Pen, shade
from picture_raster import Picture

BUTTON_GREY = (192, 192, 192)
TILE = (176, 122, 80)
TILE_LINE = (120, 78, 46)

# Zone 1 (coldest) to zone 10 (warmest).
ZONE_COLOURS = [
    (122, 96, 178), (92, 118, 206), (74, 150, 214), (70, 178, 186), (92, 184, 120),
    (156, 198, 86), (226, 210, 84), (240, 170, 70), (232, 122, 62), (206, 72, 60),
]
SEA = (214, 232, 244)
MAP_WIDTH, MAP_HEIGHT = 506, 356


def new(width, height, background=None):
    pic = Picture(width, height, background)
    return pic, Pen(pic)


def layout_button(across, down):
    """A 32 x 24 picture of the preview's tiles: `across` x `down` copies of a brick tile."""
    pic, d = new(32, 24)
    x0, y0, w, h = 4, 2, 24, 20
    d.rect(x0, y0, w, h, TILE, TILE_LINE, 1.0)
    cw, ch = w / across, h / down
    for i in range(1, across):
        d.line([(x0 + i * cw, y0), (x0 + i * cw, y0 + h)], WHITE, 1.0, cap="butt")
    for j in range(1, down):
        d.line([(x0, y0 + j * ch), (x0 + w, y0 + j * ch)], WHITE, 1.0, cap="butt")
    # A diagonal mark in each copy shows how the picture repeats.
    for i in range(across):
        for j in range(down):
            cx, cy = x0 + (i + 0.5) * cw, y0 + (j + 0.5) * ch
            r = min(cw, ch) * 0.28
            d.line([(cx - r, cy + r), (cx + r, cy - r)], shade(TILE, 1.35), 1.0)
    return pic


def arrow(colour):
    pic, d = new(14, 13)
    d.shape([(1.5, 4.5), (7, 4.5), (7, 1), (12.8, 6.5), (7, 12), (7, 8.5), (1.5, 8.5)], colour, shade(colour, 0.55), 0.9)
    return pic


def check_mark():
    pic, d = new(14, 13)
    d.line([(2, 7), (5.5, 10.5), (12, 2.5)], GREEN, 2.6)
    d.line([(2, 7), (5.5, 10.5), (12, 2.5)], shade(GREEN, 1.25), 1.0)
    return pic


def bitmaps():
    """(resource name, picture, background) of every picture."""
    return [
        ("SEAMLESS_1X1", layout_button(1, 1), BUTTON_GREY),
        ("SEAMLESS_2X1", layout_button(2, 1), BUTTON_GREY),
        ("SEAMLESS_1X2", layout_button(1, 2), BUTTON_GREY),
        ("SEAMLESS_2X2", layout_button(2, 2), BUTTON_GREY),
        ("SEAMLESS_4X4", layout_button(4, 4), BUTTON_GREY),
        ("ARROW_BLUE", arrow(BLUE), BUTTON_GREY),
        ("CHECKMARK_GREEN", check_mark(), BUTTON_GREY),
        ("ARROW_RED", arrow(RED), BUTTON_GREY),
    ]


class ZoneBands:
    """Paints the planting zones as wavy bands across a land outline: `cold` is the zone at the
    `cold_y` edge, `warm` the one at `warm_y`; the bands bend with the land (mountains, coasts)."""

    def __init__(self, cold, warm, cold_y, warm_y, seed):
        self.cold, self.warm, self.cold_y, self.warm_y, self.seed = cold, warm, cold_y, warm_y, seed

    def at(self, x, y):
        t = (y - self.cold_y) / float(self.warm_y - self.cold_y)
        t += 0.05 * math.sin(x / 37.0 + self.seed) + 0.03 * math.sin(x / 13.0 + 2 * self.seed)
        t = min(1.0, max(0.0, t))
        zone = int(round(self.cold + (self.warm - self.cold) * t))
        zone = min(max(zone, min(self.cold, self.warm)), max(self.cold, self.warm))
        return ZONE_COLOURS[zone - 1]


def blob(cx, cy, rx, ry, bumps, seed, steps=72):
    """A land outline: an ellipse whose edge wanders by the given bumps (amplitude, frequency)."""
    points = []
    for i in range(steps):
        a = 2 * math.pi * i / steps
        k = 1.0 + sum(amp * math.sin(freq * a + seed * (n + 1)) for n, (amp, freq) in enumerate(bumps))
        points.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    return points


LANDS = {
    # name: (title, [outlines], coldest zone, warmest zone, cold edge y, warm edge y)
    "USA": ("U.S. (Continental)", [blob(195, 175, 170, 105, [(0.08, 3), (0.05, 5), (0.03, 9)], 0.7),
                                   blob(330, 275, 18, 42, [(0.1, 3)], 1.9)], 3, 10, 70, 300),
    "AKHI": ("Alaska / Hawaii", [blob(150, 135, 120, 85, [(0.1, 3), (0.06, 6)], 1.3),
                                 blob(300, 255, 14, 9, [(0.1, 4)], 0.2), blob(325, 272, 10, 7, [(0.1, 3)], 0.5),
                                 blob(345, 290, 18, 13, [(0.1, 3)], 0.9)], 1, 11, 40, 300),
    "CANADA": ("Canadian", [blob(195, 165, 180, 120, [(0.09, 3), (0.06, 7), (0.04, 11)], 2.1)], 1, 8, 40, 290),
    "EUROPE": ("European", [blob(215, 200, 120, 85, [(0.1, 3), (0.07, 6)], 0.4),
                            blob(110, 150, 40, 55, [(0.1, 3)], 1.1), blob(262, 108, 64, 40, [(0.12, 4)], 2.6)],
               2, 10, 40, 300),
    "AUSTRALIA": ("Australian", [blob(195, 180, 160, 120, [(0.08, 3), (0.05, 5), (0.03, 8)], 3.3),
                                 blob(280, 320, 22, 16, [(0.1, 3)], 0.3)], 11, 8, 60, 330),
}


def zone_map(key):
    title, outlines, cold, warm, cold_y, warm_y = LANDS[key]
    pic, d = new(MAP_WIDTH, MAP_HEIGHT, SEA)
    bands = ZoneBands(min(cold, 10), min(warm, 10), cold_y, warm_y, len(title))
    for outline in outlines:
        pic.fill([outline], bands)
        d.line(outline, shade(STEEL, 0.6), 1.0, closed=True)
    d.text(title, 195, 22, 15, INK, bold=True)
    d.text("Planting Zones", 195, 40, 11, shade(INK, 1.4), bold=False)
    # The legend: a swatch per zone shown on this map.
    low, high = min(cold, warm, 10), min(max(cold, warm), 10)
    d.rect(392, 40, 104, 24 + 22 * (high - low + 1), WHITE, shade(STEEL, 0.7), 1.0, r=3)
    d.text("Zone", 444, 56, 11, INK, bold=True)
    for i, zone in enumerate(range(low, high + 1)):
        y = 66 + 22 * i
        d.rect(402, y, 22, 15, ZONE_COLOURS[zone - 1], shade(STEEL, 0.6), 0.8)
        d.text("Zone %d" % zone, 432, y + 12, 11, INK, bold=False, anchor="start")
    return pic


def zone_maps():
    """(file name, picture) of the five maps."""
    return [(key + ".HZN", zone_map(key)) for key in ("USA", "AKHI", "CANADA", "EUROPE", "AUSTRALIA")]
