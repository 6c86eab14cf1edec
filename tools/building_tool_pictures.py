"""Pictures of the plan tools that build the house and its lot: foundation, walls, openings, stairs,
floors, electrical and plumbing fixtures, irrigation, roofs, heating and cooling, decks and the
landscape."""
import math

from picture_pen import (BLUE, CONCRETE, GLASS, GRASS, GRASS_LIGHT, GREEN, INK, LW, Linear, ORANGE, PAPER, RED,
                         ROOF, ROOF_LIGHT, SKY, SOIL, STEEL, STEEL_LIGHT, STONE, WALL, WALL_DARK, WATER, WHITE,
                         WOOD, WOOD_DARK, YELLOW, circle_points, rotate_points, shade)
from picture_motifs import (badge, curved_points, dimension, dot, hatch, house_front, node, picture, planks, plate,
                            rail, receptacle, roof_plan, stair_run, sun, toggle_plate, wall, waves)

# --- Foundation -------------------------------------------------------------------------------

@picture(7001)
def stiffener_beam(d):
    d.rect(3, 6, 26, 20, CONCRETE, INK, LW)
    for x in (11.5, 20.5):
        d.dashed([(x, 6), (x, 26)], WALL_DARK, 2.4, 3, 1.6)
    d.dashed([(3, 16), (29, 16)], WALL_DARK, 2.4, 3, 1.6)


@picture(7002)
def foundation_pier(d):
    d.rect(5, 5, 22, 22, CONCRETE, INK, LW)
    d.circle(16, 16, 6.5, STONE, INK, LW)
    d.line([(11.4, 11.4), (20.6, 20.6)], INK, 1.0)
    d.line([(20.6, 11.4), (11.4, 20.6)], INK, 1.0)


@picture(7003)
def post_tension(d):
    d.rect(3, 9, 26, 14, CONCRETE, INK, LW)
    d.curve((6, 12), (12, 22), (20, 22), (26, 12), ORANGE, 1.8)
    for x, y in ((5, 12), (27, 12)):
        d.rect(x - 2, y - 2.5, 4, 5, STEEL, INK, 1.0)


@picture(7004)
def foundation_slope(d):
    d.shape([(3, 26), (29, 26), (29, 14), (3, 22)], CONCRETE, INK, LW)
    d.arrow(8, 14, 24, 9, ORANGE, 1.6, head=4)
    d.text("%", 10, 10, 8, INK)


# --- Floor plan -------------------------------------------------------------------------------

@picture(7050)
def wall_tool(d):
    wall(d, [(5, 27), (5, 6), (27, 6)], 5)


@picture(7051)
def wall_custom_length(d):
    wall(d, [(4, 22), (28, 22)], 5)
    dimension(d, 4, 28, 11, ORANGE)
    d.text("12'", 16, 8.5, 7.5, INK)


@picture(7054)
def curved_wall(d):
    d.line(circle_points(28, 28, 21, 180, 270), INK, 6.8, cap="square")
    d.line(circle_points(28, 28, 21, 180, 270), WALL, 4.1, cap="square")


@picture(7055)
def bay_wall(d):
    wall(d, [(2, 24), (8, 24), (12, 11), (20, 11), (24, 24), (30, 24)], 4)
    for a, b in (((9, 19), (10.6, 14)), ((14, 11), (18, 11)), ((21.4, 14), (23, 19))):
        d.line([a, b], GLASS, 1.6)


@picture(7056)
def wall_break(d):
    wall(d, [(3, 16), (13, 16)], 6)
    wall(d, [(19, 16), (29, 16)], 6)
    d.line([(16, 5), (14, 10), (18, 14), (14, 18), (18, 22), (16, 27)], RED, 1.8)


@picture(7057)
def door_tool(d):
    wall(d, [(2, 27), (7, 27)], 4)
    wall(d, [(25, 27), (30, 27)], 4)
    d.shape([(7, 27)] + circle_points(7, 27, 18, -90, 0), (255, 246, 226), None)
    d.arc(7, 27, 18, -90, 0, WOOD_DARK, 1.1)
    d.rect(5.8, 8.5, 2.4, 18.5, WOOD, INK, 1.1)


@picture(7058)
def window_tool(d):
    wall(d, [(2, 16), (30, 16)], 6)
    d.rect(8, 12, 16, 8, WHITE, INK, 1.2)
    d.rect(8.6, 14.8, 14.8, 2.4, GLASS, None)
    d.line([(8, 16), (24, 16)], INK, 0.8)


@picture(7059)
def straight_stair(d):
    stair_run(d, 9, 3, 14, 26, 7)


@picture(7604)
def deck_straight_stair(d):
    stair_run(d, 9, 3, 14, 26, 7, WOOD)


@picture(7060)
def curved_stair(d, fill=PAPER, line=INK):
    outer = curved_points(28, 28, 24, 180, 270, 12)
    inner = curved_points(28, 28, 11, 270, 180, 8)
    d.shape(outer + inner, fill, line, LW)
    for i in range(1, 6):
        a = 180 + 90 * i / 6
        d.line([(28 + 11 * math.cos(math.radians(a)), 28 + 11 * math.sin(math.radians(a))),
                (28 + 24 * math.cos(math.radians(a)), 28 + 24 * math.sin(math.radians(a)))], line, 1.0)
    d.arc_arrow(28, 28, 17.5, 185, 262, ORANGE, 1.4, head=3.6)


@picture(7061, 7602)
def straight_railing(d):
    d.line([(3, 9), (29, 9)], WOOD_DARK, 2.8)
    d.line([(3, 25), (29, 25)], WOOD_DARK, 2.2)
    for x in range(6, 28, 4):
        d.line([(x, 10), (x, 24)], WOOD, 1.6)
    for x in (3, 29):
        d.rect(x - 2, 7, 4, 20, WOOD_DARK, INK, 1.0)


@picture(7062, 7603)
def curved_railing(d):
    rail(d, curved_points(27, 28, 21, 180, 270, 5))


@picture(7063)
def floor_tool(d):
    planks(d, [(4, 6), (28, 6), (28, 18), (18, 18), (18, 27), (4, 27)])


