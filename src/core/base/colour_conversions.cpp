// RGB and HSV on 16-bit channels. The single-precision steps and the rounding points are kept as
// they are because stored colours (palettes, lightened pane colours) depend on them bit for bit.
#include "core/base/colour_conversions.h"

#include <cmath>

namespace {

// Takes a channel from 0 to 1 and rounds to the nearest step by adding a half before truncating,
// so 0.5 gives 32768.
uint16_t RoundChannel(float c) {
    return static_cast<uint16_t>(std::trunc(c * 65535.0 + 0.5));
}

} // namespace

// The pointer is not tested here; RgbToHsv checks it before calling.
uint16_t GetMinChannel(const RGB16* rgb) {
    uint16_t m = rgb->Red;
    if (rgb->Green < m) {
        m = rgb->Green;
    }
    if (rgb->Blue < m) {
        m = rgb->Blue;
    }
    return m;
}

uint16_t GetMaxChannel(const RGB16* rgb) {
    uint16_t m = rgb->Red;
    if (rgb->Green > m) {
        m = rgb->Green;
    }
    if (rgb->Blue > m) {
        m = rgb->Blue;
    }
    return m;
}

void RgbToHsv(const RGB16* rgb, HSV16* hsv) {
    if (!rgb || !hsv) {
        return;
    }
    const uint16_t max = GetMaxChannel(rgb);
    const uint16_t min = GetMinChannel(rgb);
    const uint16_t delta = static_cast<uint16_t>(max - min);
    hsv->value = max;
    // Black has a maximum of 0 and would divide by zero, so it is given saturation 0 directly.
    hsv->saturation = max == 0 ? 0 : static_cast<uint16_t>(std::trunc(static_cast<double>(delta) / max * 65535.0 + 0.5));
    // Any difference between channels gives a saturation of at least 1, as max is at most 65535.
    // Past this return delta is therefore not zero and the divisions below are defined.
    if (hsv->saturation == 0) {
        hsv->hue = kNoHue;
        return;
    }
    const float rc = static_cast<float>(max - rgb->Red) / delta;
    const float gc = static_cast<float>(max - rgb->Green) / delta;
    const float bc = static_cast<float>(max - rgb->Blue) / delta;
    float h;
    // The largest channel picks the base of the hue in units of 60 degrees. Pure blue has rc 1, gc
    // 1 and bc 0, so h is 4, then 240 degrees, stored as 43690.
    if (rgb->Red == max) {
        h = bc - gc;
    } else if (rgb->Green == max) {
        h = 2.0f + rc - bc;
    } else {
        h = 4.0f + gc - rc;
    }
    h = h * 60.0f;
    // Red as maximum with more blue than green gives a negative angle: full red and blue without
    // green gives -60, which becomes 300.
    if (h < 0.0f) {
        h = h + 360.0f;
    }
    hsv->hue = static_cast<uint16_t>(std::trunc(h * 182.04166666666666 + 0.5));
}

void HsvToRgb(const HSV16* hsv, RGB16* rgb) {
    if (!hsv || !rgb) {
        return;
    }
    if (hsv->saturation == 0) {
        rgb->Red = rgb->Green = rgb->Blue = hsv->value;
        return;
    }
    uint16_t degrees = static_cast<uint16_t>(std::trunc(hsv->hue * 0.005493247882810712 + 0.5));
    // Hues near 65535 round up to 360. Without the wrap the sextant would be 6, and the default
    // case would turn a saturated red into magenta.
    if (degrees == 360) {
        degrees = 0;
    }
    const float x = degrees / 60.0f;
    const int sextant = static_cast<int>(x);
    const float f = x - static_cast<float>(sextant);
    const float s = static_cast<float>(hsv->saturation / 65535.0);
    const float w = static_cast<float>(hsv->value / 65535.0);
    const uint16_t v = hsv->value;
    const uint16_t p = RoundChannel(w * (1.0f - s));
    const uint16_t q = RoundChannel(w * (1.0f - s * f));
    const uint16_t t = RoundChannel(w * (1.0f - s * (1.0f - f)));
    // v is the largest channel, p the smallest, q falls and t rises within the sextant. At 240
    // degrees f is 0, so t equals p and case 4 gives pure blue at full saturation.
    switch (sextant) {
    case 0: *rgb = {v, t, p}; break;
    case 1: *rgb = {q, v, p}; break;
    case 2: *rgb = {p, v, t}; break;
    case 3: *rgb = {p, q, v}; break;
    case 4: *rgb = {t, p, v}; break;
    default: *rgb = {v, p, q}; break;
    }
}

void ColorToGray(const RGB16* source, RGB16* target) {
    if (!source || !target) {
        return;
    }
    // All three source channels are read before the target is written, which is what lets both be
    // the same record.
    const uint16_t g = (uint16_t)std::trunc(0.30 * source->Red + 0.59 * source->Green + 0.11 * source->Blue);
    target->Red = target->Green = target->Blue = g;
}
