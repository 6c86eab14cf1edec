"""Pictures of the frame around the tools: the side-pane tabs of the task bar, the plan tab strip and
the current-plan tabs, the flyout marker, the quick-start rooms, the popup menus' render styles and
the plan cursors made of a crosshair and a small form of the tool's picture."""
import math

import tool_pictures as tools
from picture_pen import (BLUE, GLASS, GRASS, GRASS_LIGHT, GREEN, INK, LW, ORANGE, PAPER, RED, ROOF, SKY,
                         STEEL, STEEL_LIGHT, STONE, WALL_DARK, WHITE, WOOD, WOOD_DARK, YELLOW, Linear, Pen,
                         rounded_rect_points, shade)
from picture_raster import Picture

MENU_BACKGROUND = (255, 255, 255)   # the popup menus' own colour


def new(width, height, background=None):
    pic = Picture(width, height, background)
    return pic, Pen(pic)


# --- Side-pane tabs of the task bar (125 x 95; id + 13000 hovered or current) --------------------

def tab_library(d):
    for i, (c, h) in enumerate(((BLUE, 34), (RED, 30), (GREEN, 36), (ORANGE, 32))):
        x = 22 + i * 11
        d.rect(x, 48 - h, 9, h, c, INK, LW, r=1)
        d.line([(x + 2, 48 - h + 4), (x + 7, 48 - h + 4)], WHITE, 1.2)
    d.shape([(66, 48), (74, 16), (83, 18), (75, 50)], WOOD, INK, LW)
    d.line([(14, 50), (90, 50)], INK, 2.0)


def tab_support(d):
    d.circle(52, 30, 19, WHITE, INK, LW)
    for a in (45, 135, 225, 315):
        d.shape([(52 + 19 * math.cos(math.radians(a - 20)), 30 + 19 * math.sin(math.radians(a - 20))),
                 (52 + 19 * math.cos(math.radians(a + 20)), 30 + 19 * math.sin(math.radians(a + 20))),
                 (52 + 10 * math.cos(math.radians(a + 20)), 30 + 10 * math.sin(math.radians(a + 20))),
                 (52 + 10 * math.cos(math.radians(a - 20)), 30 + 10 * math.sin(math.radians(a - 20)))], RED, None)
    d.circle(52, 30, 19, None, INK, LW)
    d.circle(52, 30, 10, (236, 244, 250), INK, LW)


def tab_shop(d):
    d.line([(26, 14), (34, 14), (40, 40), (72, 40)], INK, 2.4)
    d.shape([(36, 20), (80, 20), (75, 35), (39, 35)], ORANGE, INK, LW)
    for x in (46, 56, 66):
        d.line([(x, 21), (x - 1, 34)], shade(ORANGE, 0.7), 1.0)
    d.circle(44, 46, 3.4, WHITE, INK, LW)
    d.circle(68, 46, 3.4, WHITE, INK, LW)


def tab_plot(d):
    d.shape([(22, 16), (40, 10), (62, 16), (82, 10), (82, 44), (62, 50), (40, 44), (22, 50)], GRASS_LIGHT, INK, LW)
    d.line([(40, 10), (40, 44)], shade(GRASS, 0.8), 1.0)
    d.line([(62, 16), (62, 50)], shade(GRASS, 0.8), 1.0)
    d.dashed([(30, 24), (48, 21), (54, 38), (33, 40), (30, 24)], RED, 1.6, 4, 1.6)
    d.circle(66, 22, 6, RED, INK, LW)
    d.shape([(61, 24), (66, 34), (71, 24)], RED, None)
    d.circle(66, 22, 2.2, WHITE, None)


def tab_contractors(d):
    d.shape([(28, 40), (30, 28), (38, 18), (52, 14), (66, 18), (74, 28), (76, 40)], YELLOW, INK, LW)
    d.rect(20, 38, 64, 7, YELLOW, INK, LW, r=3)
    d.rect(48, 14, 8, 24, shade(YELLOW, 0.85), INK, 1.2, r=2)


SIDE_TABS = {8050: ("Library", tab_library), 8051: ("Support", tab_support), 8052: ("Shop", tab_shop),
             8053: ("Plot", tab_plot), 8055: ("Contractors", tab_contractors)}


