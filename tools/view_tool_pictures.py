"""Pictures of the select, edit, text and dimension tools, the 3D and view-layout buttons, the
detail drawing and framing tools, the snap modes, the pattern pane and the frame's own buttons."""
import math

from picture_pen import (BLUE, CONCRETE, GLASS, GRASS, GRASS_LIGHT, GREEN, INK, LW, Linear, ORANGE, PAPER, RED,
                         ROOF, ROOF_LIGHT, Radial, SKY, STEEL, STEEL_LIGHT, WALL, WALL_DARK, WHITE, WOOD,
                         WOOD_DARK, YELLOW, rotate_points, shade)
from picture_motifs import (badge, cube, dimension, dot, gear, hatch, house_front, node, picture, star, sun, wall)

# --- Select, edit and view tools -----------------------------------------------------------

@picture(200)
def select_tool(d):
    d.dashed([(15, 9), (28, 9), (28, 22), (15, 22), (15, 9)], STEEL, 1.0, 2.0, 1.6)
    d.shape([(7, 3), (7, 26), (12.5, 20.8), (16.5, 29.2), (20.2, 27.6), (16.2, 19.6), (23.2, 19.6)], WHITE, INK, LW)


@picture(201)
def resize_segment(d):
    wall(d, [(5, 22), (27, 22)], 4)
    node(d, 5, 22)
    node(d, 27, 22)
    d.arrow(5, 12, 27, 12, ORANGE, 1.6, head=4, both=True)
    d.line([(5, 15.5), (5, 8.5)], INK, 1.0)
    d.line([(27, 15.5), (27, 8.5)], INK, 1.0)


@picture(202)
def rotate_tool(d):
    body = rotate_points([(10, 11), (22, 11), (22, 21), (10, 21)], 16, 16, -18)
    d.shape(body, STEEL_LIGHT, INK, LW)
    d.arc_arrow(16, 16, 12.5, 200, 335, ORANGE, 2.0, head=5)
    d.arc_arrow(16, 16, 12.5, 20, 155, ORANGE, 2.0, head=5)


@picture(203)
def zoom_tool(d):
    d.line([(19.5, 19.5), (28, 28)], INK, 4.6)
    d.line([(20.5, 20.5), (27.2, 27.2)], STEEL, 2.4)
    d.circle(13, 13, 9, (230, 244, 253), INK, 2.0)
    d.line([(9, 13), (17, 13)], INK, 2.0)
    d.line([(13, 9), (13, 17)], INK, 2.0)


@picture(204)
def pan_tool(d):
    for (x0, y0, x1, y1) in ((16, 16, 16, 3), (16, 16, 16, 29), (16, 16, 3, 16), (16, 16, 29, 16)):
        d.arrow(x0, y0, x1, y1, INK, 2.0, head=5.5)
    d.circle(16, 16, 3.4, ORANGE, INK, 1.2)


POLY = [(4, 26), (12, 9), (20, 20), (28, 7)]


@picture(7900)
def insert_point(d):
    d.line(POLY, WALL_DARK, 2.2)
    for x, y in POLY:
        node(d, x, y, size=1.9)
    node(d, 16, 14.5, (150, 220, 140), 2.3)
    badge(d, "+", 24, 25, GREEN, 10)


@picture(7901)
def delete_point(d):
    pts = [POLY[0], POLY[1], POLY[3]]
    d.line([POLY[1], POLY[2], POLY[3]], STEEL, 1.2)
    d.line(pts, WALL_DARK, 2.2)
    for x, y in pts:
        node(d, x, y, size=1.9)
    d.line([(17.5, 17.5), (22.5, 22.5)], RED, 2.2)
    d.line([(22.5, 17.5), (17.5, 22.5)], RED, 2.2)


