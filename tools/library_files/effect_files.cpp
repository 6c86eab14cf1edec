// The lighting effects' files. An effect's preview is a lit ball on a pale floor: the look the
// effect gives a surface (see-through, mirror-like, rippled or glowing) is what the user picks by.
#include "effect_files.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "texture_canvas.h"

namespace {

constexpr int kPreview = 64;

enum class Look { Glass, Metal, Water, Glow };

struct EffectRow {
    const char* folder;
    const char* file;
    const char* name;
    const char* description;
    int id;                  // 1 to 200 the first effect range, 201 to 400 the second
    Look look;
    Rgb tint;
};

const EffectRow kEffects[] = {
    {"Glass", "ClearGlass", "Clear Glass", "Window glass that lets the room show through", 1, Look::Glass, {210, 230, 240}},
    {"Glass", "FrostedGlass", "Frosted Glass", "Soft, milky glass for showers and doors", 2, Look::Glass, {235, 238, 240}},
    {"Glass", "TintedGlass", "Bronze Tinted Glass", "Warm tinted glass that cuts glare", 3, Look::Glass, {170, 140, 100}},
    {"Glass", "GreenBottleGlass", "Bottle Green Glass", "Deep green glass for accents", 4, Look::Glass, {90, 150, 110}},
    {"Metal", "BrushedSteel", "Brushed Steel", "Satin stainless steel for appliances", 21, Look::Metal, {190, 194, 198}},
    {"Metal", "PolishedChrome", "Polished Chrome", "Mirror-bright chrome for fixtures", 22, Look::Metal, {225, 228, 235}},
    {"Metal", "AgedBrass", "Aged Brass", "Warm brass with a soft shine", 23, Look::Metal, {190, 150, 80}},
    {"Metal", "Copper", "Copper", "Polished copper for pans and gutters", 24, Look::Metal, {200, 120, 80}},
    {"Metal", "WroughtIron", "Wrought Iron", "Dark iron with a dull sheen", 25, Look::Metal, {70, 70, 74}},
    {"Water", "PoolWater", "Pool Water", "Clear blue water over a light floor", 201, Look::Water, {80, 170, 220}},
    {"Water", "PondWater", "Pond Water", "Still green water for garden ponds", 202, Look::Water, {70, 120, 90}},
    {"Water", "SpaWater", "Spa Water", "Bright turquoise water for spas", 203, Look::Water, {60, 200, 200}},
    {"Lights", "WarmBulb", "Warm Light Bulb", "A warm glow for lamps and sconces", 221, Look::Glow, {255, 210, 140}},
    {"Lights", "DaylightBulb", "Daylight Bulb", "A cool white glow", 222, Look::Glow, {235, 245, 255}},
    {"Lights", "CandleGlow", "Candle Glow", "A low amber flicker", 223, Look::Glow, {255, 170, 80}},
};

uint8_t Clamp(double v) {
    return (uint8_t)std::clamp((int)std::lround(v), 0, 255);
}

Rgb Mix(Rgb a, Rgb b, double t) {
    return {Clamp(a.r + (b.r - a.r) * t), Clamp(a.g + (b.g - a.g) * t), Clamp(a.b + (b.b - a.b) * t)};
}

// One pixel of the preview: the floor with the ball's shadow, or the ball lit from the upper left.
Rgb PreviewPixel(const EffectRow& row, int x, int y) {
    const double cx = 32, cy = 29, radius = 21;
    const double dx = (x + 0.5 - cx) / radius, dy = (y + 0.5 - cy) / radius;
    const double d2 = dx * dx + dy * dy;
    const Rgb floor = y > 44 ? Rgb{214, 212, 206} : Rgb{236, 236, 232};
    Rgb ground = floor;
    // The shadow under the ball; a light casts none but a glow around it.
    const double sx = (x + 0.5 - 36) / 22.0, sy = (y + 0.5 - 52) / 5.0;
    if (row.look == Look::Glow) {
        const double glow = std::max(0.0, 1 - std::sqrt(d2) / 1.9);
        ground = Mix(floor, row.tint, glow * 0.8);
    } else if (sx * sx + sy * sy < 1) {
        ground = Mix(floor, {120, 120, 118}, 0.45 * (1 - (sx * sx + sy * sy)));
    }
    if (d2 >= 1) {
        return ground;
    }
    const double dz = std::sqrt(1 - d2);
    // Light from the upper left and in front.
    const double lx = -0.5, ly = -0.6, lz = 0.62;
    const double diffuse = std::max(0.0, dx * lx + dy * ly + dz * lz);
    const double rz = 2 * dz * (dx * lx + dy * ly + dz * lz) - lz;
    const double specular = std::pow(std::max(0.0, rz), 24);
    switch (row.look) {
    case Look::Glass: {
        // See-through: the floor shows through, bent, with a bright rim and highlight.
        const Rgb behind = Mix(ground, row.tint, 0.35);
        const double rim = std::pow(1 - dz, 3);
        return Mix(Mix(behind, {255, 255, 255}, rim * 0.6), {255, 255, 255}, specular);
    }
    case Look::Metal: {
        // A mirror of a dark horizon and a light sky, tinted by the metal.
        const double sky = dy < 0.1 ? 0.85 - dy * 0.3 : 0.25 + 0.2 * dz;
        const Rgb base = {Clamp(row.tint.r * sky), Clamp(row.tint.g * sky), Clamp(row.tint.b * sky)};
        return Mix(base, {255, 255, 255}, specular);
    }
    case Look::Water: {
        const double ripple = 0.5 + 0.5 * std::sin((dx * 9 + dy * 4) + std::sin(dy * 7) * 1.5);
        const Rgb base = Mix(row.tint, {255, 255, 255}, 0.15 * ripple + 0.25 * diffuse);
        return Mix(base, {255, 255, 255}, specular);
    }
    case Look::Glow:
    default:
        return Mix(row.tint, {255, 255, 255}, 0.3 + 0.5 * dz);
    }
}

std::vector<uint8_t> Bytes(const std::string& text) {
    return std::vector<uint8_t>(text.begin(), text.end());
}

}  // namespace

std::vector<LibraryFile> LightingEffectFiles() {
    std::vector<LibraryFile> files;
    for (const EffectRow& row : kEffects) {
        const std::string stem = std::string("LWE\\") + row.folder + "\\" + row.file;
        files.push_back({stem + ".QTI", Bytes(std::string("[Description]\r\nName=") + row.name + "\r\nDescription=" +
                                              row.description + "\r\nID=" + std::to_string(row.id) + "\r\n")});
        std::vector<Rgb> pixels((size_t)kPreview * kPreview);
        for (int y = 0; y < kPreview; y++) {
            for (int x = 0; x < kPreview; x++) {
                pixels[(size_t)y * kPreview + x] = PreviewPixel(row, x, y);
            }
        }
        files.push_back({stem + ".QPV", TrueColourBitmapFile(kPreview, kPreview, pixels)});
    }
    return files;
}