def task_bar_gloss(d, width):
    """The soft light over the top of the task bar, the same on its background and its tabs so
    that the tabs sit in it without a seam."""
    d.rect(0, 0, width, 38, Linear(0, 0, (255, 255, 255, 150), 0, 38, (255, 255, 255, 0)), None)


def side_tab(tool_id, highlighted):
    label, draw = SIDE_TABS[tool_id]
    pic, d = new(125, 95)
    task_bar_gloss(d, 125)
    if highlighted:
        d.rect(6, 6, 113, 84, (255, 255, 255, 210), (255, 255, 255), 1.0, r=8)
        d.rect(6, 6, 113, 84, None, shade(BLUE, 1.2), 1.6, r=8)
    layer = Picture(125, 95)
    layer.set_transform(1.0, 10.5, 8)
    draw(Pen(layer))
    if not highlighted:
        # The tabs not shown sit back: their pictures are washed with the pane colour.
        for row in layer.px:
            for p in row:
                if p[3]:
                    for i in range(3):
                        p[i] = p[i] * 0.55 + 230 * 0.45
    pic.blit(layer, 0, 0)
    d.text(label, 62.5, 80, 13, INK if highlighted else (70, 80, 92), bold=highlighted)
    return pic


def task_bar_background():
    """Stretched over the whole task bar: a soft gloss on the theme gradient beneath."""
    pic, d = new(64, 95)
    task_bar_gloss(d, 64)
    return pic


# --- Plan tabs --------------------------------------------------------------------------------------

PLAN_NAMES = ["Foundation", "Floor", "Electrical", "Plumbing", "Roofing", "HVAC", "Deck", "Landscape", "Detail",
              "Framing"]
PLAN_ICONS = [7002, 7050, 7100, 7207, 7300, 7402, 7601, 7501, 7703, 8301]


def tab_outline(x, width, height=23):
    return ([(x, height)] + rounded_rect_points(x + 3, 2, width - 6, height + 6, 5)[0:14] + [(x + width, height)])


def plan_strip():
    width = 10 * 97 + 1
    pic, d = new(width, 23)
    for plan, name in enumerate(PLAN_NAMES):
        x = 1 + plan * 97
        outline = [(x + 2, 23), (x + 2, 7), (x + 7, 3), (x + 89, 3), (x + 94, 7), (x + 94, 23)]
        d.shape(outline, (255, 255, 255, 90), (120, 130, 140), 1.0, closed=False)
        d.text(name, x + 48, 17, 11, (60, 70, 82), bold=False)
    d.line([(0, 22.5), (width, 22.5)], (120, 130, 140), 1.0)
    return pic


def plan_tab(plan):
    pic, d = new(96, 23)
    outline = [(1, 23), (1, 7), (6, 2), (90, 2), (95, 7), (95, 23)]
    d.shape(outline, Linear(0, 2, WHITE, 0, 23, (236, 240, 246)), INK, 1.2, closed=False)
    icon = tools.render_small(PLAN_ICONS[plan], 16)
    pic.blit(icon, 5, 5)
    d.text(PLAN_NAMES[plan], 56, 17, 11, INK)
    return pic


# --- Elevation tabs ---------------------------------------------------------------------------------

ELEVATION_NAMES = ["Front", "Back", "Left", "Right", "Custom"]


def elevation_strip():
    """The five direction tabs of the elevation view, 97 pixels apart, over the theme gradient."""
    width = len(ELEVATION_NAMES) * 97 + 1
    pic, d = new(width, 23)
    for tab, name in enumerate(ELEVATION_NAMES):
        x = 1 + tab * 97
        outline = [(x + 2, 23), (x + 2, 7), (x + 7, 3), (x + 89, 3), (x + 94, 7), (x + 94, 23)]
        d.shape(outline, (255, 255, 255, 90), (120, 130, 140), 1.0, closed=False)
        d.text(name, x + 48, 17, 11, (60, 70, 82), bold=False)
    d.line([(0, 22.5), (width, 22.5)], (120, 130, 140), 1.0)
    return pic


