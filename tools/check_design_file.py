#!/usr/bin/env python3
"""Walks a design file (.QRO, version 11500) from its first byte to its last and checks its layout.

This is a second reading of the format, written from the file layout alone and sharing no code with
the program's reader: every tag, count and length is checked against the bytes that are left, texts
must have sane lengths, the object headers' point counts must match their point lists, members'
segment indices must lie within their host's points, and the file must end exactly after the sun
position section. Integers and floats are big-endian except the fields the layout keeps raw.

Usage: check_design_file.py FILE...
A FILE that is a folder stands for every .QRO file in it; a folder without any is a failure.
Prints one summary line per good file (floors, objects by kind) and exits 0 when every file is
good; otherwise prints the byte offset of the first fault of each bad file, with what the layout
expects there, and exits 1.
"""
import math
import os
import struct
import sys

FILE_VERSION = 11500
SETTINGS_LENGTH = 4046
FLOOR_NAME_BYTES = 256
FONT_RECORD_BYTES = 60
CABINET_HEADER_BYTES = 158
SUN_BLOCK_BYTES = 234
PALETTE_SECTIONS = 15
PALETTE_ENTRIES = 150
# Longest texts accepted: a texture file name or a picture or plant path is a Windows path; object
# texts are what a user types into a text object.
PATH_LIMIT = 1024
OBJECT_TEXT_LIMIT = 1 << 20
COORDINATE_LIMIT = 1000000.0
CUSTOM_TEXTURE_IDS = 20000

KIND_NAMES = {
    1: "Rectangle", 2: "Circle", 4: "Multigon", 5: "Arc", 6: "Line", 8: "Polygon", 9: "Polyline",
    10: "SolidPart", 12: "Wall", 13: "Floor", 14: "Roof", 15: "LibraryObject", 16: "Door", 17: "Window",
    18: "OpenPart", 20: "OpeningPart", 21: "PropertyLine", 22: "Pathway", 24: "Edging", 25: "Fence",
    26: "FillRegion", 27: "GroundFill", 28: "Plant", 29: "DetailObject", 30: "Topography", 31: "Object2D",
    36: "RoomFloorSurface", 38: "Stairway", 45: "Railing", 46: "RoomBaseSurface", 48: "Cutout", 51: "Deck",
    53: "DeckStep", 56: "WallSymbol", 57: "FreehandRoof", 58: "Dormer", 62: "SlopeLot",
    102: "DimensionLabel", 103: "DimensionSegment", 104: "DiameterDimension", 108: "LeaderDimension",
    113: "FoundationBand", 114: "StiffenerBeam", 115: "FoundationPier", 116: "PostTensionStrand",
    117: "AirDuct", 125: "SprinklerHead", 129: "FoundationSlope", 130: "VistaluxImage",
    133: "SlopeSection", 134: "GeneratedMesh", 136: "Cabinet", 137: "DimensionLine",
    141: "OffsetDimension", 142: "OffsetDimensionAlongX", 143: "LengthDimension", 144: "RotatedText",
    145: "MultiLineText", 157: "Accessory", 160: "Skylight", 166: "DormerCutout", 185: "CustomCeiling",
    200: "EmbeddedWindow", 201: "Dimension", 211: "IslandCabinet", 213: "WallCabinet",
    214: "ComponentGeometry", 220: "FloorJoist", 221: "FramingBeam", 222: "FramingColumn",
    228: "AnimationPath", 302: "MetafilePicture", 900: "OpeningCutout", 1000: "Group",
}

