"""The pictures of the status bar and of the design status strip.

The floor button of the status bar is an 80 x 15 true-colour button (raised, and sunken while its
popup is open) with a drop-down mark at its right; the program writes the floor's name over its
left part. The strip's buttons are 24 x 17 pictures in the 16 VGA colours on the 3D face grey,
which loading maps to the system's button colours.
"""
import struct

# The 16 colours of a 4-bit picture, in palette order.
VGA = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
       (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255),
       (255, 0, 255), (0, 255, 255), (255, 255, 255)]
FACE, SHADOW, WHITE, BLACK = (192, 192, 192), (128, 128, 128), (255, 255, 255), (0, 0, 0)
NAVY, YELLOW, OLIVE, MAROON, TEAL = (0, 0, 128), (255, 255, 0), (128, 128, 0), (128, 0, 0), (0, 128, 128)

DIGITS = {"1": "010110010010111", "2": "110001010100111", "3": "110001010001110"}


class Grid:
    def __init__(self, width, height, colour):
        self.width, self.height = width, height
        self.pixels = [[colour] * width for _ in range(height)]

    def dot(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = colour

    def hline(self, x0, x1, y, colour):
        for x in range(x0, x1 + 1):
            self.dot(x, y, colour)

    def vline(self, x, y0, y1, colour):
        for y in range(y0, y1 + 1):
            self.dot(x, y, colour)

    def rect(self, x0, y0, x1, y1, colour):
        for y in range(y0, y1 + 1):
            self.hline(x0, x1, y, colour)

    def bevel(self, raised):
        light, dark = (WHITE, SHADOW) if raised else (SHADOW, WHITE)
        self.hline(0, self.width - 1, 0, light)
        self.vline(0, 0, self.height - 1, light)
        self.hline(0, self.width - 1, self.height - 1, dark)
        self.vline(self.width - 1, 0, self.height - 1, dark)

    def digit(self, ch, x, y, colour):
        bits = DIGITS[ch]
        for row in range(5):
            for col in range(3):
                if bits[row * 3 + col] == "1":
                    self.dot(x + col, y + row, colour)

    def bmp24(self):
        row = self.width * 3
        pad = (4 - row % 4) % 4
        data = b""
        for y in range(self.height - 1, -1, -1):
            data += b"".join(bytes((b, g, r)) for (r, g, b) in self.pixels[y]) + b"\0" * pad
        info = struct.pack("<IiiHHIIiiII", 40, self.width, self.height, 1, 24, 0, len(data), 2835, 2835, 0, 0)
        return struct.pack("<2sIHHI", b"BM", 14 + 40 + len(data), 0, 0, 54) + info + data

    def bmp4(self):
        row_bytes = (self.width + 1) // 2
        pad = (4 - row_bytes % 4) % 4
        data = b""
        for y in range(self.height - 1, -1, -1):
            indices = [VGA.index(c) for c in self.pixels[y]] + [0]
            data += bytes((indices[x] << 4) | indices[x + 1] for x in range(0, self.width, 2)) + b"\0" * pad
        palette = b"".join(bytes((b, g, r, 0)) for (r, g, b) in VGA)
        info = struct.pack("<IiiHHIIiiII", 40, self.width, self.height, 1, 4, 0, len(data), 2835, 2835, 16, 16)
        offset = 14 + 40 + len(palette)
        return struct.pack("<2sIHHI", b"BM", offset + len(data), 0, 0, offset) + info + palette + data


def floor_button(pressed):
    """The status bar's floor button; the name of the floor is written over x 6 to 66."""
    g = Grid(80, 15, (236, 236, 236))
    for y in range(15):
        shade = 246 - y * 2 if not pressed else 214 + y
        g.hline(1, 78, y, (shade, shade, shade + 2))
    g.bevel(not pressed)
    g.vline(68, 2, 12, (160, 160, 160))
    g.vline(69, 2, 12, WHITE)
    shift = 1 if pressed else 0
    for i in range(4):
        g.hline(71 + i + shift, 77 - i + shift, 6 + i + shift, (40, 40, 40))
    return g


def ruler(on):
    """The ruler switch: a folding rule, yellow while the ruler is shown."""
    g = Grid(24, 17, FACE)
    body, edge = (YELLOW, BLACK) if on else (FACE, SHADOW)
    g.rect(2, 6, 21, 11, body)
    g.hline(2, 21, 5, edge)
    g.hline(2, 21, 12, edge)
    g.vline(1, 5, 12, edge)
    g.vline(22, 5, 12, edge)
    for x in range(4, 21, 2):
        g.vline(x, 6, 7 if x % 4 else 9, edge)
    if on:
        g.hline(2, 21, 13, SHADOW)
    return g


def design_popup():
    """Automatic dimensioning and callouts: a dimension line over a wall, with a drop-down mark."""
    g = Grid(24, 17, FACE)
    g.rect(2, 11, 16, 13, MAROON)
    g.vline(2, 3, 9, BLACK)
    g.vline(16, 3, 9, BLACK)
    g.hline(3, 15, 6, NAVY)
    for i in range(3):
        g.vline(3 + i, 6 - i, 6 + i, NAVY)
        g.vline(15 - i, 6 - i, 6 + i, NAVY)
    for i in range(3):
        g.hline(18 + i, 22 - i, 7 + i, BLACK)
    return g


def floor_chooser(floor):
    """The floor chooser: three stacked floors, the working one filled, and its number."""
    g = Grid(24, 17, FACE)
    for level in range(3):
        top = 12 - level * 5
        colour = TEAL if level == floor - 1 else WHITE
        g.rect(2, top, 13, top + 3, colour)
        g.hline(2, 13, top, BLACK)
        g.hline(2, 13, top + 3, BLACK)
        g.vline(2, top, top + 3, BLACK)
        g.vline(13, top, top + 3, BLACK)
    g.digit(str(floor), 17, 6, NAVY)
    return g


def selection_filter():
    """The selection filter: a funnel over a pointer."""
    g = Grid(24, 17, FACE)
    for i in range(6):
        g.hline(3 + i, 20 - i, 2 + i, NAVY if i else BLACK)
        g.dot(3 + i, 2 + i, BLACK)
        g.dot(20 - i, 2 + i, BLACK)
    g.rect(10, 8, 13, 13, NAVY)
    g.vline(9, 8, 13, BLACK)
    g.vline(14, 8, 14, BLACK)
    g.hline(10, 13, 14, BLACK)
    return g


def status_pictures():
    """(resource name, picture bytes) of every picture of the status bar and strip."""
    pictures = [("FLOOR_POPUP", floor_button(False).bmp24()), ("FLOOR_POPUP_DOWN", floor_button(True).bmp24()),
                ("5000", ruler(False).bmp4()), ("5001", ruler(True).bmp4()), ("5005", design_popup().bmp4()),
                ("5009", selection_filter().bmp4())]
    pictures += [(str(5005 + floor), floor_chooser(floor).bmp4()) for floor in (1, 2, 3)]
    return pictures