def elevation_tab(tab):
    """The selected direction's tab: a small house seen from that side, then the name."""
    pic, d = new(96, 23)
    outline = [(1, 23), (1, 7), (6, 2), (90, 2), (95, 7), (95, 23)]
    d.shape(outline, Linear(0, 2, WHITE, 0, 23, (236, 240, 246)), INK, 1.2, closed=False)
    # The house: a gable end from the front and back, a long side from the left and right, and
    # a turned corner for the custom angle.
    if tab in (0, 1):
        d.shape([(7, 19), (7, 11), (13, 6), (19, 11), (19, 19)], WHITE, INK, 1.0)
        d.rect(11.5, 14, 3, 5, (90, 120, 170) if tab == 0 else None, INK, 0.8)
    elif tab in (2, 3):
        d.rect(5.5, 11, 16, 8, WHITE, INK, 1.0)
        d.shape([(4, 11), (8, 6), (19, 6), (23, 11)], (170, 90, 70), INK, 1.0)
        d.rect(8.5 if tab == 2 else 15.5, 13, 3, 3, (90, 120, 170), INK, 0.8)
    else:
        d.shape([(5, 19), (5, 11), (11, 7), (14, 9), (21, 8), (21, 16), (14, 19)], WHITE, INK, 1.0)
        d.line([(14, 9), (14, 19)], INK, 1.0)
    d.text(ELEVATION_NAMES[tab], 58, 17, 11, INK)
    return pic


# --- The working-elevation slider (30 wide): its ends, its scale and the arrow ------------------

SLIDER_WIDTH = 30
SLIDER_SCALE_HEIGHT = 1000
SLIDER_TRACK = (120, 130, 140)
# Where the pane's 31 positions fall on the scale as a pane about 980 pixels high stretches it: the
# pane's step is its height / 34, and the scale runs from 30 below its top to 25 above its bottom.
SLIDER_PANE = 980.0


def slider_end(top):
    """The pane's top (an up arrow over "+") or bottom (a down arrow over "-") end."""
    pic, d = new(SLIDER_WIDTH, 30)
    if top:
        d.shape([(15, 5), (22, 13), (8, 13)], WHITE, INK, 1.0)
        d.text("+", 15, 25, 11, INK)
    else:
        d.shape([(15, 25), (22, 17), (8, 17)], WHITE, INK, 1.0)
        d.text("-", 15, 13, 11, INK)
    return pic


def slider_scale():
    """The scale between the ends: the track the level bar fills and a tick for each of the 31
    positions, a long one every five, the floor level's longest."""
    pic, d = new(SLIDER_WIDTH, SLIDER_SCALE_HEIGHT)
    d.rect(12.5, 2.5, 5, SLIDER_SCALE_HEIGHT - 5, (255, 255, 255, 120), SLIDER_TRACK, 1.0, r=2)
    for position in range(2, 33):
        y = (position * SLIDER_PANE / 34.0 - 30.0) / (SLIDER_PANE - 55.0) * SLIDER_SCALE_HEIGHT
        long_tick = (22 - position) % 5 == 0
        start = 0 if position == 22 else (2 if long_tick else 6)
        d.line([(start, y), (11, y)], INK if long_tick else SLIDER_TRACK, 1.5 if position == 22 else 1.0)
    return pic


def slider_arrow():
    """The arrow that rides on the scale: a tag for its number pointing at the level bar."""
    pic, d = new(SLIDER_WIDTH, 18)
    d.shape([(1, 2.5), (22, 2.5), (29, 9), (22, 15.5), (1, 15.5)], Linear(0, 2, WHITE, 0, 16, (226, 232, 240)),
            INK, 1.0)
    return pic


def cutaway_thumb(split):
    """The thumb of the 3D view's cut-away slider: a grip with a notch at the orange cut bar. In the
    split layout the pane has a dark left edge, so the grip keeps clear of it."""
    pic, d = new(SLIDER_WIDTH, 18)
    left = 2.5 if split else 1.5
    d.rect(left, 2.5, 27 - left, 13, Linear(0, 2, WHITE, 0, 16, (226, 232, 240)), INK, 1.0, r=3)
    d.shape([(12, 2.5), (15, 6), (18, 2.5)], ORANGE, INK, 0.8)
    d.shape([(12, 15.5), (15, 12), (18, 15.5)], ORANGE, INK, 0.8)
    for y in (7, 9, 11):
        d.line([(left + 3, y), (left + 7, y)], SLIDER_TRACK, 1.0)
        d.line([(21.5, y), (25.5, y)], SLIDER_TRACK, 1.0)
    return pic


def flyout_marker():
    pic, d = new(9, 9)
    d.shape([(8.5, 1), (8.5, 8.5), (1, 8.5)], INK, WHITE, 0.8)
    return pic


