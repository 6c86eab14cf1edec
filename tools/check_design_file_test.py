#!/usr/bin/env python3
"""Damaged copies of a small good design file, each of which the checker must reject at the right
byte: cut short in several sections, a wrong tag, counts that cannot fit or do not match, a door
placed on a point its wall does not have, a byte too many at the end.

Usage: check_design_file_test.py   (or python3 -m unittest check_design_file_test)
"""
import os
import struct
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_design_file as checker  # noqa: E402


class DesignBytes:
    """Builds a design file field by field and remembers where the named fields start."""

    def __init__(self):
        self.data = bytearray()
        self.marks = {}

    def mark(self, name):
        self.marks[name] = len(self.data)

    def put(self, fmt, *values):
        self.data += struct.pack(">" + fmt, *values)

    def object_header(self, kind, points, subkind=0, text=b""):
        self.mark("header %d" % kind)
        self.put("h", kind)
        if kind == 1000:
            self.put("i", 0)                  # group code
        self.put("BB", 0, 1)
        self.put("9h", *([0] * 9))
        self.put("fhh", 4.0, 0, 0)
        self.put("h", 1)
        self.mark("point count %d" % kind)
        self.put("i", points)
        self.put("Bh", 0, 0)
        self.put("i", 0)                      # material
        self.data += bytes(32)                # texture frame, raw
        self.put("hfi", 0, 0.0, subkind)
        self.put("ii", 0, 0)                  # materials 2 and 3
        self.put("6hfB", *([0] * 6), 0.0, 0)
        self.put("i3h", 0, 0, 0, 0)           # material 4, colour 4
        self.put("i3h", 0, 0, 0, 0)           # material 5, colour 5
        self.put("10hi5f2i", *([100] * 10), 2, 96.0, 16.0, 0.0, 0.0, 0.0, 0, 0)
        self.mark("text %d" % kind)
        self.put("i", len(text))
        self.data += text
        self.put("i", 0)
        self.put("IBfi3i2fi6f10i", 7, 0, 0.0, 0, 0, 0, 0, 0.0, 0.0, 0, *([0.0] * 6), *([0] * 10))

    def point_list(self, kind, xys):
        self.mark("point list %d" % kind)
        self.put("i", len(xys))
        for x, y in xys:
            self.put("h3B3f", 1, 0, 1, 0, 0.0, 0.0, 0.0)
            self.put("3f6f", x, 0.0, y, *([0.0] * 6))
            self.put("ii4f", 0, 0, 0.0, 0.0, 0.0, 0.0)
            self.data += bytes(12)            # the two colours, raw
            self.put("fihhiiffifff4hIi", 0.0, 0, 0, 0, 0, 0, 96.0, 10.0, 0, 10.0, 120.0, 168.0,
                     100, 100, 100, 100, 9, 0)
            self.data += bytes(16)            # texture bounds, raw
            self.put("h4i", 0, 0, 0, 0, 0)

    def opening_record(self, start, end):
        self.put("hh", 12, 500)
        self.mark("segment start")
        self.put("ii", start, end)
        self.put("5f3iBf3hf", 50.0, 50.0, 36.0, 80.0, 0.0, 0, 0, 0, 0, 0.0, 0, 0, 0, 0.0)
        self.put("hh", 212, 213)
        for _ in range(2):
            self.put("Bi2h3h2i", 0, 0, 100, 100, 0, 0, 0, 0, 0)


def good_design():
    """A file with a wall holding a door, a rectangle, a group of two circles, a room set, an add-on
    block and a terrain grid."""
    d = DesignBytes()
    d.put("ih", 11500, 2)
    d.put("i", 4046)
    d.data += bytes(4046)
    d.mark("floors")
    d.put("h", 100)
    d.data += b"First Floor" + bytes(256 - 11)
    d.put("BBf", 1, 1, 96.0)
    d.mark("wall")
    d.put("h", 200)
    d.object_header(12, 2)
    d.point_list(12, [(0.0, 0.0), (240.0, 0.0)])
    d.mark("member count")
    d.put("i", 1)
    d.put("h", 201)
    d.object_header(16, 2)
    d.point_list(16, [(40.0, 0.0), (76.0, 0.0)])
    d.opening_record(0, 1)
    d.put("h", 200)
    d.object_header(1, 4, text=b"Shed")
    d.point_list(1, [(0.0, 300.0), (50.0, 300.0), (50.0, 350.0), (0.0, 350.0)])
    d.put("h", 200)
    d.object_header(1000, 0)
    d.point_list(1000, [])
    d.mark("group members")
    d.put("h", 202)
    for x in (300.0, 400.0):
        d.put("h", 200)
        d.object_header(2, 2)
        d.point_list(2, [(x, 0.0), (x + 20.0, 0.0)])
    d.mark("group end")
    d.put("h", 203)
    d.put("h", 700)
    d.put("i2f2f", 2, 0.0, 0.0, 240.0, 0.0)  # two points
    d.put("i", 0)                            # wall sides
    d.put("i4i", 1, 1, 0, 1, 5)              # one segment
    d.put("ii", 0, 0)                        # rooms, regions
    d.put("h", 400)
    d.mark("add-ons")
    d.put("hii", 600, 128, 3)
    d.data += b"abc"
    d.put("h", 601)
    d.put("h", 602)
    d.put("i", 0)                            # saved views
    d.put("ii", 0, 623)                      # no palettes
    d.put("h", 400)                          # no elevation layer
    d.mark("terrain")
    d.put("3fh4f", 24.0, 600.0, 600.0, 0, -300.0, 300.0, -300.0, 300.0)
    d.put("ii", 1, 2)
    d.put("6f", *([0.0] * 6))
    d.mark("sun")
    d.data += bytes(234)
    return d