@picture(7910)
def fillet(d):
    d.line([(5, 27), (5, 14)], WALL_DARK, 2.4)
    d.line([(14, 5), (27, 5)], WALL_DARK, 2.4)
    d.arc(14, 14, 9, 180, 270, ORANGE, 2.6)
    d.dashed([(5, 14), (5, 5), (14, 5)], STEEL, 1.0, 2.0, 1.5)
    d.arrow(14, 14, 8, 8, INK, 1.1, head=3)
    dot(d, 14, 14, 1.2)


@picture(7912)
def chamfer(d):
    d.line([(5, 27), (5, 14)], WALL_DARK, 2.4)
    d.line([(14, 5), (27, 5)], WALL_DARK, 2.4)
    d.line([(5, 14), (14, 5)], ORANGE, 2.6)
    d.dashed([(5, 14), (5, 5), (14, 5)], STEEL, 1.0, 2.0, 1.5)


@picture(206, 8242)
def multiline_text(d):
    d.text("A", 10.5, 24, 22, INK)
    for y, w in ((12, 10), (17, 10), (22, 8)):
        d.line([(21, y), (21 + w, y)], STEEL, 1.6)
    d.line([(3, 27.5), (29, 27.5)], ORANGE, 1.4)


@picture(207, 8243)
def rotated_text(d):
    d.text("A", 15, 22, 20, INK, angle=-32)
    d.line([(6, 28), (27, 14.5)], ORANGE, 1.4)
    d.arc_arrow(6, 28, 13, -5, -30, STEEL, 1.1, head=3)


@picture(208)
def dimension_walls(d):
    for x in (5, 27):
        d.rect(x - 2.5, 4, 5, 24, WALL, INK, 1.2)
        d.line([(x - 2.5, 12), (x + 2.5, 8)], INK, 0.7)
        d.line([(x - 2.5, 20), (x + 2.5, 16)], INK, 0.7)
    dimension(d, 7.5, 24.5, 16.5)
    d.text("12'", 16, 13, 7, INK)


@picture(209, 8241)
def zero_offset_dimension(d):
    d.rect(4, 19, 24, 9, CONCRETE, INK, 1.2)
    dimension(d, 4, 28, 19, ORANGE, ticks=True)
    d.text("10'", 16, 15, 8, INK)


@picture(210)
def offset_dimension(d):
    d.rect(4, 21, 24, 7, CONCRETE, INK, 1.2)
    for x in (4, 28):
        d.line([(x, 19.5), (x, 8)], INK, 0.9)
    dimension(d, 4, 28, 11, ORANGE)
    d.text("10'", 16, 18.5, 7.5, INK)


@picture(211)
def length_dimension(d):
    dimension(d, 4, 28, 18, ORANGE)
    d.text("10'-6\"", 16, 14, 8, INK)
    d.line([(4, 22), (4, 14)], INK, 1.0)
    d.line([(28, 22), (28, 14)], INK, 1.0)


@picture(212)
def diameter_dimension(d):
    d.circle(15, 17, 10.5, (236, 240, 244), INK, LW)
    d.arrow(7.6, 24.4, 22.4, 9.6, ORANGE, 1.3, head=3.6, both=True)
    d.text("\u00d8", 25.5, 30, 8, INK)


@picture(213)
def leader_dimension(d):
    d.arrow(22, 10, 6, 26, ORANGE, 1.4, head=4.4)
    d.line([(22, 10), (29, 10)], ORANGE, 1.4)
    for y in (4.5, 7):
        d.line([(17, y), (29, y)], STEEL, 1.3)


@picture(220)
def animation_path(d):
    path = [(4, 26), (8, 14), (16, 22), (22, 10), (28, 13)]
    d.dashed(path, ORANGE, 1.6, 2.4, 1.6, cap="round")
    for x, y in path[:-1]:
        dot(d, x, y, 1.6, INK)
    d.rect(18, 2, 10, 7, STEEL, INK, 1.1, r=1.2)
    d.shape([(28, 4), (31, 2.5), (31, 8.5), (28, 7)], STEEL_LIGHT, INK, 1.0)