@picture(7064)
def floor_cutout(d):
    outline = [(3, 4), (29, 4), (29, 28), (3, 28)]
    hole = [(11, 11), (22, 11), (22, 21), (11, 21)]
    d.fill([outline, hole], WOOD, evenodd=True)
    for y in range(7, 28, 3):
        d.line([(3.6, y), (28.4, y)], WOOD_DARK, 0.7, cap="butt")
    d.rect(11, 11, 11, 10, WHITE, None, 0)
    d.rect(3, 4, 26, 24, None, INK, LW)
    d.dashed([(11, 11), (22, 11), (22, 21), (11, 21), (11, 11)], RED, 1.3, 2.2, 1.4)


@picture(7065)
def accessories(d):
    wall(d, [(2, 28), (30, 28)], 4)
    d.line([(16, 3), (9, 9)], INK, 1.0)
    d.line([(16, 3), (23, 9)], INK, 1.0)
    d.rect(7, 9, 18, 14, WOOD_DARK, INK, LW)
    d.rect(9.5, 11.5, 13, 9, SKY, None)
    d.shape([(9.5, 20.5), (13, 15.5), (16, 18), (19, 14), (22.5, 20.5)], GRASS, None)


@picture(7068)
def cabinet_tool(d):
    d.rect(3, 9, 26, 4, STONE, INK, LW)
    d.rect(4.5, 13, 23, 15, WOOD, INK, LW)
    d.line([(16, 13), (16, 28)], INK, 1.0)
    d.rect(6.5, 15, 7.5, 11, None, WOOD_DARK, 1.0)
    d.rect(18, 15, 7.5, 11, None, WOOD_DARK, 1.0)
    dot(d, 14.4, 20, 0.9)
    dot(d, 17.6, 20, 0.9)
    d.rect(4.5, 27, 23, 1.5, INK, None)


# --- Electrical -------------------------------------------------------------------------------

@picture(7100)
def receptacle_110(d):
    receptacle(d)


@picture(7101)
def receptacle_gfi(d):
    receptacle(d, 16, 12, 6.5)
    d.rect(8, 21, 16, 8, RED, None, r=2)
    d.text("GFI", 16, 27.6, 7, WHITE)


@picture(7102)
def receptacle_floor(d):
    d.rect(3, 3, 26, 26, CONCRETE, INK, LW)
    receptacle(d, 16, 16, 6.5)


@picture(7103)
def receptacle_220(d):
    receptacle(d, lines=3, fill=(255, 240, 200))
    d.text("220", 16, 30.5, 6.5, RED)


@picture(7104)
def receptacle_220_floor(d):
    d.rect(3, 3, 26, 26, CONCRETE, INK, LW)
    receptacle(d, 16, 15, 6.5, lines=3, fill=(255, 240, 200))
    d.text("220", 16, 27.6, 6, RED)


@picture(7105)
def switch_tool(d):
    toggle_plate(d, 10, 6, 12, 20)


@picture(7106)
def switch_multiway(d):
    toggle_plate(d, 5, 6, 12, 20)
    badge(d, "3", 23, 22, BLUE, 8)


@picture(7107)
def switch_dimmer(d):
    plate(d, 10, 5, 12, 22)
    d.circle(16, 13, 4, STEEL_LIGHT, INK, 1.1)
    d.line([(16, 13), (18.4, 10.6)], INK, 1.4)
    d.rect(14.6, 19, 2.8, 6, STEEL_LIGHT, INK, 0.9)


@picture(7148)
def switch_gang(d):
    plate(d, 4, 6, 24, 20)
    for x in (11, 21):
        d.rect(x - 2, 12, 4, 8, STEEL_LIGHT, INK, 1.0, r=1)
        d.line([(x, 16), (x, 11)], INK, 2.0)


@picture(7108)
def switch_connector(d):
    d.text("S", 7, 28, 11, INK)
    d.circle(24, 9, 5, YELLOW, INK, 1.2)
    d.dashed(circle_points(22, 26, 14, 190, 262, 12), ORANGE, 1.4, 2.2, 1.5, cap="round")


@picture(7109)
def fixture_light(d):
    sun(d, 16, 16, 7, 8)
    d.line([(11, 11), (21, 21)], INK, 1.0)
    d.line([(21, 11), (11, 21)], INK, 1.0)


@picture(7110)
def flood_light(d):
    d.shape([(14, 10), (30, 3), (30, 29), (14, 22)], (255, 244, 190), None, alpha=0.9)
    d.rect(4, 10, 10, 12, STEEL, INK, LW, r=2)
    d.shape([(14, 9), (17, 7), (17, 25), (14, 23)], YELLOW, INK, 1.2)
    d.line([(2, 27), (7, 22)], INK, 2.0)


@picture(7111)
def ceiling_fan(d):
    for a in (20, 110, 200, 290):
        blade = rotate_points([(16, 14.4), (28, 12.5), (29.5, 16), (28, 19.5), (16, 17.6)], 16, 16, a)
        d.shape(blade, WOOD, INK, 1.1)
    d.circle(16, 16, 3.4, STEEL_LIGHT, INK, 1.2)


@picture(7112)
def cable_outlet(d):
    plate(d, 8, 4, 16, 24)
    d.circle(16, 16, 4.2, STEEL_LIGHT, INK, 1.2)
    d.circle(16, 16, 1.2, INK, None)
    d.text("TV", 16, 10.5, 5.5, INK)


@picture(7113)
def phone_outlet(d):
    d.shape([(16, 4), (29, 27), (3, 27)], WHITE, INK, LW)
    handset = [(9, 22), (10, 18.5), (22, 18.5), (23, 22), (20.5, 23), (19.5, 21), (12.5, 21), (11.5, 23)]
    d.shape(handset, INK, None)


def jack(d, label):
    plate(d, 7, 4, 18, 24)
    d.shape([(11, 11), (21, 11), (21, 18), (19, 18), (19, 20), (13, 20), (13, 18), (11, 18)], INK, None)
    for x in range(13, 20, 2):
        d.line([(x, 11.5), (x, 13.5)], YELLOW, 0.7, cap="butt")
    d.text(label, 16, 26.5, 6.2, BLUE)


