"""The pictures of the object workshop's pane buttons, one per button id, each drawn on a 32 x 32
design grid in the shared picture style and rendered at its pane's button size.

The shape tools show the outline they draw (a small "3D" box behind it would clutter 43 pixels, so
they show the flat form); the transform, view, snap, grid, editing and view-direction buttons show
what they act on. `BUTTON_SIZES` gives each id its button size; `render_button` draws one."""
import math

import view_tool_pictures
from picture_pen import BLUE, GREEN, INK, ORANGE, PAPER, RED, STEEL, STEEL_LIGHT, WHITE, YELLOW, LW, Pen
from picture_raster import Picture

PICTURES = {}


def picture(*ids):
    def register(draw):
        for i in ids:
            PICTURES[i] = draw
        return draw
    return register


def node(d, x, y, colour=WHITE, r=2.0):
    d.circle(x, y, r, colour, INK, 1.0)


def cursor_arrow(d, x=6, y=4, s=1.0):
    pts = [(0, 0), (0, 20), (5, 15.5), (8.5, 23), (11.5, 21.6), (8, 14.4), (14.5, 14.4)]
    d.shape([(x + px * s, y + py * s) for px, py in pts], WHITE, INK, LW)


# --- Transform tools ------------------------------------------------------------------------------

@picture(200)
def move_resize(d):
    d.dashed([(14, 9), (28, 9), (28, 23), (14, 23), (14, 9)], STEEL, 1.0, 2.0, 1.6)
    for x, y in ((14, 9), (28, 9), (28, 23), (14, 23)):
        d.rect(x - 1.8, y - 1.8, 3.6, 3.6, INK, None)
    cursor_arrow(d, 4, 5, 0.95)


@picture(201)
def select_in_polygon(d):
    d.dashed([(5, 8), (26, 5), (28, 20), (16, 28), (6, 22), (5, 8)], INK, 1.2, 2.4, 1.6)
    d.shape([(11, 13), (21, 12), (19, 21), (12, 20)], STEEL_LIGHT, INK, 1.2)


@picture(203)
def skew_shape(d):
    d.dashed([(7, 9), (22, 9), (22, 25), (7, 25), (7, 9)], STEEL, 1.0, 2.0, 1.6)
    d.shape([(12, 9), (27, 9), (22, 25), (7, 25)], STEEL_LIGHT, INK, LW)
    d.arrow(14, 5, 26, 5, ORANGE, 1.8, head=4)


@picture(204)
def extrude_shape(d):
    d.shape([(6, 26), (18, 26), (18, 14), (6, 14)], STEEL_LIGHT, INK, LW)
    d.shape([(6, 14), (12, 8), (24, 8), (18, 14)], WHITE, INK, LW)
    d.shape([(18, 14), (24, 8), (24, 20), (18, 26)], STEEL, INK, LW)
    d.arrow(26, 22, 30, 18, ORANGE, 1.8, head=3.5)


# --- Shape tools ----------------------------------------------------------------------------------

FILL = (226, 236, 248)


@picture(300)
def rectangle(d):
    d.rect(5, 9, 22, 15, FILL, INK, LW)


@picture(301)
def oval(d):
    d.ellipse(16, 16, 11.5, 8, FILL, INK, LW)


@picture(302)
def multigon(d):
    pts = [(16 + 11 * math.cos(math.radians(a)), 16 + 11 * math.sin(math.radians(a))) for a in range(0, 360, 60)]
    d.shape(pts, FILL, INK, LW)


POLY = [(5, 25), (9, 8), (18, 14), (27, 6), (26, 26)]


@picture(303)
def closed_polygon(d):
    d.shape(POLY, FILL, INK, LW)
    for x, y in POLY:
        node(d, x, y, r=1.5)


def arc_outline(closed, circular):
    if circular:
        pts = [(16 + 12 * math.cos(math.radians(a)), 22 - 12 * math.sin(math.radians(a))) for a in range(0, 181, 10)]
    else:
        pts = [(16 + 12 * math.cos(math.radians(a)), 22 - 8 * math.sin(math.radians(a))) for a in range(0, 181, 10)]
    return pts


@picture(304)
def closed_arc(d):
    d.shape(arc_outline(True, False), FILL, INK, LW)


@picture(305)
def closed_circular_arc(d):
    d.shape(arc_outline(True, True), FILL, INK, LW)


CURVE = [(4, 22), (8, 6), (16, 26), (22, 6), (28, 18)]