# --- 3D view tools --------------------------------------------------------------------------

@picture(400)
def select_3d(d):
    cube(d, 13, 28, 11, WHITE, GLASS, BLUE)
    d.shape([(17, 12), (17, 29), (21, 25), (24, 31), (26.8, 29.8), (24, 24), (29, 24)], WHITE, INK, 1.3)


@picture(405)
def find_applied(d):
    d.shape([(5, 27), (6, 23), (17, 12), (20, 15), (9, 26)], (230, 244, 253), INK, 1.3)
    d.shape([(6, 23), (14, 15), (16.5, 17.5), (8.5, 25.5)], RED, None)
    d.shape(rotate_points([(17, 4), (27, 4), (27, 10), (17, 10)], 22, 7, 45), STEEL, INK, 1.3)
    d.line([(15, 10.5), (21.5, 17)], INK, 2.4)
    d.shape([(25, 24), (27.5, 28), (26.5, 30.5), (23.5, 30.5), (22.5, 28)], RED, INK, 1.0)


@picture(401)
def walk_through(d):
    # Two shoe prints, one step ahead of the other.
    for (x, y, a) in ((10, 21, -10), (22, 11, 10)):
        sole = rotate_points([(x - 3.6, y - 8), (x + 3.6, y - 8), (x + 4, y - 1), (x + 2.6, y + 2), (x - 2.6, y + 2),
                              (x - 4, y - 1)], x, y, a)
        heel = rotate_points([(x - 3, y + 4), (x + 3, y + 4), (x + 3, y + 8), (x - 3, y + 8)], x, y, a)
        d.shape(sole, WOOD_DARK, INK, 1.2)
        d.shape(heel, WOOD_DARK, INK, 1.2)


@picture(402)
def fly_around(d):
    # The orbit passes behind the house and comes round in front of it.
    orbit = [(16 + 14 * math.cos(math.radians(a)), 20 + 6 * math.sin(math.radians(a))) for a in range(20, 330, 10)]
    d.line([p for p in orbit if p[1] < 20.5], ORANGE, 1.8)
    house_front(d, 10, 23, 12, 8)
    d.line([p for p in orbit if p[1] >= 20], ORANGE, 1.8)
    d.arrow_head(orbit[-2][0], orbit[-2][1], orbit[-1][0], orbit[-1][1], ORANGE, 4.5)


@picture(406)
def aerial_view(d):
    d.line([(3, 6), (29, 6)], INK, 1.6)
    d.line([(16, 6), (16, 10)], INK, 1.6)
    d.shape([(9, 12), (19, 11), (22, 14), (21, 18), (12, 19), (8, 16)], BLUE, INK, LW)
    d.shape([(10, 13), (14, 12.6), (14, 16), (9.8, 15.5)], GLASS, None)
    d.line([(21, 15), (30, 13)], INK, 2.0)
    d.line([(30, 10.5), (30, 15.5)], INK, 1.4)
    d.line([(11, 21.5), (20, 21.5)], INK, 1.4)
    d.line([(13, 19), (12.5, 21.5)], INK, 1.2)
    d.line([(18, 19), (18.5, 21.5)], INK, 1.2)
    for x in (9, 16, 23):
        d.arrow(x, 24, x, 30.5, STEEL, 1.2, head=2.8)


@picture(3400)
def rendering_style(d):
    x, y, s = 16, 28, 13
    a, b = s * 0.87, s * 0.5
    d.shape([(x, y), (x - a, y - b), (x - a, y - b - s), (x, y - s)], STEEL_LIGHT, None)
    d.shape([(x, y - s), (x - a, y - b - s), (x, y - 2 * b - s), (x + a, y - b - s)], WHITE, None)
    for pts in ([(x, y), (x - a, y - b), (x - a, y - b - s), (x, y - s)], [(x, y), (x + a, y - b), (x + a, y - b - s),
                (x, y - s)], [(x, y - s), (x - a, y - b - s), (x, y - 2 * b - s), (x + a, y - b - s)]):
        d.shape(pts, None, INK, 1.3)
    d.dashed([(x - a, y - b), (x, y - 2 * b), (x + a, y - b)], STEEL, 0.9, 1.5, 1.2)
    d.dashed([(x, y - 2 * b), (x, y - 2 * b - s)], STEEL, 0.9, 1.5, 1.2)


