#!/usr/bin/env python3
"""Writes the settings record of a new workshop design as the object files hold it, imperial and
metric: settings_imperial.bin and settings_metric.bin (2880 bytes each), field by field from the
record's table of offsets, types and defaults, without any of the program's code.

Usage: make_settings_images.py OUTPUT_FOLDER
"""
import os
import struct
import sys

PALETTE = [
    0x4C9B59, 0xFFFFFF, 0x696CDF, 0xD36E5D, 0x576F6A, 0x26D457, 0xB03C4C, 0x4C3DC1,
    0x72A07F, 0x5C7092, 0x8A4E3E, 0x8C847B, 0xC6D3EB, 0x85ABBB, 0x3D5DC2, 0x4537A4,
    0x2EA9FF, 0x52D5E6, 0xB5BE84, 0xB1BECD, 0x7FA85B, 0x3BD8C0, 0xFE4B28, 0xD29200,
    0x0456B2, 0x9494C2, 0x26B6C0, 0x12A01F, 0x7D68C2, 0x8CDCFA, 0xE2D3E4, 0x3EB9FA,
    0x14611A, 0xC8B682, 0x00E8FF, 0x76376A, 0xBAE4EC, 0xAED7EF, 0x9FCFF0, 0x7A94BE,
    0x386382, 0x57657B, 0x6B7789, 0x718FBF, 0xB9D2E1, 0x5B82C2, 0x9CAED5, 0x3B59A2,
    0x7F0000, 0x7F00FF, 0xFF7F7F, 0xFF0000, 0xFFFF00, 0x0000FF, 0x007FFF, 0x1DE2BB,
    0x00FFFF, 0xFF00FF, 0xFF7FFF, 0x3F003F, 0xFFFFFF, 0xF4F4F4, 0xE0E0E0, 0xD0D0D0,
    0xC0C0C0, 0xA0A0A0, 0x8E8E8E, 0x888888, 0x808080, 0x707070, 0x5C5C5C, 0x000000,
]


class Block:
    def __init__(self):
        self.data = bytearray(2880)

    def put(self, offset, fmt, *values):
        packed = struct.pack("<" + fmt, *values)
        self.data[offset:offset + len(packed)] = packed


def image(metric):
    half = 1800.0 if metric else 1080.0
    side = 50.0 if metric else 30.0
    height = 25.0 if metric else 15.0
    precision = 5060 if metric else 5064
    b = Block()
    b.put(0, "ffh", 1.0, -1.0, 1)
    b.put(10, "fff", half, 0.0, -half)
    b.put(22, "h", 2)
    b.put(24, "BBBBBBBB", 1, 0, 0, 1, 0, 1, 1, 0)
    b.put(32, "ffff", 1.0, 1.0, 1.0 / 12.0, 1.0 / 12.0)
    b.put(48, "hf", 40, 0.25)
    b.put(54, "hhh", 6, 1, 10)
    b.put(60, "ffff", -half, -half, half, half)
    b.put(76, "hhhhhh", 19, 1, 1, 1, 1, 3)
    b.put(88, "ff", side, side)
    b.put(96, "h", 5086)
    b.put(98, "ff", 0.0, 0.0)
    b.put(106, "hf", 5053, 4.0)
    b.put(112, "hhhh", 8, 0, 0, 0)
    b.put(120, "HHH", 0x0000, 0x4040, 0x8888)
    b.put(126, "HHH", 0x0000, 0x4040, 0x8888)
    b.put(132, "HHH", 0xFFFF, 0xFFFF, 0xFFFF)
    b.put(138, "hhBB", precision, 24, 1, 0)
    b.put(144, "f", 3.937 if metric else 12.0)
    b.put(148, "hh", 1, 7 if metric else 2)
    b.put(154, "ff", 1.0, 1.0)
    b.put(162, "hhhhh", 6, 6, 50, 5, 8)
    b.put(172, "fhBB", 0.25 if metric else 1.0, 100, 0, 0)
    # The flag word: bit 19, the bit of choice 5086 (bit 0) and the precision's bit (5058 = bit 12).
    b.put(180, "I", (1 << 19) | 1 | (1 << (12 + precision - 5058)))
    b.put(184, "h", 5100)
    # The attribute set, naturally aligned: first; translucency 255; the wireframe colour; the pen
    # style as line width; the fill colour; the pen setting as line style; option bits 7 and 8,
    # choiceA, choiceB and a program-wide value 0; every flag 1.
    b.put(186, "BBh", 1, 1, 255)
    b.put(190, "BxHHH", 1, 0x0000, 0x4040, 0x8888)
    b.put(198, "Bxh", 1, 1)
    b.put(202, "BxHHH", 1, 0x0000, 0x4040, 0x8888)
    b.put(210, "BxH", 1, 6)
    for i, value in enumerate((0, 0, 5086, 5053, 0)):
        b.put(214 + 4 * i, "Bxh", 1, value)
    b.put(234, "hhff", 6, 9, 5.0, 4.0)
    reserved = (struct.pack("<HHHh", 0xF9F9, 0xF2F2, 0xD3D3, 500) + struct.pack("<fff", 30, 80, 3) +
                struct.pack("<HHHh", 0xB0B0, 0x7C7C, 0x1E1E, 600) + struct.pack("<ii", 0, 1) +
                struct.pack("<ffff", 36, 36, 44, 3) + struct.pack("<HHHh", 0xB0B0, 0x7C7C, 0x1E1E, 8) +
                struct.pack("<ff", 2, 3) + struct.pack("<HHH", 0xC7C7, 0x9B9B, 0x7070) +
                struct.pack("<HHH", 0xEEEE, 0xD6D6, 0xA8A8) + struct.pack("<hhhhh", 8, 0, 0, 0, 3))
    assert len(reserved) == 90
    b.data[246:336] = reserved
    b.put(336, "hBB", 2, 1, 0)
    b.put(340, "ifff", 0, 52.0, 5.0, 1.0)
    b.put(356, "fff", 90.0, 90.0, 0.0)
    b.put(368, "hf", 14, 1.5)
    b.put(374, "ffh", 20.0, 330.0, 0)
    b.put(384, "hh", 5, 6)
    for i, colour in enumerate(PALETTE):
        b.put(388 + 4 * i, "I", colour)
    b.put(676, "hBB", 4, 1, 0)
    b.put(680, "h", 5)
    b.put(682, "HHH", 0xCFCF, 0xD3D3, 0xE0E0)
    b.put(688, "HHH", 0x0000, 0x4040, 0x8888)
    b.put(694, "HHH", 0xF4F4, 0xF4F4, 0xFFFF)
    b.put(700, "HHH", 0xFFFF, 0x0000, 0x0000)
    b.put(706, "HHH", 0x0000, 0x4040, 0x9090)
    b.put(712, "BBiih", 0, 0, 8, 0, 128)
    b.put(724, "BBhBBh", 1, 0, 1100, 1, 0, 5268)
    b.put(732, "fff", side, height, side)
    b.put(744, "ffffff", -half, -half, -half, 0.0, half, half)
    b.put(768, "fffh", 1.0 / 12.0, 0.25, 0.5, 1)
    b.put(2322, "ffffff", side, side, side, height, side, height)
    b.put(2346, "BBBBhfh", 1, 0, 0, 0, 1, 4.0, 5)
    b.put(2870, "HHHi", 0xB3B3, 0xB7B7, 0x8E8E, 0)
    return bytes(b.data)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    for name, metric in (("settings_imperial.bin", False), ("settings_metric.bin", True)):
        with open(os.path.join(out, name), "wb") as f:
            f.write(image(metric))


if __name__ == "__main__":
    main()