KIND_WALL, KIND_ROOF, KIND_LIBRARY_OBJECT, KIND_EDGING, KIND_PLANT = 12, 14, 15, 24, 28
KIND_DECK, KIND_FREEHAND_ROOF, KIND_PICTURE, KIND_CABINET = 51, 57, 130, 136
KIND_ROTATED_TEXT, KIND_MULTILINE_TEXT, KIND_SKYLIGHT, KIND_DORMER_CUTOUT = 144, 145, 160, 166
KIND_TEXT_WINDOW, KIND_DIMENSION, KIND_ISLAND_CABINET, KIND_WALL_CABINET = 200, 201, 211, 213
KIND_COMPONENT_GEOMETRY, KIND_GROUP = 214, 1000
SUBKIND_GENERATED_PARTS, SUBKIND_CUSTOM_PLANT, SUBKIND_MESH_GROUP = 196, 153, 194
KINDS_WITH_GENERATED_PARTS = (88, 98, 121, 122, 123)
# The door and window shapes there are; a member of another style could not be built.
OPENING_STYLES = {16: range(500, 514), 17: range(600, 627)}

# Bytes of the fixed fields of the records, for rejecting counts that could not fit in what is left.
# A material reference takes at least 4 bytes.
POINT_MIN_BYTES = 2 + 3 + 12 + 12 + 24 + 4 + 4 + 16 + 6 + 6 + 4 + 4 + 4 + 4 + 4 + 8 + 4 + 12 + 8 + 4 + 4 + 16 + 2 + 16
OBJECT_MIN_BYTES = 39 + 4 + 32 + 2 + 4 + 4 + 8 + 12 + 4 + 1 + 4 + 6 + 4 + 6 + 20 + 4 + 20 + 8 + 8 + 4 + 1 + 4 + 4 + 12 \
    + 8 + 4 + 24 + 40 + 4
SAVED_VIEW_FIXED_BYTES = 2 + 1 + 36 + 4 + 2 + 4 + 1 + 4 + 1 + 2 + 1 + 2 + 1 + 2 + 4 + 1 + 4 + 4 + 2 + 4 + 4 + 1 \
    + 4 + 8 + 1 + 8 + 16 + 2
WALL_FINISH_MIN_BYTES = 6 + 4 + 8 + 4
TRIM_MIN_BYTES = 4 + 4 + 5 * (4 + 4 + 6) + 40
WALL_SIDE_MIN_BYTES = 4 + 5 * WALL_FINISH_MIN_BYTES + 2 * TRIM_MIN_BYTES + 4 + 4 + 16 + 8 + 4 + 4 + 8
SECTION_MIN_BYTES = 4 + 4 + 2 + 4 + 8 + 4 + 8 + 2 * WALL_FINISH_MIN_BYTES + 2 * TRIM_MIN_BYTES
ROOM_FINISH_MIN_BYTES = 6 + 4 + 4
ROOM_MIN_BYTES = 4 + 4 + 3 + 8 + 4 * ROOM_FINISH_MIN_BYTES + 8 + 1 + 8 + 2 * ROOM_FINISH_MIN_BYTES + 1 \
    + ROOM_FINISH_MIN_BYTES + 16 + 72 + 56
PALETTE_ENTRY_MIN_BYTES = 34 + 4
PALETTE_MIN_BYTES = 4 + 1 + 4 + 4 + 4 + 4


class LayoutFault(Exception):
    """The first place where the bytes stop following the layout."""

    def __init__(self, offset, message):
        super().__init__("offset %d: %s" % (offset, message))
        self.offset = offset
        self.message = message