@picture(3430, 5548)
def lighting(d):
    sun(d, 13, 13, 6)
    d.shape([(3, 29), (3, 24), (12, 21), (29, 22), (29, 29)], GRASS_LIGHT, INK, 1.2)


@picture(3402, 5549)
def render_options(d):
    gear(d, 12, 13, 9)
    for y, k in ((20, 22), (25, 26), (30, 20)):
        d.line([(16, y), (30, y)], STEEL, 1.6)
        d.rect(k - 1.6, y - 2.4, 3.2, 4.8, ORANGE, INK, 1.0, r=0.8)


@picture(3401)
def render_final(d):
    d.rect(3, 6, 26, 20, SKY, INK, LW, r=1.5)
    d.shape([(3.8, 25), (3.8, 20), (12, 17), (28.2, 19), (28.2, 25)], GRASS_LIGHT, None)
    house_front(d, 11, 23, 10, 6)
    star(d, 26, 7, 5.5)


@picture(5547)
def photo_style(d):
    d.shape([(16, 4), (26, 6), (30, 14), (27, 22), (20, 21), (17, 26), (10, 28), (4, 22), (3, 13), (8, 6)],
            (244, 230, 200), INK, LW)
    for (x, y, c) in ((10, 11, RED), (17, 9, YELLOW), (24, 12, BLUE), (9, 19, GREEN)):
        d.circle(x, y, 2.6, c, INK, 0.9)
    d.line([(20, 30), (29, 18)], WOOD_DARK, 2.2)
    d.line([(28, 19.5), (30.5, 16)], INK, 2.4)


@picture(5546)
def photo_render(d):
    d.rect(3, 9, 26, 18, STEEL, INK, LW, r=3)
    d.rect(7, 6, 8, 4, STEEL, INK, 1.2, r=1)
    d.circle(17, 18, 6.5, INK, None)
    d.circle(17, 18, 4.8, Radial(15.5, 16.5, 5, GLASS, BLUE), WHITE, 1.0)
    d.circle(25, 13, 1.5, YELLOW, None)


def layout_frame(d):
    d.rect(3, 5, 26, 22, WHITE, INK, LW, r=1.5)
    d.line([(3, 9), (29, 9)], INK, 1.0)


def mini_plan(d, x, y, w, h):
    d.rect(x, y, w, h, PAPER, WALL_DARK, 1.2)
    d.line([(x + w * 0.55, y), (x + w * 0.55, y + h * 0.6)], WALL_DARK, 1.2)
    d.line([(x, y + h * 0.6), (x + w, y + h * 0.6)], WALL_DARK, 1.2)


def mini_3d(d, x, y, w, h):
    d.rect(x, y, w, h, SKY, None, 0)
    d.rect(x, y + h * 0.72, w, h * 0.28, GRASS_LIGHT, None, 0)
    hx, hy, hw = x + w * 0.25, y + h * 0.82, w * 0.5
    d.rect(hx, hy - h * 0.32, hw, h * 0.32, PAPER, INK, 1.0)
    d.shape([(hx - 1, hy - h * 0.32), (hx + hw / 2, hy - h * 0.62), (hx + hw + 1, hy - h * 0.32)], ROOF, INK, 1.0)


@picture(8201, 8210, 8220)
def layout_plan(d):
    layout_frame(d)
    mini_plan(d, 6, 12, 20, 12)


