"""Anti-aliased vector drawing into RGBA pictures, with PNG, BMP and cursor output.

The shell's pictures are drawn from short vector descriptions: filled and stroked polygons,
circles, arcs and curves, and text set from a TrueType font's outlines. Shapes are filled with
exact horizontal coverage on four sub-rows per pixel (non-zero or even-odd rule), so edges are
smooth at every size. Pure Python: only the standard library is needed at build time.
"""
import math
import struct
import zlib

SUB_ROWS = 4


# --- Geometry helpers --------------------------------------------------------------------------

def signed_area(points):
    area = 0.0
    for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
        area += x0 * y1 - x1 * y0
    return area / 2.0


def oriented(points):
    """The polygon with a positive signed area, so non-zero filling of several makes their union."""
    return points if signed_area(points) >= 0 else points[::-1]


def circle_points(cx, cy, r, start=0.0, end=360.0, steps=None):
    if steps is None:
        steps = max(12, int(abs(end - start) / 360.0 * max(16, r * 8)))
    return [(cx + r * math.cos(math.radians(start + (end - start) * i / steps)),
             cy + r * math.sin(math.radians(start + (end - start) * i / steps))) for i in range(steps + 1)]


def ellipse_points(cx, cy, rx, ry, steps=48):
    return [(cx + rx * math.cos(2 * math.pi * i / steps), cy + ry * math.sin(2 * math.pi * i / steps))
            for i in range(steps)]


