// Face shading and grey conversion. The arithmetic keeps to single precision where stored
// pictures depend on it (the light cosines), so that colours come out the same as in designs made
// before.
#include "view3d/drawing/colour_shading.h"

#include <cmath>

#include "core/app/app_state.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"

namespace {

constexpr double kDegreesToRadians = 0.017453292519943295;
constexpr float kLightAngles[3] = {90.0f, 150.0f, 0.0f};

float g_lightCosines[3] = {0.0f, 0.0f, 0.0f};

} // namespace

void UpdateLightDirection() {
    for (int i = 0; i < 3; i++) {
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
    if (d < 0.0f) {
        d = -d;
    }
    int32_t lit = (int32_t)std::trunc((double)((float)v * d) + 0.5);
    const int32_t ambient = (int32_t)std::trunc(v * 0.6 + 0.5);
    if (!direct) {
        // A dim design darkens every face; a bright one lets the lit faces show their colour.
        const float t = (b - 0.5f) / 2.0f;
        float g = t / 0.4f;
        if (g < 0.5f) {
            g = 0.5f;
        }
        const float factor = t < 0.4 ? b * g : b;
        lit = (int32_t)std::trunc((double)(lit > ambient ? lit : ambient) * factor);
    }
    *value = lit < v ? lit : v;
}
