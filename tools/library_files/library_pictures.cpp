// Pictures of the custom materials, accessories, custom plants and the user's materials, painted
// with the texture library's canvas and painters, with their information files and previews.
#include "library_pictures.h"

#include <cmath>
#include <cstdio>
#include <functional>

#include "core/geometry/angles.h"
#include "plant_names.h"
#include "texture_canvas.h"
#include "texture_painters.h"

namespace {

constexpr int kPreview = 64;

std::vector<uint8_t> Bytes(const std::string& text) {
    return std::vector<uint8_t>(text.begin(), text.end());
}

// A preview: the picture averaged down to 64 pixels a side; black ground shows as a light grey
// when `onLight` is set, so accessories and plants stand out in the bar.
std::vector<uint8_t> Preview(const Canvas& canvas, bool onLight, Rgb tint = {255, 255, 255}) {
    // The texture side should be a multiple of 64, as a remainder would be left out of the
    // preview. With a side of 256 the step is 4 and each preview pixel averages 16 texture pixels.
    const int step = kTextureSide / kPreview;
    std::vector<Rgb> pixels((size_t)kPreview * kPreview);
    const std::vector<Rgb>& palette = canvas.Palette();
    for (int y = 0; y < kPreview; y++) {
        for (int x = 0; x < kPreview; x++) {
            int r = 0, g = 0, b = 0;
            for (int sy = 0; sy < step; sy++) {
                for (int sx = 0; sx < step; sx++) {
                    const uint8_t index = canvas.At(x * step + sx, y * step + sy);
                    Rgb c = palette[index];
                    // Tested by index and not by colour, so dark parts of a shape keep their
                    // colour. The grey goes into the average, which softens the shape's edges
                    // against it.
                    if (onLight && index == 0) {
                        c = {232, 232, 230};
                    }
                    // The tint multiplies each channel, and white leaves it unchanged. A channel
                    // of 200 under a tint of 156 becomes 200 * 156 / 255 = 122.
                    r += c.r * tint.r / 255, g += c.g * tint.g / 255, b += c.b * tint.b / 255;
                }
            }
            const int n = step * step;
            pixels[(size_t)y * kPreview + x] = {(uint8_t)(r / n), (uint8_t)(g / n), (uint8_t)(b / n)};
        }
    }
    return TrueColourBitmapFile(kPreview, kPreview, pixels);
}

std::string SizeSection(int width, int height) {
    char text[80];
    // The fixed text is 25 characters and two ints add at most 22, so 80 is never exceeded.
    snprintf(text, sizeof text, "[Size]\r\nWidth=%d\r\nHeight=%d\r\n", width, height);
    return text;
}

// --- Painters of the custom materials -----------------------------------------------------------

// Polished stone: a ground of `base` with specks of `dark` and `light`.
void Granite(Canvas& c, uint32_t seed, Rgb base, Rgb dark, Rgb light) {
    RampAround(c, 0, base, 0.3f);
    RampAround(c, 1, dark, 0.3f);
    RampAround(c, 2, light, 0.2f);
    // The callback answers through its pointers: `ramp` picks the colour ramp and `t` the place
    // along it. Both are set on every path, as in the other painters.
    PaintEach(c, [&](int, int, float u, float v, int* ramp, float* t) {
        const CellHit grain = Cellular(u, v, 64, seed, 0.9f);
        // Taken from the grain's id, so a whole grain falls into one ramp: below 0.22 the dark
        // specks, above 0.86 the light ones, the ground between.
        const float pick = (grain.id >> 8 & 255) / 255.0f;
        // The next seed keeps the clouding from following the grain pattern.
        const float cloud = Fractal(u, v, 8, 4, seed + 1) - 0.5f;
        *ramp = pick < 0.22f ? 1 : (pick > 0.86f ? 2 : 0);
        *t = 0.5f + cloud * 0.5f + (grain.nearest - 0.4f) * 0.3f;
    });
}

// Marble: a pale ground crossed by soft grey veins.
void Marble(Canvas& c, uint32_t seed, Rgb ground, Rgb vein) {
    // The ramp runs from vein to ground, so a low `t` below means vein.
    c.SetRamp(0, vein, Mix(vein, ground, 0.6f), ground);
    PaintEach(c, [&](int, int, float u, float v, int* ramp, float* t) {
        const float turbulence = Fractal(u, v, 4, 5, seed) * 6.0f;
        // The absolute sine is 0 along slanting lines, which become the veins, and the turbulence
        // bends them. The multipliers must stay whole: when u or v grows by 1 the phase then moves
        // by whole half-turns, after which the absolute sine repeats, so this part of the pattern
        // joins at the picture's edges.
        const float veins = std::fabs(std::sin((u * 2 + v * 3) * kPiF + turbulence));
        *ramp = 0;
        *t = 0.55f + 0.45f * SmoothStep(0.0f, 0.35f, veins) + (Fractal(u, v, 32, 2, seed + 2) - 0.5f) * 0.1f;
    });
}

// Quartz: an even ground with fine flecks.
void Quartz(Canvas& c, uint32_t seed, Rgb ground) {
    RampAround(c, 0, ground, 0.12f);
    PaintEach(c, [&](int, int, float u, float v, int* ramp, float* t) {
        *ramp = 0;
        // Noise above 0.8 makes a fleck, which drops `t` from about 0.55 to 0.20.
        const float fleck = PeriodicNoise(u, v, 128, seed);
        *t = 0.55f + (fleck > 0.8f ? -0.35f : 0.0f) + (Fractal(u, v, 16, 3, seed + 1) - 0.5f) * 0.08f;
    });
}

// Square tiles `perSide` to the picture in one colour, or two in a checkerboard.
void SquareTiles(Canvas& c, uint32_t seed, int perSide, Rgb a, Rgb b, Rgb grout, bool glossy) {
    RampAround(c, 0, grout, 0.2f);
    RampAround(c, 1, a, 0.3f);
    RampAround(c, 2, b, 0.3f);
    // `perSide` should divide the texture side evenly. With a side of 256, 8 tiles are 32 pixels
    // each with a joint of 2, while 2 tiles are 128 each with a joint of 3.
    const int tile = kTextureSide / perSide, joint = perSide >= 8 ? 2 : 3;
    PaintEach(c, [&](int x, int y, float u, float v, int* ramp, float* t) {
        const int ix = x / tile, iy = y / tile, inX = x % tile, inY = y % tile;
        // Grout is drawn only at a tile's left and top; the next tile, or the next repeat of the
        // picture, closes the other two sides. The checkerboard below carries on across repeats
        // only when `perSide` is even.
        if (inX < joint || inY < joint) {
            *ramp = 0;
            *t = 0.5f + (PeriodicNoise(u, v, 64, seed) - 0.5f) * 0.2f;
            return;
        }
        *ramp = (ix + iy) % 2 ? 2 : 1;
        *t = 0.55f + (Fractal(u, v, 32, 2, seed + (uint32_t)(ix * 31 + iy)) - 0.5f) * (glossy ? 0.08f : 0.25f) +
             (glossy && (inX < joint + 4 || inY < joint + 4) ? 0.15f : 0.0f);
    });
}

// Subway tile: 3 by 6 bricks of glazed tile in running bond.
void SubwayTile(Canvas& c, uint32_t seed, Rgb glaze, Rgb grout) {
    RampAround(c, 0, grout, 0.2f);
    RampAround(c, 1, glaze, 0.15f);
    PaintEach(c, [&](int x, int y, float u, float v, int* ramp, float* t) {
        const int row = y / 32, inRow = y % 32;
        // Odd rows move by 32, half a tile of 64, which makes the running bond. On a 256 pixel
        // picture 24 in. wide, a tile of 64 by 32 pixels measures 6 by 3 in.
        const int shifted = (x + (row % 2) * 32) % kTextureSide, inUnit = shifted % 64;
        if (inRow < 3 || inUnit < 3) {
            *ramp = 0;
            *t = 0.5f;
            return;
        }
        *ramp = 1;
        // Distance to the nearest edge of the glaze, in units of 6 pixels. `t` gains 0.2 at the
        // rim and nothing from 6 pixels inwards, which gives the tile its raised edge.
        const float edge = std::min(std::min(inRow - 3, 31 - inRow), std::min(inUnit - 3, 63 - inUnit)) / 6.0f;
        *t = 0.55f + 0.2f * (1.0f - std::min(1.0f, edge)) + (PeriodicNoise(u, v, 32, seed) - 0.5f) * 0.05f;
    });
}

// Beadboard: narrow vertical boards with a bead along each joint.
void Beadboard(Canvas& c, uint32_t seed, Rgb paint) {
    RampAround(c, 0, paint, 0.35f);
    PaintEach(c, [&](int x, int, float u, float v, int* ramp, float* t) {
        // Each board is 32 pixels: 0 and 1 are the dark groove, 2 to 4 the bright bead, 5 its
        // shadow, and the rest flat paint with a little noise.
        const int in = x % 32;
        *ramp = 0;
        *t = in < 2 ? 0.15f : in < 5 ? 0.75f : in < 6 ? 0.35f : 0.55f + (PeriodicNoise(u, v, 64, seed) - 0.5f) * 0.05f;
    });
}

// Wallpaper stripes of two colours, `bands` pairs across.
void Stripes(Canvas& c, uint32_t seed, Rgb a, Rgb b, int bands) {
    RampAround(c, 0, a, 0.15f);
    RampAround(c, 1, b, 0.15f);
    // Multiplying before dividing keeps the stripes even in whole numbers. With 4 bands on 256
    // pixels a stripe is 32 wide; the picture starts with `a` and ends with `b`, so repeats
    // alternate correctly.
    PaintEach(c, [&](int x, int, float u, float v, int* ramp, float* t) {
        *ramp = ((x * bands * 2) / kTextureSide) % 2;
        *t = 0.5f + (PeriodicNoise(u, v, 128, seed) - 0.5f) * 0.08f;
    });
}

// Ledgestone: thin horizontal stones stacked in courses.
void Ledgestone(Canvas& c, uint32_t seed, Rgb stone) {
    RampAround(c, 0, Scale(stone, 0.4f), 0.3f);
    RampAround(c, 1, stone, 0.5f);
    PaintEach(c, [&](int x, int y, float u, float v, int* ramp, float* t) {
        const int row = y / 16, inRow = y % 16;
        // Each course slides by its own hashed amount, so the joints of neighbouring courses
        // seldom line up. The hash takes the row and not y, which keeps a joint straight through
        // the height of its course.
        const int offset = (int)(Hash((uint32_t)row, 3, seed) % 256);
        const int shifted = (x + offset) % kTextureSide;
        // Stones are 40 to 63 pixels long, the length being chosen once for each 48 pixel stretch
        // of the course.
        const int length = 40 + (int)(Hash((uint32_t)row, (uint32_t)(shifted / 48), seed) % 24);
        const int inStone = shifted % length;
        if (inRow < 2 || inStone < 2) {
            *ramp = 0;
            *t = 0.3f;
            return;
        }
        *ramp = 1;
        *t = 0.45f + ((Hash((uint32_t)row, (uint32_t)(shifted / length), seed) >> 8 & 255) / 255.0f - 0.5f) * 0.5f +
             (Fractal(u, v, 32, 3, seed) - 0.5f) * 0.35f;
    });
}

// Cedar shakes: staggered courses of shingles of random widths.
void Shakes(Canvas& c, uint32_t seed, Rgb cedar) {
    RampAround(c, 0, Scale(cedar, 0.35f), 0.2f);
    RampAround(c, 1, cedar, 0.45f);
    PaintEach(c, [&](int x, int y, float u, float v, int* ramp, float* t) {
        const int row = y / 32, inRow = y % 32;
        const int shifted = (x + (int)(Hash((uint32_t)row, 9, seed) % 256)) % kTextureSide;
        // Shingles are 18 to 31 pixels wide, chosen once for each 24 pixel stretch of the course.
        const int width = 18 + (int)(Hash((uint32_t)row, (uint32_t)(shifted / 24), seed) % 14);
        // Only the upright gaps use the dark ramp. The edge between courses comes from the shade
        // below, which falls down the shingle and drops a further 0.3 in the last three rows.
        if (shifted % width < 2) {
            *ramp = 0;
            *t = 0.4f;
            return;
        }
        *ramp = 1;
        // Speeding up u alone squeezes the noise sideways into upright streaks, and adding the row
        // to the seed gives each course its own grain.
        const float grain = PeriodicNoise(u * 8, v, 256, seed + (uint32_t)row) - 0.5f;
        *t = 0.6f - 0.25f * inRow / 32.0f + grain * 0.3f - (inRow > 28 ? 0.3f : 0.0f);
    });
}

struct MaterialRow {
    const char* folder;
    const char* file;
    const char* name;
    // The size in inches that one picture covers, written to the [Size] section. A painter's
    // counts must agree with it: two 12 in. tiles a side need 24 by 24.
    int width, height;
    std::function<void(Canvas&, uint32_t)> paint;
};

// A painter of the texture library, by its folder and picture number.
std::function<void(Canvas&, uint32_t)> Library(const char* folder, int n) {
    // Keeps the folder as a bare pointer, so it must outlive the table; the string literals used
    // here do.
    return [folder, n](Canvas& c, uint32_t seed) { PaintMaterial(folder, n, seed, c); };
}

const Rgb kWhite = {246, 246, 242};
const Rgb kGrout = {190, 188, 182};

// Built at the first call and kept for the rest of the run.
const std::vector<MaterialRow>& CustomMaterials() {
    static const std::vector<MaterialRow> rows = {
        {"Interior\\Countertops", "AbsoluteBlackGranite", "Absolute Black Granite", 48, 48,
         [](Canvas& c, uint32_t s) { Granite(c, s, {40, 40, 42}, {18, 18, 20}, {96, 96, 100}); }},
        {"Interior\\Countertops", "SaltPepperGranite", "Salt and Pepper Granite", 48, 48,
         [](Canvas& c, uint32_t s) { Granite(c, s, {168, 168, 166}, {40, 40, 42}, {236, 236, 232}); }},
        {"Interior\\Countertops", "TanBrownGranite", "Tan Brown Granite", 48, 48,
         [](Canvas& c, uint32_t s) { Granite(c, s, {96, 66, 50}, {44, 30, 26}, {190, 150, 110}); }},
        {"Interior\\Countertops", "CarraraMarble", "Carrara Marble", 60, 60,
         [](Canvas& c, uint32_t s) { Marble(c, s, {244, 244, 240}, {150, 152, 156}); }},
        {"Interior\\Countertops", "SnowWhiteQuartz", "Snow White Quartz", 48, 48,
         [](Canvas& c, uint32_t s) { Quartz(c, s, {240, 240, 236}); }},
        {"Interior\\Countertops", "MapleButcherBlock", "Maple Butcher Block", 48, 24, Library("WOOD", 2)},
        {"Interior\\Flooring", "RedOakPlank", "Red Oak Plank Flooring", 48, 24, Library("WOOD", 7)},
        {"Interior\\Flooring", "WalnutPlank", "Walnut Plank Flooring", 48, 24, Library("WOOD", 1)},
        {"Interior\\Flooring", "GreyWashedOak", "Grey Washed Oak Flooring", 48, 24, Library("WOOD", 5)},
        {"Interior\\Flooring", "GreySlateTile", "Grey Slate Tile, 12 in.", 24, 24,
         [](Canvas& c, uint32_t s) { SquareTiles(c, s, 2, {96, 100, 104}, {96, 100, 104}, {150, 148, 142}, false); }},
        {"Interior\\Flooring", "TerraCottaTile", "Terra-Cotta Floor Tile, 12 in.", 24, 24,
         [](Canvas& c, uint32_t s) { SquareTiles(c, s, 2, {178, 94, 60}, {178, 94, 60}, {200, 190, 170}, false); }},
        {"Interior\\Flooring", "CheckerboardTile", "Black and White Checkerboard Tile", 24, 24,
         [](Canvas& c, uint32_t s) { SquareTiles(c, s, 4, {30, 30, 32}, kWhite, kGrout, true); }},
        {"Interior\\Walls", "WhiteSubwayTile", "White Subway Tile, 3 x 6 in.", 24, 24,
         [](Canvas& c, uint32_t s) { SubwayTile(c, s, kWhite, kGrout); }},
        {"Interior\\Walls", "WhiteBeadboard", "White Beadboard", 16, 16,
         [](Canvas& c, uint32_t s) { Beadboard(c, s, kWhite); }},
        {"Interior\\Walls", "SageStripeWallpaper", "Sage and Cream Stripe Wallpaper", 24, 24,
         [](Canvas& c, uint32_t s) { Stripes(c, s, {158, 174, 142}, {238, 232, 212}, 4); }},
        {"Interior\\Walls", "NavyStripeWallpaper", "Navy and White Stripe Wallpaper", 24, 24,
         [](Canvas& c, uint32_t s) { Stripes(c, s, {40, 52, 90}, kWhite, 8); }},
        {"Interior\\Walls", "ExposedRedBrick", "Exposed Red Brick", 34, 22, Library("BRICK", 1)},
        {"Interior\\Walls", "BlueGlassMosaic", "Blue Glass Mosaic Tile", 12, 12,
         [](Canvas& c, uint32_t s) { SquareTiles(c, s, 8, {60, 120, 180}, {90, 150, 200}, {220, 222, 220}, true); }},
        {"Exterior\\StoneVeneer", "TanFieldstone", "Tan Fieldstone Veneer", 48, 48, Library("STONE", 2)},
        {"Exterior\\StoneVeneer", "GreyLedgestone", "Grey Ledgestone Veneer", 36, 36,
         [](Canvas& c, uint32_t s) { Ledgestone(c, s, {150, 148, 142}); }},
        {"Exterior\\StoneVeneer", "CoralLedgestone", "Desert Tan Ledgestone Veneer", 36, 36,
         [](Canvas& c, uint32_t s) { Ledgestone(c, s, {196, 168, 128}); }},
        {"Exterior\\Siding", "WhiteLapSiding", "White Lap Siding", 48, 48, Library("SIDING", 0)},
        {"Exterior\\Siding", "SageBoardAndBatten", "Sage Green Board and Batten", 48, 48, Library("SIDING", 3)},
        {"Exterior\\Siding", "BarnRedLapSiding", "Barn Red Lap Siding", 48, 48, Library("SIDING", 5)},
        {"Exterior\\Siding", "CedarShakes", "Cedar Shake Siding", 36, 36,
         [](Canvas& c, uint32_t s) { Shakes(c, s, {176, 116, 74}); }},
        {"Exterior\\Paving", "RedBrickPavers", "Red Brick Pavers, Basket Weave", 32, 32, Library("PAVERS", 0)},
        {"Exterior\\Paving", "TanPavers", "Tan Pavers, Running Bond", 32, 32, Library("PAVERS", 3)},
        {"Exterior\\Paving", "CharcoalPavers", "Charcoal Pavers, Basket Weave", 32, 32, Library("PAVERS", 2)},
        {"Exterior\\Paving", "GreyFlagstone", "Grey Flagstone", 48, 48, Library("STONE", 4)},
        {"Exterior\\Paving", "PeaGravel", "Pea Gravel", 18, 18, Library("GRAVEL", 4)},
    };
    return rows;
}

// --- Accessories: shapes on black -------------------------------------------------------------

// Shapes filled into ramps 1 to 3 of a canvas whose index 0 is pure black, which stays clear.
class Drawing {
  public:
    explicit Drawing(Canvas& c) : c_(c) {
        // Blackens all 64 entries of ramp 0, so shapes must use ramps 1 to 3.
        for (int i = 0; i < 64; i++) {
            c_.SetColour(i, Rgb{0, 0, 0});
        }
    }
    void Ramp(int ramp, Rgb colour, float spread = 0.45f) {
        // No colour of a shape may be pure black: it would show through.
        RampAround(c_, ramp, colour, spread);
        // A ramp is 64 palette entries in a row; ramp 1 holds 64 to 127.
        for (int i = ramp * 64; i < ramp * 64 + 64; i++) {
            const Rgb entry = c_.Palette()[(size_t)i];
            if (entry.r == 0 && entry.g == 0 && entry.b == 0) {
                c_.SetColour(i, Rgb{6, 6, 6});
            }
        }
    }
    // Tests every pixel at its centre and overwrites what is there, so a later shape covers an
    // earlier one. The shade is clamped and then lifted to 0.05 or more.
    template <typename Inside, typename Shade> void Fill(int ramp, Inside inside, Shade shade) {
        for (int y = 0; y < kTextureSide; y++) {
            for (int x = 0; x < kTextureSide; x++) {
                if (inside(x + 0.5f, y + 0.5f)) {
                    c_.Put(x, y, ramp, 0.05f + 0.95f * Clamp01(shade(x + 0.5f, y + 0.5f)));
                }
            }
        }
    }
    void Rect(int ramp, float x0, float y0, float x1, float y1, float t) {
        // The right and bottom limits are left out, so two rectangles that share an edge neither
        // overlap nor leave a gap.
        Fill(ramp, [=](float x, float y) { return x >= x0 && x < x1 && y >= y0 && y < y1; },
             [=](float, float) { return t; });
    }
    void Disc(int ramp, float cx, float cy, float r, float t) {
        // The shade rises towards the upper left and falls towards the lower right, by up to about
        // 0.18 at the rim, which makes the disc look round.
        Fill(ramp, [=](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; },
             [=](float x, float y) { return t + 0.25f * ((cx - x) + (cy - y)) / (2 * r); });
    }