@picture(8202, 8211, 8221)
def layout_split(d):
    layout_frame(d)
    mini_plan(d, 5, 12, 10, 12)
    mini_3d(d, 17, 11, 11, 15)
    d.line([(16, 9), (16, 27)], INK, 1.0)


@picture(8203, 8212, 8222)
def layout_3d_with_plan(d):
    layout_frame(d)
    mini_3d(d, 4, 9.8, 24.2, 16.4)
    d.rect(19, 11, 8, 6, PAPER, INK, 0.9)
    d.line([(23, 11), (23, 17)], WALL_DARK, 0.8)


@picture(8204, 8213, 8223)
def layout_3d(d):
    layout_frame(d)
    mini_3d(d, 4, 9.8, 24.2, 16.4)


@picture(8200)
def green_tips(d):
    leaf = [(6, 27), (5, 16), (10, 8), (20, 4), (28, 4), (27, 14), (22, 23), (12, 27)]
    d.shape(leaf, Linear(6, 27, GREEN, 28, 4, GRASS_LIGHT), INK, LW)
    d.line([(6, 27), (20, 12)], shade(GREEN, 0.6), 1.2)
    d.circle(22, 22, 6.2, WHITE, BLUE, 1.4)
    d.text("i", 22, 25.5, 9.5, BLUE)


@picture(8240)
def elevation_select(d):
    d.rect(3, 10, 20, 18, CONCRETE, INK, 1.2)
    d.rect(7, 14, 5, 6, GLASS, INK, 1.0)
    d.rect(15, 18, 5, 10, WOOD, INK, 1.0)
    d.shape([(16, 3), (16, 22), (20.5, 17.6), (24, 25), (27, 23.6), (23.6, 16.5), (29.4, 16.5)], WHITE, INK, 1.3)


@picture(8230)
def elevation_direction(d):
    d.shape([(4, 26), (4, 14), (16, 8), (28, 14), (28, 26)], CONCRETE, INK, 1.3)
    d.line([(4, 26), (28, 26)], INK, 1.3)
    d.arc_arrow(16, 17, 12, 150, 30, ORANGE, 1.8, head=4)
    d.circle(16, 19, 3.2, WHITE, INK, 1.1)
    d.circle(16, 19, 1.3, INK, None)


# --- Detail drawing tools -----------------------------------------------------------------------

DETAIL_FILL = (232, 240, 250)


@picture(7700)
def cad_rectangle(d):
    d.rect(5, 8, 22, 16, DETAIL_FILL, INK, LW)
    for x, y in ((5, 8), (27, 24)):
        node(d, x, y, ORANGE, 1.8)


@picture(7701)
def cad_oval(d):
    d.ellipse(16, 16, 12, 8.5, DETAIL_FILL, INK, LW)
    d.dashed([(4, 7.5), (28, 7.5), (28, 24.5), (4, 24.5), (4, 7.5)], STEEL, 0.8, 1.6, 1.4)


@picture(7702)
def cad_line(d):
    d.line([(5, 26), (27, 6)], INK, 1.8)
    node(d, 5, 26, ORANGE, 1.9)
    node(d, 27, 6, ORANGE, 1.9)


@picture(7703)
def cad_polygon(d):
    pts = [(6, 9), (17, 4), (28, 13), (23, 27), (8, 24)]
    d.shape(pts, DETAIL_FILL, INK, LW)
    for x, y in pts:
        node(d, x, y, WHITE, 1.5)


@picture(7704)
def cad_arc(d):
    d.arc(16, 26, 13, 200, 340, INK, 1.8)
    for a in (200, 270, 340):
        node(d, 16 + 13 * math.cos(math.radians(a)), 26 + 13 * math.sin(math.radians(a)), ORANGE, 1.7)