class DamagedDesignFiles(unittest.TestCase):
    def test_the_good_file_passes_with_its_objects_counted(self):
        walk = checker.walk_design(bytes(good_design().data))
        self.assertEqual(1, walk.floors)
        self.assertEqual({12: 1, 16: 1, 1: 1, 1000: 1, 2: 2}, walk.kinds)

    def test_each_damaged_copy_fails_at_the_damaged_field(self):
        good = good_design()
        marks = good.marks
        size = len(good.data)

        def cut(at):
            return lambda data: data[:at]

        def put_i32(at, value):
            return lambda data: data[:at] + struct.pack(">i", value) + data[at + 4:]

        def put_i16(at, value):
            return lambda data: data[:at] + struct.pack(">h", value) + data[at + 2:]

        def move_bracket(data):
            members, end = marks["group members"], marks["group end"]
            return data[:members] + data[members + 2:end] + struct.pack(">h", 202) + data[end + 2:]

        cases = [
            # (what, damage, offset of the fault; None where only "somewhere before the end" is sure)
            ("cut in the settings image", cut(3000), 10),
            ("cut inside the wall's header", cut(marks["wall"] + 40), None),
            ("cut inside the door's opening record", cut(marks["segment start"] + 6),
             marks["segment start"] + 4),
            ("cut in the sun position", cut(marks["sun"] + 100), marks["sun"]),
            ("cut right after the terrain counts", cut(marks["sun"] - 24), marks["terrain"] + 30),
            ("a wrong floor tag", put_i16(marks["floors"], 101), marks["floors"]),
            ("a wrong version", put_i32(0, 11400), 0),
            ("a custom texture id written as a number", put_i32(marks["header 12"] + 39, 20005),
             marks["header 12"] + 39),
            ("a text with its terminator counted", put_i16(marks["text 1"] + 6, 0x6400), marks["text 1"]),
            ("a settings length other than 4046", put_i32(6, 4045), 6),
            ("a member count too large to fit", put_i32(marks["member count"], 100000), marks["member count"]),
            ("a negative member count", put_i32(marks["member count"], -1), marks["member count"]),
            ("a header point count that is not the list's", put_i32(marks["point count 12"], 3),
             marks["point list 12"]),
            ("a door of a style there is no door of", put_i16(marks["segment start"] - 2, 600),
             marks["segment start"] - 2),
            ("a door on a point its wall does not have", put_i32(marks["segment start"], 2), marks["segment start"]),
            ("an add-on block longer than the file", put_i32(marks["add-ons"] + 6, 1 << 24), marks["add-ons"] + 6),
            ("a terrain grid larger than the file", put_i32(marks["terrain"] + 30, 5000), marks["terrain"] + 30),
            ("group members closed as a cabinet's", put_i16(marks["group end"], 207), marks["group end"]),
            # The bracket moved from after the group to after its last circle: 202 where 203 was.
            ("group brackets after a circle", move_bracket, marks["group end"] - 2),
            ("a byte after the sun position", lambda data: data + b"\0", size),
        ]
        for what, damage, offset in cases:
            with self.subTest(what):
                data = bytes(damage(bytes(good.data)))
                with self.assertRaises(checker.LayoutFault) as raised:
                    checker.walk_design(data)
                self.assertLessEqual(raised.exception.offset, len(data))
                if offset is not None:
                    self.assertEqual(offset, raised.exception.offset, raised.exception.message)

    def test_the_command_line_reports_the_offset_and_fails(self):
        import io
        import tempfile
        from contextlib import redirect_stdout
        with tempfile.TemporaryDirectory() as folder:
            empty = os.path.join(folder, "empty")
            os.mkdir(empty)
            path = os.path.join(folder, "short.QRO")
            with open(path, "wb") as file:
                file.write(bytes(good_design().data[:5]))
            out = io.StringIO()
            with redirect_stdout(out):
                self.assertEqual(1, checker.main([path]))
                self.assertEqual(1, checker.main([empty]))
            self.assertIn("short.QRO: offset 4:", out.getvalue())
            self.assertIn("no design files to check", out.getvalue())


if __name__ == "__main__":
    unittest.main()