  private:
    // Borrowed, so a Drawing must not outlive its canvas; each painter makes one on its own stack.
    Canvas& c_;
};

// A pair of shutters at the picture's sides, louvred or panelled.
void Shutters(Canvas& c, Rgb paint, bool louvred) {
    Drawing d(c);
    d.Ramp(1, paint);
    // The shutters cover 0 to 56 and 200 to 256, and the 144 pixels between them stay clear for
    // the window.
    for (float x0 : {0.0f, 200.0f}) {
        const float x1 = x0 + 56;
        d.Rect(1, x0, 0, x1, 256, 0.55f);
        // A bright left edge and a dark right one suggest light from the left.
        d.Rect(1, x0, 0, x0 + 6, 256, 0.75f);
        d.Rect(1, x1 - 6, 0, x1, 256, 0.35f);
        for (float y : {0.0f, 120.0f, 248.0f}) {
            d.Rect(1, x0, y, x1, y + 8, 0.65f);
        }
        if (louvred) {
            for (float y = 10; y < 246; y += 8) {
                // Leaves out the slat that would start on the middle rail at 120 to 128: of 10,
                // 18, 26 and so on, only 122 falls in this range.
                if (y > 116 && y < 130) {
                    continue;
                }
                d.Rect(1, x0 + 6, y, x1 - 6, y + 3, 0.8f);
                d.Rect(1, x0 + 6, y + 5, x1 - 6, y + 7, 0.3f);
            }
        } else {
            // The two panels, 16 to 116 and 134 to 234, fit between the rails. A light top edge
            // and a dark bottom one make them look raised.
            for (float y0 : {16.0f, 134.0f}) {
                d.Rect(1, x0 + 12, y0, x1 - 12, y0 + 100, 0.62f);
                d.Rect(1, x0 + 12, y0, x1 - 12, y0 + 3, 0.85f);
                d.Rect(1, x0 + 12, y0 + 97, x1 - 12, y0 + 100, 0.3f);
            }
        }
    }
}

// A planted box in the lower part of the picture: leaves, and flowers of the bloom colour, or ivy
// trailing over its front.
void WindowBox(Canvas& c, Rgb box, Rgb bloom, bool trailing) {
    Drawing d(c);
    d.Ramp(1, box);
    d.Ramp(2, {70, 130, 56});
    d.Ramp(3, bloom);
    // Seeded from the arguments, so a box comes out the same on each run, while a new colour can
    // also rearrange its leaves. For trailing ivy `bloom` counts only here, as no flowers are
    // drawn.
    Random rnd(Hash(box.r, bloom.g, trailing ? 1 : 0));
    for (int i = 0; i < 70; i++) {
        d.Disc(2, rnd.Between(8, 248), rnd.Between(128, 172), rnd.Between(9, 16), rnd.Between(0.3f, 0.7f));
    }
    if (!trailing) {
        for (int i = 0; i < 26; i++) {
            d.Disc(3, rnd.Between(14, 242), rnd.Between(118, 162), rnd.Between(6, 9), 0.6f);
        }
    }
    // Painted after the leaves and flowers so that it hides their lower parts; the ivy comes later
    // still and hangs in front.
    d.Rect(1, 4, 172, 252, 220, 0.55f);
    d.Rect(1, 0, 168, 256, 176, 0.75f);
    d.Rect(1, 4, 214, 252, 220, 0.3f);
    if (trailing) {
        for (int i = 0; i < 16; i++) {
            const float x = rnd.Between(12, 244), length = rnd.Between(220, 254);
            // Discs of radius 4.5 every 6 pixels overlap into an unbroken strand, and the sine
            // sways it by up to 4 pixels either way.
            for (float y = 170; y < length; y += 6) {
                d.Disc(2, x + std::sin(y / 9.0f) * 4, y, 4.5f, rnd.Between(0.35f, 0.7f));
            }
        }
    }
}

// A striped awning across the top with a scalloped edge.
void Awning(Canvas& c, Rgb stripe, Rgb ground, bool striped) {
    Drawing d(c);
    d.Ramp(1, stripe);
    d.Ramp(2, ground);
    const float depth = 96;
    // The sine is 0 at each multiple of 32, so every 32 pixel stripe gets one scallop: the edge
    // lies at 96 at the sides of a stripe and at 104 in its middle. An unstriped awning is filled
    // here in one go and does not use `ground`.
    d.Fill(1, [&](float x, float y) {
        const float scallop = 8 * std::fabs(std::sin(x / 32.0f * kPiF));
        return y < depth + scallop && (!striped || ((int)(x / 32)) % 2 == 0);
    }, [&](float, float y) { return 0.75f - 0.35f * y / depth; });
    if (striped) {
        // Fills the odd stripes. The edge formula must match the one above or the scallops of the
        // two colours would not meet.
        d.Fill(2, [&](float x, float y) {
            const float scallop = 8 * std::fabs(std::sin(x / 32.0f * kPiF));
            return y < depth + scallop && ((int)(x / 32)) % 2 == 1;
        }, [&](float, float y) { return 0.8f - 0.35f * y / depth; });
    }
    d.Rect(1, 0, 0, 256, 6, 0.3f);
}

void GableVent(Canvas& c, Rgb paint) {
    Drawing d(c);
    d.Ramp(1, paint);
    // A triangle with its peak at y = 40, cut off level at 216; `inset` pulls all its sides in.
    auto inside = [](float x, float y, float inset) {
        return y > 40 + inset && y < 216 - inset && std::fabs(x - 128) < (y - 40) * 0.9f - inset;
    };
    // The frame is the full shape less the same shape pulled in by 10.
    d.Fill(1, [&](float x, float y) { return inside(x, y, 0) && !inside(x, y, 10); }, [](float, float) { return 0.7f; });
    // Slats take 6 rows of every 12, and the rows between stay clear. Each slat brightens
    // downwards from 0.35 to 0.6.
    d.Fill(1, [&](float x, float y) { return inside(x, y, 10) && ((int)y % 12) < 6; }, [](float, float y) {
        return 0.35f + 0.3f * (((int)y % 12) / 6.0f);
    });
}

void Wreath(Canvas& c) {
    Drawing d(c);
    d.Ramp(1, {44, 100, 52});
    d.Ramp(2, {190, 30, 40});
    // A fixed seed, so the wreath is the same on each run.
    Random rnd(77);
    for (int i = 0; i < 160; i++) {
        // Centres lie 64 to 92 from the middle and discs reach 13 at most, so a hole of radius 51
        // is sure to stay clear.
        const float a = rnd.Between(0, 2 * kPiF), r = rnd.Between(64, 92);
        d.Disc(1, 128 + std::cos(a) * r, 128 + std::sin(a) * r, rnd.Between(8, 13), rnd.Between(0.3f, 0.75f));
    }
    for (int i = 0; i < 14; i++) {
        const float a = rnd.Between(0, 2 * kPiF), r = rnd.Between(66, 90);
        d.Disc(2, 128 + std::cos(a) * r, 128 + std::sin(a) * r, 5, 0.6f);
    }
    // The bow, centred at (128, 218), comes last to lie over the leaves. The first test gives two
    // loops that widen away from the knot, the second a short tail that narrows to a point.
    d.Fill(2, [](float x, float y) {
        const float dx = std::fabs(x - 128), dy = y - 218;
        return (dx < 30 && std::fabs(dy) < dx * 0.6f + 4) || (dx < 8 && dy > 0 && dy < 34 - dx);
    }, [](float x, float) { return 0.5f + (x - 128) / 120.0f; });
}

void Lanterns(Canvas& c) {
    Drawing d(c);
    d.Ramp(1, {30, 30, 32});
    d.Ramp(2, {250, 220, 140}, 0.25f);
    for (float cx : {28.0f, 228.0f}) {
        d.Rect(1, cx - 20, 70, cx + 20, 78, 0.6f);
        // The lit pane goes in before the three upright bars, which would otherwise be covered.
        d.Rect(2, cx - 15, 78, cx + 15, 140, 0.7f);
        d.Rect(1, cx - 17, 78, cx - 14, 140, 0.4f);
        d.Rect(1, cx + 14, 78, cx + 17, 140, 0.4f);
        d.Rect(1, cx - 1.5f, 78, cx + 1.5f, 140, 0.4f);
        d.Rect(1, cx - 20, 140, cx + 20, 148, 0.6f);
        // The roof starts as a point at y = 52 and is about 21 pixels wide to each side where it
        // meets the cap at 70.
        d.Fill(1, [=](float x, float y) { return y >= 52 && y < 70 && std::fabs(x - cx) < (y - 52) * 1.2f; },
               [](float, float) { return 0.55f; });
        d.Rect(1, cx - 4, 148, cx + 4, 170, 0.5f);
    }
}

void Grille(Canvas& c) {
    Drawing d(c);
    d.Ramp(1, {244, 244, 240}, 0.2f);
    // Two uprights and the crossbar below divide the opening into six panes, which stay clear so
    // that the window shows.
    for (float x : {82.0f, 170.0f}) {
        d.Rect(1, x - 3, 0, x + 3, 256, 0.65f);
    }
    d.Rect(1, 0, 125, 256, 131, 0.65f);
    d.Rect(1, 0, 0, 256, 8, 0.55f);
    d.Rect(1, 0, 248, 256, 256, 0.55f);
    d.Rect(1, 0, 0, 8, 256, 0.55f);
    d.Rect(1, 248, 0, 256, 256, 0.55f);
}

// Wrought iron fencing: a top and a bottom rail, pickets ending in spear points above the top
// rail, and rings between the pickets under it. Each span shows the picture once, so the pickets
// sit evenly between its posts.
void IronFence(Canvas& c) {
    Drawing d(c);
    d.Ramp(1, {46, 46, 50}, 0.6f);
    const float top = 60, bottom = 236, pitch = 32;
    // Pickets stand at 16, 48 and so on to 240, eight in all. The half pitch left at each end
    // keeps the spacing of 32 from one repeat to the next.
    for (float x = pitch / 2; x < 256; x += pitch) {
        d.Fill(1, [=](float px, float py) { return std::fabs(px - x) < 3 && py >= 30 && py < 252; },
               [=](float px, float) { return 0.55f + (x - px) / 12.0f; });
        // The spear is a point at y = 12 that widens to about 8 pixels each side at 30, where the
        // picket starts.
        d.Fill(1, [=](float px, float py) { return py >= 12 && py < 30 && std::fabs(px - x) < (py - 12) * 0.45f; },
               [](float, float py) { return 0.8f - (py - 12) / 60.0f; });
        const float ringX = x + pitch / 2, ringY = top + 22;
        // True only after the last picket, whose ring would be centred at 256, so eight pickets
        // have seven rings.
        if (ringX + 12 > 256) {
            continue;  // no ring cut off at the span's end
        }
        d.Fill(1, [=](float px, float py) {
            const float r = std::sqrt((px - ringX) * (px - ringX) + (py - ringY) * (py - ringY));
            return r > 8 && r < 12;
        }, [=](float, float py) { return 0.6f + (ringY - py) / 40.0f; });
    }
    // The rails are drawn last, over the pickets, each 8 pixels high with a bright strip along its
    // top.
    for (float y : {top, bottom}) {
        d.Rect(1, 0, y - 4, 256, y + 4, 0.5f);
        d.Rect(1, 0, y - 4, 256, y - 2, 0.75f);
    }
}

struct AccessoryRow {
    const char* folder;
    const char* file;
    const char* name;
    // Takes no seed; a painter that scatters its shapes makes its own Random.
    std::function<void(Canvas&)> paint;
};

const std::vector<AccessoryRow>& Accessories() {
    static const std::vector<AccessoryRow> rows = {
        {"Shutters", "BlackLouveredShutters", "Black Louvered Shutters",
         [](Canvas& c) { Shutters(c, {40, 42, 46}, true); }},
        {"Shutters", "GreenLouveredShutters", "Forest Green Louvered Shutters",
         [](Canvas& c) { Shutters(c, {44, 84, 56}, true); }},
        {"Shutters", "WhitePanelShutters", "White Raised Panel Shutters",
         [](Canvas& c) { Shutters(c, {236, 236, 232}, false); }},
        {"Shutters", "BluePanelShutters", "Colonial Blue Panel Shutters",
         [](Canvas& c) { Shutters(c, {64, 92, 130}, false); }},
        {"Shutters", "RedLouveredShutters", "Barn Red Louvered Shutters",
         [](Canvas& c) { Shutters(c, {140, 44, 38}, true); }},
        {"WindowBoxes", "RedGeraniumBox", "Window Box with Red Geraniums",
         [](Canvas& c) { WindowBox(c, {236, 236, 230}, {210, 36, 44}, false); }},
        {"WindowBoxes", "WhitePetuniaBox", "Window Box with White Petunias",
         [](Canvas& c) { WindowBox(c, {120, 84, 56}, {244, 244, 238}, false); }},
        {"WindowBoxes", "TrailingIvyBox", "Window Box with Trailing Ivy",
         [](Canvas& c) { WindowBox(c, {56, 60, 66}, {70, 130, 56}, true); }},
        {"Awnings", "GreenStripeAwning", "Green and White Striped Awning",
         [](Canvas& c) { Awning(c, {40, 110, 64}, {240, 240, 234}, true); }},
        {"Awnings", "RedStripeAwning", "Red and White Striped Awning",
         [](Canvas& c) { Awning(c, {180, 36, 40}, {240, 240, 234}, true); }},
        {"Awnings", "NavyAwning", "Navy Canvas Awning", [](Canvas& c) { Awning(c, {36, 48, 88}, {36, 48, 88}, false); }},
        {"Decor", "GableVent", "White Louvered Gable Vent", [](Canvas& c) { GableVent(c, {238, 238, 232}); }},
        {"Decor", "HolidayWreath", "Holiday Wreath with Red Bow", Wreath},
        {"Decor", "CarriageLanterns", "Pair of Carriage Lanterns", Lanterns},
        {"Decor", "ColonialGrille", "Colonial Window Grille", Grille},
    };
    return rows;
}

// --- Custom plants ----------------------------------------------------------------------------

struct PlantRow {
    const char* folder;
    const char* category;     // the plant folder whose painter draws it
    // Chooses the plant within its category, and with the category it seeds the picture and yields
    // the name, so each pair belongs in one row only.
    int n;
    const char* aerial;       // the category of its aerial picture
};

const PlantRow kCustomPlants[] = {
    {"Flowering\\Shrubs", "SHRUBS", 4, "Shrub"},        {"Flowering\\Shrubs", "SHRUBS", 8, "Shrub"},
    {"Flowering\\Shrubs", "SHRUBS", 12, "Shrub"},       {"Flowering\\Shrubs", "SHRUBS", 16, "Shrub"},
    {"Flowering\\Shrubs", "SHRUBS", 20, "Shrub"},       {"Flowering\\Perennials", "PERENNIALS", 3, "Perennial"},
    {"Flowering\\Perennials", "PERENNIALS", 7, "Perennial"}, {"Flowering\\Perennials", "PERENNIALS", 11, "Perennial"},
    {"Flowering\\Perennials", "PERENNIALS", 15, "Perennial"}, {"Flowering\\Bulbs", "BULBS", 2, "Bulb"},
    {"Flowering\\Bulbs", "BULBS", 5, "Bulb"},           {"Trees", "TREES", 1, "Tree"},
    {"Trees", "TREES", 6, "Tree"},                      {"Trees", "TREES", 9, "Tree"},
    {"Trees", "TREES", 12, "Tree"},                     {"Desert", "CACTI", 1, "Cacti"},
    {"Desert", "CACTI", 3, "Cacti"},                    {"Desert", "GRASSES", 2, "Grasses"},
    {"Desert", "CACTI", 6, "Cacti"},             {"Desert", "GRASSES", 5, "Grasses"},
};

// A file name from a plant's name: its letters and digits, words joined.
std::string FileNameOf(const std::string& name) {
    std::string file;
    for (char ch : name) {
        // Plain ranges keep the result to ASCII whatever the locale. A name such as "Lady's Mantle
        // 2" gives "LadysMantle2"; names that differ only in spaces or marks give the same file
        // name.
        if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9')) {
            file += ch;
        }
    }
    return file;
}