@picture(7146)
def cat5(d):
    jack(d, "CAT5")


@picture(7147)
def cat6(d):
    jack(d, "CAT6")


@picture(7114)
def smoke_detector(d):
    for x in (11, 16, 21):
        d.curve((x, 12), (x - 2.5, 9), (x + 2.5, 6), (x, 2.5), STEEL, 1.2)
    d.ellipse(16, 20, 12, 7, WHITE, INK, LW)
    d.text("SD", 16, 23, 7.5, RED)


@picture(7115)
def thermostat(d):
    d.circle(16, 16, 12, WHITE, INK, LW)
    d.arc(16, 16, 8.5, 135, 405, STEEL, 2.0)
    d.arc(16, 16, 8.5, 135, 250, RED, 2.0)
    d.text("72\u00b0", 16, 19.5, 8, INK)


@picture(7116)
def flat_tv(d):
    d.rect(2, 5, 28, 18, INK, INK, LW, r=1)
    d.rect(4, 7, 24, 14, Linear(4, 7, BLUE, 28, 21, (40, 60, 110)), None)
    d.line([(8, 9), (14, 9)], (120, 170, 240), 1.0)
    d.shape([(13, 23), (19, 23), (21, 28), (11, 28)], STEEL, INK, 1.1)


@picture(7117)
def projector(d):
    d.shape([(16, 14), (30, 4), (30, 26)], (255, 246, 200), None, alpha=0.8)
    d.rect(2, 12, 16, 11, STEEL_LIGHT, INK, LW, r=2)
    d.circle(14, 17.5, 3.4, GLASS, INK, 1.2)
    dot(d, 5.5, 15, 1.0, GREEN)


@picture(7118)
def satellite_dish(d):
    d.shape(circle_points(15, 13, 11, 20, 200), STEEL_LIGHT, INK, LW)
    d.line([(15, 13), (25, 6)], INK, 1.2)
    d.circle(25, 6, 1.6, INK, None)
    d.line([(11, 22), (9, 29)], INK, 1.8)
    d.line([(5, 29), (14, 29)], INK, 1.8)


@picture(7119)
def satellite_receiver(d):
    d.rect(2, 12, 28, 10, INK, INK, LW, r=2)
    for x, c in ((6, GREEN), (10, RED)):
        dot(d, x, 17, 1.1, c)
    d.rect(16, 15, 10, 4, (60, 200, 240), None, r=1)
    d.line([(8, 12), (5, 4)], INK, 1.2)


@picture(7120)
def wall_speaker(d):
    d.rect(7, 3, 18, 26, INK, INK, LW, r=2)
    d.circle(16, 19, 6, STEEL, STEEL_LIGHT, 1.0)
    d.circle(16, 19, 2, INK, None)
    d.circle(16, 9, 2.6, STEEL, STEEL_LIGHT, 0.8)


@picture(7121)
def ceiling_speaker(d):
    d.circle(16, 16, 13, WHITE, INK, LW)
    for r in (4, 7, 10):
        d.circle(16, 16, r, None, STEEL, 1.0)
    dot(d, 16, 16, 1.6)


@picture(7122)
def floor_speaker(d):
    d.rect(10, 2, 12, 28, WOOD_DARK, INK, LW, r=1.5)
    for y, r in ((8, 3), (16, 3), (24, 4)):
        d.circle(16, y, r, INK, STEEL, 0.9)


@picture(7123)
def security_camera(d):
    d.shape(rotate_points([(4, 8), (22, 8), (24, 11), (24, 16), (4, 16)], 14, 12, 18), WHITE, INK, LW)
    lens = rotate_points([(24, 11.5)], 14, 12, 18)[0]
    d.circle(lens[0] - 1, lens[1], 2.2, INK, None)
    d.line([(10, 17), (12, 24), (6, 26)], INK, 1.6)
    d.rect(2, 24, 6, 5, STEEL, INK, 1.0)


@picture(7124)
def dome_camera(d):
    d.rect(4, 8, 24, 4, WHITE, INK, LW, r=1)
    d.shape([(6, 12)] + circle_points(16, 12, 10, 0, 180)[::-1][1:-1] + [(26, 12)], (60, 70, 84), INK, LW)
    d.circle(16, 17, 2.8, INK, STEEL, 0.9)


@picture(7125)
def security_contact(d):
    d.rect(4, 8, 10, 16, WHITE, INK, LW, r=1.5)
    d.rect(18, 8, 10, 16, WHITE, INK, LW, r=1.5)
    d.shape([(6.5, 12), (11.5, 12), (11.5, 20), (6.5, 20)], RED, None)
    d.shape([(20.5, 12), (25.5, 12), (25.5, 20), (20.5, 20)], BLUE, None)


@picture(7126)
def motion_detector(d):
    d.shape([(3, 8), (12, 8), (14, 16), (12, 24), (3, 24)], WHITE, INK, LW)
    d.circle(10, 16, 2.6, (180, 40, 40), None)
    waves(d, 12, 16, 6, 3, -40, 40, ORANGE, 1.5, 4.5)


@picture(7127)
def glass_break_wall(d):
    d.rect(3, 3, 18, 26, GLASS, INK, LW)
    d.line([(8, 10), (12, 15), (9, 20), (14, 24)], WHITE, 1.3)
    d.line([(12, 15), (17, 13)], WHITE, 1.3)
    d.rect(22, 10, 8, 12, WHITE, INK, 1.3, r=1.5)
    dot(d, 26, 14, 1.2, RED)


@picture(7128)
def glass_break_ceiling(d):
    d.circle(16, 16, 12, WHITE, INK, LW)
    d.line([(9, 11), (14, 16), (10, 22)], STEEL, 1.3)
    d.line([(14, 16), (22, 13)], STEEL, 1.3)
    d.line([(14, 16), (20, 23)], STEEL, 1.3)
    dot(d, 16, 16, 1.6, RED)


@picture(7129)
def photo_beam(d):
    for x in (3, 25):
        d.rect(x, 8, 4, 20, STEEL_LIGHT, INK, 1.2, r=1)
    d.dashed([(7, 14), (25, 14)], RED, 1.4, 2.4, 1.4)
    d.dashed([(7, 20), (25, 20)], RED, 1.4, 2.4, 1.4)