def smooth(points, steps=8):
    out = []
    n = len(points)
    for i in range(n - 1):
        p0 = points[max(i - 1, 0)]
        p1, p2 = points[i], points[i + 1]
        p3 = points[min(i + 2, n - 1)]
        for s in range(steps):
            t = s / steps
            out.append(tuple(0.5 * ((2 * p1[k]) + (-p0[k] + p2[k]) * t + (2 * p0[k] - 5 * p1[k] + 4 * p2[k] - p3[k]) * t * t
                                    + (-p0[k] + 3 * p1[k] - 3 * p2[k] + p3[k]) * t ** 3) for k in range(2)))
    out.append(points[-1])
    return out


@picture(306)
def closed_curve(d):
    d.shape(smooth([(6, 20), (10, 7), (20, 9), (27, 17), (18, 27), (6, 20)]), FILL, INK, LW)


@picture(307)
def open_polygon(d):
    d.line(POLY[:4] + [(26, 26)], INK, LW)
    for x, y in POLY:
        node(d, x, y, r=1.5)


@picture(308)
def open_arc(d):
    d.line(arc_outline(False, False), INK, LW)


@picture(309)
def open_circular_arc(d):
    d.line(arc_outline(False, True), INK, LW)


@picture(310)
def line_tool(d):
    d.line([(5, 26), (27, 6)], INK, 2.0)
    node(d, 5, 26)
    node(d, 27, 6)


@picture(311)
def open_curve(d):
    d.line(smooth(CURVE), INK, LW)


# --- View tools -----------------------------------------------------------------------------------

# Rotate, Pan and Zoom look as the design program's tools of the same work.
PICTURES[202] = view_tool_pictures.rotate_tool
PICTURES[550] = view_tool_pictures.pan_tool
PICTURES[551] = view_tool_pictures.zoom_tool


@picture(552)
def fly_around(d):
    d.ellipse(16, 18, 12, 5, None, STEEL, 1.2)
    d.shape([(11, 14), (21, 14), (21, 22), (11, 22)], STEEL_LIGHT, INK, 1.2)
    d.arc_arrow(16, 16, 13, 200, 340, ORANGE, 2.0, head=5)


# --- Snap modes -----------------------------------------------------------------------------------

def snap_segment(d):
    d.line([(4, 26), (28, 6)], INK, 1.6)


def target(d, x, y):
    d.circle(x, y, 4.0, None, RED, 1.6)
    d.line([(x - 6, y), (x + 6, y)], RED, 1.0)
    d.line([(x, y - 6), (x, y + 6)], RED, 1.0)


@picture(500)
def no_snap(d):
    d.circle(16, 16, 10, None, STEEL, 2.0)
    d.line([(9, 23), (23, 9)], STEEL, 2.0)


@picture(501)
def snap_endpoint(d):
    snap_segment(d)
    target(d, 28, 6)


@picture(502)
def snap_segment_centre(d):
    snap_segment(d)
    target(d, 16, 16)


@picture(503)
def snap_object_centre(d):
    d.rect(5, 7, 22, 18, None, INK, 1.4)
    target(d, 16, 16)


@picture(504)
def snap_object_corner(d):
    d.rect(5, 7, 22, 18, None, INK, 1.4)
    target(d, 27, 25)


@picture(505)
def snap_intersection(d):
    snap_segment(d)
    d.line([(4, 6), (28, 26)], INK, 1.6)
    target(d, 16, 16)


@picture(506)
def snap_on_segment(d):
    snap_segment(d)
    target(d, 10, 21)


@picture(507)
def snap_segment_distance(d):
    snap_segment(d)
    d.line([(4, 30), (16, 20)], BLUE, 1.2)
    d.line([(2, 28), (6, 32)], BLUE, 1.2)
    target(d, 16, 16)


@picture(508)
def snap_segment_percentage(d):
    snap_segment(d)
    target(d, 22, 11)
    d.text("%", 9, 30, 11, BLUE)


# --- Grid planes, grid and editing commands -------------------------------------------------------

def grid_plane(d, corners, colour):
    d.shape(corners, colour, INK, 1.2)
    (a, b, c, e) = corners
    for t in (1 / 3, 2 / 3):
        p = (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)
        q = (e[0] + (c[0] - e[0]) * t, e[1] + (c[1] - e[1]) * t)
        d.line([p, q], INK, 0.7)
        p = (a[0] + (e[0] - a[0]) * t, a[1] + (e[1] - a[1]) * t)
        q = (b[0] + (c[0] - b[0]) * t, b[1] + (c[1] - b[1]) * t)
        d.line([p, q], INK, 0.7)


@picture(700)
def front_grid(d):
    grid_plane(d, [(7, 5), (25, 5), (25, 25), (7, 25)], (206, 226, 246))