// --- The user's materials: a library texture in a colour ---------------------------------------

struct UserMaterialRow {
    const char* file;
    const char* name;
    // Must name the same picture as `folder` and `n`: the .QTI refers to this id, while the
    // preview is painted from the other two. So 1400 goes with STUCCO 1 and 1403 with STUCCO 4.
    int source;                // texture id
    const char* folder;        // the texture library folder and picture of that id
    int n;
    Rgb colour;
    int width, height;
};

const UserMaterialRow kUserMaterials[] = {
    {"SageGreenStucco", "Sage Green Stucco", 1400, "STUCCO", 1, {156, 176, 140}, 36, 36},
    {"WarmWhiteSiding", "Warm White Lap Siding", 1301, "SIDING", 2, {250, 246, 236}, 48, 48},
    {"CharcoalShingles", "Charcoal Architectural Shingles", 1250, "ROOFING", 1, {120, 120, 124}, 40, 40},
    {"WeatheredCedarDeck", "Weathered Cedar Decking", 1526, "DECK", 2, {190, 176, 160}, 48, 24},
    {"BarnRedBoardAndBatten", "Barn Red Board and Batten", 1302, "SIDING", 3, {176, 64, 52}, 48, 48},
    {"SlateBlueStucco", "Slate Blue Stucco", 1403, "STUCCO", 4, {130, 150, 176}, 36, 36},
};

} // namespace