def keypad(d, x, y, w, h):
    d.rect(x, y, w, h, STEEL_LIGHT, INK, LW, r=2)
    d.rect(x + 2.5, y + 2.5, w - 5, 4, (120, 200, 160), INK, 0.8)
    for row in range(3):
        for col in range(3):
            d.rect(x + 3 + col * (w - 6) / 3, y + 9 + row * 4.4, (w - 6) / 3 - 1.2, 3.2, WHITE, INK, 0.6)


@picture(7130)
def security_keypad(d):
    keypad(d, 7, 3, 18, 26)


@picture(7131)
def security_panel(d):
    d.rect(4, 3, 24, 26, WHITE, INK, LW, r=2)
    d.rect(7, 6, 18, 7, (120, 200, 160), INK, 1.0)
    for i, c in enumerate((GREEN, YELLOW, RED)):
        dot(d, 9 + i * 5, 18, 1.4, c)
    d.shape([(16, 21), (21, 23), (21, 26), (16, 28), (11, 26), (11, 23)], BLUE, None)


@picture(7132)
def heat_detector(d):
    d.circle(16, 16, 12, WHITE, INK, LW)
    d.shape([(16, 7), (20.5, 14), (21, 19), (16, 24.5), (11, 19), (12, 14), (14, 16)], ORANGE, RED, 1.1)
    d.shape([(16, 14), (18.5, 18.5), (16, 22), (13.5, 18.5)], YELLOW, None)


@picture(7133)
def access_keypad_wall(d):
    keypad(d, 4, 3, 17, 26)
    d.rect(22, 14, 8, 8, YELLOW, INK, 1.1, r=1)
    d.arc(26, 14, 2.6, 180, 360, INK, 1.3)


@picture(7134)
def access_keypad_pedestal(d):
    keypad(d, 8, 2, 16, 17)
    d.rect(14, 19, 4, 9, STEEL, INK, 1.1)
    d.rect(9, 28, 14, 2.5, STEEL, INK, 1.0)


@picture(7135)
def touch_panel(d):
    d.rect(3, 5, 26, 22, INK, INK, LW, r=3)
    d.rect(5.5, 7.5, 21, 17, (236, 244, 252), None)
    house_front(d, 11.5, 22, 9, 6)


@picture(7136)
def network_router(d):
    d.rect(3, 17, 26, 9, STEEL_LIGHT, INK, LW, r=2)
    for i in range(4):
        dot(d, 8 + i * 4, 21.5, 1.0, GREEN)
    for x in (8, 24):
        d.line([(x, 17), (x, 5)], INK, 1.6)
    waves(d, 16, 13, 3, 2, 220, 320, BLUE, 1.3, 3.2)


@picture(7137)
def photocell(d):
    sun(d, 11, 11, 5)
    d.circle(21, 21, 8, WHITE, INK, LW)
    d.shape(circle_points(21, 21, 5, 90, 270), INK, None)


@picture(7138)
def backup_generator(d):
    d.rect(3, 8, 26, 18, GREEN, INK, LW, r=2)
    for x in range(7, 14, 2):
        d.line([(x, 11), (x, 23)], shade(GREEN, 0.6), 1.0)
    d.shape([(21, 10), (17, 18), (20, 18), (18, 24), (24, 15), (21, 15), (23, 10)], YELLOW, INK, 1.0)
    d.rect(5, 26, 4, 2.5, INK, None)
    d.rect(23, 26, 4, 2.5, INK, None)


@picture(7139)
def generator_panel(d):
    d.rect(5, 3, 22, 26, STEEL_LIGHT, INK, LW, r=1.5)
    d.shape([(17, 6), (12, 15), (15.5, 15), (13.5, 22), (20, 12), (16.5, 12), (18.5, 6)], YELLOW, INK, 1.0)
    d.rect(9, 24, 14, 3, WHITE, INK, 0.9)


@picture(7140)
def circuit_panel(d):
    d.rect(6, 2, 20, 28, STEEL_LIGHT, INK, LW, r=1.5)
    for row in range(5):
        for col in range(2):
            d.rect(9 + col * 7.5, 6 + row * 4.6, 6, 3, WHITE, INK, 0.7)
            d.rect(9 + col * 7.5 + (3.5 if row % 2 else 0.5), 6.6 + row * 4.6, 2, 1.8, INK, None)


@picture(7141)
def conduit(d):
    path = [(3, 26), (12, 26), (12, 8), (29, 8)]
    d.line(path, INK, 4.6, join="round")
    d.line(path, STEEL_LIGHT, 2.4, join="round")
    for x, y in ((7, 26), (12, 17), (21, 8)):
        d.rect(x - 1.8, y - 3, 3.6, 6, STEEL, INK, 0.8) if y == 17 else d.rect(x - 3, y - 1.8, 6, 3.6, STEEL, INK, 0.8)


@picture(7142)
def freeze_detector(d):
    # A snowflake: three bars, each end with two short twigs.
    for a in (0, 60, 120):
        bar = rotate_points([(16, 3), (16, 29)], 16, 16, a)
        d.line(bar, BLUE, 2.0)
        for t in (0.18, 0.82):
            px, py = bar[0][0] + (bar[1][0] - bar[0][0]) * t, bar[0][1] + (bar[1][1] - bar[0][1]) * t
            tip = bar[0] if t < 0.5 else bar[1]
            for side in (-40, 40):
                twig = rotate_points([(px + (tip[0] - px) * 1.6, py + (tip[1] - py) * 1.6)], px, py, side)[0]
                d.line([(px, py), twig], BLUE, 1.5)
    d.circle(16, 16, 2.2, WHITE, BLUE, 1.2)


@picture(7144)
def intercom(d):
    d.rect(7, 2, 18, 28, STEEL_LIGHT, INK, LW, r=2)
    for y in range(6, 16, 3):
        d.line([(11, y), (21, y)], INK, 1.2)
    d.circle(16, 22, 3.2, GREEN, INK, 1.2)


