#!/usr/bin/env python3
"""Draws the shell's cursors, tool pictures, menu pictures, product picture and program icon.

Every picture is drawn from a short description: the pointer cursors here are a base figure (an
arrow, a magnifier, an eye, ...) in black with a one-pixel white halo, so they read on any
background; the plan tools' cursors are a crosshair with a small form of the tool's picture; the
tool pictures (tool_pictures.py) and the frame's pictures (frame_pictures.py) are anti-aliased
vector drawings. The script writes .cur, .bmp and .ico files and an .rc fragment that names them,
and the installed picture folder QuarnSys with one PNG per tool id.

Usage: make_shell_art.py OUTPUT_FOLDER
"""
import math
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import addon_pictures  # noqa: E402
import cabinet_window_pictures  # noqa: E402
import cutaway_pictures  # noqa: E402
import first_steps_pictures  # noqa: E402
import frame_pictures  # noqa: E402
import info_center_pictures  # noqa: E402
import library_import_pictures  # noqa: E402
import library_organizer_pictures  # noqa: E402
import quick_start_pictures  # noqa: E402
import snap_pictures  # noqa: E402
import menu_snap_pictures  # noqa: E402
import opening_style_pictures  # noqa: E402
import palette_bar_pictures  # noqa: E402
import panel_style_pictures  # noqa: E402
import status_pictures  # noqa: E402
import sun_map_picture  # noqa: E402
import tool_pictures  # noqa: E402
import web_pane_pictures  # noqa: E402

# --- A 3 x 5 pixel font for labels and titles -------------------------------------------------

FONT = {
    "A": "010101111101101", "B": "110101110101110", "C": "011100100100011", "D": "110101101101110",
    "E": "111100110100111", "F": "111100110100100", "G": "011100101101011", "H": "101101111101101",
    "I": "111010010010111", "J": "001001001101010", "K": "101101110101101", "L": "100100100100111",
    "M": "101111111101101", "N": "110101101101101", "O": "010101101101010", "P": "110101110100100",
    "Q": "010101101110011", "R": "110101110101101", "S": "011100010001110", "T": "111010010010010",
    "U": "101101101101111", "V": "101101101101010", "W": "101101111111101", "X": "101101010101101",
    "Y": "101101010010010", "Z": "111001010100111", "0": "111101101101111", "1": "010110010010111",
    "2": "110001010100111", "3": "110001010001110", "4": "101101111001001", "5": "111100110001110",
    "6": "011100111101111", "7": "111001010010010", "8": "111101111101111", "9": "111101111001110",
    "+": "000010111010000", "-": "000000111000000", ".": "000000000000010", " ": "000000000000000",
    "/": "001001010100100",
}


def text_pixels(text):
    """The (x, y) pixels of a text in the 3 x 5 font, one blank column between letters."""
    pixels = []
    for i, ch in enumerate(text.upper()):
        bits = FONT[ch]
        for row in range(5):
            for col in range(3):
                if bits[row * 3 + col] == "1":
                    pixels.append((i * 4 + col, row))
    return pixels


# --- Cursors: a 32 x 32 canvas of None (clear), "B" (black) and "W" (white) -------------------

class Canvas:
    def __init__(self, size=32):
        self.size = size
        self.ink = set()        # black pixels
        self.paper = set()      # white pixels drawn on purpose (fills)

    def dot(self, x, y, white=False):
        x, y = round(x), round(y)
        if 0 <= x < self.size and 0 <= y < self.size:
            (self.paper if white else self.ink).add((x, y))

    def line(self, x0, y0, x1, y1, white=False):
        steps = max(round(abs(x1 - x0)), round(abs(y1 - y0)), 1)
        for i in range(steps + 1):
            self.dot(round(x0 + (x1 - x0) * i / steps), round(y0 + (y1 - y0) * i / steps), white)

    def ring(self, cx, cy, r, white=False):
        for a in range(0, 360, 3):
            self.dot(round(cx + r * math.cos(math.radians(a))), round(cy + r * math.sin(math.radians(a))), white)

    def disc(self, cx, cy, r, white=False):
        for y in range(self.size):
            for x in range(self.size):
                if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                    self.dot(x, y, white)

    def polygon(self, points, white=False):
        """Fills a polygon (even-odd) and outlines it in black."""
        for y in range(self.size):
            xs = []
            for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
                if (y0 <= y < y1) or (y1 <= y < y0):
                    xs.append(x0 + (y - y0) * (x1 - x0) / (y1 - y0))
            xs.sort()
            for a, b in zip(xs[0::2], xs[1::2]):
                for x in range(math.ceil(a), math.floor(b) + 1):
                    self.dot(x, y, True)
        for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
            self.line(x0, y0, x1, y1)
        if not white:
            pass

    def label(self, text, x, y):
        """A label in a white box with a black frame."""
        pixels = text_pixels(text)
        width = len(text) * 4 - 1
        for yy in range(y - 2, y + 8):
            for xx in range(x - 2, x + width + 2):
                self.dot(xx, yy, True)
        for xx in range(x - 2, x + width + 2):
            self.dot(xx, y - 2)
            self.dot(xx, y + 7)
        for yy in range(y - 2, y + 8):
            self.dot(x - 2, yy)
            self.dot(x + width + 1, yy)
        for px, py in pixels:
            self.dot(x + px, y + py)

    def grid(self):
        """Black ink wins over white paper; a white halo rings the ink where the canvas is clear."""
        cells = [[None] * self.size for _ in range(self.size)]
        for x, y in self.paper:
            cells[y][x] = "W"
        for x, y in self.ink:
            for dx in (-1, 0, 1):
                for dy in (-1, 0, 1):
                    hx, hy = x + dx, y + dy
                    if 0 <= hx < self.size and 0 <= hy < self.size and cells[hy][hx] is None:
                        cells[hy][hx] = "W"
        for x, y in self.ink:
            cells[y][x] = "B"
        return cells


def arrow(c, x=0, y=0):
    c.polygon([(x, y), (x, y + 16), (x + 4, y + 12), (x + 7, y + 18), (x + 9, y + 17), (x + 6, y + 11),
               (x + 11, y + 11)])


