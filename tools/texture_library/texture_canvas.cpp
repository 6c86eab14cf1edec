// Noise, cells and palettes of the texture painters.
#include "texture_canvas.h"

#include <windows.h>

#include <cstdio>

// Each input is offset or multiplied by its own odd constant, so swapping two inputs gives another
// result and the defaults of 0 still take part. The shifts and multiplications then carry high
// bits down to the low ones, which callers cut out separately. Unsigned overflow wraps by
// definition. Changing any constant changes every picture.
uint32_t Hash(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u;
    h ^= (c + 0x165667B1u) * 0xC2B2AE3Du;
    h ^= (d + 0x27D4EB2Fu) * 0x27D4EB2Fu;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

namespace {

float HashedLattice(int x, int y, int period, uint32_t seed) {
    // The double remainder also wraps negative positions: with period 32, -1 becomes 31. The
    // period must not be zero.
    x = ((x % period) + period) % period;
    y = ((y % period) + period) % period;
    // Keeps the top 24 bits, which a float holds exactly, so the result stays below 1.
    return (Hash((uint32_t)x, (uint32_t)y, seed) >> 8) * (1.0f / 16777216.0f);
}

// One table of random lattice values for each power-of-two period up to the picture side, made
// once. A seed picks a shifted window of the table and offsets its values, so that every noise is
// as cheap as a few table reads.
constexpr int kTablePeriods = 9;  // 1, 2, 4 ... 256
struct LatticeTables {
    std::vector<float> values[kTablePeriods];
    LatticeTables() {
        for (int k = 0; k < kTablePeriods; k++) {
            const int period = 1 << k;
            // Period 256 needs 65536 values, and all nine tables together 87381 floats.
            values[k].resize((size_t)period * period);
            for (int y = 0; y < period; y++) {
                for (int x = 0; x < period; x++) {
                    values[k][(size_t)y * period + x] = HashedLattice(x, y, period, 0x5EEDu + (uint32_t)k);
                }
            }
        }
    }
};

const LatticeTables& Tables() {
    // Built on the first call; the language makes that safe when several threads arrive at once,
    // and afterwards the tables are only read.
    static const LatticeTables tables;
    return tables;
}

// Gives the table number, such as 8 for 256, or -1 for a period without a table, such as 48.
int PowerOfTwo(int period) {
    for (int k = 0; k < kTablePeriods; k++) {
        if (period == (1 << k)) {
            return k;
        }
    }
    return -1;
}

} // namespace

void PrepareNoise() {
    Tables();
}

float PeriodicNoise(float u, float v, int period, uint32_t seed) {
    // Returns the middle value, and keeps a zero period away from the remainders below.
    if (period < 1) {
        return 0.5f;
    }
    const float x = u * period, y = v * period;
    // Floor rather than a cast, so that -0.25 belongs to cell -1 and the fraction stays between 0
    // and 1.
    const int xf = (int)std::floor(x), yf = (int)std::floor(y);
    float fx = x - xf, fy = y - yf;
    // Flattens the slope to zero at the lattice lines, so that neighbouring cells join without
    // visible creases.
    fx = fx * fx * (3.0f - 2.0f * fx);
    fy = fy * fy * (3.0f - 2.0f * fy);
    float a, b, c, d;
    const int k = PowerOfTwo(period);
    if (k >= 0) {
        const uint32_t h = Hash(seed, (uint32_t)period);
        const int mask = period - 1;
        // The mask wraps like a remainder because the period is a power of two: with period 32,
        // cell 30 moved by 100 is 130 & 31 = 2. The right and lower neighbours wrap too, and that
        // makes the noise tile.
        const int x0 = (xf + (int)(h & 0xFFF)) & mask, y0 = (yf + (int)((h >> 12) & 0xFFF)) & mask;
        const int x1 = (x0 + 1) & mask, y1 = (y0 + 1) & mask;
        const float* table = Tables().values[k].data();
        const float shift = (h >> 24) * (1.0f / 256.0f);
        auto at = [&](int px, int py) {
            // Adds the seed's offset and wraps past 1, so values keep their even spread over 0 to
            // 1: 0.75 + 0.5 becomes 0.25.
            const float value = table[(size_t)py * period + px] + shift;
            return value >= 1.0f ? value - 1.0f : value;
        };
        a = at(x0, y0), b = at(x1, y0), c = at(x0, y1), d = at(x1, y1);
    } else {
        a = HashedLattice(xf, yf, period, seed), b = HashedLattice(xf + 1, yf, period, seed);
        c = HashedLattice(xf, yf + 1, period, seed), d = HashedLattice(xf + 1, yf + 1, period, seed);
    }
    const float top = a + (b - a) * fx;
    return top + ((c + (d - c) * fx) - top) * fy;
}

float Fractal(float u, float v, int basePeriod, int octaves, uint32_t seed, float persistence) {
    float sum = 0.0f, amplitude = 1.0f, total = 0.0f;
    int period = basePeriod;
    // Stops early once the period exceeds the picture side. From 64 with five octaves only 64, 128
    // and 256 are added.
    for (int i = 0; i < octaves && period <= kTextureSide; i++) {
        sum += amplitude * PeriodicNoise(u, v, period, seed + (uint32_t)i * 1013u);
        total += amplitude;
        amplitude *= persistence;
        period *= 2;
    }
    // Divides by the weights really used, so the range stays 0 to 1 however many octaves ran; with
    // none the result is 0.
    return total > 0.0f ? sum / total : 0.0f;
}

CellHit Cellular(float u, float v, int cells, uint32_t seed, float jitter) {
    const float x = u * cells, y = v * cells;
    const int cx = (int)std::floor(x), cy = (int)std::floor(y);
    CellHit hit = {1e9f, 1e9f, 0};
    for (int dy = -1; dy <= 1; dy++) {
        for (int dx = -1; dx <= 1; dx++) {
            const int gx = cx + dx, gy = cy + dy;
            // The hash uses the wrapped cell but the distance uses the unwrapped gx and gy. So a
            // point beyond the edge is the same one as on the opposite side, at its proper
            // distance, and the pattern tiles.
            const uint32_t wx = (uint32_t)(((gx % cells) + cells) % cells);
            const uint32_t wy = (uint32_t)(((gy % cells) + cells) % cells);
            const uint32_t h = Hash(wx, wy, seed);
            // The low 16 bits move the point sideways and the high 16 bits up or down. With jitter
            // 0.8 it stays within 0.4 of its cell's centre.
            const float px = gx + 0.5f + jitter * (((h & 0xFFFF) / 65535.0f) - 0.5f);
            const float py = gy + 0.5f + jitter * (((h >> 16) / 65535.0f) - 0.5f);
            const float d = std::sqrt((px - x) * (px - x) + (py - y) * (py - y));
            if (d < hit.nearest) {
                // The former nearest has to move to second before it is overwritten.
                hit.second = hit.nearest;
                hit.nearest = d;
                hit.id = Hash(wx, wy, seed ^ 0xABCDu);
            } else if (d < hit.second) {
                hit.second = d;
            }
        }
    }
    return hit;
}

void Canvas::SetRamp(int ramp, Rgb dark, Rgb middle, Rgb light) {
    for (int i = 0; i < 64; i++) {
        // Dividing by 63 makes entry 0 exactly dark and entry 63 exactly light; the middle colour
        // falls between entries 31 and 32.
        const float t = i / 63.0f;
        palette_[ramp * 64 + i] = t < 0.5f ? Mix(dark, middle, t * 2.0f) : Mix(middle, light, (t - 0.5f) * 2.0f);
    }
}

Rgb Hsv(float hue, float saturation, float value) {
    // fmod keeps the sign, so -20 needs the 360 added to become 340.
    hue = std::fmod(hue, 360.0f);
    if (hue < 0) {
        hue += 360.0f;
    }
    // Hue 100, saturation 0.7 and value 0.12 give c = 0.084, x = 0.028 and m = 0.036; case 1 then
    // yields (16, 31, 9).
    const float c = value * saturation, x = c * (1.0f - std::fabs(std::fmod(hue / 60.0f, 2.0f) - 1.0f));
    const float m = value - c;
    float r = 0, g = 0, b = 0;
    switch ((int)(hue / 60.0f)) {
    case 0: r = c, g = x; break;
    case 1: r = x, g = c; break;
    case 2: g = c, b = x; break;
    case 3: g = x, b = c; break;
    case 4: r = x, b = c; break;
    default: r = c, b = x; break;
    }
    return Rgb{(uint8_t)((r + m) * 255.0f + 0.5f), (uint8_t)((g + m) * 255.0f + 0.5f), (uint8_t)((b + m) * 255.0f + 0.5f)};
}

Rgb Scale(Rgb c, float k) {
    auto s = [k](uint8_t v) {
        const float f = v * k;
        return (uint8_t)(f > 255.0f ? 255.0f : (f < 0.0f ? 0.0f : f));
    };
    return Rgb{s(c.r), s(c.g), s(c.b)};
}

Rgb Mix(Rgb a, Rgb b, float t) {
    // The difference is taken as int, so going down works too. t is not clamped and has to lie
    // between 0 and 1.
    auto m = [t](uint8_t x, uint8_t y) { return (uint8_t)(x + (y - x) * t + 0.5f); };
    return Rgb{m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}

bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) {
        return false;
    }
    const bool ok = fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose comes first so that the file is closed even after a failed write. Its result counts
    // because buffered bytes may only reach the disk then.
    return fclose(f) == 0 && ok;
}

