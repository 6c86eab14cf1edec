"""Program icons from vector pictures: a 32 and a 16 pixel image of the same drawing, 32-bit with
their alpha and a mask, in one .ico file."""
import struct


def icon_image(picture):
    """One icon image (header, colours bottom-up, mask) of a square RGBA picture."""
    size = picture.width
    rows = picture.rgba_bytes()
    colour, mask = b"", b""
    row_mask_bytes = ((size + 31) // 32) * 4
    for y in range(size - 1, -1, -1):
        bits = bytearray(row_mask_bytes)
        for x in range(size):
            r, g, b, a = rows[y][x]
            colour += bytes((b, g, r, a))
            if a == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bytes(bits)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, len(colour) + len(mask), 0, 0, 0, 0)
    return header + colour + mask


def write_icon(path, draw):
    """Writes the icon of `draw(size)` (a square picture of that size) at 32 and 16 pixels."""
    images = [(size, icon_image(draw(size))) for size in (32, 16)]
    offset = 6 + 16 * len(images)
    directory, data = b"", b""
    for size, image in images:
        directory += struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(image), offset + len(data))
        data += image
    with open(path, "wb") as f:
        f.write(struct.pack("<HHH", 0, 1, len(images)) + directory + data)