class DesignWalk:
    """A cursor over the file's bytes with the layout's primitives; every read is bounded."""

    def __init__(self, data):
        self.data = data
        self.pos = 0
        self.floors = 0
        self.room_sets = 0
        self.rooms = 0
        self.kinds = {}

    def left(self):
        return len(self.data) - self.pos

    def fail(self, message, offset=None):
        raise LayoutFault(self.pos if offset is None else offset, message)

    def take(self, count, what):
        if count > self.left():
            self.fail("%s needs %d bytes, only %d left" % (what, count, self.left()))
        start = self.pos
        self.pos += count
        return self.data[start:self.pos]

    def unpack(self, fmt, what):
        return struct.unpack(fmt, self.take(struct.calcsize(fmt), what))[0]

    def i16(self, what):
        return self.unpack(">h", what)

    def u8(self, what):
        return self.unpack(">B", what)

    def i32(self, what):
        return self.unpack(">i", what)

    def f32(self, what):
        return self.unpack(">f", what)

    def skip(self, count, what):
        self.take(count, what)

    def tag(self, expected, what):
        start = self.pos
        value = self.i16(what)
        if value != expected:
            self.fail("expected %s (tag %d), found %d" % (what, expected, value), start)

    def peek_i16(self):
        if self.left() < 2:
            return None
        return struct.unpack_from(">h", self.data, self.pos)[0]

    def count(self, what, item_bytes):
        """An int32 count of items of at least item_bytes each, that must fit in what is left."""
        start = self.pos
        value = self.i32(what)
        if value < 0:
            self.fail("%s is negative (%d)" % (what, value), start)
        if value * item_bytes > self.left():
            self.fail("%s of %d cannot fit: each takes at least %d bytes and %d are left"
                      % (what, value, item_bytes, self.left()), start)
        return value

    def text(self, what, limit, terminated=False):
        """An int32 length and that many bytes: without terminator, or (terminated) ending in one."""
        start = self.pos
        length = self.i32(what + " length")
        if length < 0 or length > limit:
            self.fail("%s length %d outside 0..%d" % (what, length, limit), start)
        text = self.take(length, what)
        body = text[:-1] if terminated and length else text
        if terminated and length and text[-1:] != b"\0":
            self.fail("%s of %d bytes does not end in its terminator" % (what, length), start)
        if b"\0" in body:
            self.fail("%s holds a NUL byte at %d of its %d bytes; the length counts the text alone"
                      % (what, body.index(b"\0"), length), start)
        return text

    def material(self, what):
        """A material id, or -1 followed by the custom texture's file name."""
        start = self.pos
        value = self.i32(what)
        if value == -1:
            self.text(what + " texture name", PATH_LIMIT)
        elif value >= CUSTOM_TEXTURE_IDS:
            # Custom texture ids belong to one running program; a file names the texture instead.
            self.fail("%s is the custom texture id %d, which is written as -1 and the texture's name"
                      % (what, value), start)

    def zeros(self, count, what):
        start = self.pos
        for index in range(count):
            if self.i32(what) != 0:
                self.fail("%s %d should be written 0" % (what, index + 1), start + 4 * index)


# --- objects -----------------------------------------------------------------------------------

def walk_object_header(walk):
    """The object header; returns (kind, subkind, point count) for what follows."""
    start = walk.pos
    kind = walk.i16("object kind")
    if kind == KIND_GROUP:
        walk.skip(4, "group code")
    walk.skip(2 + 18 + 4 + 2 + 2, "object flags, colours and line")
    rows_offset = walk.pos
    rows = walk.i16("point rows")
    count_offset = walk.pos
    point_count = walk.i32("point count")
    if rows < 0:
        walk.fail("point rows negative (%d)" % rows, rows_offset)
    if point_count < 0:
        walk.fail("point count negative (%d)" % point_count, count_offset)
    walk.skip(1 + 2, "rows closed and sub option")
    walk.material("material")
    walk.skip(32 + 2 + 4, "texture frame, projection and age")
    subkind = walk.i32("subkind")
    walk.material("material 2")
    walk.material("material 3")
    walk.skip(12 + 4 + 1, "colours 2 and 3, elevation")
    walk.material("material 4")
    walk.skip(6, "colour 4")
    walk.material("material 5")
    walk.skip(6 + 20 + 4 + 20 + 8, "colour 5, texture scales, plan bits and parameters")
    walk.text("first text", OBJECT_TEXT_LIMIT)
    walk.text("second text", OBJECT_TEXT_LIMIT)
    walk.skip(4 + 1 + 4 + 4 + 12 + 8 + 4 + 24 + 40, "serial, reflection, links, framing and surface materials")
    walk.kinds[kind] = walk.kinds.get(kind, 0) + 1
    return kind, subkind, point_count, start


