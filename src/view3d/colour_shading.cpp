// Face shading and the 16-bit colour conversions. The arithmetic keeps to single precision where
// stored pictures depend on it (the light cosines, the hue sextant), so that colours come out the
// same as in designs and palettes made before.
#include "view3d/colour_shading.h"

#include <cmath>

#include "core/app_state.h"
#include "core/design_settings.h"
#include "core/document.h"

namespace {

// Shades face colours and converts 16-bit colours between RGB, HSV and grey. UpdateLightDirection
// must run before any shading: it fills the cosines that ComputeFaceShade multiplies the normal
// by, and until then they are 0 and a direct shade comes out black. ComputeFaceShade also reads
// the current design's settings, while the conversions depend on their arguments alone.
constexpr double kDegreesToRadians = 0.017453292519943295;
constexpr float kLightAngles[3] = {90.0f, 150.0f, 0.0f};

float g_lightCosines[3] = {0.0f, 0.0f, 0.0f};

uint16_t RoundedChannel(float c) {
    return (uint16_t)std::trunc(c * 65535.0 + 0.5);
}

} // namespace

void UpdateLightDirection() {
    for (int i = 0; i < 3; i++) {
        // The angle is narrowed to float before the cosine, so 90 degrees gives a tiny negative
        // number and not 0.
        g_lightCosines[i] = (float)std::cos((float)(kLightAngles[i] * kDegreesToRadians));
    }
}

const float* LightCosines() {
    return g_lightCosines;
}

void ComputeFaceShade(float, float nx, float ny, float nz, int32_t* saturation, int32_t* value, bool direct) {
    const Document* doc = g_App.currentDocument;
    if (!saturation || !value || !doc || !doc->settings) {
        return;
    }
    const int32_t v = *value;
    const float b = doc->settings->AmbientLight;
    const float length = std::sqrt(nx * nx + ny * ny + nz * nz);
    const float px = (float)(nx / length * g_lightCosines[0]);
    const float py = (float)(ny / length * g_lightCosines[1]);
    const float pz = (float)(nz / length * g_lightCosines[2]);
    float d = px + py + pz;
    // Both sides of a face shade alike. The light is not a unit vector, so `d` can reach about
    // 1.32; the cap on the last line absorbs that.
    if (d < 0.0f) {
        d = -d;
    }
    int32_t lit = (int32_t)std::trunc((double)((float)v * d) + 0.5);
    const int32_t ambient = (int32_t)std::trunc(v * 0.6 + 0.5);
    if (!direct) {
        // A dim design darkens every face; a bright one lets the lit faces show their colour.
        const float t = (b - 0.5f) / 2.0f;
        // With ambient light 1, t is 0.25 and both g and the factor are 0.625: a value of 50000
        // with d = 0.8 has lit 40000 and ambient 30000, and becomes 25000. At ambient light 1.3 g
        // reaches 1, so the factor meets b without a jump.
        float g = t / 0.4f;
        if (g < 0.5f) {
            g = 0.5f;
        }
        const float factor = t < 0.4 ? b * g : b;
        lit = (int32_t)std::trunc((double)(lit > ambient ? lit : ambient) * factor);
    }
    *value = lit < v ? lit : v;
}

uint16_t GetMinChannel(const RGB16& rgb) {
    uint16_t m = rgb.Red < rgb.Green ? rgb.Red : rgb.Green;
    return m < rgb.Blue ? m : rgb.Blue;
}

uint16_t GetMaxChannel(const RGB16& rgb) {
    uint16_t m = rgb.Red > rgb.Green ? rgb.Red : rgb.Green;
    return m > rgb.Blue ? m : rgb.Blue;
}

void RgbToHsv(const RGB16* rgb, HSV16* hsv) {
    if (!rgb || !hsv) {
        return;
    }
    const uint16_t max = GetMaxChannel(*rgb);
    const uint16_t min = GetMinChannel(*rgb);
    const uint16_t delta = (uint16_t)(max - min);
    hsv->Value = max;
    hsv->Saturation = max == 0 ? 0 : (uint16_t)std::trunc((double)delta / max * 65535.0 + 0.5);
    // This also guards the divisions below: a delta of 1 under the largest max still rounds to
    // saturation 1, so delta is not 0 past here.
    if (hsv->Saturation == 0) {
        hsv->Hue = kNoHue;
        return;
    }
    const float rc = (float)(max - rgb->Red) / delta;
    const float gc = (float)(max - rgb->Green) / delta;
    const float bc = (float)(max - rgb->Blue) / delta;
    float h;
    if (rgb->Red == max) {
        // Red 40000, green 10000, blue 20000 gives 0.667 - 1, which is -20 degrees, wrapped to 340
        // and stored as 61894.
        h = bc - gc;
    } else if (rgb->Green == max) {
        h = 2.0f + rc - bc;
    } else {
        h = 4.0f + gc - rc;
    }
    h = h * 60.0f;
    if (h < 0.0f) {
        h = h + 360.0f;
    }
    hsv->Hue = (uint16_t)std::trunc(h * 182.04166666666666 + 0.5);
}

void HsvToRgb(const HSV16* hsv, RGB16* rgb) {
    if (!hsv || !rgb) {
        return;
    }
    const uint16_t value = hsv->Value;
    if (hsv->Saturation == 0) {
        rgb->Red = rgb->Green = rgb->Blue = value;
        return;
    }
    // Hues are whole degrees here: a stored hue keeps the colour it had when it was picked.
    uint16_t degrees = (uint16_t)std::trunc(hsv->Hue * 0.005493247882810712 + 0.5);
    // A hue of 65535 comes out as 360. Left so, it would be sextant 6 and fall into the last case,
    // giving magenta instead of red.
    if (degrees == 360) {
        degrees = 0;
    }
    const float x = degrees / 60.0f;
    const int sextant = (int)std::trunc(x);
    const float f = x - (float)sextant;
    const float s = (float)(hsv->Saturation / 65535.0);
    const float w = (float)(value / 65535.0);
    // p is the lowest channel; q falls and t rises across a sextant. Hue 340 degrees, saturation
    // 49151 and value 40000 have f = 0.667, so p is 10000, q is 20000 and the colour {40000,
    // 10000, 20000}.
    const uint16_t p = RoundedChannel(w * (1.0f - s));
    const uint16_t q = RoundedChannel(w * (1.0f - s * f));
    const uint16_t t = RoundedChannel(w * (1.0f - s * (1.0f - f)));
    switch (sextant) {
    case 0: *rgb = {value, t, p}; break;
    case 1: *rgb = {q, value, p}; break;
    case 2: *rgb = {p, value, t}; break;
    case 3: *rgb = {p, q, value}; break;
    case 4: *rgb = {t, p, value}; break;
    default: *rgb = {value, p, q}; break;
    }
}

void ColorToGray(const RGB16* source, RGB16* target) {
    if (!source || !target) {
        return;
    }
    const uint16_t g = (uint16_t)std::trunc(0.30 * source->Red + 0.59 * source->Green + 0.11 * source->Blue);
    target->Red = target->Green = target->Blue = g;
}