def crosshair(c, cx=7, cy=7, arm=7):
    c.line(cx - arm, cy, cx - 2, cy)
    c.line(cx + 2, cy, cx + arm, cy)
    c.line(cx, cy - arm, cx, cy - 2)
    c.line(cx, cy + 2, cx, cy + arm)
    c.dot(cx, cy)


def magnifier(c, sign=None):
    c.disc(11, 11, 8, white=True)
    c.ring(11, 11, 8)
    c.ring(11, 11, 7)
    for i in range(7):
        c.line(16 + i, 17 + i, 18 + i, 17 + i)
        c.line(17 + i, 16 + i, 17 + i, 18 + i)
    if sign in ("+", "-"):
        c.line(7, 11, 15, 11)
        c.line(7, 12, 15, 12)
    if sign == "+":
        c.line(11, 7, 11, 15)
        c.line(12, 7, 12, 15)


def hand(c, pointing=False):
    # Palm with four fingers, or one finger raised.
    c.polygon([(6, 14), (6, 26), (10, 30), (22, 30), (25, 24), (25, 12), (22, 12), (22, 16), (22, 8), (19, 8),
               (19, 15), (19, 5), (16, 5), (16, 15), (16, 6), (13, 6), (13, 16), (13, 11), (10, 11),
               (10, 20)] if not pointing else
              [(10, 0), (13, 0), (13, 12), (22, 13), (25, 16), (25, 24), (22, 30), (12, 30), (6, 22), (6, 16),
               (10, 19)])


def eye(c, look=0, blink=False):
    c.polygon([(1, 16), (8, 9), (16, 7), (24, 9), (31, 16), (24, 23), (16, 25), (8, 23)])
    if blink:
        c.line(3, 16, 29, 16)
        c.line(3, 17, 29, 17)
    else:
        c.disc(16 + look, 16, 5)
        c.disc(16 + look, 16, 2, white=True)


def rotate(c):
    for a in range(30, 330, 2):
        for r in (9, 10):
            c.dot(round(16 + r * math.cos(math.radians(a))), round(16 - r * math.sin(math.radians(a))))
    c.polygon([(22, 5), (30, 8), (23, 13)])


def no_drag(c):
    c.ring(16, 16, 10)
    c.ring(16, 16, 9)
    c.line(9, 9, 23, 23)
    c.line(10, 9, 23, 22)
    c.line(9, 10, 22, 23)


def double_arrow(c, dx, dy):
    cx, cy = 16, 16
    ex, ey = round(cx + dx * 11), round(cy + dy * 11)
    sx, sy = round(cx - dx * 11), round(cy - dy * 11)
    c.line(sx, sy, ex, ey)
    for (tx, ty, ux, uy) in ((ex, ey, -dx, -dy), (sx, sy, dx, dy)):
        px, py = -uy, ux
        c.polygon([(tx, ty), (round(tx + ux * 5 + px * 4), round(ty + uy * 5 + py * 4)),
                   (round(tx + ux * 5 - px * 4), round(ty + uy * 5 - py * 4))])


def busy(c, frame):
    c.ring(16, 16, 10)
    c.ring(16, 16, 5)
    start = frame * 24
    for a in range(start, start + 90, 2):
        for r in range(6, 10):
            c.dot(round(16 + r * math.cos(math.radians(a))), round(16 + r * math.sin(math.radians(a))))


def foot(c, right=False, scroll=False):
    flip = (lambda x: 31 - x) if right else (lambda x: x)
    c.polygon([(flip(10), 12), (flip(16), 10), (flip(19), 16), (flip(18), 27), (flip(13), 30), (flip(9), 26)])
    for i, (tx, ty) in enumerate(((9, 7), (13, 5), (17, 6), (20, 8))):
        c.disc(flip(tx), ty, 1 + (i == 1))
    if scroll:
        c.polygon([(flip(24), 2), (flip(29), 8), (flip(19), 8)])


def chopper(c, second=False, scroll=False):
    c.polygon([(8, 14), (20, 14), (24, 18), (20, 22), (8, 22), (5, 18)])
    c.line(24, 18, 31, 16)
    c.line(14, 14, 14, 10)
    if second:
        c.line(4, 9, 24, 11)
    else:
        c.line(4, 11, 24, 9)
    c.line(8, 25, 20, 25)
    if scroll:
        c.polygon([(26, 24), (31, 28), (26, 31)])


def dropper(c):
    c.polygon([(2, 29), (4, 25), (16, 13), (19, 16), (7, 28)])
    c.polygon([(17, 8), (23, 2), (29, 8), (23, 14)])


def i_beam(c, rotated=False):
    if rotated:
        c.line(6, 22, 22, 6)
        c.line(4, 20, 8, 24)
        c.line(20, 4, 24, 8)
    else:
        c.line(12, 4, 12, 26)
        c.line(8, 3, 11, 3)
        c.line(13, 3, 16, 3)
        c.line(8, 27, 11, 27)
        c.line(13, 27, 16, 27)


def camera(c):
    c.polygon([(3, 10), (22, 10), (22, 24), (3, 24)])
    c.polygon([(22, 14), (30, 10), (30, 24), (22, 20)])
    c.ring(9, 17, 3)


