// Plant pictures for the billboards: each plant stands on pure black, which is transparent when
// drawn, and no pixel inside the plant is pure black. The substitute pictures of the wire-frame and
// aerial views are drawn here too.
#include <cmath>
#include <vector>

#include "texture_painters.h"
#include "core/geometry/angles.h"

namespace {

// A ramp number r covers palette entries r * 64 to r * 64 + 63, so blooms use 128 to 191. Zero
// doubles as "no plant here" in Plant::ramp, which is why no plant part may be drawn with ramp 0.
constexpr int kFoliage = 1, kBloom = 2, kWood = 3;  // ramps; index 0 is the black ground

// Shading levels: plants are drawn in few flat shades so that their run-length files stay small.
constexpr int kShadeLevels = 7;

// Rounds to the nearest of the seven levels 0, 1/6 ... 1: 0.55 gives floor(3.3 + 0.5) = 3, so 0.5.
// Input outside 0 to 1 is clamped first, so callers may add noise to a shade freely.
float Quantize(float t) {
    return std::floor(Clamp01(t) * (kShadeLevels - 1) + 0.5f) / (kShadeLevels - 1);
}

// The plant being drawn: which ramp and shade each pixel has, 0 for the black ground.
struct Plant {
    std::vector<int8_t> ramp = std::vector<int8_t>(kTextureSide * kTextureSide, 0);
    // Has a meaning only where ramp is not 0; it runs from 0 (dark) to 1 (light).
    std::vector<float> shade = std::vector<float>(kTextureSide * kTextureSide, 0.0f);

