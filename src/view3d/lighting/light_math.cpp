// The lighting arithmetic of the final-quality frame.
#include "view3d/lighting/light_math.h"

#include <cmath>
#include <cstdio>

#include "content/rendering/jitter_tables.h"
#include "core/base/language.h"
#include "core/geometry/plane_geometry.h"
#include "io/symbol_codes.h"

namespace {

// Stateless arithmetic: results depend on the arguments alone, apart from the localised suffix in
// the time text. The falloff, shift and view-count functions branch on a mode or symbol code, and
// an unlisted value falls to a defined default. For the sun, the half size chooses a tile factor,
// FittingSunTileFactor lowers it to fit memory, and TileHasGeometry then tells which tiles are
// worth rendering. LitByView makes the final depth decision for a pixel.
constexpr float kDegree = 0.017453292f;

// The two smallest tables of the OpenGL Programming Guide's set; the others are shared with the
// antialiasing passes.
const double kJitter2[2][2] = {{0.246490, 0.249999}, {-0.246490, -0.249999}};
const double kJitter3[3][2] = {{-0.373411, -0.250550}, {0.256263, 0.368119}, {0.117148, -0.117570}};

// Each step squares, so n steps give g to the power 2^n: 0.5 with n = 2 becomes 0.0625. Zero or
// negative n returns g unchanged.
float SquaredTimes(float g, int32_t n) {
    for (int32_t i = 0; i < n; i++) {
        g *= g;
    }
    return g;
}

// Each step gives g²/2, so even full distance shrinks: 1 with n = 2 goes to 0.5 and then 0.125.
float HalvedTimes(float g, int32_t n) {
    for (int32_t i = 0; i < n; i++) {
        g *= g / 2.0f;
    }
    return g;
}

// The distance factor of a fixture's shift: 1 up close, growing with the distance beyond `closeBy`.
float DistanceScale(float length, float closeBy, float factor) {
    // The factors are chosen so that both pieces nearly meet: 1000 × 0.001 is 1, and 600 × 0.00167
    // is 1.002.
    return length < closeBy ? 1.0f : length * factor;
}

} // namespace

float LightFalloff(float x, float y, const RECT& rect, int32_t exponent, int16_t mode) {
    const float width = (float)(rect.right - rect.left);
    const float height = (float)(rect.bottom - rect.top);
    if (mode == 1) {
        const float reach = width < height ? width / 2.0f : height / 2.0f;
        const float d = Distance2D(width / 2.0f, height / 2.0f, x, y);
        // A 400 x 300 view has a reach of 150, so a pixel 75 from the centre with one squaring
        // gives 0.25. An empty rectangle has reach 0 and fails the test, which keeps the division
        // from running.
        return reach > d ? SquaredTimes(d / reach, exponent) : -1.0f;
    }
    // Written as a negation so that a NaN is rejected too. Mode 1 has already returned, so what
    // remains is a pixel past the lower edge or an unknown mode.
    if (!(height > y) || mode < 2 || mode > 5) {
        return -1.0f;
    }
    const float fromTop = y / height;
    switch (mode) {
    case 2: return SquaredTimes(1.0f - fromTop, exponent);
    case 3: return SquaredTimes(fromTop, exponent);
    case 4: return HalvedTimes(1.0f - fromTop, exponent);
    default: return HalvedTimes(fromTop, exponent);
    }
}

void DirectionOnSphere(float length, float rotation, float tilt, float out[3]) {
    float t, y;
    PolarOffset((tilt + 180.0f) * kDegree, length, &t, &y);
    // The horizontal leg left over by the height: length 5 with height 3 leaves 4. Rounding can
    // make y slightly longer than length, and without fabs the root would then be NaN.
    const float across = std::sqrt(std::fabs(length * length - y * y));
    float x, z;
    PolarOffset((rotation + 90.0f) * kDegree, across, &x, &z);
    out[0] = x, out[1] = y, out[2] = z;
}