@picture(7145)
def battery(d):
    d.rect(4, 9, 22, 14, GREEN, INK, LW, r=2)
    d.rect(26, 13, 3, 6, INK, None, r=0.8)
    d.line([(9, 16), (14, 16)], WHITE, 2.0)
    d.line([(18, 16), (23, 16)], WHITE, 2.0)
    d.line([(20.5, 13.5), (20.5, 18.5)], WHITE, 2.0)


# --- Plumbing and irrigation ---------------------------------------------------------------------

@picture(7200)
def hose_bib(d):
    d.rect(2, 8, 6, 12, STONE, INK, 1.2)
    d.line([(8, 14), (18, 14), (22, 18), (22, 22)], STEEL, 4.2)
    d.line([(8, 14), (18, 14), (22, 18), (22, 22)], STEEL_LIGHT, 2.0)
    d.line([(14, 14), (14, 8)], INK, 1.6)
    d.line([(10, 7.5), (18, 7.5)], RED, 2.4)
    d.shape([(22, 24), (24, 28), (22.5, 30), (20.5, 30), (20, 28)], WATER, None)


@picture(7201)
def gas_bib(d):
    d.line([(3, 18), (29, 18)], INK, 5.0)
    d.line([(3, 18), (29, 18)], YELLOW, 3.0)
    d.shape([(11, 12), (21, 24), (21, 12), (11, 24)], STEEL_LIGHT, INK, 1.2)
    d.line([(16, 18), (16, 9)], INK, 1.6)
    d.line([(12, 8.5), (20, 8.5)], YELLOW, 2.6)
    d.text("GAS", 16, 30, 6, INK)


@picture(7202)
def floor_drain(d):
    d.rect(5, 5, 22, 22, STEEL_LIGHT, INK, LW, r=3)
    d.circle(16, 16, 7.5, STEEL, INK, 1.2)
    for o in (-4, 0, 4):
        d.line([(16 + o, 10), (16 + o, 22)], INK, 0.9)


@picture(7203)
def toilet(d):
    d.rect(8, 3, 16, 7, WHITE, INK, LW, r=1.5)
    d.ellipse(16, 19.5, 7, 9.5, WHITE, INK, LW)
    d.ellipse(16, 20.5, 4.4, 6.2, (225, 240, 250), INK, 1.0)


@picture(7207)
def sink(d):
    d.rect(3, 6, 26, 20, WHITE, INK, LW, r=2)
    d.rect(6, 10, 20, 13, (225, 240, 250), INK, 1.2, r=4)
    dot(d, 16, 16.5, 1.2)
    d.line([(16, 6), (16, 10)], STEEL, 1.6)


@picture(7208)
def bath_tub(d):
    d.rect(2, 7, 28, 18, WHITE, INK, LW, r=2)
    d.rect(5, 10, 22, 12, (210, 232, 248), INK, 1.0, r=5)
    dot(d, 8, 16, 1.1)


@picture(7209)
def spa_tub(d):
    d.circle(16, 16, 13, WHITE, INK, LW)
    d.circle(16, 16, 9.5, (190, 224, 248), INK, 1.0)
    for x, y in ((12, 13), (19, 12), (15, 19), (20, 18)):
        d.circle(x, y, 1.2, WHITE, WATER, 0.7)


@picture(7210)
def shower(d):
    d.rect(4, 4, 24, 24, WHITE, INK, LW)
    d.line([(4, 4), (28, 28)], STEEL, 0.9)
    d.line([(28, 4), (4, 28)], STEEL, 0.9)
    d.circle(16, 16, 2.2, STEEL_LIGHT, INK, 1.0)
    d.rect(7, 5.5, 5, 3, STEEL, INK, 0.8)


@picture(7211)
def water_heater(d):
    d.rect(7, 4, 18, 24, Linear(7, 0, WHITE, 25, 0, STEEL_LIGHT), INK, LW, r=3)
    d.ellipse(16, 5, 9, 2, WHITE, INK, 1.1)
    d.shape([(16, 16), (19, 20.5), (19, 23.5), (16, 26), (13, 23.5), (13, 20.5)], ORANGE, RED, 1.0)
    d.line([(10, 4), (10, 1)], BLUE, 1.6)
    d.line([(22, 4), (22, 1)], RED, 1.6)


@picture(7508)
def sprinkler_head(d):
    d.rect(13, 22, 6, 7, STEEL, INK, 1.2)
    d.rect(3, 28, 26, 2.5, GRASS, None)
    for a in (-150, -120, -90, -60, -30):
        for r in (7, 12, 17):
            x, y = 16 + r * math.cos(math.radians(a)), 22 + r * math.sin(math.radians(a))
            d.circle(x, y, 1.2 if r < 17 else 1.5, WATER, None)


@picture(7212)
def irrigation_line(d):
    path = [(3, 24), (11, 24), (11, 9), (29, 9)]
    d.line(path, INK, 4.6, join="round")
    d.line(path, WATER, 2.6, join="round")
    d.arrow(15, 14, 25, 14, WATER, 1.2, head=3)


@picture(7213)
def irrigation_zone(d):
    d.shape([(4, 12), (12, 4), (26, 6), (29, 18), (20, 28), (6, 25)], GRASS_LIGHT, None)
    d.dashed([(4, 12), (12, 4), (26, 6), (29, 18), (20, 28), (6, 25), (4, 12)], GREEN, 1.4, 2.4, 1.4)
    for x, y in ((11, 13), (21, 13), (16, 22)):
        d.circle(x, y, 2.0, WATER, INK, 0.9)


@picture(7214)
def irrigation_panel(d):
    d.rect(5, 3, 22, 26, STEEL_LIGHT, INK, LW, r=2)
    d.circle(16, 13, 6, WHITE, INK, 1.2)
    d.line([(16, 13), (16, 9)], INK, 1.2)
    d.line([(16, 13), (19, 14)], INK, 1.2)
    for i in range(3):
        d.rect(8.5 + i * 5.5, 22, 4, 3, WATER, INK, 0.7)