    // Drops pixels outside the picture, so shapes may overhang the edges. A later call overwrites
    // an earlier one, which makes the drawing order the depth order: what is drawn last lies in
    // front.
    void Set(int x, int y, int r, float t) {
        if (x < 0 || y < 0 || x >= kTextureSide || y >= kTextureSide) {
            return;
        }
        ramp[(size_t)y * kTextureSide + x] = (int8_t)r;
        shade[(size_t)y * kTextureSide + x] = t;
    }
};

// A ball of leaves centred at (cx, cy) with radii (rx, ry), lit from the upper left, its edge
// ragged by noise. Coordinates are pixels from the picture's top left.
void LeafBall(Plant& p, float cx, float cy, float rx, float ry, uint32_t seed, int ramp = kFoliage) {
    for (int y = (int)(cy - ry - 8); y <= (int)(cy + ry + 8); y++) {
        for (int x = (int)(cx - rx - 8); x <= (int)(cx + rx + 8); x++) {
            const float dx = (x - cx) / rx, dy = (y - cy) / ry;
            // The noise cells are 8 pixels wide (256 / 32). The noise shifts the edge by up to
            // 0.175 of the radius either way, inside a box that reaches 8 pixels past the radii.
            const float ragged = (PeriodicNoise(x / 256.0f, y / 256.0f, 32, seed) - 0.5f) * 0.35f;
            const float d = std::sqrt(dx * dx + dy * dy);
            if (d > 1.0f + ragged) {
                continue;
            }
            // Before the leaf noise, the centre gets 0.55, the upper left edge about 0.6 and the
            // lower right edge about 0.1.
            const float light = 0.55f - 0.35f * (dx + dy) * 0.5f - 0.2f * d;
            const float leaves = (PeriodicNoise(x / 256.0f, y / 256.0f, 32, seed + 1) - 0.5f) * 0.45f;
            p.Set(x, y, ramp, Quantize(light + leaves));
        }
    }
}

void Trunk(Plant& p, float cx, float bottom, float top, float width) {
    for (int y = (int)top; y <= (int)bottom; y++) {
        // The trunk tapers from 0.6 of the width at the top to nearly the full width at the
        // bottom. The + 1 keeps the divisor from being zero when top and bottom are equal.
        const float w = width * (0.6f + 0.4f * (y - top) / (bottom - top + 1));
        for (int x = (int)(cx - w / 2); x <= (int)(cx + w / 2); x++) {
            p.Set(x, y, kWood, Quantize(0.3f + 0.4f * (x - (cx - w / 2)) / (w + 1)));
        }
    }
}

void Line(Plant& p, float x0, float y0, float x1, float y1, float width, int ramp, float t) {
    // The sum of both distances is at least the number of pixels crossed, so the brush leaves no
    // gaps. The + 1 keeps the divisor above zero for a line of no length.
    const int steps = (int)(std::fabs(x1 - x0) + std::fabs(y1 - y0)) + 1;
    for (int i = 0; i <= steps; i++) {
        const float x = x0 + (x1 - x0) * i / steps, y = y0 + (y1 - y0) * i / steps;
        for (int dy = (int)-width; dy <= (int)width; dy++) {
            for (int dx = (int)-width; dx <= (int)width; dx++) {
                // The brush is a disc and width is its radius, not its diameter: 1.2 gives a plus
                // of five pixels, 1.5 a full 3 x 3 block.
                if (dx * dx + dy * dy <= width * width) {
                    p.Set((int)(x + dx), (int)(y + dy), ramp, t);
                }
            }
        }
    }
}

void Blooms(Plant& p, Random& rnd, int count, float cx, float cy, float rx, float ry, float size) {
    for (int i = 0; i < count; i++) {
        // The square root spreads the flowers evenly over the ellipse; a plain random radius would
        // crowd them at the centre.
        const float a = rnd.Between(0, 2 * kPiF), r = std::sqrt(rnd.Unit());
        const float x = cx + std::cos(a) * r * rx, y = cy + std::sin(a) * r * ry;
        // Flowers sit on the plant only.
        if (p.ramp[(size_t)std::fmin(255.0f, std::fmax(0.0f, y)) * kTextureSide + (size_t)std::fmin(255.0f, std::fmax(0.0f, x))] == 0) {
            // Only the flower's centre is tested, so petals may hang over the plant's edge. It
            // also means that count is the number of tries, not of flowers, and that Blooms has to
            // run after the leaves are drawn.
            continue;
        }
        for (int dy = (int)-size; dy <= (int)size; dy++) {
            for (int dx = (int)-size; dx <= (int)size; dx++) {
                if (dx * dx + dy * dy <= size * size) {
                    p.Set((int)x + dx, (int)y + dy, kBloom, Quantize(0.8f - 0.3f * (dx + dy) / (2 * size + 1)));
                }
            }
        }
    }
}

// Takes one random number, for the bark. PaintPlant calls it before drawing the shape, so another
// draw in here would change the shapes of its plants as well.
void SetPlantRamps(Canvas& c, Random& rnd, float hueShift, Rgb bloom, bool dry) {
    const float hue = (dry ? 50.0f : 100.0f) + hueShift;
    c.SetRamp(kFoliage, Hsv(hue, 0.7f, 0.12f), Hsv(hue + 5, dry ? 0.45f : 0.6f, 0.45f),
              Hsv(hue + 15, dry ? 0.35f : 0.45f, 0.8f));
    c.SetRamp(kBloom, Scale(bloom, 0.45f), bloom, Mix(bloom, Rgb{255, 255, 255}, 0.5f));
    const Rgb bark = Scale(Rgb{110, 80, 56}, rnd.Between(0.8f, 1.1f));
    c.SetRamp(kWood, Scale(bark, 0.5f), bark, Scale(bark, 1.4f));
    // The black ground: no ramp colour is pure black (every ramp's darkest colour has some light).
    c.SetColour(0, Rgb{0, 0, 0});
    for (int i = 1; i < 64; i++) {
        c.SetColour(i, Rgb{0, 0, 0});
    }
}

// The bloom colours, in the order of PlantBloom.
const Rgb kBlooms[] = {{220, 40, 50},  {250, 210, 40}, {150, 70, 190}, {245, 245, 240},
                       {240, 120, 170}, {250, 140, 30}, {80, 110, 220}, {200, 30, 90}};

// The limit must equal the number of entries in kBlooms, since the result is used as an index into
// it.
int BloomIndex(Random& rnd) {
    return rnd.Below(8);
}

// Ground enclosed by the plant would show through as holes: it becomes deep shadow of leaves.
void FillHoles(Plant& p) {
    // Flood fill from the border: a ground pixel that the border can reach through other ground
    // pixels is outside, and the rest is enclosed. Steps go to the four direct neighbours only, so
    // a gap that is open just diagonally counts as closed.
    std::vector<uint8_t> outside((size_t)kTextureSide * kTextureSide, 0);
    std::vector<int> queue;
    queue.reserve((size_t)kTextureSide * kTextureSide);
    auto reach = [&](int x, int y) {
        const size_t i = (size_t)y * kTextureSide + x;
        if (!outside[i] && p.ramp[i] == 0) {
            outside[i] = 1;
            queue.push_back((int)i);
        }
    };
    // All four sides are starting points, because a plant touching the edges can split the ground
    // into separate areas.
    for (int k = 0; k < kTextureSide; k++) {
        reach(k, 0), reach(k, kTextureSide - 1), reach(0, k), reach(kTextureSide - 1, k);
    }
    // The queue grows while it is walked, hence the index and the fresh size test. A pixel is
    // marked when it is added, so it enters once and the loop ends.
    for (size_t head = 0; head < queue.size(); head++) {
        const int x = queue[head] % kTextureSide, y = queue[head] / kTextureSide;
        if (x > 0) reach(x - 1, y);
        if (x + 1 < kTextureSide) reach(x + 1, y);
        if (y > 0) reach(x, y - 1);
        if (y + 1 < kTextureSide) reach(x, y + 1);
    }
    for (size_t i = 0; i < outside.size(); i++) {
        if (p.ramp[i] == 0 && !outside[i]) {
            p.ramp[i] = kFoliage;
            p.shade[i] = 0.0f;
        }
    }
}

void ToCanvas(Plant& p, Canvas& c) {
    // Has to come before the copy, which turns each pixel still at ramp 0 into the transparent
    // ground.
    FillHoles(p);
    for (int y = 0; y < kTextureSide; y++) {
        for (int x = 0; x < kTextureSide; x++) {
            const size_t i = (size_t)y * kTextureSide + x;
            if (p.ramp[i] == 0) {
                c.PutIndex(x, y, 0);
            } else {
                // Never the darkest entry: a ramp's first colour could round to black.
                c.Put(x, y, p.ramp[i], 0.05f + 0.95f * p.shade[i]);
            }
        }
    }
}

void Tree(Plant& p, Random& rnd, uint32_t seed, int n) {
    const float width = rnd.Between(70, 118), crownBottom = rnd.Between(150, 190);
    // The trunk comes first and ends 30 pixels above crownBottom, so that the leaves drawn next
    // cover its top.
    Trunk(p, 128, 254, crownBottom - 30, rnd.Between(10, 18));
    if (n % 4 == 1) {  // a conifer: stacked tiers narrowing upward
        for (int tier = 0; tier < 5; tier++) {
            // Tiers are 42 pixels apart but about 56 high, so they overlap. The lowest is centred
            // at y 210 with the full width, the fifth at y 42 with 0.32 of it, and each upper tier
            // covers the top of the one below.
            const float y = 230 - tier * 42.0f, w = width * (1.0f - tier * 0.17f);
            LeafBall(p, 128, y - 20, w, 28, seed + tier);
        }
        return;
    }
    for (int i = 0; i < 6; i++) {
        LeafBall(p, 128 + rnd.Between(-40, 40), rnd.Between(60, crownBottom - 40), rnd.Between(40, width * 0.8f),
                 rnd.Between(36, 60), seed + i);
    }
    // The tests on n here and in the other shape functions are repeated in PaintPlant, which
    // reports form and bloom from them. Change both together, or the look will not match the
    // picture.
    if (n % 6 == 0) {
        Blooms(p, rnd, 70, 128, 100, 110, 90, 3);
    }
}

void Shrub(Plant& p, Random& rnd, uint32_t seed, int n, float height) {
    const float w = rnd.Between(90, 122);
    for (int i = 0; i < 4; i++) {
        // The vertical radius is half the height and the centre lies that far above the bottom, so
        // the shrub stands on the lower edge. What the random shift pushes below the edge is cut
        // off by Set.
        LeafBall(p, 128 + rnd.Between(-25, 25), 255 - height * 0.5f + rnd.Between(-10, 20), w * rnd.Between(0.6f, 0.9f),
                 height * 0.5f, seed + i);
    }
    if (n % 4 == 0) {
        Blooms(p, rnd, 40, 128, 255 - height * 0.5f, w, height * 0.5f, 3);
    }
}

void Flowers(Plant& p, Random& rnd, uint32_t seed, bool tall) {
    const float h = tall ? rnd.Between(150, 220) : rnd.Between(80, 150);
    LeafBall(p, 128, 255 - h * 0.25f, rnd.Between(70, 110), h * 0.3f, seed);
    const int stems = tall ? 7 : 14;
    for (int i = 0; i < stems; i++) {
        const float x = 128 + rnd.Between(-80, 80), top = 255 - h * rnd.Between(0.6f, 1.0f);
        // Stems start close together and fan out: a flower at x = 208 is 80 pixels off centre and
        // its stem starts 24 off centre, at 152. The flower is drawn after its stem and hides the
        // tip.
        Line(p, 128 + (x - 128) * 0.3f, 250, x, top, 1.5f, kFoliage, 0.45f);
        const float size = tall ? rnd.Between(9, 14) : rnd.Between(5, 9);
        for (int dy = (int)-size; dy <= (int)size; dy++) {
            for (int dx = (int)-size; dx <= (int)size; dx++) {
                if (dx * dx + dy * dy <= size * size) {
                    p.Set((int)x + dx, (int)top + dy, kBloom, Quantize(0.75f - 0.25f * (dx + dy) / (2 * size)));
                }
            }
        }
    }
}

void Cactus(Plant& p, Random& rnd, uint32_t seed, int n) {
    if (n % 3 == 0) {  // barrel
        LeafBall(p, 128, 190, 70, 64, seed);
        // The flowers lie around y 135, just under the top of the ball at 126. The return keeps
        // the ribs below off the barrel form.
        Blooms(p, rnd, 6, 128, 135, 40, 10, 5);
        return;
    }
    const float w = rnd.Between(18, 26);
    // w is a radius, so the column is 36 to 52 pixels thick, and its round top rises w pixels
    // above y = 40.
    Line(p, 128, 254, 128, 40, w, kFoliage, 0.5f);
    for (int arm = 0; arm < 2; arm++) {
        const float side = arm == 0 ? -1.0f : 1.0f, y = rnd.Between(110, 170), reach = rnd.Between(40, 70);
        Line(p, 128, y, 128 + side * reach, y, w * 0.6f, kFoliage, 0.45f);
        Line(p, 128 + side * reach, y, 128 + side * reach, y - rnd.Between(40, 80), w * 0.6f, kFoliage, 0.55f);
    }
    // Ribs: lighter stripes down the columns.
    for (size_t i = 0; i < p.ramp.size(); i++) {
        // The remainder by the picture side is the column x; two of every eight columns get
        // lighter. The main column's 0.5 becomes 0.75, which Quantize rounds to 5/6.
        if (p.ramp[i] == kFoliage && (i % kTextureSide) % 8 < 2) {
            p.shade[i] = Quantize(p.shade[i] + 0.25f);
        }
    }
}

void Grass(Plant& p, Random& rnd, int n) {
    const int blades = 60;
    const float h = rnd.Between(150, 240);
    for (int i = 0; i < blades; i++) {
        const float a = rnd.Between(-1.0f, 1.0f), len = h * rnd.Between(0.6f, 1.0f);
        float x = 128 + rnd.Between(-10, 10), y = 254;
        for (int s = 0; s < 24; s++) {
            // The upward step stays the same while the sideways step grows from 0.3 to about 1.26
            // of its base, so a blade leaves the ground steeply and bends over towards its tip.
            const float nx = x + a * len / 24 * (0.3f + s / 24.0f), ny = y - len / 24;
            Line(p, x, y, nx, ny, 1.2f, kFoliage, Quantize(0.3f + 0.5f * s / 24.0f));
            x = nx, y = ny;
        }
        if (n % 3 == 0 && i % 6 == 0) {
            // After the loop x and y hold the blade's tip, where the seed head starts. Every sixth
            // of the 60 blades gets one, ten in all.
            Line(p, x, y, x + a * 6, y - 14, 2.5f, kBloom, 0.7f);
        }
    }
}

void Palm(Plant& p, Random& rnd, uint32_t seed, int n) {
    if (n % 2 == 0) {  // broad leaves from the ground
        for (int i = 0; i < 7; i++) {
            const float a = kPiF * (0.15f + 0.7f * i / 6.0f);
            const float x = 128 + std::cos(a) * 100, y = 250 - std::sin(a) * 190;
            Line(p, 128, 250, x, y, 2, kFoliage, 0.4f);
            // The leaf's middle lies 0.7 of the way out sideways but only half way up, less 20
            // pixels, which makes the leaves arch outward.
            LeafBall(p, (128 + x) / 2 + (x - 128) * 0.2f, (250 + y) / 2 - 20, 26, 48, seed + i);
        }
        return;
    }
    Trunk(p, 128, 254, 70, 14);
    for (int i = 0; i < 9; i++) {
        const float a = kPiF * i / 8.0f;
        // The fronds share the start at (128, 70). The outermost end at y 110, below it, and the
        // middle one at y 60, above it, so the crown droops at the sides.
        const float x = 128 + std::cos(a) * 118, y = 70 - std::sin(a) * 50 + 40;
        Line(p, 128, 70, x, y, 2, kFoliage, 0.5f);
        for (int leaf = 1; leaf < 12; leaf++) {
            const float lx = 128 + (x - 128) * leaf / 12, ly = 70 + (y - 70) * leaf / 12;
            Line(p, lx, ly, lx + rnd.Between(-6, 6), ly + 14, 1.5f, kFoliage, Quantize(0.35f + leaf * 0.04f));
        }
    }
}

} // namespace