def walk_point_list(walk, header_count, header_offset):
    """The point list; its count must be the header's, and every coordinate must be readable back."""
    count_offset = walk.pos
    count = walk.count("point list count", POINT_MIN_BYTES)
    if count != header_count:
        walk.fail("point list holds %d points but the object header at %d says %d"
                  % (count, header_offset, header_count), count_offset)
    for _ in range(count):
        walk.skip(2 + 3 + 12, "point kind, flags and first control")
        coordinates_offset = walk.pos
        for value in struct.unpack(">3f", walk.take(12, "point coordinates")):
            if math.isnan(value) or abs(value) > COORDINATE_LIMIT:
                walk.fail("point coordinate %r is not a usable plan position" % value, coordinates_offset)
        walk.skip(24, "point controls")
        walk.material("point material")
        walk.material("point material 2")
        walk.skip(16 + 12 + 4 + 4 + 4 + 4 + 4 + 8 + 4 + 12 + 8 + 4 + 4 + 16 + 2 + 16, "point fields")
    return count


def walk_object_record(walk):
    """Header, points and the extras of the kind; returns (kind, subkind)."""
    kind, subkind, header_count, start = walk_object_header(walk)
    points = walk_point_list(walk, header_count, start)
    if points == 0 and kind not in (KIND_GROUP, KIND_COMPONENT_GEOMETRY):
        walk.fail("a %s without points, which reading would throw away" % KIND_NAMES.get(kind, "kind %d" % kind),
                  start)
    walk_kind_extras(walk, kind, subkind, points)
    return kind, subkind


def walk_kind_extras(walk, kind, subkind, points):
    if kind == KIND_WALL:
        walk_members(walk, 201, "wall member", points, walk_opening_record)
    elif kind == KIND_DECK:
        walk_members(walk, 204, "deck member", points, walk_opening_record)
    elif kind in (KIND_ROOF, KIND_FREEHAND_ROOF):
        walk_members(walk, 214, "roof opening", points, walk_skylight_record, (KIND_SKYLIGHT, KIND_DORMER_CUTOUT))
    elif kind in (KIND_ROTATED_TEXT, KIND_MULTILINE_TEXT):
        walk.text("text", OBJECT_TEXT_LIMIT)
        walk.skip(FONT_RECORD_BYTES, "font record")
    elif kind == KIND_TEXT_WINDOW:
        walk_text_window(walk)
    elif kind == KIND_GROUP and subkind == SUBKIND_MESH_GROUP:
        # A mesh group without its mesh writes nothing; the mesh block opens with 8000, which no
        # tag that could follow the record is.
        if walk.left() >= 4 and struct.unpack_from(">i", walk.data, walk.pos)[0] == 8000:
            walk_mesh_block(walk)
    elif kind == KIND_ISLAND_CABINET:
        if walk.peek_i16() == 219:
            walk_cabinet_block(walk)
    elif kind == KIND_LIBRARY_OBJECT:
        if walk.peek_i16() == 217:
            walk_parts_block(walk, "component parts")
    elif kind in KINDS_WITH_GENERATED_PARTS and subkind == SUBKIND_GENERATED_PARTS:
        if walk.peek_i16() == 217:
            walk_parts_block(walk, "generated parts")
    elif kind == KIND_EDGING and subkind == SUBKIND_GENERATED_PARTS:
        walk_parts_block(walk, "generated parts")
        walk_parts_block(walk, "component parts")
    elif kind == KIND_PLANT and subkind == SUBKIND_CUSTOM_PLANT:
        walk.text("plant file path", 511)
    elif kind == KIND_PICTURE:
        walk.text("picture file path", PATH_LIMIT)


def walk_members(walk, member_tag, what, host_points, placement_walker, kinds=None):
    count = walk.count(what + " count", 2 + OBJECT_MIN_BYTES)
    for _ in range(count):
        walk.tag(member_tag, what)
        kind, subkind, header_count, start = walk_object_header(walk)
        if kinds and kind not in kinds:
            walk.fail("a %s of kind %d; only kinds %s are written there"
                      % (what, kind, " and ".join(str(k) for k in kinds)), start)
        walk_point_list(walk, header_count, start)
        placement_walker(walk, kind, host_points)