void LightViewShift(int16_t code, float length, float angle, float rotation, float tilt, double sunMapSpan,
                    bool pointFirstPass, float out[3]) {
    out[0] = out[1] = out[2] = 0.0f;
    float bx = 0.0f, bz = 0.0f;
    // Overwrites x and z but leaves the height, so a case may set out[1] before calling it.
    auto towardViewer = [&](float step) {
        PolarOffset(angle, step, &bx, &bz);
        out[0] = -bx, out[2] = -bz;
    };
    // Overwrites all three values, so any further step, as for FixtureLight, has to be subtracted
    // afterwards.
    auto alongAim = [&](float scale) {
        float v[3];
        DirectionOnSphere(scale, rotation, tilt, v);
        out[0] = -v[0], out[1] = v[1], out[2] = -v[2];
    };
    switch (code) {
    case 1:
        // A distance of 500 over a map 1000 wide lifts the view by 1.5; a zero span would divide
        // by zero and takes the plain 1.
        out[1] = sunMapSpan != 0.0 ? (float)(length / sunMapSpan) + 1.0f : 1.0f;
        break;
    case SymbolCode::FixtureLight:
        alongAim(DistanceScale(length, 1000.0f, 0.001f));
        PolarOffset(angle, 1.5f, &bx, &bz);
        out[0] -= bx, out[2] -= bz;
        break;
    case SymbolCode::RecessedLight: case SymbolCode::HeatVentLight: case SymbolCode::VentLight:
    case SymbolCode::PathLight: case SymbolCode::PointLightDown:
        // At distance 300 the lift is 2.5; at 1200 it is 1200 × 0.00167 × 2.5, about 5.
        out[1] = DistanceScale(length, 600.0f, 0.00167f) * 2.5f;
        towardViewer(1.5f);
        break;
    case SymbolCode::FloodLight: case SymbolCode::LandscapeLightUp: case SymbolCode::LandscapeLightDown:
        alongAim(DistanceScale(length, 600.0f, 0.00167f));
        break;
    case SymbolCode::PointLight:
        if (pointFirstPass) {
            out[1] = DistanceScale(length, 600.0f, 0.00167f) * 2.5f;
            towardViewer(1.5f);
        } else {
            towardViewer(1.0f);
        }
        break;
    default:
        towardViewer(1.0f);
        break;
    }
}

bool LitByView(double lightDepth, float mapDepth, const uint8_t* mask, bool maskRule) {
    // One full channel is enough to fail this: (200, 180, 90) is plain, (255, 180, 90) is not. The
    // mask is read even when maskRule is false, so it must point to three bytes.
    const bool plainColour = mask[0] != 255 && mask[1] != 255 && mask[2] != 255;
    return lightDepth < mapDepth || (maskRule && plainColour);
}

int32_t SoftShadowSamples(int32_t renderPasses, bool lowShadowQuality, bool exporting) {
    // Tested first, so during an export the low quality setting has no influence.
    if (exporting) {
        return renderPasses == 4 ? 0 : 4;
    }
    if (lowShadowQuality) {
        return renderPasses == 8 ? 4 : (renderPasses == 15 || renderPasses == 24) ? 8 : 0;
    }
    return renderPasses;
}

void SoftShadowJitter(int32_t samples, int32_t sample, double* jx, double* jy) {
    if (samples == 2 || samples == 3) {
        // The index is clamped to 0 for the lookup and the offset zeroed separately, so a sample
        // out of range never reads past the table.
        const bool inside = sample >= 0 && sample < samples;
        const double* pair = samples == 2 ? kJitter2[inside ? sample : 0] : kJitter3[inside ? sample : 0];
        *jx = inside ? pair[0] : 0.0;
        *jy = inside ? pair[1] : 0.0;
        return;
    }
    JitterOffset(samples == 8 || samples == 15 || samples == 24 ? samples : 4, sample, jx, jy);
}