def entry_highlight():
    """The frame drawn around the selected library entry, stretched over the entry and one pixel
    beyond it: an orange band with a soft inner edge, clear inside."""
    size = 96
    pic, d = new(size, size)
    d.rect(1.5, 1.5, size - 3, size - 3, None, ORANGE, 3.0, r=4)
    d.rect(4.5, 4.5, size - 9, size - 9, None, (255, 200, 120, 150), 1.5, r=3)
    return pic


# --- Content list headers (114 x 17; drawn over the theme gradient of the row) -------------------

def glyph_properties(d):
    d.rect(1.5, 1.5, 10, 11, WHITE, INK, 1.0, r=1)
    for y in (4.5, 7, 9.5):
        d.line([(3.5, y), (9.5, y)], BLUE, 1.0)


def glyph_objects(d):
    d.shape([(1.5, 4.5), (6.5, 2), (11.5, 4.5), (11.5, 10), (6.5, 12.5), (1.5, 10)], WOOD, INK, 1.0)
    d.line([(1.5, 4.5), (6.5, 7), (11.5, 4.5)], INK, 1.0)
    d.line([(6.5, 7), (6.5, 12.5)], INK, 1.0)


def glyph_templates(d):
    d.shape([(1, 7), (6.5, 1.5), (12, 7)], ROOF, INK, 1.0)
    d.rect(2.5, 7, 8, 5.5, PAPER, INK, 1.0)
    d.rect(5.5, 9, 2, 3.5, GLASS, None)


def glyph_trims(d):
    d.shape([(1.5, 12.5), (1.5, 2), (4.5, 2), (4.5, 5), (7.5, 6), (9, 9), (11.5, 10), (11.5, 12.5)], WOOD,
            INK, 1.0)


def glyph_materials(d):
    d.rect(1, 2, 11, 10, (196, 96, 72), INK, 1.0)
    for y in (5.5, 9):
        d.line([(1, y), (12, y)], (236, 226, 214), 1.0)
    for x, y0, y1 in ((6.5, 2, 5.5), (3.5, 5.5, 9), (9.5, 5.5, 9), (6.5, 9, 12)):
        d.line([(x, y0), (x, y1)], (236, 226, 214), 1.0)


def glyph_colors(d):
    d.circle(4.5, 5, 3.2, RED, INK, 0.8)
    d.circle(9, 5, 3.2, YELLOW, INK, 0.8)
    d.circle(6.8, 9.3, 3.2, BLUE, INK, 0.8)


def glyph_plants(d):
    d.rect(5.8, 8, 1.6, 5, WOOD_DARK, None)
    d.circle(6.5, 6, 4.6, GREEN, INK, 1.0)


def glyph_effects(d):
    d.circle(6.5, 5.5, 3.8, YELLOW, INK, 1.0)
    d.rect(5, 9.5, 3, 3, STEEL, INK, 0.8)
    for a in (200, 250, 290, 340):
        c, s_ = math.cos(math.radians(a)), math.sin(math.radians(a))
        d.line([(6.5 + 5.2 * c, 5.5 + 5.2 * s_), (6.5 + 6.6 * c, 5.5 + 6.6 * s_)], ORANGE, 0.9)


CONTENT_ROWS = [("Properties", glyph_properties), ("Objects", glyph_objects), ("Templates", glyph_templates),
                ("Trims", glyph_trims), ("Materials", glyph_materials), ("Colors", glyph_colors),
                ("Plants", glyph_plants), ("3D Effects", glyph_effects)]


def content_row_header(row, opened):
    """The picture of one header of the content list: a disclosure mark, the library's sign and
    its name; transparent, so the row's gradient shows through."""
    label, glyph = CONTENT_ROWS[row]
    pic, d = new(114, 17)
    if opened:
        d.shape([(4, 6), (11, 6), (7.5, 11)], INK, None)
    else:
        d.shape([(5.5, 4.5), (10, 8.5), (5.5, 12.5)], (80, 88, 98), None)
    layer = Picture(114, 17)
    layer.set_transform(1.0, 15, 2)
    glyph(Pen(layer))
    pic.blit(layer, 0, 0)
    d.text(label, 34, 12.5, 11, INK if opened else (50, 58, 68), bold=opened, anchor="start")
    return pic


# --- The library navigation pane: the link arrow of its rows and the Tappel toggle ---------------