@picture(7215)
def backflow_valve(d):
    d.line([(2, 18), (30, 18)], INK, 5.0)
    d.line([(2, 18), (30, 18)], WATER, 3.0)
    d.rect(9, 12, 14, 12, STEEL_LIGHT, INK, 1.3, r=2)
    d.arrow(11.5, 18, 21, 18, INK, 1.3, head=3)
    d.line([(16, 12), (16, 6)], INK, 1.6)
    d.line([(12, 5.5), (20, 5.5)], BLUE, 2.4)


@picture(7143)
def rain_sensor(d):
    d.shape([(5, 14), (8, 9), (13, 9), (16, 5), (22, 6), (25, 10), (28, 12), (27, 17), (6, 17)], WHITE, INK, 1.3)
    for x, y in ((9, 21), (15, 24), (21, 21), (12, 28), (24, 27)):
        d.shape([(x, y - 2.5), (x + 1.3, y), (x, y + 1.4), (x - 1.3, y)], WATER, None)


# --- Roofing ------------------------------------------------------------------------------------

R1, R2 = ROOF_LIGHT, ROOF


@picture(7300)
def gable_roof(d):
    roof_plan(d, [([(3, 7), (29, 7), (29, 16), (3, 16)], R1), ([(3, 16), (29, 16), (29, 25), (3, 25)], R2)],
              [[(3, 16), (29, 16)]])


@picture(7301)
def hip_roof(d):
    roof_plan(d, [([(3, 6), (29, 6), (21, 16), (11, 16)], R1), ([(3, 26), (29, 26), (21, 16), (11, 16)], R2),
                  ([(3, 6), (11, 16), (3, 26)], shade(R2, 0.85)), ([(29, 6), (21, 16), (29, 26)], shade(R1, 0.9))],
              [[(11, 16), (21, 16)], [(3, 6), (11, 16), (3, 26)], [(29, 6), (21, 16), (29, 26)]])


@picture(7302)
def hip_gable_roof(d):
    roof_plan(d, [([(3, 6), (29, 6), (22, 13), (10, 13)], R1), ([(3, 26), (29, 26), (22, 19), (10, 19)], R2),
                  ([(3, 6), (10, 13), (10, 19), (3, 26)], shade(R2, 0.85)),
                  ([(29, 6), (22, 13), (22, 19), (29, 26)], shade(R1, 0.9)),
                  ([(10, 13), (10, 19), (6, 16)], WHITE), ([(22, 13), (22, 19), (26, 16)], WHITE)],
              [[(6, 16), (26, 16)], [(3, 6), (10, 13)], [(3, 26), (10, 19)], [(29, 6), (22, 13)], [(29, 26), (22, 19)]])


@picture(7303)
def gable_connector(d):
    roof_plan(d, [([(2, 4), (30, 4), (30, 11), (2, 11)], R1), ([(2, 11), (30, 11), (30, 18), (22, 18), (16, 11),
                  (10, 18), (2, 18)], R2),
                  ([(10, 18), (16, 11), (16, 29), (10, 29)], shade(R1, 0.92)), ([(22, 18), (16, 11), (16, 29), (22, 29)],
                                                                               shade(R2, 0.85))],
              [[(2, 11), (30, 11)], [(16, 11), (16, 29)], [(10, 18), (16, 11), (22, 18)]])


@picture(7304)
def hip_connector(d):
    roof_plan(d, [([(2, 4), (30, 4), (30, 11), (2, 11)], R1), ([(2, 11), (30, 11), (30, 18), (22, 18), (16, 12),
                  (10, 18), (2, 18)], R2),
                  ([(10, 18), (16, 12), (16, 24), (10, 29)], shade(R1, 0.92)),
                  ([(22, 18), (16, 12), (16, 24), (22, 29)], shade(R2, 0.85)), ([(10, 29), (16, 24), (22, 29)], R2)],
              [[(2, 11), (30, 11)], [(16, 12), (16, 24)], [(10, 18), (16, 12), (22, 18)], [(10, 29), (16, 24), (22, 29)]])


@picture(7305)
def cross_connector(d):
    roof_plan(d, [([(2, 10), (30, 10), (30, 16), (2, 16)], R1), ([(2, 16), (30, 16), (30, 22), (2, 22)], R2),
                  ([(10, 2), (16, 2), (16, 30), (10, 30)], shade(R1, 0.92)),
                  ([(16, 2), (22, 2), (22, 30), (16, 30)], shade(R2, 0.85))],
              [[(2, 16), (30, 16)], [(16, 2), (16, 30)], [(10, 10), (22, 22)], [(22, 10), (10, 22)]])


@picture(7306)
def freehand_roof(d):
    outline = [(3, 10), (12, 4), (28, 7), (29, 22), (16, 28), (5, 24)]
    d.shape(outline, R1, INK, LW)
    for x, y in outline:
        node(d, x, y, WHITE, 1.7)
    d.line([(20, 30), (28, 22)], INK, 1.0)


def wall_assist(d, points):
    wall(d, [(3, 28), (29, 28)], 3)
    d.shape(points, R1, INK, LW)
    for i, (x, y) in enumerate(points):
        d.circle(x, y, 3.3, ORANGE, INK, 0.9)
        d.text(str(i + 1), x, y + 2.2, 6, WHITE)


@picture(7307)
def four_point_roof(d):
    wall_assist(d, [(5, 22), (27, 22), (24, 6), (8, 6)])


@picture(7308)
def three_point_roof(d):
    wall_assist(d, [(5, 22), (27, 22), (16, 6)])


@picture(7309)
def dormer_cutout(d):
    d.shape([(2, 27), (30, 27), (25, 5), (7, 5)], R1, INK, LW)
    for y in range(9, 27, 4):
        d.line([(2 + (27 - y) * 5 / 22, y), (30 - (27 - y) * 5 / 22, y)], shade(R1, 0.85), 0.8)
    d.rect(11, 12, 10, 10, WHITE, None)
    d.dashed([(11, 12), (21, 12), (21, 22), (11, 22), (11, 12)], RED, 1.3, 2.0, 1.3)
    d.shape([(11, 12), (16, 8), (21, 12)], ROOF, INK, 1.0)


