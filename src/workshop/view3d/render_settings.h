// The settings the 3D view reads, under the names its drawing uses. Several of them sit in fields of
// the settings block that the block itself names by their place only; the names here say what the
// view takes them for.
#pragma once
#include <cstdint>

#include "workshop/settings/settings_record.h"

namespace workshop {

constexpr int16_t kDisplayOutlines = 1;
constexpr int16_t kDisplaySurfaces = 2;

// Rendering styles.
constexpr int16_t kStyleWireFrame = 1;
constexpr int16_t kStyleTrensaLines = 2;
constexpr int16_t kStyleGrey = 3;
constexpr int16_t kStyleTrensaFill = 4;
constexpr int16_t kStyleShaded = 6;
constexpr int16_t kStyleTrensa = 7;

inline int16_t DisplayMode(const DesignSettings* s) {
    return s->viewMode;
}

// Subdivisions of a curved segment or patch side; a stored value below 1 counts as 1, so a curve
// never loses its vertices.
inline int32_t CurveQuality(const DesignSettings* s) {
    return s->curveQuality3D < 1 ? 1 : s->curveQuality3D;
}

inline bool TrensaOn(const DesignSettings* s) {
    return s->trensaStyle != 0;
}

// The see-through fill's alpha (128 in a new design).
inline uint8_t TrensaOpacity(const DesignSettings* s) {
    return static_cast<uint8_t>(s->viewSetting3DB);
}

// The factor on texture repeats other than 1 and -1 (1.0 in a new design).
inline float TextureRepeatFactor(const DesignSettings* s) {
    return s->reserved352 == 0.0f ? 1.0f : s->reserved352;
}

// The light's angles to the x, y and z axes in degrees (90, 90, 0 in a new design: the light
// shines along the view direction).
inline void LightAngles(const DesignSettings* s, float* angles) {
    angles[0] = s->lightAngleA;
    angles[1] = s->lightAngleB;
    angles[2] = s->gridOffset;
}

} // namespace workshop