std::vector<LibraryFile> CustomMaterialFiles() {
    std::vector<LibraryFile> files;
    // Comes before the loop because the painters sample noise.
    PrepareNoise();
    for (const MaterialRow& row : CustomMaterials()) {
        Canvas canvas;
        // The seed comes from the file name, so renaming a material also changes its pattern.
        row.paint(canvas, TextureSeed(row.file, 1, 0));
        const std::string stem = std::string("TEXTURES\\CustomTextures\\") + row.folder + "\\" + row.file;
        // The last argument goes with the Alpha line below: materials pass false and write 0,
        // while accessories, with their clear ground, pass true and write 1. Change them together.
        files.push_back({stem + ".QTX", IndexedBitmapFile(canvas, kTextureSide, false)});
        files.push_back({stem + ".QTI", Bytes(SizeSection(row.width, row.height) + "[Description]\r\nName=" + row.name +
                                              "\r\n[Opacity]\r\nAlpha=0\r\n")});
        files.push_back({stem + ".QPV", Preview(canvas, false)});
    }
    return files;
}

std::vector<LibraryFile> AccessoryFiles() {
    std::vector<LibraryFile> files;
    for (const AccessoryRow& row : Accessories()) {
        Canvas canvas;
        row.paint(canvas);
        const std::string stem =
            std::string("TEXTURES\\CustomTextures\\Accessories\\") + row.folder + "\\" + row.file;
        // Accessories stretch over the wall item they dress; their black ground is transparent.
        files.push_back({stem + ".QTX", IndexedBitmapFile(canvas, kTextureSide, true)});
        // -1 for both measures stands where a material gives its inches, as an accessory has no
        // fixed size.
        files.push_back({stem + ".QTI", Bytes(SizeSection(-1, -1) + "[Description]\r\nName=" + row.name +
                                              "\r\n[Opacity]\r\nAlpha=1\r\n")});
        // The clear ground is shown in light grey here; the bitmap above keeps it black.
        files.push_back({stem + ".QPV", Preview(canvas, true)});
    }
    return files;
}

