// The canvas the texture painters draw on: a 256 x 256 picture of palette indices, the palette made
// of colour ramps, and the periodic noise that makes every picture tile without a seam.
#pragma once
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

constexpr int kTextureSide = 256;

struct Rgb {
    uint8_t r, g, b;
};

// Seeded integer hashing: the same seed gives the same picture on every build.
uint32_t Hash(uint32_t a, uint32_t b = 0, uint32_t c = 0, uint32_t d = 0);

// A small random source for the painters' choices.
class Random {
public:
    explicit Random(uint32_t seed) : state_(Hash(seed, 0x9E3779B9u)) {}
    uint32_t Next() {
        state_ = Hash(state_, 0x85EBCA6Bu);
        return state_;
    }
    // Uniform in [0, 1).
    float Unit() { return (Next() >> 8) * (1.0f / 16777216.0f); }
    float Between(float a, float b) { return a + (b - a) * Unit(); }
    int Below(int n) { return n > 0 ? (int)(Next() % (uint32_t)n) : 0; }

private:
    uint32_t state_;
};

// Value noise whose lattice repeats `period` cells across the picture, so that it tiles; fractal
// sums of octaves whose periods all divide the picture side.
float PeriodicNoise(float u, float v, int period, uint32_t seed);
// Makes the noise tables; called once before painters run on several threads.
void PrepareNoise();
float Fractal(float u, float v, int basePeriod, int octaves, uint32_t seed, float persistence = 0.5f);

// The nearest and second-nearest feature points of a periodic cellular pattern of `cells` x
// `cells` jittered points; the id of the nearest cell.
struct CellHit {
    float nearest;
    float second;
    uint32_t id;
};
CellHit Cellular(float u, float v, int cells, uint32_t seed, float jitter = 0.8f);

// A picture of palette indices. The palette is up to four ramps of 64 colours; a painter puts a
// ramp and a position along it (0 dark to 1 light) into each pixel.
class Canvas {
public:
    Canvas() : index_(kTextureSide * kTextureSide, 0), palette_(256, Rgb{0, 0, 0}) {}

    // Ramp r (0 to 3) runs from `dark` to `light` through `middle`.
    void SetRamp(int ramp, Rgb dark, Rgb middle, Rgb light);
    void Put(int x, int y, int ramp, float t) {
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        index_[(size_t)y * kTextureSide + x] = (uint8_t)(ramp * 64 + (int)(t * 63.0f + 0.5f));
    }
    void PutIndex(int x, int y, uint8_t index) { index_[(size_t)y * kTextureSide + x] = index; }
    uint8_t At(int x, int y) const { return index_[(size_t)y * kTextureSide + x]; }
    void SetColour(int index, Rgb colour) { palette_[index] = colour; }
    const std::vector<uint8_t>& Indices() const { return index_; }
    const std::vector<Rgb>& Palette() const { return palette_; }

private:
    std::vector<uint8_t> index_;   // rows from the top
    std::vector<Rgb> palette_;
};

inline float Clamp01(float t) {
    return t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
}

inline float SmoothStep(float a, float b, float x) {
    const float t = Clamp01((x - a) / (b - a));
    return t * t * (3.0f - 2.0f * t);
}

// Colours from hue (degrees), saturation and value (0 to 1).
Rgb Hsv(float hue, float saturation, float value);
Rgb Scale(Rgb c, float k);
Rgb Mix(Rgb a, Rgb b, float t);

// A ramp around one colour: darker and lighter versions of it.
inline void RampAround(Canvas& c, int ramp, Rgb colour, float spread = 0.45f) {
    c.SetRamp(ramp, Scale(colour, 1.0f - spread), colour, Scale(colour, 1.0f + spread * 0.8f));
}

// Runs `shade(x, y, u, v, &ramp, &t)` for every pixel (u, v from 0 to 1 across the picture); it
// gives the ramp and the position along it.
template <typename Shade> void PaintEach(Canvas& c, Shade shade) {
    for (int y = 0; y < kTextureSide; y++) {
        for (int x = 0; x < kTextureSide; x++) {
            int ramp = 0;
            float t = 0.5f;
            shade(x, y, (x + 0.5f) / kTextureSide, (y + 0.5f) / kTextureSide, &ramp, &t);
            c.Put(x, y, ramp, t);
        }
    }
}

// Writes the bytes as the whole file; false when it cannot be written whole.
bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes);
// A bitmap file of 256 colours: `side` x `side` pixels from the canvas's top left, run-length
// encoded when asked (plants, mostly black ground, keep small that way).
std::vector<uint8_t> IndexedBitmapFile(const Canvas& canvas, int side, bool runLength);
// A 24-bit bitmap file of `pixels` (rows from the top).
std::vector<uint8_t> TrueColourBitmapFile(int width, int height, const std::vector<Rgb>& pixels);
