// Colour conversions on 16-bit channels shared by the panes, palettes, plan fills and 3D shading:
// RGB to hue, saturation and value and back, and the smallest and largest channel of a colour.
#pragma once
#include <cstdint>

#include "core/base/rgb16.h"

// Hue 0 to 65535 for 0 to 360 degrees (65535 also marks a grey, which has no hue); saturation
// and value 0 to 65535 for 0 to 1, the value being the largest RGB channel.
struct HSV16 {
    uint16_t hue;
    uint16_t saturation;
    uint16_t value;
};

constexpr uint16_t kNoHue = 0xFFFF;

// Nothing when a pointer is null. Converting back quantises the hue to whole degrees.
void RgbToHsv(const RGB16* rgb, HSV16* hsv);
void HsvToRgb(const HSV16* hsv, RGB16* rgb);

// The target's three channels become trunc(0.30 R + 0.59 G + 0.11 B) of the source; the two may
// be the same record. Nothing when a pointer is null.
void ColorToGray(const RGB16* source, RGB16* target);

// The smallest and largest of the three channels.
uint16_t GetMinChannel(const RGB16* rgb);
uint16_t GetMaxChannel(const RGB16* rgb);
