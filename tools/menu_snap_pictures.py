"""The small 16-colour bitmaps of the menus and the snap pane:

- 105 and 106, the Tips and Help items of the object menus (11 by 12): a light bulb and a
  question mark on a blue disc, on the 3D face grey the loader maps to the menu's colour;
- COPYRIGHT, the lock shown on items of a manufacturer's protected object (11 by 12): a small
  padlock, its first pixel the transparent colour;
- 2500-2508 and 3600-3608 (20 by 22), the snap pane's current and locked looks of modes
  500-508: the mode's picture on a pale blue pressed face, and on a pale amber face with a
  padlock in the lower right corner.

Every picture is drawn smoothly, then reduced to 16 colours of its own and written as a 4-bit
bitmap."""
import struct

import tool_pictures
from picture_pen import INK, WHITE, Pen
from picture_raster import Picture

FACE_3D = (192, 192, 192)       # mapped to the menu colour when loaded with 3D colours
CURRENT_FACE = (204, 226, 248)
LOCKED_FACE = (255, 228, 176)
BULB = (250, 208, 64)
BULB_EDGE = (150, 110, 20)
HELP_BLUE = (40, 100, 200)
LOCK_BODY = (196, 140, 24)
LOCK_EDGE = (90, 60, 10)
SHACKLE = (110, 118, 128)
TRANSPARENT = (255, 0, 255)


def palette_of(rows, size=16, rounds=8):
    """A palette of `size` colours for the pixels (k-means from the most frequent colours)."""
    counts = {}
    for row in rows:
        for c in row:
            counts[c] = counts.get(c, 0) + 1
    colours = sorted(counts, key=lambda c: -counts[c])
    if len(colours) <= size:
        return colours + [(0, 0, 0)] * (size - len(colours))
    centres = [list(c) for c in colours[:size]]
    for _ in range(rounds):
        sums = [[0, 0, 0, 0] for _ in centres]
        for c, n in counts.items():
            k = nearest(centres, c)
            for i in range(3):
                sums[k][i] += c[i] * n
            sums[k][3] += n
        for k, s in enumerate(sums):
            if s[3]:
                centres[k] = [s[i] / s[3] for i in range(3)]
    # The most frequent colours (faces, transparent key) keep their exact values.
    result = [tuple(int(round(v)) for v in c) for c in centres]
    for c in colours[:3]:
        result[nearest(result, c)] = c
    return result


def nearest(palette, c):
    best, best_d = 0, None
    for i, p in enumerate(palette):
        d = (p[0] - c[0]) ** 2 + (p[1] - c[1]) ** 2 + (p[2] - c[2]) ** 2
        if best_d is None or d < best_d:
            best, best_d = i, d
    return best


def bmp16(picture, background):
    """The picture over the background as a 4-bit bitmap with a palette of its own."""
    rows = picture.flattened(background)
    palette = palette_of(rows)
    stride = (picture.width + 1) // 2
    pad = (4 - stride % 4) % 4
    data = bytearray()
    for row in reversed(rows):
        indices = [nearest(palette, c) for c in row]
        if len(indices) % 2:
            indices.append(0)
        for i in range(0, len(indices), 2):
            data.append((indices[i] << 4) | indices[i + 1])
        data += b"\0" * pad
    table = b"".join(bytes((b, g, r, 0)) for r, g, b in palette)
    offset = 14 + 40 + len(table)
    info = struct.pack("<IiiHHIIiiII", 40, picture.width, picture.height, 1, 4, 0, len(data), 2835, 2835, 16, 0)
    header = struct.pack("<2sIHHI", b"BM", offset + len(data), 0, 0, offset)
    return header + info + table + bytes(data)


def small_picture(draw):
    """An 11 by 12 picture drawn in a 22 by 24 design."""
    pic = Picture(11, 12)
    pic.set_transform(0.5, 0.0, 0.0)
    draw(Pen(pic))
    return pic


def tips_bulb(d):
    d.circle(11, 9, 7, BULB, BULB_EDGE, 1.8)
    d.rect(8, 15.5, 6, 5, (170, 176, 186), BULB_EDGE, 1.4)
    d.line([(8.5, 18), (13.5, 18)], BULB_EDGE, 1.2)
    d.line([(11, 6), (11, 12)], WHITE, 1.6)


def help_mark(d):
    d.circle(11, 12, 10, HELP_BLUE, (20, 50, 120), 1.6)
    d.text("?", 11, 18, 15, WHITE)


def padlock(d, x=0.0, y=0.0, scale=1.0):
    """A padlock in a 22 by 24 design, moved and scaled."""
    def at(px, py):
        return (x + px * scale, y + py * scale)
    d.line([at(6.5, 12), at(6.5, 7)], SHACKLE, 3.0 * scale, cap="butt")
    d.line([at(15.5, 12), at(15.5, 7)], SHACKLE, 3.0 * scale, cap="butt")
    d.arc(x + 11 * scale, y + 7 * scale, 4.5 * scale, 180, 360, SHACKLE, 3.0 * scale, cap="butt")
    d.rect(x + 3 * scale, y + 11 * scale, 16 * scale, 11 * scale, LOCK_BODY, LOCK_EDGE, 1.6 * scale)
    d.circle(x + 11 * scale, y + 16 * scale, 1.8 * scale, LOCK_EDGE, LOCK_EDGE, 0.5 * scale)


def lock_mark(d):
    padlock(d)


def snap_button(mode, locked):
    """A mode's picture at 20 by 22 on its face; the locked look carries a padlock."""
    pic = tool_pictures.render_tool(mode, 20, 22)
    if locked:
        lock = Picture(20, 22)
        lock.set_transform(0.42, 10.5, 11.5)
        padlock(Pen(lock))
        pic.blit(lock, 0, 0)
    return pic


def pictures():
    """(resource name, 4-bit bitmap bytes) of every picture."""
    out = [
        ("105", bmp16(small_picture(tips_bulb), FACE_3D)),
        ("106", bmp16(small_picture(help_mark), FACE_3D)),
        ("COPYRIGHT", bmp16(small_picture(lock_mark), TRANSPARENT)),
    ]
    for mode in range(500, 509):
        out.append((str(mode + 2000), bmp16(snap_button(mode, False), CURRENT_FACE)))
        out.append((str(mode + 3100), bmp16(snap_button(mode, True), LOCKED_FACE)))
    return out