std::vector<LibraryFile> CustomFenceFiles() {
    Canvas canvas;
    IronFence(canvas);
    // Fixed text, and the name in the [Description] below is separate from it, so a change to one
    // does not carry over to the other.
    const std::string stem = "TEXTURES\\CustomTextures\\Custom Fences\\Iron Ornamental\\orna3";
    // The picture fits each span of the fence; its black ground shows what is behind.
    return {{stem + ".QTX", IndexedBitmapFile(canvas, kTextureSide, true)},
            {stem + ".QTI", Bytes(SizeSection(-1, -1) + "[Description]\r\nName=Iron Ornamental Fence\r\n"
                                                        "[Opacity]\r\nAlpha=1\r\n")},
            {stem + ".QPV", Preview(canvas, true)}};
}

std::vector<LibraryFile> CustomPlantFiles() {
    std::vector<LibraryFile> files;
    for (const PlantRow& row : kCustomPlants) {
        Canvas canvas;
        // Must run before the two calls that describe the plant: it paints the canvas and also
        // returns the look that they need.
        const PlantLook look = PaintPlant(row.category, row.n, TextureSeed(std::string("CUSTOM") + row.category, row.n, 0),
                                          canvas);
        // Numbers past the library's keep the custom plants' names apart from its plants'.
        const PlantFacts facts = DescribePlant(row.category, row.n + 1000, look);
        // The path follows from the plant's common name, so a change in how plants are named also
        // moves their files.
        const std::string stem = std::string("TEXTURES\\CustomPlants\\") + row.folder + "\\" + FileNameOf(facts.commonName);
        files.push_back({stem + ".QTX", IndexedBitmapFile(canvas, kTextureSide, true)});
        files.push_back({stem + ".QTI", Bytes(PlantInformationText(facts, look.size))});
        files.push_back({stem + ".QPV", Preview(canvas, true)});
        Canvas aerial;
        // Given the category alone and no number or seed, so nothing here sets one shrub's view
        // from above apart from another's.
        PaintTopDownPlant(row.aerial, aerial);
        // The view from above shares the plant's stem with AV added, and has no text or preview of
        // its own.
        files.push_back({stem + "AV.QTX", IndexedBitmapFile(aerial, kTextureSide, true)});
    }
    return files;
}