@picture(7310)
def skylight(d):
    d.shape([(2, 27), (30, 27), (25, 5), (7, 5)], R1, INK, LW)
    for y in range(9, 27, 4):
        d.line([(2 + (27 - y) * 5 / 22, y), (30 - (27 - y) * 5 / 22, y)], shade(R1, 0.85), 0.8)
    d.rect(11, 10, 10, 12, Linear(11, 10, WHITE, 21, 22, GLASS), INK, LW)
    d.line([(16, 10), (16, 22)], INK, 0.9)


# --- HVAC -------------------------------------------------------------------------------------

@picture(7400)
def air_duct(d):
    path = [(3, 23), (17, 23), (17, 8), (29, 8)]
    d.line(path, INK, 8.0, join="miter", cap="butt")
    d.line(path, STEEL_LIGHT, 5.6, join="miter", cap="butt")
    d.arrow(6, 23, 13, 23, BLUE, 1.2, head=3)
    d.arrow(20, 8, 27, 8, BLUE, 1.2, head=3)


def grille(d, x, y, w, h, vertical=False):
    d.rect(x, y, w, h, STEEL_LIGHT, INK, LW, r=1)
    if vertical:
        for gx in range(int(x + 3), int(x + w - 1), 3):
            d.line([(gx, y + 2.5), (gx, y + h - 2.5)], INK, 1.0)
    else:
        for gy in range(int(y + 3), int(y + h - 1), 3):
            d.line([(x + 2.5, gy), (x + w - 2.5, gy)], INK, 1.0)


@picture(7401)
def floor_register(d):
    grille(d, 4, 9, 24, 14)
    d.arrow(16, 8, 16, 1.5, RED, 1.4, head=3)


@picture(7402)
def ceiling_register(d):
    d.rect(4, 4, 24, 24, STEEL_LIGHT, INK, LW)
    d.rect(9, 9, 14, 14, None, INK, 1.0)
    d.rect(13, 13, 6, 6, STEEL, INK, 1.0)
    for a, b in (((4, 4), (13, 13)), ((28, 4), (19, 13)), ((4, 28), (13, 19)), ((28, 28), (19, 19))):
        d.line([a, b], INK, 0.9)


@picture(7403)
def air_return(d):
    grille(d, 4, 6, 20, 20, vertical=True)
    d.arrow(31, 16, 25, 16, BLUE, 1.6, head=3.6)


@picture(7404)
def furnace(d):
    d.rect(6, 2, 20, 28, STEEL_LIGHT, INK, LW, r=1.5)
    d.rect(10, 15, 12, 11, INK, None, r=1)
    d.shape([(16, 16.5), (19.5, 21), (19, 24), (16, 25), (13, 24), (12.5, 21)], ORANGE, None)
    d.shape([(16, 20), (17.5, 23), (16, 24.3), (14.5, 23)], YELLOW, None)
    for y in (6, 9):
        d.line([(10, y), (22, y)], INK, 1.0)


@picture(7405)
def air_conditioner(d):
    d.rect(3, 6, 26, 21, STEEL_LIGHT, INK, LW, r=1.5)
    d.circle(16, 16.5, 8, WHITE, INK, 1.2)
    for a in (0, 120, 240):
        d.shape(rotate_points([(16, 16.5), (22.5, 14.5), (22.5, 18.5)], 16, 16.5, a + 15), BLUE, None)
    d.circle(16, 16.5, 1.6, INK, None)


@picture(7406)
def heat_pump(d):
    d.rect(3, 6, 26, 21, STEEL_LIGHT, INK, LW, r=1.5)
    d.circle(12, 16.5, 6.5, WHITE, INK, 1.2)
    d.circle(12, 16.5, 1.4, INK, None)
    d.arrow(20, 20, 27, 12, RED, 1.6, head=3.4)
    d.arrow(27, 20, 20, 12, BLUE, 1.6, head=3.4)


@picture(7407)
def baseboard_heater(d):
    d.rect(2, 18, 28, 9, WHITE, INK, LW, r=1.5)
    for x in range(5, 28, 3):
        d.line([(x, 20.5), (x, 24.5)], STEEL, 1.0)
    for x in (9, 16, 23):
        d.curve((x, 15), (x - 2.5, 12), (x + 2.5, 9), (x, 5), RED, 1.4)


# --- Deck ---------------------------------------------------------------------------------------

DECK = [(4, 5), (28, 5), (28, 27), (4, 27)]


@picture(7600)
def deck_with_railing(d):
    planks(d, DECK, 1)
    d.line([(4, 27), (4, 5), (28, 5), (28, 27)], WOOD_DARK, 2.4)
    for x, y in ((4, 5), (16, 5), (28, 5), (4, 16), (28, 16), (4, 27), (28, 27)):
        d.rect(x - 1.7, y - 1.7, 3.4, 3.4, WOOD_DARK, INK, 0.9)


@picture(7601)
def deck_without_railing(d):
    planks(d, DECK, 1)


@picture(7605)
def deck_curved_stair(d):
    curved_stair(d, WOOD)


@picture(7606)
def deck_cutout(d):
    outline, hole = DECK, [(11, 11), (21, 11), (21, 21), (11, 21)]
    d.fill([outline, hole], WOOD, evenodd=True)
    for x in range(7, 28, 3):
        d.line([(x, 5.6), (x, 10.6)], WOOD_DARK, 0.8, cap="butt")
        d.line([(x, 21.4), (x, 26.4)], WOOD_DARK, 0.8, cap="butt")
        if x < 11 or x > 21:
            d.line([(x, 10.6), (x, 21.4)], WOOD_DARK, 0.8, cap="butt")
    d.shape(outline, None, INK, LW)
    d.dashed([(11, 11), (21, 11), (21, 21), (11, 21), (11, 11)], RED, 1.3, 2.0, 1.3)


@picture(7607)
def deck_wall_trace(d):
    wall(d, [(3, 6), (29, 6)], 4.5)
    planks(d, [(6, 9), (26, 9), (26, 27), (6, 27)], 1)
    d.arrow(16, 12, 16, 24, ORANGE, 1.6, head=4)


@picture(7608)
def custom_deck_wall_trace(d):
    wall(d, [(3, 6), (29, 6)], 4.5)
    outline = [(6, 9), (26, 9), (26, 18), (19, 27), (6, 27)]
    planks(d, outline, 1)
    for x, y in outline[2:]:
        node(d, x, y, ORANGE, 1.8)