def navigation_link_arrow():
    """The mark of a navigation row that opens a menu: a small arrow pointing down."""
    pic, d = new(7, 6)
    d.shape([(0.5, 1), (6.5, 1), (3.5, 5)], INK, None)
    return pic


def tappel_toggle(on):
    """The Tappel toggle under the navigation rows: a box, checked while every click places the
    chosen item again, and its name; transparent over the pane. 11 pixels high, so that it fits
    under three rows."""
    pic, d = new(96, 11)
    if on:
        d.rect(1.5, 1.5, 8, 8, (255, 236, 200), ORANGE, 1.2, r=2)
        d.line([(3.4, 5.6), (5.2, 7.6), (8.4, 3.2)], INK, 1.5)
    else:
        d.rect(1.5, 1.5, 8, 8, WHITE, (110, 118, 128), 1.0, r=2)
    d.text("Tappel", 14, 9, 9, INK if on else (70, 78, 88), bold=on, anchor="start")
    return pic


def category_arrow():
    """The mark of a navigation menu's category that has sub-categories (bitmap 1000): a small
    arrow pointing right, on the menus' colour, the size of a menu check mark."""
    pic, d = new(13, 13)
    d.shape([(4.5, 2.5), (9.5, 6.5), (4.5, 10.5)], INK, None)
    return pic


def colour_ramp_strip(width=240, height=12):
    """The colour ramp's hue strip (bitmap COLORRAMP) over the slider: the hues of the ramp's 25
    positions, full in saturation and value, from red at the left to the ramp's last hue (240 of
    255 of the colour circle) at the right, as the ramp lists them."""
    import colorsys
    pic = Picture(width, height)
    for x in range(width):
        hue = x / (width - 1) * 240 / 255
        r, g, b = colorsys.hsv_to_rgb(hue, 1.0, 1.0)
        colour = [round(r * 255), round(g * 255), round(b * 255), 255]
        for y in range(height):
            pic.px[y][x] = list(colour)
    return pic


# --- Quick-start rooms (82 x 66) ------------------------------------------------------------------

def room_furniture(d, kind):
    if kind == "Living":
        d.rect(24, 12, 34, 10, (120, 150, 200), INK, 1.2, r=3)
        d.rect(32, 26, 18, 9, WOOD, INK, 1.2, r=2)
    elif kind == "Kitchen":
        d.rect(16, 10, 50, 8, STONE, INK, 1.2)
        d.rect(22, 11, 10, 6, STEEL_LIGHT, INK, 1.0)
        for x in (46, 54):
            d.circle(x, 14, 2.4, None, INK, 1.0)
        d.rect(30, 26, 22, 10, STONE, INK, 1.2)
    elif kind == "Dining":
        d.ellipse(41, 24, 14, 8, WOOD, INK, 1.2)
        for x, y in ((28, 24), (54, 24), (41, 13), (41, 35)):
            d.rect(x - 3, y - 3, 6, 6, WOOD_DARK, INK, 1.0)
    elif kind == "Bedroom":
        d.rect(28, 9, 26, 30, WHITE, INK, 1.2, r=2)
        d.rect(30, 11, 9, 6, (200, 220, 240), INK, 1.0, r=2)
        d.rect(43, 11, 9, 6, (200, 220, 240), INK, 1.0, r=2)
        d.rect(28, 20, 26, 19, (120, 150, 200), INK, 1.2, r=2)
    elif kind == "Bath":
        d.rect(18, 10, 24, 12, WHITE, INK, 1.2, r=3)
        d.rect(48, 10, 9, 5, WHITE, INK, 1.0)
        d.ellipse(52.5, 21, 4.5, 6, WHITE, INK, 1.0)
        d.rect(18, 28, 14, 9, WHITE, INK, 1.2, r=2)
    elif kind == "Garage":
        d.rect(26, 9, 14, 28, (210, 80, 70), INK, 1.2, r=3)
        d.rect(44, 9, 14, 28, (90, 130, 190), INK, 1.2, r=3)
    elif kind == "Closet":
        d.line([(20, 14), (62, 14)], INK, 1.6)
        for x in range(24, 60, 6):
            d.shape([(x, 14), (x - 3, 19), (x + 3, 19)], None, STEEL, 1.0)
        d.rect(20, 26, 42, 10, WOOD, INK, 1.2)
    elif kind == "Laundry":
        for x in (22, 44):
            d.rect(x, 12, 17, 20, WHITE, INK, 1.2, r=2)
            d.circle(x + 8.5, 23, 5.5, GLASS, INK, 1.0)
    elif kind == "Office":
        d.rect(20, 12, 40, 10, WOOD, INK, 1.2)
        d.rect(32, 7, 14, 8, INK, INK, 1.0)
        d.circle(40, 31, 5, (90, 90, 100), INK, 1.0)
    elif kind == "Porch":
        for x in range(18, 66, 4):
            d.line([(x, 10), (x, 38)], WOOD_DARK, 0.8)
        d.rect(16, 10, 50, 28, None, INK, 1.2)
        d.rect(26, 18, 10, 10, WOOD_DARK, INK, 1.0, r=2)
    else:
        d.rect(14, 18, 54, 12, PAPER, INK, 1.2)
        d.arrow(20, 24, 62, 24, ORANGE, 1.6, head=4, both=True)


