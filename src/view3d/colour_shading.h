// The colour arithmetic every part of the program shades and recolours with: the fixed light of
// the 3D view and the face-shading rule that lowers a face colour's value by its angle to that
// light, conversion between RGB and HSV on 16-bit channels, and conversion to grey. No OpenGL
// lighting is used anywhere: the 3D view shades on the CPU with these.
#pragma once
#include <cstdint>

#include "core/rgb16.h"

// Hue 0..65535 for 0..360 degrees (65535 also marks a grey, which has no hue), saturation and
// value 0..65535 for 0..1; the value is the largest RGB channel.
struct HSV16 {
    uint16_t Hue;
    uint16_t Saturation;
    uint16_t Value;
};

// The hue a grey gets.
constexpr uint16_t kNoHue = 0xFFFF;

// Recomputes the cosines of the three light angles (90, 150 and 0 degrees, fixed), which the face
// shading reads. Called before the 3D view draws after the light may have changed.
void UpdateLightDirection();

// The light cosines UpdateLightDirection keeps (about 0, -0.866 and 1; not a unit vector).
const float* LightCosines();

// Lowers *value (0..65535) by the angle between the face normal (nx, ny, nz) and the light, with
// the current design's ambient brightness; never raises it. `direct` leaves out the ambient floor
// and the brightness factor. `scale` is not used; *saturation must be given and is not changed.
// Nothing when either pointer is null or no design with settings is open.
void ComputeFaceShade(float scale, float nx, float ny, float nz, int32_t* saturation, int32_t* value, bool direct);

// Nothing when a pointer is null.
void RgbToHsv(const RGB16* rgb, HSV16* hsv);
void HsvToRgb(const HSV16* hsv, RGB16* rgb);

// The target's three channels become trunc(0.30 R + 0.59 G + 0.11 B) of the source; the two may
// be the same record. Nothing when a pointer is null.
void ColorToGray(const RGB16* source, RGB16* target);

uint16_t GetMinChannel(const RGB16& rgb);
uint16_t GetMaxChannel(const RGB16& rgb);