int32_t FixtureLightViews(int16_t code, bool switchedOn, bool ambient, bool antialias, int32_t samples) {
    // Four views, each repeated per sample: 8 samples make a ring of 32. A point light that is on
    // and ambient, without antialiasing, costs 2 + 2 × 4 = 10.
    const int32_t ring = 4 * (antialias ? samples : 1);
    switch (code) {
    case SymbolCode::FixtureLight:
        return switchedOn ? ring : 0;
    case SymbolCode::RecessedLight: case SymbolCode::HeatVentLight: case SymbolCode::VentLight:
    case SymbolCode::RecessedUpLight: case SymbolCode::PointLightUp: case SymbolCode::PointLightDown:
        return (switchedOn ? 1 : 0) + (ambient ? ring : 0);
    case SymbolCode::LandscapeLightUp: case SymbolCode::LandscapeLightDown: case SymbolCode::PathLight:
        return switchedOn ? 1 : 0;
    case SymbolCode::PointLight:
        return (switchedOn ? 2 : 0) + (ambient ? 2 * ring : 0);
    default:
        return 0;
    }
}

void ComposeLitPixels(uint8_t* base, const uint8_t* bright, const float* intensity, size_t pixels) {
    for (size_t p = 0; p < pixels; p++) {
        const float lit = intensity[p];
        for (size_t c = 3 * p; c < 3 * p + 3; c++) {
            // A channel darker in the bright picture has no light to add.
            const uint16_t gain = (uint16_t)(bright[c] - base[c]);
            // A negative difference wraps in 16 bits, for example 10 - 20 to 65526, and so lands
            // above 255 and counts as no gain.
            const int32_t step = gain > 255 ? 0 : gain;
            const int32_t v = (int32_t)(base[c] + step * lit);
            base[c] = (uint8_t)(v > 255 ? 255 : v);
        }
    }
}

std::string RenderTimeText(float seconds) {
    char number[32];
    // Exactly 60 still reads as seconds; 90 becomes 1.50 minutes.
    if (seconds > 60.0f) {
        snprintf(number, sizeof number, "%0.2f", seconds / 60.0f);
        return number + std::string(GetLocalizedString(" Minutes To Render"));
    }
    snprintf(number, sizeof number, "%0.2f", seconds);
    return number + std::string(GetLocalizedString(" Seconds To Render"));
}

float SunMapAngle(float sunAngle) {
    return sunAngle > 90.0f ? 90.0f : sunAngle;
}

float SunMapHalfSize(float diagonal) {
    const float t = diagonal / 2.0f + diagonal / 12.0f;
    return t < 500.0f ? 500.0f : t;
}

int32_t SunMapTileFactor(int16_t quality, float halfSize) {
    int32_t level = quality;
    if (level == -1) {
        // Optimal quality follows the size: a half size of 700 gives level 3, hence 4 tiles a
        // side.
        level = halfSize > 3000.0f ? 6 : halfSize > 2000.0f ? 5 : halfSize > 1000.0f ? 4 : halfSize > 0.0f ? 3 : -1;
    }
    if (level < 2) {
        return 1;
    }
    return level <= 6 ? 2 * (level - 1) : 2;
}

int32_t FittingSunTileFactor(int32_t tiles, int32_t width, int32_t height) {
    constexpr uint64_t kLargestMap = 256ull * 1024 * 1024;
    // The padding has to match the allocation in BuildSunShadowMap. For 1920 x 1080 a tile takes
    // 8,319,376 bytes, so a factor of 10 steps down through 8 and 6 to 4, as 36 tiles exceed the
    // limit and 16 fit.
    const uint64_t tileBytes = (uint64_t)(width + 4) * (uint64_t)(height + 1) * sizeof(float);
    while (tiles > 1 && tileBytes * (uint64_t)tiles * (uint64_t)tiles > kLargestMap) {
        tiles = tiles > 2 ? tiles - 2 : 1;
    }
    return tiles;
}

bool TileHasGeometry(int32_t rowLength, int32_t x0, int32_t x1, int32_t y0, int32_t y1, const float* depth) {
    for (int32_t y = y0; y < y1; y++) {
        for (int32_t x = x0; x < x1; x++) {
            // Depth 1 is the cleared far plane, so one smaller value proves that something was
            // drawn. An empty range finds nothing.
            if (depth[(size_t)y * rowLength + x] < 1.0f) {
                return true;
            }
        }
    }
    return false;
}