std::vector<LibraryFile> UserMaterialFiles() {
    std::vector<LibraryFile> files;
    for (const UserMaterialRow& row : kUserMaterials) {
        Canvas canvas;
        // The canvas serves only the preview, as no .QTX is made. Its seed uses the texture's
        // folder and number, so the pattern belongs to the texture and not to the material that
        // wears it.
        PaintMaterial(row.folder, row.n, TextureSeed(row.folder, row.n, 0), canvas);
        const std::string stem = std::string("TEXTURES\\Custom\\") + row.file;
        char text[512];
        // The string behind c_str() is a temporary that lasts until this call ends, which is long
        // enough. Text too long for the buffer would be cut off, not overrun it.
        snprintf(text, sizeof text,
                 "%s[Description]\r\nName=%s\r\n[Custom]\r\nSource=%d\r\n[Color]\r\nRed=%d\r\nGreen=%d\r\nBlue=%d\r\n",
                 SizeSection(row.width, row.height).c_str(), row.name, row.source, row.colour.r, row.colour.g,
                 row.colour.b);
        files.push_back({stem + ".QTI", Bytes(text)});
        // The colour is applied as a tint, the same one that the [Color] section gives in numbers.
        files.push_back({stem + ".QPV", Preview(canvas, false, row.colour)});
    }
    return files;
}
