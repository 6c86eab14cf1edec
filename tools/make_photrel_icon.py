#!/usr/bin/env python3
"""Draws the image scaler's program icon: a framed landscape picture with a corner arrow that
stands for scaling it. Writes one .ico with a 32 x 32 and a 16 x 16 image (32-bit colour with
alpha, plus the AND mask older shells read)."""
import struct
import sys


def draw(size):
    s = size / 32.0
    pixels = [[None] * size for _ in range(size)]

    def rect(x0, y0, x1, y1, colour):
        for y in range(max(0, int(y0 * s)), min(size, int(round(y1 * s)))):
            for x in range(max(0, int(x0 * s)), min(size, int(round(x1 * s)))):
                pixels[y][x] = colour

    def triangle(points, colour):
        pts = [(px * s, py * s) for px, py in points]
        for y in range(size):
            yc = y + 0.5
            xs = []
            for (ax, ay), (bx, by) in zip(pts, pts[1:] + pts[:1]):
                if (ay <= yc < by) or (by <= yc < ay):
                    xs.append(ax + (yc - ay) * (bx - ax) / (by - ay))
            xs.sort()
            for a, b in zip(xs[0::2], xs[1::2]):
                for x in range(max(0, int(a + 0.5)), min(size, int(b + 0.5))):
                    pixels[y][x] = colour

    def line(x0, y0, x1, y1, width, colour):
        steps = int(max(abs(x1 - x0), abs(y1 - y0)) * s * 2) + 1
        for i in range(steps + 1):
            t = i / steps
            cx, cy = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
            rect(cx - width / 2, cy - width / 2, cx + width / 2, cy + width / 2, colour)

    rect(1, 3, 25, 24, (60, 60, 70))          # the picture's frame
    rect(3, 5, 23, 22, (250, 250, 245))       # its mat
    rect(4, 6, 22, 14, (140, 195, 240))       # sky
    rect(4, 14, 22, 21, (95, 165, 80))        # lawn
    rect(16, 7, 20, 11, (250, 215, 80))       # sun
    triangle([(4, 21), (10, 11), (16, 21)], (110, 105, 100))   # a hill
    triangle([(11, 21), (16, 14), (22, 21)], (140, 130, 115))  # and another
    # The arrow: the picture grows towards the lower right.
    arrow = (200, 55, 35)
    line(19, 19, 27, 27, 3, arrow)
    triangle([(31, 31), (31, 22), (22, 31)], arrow)
    return pixels


def image_entry(size):
    pixels = draw(size)
    colour, mask = b"", b""
    row_mask_bytes = ((size + 31) // 32) * 4
    for y in range(size - 1, -1, -1):
        bits = bytearray(row_mask_bytes)
        for x in range(size):
            c = pixels[y][x]
            if c is None:
                colour += b"\0\0\0\0"
                bits[x // 8] |= 0x80 >> (x % 8)
            else:
                colour += bytes((c[2], c[1], c[0], 255))
        mask += bytes(bits)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, len(colour) + len(mask), 0, 0, 0, 0)
    return header + colour + mask


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_photrel_icon.py OUTPUT.ico")
    images = [(32, image_entry(32)), (16, image_entry(16))]
    offset = 6 + 16 * len(images)
    directory, data = b"", b""
    for size, image in images:
        directory += struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(image), offset + len(data))
        data += image
    with open(sys.argv[1], "wb") as f:
        f.write(struct.pack("<HHH", 0, 1, len(images)) + directory + data)


if __name__ == "__main__":
    main()