CURSORS = {
    "ZoomCursor": (lambda c: magnifier(c), (11, 11)),
    "ZoomCursorIn": (lambda c: magnifier(c, "+"), (11, 11)),
    "ZoomCursorOut": (lambda c: magnifier(c, "-"), (11, 11)),
    "DropperCursor": (dropper, (2, 29)),
    "HandCursor": (lambda c: hand(c), (16, 16)),
    "Chopper1": (lambda c: chopper(c), (16, 18)),
    "Chopper2": (lambda c: chopper(c, True), (16, 18)),
    "EyeCenterCursor": (lambda c: eye(c), (16, 16)),
    "EyeLeftCursor": (lambda c: eye(c, -5), (16, 16)),
    "EyeRightCursor": (lambda c: eye(c, 5), (16, 16)),
    "EyeBlinkCursor": (lambda c: eye(c, 0, True), (16, 16)),
    "Rotate": (rotate, (16, 16)),
    "NoDrag": (no_drag, (16, 16)),
    "Finger": (lambda c: hand(c, True), (11, 0)),
    "FingerDrag": (lambda c: (hand(c, True), c.label("+", 24, 2)), (11, 0)),
    "Finger3D": (lambda c: (hand(c, True), c.label("3D", 20, 2)), (11, 0)),
    "Invisible": (lambda c: None, (0, 0)),
    "FootCursorLeft": (lambda c: foot(c), (14, 18)),
    "FootCursorRight": (lambda c: foot(c, True), (17, 18)),
    "FootCursorLeftScroll": (lambda c: foot(c, False, True), (14, 18)),
    "FootCursorRightScroll": (lambda c: foot(c, True, True), (17, 18)),
    "Chopper1Scroll": (lambda c: chopper(c, False, True), (16, 18)),
    "Chopper2Scroll": (lambda c: chopper(c, True, True), (16, 18)),
    "Camera": (camera, (16, 17)),
    "EYEDROPPER": (dropper, (2, 29)),
    "SIZE_ALL": (lambda c: (double_arrow(c, 1, 0), double_arrow(c, 0, 1)), (16, 16)),
    "SIZE_NESW": (lambda c: double_arrow(c, 0.7, -0.7), (16, 16)),
    "SIZE_NS": (lambda c: double_arrow(c, 0, 1), (16, 16)),
    "SIZE_NWSE": (lambda c: double_arrow(c, 0.7, 0.7), (16, 16)),
    "SIZE_WE": (lambda c: double_arrow(c, 1, 0), (16, 16)),
    "AERIALSCROLL1": (lambda c: (chopper(c), c.label("UP", 2, 2)), (16, 18)),
    "TEXT": (lambda c: i_beam(c), (12, 15)),
    "TEXT_ROTATED": (lambda c: i_beam(c, True), (14, 14)),
    "COPYRIGHT_CURSOR": (lambda c: (arrow(c), c.label("C", 18, 18)), (0, 0)),
    "CROSSHAIR": (lambda c: crosshair(c, 15, 15, 15), (15, 15)),
}
for frame in range(15):
    CURSORS["BUSY%d" % (frame + 1)] = ((lambda f: lambda c: busy(c, f))(frame), (16, 16))

# The plan tools' cursors: a crosshair with a small form of the picture of this tool.
TOOL_CURSORS = {
    "CAD": 7702, "Wall-Int": 7050, "Wall-IntKey": 7051, "Wall-Ext": 7050, "Wall-ExtKey": 7051,
    "Wall-Curved": 7054, "Wall-Break": 7056, "Door": 7057, "Door-CO": 7057, "Window": 7058, "Accessory": 7065,
    "Floor": 7063, "Stair-Straight": 7059, "Stair-Curved": 7060, "Rail-Straight": 7061, "Rail-Curved": 7062,
    "Floor-Cutout": 7064, "Elec110Recept": 7100, "Elec110Special": 7101, "Elec110Floor": 7102,
    "Elec220Recept": 7103, "Elec220Floor": 7104, "ElecSwitch": 7105, "ElecSwitchMultiWay": 7106,
    "ElecSwitchDim": 7107, "ElecSwitchConnect": 7108, "ElecLightFixture": 7109, "ElecLightRecessed": 7109,
    "ElecLightHVL": 7109, "ElecLightFlood": 7110, "ElecTVJack": 7112, "ElecPhoneJack": 7113, "ElecSmoke": 7114,
    "ElecThermostat": 7115, "ElecFan": 7111, "FoundationPerim": 7001, "FoundationBeam": 7001,
    "FoundationPier": 7002, "FoundationTension": 7003, "FoundationSlope": 7004, "PlumbToilet": 7203,
    "PlumbSink1": 7207, "PlumbSink2": 7207, "PlumbSink3": 7207, "PlumbSink4": 7207, "PlumbBathTub": 7208,
    "PlumbSpaTub": 7209, "PlumbShower": 7210, "PlumbHW": 7211, "PlumbHoseBib": 7200, "PlumbGasBib": 7201,
    "PlumbFloorDrain": 7202, "RoofGable": 7300, "RoofHip": 7301, "RoofHipGable": 7302, "RoofGableConnect": 7303,
    "RoofHipConnect": 7304, "RoofCrossConnect": 7305, "RoofFreehand": 7306, "RoofFourPt": 7307,
    "RoofThreePt": 7308, "SKYLIGHT": 7310, "DORMERCO": 7309, "HVACDuct": 7400, "HVACFloorReg": 7401,
    "HVACCeilingReg": 7402, "HVACReturn": 7403, "HVACFurnace": 7404, "HVACAC": 7405, "HVACHeatPump": 7406,
    "HVACBaseHeater": 7407, "DeckWRailing": 7600, "DeckWORailing": 7601, "DeckStraightRail": 7602,
    "DeckCurvedRail": 7603, "DeckStraightStair": 7604, "DeckCurvedStair": 7605, "DeckCutout": 7606,
    "LandPropLine": 7500, "LandGroundFill": 7501, "LandRetainWall": 7507, "LandSprinkler": 7508,
    "LandLotSlope": 7515, "LandLotSlopeSec": 7515, "LandCurvedTopo": 7511, "LandExcavate": 7509,
    "CADRect": 7700, "CADOval": 7701, "CADLine": 7702, "CADPolygon": 7703, "CADArc": 7704,
    "CADCircularArc": 7705, "CADMultigon": 7706, "CADSpline": 7707, "KeyEntry": 201, "Path": 7502,
    "Fill": 7503, "Edging": 7504, "Fence": 7505, "Gate": 7506, "Topo": 7511, "ADDPOINT": 7900,
    "REMOVEPOINT": 7901, "FILLET": 7910, "FILLETINVERT": 7910, "CHAMFER": 7912, "BAYWALL": 7055,
    "DIM_WALL": 208, "DIM": 209, "DIM_OFFSET": 210, "DIM_LENGTH": 211, "DIM_DIAMETER": 212, "DIM_LEADER": 213,
    "DeckAutoWall": 7607, "DeckAutoWallTrack": 7608,
}