def walk_opening_record(walk, member_kind, host_points):
    walk.skip(2, "opening owner kind")
    style_offset = walk.pos
    style = walk.i16("opening style")
    if member_kind in OPENING_STYLES and style not in OPENING_STYLES[member_kind]:
        styles = OPENING_STYLES[member_kind]
        walk.fail("%s style %d outside %d..%d" % (KIND_NAMES[member_kind].lower(), style, styles[0], styles[-1]),
                  style_offset)
    for which in ("start", "end"):
        offset = walk.pos
        index = walk.i32("opening segment " + which)
        if index < 0 or index >= max(host_points, 1):
            walk.fail("opening segment %s %d is not a point of its host (%d points)" % (which, index, host_points),
                      offset)
    walk.skip(20, "opening distances and size")
    walk.zeros(3, "opening reserved word")
    walk.skip(1 + 4 + 6 + 4, "opening placement")
    walk.tag(212, "opening part lists")
    walk_trees(walk, (213,))
    walk.tag(213, "end of opening part lists")
    for part in ("A", "B"):
        present = walk.u8("has part " + part)
        walk.material("part %s material" % part)
        walk.skip(4 + 6 + 8, "part %s scales, colour and materials" % part)
        if present:
            walk.tag(210, "part %s object" % part)
            walk_trees(walk, (211,))
            walk.tag(211, "end of part %s object" % part)
    if style == SUBKIND_GENERATED_PARTS:
        walk_parts_block(walk, "member generated parts")
        walk_parts_block(walk, "member component parts")
    if member_kind == KIND_WALL_CABINET:
        walk_cabinet_block(walk)


def walk_skylight_record(walk, member_kind, host_points):
    opening_kind = walk.i16("skylight opening kind")
    style = walk.i16("skylight style")
    walk.skip(16 + 4 + 2, "skylight frame")
    walk.zeros(2, "skylight reserved word")
    if opening_kind == KIND_SKYLIGHT and style == 806:
        walk.tag(215, "skylight part lists")
        walk_trees(walk, (216,))
        walk.tag(216, "end of skylight part lists")
    for part in ("A", "B"):
        walk.material("skylight part %s material" % part)
        walk.skip(4 + 6 + 8, "skylight part %s scales, colour and materials" % part)


def walk_text_window(walk):
    walk.text("text window text", OBJECT_TEXT_LIMIT, terminated=True)
    walk.text("text window extra bytes", OBJECT_TEXT_LIMIT)
    walk.skip(2 + FONT_RECORD_BYTES, "text window alignment and font")


def walk_mesh_block(walk):
    walk.skip(4, "mesh block mark")
    walk.text("mesh name", PATH_LIMIT)
    walk.skip(4 + 2, "mesh values")
    while True:
        offset = walk.pos
        tag = walk.i16("mesh part tag")
        if tag == 651:
            return
        if tag != 650:
            walk.fail("expected a mesh part (tag 650) or the mesh end (tag 651), found %d" % tag, offset)
        vertices = walk.count("mesh vertex count", 32)
        walk.skip(vertices * 32, "mesh vertices, texture coordinates and normals")
        walk.material("mesh part material")
        walk.skip(4 + 6 + 4 + 12, "mesh part values")


def walk_parts_block(walk, what):
    walk.tag(217, what)
    walk_trees(walk, (218,))
    walk.tag(218, "end of " + what)


def walk_cabinet_block(walk):
    walk.tag(219, "cabinet record")
    walk.skip(222, "cabinet record fields")
    for _ in range(8):
        walk.material("cabinet slot material")
        walk.skip(10, "cabinet slot values")
    walk.skip(4 + 72, "cabinet record fields")
    walk.tag(221, "cabinet hardware parts")
    walk_trees(walk, (222,))
    walk.tag(222, "end of cabinet hardware parts")
    walk.tag(220, "end of cabinet record")