namespace {

void PutLe(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; i++) {
        out.push_back((uint8_t)(value >> (8 * i)));
    }
}

// One row of palette indices run-length encoded (bottom-up files only).
void EncodeRow(const uint8_t* row, int width, std::vector<uint8_t>& out) {
    int x = 0;
    while (x < width) {
        int run = 1;
        while (x + run < width && run < 255 && row[x + run] == row[x]) {
            run++;
        }
        // Absolute mode cannot hold one or two pixels, as those counts are escape codes, so a
        // short rest of the row is written as runs.
        if (run >= 3 || width - x < 3) {
            out.push_back((uint8_t)run);
            out.push_back(row[x]);
            x += run;
            continue;
        }
        // Absolute mode: copy pixels until a run of three begins.
        int count = 0;
        while (x + count < width && count < 255) {
            // At least one pixel is always taken: a run of three at x was handled above, so the
            // loop cannot break at count 0. The row 5 5 5 5 7 8 9 becomes 4 5, then 0 3 7 8 9 0,
            // then the end of line.
            if (x + count + 2 < width && row[x + count] == row[x + count + 1] && row[x + count] == row[x + count + 2]) {
                break;
            }
            count++;
        }
        if (count < 3) {
            for (int i = 0; i < count; i++) {
                out.push_back(1);
                out.push_back(row[x + i]);
            }
        } else {
            out.push_back(0);
            out.push_back((uint8_t)count);
            out.insert(out.end(), row + x, row + x + count);
            if (count % 2) {
                out.push_back(0);  // absolute runs end on a 16-bit boundary
            }
        }
        x += count;
    }
    out.push_back(0);
    out.push_back(0);  // end of line
}

} // namespace