QUICK_START_ROOMS = ["Living", "Kitchen", "Dining", "Bedroom", "Bath", "Garage", "Closet", "Laundry", "Office",
                     "Porch", "Hall"]
ROOM_FLOORS = [(236, 224, 200), (236, 236, 228), (236, 224, 200), (228, 232, 240), (224, 238, 244), (216, 216, 212),
               (232, 226, 214), (226, 238, 236), (236, 228, 214), (230, 214, 190), (236, 232, 224)]


def quick_start_room(index):
    pic, d = new(82, 66)
    d.rect(6, 3, 70, 42, ROOM_FLOORS[index], WALL_DARK, 3.0)
    room_furniture(d, QUICK_START_ROOMS[index])
    d.text(QUICK_START_ROOMS[index], 41, 60, 12, INK)
    return pic


# --- Popup menu items --------------------------------------------------------------------------------

def menu_item(label, draw, width=170, height=40):
    pic, d = new(width, height, MENU_BACKGROUND)
    d.rect(3, 3, 34, 34, WHITE, STEEL, 1.0, r=3)
    pic.set_transform(34 / 32.0, 3, 3)
    draw(d)
    pic.set_transform(1.0, 0, 0)
    d.text(label, 46, 25, 12, INK, bold=False, anchor="start")
    return pic


def small_house(d, wall_fill=PAPER, roof=ROOF, line=INK, glass=GLASS):
    d.shape([(5, 28), (5, 15), (27, 15), (27, 28)], wall_fill, line, 1.3)
    d.shape([(2, 15), (16, 5), (30, 15)], roof, line, 1.3)
    d.rect(13, 20, 6, 8, WOOD if wall_fill is not None else None, line, 1.0)
    d.rect(7.5, 18, 4, 4, glass, line, 0.9)
    d.rect(20.5, 18, 4, 4, glass, line, 0.9)


def style_framing(d):
    for x in range(6, 28, 4):
        d.line([(x, 27), (x, 15)], WOOD_DARK, 1.4)
    d.line([(5, 27), (27, 27)], WOOD_DARK, 1.8)
    d.line([(5, 15), (27, 15)], WOOD_DARK, 1.8)
    for x in (6, 10, 14, 18, 22, 26):
        top = 15 - (10 * (1 - abs(x - 16) / 14.0))
        d.line([(x, 15), (x, top)], WOOD, 1.2)
    d.line([(2, 15), (16, 5), (30, 15)], WOOD_DARK, 1.8)


def style_wire(d, colours=True):
    small_house(d, None, None, BLUE if colours else INK, None)
    if colours:
        d.line([(2, 15), (16, 5), (30, 15)], RED, 1.3)


def style_wire_textured(d):
    small_house(d, (236, 226, 206, 120), (196, 92, 64, 120), INK, (160, 212, 244, 120))


def style_trensa(d):
    small_house(d, (255, 255, 255, 90), (196, 92, 64, 90), (70, 80, 95), (160, 212, 244, 60))
    d.rect(9, 9, 14, 10, None, (70, 80, 95), 0.7)


def style_textured(d):
    d.rect(0, 0, 32, 32, SKY, None)
    d.rect(0, 25, 32, 7, GRASS_LIGHT, None)
    small_house(d)