def walk_trees(walk, end_tags, brackets=True):
    """Object trees up to (not including) one of end_tags: records, and group brackets of members
    where they may stand (the members of a group within a group follow its record unbracketed)."""
    previous = None  # (kind, subkind) of the record just before, for the brackets that must follow a group
    while True:
        offset = walk.pos
        tag = walk.i16("object tag")
        if tag in end_tags:
            walk.pos = offset
            return
        if tag == 200:
            previous = walk_object_record(walk)
            if previous[0] == KIND_DIMENSION:
                walk.fail("a record of kind %d, which is never written" % KIND_DIMENSION, offset + 2)
        elif tag in (202, 206) and brackets:
            if previous is None or previous[0] != KIND_GROUP:
                walk.fail("group members (tag %d) not right after a group record" % tag, offset)
            if tag == 206:
                if previous[1] != KIND_CABINET:
                    walk.fail("cabinet members (tag 206) after a group that is not a cabinet", offset)
                length = walk.i32("cabinet header length")
                if length != CABINET_HEADER_BYTES:
                    walk.fail("cabinet header length %d, expected %d" % (length, CABINET_HEADER_BYTES), offset + 2)
                walk.skip(CABINET_HEADER_BYTES, "cabinet header")
            closing = 207 if tag == 206 else 203
            first = walk.pos
            walk_trees(walk, (closing,) + tuple(end_tags), brackets=False)
            if walk.pos == first:
                walk.fail("group brackets with no member inside", first)
            walk.tag(closing, "end of group members")
            previous = None
        else:
            expected = " or ".join(str(t) for t in ((200, 202, 206) if brackets else (200,)) + tuple(end_tags))
            walk.fail("expected an object tree or the list's end (tag %s), found %d" % (expected, tag), offset)


# --- floors and room sets ----------------------------------------------------------------------

def walk_floor_record(walk):
    """The floor record after its tag 100."""
    offset = walk.pos
    name = walk.take(FLOOR_NAME_BYTES, "floor name")
    if b"\0" not in name:
        walk.fail("floor name has no terminator within its %d bytes" % FLOOR_NAME_BYTES, offset)
    for flag in ("visible", "active"):
        offset = walk.pos
        value = walk.u8("floor %s flag" % flag)
        if value > 1:
            walk.fail("floor %s flag %d, expected 0 or 1" % (flag, value), offset)
    walk.skip(4, "floor height")


def walk_floors(walk):
    offset = walk.pos
    tag = walk.i16("floors section")
    if tag not in (100, 400):
        walk.fail("expected the first floor record (tag 100) or the floors' end (tag 400), found %d" % tag, offset)
    while tag == 100:
        walk.floors += 1
        walk_floor_record(walk)
        walk_trees(walk, (100, 400, 700))
        tag = walk.i16("floor end")
        if tag == 700:
            walk_room_set(walk)
            offset = walk.pos
            tag = walk.i16("floor end")
            if tag not in (100, 400):
                walk.fail("expected the next floor (tag 100) or the floors' end (tag 400) after the room set,"
                          " found %d" % tag, offset)