def bezier(p0, p1, p2, p3, steps=16):
    out = []
    for i in range(steps + 1):
        t = i / steps
        a, b, c, d = (1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t ** 3
        out.append((a * p0[0] + b * p1[0] + c * p2[0] + d * p3[0], a * p0[1] + b * p1[1] + c * p2[1] + d * p3[1]))
    return out


def stroke_polygons(points, width, closed=False, cap="round", join="round"):
    """The polygons whose union is the polyline drawn with a pen of the width."""
    h = width / 2.0
    polys = []
    pts = [p for i, p in enumerate(points) if i == 0 or p != points[i - 1]]
    if not pts:
        return []
    if closed and len(pts) > 2 and pts[0] == pts[-1]:
        pts = pts[:-1]
    if len(pts) == 1:
        return [circle_points(pts[0][0], pts[0][1], h)[:-1]] if cap == "round" else []
    segments = list(zip(pts, pts[1:] + ([pts[0]] if closed else [])))
    for i, ((x0, y0), (x1, y1)) in enumerate(segments):
        dx, dy = x1 - x0, y1 - y0
        length = math.hypot(dx, dy)
        if length == 0:
            continue
        nx, ny = -dy / length * h, dx / length * h
        ex, ey = dx / length * h, dy / length * h
        # Square caps at open ends, a slight overlap elsewhere so butt joins leave no seam.
        sx = ex if (not closed and i == 0 and cap == "square") else 0
        sy = ey if (not closed and i == 0 and cap == "square") else 0
        tx = ex if (not closed and i == len(segments) - 1 and cap == "square") else 0
        ty = ey if (not closed and i == len(segments) - 1 and cap == "square") else 0
        polys.append(oriented([(x0 + nx - sx, y0 + ny - sy), (x1 + nx + tx, y1 + ny + ty),
                               (x1 - nx + tx, y1 - ny + ty), (x0 - nx - sx, y0 - ny - sy)]))
    joints = pts if closed else pts[1:-1]
    for (x, y) in joints:
        if join == "round":
            polys.append(oriented(circle_points(x, y, h)[:-1]))
        else:
            polys.append(oriented([(x - h, y - h), (x + h, y - h), (x + h, y + h), (x - h, y + h)]))
    if not closed and cap == "round":
        for (x, y) in (pts[0], pts[-1]):
            polys.append(oriented(circle_points(x, y, h)[:-1]))
    return polys


# --- Paints ------------------------------------------------------------------------------------

class Linear:
    """A linear gradient from colour a at (x0, y0) to colour b at (x1, y1), clamped beyond."""

    def __init__(self, x0, y0, a, x1, y1, b):
        self.x0, self.y0, self.a, self.b = x0, y0, a, b
        dx, dy = x1 - x0, y1 - y0
        d = dx * dx + dy * dy or 1.0
        self.ux, self.uy = dx / d, dy / d

    def at(self, x, y):
        t = min(1.0, max(0.0, (x - self.x0) * self.ux + (y - self.y0) * self.uy))
        return tuple(self.a[i] + (self.b[i] - self.a[i]) * t for i in range(len(self.a)))


class Radial:
    def __init__(self, cx, cy, r, a, b):
        self.cx, self.cy, self.r, self.a, self.b = cx, cy, r, a, b

    def at(self, x, y):
        t = min(1.0, math.hypot(x - self.cx, y - self.cy) / self.r)
        return tuple(self.a[i] + (self.b[i] - self.a[i]) * t for i in range(len(self.a)))


# --- The picture -------------------------------------------------------------------------------

class Picture:
    """An RGBA picture (straight alpha, channels 0 to 255) drawn into with a transform."""

    def __init__(self, width, height, background=None):
        self.width, self.height = width, height
        fill = list(background) + [255] if background else [0, 0, 0, 0]
        self.px = [[list(fill) for _ in range(width)] for _ in range(height)]
        self.scale, self.ox, self.oy = 1.0, 0.0, 0.0

    # Design units -> pixels.
    def set_transform(self, scale, ox, oy):
        self.scale, self.ox, self.oy = scale, ox, oy

    def map(self, points):
        s = self.scale
        return [(self.ox + x * s, self.oy + y * s) for (x, y) in points]

    def coverage(self, polygons, evenodd=False):
        """Per-pixel coverage of the union of the polygons (pixel coordinates), as {y: {x: c}}."""
        edges = []
        ymin, ymax = self.height, 0
        for poly in polygons:
            for (x0, y0), (x1, y1) in zip(poly, poly[1:] + poly[:1]):
                if y0 == y1:
                    continue
                direction = 1 if y1 > y0 else -1
                if y0 > y1:
                    x0, y0, x1, y1 = x1, y1, x0, y0
                edges.append((y0, y1, x0, (x1 - x0) / (y1 - y0), direction))
                ymin, ymax = min(ymin, y0), max(ymax, y1)
        rows = {}
        if not edges:
            return rows
        first, last = max(0, int(math.floor(ymin))), min(self.height - 1, int(math.ceil(ymax)))
        weight = 1.0 / SUB_ROWS
        for py in range(first, last + 1):
            acc = {}
            for k in range(SUB_ROWS):
                y = py + (k + 0.5) / SUB_ROWS
                crossings = [(x0 + (y - y0) * slope, d) for (y0, y1, x0, slope, d) in edges if y0 <= y < y1]
                if len(crossings) < 2:
                    continue
                crossings.sort()
                wind = 0
                for i in range(len(crossings) - 1):
                    wind += crossings[i][1]
                    inside = (wind % 2 == 1) if evenodd else wind != 0
                    if not inside:
                        continue
                    xa, xb = max(0.0, crossings[i][0]), min(float(self.width), crossings[i + 1][0])
                    if xb <= xa:
                        continue
                    ia, ib = int(xa), int(xb)
                    if ia == ib:
                        acc[ia] = acc.get(ia, 0.0) + (xb - xa) * weight
                        continue
                    acc[ia] = acc.get(ia, 0.0) + (ia + 1 - xa) * weight
                    for ix in range(ia + 1, ib):
                        acc[ix] = acc.get(ix, 0.0) + weight
                    if ib < self.width:
                        acc[ib] = acc.get(ib, 0.0) + (xb - ib) * weight
            if acc:
                rows[py] = acc
        return rows

    def composite(self, rows, paint, alpha=1.0):
        for py, acc in rows.items():
            row = self.px[py]
            for px_, c in acc.items():
                c = min(1.0, c) * alpha
                if c <= 0:
                    continue
                colour = paint.at(px_ + 0.5, py + 0.5) if hasattr(paint, "at") else paint
                a = c * (colour[3] / 255.0 if len(colour) > 3 else 1.0)
                dst = row[px_]
                da = dst[3] / 255.0
                out_a = a + da * (1 - a)
                if out_a <= 0:
                    continue
                for i in range(3):
                    dst[i] = (colour[i] * a + dst[i] * da * (1 - a)) / out_a
                dst[3] = out_a * 255.0

    # --- Shapes in design units ---------------------------------------------------------------

    def fill(self, polygons, paint, evenodd=False, alpha=1.0, keep_orientation=False):
        """Fills the union of the polygons (design units); with keep_orientation the non-zero rule
        works on the polygons as given, so opposite outlines cut holes (font glyphs)."""
        mapped = [self.map(p) for p in polygons]
        if not evenodd and not keep_orientation:
            mapped = [oriented(p) for p in mapped]
        if isinstance(paint, (Linear, Radial)):
            paint = _MappedPaint(paint, self)
        self.composite(self.coverage(mapped, evenodd), paint, alpha)

    def stroke(self, points, paint, width, closed=False, cap="round", join="round", alpha=1.0):
        mapped = self.map(points)
        pen = max(0.6, width * self.scale)
        polys = stroke_polygons(mapped, pen, closed, cap, join)
        if isinstance(paint, (Linear, Radial)):
            paint = _MappedPaint(paint, self)
        self.composite(self.coverage(polys), paint, alpha)

    # --- Output -------------------------------------------------------------------------------

    def rgba_bytes(self):
        return [[tuple(max(0, min(255, int(round(v)))) for v in p) for p in row] for row in self.px]

    def png(self):
        raw = bytearray()
        for row in self.rgba_bytes():
            raw.append(0)
            for r, g, b, a in row:
                raw += bytes((r, g, b, a) if a else (0, 0, 0, 0))

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) +
                chunk(b"IEND", b""))

    def flattened(self, background):
        """RGB rows over an opaque background colour."""
        out = []
        for row in self.rgba_bytes():
            line = []
            for r, g, b, a in row:
                t = a / 255.0
                line.append(tuple(int(round(c * t + bg * (1 - t))) for c, bg in zip((r, g, b), background)))
            out.append(line)
        return out

    def bmp(self, background):
        rows = self.flattened(background)
        stride = self.width * 3
        pad = (4 - stride % 4) % 4
        data = bytearray()
        for line in reversed(rows):
            for r, g, b in line:
                data += bytes((b, g, r))
            data += b"\0" * pad
        info = struct.pack("<IiiHHIIiiII", 40, self.width, self.height, 1, 24, 0, len(data), 2835, 2835, 0, 0)
        header = struct.pack("<2sIHHI", b"BM", 14 + 40 + len(data), 0, 0, 54)
        return header + info + bytes(data)

    def cursor(self, hotspot):
        """A 32-bit colour cursor file with the picture's alpha as its mask."""
        assert self.width == self.height == 32
        pixels = bytearray()
        mask = bytearray()
        data = self.rgba_bytes()
        for y in range(31, -1, -1):
            bits = 0
            for x in range(32):
                r, g, b, a = data[y][x]
                # Colours premultiplied, as cursors with alpha are blended.
                pixels += bytes((b * a // 255, g * a // 255, r * a // 255, a))
                if a == 0:
                    bits |= 1 << (31 - x)
            mask += struct.pack(">I", bits)
        header = struct.pack("<IiiHHIIiiII", 40, 32, 64, 1, 32, 0, len(pixels) + len(mask), 0, 0, 0, 0)
        image = header + bytes(pixels) + bytes(mask)
        return (struct.pack("<HHH", 0, 2, 1) +
                struct.pack("<BBBBHHII", 32, 32, 0, 0, hotspot[0], hotspot[1], len(image), 22) + image)

    def blit(self, other, x0, y0):
        """Draws another picture over this one with its top-left corner at (x0, y0) pixels."""
        for y in range(other.height):
            ty = y + y0
            if not 0 <= ty < self.height:
                continue
            for x in range(other.width):
                tx = x + x0
                if not 0 <= tx < self.width:
                    continue
                src = other.px[y][x]
                a = src[3] / 255.0
                if a <= 0:
                    continue
                dst = self.px[ty][tx]
                da = dst[3] / 255.0
                out_a = a + da * (1 - a)
                for i in range(3):
                    dst[i] = (src[i] * a + dst[i] * da * (1 - a)) / out_a
                dst[3] = out_a * 255.0


class _MappedPaint:
    """A gradient given in design units, read at pixel positions."""

    def __init__(self, paint, picture):
        self.paint, self.picture = paint, picture

    def at(self, x, y):
        s = self.picture.scale
        return self.paint.at((x - self.picture.ox) / s, (y - self.picture.oy) / s)


# --- TrueType outlines -------------------------------------------------------------------------

class Font:
    """Glyph outlines and advances of a TrueType font (simple and composite glyphs, cmap 4)."""

    def __init__(self, path):
        with open(path, "rb") as f:
            self.data = f.read()
        count = struct.unpack(">H", self.data[4:6])[0]
        self.tables = {}
        for i in range(count):
            tag, _, offset, length = struct.unpack(">4sIII", self.data[12 + 16 * i:28 + 16 * i])
            self.tables[tag.decode("latin-1")] = (offset, length)
        head = self.tables["head"][0]
        self.units = struct.unpack(">H", self.data[head + 18:head + 20])[0]
        self.long_loca = struct.unpack(">h", self.data[head + 50:head + 52])[0] == 1
        hhea = self.tables["hhea"][0]
        self.ascent, self.descent = struct.unpack(">hh", self.data[hhea + 4:hhea + 8])
        self.metric_count = struct.unpack(">H", self.data[hhea + 34:hhea + 36])[0]
        self.cmap = self._read_cmap()
        self.cache = {}

    def _read_cmap(self):
        base = self.tables["cmap"][0]
        count = struct.unpack(">H", self.data[base + 2:base + 4])[0]
        for i in range(count):
            platform, encoding, offset = struct.unpack(">HHI", self.data[base + 4 + 8 * i:base + 12 + 8 * i])
            sub = base + offset
            if struct.unpack(">H", self.data[sub:sub + 2])[0] == 4 and platform in (0, 3):
                return self._read_format4(sub)
        raise ValueError("no Unicode cmap")

    def _read_format4(self, sub):
        d = self.data
        segments = struct.unpack(">H", d[sub + 6:sub + 8])[0] // 2
        ends = struct.unpack(">%dH" % segments, d[sub + 14:sub + 14 + 2 * segments])
        starts_at = sub + 16 + 2 * segments
        starts = struct.unpack(">%dH" % segments, d[starts_at:starts_at + 2 * segments])
        deltas = struct.unpack(">%dh" % segments, d[starts_at + 2 * segments:starts_at + 4 * segments])
        ranges_at = starts_at + 4 * segments
        ranges = struct.unpack(">%dH" % segments, d[ranges_at:ranges_at + 2 * segments])
        mapping = {}
        for i in range(segments):
            for code in range(starts[i], min(ends[i], 255) + 1):
                if ranges[i] == 0:
                    glyph = (code + deltas[i]) & 0xFFFF
                else:
                    at = ranges_at + 2 * i + ranges[i] + 2 * (code - starts[i])
                    glyph = struct.unpack(">H", d[at:at + 2])[0]
                    if glyph:
                        glyph = (glyph + deltas[i]) & 0xFFFF
                mapping[code] = glyph
        return mapping

    def advance(self, glyph):
        hmtx = self.tables["hmtx"][0]
        index = min(glyph, self.metric_count - 1)
        return struct.unpack(">H", self.data[hmtx + 4 * index:hmtx + 4 * index + 2])[0]

    def _glyph_range(self, glyph):
        loca = self.tables["loca"][0]
        if self.long_loca:
            a, b = struct.unpack(">II", self.data[loca + 4 * glyph:loca + 4 * glyph + 8])
        else:
            a, b = struct.unpack(">HH", self.data[loca + 2 * glyph:loca + 2 * glyph + 4])
            a, b = a * 2, b * 2
        base = self.tables["glyf"][0]
        return base + a, base + b

    def contours(self, glyph):
        """The glyph's closed outlines in font units (y up), quadratic curves flattened."""
        if glyph in self.cache:
            return self.cache[glyph]
        start, end = self._glyph_range(glyph)
        result = []
        if end > start:
            d = self.data
            count = struct.unpack(">h", d[start:start + 2])[0]
            if count >= 0:
                result = self._simple(start, count)
            else:
                result = self._composite(start)
        self.cache[glyph] = result
        return result

    def _simple(self, start, count):
        d = self.data
        at = start + 10
        ends = struct.unpack(">%dH" % count, d[at:at + 2 * count])
        at += 2 * count
        instructions = struct.unpack(">H", d[at:at + 2])[0]
        at += 2 + instructions
        total = ends[-1] + 1 if count else 0
        flags = []
        while len(flags) < total:
            flag = d[at]
            at += 1
            flags.append(flag)
            if flag & 8:
                repeat = d[at]
                at += 1
                flags.extend([flag] * repeat)
        coords = []
        for short_bit, same_bit in ((2, 16), (4, 32)):
            value, values = 0, []
            for flag in flags:
                if flag & short_bit:
                    delta = d[at]
                    at += 1
                    value += delta if flag & same_bit else -delta
                elif not flag & same_bit:
                    value += struct.unpack(">h", d[at:at + 2])[0]
                    at += 2
                values.append(value)
            coords.append(values)
        points = [(x, y, bool(f & 1)) for x, y, f in zip(coords[0], coords[1], flags)]
        outlines, first = [], 0
        for last in ends:
            outlines.append(_flatten_contour(points[first:last + 1]))
            first = last + 1
        return outlines

    def _composite(self, start):
        d = self.data
        at = start + 10
        outlines = []
        while True:
            flags, glyph = struct.unpack(">HH", d[at:at + 4])
            at += 4
            if flags & 1:
                dx, dy = struct.unpack(">hh", d[at:at + 4])
                at += 4
            else:
                dx, dy = struct.unpack(">bb", d[at:at + 2])
                at += 2
            if flags & 8:
                at += 2
            elif flags & 0x40:
                at += 4
            elif flags & 0x80:
                at += 8
            for outline in self.contours(glyph):
                outlines.append([(x + dx, y + dy) for x, y in outline])
            if not flags & 0x20:
                break
        return outlines

    def text_width(self, text, size):
        return sum(self.advance(self.cmap.get(ord(c), 0)) for c in text) * size / self.units

    def text_polygons(self, text, x, y, size):
        """Outlines of the text set at pixel size `size` with its baseline starting at (x, y)."""
        s = size / self.units
        polys = []
        pen = x
        for ch in text:
            glyph = self.cmap.get(ord(ch), 0)
            for outline in self.contours(glyph):
                polys.append([(pen + px * s, y - py * s) for px, py in outline])
            pen += self.advance(glyph) * s
        return polys


def _flatten_contour(points):
    if not points:
        return []
    # Start from an on-curve point, inserting the implied ones between two off-curve points.
    seq = []
    n = len(points)
    for i in range(n):
        x, y, on = points[i]
        nx, ny, non = points[(i + 1) % n]
        seq.append((x, y, on))
        if not on and not non:
            seq.append(((x + nx) / 2.0, (y + ny) / 2.0, True))
    start = next((i for i, p in enumerate(seq) if p[2]), None)
    if start is None:
        return [(x, y) for x, y, _ in seq]
    seq = seq[start:] + seq[:start]
    out = [(seq[0][0], seq[0][1])]
    i = 1
    while i <= len(seq):
        x, y, on = seq[i % len(seq)]
        if on:
            out.append((x, y))
            i += 1
        else:
            ex, ey, _ = seq[(i + 1) % len(seq)]
            sx, sy = out[-1]
            for k in range(1, 5):
                t = k / 4.0
                out.append(((1 - t) ** 2 * sx + 2 * t * (1 - t) * x + t * t * ex,
                            (1 - t) ** 2 * sy + 2 * t * (1 - t) * y + t * t * ey))
            i += 2
    return out