PlantLook PaintPlant(const std::string& category, int n, uint32_t seed, Canvas& c) {
    // Hue, bloom colour, bark and shape all draw from this one sequence in turn. A draw added or
    // removed early on changes everything after it.
    Random rnd(seed);
    Plant p;
    const bool dry = category == "GRASSES" && n % 2 == 0;
    const float hueShift = rnd.Between(-15, 20);
    const int bloom = BloomIndex(rnd);
    SetPlantRamps(c, rnd, hueShift, kBlooms[bloom], dry);
    PlantLook look;
    // -1 means no flowers; otherwise it is the index in kBlooms, so that the described colour is
    // the painted one.
    look.bloom = -1;
    look.form = 0;
    RepeatSize& size = look.size;
    size = {48, 48};
    if (category == "TREES") {
        Tree(p, rnd, seed, n);
        // The size follows from n alone, not from the seed: n = 13 gives 150 by 270, and as 13 % 4
        // is 1 it is a conifer without flowers.
        size = {(int)(120 + (n % 12) * 30), (int)(180 + (n % 10) * 30)};
        look.form = n % 4 == 1 ? 1 : 0;
        look.bloom = n % 4 != 1 && n % 6 == 0 ? bloom : -1;
    } else if (category == "SHRUBS") {
        Shrub(p, rnd, seed, n, rnd.Between(120, 220));
        size = {36 + (n % 6) * 12, 30 + (n % 5) * 12};
        look.bloom = n % 4 == 0 ? bloom : -1;
    } else if (category == "HEDGES") {
        // Nine balls with centres 24 pixels apart and a radius of 34 merge into one band without
        // gaps.
        for (int x = 20; x < 236; x += 24) {
            LeafBall(p, (float)x + 6, 160, 34, 92, seed + x);
        }
        size = {96, 60};
    } else if (category == "GROUNDCOVER") {
        Shrub(p, rnd, seed, n, rnd.Between(50, 80));
        size = {48, 8};
        look.bloom = n % 4 == 0 ? bloom : -1;
    } else if (category == "CACTI") {
        Cactus(p, rnd, seed, n);
        size = {24 + (n % 4) * 12, 36 + (n % 5) * 24};
        look.form = n % 3 == 0 ? 1 : 0;
        look.bloom = n % 3 == 0 ? bloom : -1;
    } else if (category == "GRASSES") {
        Grass(p, rnd, n);
        size = {30, 48};
        look.form = dry ? 1 : 0;
        look.bloom = n % 3 == 0 ? bloom : -1;
    } else if (category == "TROPICALS") {
        Palm(p, rnd, seed, n);
        size = {72, 120};
        look.form = n % 2 == 0 ? 1 : 0;
    } else if (category == "EDIBLES") {
        // The fixed 1 stands in for n to switch off Shrub's own small flowers (1 % 4 is not 0);
        // the larger blooms of the next line take their place.
        Shrub(p, rnd, seed, 1, rnd.Between(110, 180));
        Blooms(p, rnd, 30, 128, 180, 100, 60, 5);
        size = {30, 36};
        look.bloom = bloom;
    } else if (category == "BULBS") {
        Flowers(p, rnd, seed, true);
        size = {12, 24};
        look.bloom = bloom;
    } else {  // annuals, perennials, wild flowers
        Flowers(p, rnd, seed, false);
        size = {18, 24};
        look.bloom = bloom;
    }
    ToCanvas(p, c);
    return look;
}