def cursor_file(draw, hotspot):
    c = Canvas()
    draw(c)
    cells = c.grid()
    row_bytes = 4
    xor_rows, and_rows = [], []
    for y in range(31, -1, -1):           # bottom-up rows
        xor_bits, and_bits = 0, 0
        for x in range(32):
            cell = cells[y][x]
            bit = 1 << (31 - x)
            if cell is None:
                and_bits |= bit
            elif cell == "W":
                xor_bits |= bit
        xor_rows.append(struct.pack(">I", xor_bits))
        and_rows.append(struct.pack(">I", and_bits))
    header = struct.pack("<IiiHHIIiiII", 40, 32, 64, 1, 1, 0, 0, 0, 0, 2, 0)
    palette = struct.pack("<BBBBBBBB", 0, 0, 0, 0, 255, 255, 255, 0)
    image = header + palette + b"".join(xor_rows) + b"".join(and_rows)
    assert len(image) == 40 + 8 + 2 * 32 * row_bytes
    directory = struct.pack("<HHH", 0, 2, 1)
    entry = struct.pack("<BBBBHHII", 32, 32, 2, 0, hotspot[0], hotspot[1], len(image), 6 + 16)
    return directory + entry + image


# --- Colour pictures ----------------------------------------------------------------------------

class Picture:
    def __init__(self, width, height, colour):
        self.width, self.height = width, height
        self.pixels = [[colour] * width for _ in range(height)]

    def dot(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = colour

    def rect(self, x0, y0, x1, y1, colour):
        for y in range(max(0, y0), min(self.height, y1)):
            for x in range(max(0, x0), min(self.width, x1)):
                self.pixels[y][x] = colour

    def polygon(self, points, colour):
        for y in range(self.height):
            xs = []
            for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
                if (y0 <= y < y1) or (y1 <= y < y0):
                    xs.append(x0 + (y - y0) * (x1 - x0) / (y1 - y0))
            xs.sort()
            for a, b in zip(xs[0::2], xs[1::2]):
                for x in range(max(0, math.ceil(a)), min(self.width, math.floor(b) + 1)):
                    self.pixels[y][x] = colour

    def text(self, text, x, y, scale, colour):
        for px, py in text_pixels(text):
            self.rect(x + px * scale, y + py * scale, x + (px + 1) * scale, y + (py + 1) * scale, colour)

    def bmp(self):
        row = self.width * 3
        pad = (4 - row % 4) % 4
        data = b""
        for y in range(self.height - 1, -1, -1):
            data += b"".join(bytes((b, g, r)) for (r, g, b) in self.pixels[y]) + b"\0" * pad
        info = struct.pack("<IiiHHIIiiII", 40, self.width, self.height, 1, 24, 0, len(data), 2835, 2835, 0, 0)
        header = struct.pack("<2sIHHI", b"BM", 14 + 40 + len(data), 0, 0, 54)
        return header + info + data


ARROW_ROW = 22   # pixels per end style; the Dimension Properties dialog sets its buttons on these rows


def arrows_picture():
    """The "ARROWS" column of dimension ends 5086 to 5092 (filled, open and line arrows, slash,
    backslash, dot, circle), each at both ends of a short dimension line, drawn as the dimension
    drawer draws them: arrows at 15 degrees, ticks at 45, dots and circles round the end. The sizes
    are half again the drawer's (arrows 18, ticks 13, dot radius 3, circle 7) so that they read at
    dialog size; drawn four times larger and averaged down, so the slanted strokes are smooth."""
    ss = 4
    black, white = (0, 0, 0), (255, 255, 255)
    width = 100
    big = Picture(width * ss, 7 * ARROW_ROW * ss, white)
    pen = 0.55 * ss

    def stroke(x0, y0, x1, y1, colour=black):
        length = math.hypot(x1 - x0, y1 - y0) or 1.0
        nx, ny = -(y1 - y0) / length * pen, (x1 - x0) / length * pen
        big.polygon([(x0 * ss + nx, y0 * ss + ny), (x1 * ss + nx, y1 * ss + ny),
                     (x1 * ss - nx, y1 * ss - ny), (x0 * ss - nx, y0 * ss - ny)], colour)

    def disc(cx, cy, r, colour):
        big.polygon([(cx * ss + r * ss * math.cos(a / 16 * math.pi), cy * ss + r * ss * math.sin(a / 16 * math.pi))
                     for a in range(32)], colour)

    arrow, spread, tick = 18, math.radians(15), 13
    for style in range(7):
        y = style * ARROW_ROW + ARROW_ROW / 2
        left, right = 12.0, width - 12.0
        stroke(left, y, right, y)
        for at, theta in ((left, 0.0), (right, math.pi)):
            def along(angle, length):
                return at + length * math.cos(angle), y - length * math.sin(angle)
            tip, one, two = (at, y), along(theta + spread, arrow), along(theta - spread, arrow)
            if style == 0:
                big.polygon([(px * ss, py * ss) for px, py in (tip, one, two)], black)
            elif style == 1:
                big.polygon([(px * ss, py * ss) for px, py in (tip, one, two)], white)
                for a, b in ((tip, one), (one, two), (two, tip)):
                    stroke(a[0], a[1], b[0], b[1])
            elif style == 2:
                for corner in (one, two):
                    stroke(at, y, corner[0], corner[1])
            elif style in (3, 4):
                # A slash leans like "/", a backslash like "\", whichever end it marks.
                d = tick / 2 * math.cos(math.radians(45))
                sign = 1 if style == 3 else -1
                stroke(at - d, y + sign * d, at + d, y - sign * d)
            elif style == 5:
                disc(at, y, 3, black)
            else:
                disc(at, y, 7 + pen / ss, black)
                disc(at, y, 7 - pen / ss, white)
        if style == 6:
            # The line ends on the circle's centre, as the drawer draws it over a hollow circle.
            stroke(left, y, right, y)
    p = Picture(width, 7 * ARROW_ROW, white)
    for py in range(p.height):
        for px in range(p.width):
            total = [0, 0, 0]
            for sy in range(ss):
                for sx in range(ss):
                    for c, v in enumerate(big.pixels[py * ss + sy][px * ss + sx]):
                        total[c] += v
            p.pixels[py][px] = tuple(t // (ss * ss) for t in total)
    return p


def house(p, x, y, scale, wall, roof, trim, glass):
    """A gabled house whose lower-left corner is (x, y)."""
    w, h = 20 * scale, 12 * scale
    p.rect(x, y - h, x + w, y, wall)
    p.polygon([(x - 2 * scale, y - h), (x + w // 2, y - h - 9 * scale), (x + w + 2 * scale, y - h)], roof)
    p.rect(x + 8 * scale, y - 7 * scale, x + 12 * scale, y, trim)
    for wx in (x + 2 * scale, x + 14 * scale):
        p.rect(wx, y - 9 * scale, wx + 4 * scale, y - 5 * scale, trim)
        p.rect(wx + scale // 2, y - 9 * scale + scale // 2, wx + 4 * scale - scale // 2, y - 5 * scale - scale // 2,
               glass)


def product_picture():
    width, height = 506, 306
    p = Picture(width, height, (255, 255, 255))
    for y in range(height):
        t = y / height
        colour = (round(70 + 150 * t), round(120 + 110 * t), round(190 + 55 * t))
        p.rect(0, y, width, y + 1, colour)
    p.rect(0, 230, width, height, (96, 150, 80))
    p.rect(0, 230, width, 234, (120, 176, 98))
    house(p, 300, 236, 8, (236, 228, 210), (150, 60, 50), (90, 70, 60), (170, 210, 240))
    p.text("QUARN", 36, 48, 5, (255, 255, 255))
    p.text("DOMIVO", 36, 88, 9, (255, 255, 255))
    p.text("15.0", 36, 150, 5, (230, 240, 255))
    p.text("HOME DESIGN", 36, 268, 3, (240, 248, 240))
    return p


def video_preview_picture():
    """The animation export dialog's preview: a house on its lawn under the sky, as a frame of the
    walk shows it; the dialog stretches it to the chosen video size."""
    width, height = 320, 240
    p = Picture(width, height, (255, 255, 255))
    for y in range(height):
        t = y / height
        p.rect(0, y, width, y + 1, (round(80 + 140 * t), round(130 + 100 * t), round(200 + 45 * t)))
    p.rect(0, 170, width, height, (90, 146, 76))
    p.rect(0, 170, width, 173, (118, 172, 96))
    house(p, 90, 186, 7, (236, 228, 210), (150, 60, 50), (90, 70, 60), (170, 210, 240))
    return p


def nudge_picture(direction):
    """A 13 x 13 arrow on the 3D face grey, which loading maps to the menu's colour."""
    p = Picture(13, 13, (192, 192, 192))
    arrow_up = [(6, 2), (11, 7), (8, 7), (8, 11), (4, 11), (4, 7), (1, 7)]
    turn = {"up": lambda x, y: (x, y), "down": lambda x, y: (x, 12 - y),
            "left": lambda x, y: (y, x), "right": lambda x, y: (12 - y, x)}[direction]
    p.polygon([turn(x, y) for x, y in arrow_up], (0, 0, 0))
    return p


# The wall panel's top shapes: a wall seen from its side on white, 3 to 29 across, its foot at 28;
# the base height (the edge the panel's blue line points at) at 18, height C at 12, the peak D at 5.
WALL_FACE = (222, 214, 200)
WALL_INK = (64, 64, 64)
BASE_BLUE = (0, 0, 255)
WALL_TOPS = [
    ([(3, 18), (29, 18)], "left"),                       # 0 flat
    ([(3, 18), (16, 6), (29, 12)], "left"),              # 1 peak, C at the end
    ([(3, 18), (29, 6)], "left"),                        # 2 rising to the end
    ([(3, 6), (29, 18)], "right"),                       # 3 rising to the start
    ([(3, 18), (11, 5), (21, 5), (29, 12)], "left"),     # 4 peak D, from the start to the end
    ([(3, 18), (13, 5), (29, 5), (29, 12)], "left"),     # 5 ... falling past the end
    ([(3, 18), (3, 5), (19, 5), (29, 12)], "left"),      # 6 rising before the start
    ([(3, 18), (3, 5), (29, 5), (29, 12)], "left"),      # 7 ... and falling past the end
    ([(3, 12), (18, 12), (29, 18)], "right"),            # 8 corner clipped at the end
    ([(3, 12), (24, 12), (29, 15), (29, 18)], "right"),  # 9 ... clipped short
    ([(3, 18), (14, 12), (29, 12)], "left"),             # 10 corner clipped at the start
    ([(3, 18), (3, 15), (8, 12), (29, 12)], "left"),     # 11 ... clipped short
]


def wall_top_picture(shape):
    """Bitmap 300 + shape: the wall's outline with its base-height edge in blue."""
    top, blue_side = WALL_TOPS[shape]
    p = Picture(32, 32, (255, 255, 255))
    outline = [(3, 28)] + top + [(29, 28)]
    p.polygon(outline, WALL_FACE)
    for (x0, y0), (x1, y1) in zip(outline, outline[1:] + outline[:1]):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(steps + 1):
            p.dot(round(x0 + (x1 - x0) * i / steps), round(y0 + (y1 - y0) * i / steps), WALL_INK)
    edge = 3 if blue_side == "left" else 28
    p.rect(edge, 18, edge + 2, 29, BASE_BLUE)
    p.rect(2, 28, 31, 30, WALL_INK)
    return p


def mixed_choice_picture():
    """Bitmap 299: shown where the selected objects' pictures differ: two outlines overlapping in
    grey, no blue edge."""
    p = Picture(32, 32, (255, 255, 255))
    for outline, colour in (([(3, 28), (3, 18), (29, 18), (29, 28)], (208, 208, 208)),
                            ([(3, 28), (3, 18), (16, 6), (29, 18), (29, 28)], (160, 160, 160))):
        for (x0, y0), (x1, y1) in zip(outline, outline[1:] + outline[:1]):
            steps = max(abs(x1 - x0), abs(y1 - y0), 1)
            for i in range(0, steps + 1, 2):
                p.dot(round(x0 + (x1 - x0) * i / steps), round(y0 + (y1 - y0) * i / steps), colour)
    return p


def doc_icon_mini():
    """The 16 x 16 picture of a design document in lists: a sheet with a folded corner and a house."""
    p = Picture(16, 16, (255, 255, 255))
    outline, fold = (96, 96, 96), (208, 208, 208)
    p.polygon([(2, 1), (10, 1), (14, 5), (14, 15), (2, 15)], (250, 250, 250))
    for x in range(2, 11):
        p.dot(x, 0, outline)
    for y in range(0, 16):
        p.dot(2, y, outline)
        p.dot(14, max(y, 4), outline)
    for x in range(2, 15):
        p.dot(x, 15, outline)
    for i in range(5):
        p.dot(10 + i, i, outline)
        p.dot(10, i, outline)
        p.dot(10 + i, 4, outline)
    p.polygon([(11, 1), (14, 4), (11, 4)], fold)
    p.polygon([(4, 9), (8, 5), (12, 9)], (150, 60, 50))
    p.rect(5, 9, 12, 14, (236, 228, 210))
    p.rect(7, 11, 9, 14, (90, 70, 60))
    p.dot(10, 11, (170, 210, 240))
    return p


def icon_of(p):
    """A 32 x 32 .ico of a picture whose None pixels are clear (32-bit colour, alpha and mask)."""
    pixels, mask = b"", b""
    for y in range(31, -1, -1):
        bits = 0
        for x in range(32):
            c = p.pixels[y][x]
            if c is None:
                pixels += b"\0\0\0\0"
                bits |= 1 << (31 - x)
            else:
                pixels += bytes((c[2], c[1], c[0], 255))
        mask += struct.pack(">I", bits)
    header = struct.pack("<IiiHHIIiiII", 40, 32, 64, 1, 32, 0, len(pixels) + len(mask), 0, 0, 0, 0)
    image = header + pixels + mask
    return struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", 32, 32, 0, 0, 1, 32, len(image), 22) + image


def icon_file():
    p = Picture(32, 32, None)
    sky = None
    for y in range(32):
        for x in range(32):
            p.pixels[y][x] = sky
    p.rect(6, 16, 26, 29, (236, 228, 210))
    p.polygon([(3, 16), (16, 4), (29, 16)], (150, 60, 50))
    p.rect(14, 21, 18, 29, (90, 70, 60))
    p.rect(8, 19, 12, 23, (170, 210, 240))
    p.rect(20, 19, 24, 23, (170, 210, 240))
    p.rect(4, 29, 28, 31, (96, 150, 80))
    return icon_of(p)


def segment_direction_icon(toward_start):
    """The pictures beside the direction buttons of Change Segment Length: a segment between two
    points with an arrow that carries one end outward, left (toward the start) or right."""
    p = Picture(32, 32, None)
    ink, end_point, arrow = (40, 40, 40), (255, 255, 255), (200, 55, 35)

    def at(x):
        return 31 - x if toward_start else x

    def box(x0, y0, x1, y1, colour):
        p.rect(min(at(x0), at(x1 - 1)), y0, max(at(x0), at(x1 - 1)) + 1, y1, colour)

    box(3, 15, 19, 18, ink)
    for cx in (3, 17):
        box(cx - 2, 12, cx + 4, 21, ink)
        box(cx - 1, 13, cx + 3, 20, end_point)
    box(21, 15, 25, 18, arrow)
    p.polygon([(at(24), 9), (at(31), 16), (at(31), 17), (at(24), 24)], arrow)
    return icon_of(p)


def lighting_icons():
    """The pictures of the sun dialogs: 55 the sun, 60 a compass rose with north up, 555 a house on
    its ground line, each on a clear 32 x 32 field."""
    from picture_pen import GRASS, INK, ORANGE, PAPER, Pen, RED, ROOF, WALL, YELLOW
    from picture_raster import Picture as Raster
    sun = Raster(32, 32)
    d = Pen(sun)
    for i in range(12):
        a = i * math.pi / 6
        d.line([(16 + 9 * math.cos(a), 16 + 9 * math.sin(a)), (16 + 14 * math.cos(a), 16 + 14 * math.sin(a))],
               ORANGE, 2.0)
    d.circle(16, 16, 7.5, YELLOW, ORANGE, 1.4)
    compass = Raster(32, 32)
    d = Pen(compass)
    d.circle(16, 16, 14, PAPER, INK, 1.2)
    d.fill([(16, 3), (19, 16), (13, 16)], RED)
    d.fill([(16, 29), (19, 16), (13, 16)], INK)
    d.fill([(3, 16), (16, 13.5), (16, 18.5)], (150, 158, 168))
    d.fill([(29, 16), (16, 13.5), (16, 18.5)], (150, 158, 168))
    d.circle(16, 16, 1.8, PAPER, INK, 0.8)
    house = Raster(32, 32)
    d = Pen(house)
    d.rect(0, 27, 32, 4, GRASS, GRASS, 0.5)
    d.rect(6, 15, 20, 12, WALL, INK, 1.2)
    d.shape([(3, 16), (16, 5), (29, 16)], ROOF, INK, 1.3)
    d.rect(14, 20, 5, 7, (146, 100, 54), INK, 0.8)
    return [(55, sun), (60, compass), (555, house)]


# Button sizes by tool id; every other tool button is 44 x 43.
def button_size(tool_id):
    if 500 <= tool_id <= 508 or tool_id == 3300:
        return 21, 23
    if 900 <= tool_id <= 910:
        return 27, 43
    if tool_id == 7940:
        return 17, 23
    if 7700 <= tool_id <= 7707:
        return 36, 43
    return 44, 43


TOOL_BUTTON_BACKGROUND = (242, 242, 242)   # the default theme's first colour


def write(path, data):
    with open(path, "wb") as f:
        f.write(data)


def write_tool_pictures(out, lines):
    """QuarnSys\<number>.PNG for every tool id and the frame's pictures, and a bitmap resource of
    every tool id at its button size."""
    folder = os.path.join(out, "QuarnSys")
    bitmaps = os.path.join(out, "tool_bitmaps")
    os.makedirs(folder, exist_ok=True)
    os.makedirs(bitmaps, exist_ok=True)
    pictures = {}
    for tool_id in sorted(tool_pictures.PICTURES):
        pictures[tool_id] = tool_pictures.render_tool(tool_id, *button_size(tool_id))
    for i in range(len(frame_pictures.QUICK_START_ROOMS)):
        pictures[7800 + i] = frame_pictures.quick_start_room(i)
    for tool_id in frame_pictures.SIDE_TABS:
        pictures[tool_id] = frame_pictures.side_tab(tool_id, False)
        write(os.path.join(folder, "%d.PNG" % (tool_id + 13000)), frame_pictures.side_tab(tool_id, True).png())
    for tool_id, picture in sorted(pictures.items()):
        write(os.path.join(folder, "%d.PNG" % tool_id), picture.png())
        path = os.path.join(bitmaps, "%d.bmp" % tool_id)
        write(path, picture.bmp(TOOL_BUTTON_BACKGROUND))
        lines.append('%d BITMAP "%s"' % (tool_id, path))
    write(os.path.join(folder, "11060.PNG"), frame_pictures.plan_strip().png())
    for plan in range(10):
        write(os.path.join(folder, "%d.PNG" % (11061 + plan)), frame_pictures.plan_tab(plan).png())
    write(os.path.join(folder, "11103.PNG"), frame_pictures.task_bar_background().png())
    write(os.path.join(folder, "FCTABS.PNG"), frame_pictures.elevation_strip().png())
    # A bitmap despite the name it is installed under.
    write(os.path.join(folder, "AVSP.qtx"), video_preview_picture().bmp())
    for tab, name in enumerate(frame_pictures.ELEVATION_NAMES):
        write(os.path.join(folder, "FCTab%s.PNG" % name), frame_pictures.elevation_tab(tab).png())
    for row in range(len(frame_pictures.CONTENT_ROWS)):
        write(os.path.join(folder, "%d.PNG" % (8000 + row)), frame_pictures.content_row_header(row, False).png())
        write(os.path.join(folder, "%d.PNG" % (8100 + row)), frame_pictures.content_row_header(row, True).png())
    write(os.path.join(folder, "11097.PNG"), frame_pictures.slider_end(True).png())
    write(os.path.join(folder, "11098.PNG"), frame_pictures.slider_end(False).png())
    write(os.path.join(folder, "11099.PNG"), frame_pictures.slider_scale().png())
    write(os.path.join(folder, "14050.PNG"), frame_pictures.slider_arrow().png())
    write(os.path.join(folder, "14060.PNG"), frame_pictures.cutaway_thumb(True).png())
    write(os.path.join(folder, "14061.PNG"), frame_pictures.cutaway_thumb(False).png())
    write(os.path.join(folder, "1001.PNG"), frame_pictures.navigation_link_arrow().png())
    write(os.path.join(folder, "12000.PNG"), frame_pictures.tappel_toggle(True).png())
    write(os.path.join(folder, "12001.PNG"), frame_pictures.tappel_toggle(False).png())
    write(os.path.join(folder, "QUICKSTART.PNG"), quick_start_pictures.quick_start_banner().png())
    write(os.path.join(folder, "11109.PNG"), quick_start_pictures.start_button(False).png())
    write(os.path.join(folder, "11110.PNG"), quick_start_pictures.start_button(True).png())
    write(os.path.join(folder, "11000.PNG"), quick_start_pictures.plant_growth_control(False).png())
    write(os.path.join(folder, "11001.PNG"), quick_start_pictures.plant_growth_control(True).png())
    write(os.path.join(folder, "11002.PNG"), quick_start_pictures.growth_bar(True).png())
    write(os.path.join(folder, "11003.PNG"), quick_start_pictures.growth_bar(False).png())
    # The library entries' highlight frame is a PNG picture despite the name it is installed under.
    write(os.path.join(folder, "HIL.dat"), frame_pictures.entry_highlight().png())
    # The flyout marker is a PNG picture despite the name it is installed under.
    write(os.path.join(folder, "DDA.dat"), frame_pictures.flyout_marker().png())
    for name, picture in snap_pictures.pictures():
        write(os.path.join(folder, name), picture.png())
    for name, picture in cutaway_pictures.pictures():
        write(os.path.join(folder, name), picture.png())
    for name, picture in palette_bar_pictures.pictures():
        write(os.path.join(folder, name), picture.png())
    for name, picture in web_pane_pictures.pictures():
        write(os.path.join(folder, name), picture.png())
    for name, label, draw in frame_pictures.RENDER_STYLES + frame_pictures.PHOTO_STYLES:
        path = os.path.join(bitmaps, name.lower() + ".bmp")
        write(path, frame_pictures.menu_item(label, draw).bmp(frame_pictures.MENU_BACKGROUND))
        lines.append('%s BITMAP "%s"' % (name, path))


def main():
    out = sys.argv[1]
    cursor_dir = os.path.join(out, "cursors")
    os.makedirs(cursor_dir, exist_ok=True)
    lines = ["// Drawn by tools/make_shell_art.py; do not edit.", ""]
    for name in sorted(CURSORS):
        draw, hotspot = CURSORS[name]
        path = os.path.join(cursor_dir, name + ".cur")
        write(path, cursor_file(draw, hotspot))
        # Unquoted: windres would join a quoted name to the previous line's file name.
        lines.append('%s CURSOR "%s"' % (name.upper(), path))
    for name in sorted(TOOL_CURSORS):
        path = os.path.join(cursor_dir, name + ".cur")
        write(path, frame_pictures.tool_cursor(TOOL_CURSORS[name]).cursor(frame_pictures.CURSOR_HOTSPOT))
        lines.append('%s CURSOR "%s"' % (name.upper(), path))
    pictures = {107: nudge_picture("up"), 108: nudge_picture("down"), 109: nudge_picture("left"),
                110: nudge_picture("right"), 120: product_picture(), 299: mixed_choice_picture(),
                113: palette_bar_pictures.divider_arrow(Picture, True),
                115: palette_bar_pictures.divider_arrow(Picture, False)}
    for shape in range(len(WALL_TOPS)):
        pictures[300 + shape] = wall_top_picture(shape)
    for number, picture in pictures.items():
        path = os.path.join(out, "picture%d.bmp" % number)
        write(path, picture.bmp())
        lines.append('%d BITMAP "%s"' % (number, path))
    for number, picture in opening_style_pictures.bitmaps():
        path = os.path.join(out, "opening_style%d.bmp" % number)
        write(path, picture.bmp(opening_style_pictures.BUTTON_GREY))
        lines.append('%d BITMAP "%s"' % (number, path))
    for number, picture in panel_style_pictures.bitmaps():
        path = os.path.join(out, "panel_style%d.bmp" % number)
        write(path, picture.bmp(panel_style_pictures.BUTTON_GREY))
        lines.append('%d BITMAP "%s"' % (number, path))
    for name, number, picture in panel_style_pictures.deck_bitmaps():
        path = os.path.join(out, "%s.bmp" % name.lower())
        write(path, picture.bmp(panel_style_pictures.BUTTON_GREY))
        lines.append('%s BITMAP "%s"' % (name, path))
        lines.append('%d BITMAP "%s"' % (number, path))
    for name, number, picture in panel_style_pictures.topo_bitmaps():
        path = os.path.join(out, "%s.bmp" % name.lower())
        write(path, picture.bmp(panel_style_pictures.BUTTON_GREY))
        lines.append('%s BITMAP "%s"' % (name, path))
        lines.append('%d BITMAP "%s"' % (number, path))
    for name, number, picture in panel_style_pictures.shape_method_bitmaps():
        path = os.path.join(out, "%s.bmp" % name.lower())
        write(path, picture.bmp(panel_style_pictures.BUTTON_GREY))
        lines.append('%s BITMAP "%s"' % (name, path))
        lines.append('%d BITMAP "%s"' % (number, path))
    for number, picture in panel_style_pictures.symbol_style_bitmaps() + [(11200, panel_style_pictures.convert_to_picture())]:
        path = os.path.join(out, "panel_picture%d.bmp" % number)
        write(path, picture.bmp(panel_style_pictures.BUTTON_GREY))
        lines.append('%d BITMAP "%s"' % (number, path))
    for number, picture in panel_style_pictures.catalog_bitmaps():
        path = os.path.join(out, "component_catalog%d.bmp" % number)
        write(path, picture.bmp(panel_style_pictures.BUTTON_GREY))
        lines.append('%d BITMAP "%s"' % (number, path))
    for name, picture in panel_style_pictures.roof_option_bitmaps():
        path = os.path.join(out, "%s.bmp" % name.lower())
        write(path, picture.bmp(panel_style_pictures.BUTTON_GREY))
        lines.append('%s BITMAP "%s"' % (name, path))
    for number, picture in opening_style_pictures.icons():
        path = os.path.join(out, "roof_elevation%d.ico" % number)
        write(path, info_center_pictures.icon_file(picture))
        lines.append('%d ICON "%s"' % (number, path))
    path = os.path.join(out, "arrows.bmp")
    write(path, arrows_picture().bmp())
    lines.append('ARROWS BITMAP "%s"' % path)
    path = os.path.join(out, "doc_icon_mini.bmp")
    write(path, doc_icon_mini().bmp())
    lines.append('DOC_ICON_MINI BITMAP "%s"' % path)
    icon = os.path.join(out, "domivo.ico")
    write(icon, icon_file())
    lines.append('1 ICON "%s"' % icon)
    for number, picture in lighting_icons():
        path = os.path.join(out, "lighting%d.ico" % number)
        write(path, info_center_pictures.icon_file(picture))
        lines.append('%d ICON "%s"' % (number, path))
    for number, toward_start in ((500, True), (501, False)):
        icon = os.path.join(out, "segment_direction%d.ico" % number)
        write(icon, segment_direction_icon(toward_start))
        lines.append('%d ICON "%s"' % (number, icon))
    write_tool_pictures(out, lines)
    for name, data in menu_snap_pictures.pictures():
        path = os.path.join(out, "menu_snap_%s.bmp" % name.lower())
        write(path, data)
        lines.append('%s BITMAP "%s"' % (name, path))
    for name, picture in info_center_pictures.bitmaps():
        path = os.path.join(out, "%s.bmp" % name.lower())
        write(path, picture.bmp((192, 192, 192)))
        lines.append('%s BITMAP "%s"' % (name, path))
    for name, picture, background in first_steps_pictures.bitmaps():
        path = os.path.join(out, "first_steps_%s.bmp" % str(name).lower())
        write(path, picture.bmp(background))
        lines.append('%s BITMAP "%s"' % (name, path))
    for name, picture in info_center_pictures.icons():
        path = os.path.join(out, "%s.ico" % name.lower())
        write(path, info_center_pictures.icon_file(picture))
        lines.append('%s ICON "%s"' % (name, path))
    for name, data in status_pictures.status_pictures():
        path = os.path.join(out, "status_%s.bmp" % name.lower())
        write(path, data)
        lines.append('%s BITMAP "%s"' % (name, path))
    for name, picture, background in cabinet_window_pictures.bitmaps():
        path = os.path.join(out, "cabinet_%s.bmp" % str(name).lower())
        write(path, picture.bmp(background))
        lines.append('%s BITMAP "%s"' % (name, path))
    for name, picture, background in library_organizer_pictures.bitmaps():
        path = os.path.join(out, "organizer_%s.bmp" % name.lower())
        write(path, picture.bmp(background))
        lines.append('%s BITMAP "%s"' % (name, path))
    for name, picture, background in library_import_pictures.bitmaps():
        path = os.path.join(out, "import_%s.bmp" % name.lower())
        write(path, picture.bmp(background))
        lines.append('%s BITMAP "%s"' % (name, path))
    zones = os.path.join(out, "ZONES")
    os.makedirs(zones, exist_ok=True)
    for name, picture in library_import_pictures.zone_maps():
        write(os.path.join(zones, name), picture.bmp(library_import_pictures.SEA))
    path = os.path.join(out, "navigation_category_arrow.bmp")
    write(path, frame_pictures.category_arrow().bmp(frame_pictures.MENU_BACKGROUND))
    lines.append('1000 BITMAP "%s"' % path)
    path = os.path.join(out, "plugin_list_back.bmp")
    write(path, addon_pictures.list_back().bmp(addon_pictures.SELECTION_TOP))
    lines.append('PLUGIN_LIST_BACK BITMAP "%s"' % path)
    addon_pictures.write_addon_folders(out)
    path = os.path.join(out, "colour_ramp.bmp")
    write(path, frame_pictures.colour_ramp_strip().bmp((255, 255, 255)))
    lines.append('COLORRAMP BITMAP "%s"' % path)
    path = os.path.join(out, "gsp_map.bmp")
    write(path, sun_map_picture.world_map().bmp(sun_map_picture.OCEAN_TOP))
    lines.append('GSP_MAP BITMAP "%s"' % path)
    with open(os.path.join(out, "shell_art.rc"), "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