@picture(7705)
def cad_circular_arc(d):
    d.arc(12, 21, 15, -80, 0, INK, 1.8)
    d.dashed([(12, 21), (27, 21)], STEEL, 0.9, 2, 1.4)
    d.dashed([(12, 21), (14.6, 6.2)], STEEL, 0.9, 2, 1.4)
    dot(d, 12, 21, 1.6, ORANGE)
    node(d, 27, 21, WHITE, 1.6)
    node(d, 14.6, 6.2, WHITE, 1.6)


@picture(7706)
def cad_multigon(d):
    pts = [(16 + 12 * math.cos(math.radians(a)), 16 + 12 * math.sin(math.radians(a))) for a in range(-90, 270, 60)]
    d.shape(pts, DETAIL_FILL, INK, LW)
    d.dashed([(16, 16), pts[1]], STEEL, 0.9, 2, 1.4)
    dot(d, 16, 16, 1.5, ORANGE)


@picture(7707)
def cad_curve(d):
    d.curve((4, 24), (9, 2), (22, 30), (28, 8), INK, 1.8)
    for a, b in (((4, 24), (9, 8)), ((28, 8), (23, 24))):
        d.line([a, b], STEEL, 0.8)
        d.circle(b[0], b[1], 1.6, WHITE, STEEL, 0.9)
    node(d, 4, 24, ORANGE, 1.7)
    node(d, 28, 8, ORANGE, 1.7)


# --- Framing --------------------------------------------------------------------------------------

@picture(8300)
def framing_beam(d):
    d.shape([(3, 16), (23, 6), (29, 9), (9, 19)], shade(WOOD, 1.2), INK, LW)
    d.shape([(3, 16), (9, 19), (9, 27), (3, 24)], WOOD_DARK, INK, LW)
    d.shape([(9, 19), (29, 9), (29, 17), (9, 27)], WOOD, INK, LW)
    d.line([(12, 21.5), (26, 14.5)], WOOD_DARK, 0.7)


@picture(8301)
def framing_joist(d):
    d.rect(3, 3, 3, 26, WOOD_DARK, INK, 1.0)
    d.rect(26, 3, 3, 26, WOOD_DARK, INK, 1.0)
    for y in range(5, 29, 5):
        d.rect(6, y, 20, 2.2, WOOD, INK, 0.9)


@picture(8302)
def framing_column(d):
    d.rect(8, 28, 16, 3, CONCRETE, INK, 1.1)
    d.rect(12, 6, 8, 22, Linear(12, 0, WOOD, 20, 0, WOOD_DARK), INK, LW)
    d.rect(9, 3, 14, 3, STEEL, INK, 1.1)


# --- Snap modes (drawn at the snap pane's small size) ----------------------------------------------

def snap_segment(d):
    d.line([(3, 26), (29, 10)], STEEL, 2.4)


@picture(500)
def snap_none(d):
    d.circle(16, 16, 11, None, RED, 3.0)
    d.line([(8.5, 8.5), (23.5, 23.5)], RED, 3.0)


@picture(501)
def snap_endpoint(d):
    d.line([(3, 28), (24, 9)], STEEL, 3.0)
    d.rect(19, 3, 11, 11, None, ORANGE, 2.6)


@picture(502)
def snap_segment_centre(d):
    snap_segment(d)
    d.shape([(16, 11), (22, 21), (10, 21)], None, ORANGE, 2.6)


@picture(503)
def snap_object_centre(d):
    d.rect(4, 6, 24, 20, None, STEEL, 2.4)
    d.circle(16, 16, 5, None, ORANGE, 2.6)


@picture(504)
def snap_object_corner(d):
    d.rect(4, 10, 20, 18, None, STEEL, 2.4)
    d.rect(19, 5, 10, 10, None, ORANGE, 2.6)


@picture(505)
def snap_intersection(d):
    d.line([(3, 28), (29, 4)], STEEL, 2.4)
    d.line([(3, 4), (29, 28)], STEEL, 2.4)
    d.line([(11, 11), (21, 21)], ORANGE, 3.0)
    d.line([(21, 11), (11, 21)], ORANGE, 3.0)