@picture(701)
def floor_grid(d):
    grid_plane(d, [(10, 9), (30, 9), (22, 25), (2, 25)], (214, 236, 206))


@picture(702)
def side_grid(d):
    grid_plane(d, [(9, 9), (23, 3), (23, 23), (9, 29)], (246, 226, 206))


@picture(1000)
def group(d):
    d.dashed([(3, 4), (29, 4), (29, 28), (3, 28), (3, 4)], STEEL, 1.0, 2.0, 1.6)
    d.rect(6, 8, 10, 9, FILL, INK, 1.2)
    d.circle(21, 20, 5.5, FILL, INK, 1.2)


@picture(1001)
def ungroup(d):
    d.rect(3, 5, 10, 9, FILL, INK, 1.2)
    d.circle(23, 22, 5.5, FILL, INK, 1.2)
    d.arrow(14, 14, 18, 18, ORANGE, 1.4, head=3)


def padlock(d, open_):
    d.rect(8, 15, 16, 12, YELLOW, INK, 1.4, r=1.5)
    # The shackle: closed into the body, or swung up and out of it on the right.
    if open_:
        d.arc(22, 9, 5, 180, 360, INK, 2.0)
        d.line([(17, 9), (17, 12)], INK, 2.0)
        d.line([(27, 9), (27, 15)], INK, 2.0)
    else:
        d.arc(16, 11, 5, 180, 360, INK, 2.0)
        d.line([(11, 11), (11, 15)], INK, 2.0)
        d.line([(21, 11), (21, 15)], INK, 2.0)


@picture(1002)
def lock(d):
    padlock(d, False)


@picture(1003)
def unlock(d):
    padlock(d, True)


@picture(1004)
def flip_vertical(d):
    d.shape([(8, 14), (16, 4), (24, 14)], FILL, INK, 1.2)
    d.shape([(8, 18), (16, 28), (24, 18)], STEEL_LIGHT, INK, 1.2)
    d.line([(4, 16), (28, 16)], ORANGE, 1.4)


@picture(1005)
def flip_horizontal(d):
    d.shape([(14, 8), (4, 16), (14, 24)], FILL, INK, 1.2)
    d.shape([(18, 8), (28, 16), (18, 24)], STEEL_LIGHT, INK, 1.2)
    d.line([(16, 4), (16, 28)], ORANGE, 1.4)


@picture(1006)
def mirror_vertical(d):
    d.shape([(8, 14), (16, 4), (24, 14)], FILL, INK, 1.2)
    d.dashed([(8, 18), (16, 28), (24, 18), (8, 18)], INK, 1.0, 2.0, 1.5)
    d.line([(4, 16), (28, 16)], ORANGE, 1.4)


@picture(1007)
def mirror_horizontal(d):
    d.shape([(14, 8), (4, 16), (14, 24)], FILL, INK, 1.2)
    d.dashed([(18, 8), (28, 16), (18, 24), (18, 8)], INK, 1.0, 2.0, 1.5)
    d.line([(16, 4), (16, 28)], ORANGE, 1.4)


@picture(1008)
def hide_detection(d):
    d.ellipse(16, 16, 12, 7, WHITE, INK, 1.4)
    d.circle(16, 16, 3.5, INK, INK, 1.0)
    d.line([(5, 27), (27, 5)], RED, 2.0)


@picture(1009)
def detect_all(d):
    d.ellipse(16, 16, 12, 7, WHITE, INK, 1.4)
    d.circle(16, 16, 3.5, INK, INK, 1.0)


@picture(1011)
def duplicate_properties(d):
    d.rect(4, 4, 15, 13, STEEL_LIGHT, INK, 1.2)
    d.rect(13, 14, 15, 13, FILL, INK, 1.2)
    d.text("+", 20.5, 25, 10, GREEN)


@picture(1800)
def toggle_snap_to_grid(d):
    for v in (8, 16, 24):
        d.line([(4, v), (28, v)], STEEL, 0.8)
        d.line([(v, 4), (v, 28)], STEEL, 0.8)
    d.circle(16, 16, 3.2, ORANGE, INK, 1.2)


@picture(1801)
def grid_properties(d):
    for v in (8, 16, 24):
        d.line([(4, v), (28, v)], STEEL, 0.8)
        d.line([(v, 4), (v, 28)], STEEL, 0.8)
    d.rect(14, 14, 15, 15, WHITE, INK, 1.2)
    d.text("#", 21.5, 26, 10, BLUE)


@picture(7000)
def elevation_slider(d):
    d.line([(16, 4), (16, 28)], STEEL, 2.4)
    for y in (8, 14, 20, 26):
        d.line([(12, y), (20, y)], INK, 0.8)
    d.shape([(9, 13), (23, 13), (23, 19), (9, 19)], ORANGE, INK, 1.2)