void PaintWirePlant(const std::string& category, Canvas& c) {
    Random rnd(Hash((uint32_t)category.size(), (uint32_t)category[0]));
    Plant p;
    if (category == "Tree") {
        Line(p, 128, 254, 128, 150, 3, kWood, 1.0f);
        for (int i = 0; i < 48; i++) {
            const float a = 2 * kPiF * i / 48;
            // The step 0.13 is nearly 2 pi / 48 = 0.1309, so each segment ends where the next
            // begins, and the brush covers the rest.
            Line(p, 128 + std::cos(a) * 100, 100 + std::sin(a) * 80, 128 + std::cos(a + 0.13f) * 100,
                 100 + std::sin(a + 0.13f) * 80, 1.2f, kWood, 1.0f);
        }
    } else {
        // Names are compared exactly and are spelt differently from those of PaintPlant ("Tree",
        // not "TREES"); a name not listed gets the middle height.
        const float h = category == "GroundCover" ? 60.0f : (category == "Grasses" ? 200.0f : 140.0f);
        for (int i = 0; i < 40; i++) {
            const float a = kPiF * i / 40;
            Line(p, 128 + std::cos(a) * 110, 254 - std::sin(a) * h, 128 + std::cos(a + kPiF / 40) * 110,
                 254 - std::sin(a + kPiF / 40) * h, 1.2f, kWood, 1.0f);
        }
        Line(p, 18, 254, 238, 254, 1.2f, kWood, 1.0f);
    }
    c.SetColour(0, Rgb{0, 0, 0});
    // The lines are drawn with shade 1, which is the last entry of this ramp, pure white.
    c.SetRamp(kWood, Rgb{200, 200, 200}, Rgb{230, 230, 230}, Rgb{255, 255, 255});
    ToCanvas(p, c);
}

void PaintTopDownPlant(const std::string& category, Canvas& c) {
    // The seed comes from the name only, so a category has one picture from above, whatever the
    // number of the plant.
    const uint32_t seed = Hash((uint32_t)category.size(), (uint32_t)category[0], 7);
    Random rnd(seed);
    SetPlantRamps(c, rnd, category == "Cacti" ? -20.0f : 0.0f, kBlooms[BloomIndex(rnd)], false);
    Plant p;
    // Seen from above: a round crown of leaf clusters, lit from the upper left.
    LeafBall(p, 128, 128, 118, 118, seed);
    for (int i = 0; i < 7; i++) {
        const float a = 2 * kPiF * i / 7;
        // The clusters reach 55 + 45 = 100 pixels from the centre, inside the big ball's 118, so
        // they add relief without changing the outline much.
        LeafBall(p, 128 + std::cos(a) * 55, 128 + std::sin(a) * 55, 45, 45, seed + 10 + i);
    }
    if (category != "Tree" && category != "Hedge" && category != "Cacti" && category != "GroundCover") {
        Blooms(p, rnd, 40, 128, 128, 100, 100, 4);
    }
    ToCanvas(p, c);
}