RENDER_STYLES = [("RENDER_FRAMING", "Framing", style_framing),
                 ("RENDER_WIRE_COLOR", "Wire Frame", lambda d: style_wire(d, True)),
                 ("RENDER_WIRE_TEXTURE", "Textured Wire Frame", style_wire_textured),
                 ("RENDER_TRENSA", "Trensa", style_trensa),
                 ("RENDER_TEXTURE", "Textured", style_textured)]


def photo_contour(d):
    small_house(d, WHITE, WHITE, INK, WHITE)


def photo_hatch(d):
    small_house(d, WHITE, WHITE, INK, WHITE)
    for x in range(-10, 34, 3):
        d.line([(max(5, x), 28 - max(0, 5 - x)), (min(27, x + 10), 28 - (min(27, x + 10) - max(5, x)) - max(0, 5 - x))],
               STEEL, 0.6)


def house_colour(x, y):
    """The colour of the small house picture at a point: sky, roof, walls, door or ground."""
    if y >= 28:
        return GRASS
    if 5 <= x <= 27 and 15 <= y < 28:
        return WOOD if 13 <= x <= 19 and y >= 20 else PAPER
    if 5 <= y < 15 and abs(x - 16) <= (y - 5) * 14 / 10.0:
        return ROOF
    return SKY


def photo_mosaic(d):
    for y in range(0, 32, 4):
        for x in range(0, 32, 4):
            d.rect(x + 0.3, y + 0.3, 3.4, 3.4, house_colour(x + 2, y + 2), None)


def photo_oil(d):
    d.rect(0, 0, 32, 32, Linear(0, 0, (150, 190, 230), 0, 32, (230, 220, 160)), None)
    for x, y, c in ((8, 24, GREEN), (20, 26, GRASS), (28, 24, GREEN)):
        d.circle(x, y, 5, c, None)
    small_house(d, (240, 220, 190), ROOF, shade(ROOF, 0.6), (120, 170, 210))


def photo_shaded(d):
    d.shape([(5, 28), (5, 15), (27, 15), (27, 28)], Linear(5, 0, WHITE, 27, 0, STEEL), INK, 1.0)
    d.shape([(2, 15), (16, 5), (30, 15)], Linear(0, 5, ROOF, 0, 15, shade(ROOF, 0.6)), INK, 1.0)


def photo_stipple(d):
    import random
    rng = random.Random(4)
    for _ in range(420):
        x, y = rng.uniform(1, 31), rng.uniform(1, 31)
        colour = house_colour(x, y)
        if colour != SKY or rng.random() < 0.12:
            d.circle(x, y, 0.5, shade(colour, 0.7), None)


PHOTO_STYLES = [("PHOTO_RENDER_CONTOUR", "Contour", photo_contour), ("PHOTO_RENDER_HATCH", "Hatch", photo_hatch),
                ("PHOTO_RENDER_MOSAIC", "Mosaic", photo_mosaic), ("PHOTO_RENDER_OILPAINT", "Oil Paint", photo_oil),
                ("PHOTO_RENDER_SHADED", "Shaded", photo_shaded), ("PHOTO_RENDER_STIPPLE", "Stipple", photo_stipple)]


# --- Plan cursors: a crosshair with a small form of the tool's picture --------------------------------

CURSOR_HOTSPOT = (8, 8)


def tool_cursor(tool_id):
    pic, d = new(32, 32)
    hx, hy = CURSOR_HOTSPOT
    for (x0, y0, x1, y1) in ((hx - 8, hy, hx - 2, hy), (hx + 2, hy, hx + 8, hy), (hx, hy - 8, hx, hy - 2),
                             (hx, hy + 2, hx, hy + 8)):
        d.line([(x0 + 0.5, y0 + 0.5), (x1 + 0.5, y1 + 0.5)], WHITE, 3.0, cap="square")
    for (x0, y0, x1, y1) in ((hx - 8, hy, hx - 2, hy), (hx + 2, hy, hx + 8, hy), (hx, hy - 8, hx, hy - 2),
                             (hx, hy + 2, hx, hy + 8)):
        d.line([(x0 + 0.5, y0 + 0.5), (x1 + 0.5, y1 + 0.5)], (0, 0, 0), 1.0, cap="square")
    d.rect(12.5, 12.5, 19, 19, (255, 255, 255, 235), (80, 90, 100), 1.0, r=3)
    pic.blit(tools.render_small(tool_id, 17), 13, 13)
    return pic