def walk_room_set(walk):
    walk.room_sets += 1
    point_count = walk.count("room set point count", 8)
    walk.skip(point_count * 8, "room set points")

    def point_index(what):
        offset = walk.pos
        index = walk.i32(what)
        if index < 0 or index >= point_count:
            walk.fail("%s %d is not one of the room set's %d points" % (what, index, point_count), offset)

    for _ in range(walk.count("wall side count", WALL_SIDE_MIN_BYTES)):
        walk.skip(4, "side template number")
        for _ in range(3):
            walk_wall_finish(walk)
        walk_wall_finish(walk)
        walk_wall_trim(walk)
        walk_wall_finish(walk)
        walk_wall_trim(walk)
        walk.skip(4 + 4 + 16, "side key, thickness and ends")
        point_index("wall side start point")
        point_index("wall side end point")
        for _ in range(walk.count("wall side section count", SECTION_MIN_BYTES)):
            point_index("side section point")
            walk.skip(4 + 2 + 4 + 8 + 4 + 8, "side section junction")
            walk_wall_finish(walk)
            walk_wall_trim(walk)
            walk_wall_finish(walk)
            walk_wall_trim(walk)
        walk.skip(12, "side wall serial and point ids")
    for _ in range(walk.count("room segment count", 16)):
        walk.skip(4, "room segment face count")
        point_index("room segment start point")
        point_index("room segment end point")
        walk.skip(4, "room segment key")
    for what in ("room", "region"):
        count = walk.count(what + " count", ROOM_MIN_BYTES)
        walk.rooms += count if what == "room" else 0
        for _ in range(count):
            walk_room(walk, what, point_index)


def walk_wall_finish(walk):
    walk.skip(6, "finish colour")
    walk.material("finish material")
    walk.skip(8 + 4, "finish mapping and scales")


def walk_wall_trim(walk):
    for which in ("first", "second"):
        if walk.i32("trim %s profile marker" % which) == 65536:
            walk.tag(200, "trim %s profile object" % which)
            walk_object_record(walk)
    for _ in range(5):
        walk.material("trim material")
        walk.skip(4 + 6, "trim scales and colour")
    walk.skip(40, "trim mappings")


def walk_room(walk, what, point_index):
    walk.skip(4, what + " flags")
    walk.text(what + " name", 4096)
    walk.skip(3 + 8, what + " roof options")

    def finishes(count):
        for _ in range(count):
            walk.skip(6, what + " finish colour")
            walk.material(what + " finish material")
            walk.skip(4, what + " finish scales")

    finishes(4)
    walk.skip(8 + 1 + 8, what + " slab and floor")
    finishes(2)
    walk.skip(1, what + " ceiling shown")
    finishes(1)
    walk.skip(4 * walk.count(what + " roof serial count", 4), what + " roof serials")
    walk.skip(4 * walk.count(what + " edge key count", 4), what + " edge keys")
    walk.skip(8 * walk.count(what + " offset outline count", 8), what + " offset outline")
    for _ in range(walk.count(what + " outline point count", 4)):
        point_index(what + " outline point")
    walk.skip(36 + 36 + 56, what + " framing and mappings")


# --- the sections after the floors -------------------------------------------------------------

def walk_add_on_blocks(walk):
    while True:
        offset = walk.pos
        tag = walk.i16("add-on block tag")
        if tag == 602:
            return
        if tag != 600:
            walk.fail("expected an add-on block (tag 600) or their end (tag 602), found %d" % tag, offset)
        walk.skip(4, "add-on owner id")
        # The block's bytes are the add-on's own, opaque here.
        walk.skip(walk.count("add-on block length", 1), "add-on block")
        walk.tag(601, "end of add-on block")


def walk_saved_views(walk):
    for _ in range(walk.count("saved view count", 4 + SAVED_VIEW_FIXED_BYTES)):
        walk.text("saved view name", 4096)
        walk.skip(SAVED_VIEW_FIXED_BYTES, "saved view fields")


def walk_palettes(walk):
    def counted(what, limit):
        walk.text(what, limit)

    def int_tag(expected, what):
        offset = walk.pos
        value = walk.i32(what)
        if value != expected:
            walk.fail("expected %s (tag %d), found %d" % (what, expected, value), offset)

    for _ in range(walk.count("palette count", PALETTE_MIN_BYTES)):
        int_tag(622, "palette record")
        walk.skip(1, "palette active flag")
        counted("palette name", 127)
        offset = walk.pos
        sections = walk.count("palette section count", 5)
        if sections != PALETTE_SECTIONS:
            walk.fail("palette section count %d, expected %d" % (sections, PALETTE_SECTIONS), offset)
        for _ in range(sections):
            walk.skip(1, "section collapsed flag")
            counted("section title", 63)
        offset = walk.pos
        entries = walk.count("palette entry count", PALETTE_ENTRY_MIN_BYTES)
        if entries != PALETTE_ENTRIES:
            walk.fail("palette entry count %d, expected %d" % (entries, PALETTE_ENTRIES), offset)
        for _ in range(entries):
            int_tag(620, "palette entry")
            walk.skip(26, "palette entry fields")
            counted("palette texture name", 511)
            counted("palette source name", 511)
        int_tag(621, "end of palette entries")
    int_tag(623, "end of palettes")