@picture(7200)
def toggle_design_tools(d):
    d.shape([(5, 27), (15, 27), (15, 17), (5, 17)], FILL, INK, 1.2)
    d.shape([(17, 14), (22, 9), (29, 9), (24, 14)], WHITE, INK, 1.2)
    d.shape([(17, 14), (24, 14), (24, 21), (17, 21)], STEEL_LIGHT, INK, 1.2)
    d.shape([(24, 14), (29, 9), (29, 16), (24, 21)], STEEL, INK, 1.2)
    d.arrow(10, 12, 18, 5, ORANGE, 1.4, head=3)


@picture(11051)
def final_quality(d):
    d.circle(16, 16, 10, (236, 236, 236), INK, 1.2)
    d.fill([(16 + 10 * math.cos(math.radians(a)), 16 + 10 * math.sin(math.radians(a))) for a in range(90, 271, 10)],
           STEEL)
    d.circle(12, 12, 2.5, WHITE, None, 1.0)


@picture(11052)
def toggle_see_through(d):
    d.rect(4, 4, 16, 16, (186, 220, 246), INK, 1.2, alpha=0.8)
    d.rect(12, 12, 16, 16, (248, 198, 48), INK, 1.2, alpha=0.6)


def apply_squares(d, colours):
    for i, c in enumerate(colours):
        d.rect(4 + i * 8, 10 + (i % 2) * 4, 9, 9, c, INK, 1.0)


@picture(11060)
def normal_apply(d):
    apply_squares(d, [RED, PAPER, PAPER])


@picture(11061)
def grouped_apply(d):
    d.dashed([(2, 7), (30, 7), (30, 26), (2, 26), (2, 7)], STEEL, 1.0, 2.0, 1.6)
    apply_squares(d, [RED, RED, RED])


@picture(11062)
def matching_apply(d):
    apply_squares(d, [RED, PAPER, RED])


@picture(11080)
def custom_options(d):
    teeth = []
    for i in range(16):
        r = 11 if i % 2 == 0 else 8.5
        a = math.radians(i * 22.5)
        teeth.append((16 + r * math.cos(a), 16 + r * math.sin(a)))
    d.shape(teeth, STEEL_LIGHT, INK, 1.2)
    d.circle(16, 16, 3.5, WHITE, INK, 1.2)


@picture(11085)
def select_material(d):
    d.line([(7, 25), (19, 13)], INK, 3.0)
    d.shape([(17, 9), (23, 15), (27, 11), (21, 5)], STEEL, INK, 1.2)
    d.circle(7, 26, 2.6, RED, INK, 1.0)


# --- View buttons and library side buttons: words on a flat button ---------------------------------

WORDS = {7100: "Reset", 7101: "Top", 7102: "Bottom", 7103: "Front", 7104: "Back", 7105: "Left", 7106: "Right",
         7107: "Profile", 12000: "Object", 12001: "Layers", 12002: "Objects", 12003: "Colors",
         12004: "Materials", 12005: "Backdrops", 12006: "3D Effects"}


def word_button(text):
    def draw(d):
        d.text(text, d.width / 2, d.height * 0.74, d.height * 0.62, INK)
    return draw


for _id, _word in WORDS.items():
    PICTURES[_id] = word_button(_word)


# --- Sizes and rendering --------------------------------------------------------------------------

def button_size(button_id):
    """The button size of the pane that holds the id."""
    if 300 <= button_id <= 311 or 700 <= button_id <= 702 or button_id in (7200, 11051, 11052, 11080):
        return 43, 43
    if 500 <= button_id <= 508:
        return 21, 43
    if 11060 <= button_id <= 11062:
        return 38, 34
    if 7100 <= button_id <= 7107:
        return 53, 17
    if 12000 <= button_id <= 12006:
        return 114, 17
    return 30, 30


class WordPen(Pen):
    """A pen that knows its picture's size in pixels, for the word buttons drawn unscaled."""

    def __init__(self, pic, width, height):
        super().__init__(pic)
        self.width = width
        self.height = height


def render_button(button_id):
    width, height = button_size(button_id)
    pic = Picture(width, height)
    if button_id in WORDS:
        pic.set_transform(1.0, 0, 0)
        PICTURES[button_id](WordPen(pic, width, height))
        return pic
    size = min(width - 4, height - 4, 32)
    if width <= 24:
        size = width - 2
    pic.set_transform(size / 32.0, (width - size) / 2.0, (height - size) / 2.0)
    PICTURES[button_id](Pen(pic))
    return pic