@picture(506)
def snap_perpendicular(d):
    d.line([(3, 27), (29, 27)], STEEL, 2.4)
    d.line([(14, 27), (14, 4)], ORANGE, 2.6)
    d.line([(14, 20), (21, 20), (21, 27)], ORANGE, 2.0)


@picture(507)
def snap_segment_offset(d):
    snap_segment(d)
    d.circle(12, 20.5, 4, None, ORANGE, 2.4)
    d.line([(3, 26), (12, 20.5)], ORANGE, 2.6)


@picture(508)
def snap_on_segment(d):
    snap_segment(d)
    d.line([(12, 16), (20, 25)], ORANGE, 2.6)
    d.line([(20, 15.5), (12, 25.5)], ORANGE, 2.6)


# --- Line weight, line style and fill patterns (the pattern pane) ------------------------------------

def dropdown(d):
    d.fill([(20, 28), (28, 28), (24, 32)], INK)


@picture(900)
def line_weight(d):
    for y, w in ((5, 1.0), (11, 2.2), (19, 4.0)):
        d.line([(4, y), (28, y)], INK, w, cap="butt")
    dropdown(d)


@picture(901)
def line_style(d):
    d.dashed([(4, 5), (28, 5)], INK, 1.6, 4, 2)
    d.dashed([(4, 11), (28, 11)], INK, 1.6, 1.5, 2)
    d.dashed([(4, 17), (28, 17)], INK, 1.6, 6, 2, )
    dropdown(d)


def swatch(d, fill=None):
    d.rect(6, 3, 22, 22, fill, INK, 1.4)


@picture(902)
def pattern_none(d):
    d.rect(3, 9, 18, 18, None, INK, 1.4)
    d.rect(11, 3, 18, 18, None, INK, 1.4)


@picture(903)
def pattern_white(d):
    d.rect(3, 9, 18, 18, None, INK, 1.4)
    d.rect(11, 3, 18, 18, WHITE, INK, 1.4)


@picture(904)
def pattern_colour(d):
    d.rect(3, 9, 18, 18, None, INK, 1.4)
    d.rect(11, 3, 18, 18, GLASS, INK, 1.4)


def hatched_swatch(d, angles, spacing=4.0):
    box = [(6, 3), (28, 3), (28, 25), (6, 25)]
    d.shape(box, WHITE, None)
    for a in angles:
        hatch(d, box, spacing, a, INK, 1.0)
    d.shape(box, None, INK, 1.4)


@picture(905)
def pattern_forward(d):
    hatched_swatch(d, [-45])


@picture(906)
def pattern_backward(d):
    hatched_swatch(d, [45])


@picture(907)
def pattern_diagonal_cross(d):
    hatched_swatch(d, [45, -45])


@picture(908)
def pattern_horizontal(d):
    hatched_swatch(d, [0])


@picture(909)
def pattern_vertical(d):
    hatched_swatch(d, [90])


@picture(910)
def pattern_cross(d):
    hatched_swatch(d, [0, 90])


# --- Frame buttons ---------------------------------------------------------------------------------

@picture(3300)
def floor_button(d):
    for i, (y, c) in enumerate(((22, CONCRETE), (14, shade(ROOF_LIGHT, 1.3)), (6, GLASS))):
        d.shape([(4, y + 5), (16, y + 10), (28, y + 5), (16, y)], c, INK, 1.8)


@picture(7940)
def plant_inventory(d):
    d.shape([(10, 30), (22, 30), (24, 21), (8, 21)], ROOF, INK, 1.8)
    d.line([(16, 21), (16, 12)], GREEN, 2.4)
    d.shape([(16, 14), (6, 10), (4, 3), (13, 5)], GRASS, INK, 1.6)
    d.shape([(16, 12), (26, 6), (29, 0.5), (19, 2)], GRASS, INK, 1.6)