def walk_elevation_layer(walk):
    offset = walk.pos
    tag = walk.i16("elevation layer")
    if tag == 100:
        walk_floor_record(walk)
        walk_trees(walk, (400,))
        walk.tag(400, "end of elevation layer")
    elif tag != 400:
        walk.fail("expected the elevation layer (tag 100) or its absence (tag 400), found %d" % tag, offset)


def walk_terrain_grid(walk):
    walk.skip(4 * 3 + 2 + 4 * 4, "terrain spacing, lot and bounds")
    offset = walk.pos
    rows = walk.i32("terrain rows")
    columns = walk.i32("terrain columns")
    if rows > 0 and columns > 0:
        heights = (rows + 1) * (columns + 1)
        if heights * 4 > walk.left():
            walk.fail("terrain grid of %d x %d cells needs %d heights, only %d bytes left"
                      % (rows, columns, heights, walk.left()), offset)
        walk.skip(heights * 4, "terrain heights")


def walk_design(data):
    """Walks a whole file; returns the walk (floors, kinds) or raises LayoutFault."""
    walk = DesignWalk(data)
    version = walk.i32("file version")
    if version != FILE_VERSION:
        walk.fail("file version %d, expected %d" % (version, FILE_VERSION), 0)
    sub_version = walk.i16("header's second value")
    if sub_version != 2:
        walk.fail("header's second value %d, expected 2" % sub_version, 4)
    length = walk.i32("settings length")
    if length != SETTINGS_LENGTH:
        walk.fail("settings length %d, expected %d" % (length, SETTINGS_LENGTH), 6)
    walk.skip(SETTINGS_LENGTH, "settings image")
    walk_floors(walk)
    walk_add_on_blocks(walk)
    walk_saved_views(walk)
    walk_palettes(walk)
    walk_elevation_layer(walk)
    walk_terrain_grid(walk)
    walk.skip(SUN_BLOCK_BYTES, "sun position")
    if walk.left():
        walk.fail("%d bytes after the sun position, where the file should end" % walk.left())
    return walk


def summary(walk):
    kinds = sorted(walk.kinds.items(), key=lambda item: item[0])
    listed = ", ".join("%s %d" % (KIND_NAMES.get(kind, "kind %d" % kind), count) for kind, count in kinds)
    total = sum(walk.kinds.values())
    return "%d floors, %d room sets with %d rooms, %d objects%s" % (
        walk.floors, walk.room_sets, walk.rooms, total, (": " + listed) if listed else "")


def main(paths):
    if not paths:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    good = True
    files = []
    for path in paths:
        if not os.path.isdir(path):
            files.append(path)
            continue
        designs = sorted(name for name in os.listdir(path) if name.upper().endswith(".QRO"))
        if not designs:
            print("%s: no design files to check" % path)
            good = False
        files.extend(os.path.join(path, name) for name in designs)
    for path in files:
        try:
            with open(path, "rb") as file:
                data = file.read()
        except OSError as error:
            print("%s: cannot read: %s" % (path, error))
            good = False
            continue
        try:
            walk = walk_design(data)
        except LayoutFault as fault:
            print("%s: offset %d: %s" % (path, fault.offset, fault.message))
            good = False
            continue
        print("%s: good, %s" % (path, summary(walk)))
    return 0 if good else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
