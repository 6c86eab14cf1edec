// Tinting texture pictures between the design's two ramp colours.
#include "view3d/textures/texture_tint.h"

#include <cmath>

#include "core/app/app_state.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"

namespace {

// Recolours pixels in place: each pixel's luminance becomes a fraction t, which picks a colour
// between ForegroundColor (t = 0) and BackgroundColor (t = 1). The entry points below differ only
// in pixel count, stride and keepBlack. Without pixels or design settings nothing is written, and
// with stride 4 the fourth byte is left alone.
void Tint(uint8_t* pixels, int32_t count, int stride, bool keepBlack) {
    const Document* doc = g_App.currentDocument;
    if (!pixels || !doc || !doc->settings) {
        return;
    }
    const DesignSettings* s = doc->settings;
    const RGB16& a = s->ForegroundColor;
    const RGB16& b = s->BackgroundColor;
    // Equals AmbientLight / 2.5, so a light of 1.0 gives 0.4, or 0.2 once keepBlack halves it.
    double lift = 1.0 - (2.5 - s->AmbientLight) / 2.5;
    if (keepBlack) {
        lift /= 2.0;
    }
    const double from[3] = {(double)a.Red, (double)a.Green, (double)a.Blue};
    const double span[3] = {(double)b.Red - a.Red, (double)b.Green - a.Green, (double)b.Blue - a.Blue};
    for (int32_t i = 0; i < count; i++) {
        uint8_t* p = pixels + (size_t)i * stride;
        if (keepBlack && p[0] == 0 && p[1] == 0 && p[2] == 0) {
            continue;
        }
        const double luminance = 0.3 * p[0] + 0.59 * p[1] + 0.11 * p[2];
        const double t = (luminance + (255.0 - luminance) * lift) / 255.0;
        for (int c = 0; c < 3; c++) {
            // Dividing by 257 brings 16-bit channels down to 8 bits: 65535 becomes 255.
            p[c] = (uint8_t)((uint32_t)std::trunc(from[c] + span[c] * t) / 257);
        }
    }
}

} // namespace

void TintRgbForStyle(uint8_t* pixels) {
    Tint(pixels, kTintedLibrarySide * kTintedLibrarySide, 3, false);
}

void TintRgbForStyleKeepBlack(uint8_t* pixels) {
    Tint(pixels, kTintedLibrarySide * kTintedLibrarySide, 3, true);
}

void TintRgbaForStyle(uint8_t* pixels) {
    Tint(pixels, kTintedCustomSide * kTintedCustomSide, 4, true);
}