// A bitmap file of 256 colours, `side` x `side` pixels from the canvas's top left.
std::vector<uint8_t> IndexedBitmapFile(const Canvas& canvas, int side, bool runLength) {
    std::vector<uint8_t> pixels;
    const std::vector<uint8_t>& index = canvas.Indices();
    for (int row = side - 1; row >= 0; row--) {  // bottom row first
        // Steps by the full canvas width even when side is smaller, which picks out the top left
        // part; side may not exceed kTextureSide.
        const uint8_t* line = index.data() + (size_t)row * kTextureSide;
        if (runLength) {
            EncodeRow(line, side, pixels);
        } else {
            pixels.insert(pixels.end(), line, line + side);
            // Plain rows are padded to a multiple of four bytes: a side of 30 gets 2 more.
            pixels.resize(pixels.size() + ((4 - side % 4) % 4), 0);
        }
    }
    if (runLength) {
        pixels.push_back(0);
        pixels.push_back(1);  // end of bitmap
    }
    // File header, information header and 256 palette entries of four bytes: the pixels start at
    // 1078.
    const uint32_t offset = 14 + 40 + 256 * 4;
    std::vector<uint8_t> file;
    file.reserve(offset + pixels.size());
    file.push_back('B');
    file.push_back('M');
    PutLe(file, offset + (uint32_t)pixels.size(), 4);
    PutLe(file, 0, 4);
    PutLe(file, offset, 4);
    PutLe(file, 40, 4);
    PutLe(file, (uint32_t)side, 4);
    // A positive height marks the rows as bottom-up, matching the loop above.
    PutLe(file, (uint32_t)side, 4);
    PutLe(file, 1, 2);
    PutLe(file, 8, 2);
    PutLe(file, runLength ? BI_RLE8 : BI_RGB, 4);
    PutLe(file, (uint32_t)pixels.size(), 4);
    PutLe(file, 2835, 4);
    PutLe(file, 2835, 4);
    PutLe(file, 256, 4);
    PutLe(file, 0, 4);
    for (const Rgb& c : canvas.Palette()) {
        file.push_back(c.b);
        file.push_back(c.g);
        file.push_back(c.r);
        file.push_back(0);
    }
    file.insert(file.end(), pixels.begin(), pixels.end());
    return file;
}

std::vector<uint8_t> TrueColourBitmapFile(int width, int height, const std::vector<Rgb>& pixels) {
    // Rounds a row up to a multiple of four bytes: 5 pixels are 15 bytes and take 16.
    const int stride = (width * 3 + 3) / 4 * 4;
    const uint32_t offset = 14 + 40;
    const uint32_t imageSize = (uint32_t)(stride * height);
    std::vector<uint8_t> file;
    file.reserve(offset + imageSize);
    file.push_back('B');
    file.push_back('M');
    PutLe(file, offset + imageSize, 4);
    PutLe(file, 0, 4);
    PutLe(file, offset, 4);
    PutLe(file, 40, 4);
    PutLe(file, (uint32_t)width, 4);
    PutLe(file, (uint32_t)height, 4);
    PutLe(file, 1, 2);
    PutLe(file, 24, 2);
    PutLe(file, BI_RGB, 4);
    PutLe(file, imageSize, 4);
    PutLe(file, 2835, 4);
    PutLe(file, 2835, 4);
    PutLe(file, 0, 4);
    PutLe(file, 0, 4);
    for (int row = height - 1; row >= 0; row--) {  // bottom row first
        for (int x = 0; x < width; x++) {
            // pixels must hold at least width * height entries; the size is not checked here.
            const Rgb& c = pixels[(size_t)row * width + x];
            file.push_back(c.b);
            file.push_back(c.g);
            file.push_back(c.r);
        }
        file.resize(file.size() + (size_t)(stride - width * 3), 0);
    }
    return file;
}