# --- Landscape ----------------------------------------------------------------------------------

@picture(7500)
def property_line(d):
    outline = [(4, 8), (26, 4), (28, 26), (6, 27), (4, 8)]
    d.shape(outline[:-1], (236, 246, 226), None)
    d.dashed(outline, RED, 1.6, 5, 1.6)
    for x, y in outline[:-1]:
        d.circle(x, y, 2.0, WHITE, RED, 1.1)


@picture(7501)
def ground_fill(d):
    blob = [(4, 14), (8, 6), (18, 4), (27, 8), (29, 18), (24, 27), (12, 28), (5, 23)]
    d.shape(blob, GRASS_LIGHT, GREEN, LW)
    for x, y in ((10, 12), (17, 10), (22, 16), (12, 20), (19, 22), (24, 22)):
        d.line([(x, y), (x - 1, y - 2.5)], GREEN, 1.0)
        d.line([(x, y), (x + 1, y - 2.5)], GREEN, 1.0)


@picture(7516)
def patio(d):
    d.rect(3, 4, 26, 24, STONE, INK, LW, r=2)
    for row in range(3):
        for col in range(3):
            off = 3 if row % 2 else 0
            d.rect(5 + col * 8 + off - (3 if off and col == 2 else 0), 6 + row * 7.3, 6.5, 6, shade(STONE, 1.25),
                   shade(STONE, 0.7), 0.8, r=1)


@picture(7513)
def outdoor_cabinet(d):
    d.rect(3, 14, 26, 15, STONE, INK, LW, r=1)
    d.rect(3, 11, 26, 3.5, CONCRETE, INK, 1.2)
    d.shape([(9, 11)] + circle_points(16, 11, 7, 180, 360)[1:-1] + [(23, 11)], INK, INK, 1.0)
    d.line([(13, 4.5), (19, 4.5)], STEEL, 1.4)
    d.rect(7, 17, 8, 9, None, INK, 1.0)
    d.rect(17, 17, 8, 9, None, INK, 1.0)


@picture(7502)
def pathway(d):
    centre = [(2, 28), (10, 22), (14, 14), (22, 8), (30, 6)]
    d.line(centre, INK, 9.4, cap="butt")
    d.line(centre, CONCRETE, 7.0, cap="butt")
    d.dashed(centre, WHITE, 1.0, 2.4, 2.0)


@picture(7503)
def fill_region(d):
    outline = [(4, 8), (24, 4), (29, 22), (10, 28)]
    d.shape(outline, (240, 230, 214), None)
    hatch(d, outline, 3.2, 45, SOIL, 1.0)
    d.shape(outline, None, INK, LW)


@picture(7504)
def edging(d):
    d.shape([(2, 30), (2, 14)] + [(x, 14 + 6 * math.sin(x / 5.0)) for x in range(2, 31)] + [(30, 30)], GRASS_LIGHT,
            None)
    for i in range(7):
        x = 3 + i * 4.2
        y = 14 + 6 * math.sin((x + 2) / 5.0)
        d.rect(x, y - 2.5, 3.6, 5, STONE, INK, 0.9, r=0.8)


@picture(7505)
def fence(d):
    d.line([(2, 13), (30, 13)], WOOD_DARK, 2.0)
    d.line([(2, 22), (30, 22)], WOOD_DARK, 2.0)
    for x in range(3, 30, 5):
        d.shape([(x, 28), (x, 8), (x + 1.8, 5.5), (x + 3.6, 8), (x + 3.6, 28)], WHITE, INK, 1.1)


@picture(7506)
def gate(d):
    for x in (3, 26):
        d.rect(x, 6, 3, 23, WOOD_DARK, INK, 1.0)
    d.rect(6, 10, 20, 14, None, WOOD, 2.0)
    for x in range(9, 25, 4):
        d.line([(x, 10), (x, 24)], WOOD, 1.4)
    d.line([(6, 24), (26, 10)], WOOD_DARK, 1.6)
    d.arc_arrow(6, 30, 20, -70, -20, ORANGE, 1.2, head=3)


@picture(7507)
def retaining_wall(d):
    d.shape([(2, 4), (16, 4), (16, 29), (2, 29)], (214, 184, 150), None)
    for x, y in ((5, 9), (10, 15), (6, 21), (11, 25)):
        dot(d, x, y, 0.8, SOIL)
    for row in range(5):
        for col in range(2):
            off = 2.5 if row % 2 else 0
            d.rect(16 + col * 6 - off + 2.5, 4 + row * 5, 6, 5, STONE, INK, 0.9)
    d.shape([(2, 29), (30, 29)], None, INK, LW, closed=False)


@picture(7511)
def topography_line(d):
    for i, c in enumerate((GREEN, shade(GREEN, 0.8), SOIL)):
        r = 5 + i * 5
        pts = [(16 + r * 1.2 * math.cos(a / 20 * 2 * math.pi) + math.sin(a) * 1.2,
                16 + r * math.sin(a / 20 * 2 * math.pi)) for a in range(20)]
        d.line(pts, c, 1.6, closed=True)
    dot(d, 16, 16, 1.6, SOIL)


@picture(7515)
def slope_section(d):
    d.shape([(2, 29), (2, 22), (10, 20), (20, 13), (30, 11), (30, 29)], (214, 184, 150), INK, LW)
    d.line([(2, 22), (10, 20), (20, 13), (30, 11)], GREEN, 2.0)
    d.dashed([(16, 2), (16, 30)], RED, 1.3, 3, 1.5)
    d.arrow(16, 4, 22, 4, RED, 1.2, head=3)


@picture(7509)
def excavate(d):
    d.shape([(2, 12), (9, 12), (12, 24), (20, 24), (23, 12), (30, 12), (30, 30), (2, 30)], (214, 184, 150), INK, LW)
    d.line([(2, 12), (9, 12)], GREEN, 2.0)
    d.line([(23, 12), (30, 12)], GREEN, 2.0)
    d.arrow(16, 4, 16, 19, ORANGE, 1.8, head=4.4)
