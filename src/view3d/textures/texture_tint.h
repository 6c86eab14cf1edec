// The two-colour tint of texture pictures for the styles that show the design in two colours (the
// fill passes of the Trensa style): each pixel's luminance picks a point on the ramp from the
// design's Trensa colour (black) to its background colour (white), lifted toward the white end by
// the design's ambient light.
#pragma once
#include <cstdint>

constexpr int32_t kTintedLibrarySide = 256;   // library pictures and plant billboards
constexpr int32_t kTintedCustomSide = 512;    // custom textures and picture panels

// 256 x 256 RGB pixels, every pixel tinted.
void TintRgbForStyle(uint8_t* pixels);
// 256 x 256 RGB pixels; pure black stays black (it keys transparency) and the lift is halved.
void TintRgbForStyleKeepBlack(uint8_t* pixels);
// 512 x 512 RGBA pixels; pure black stays, half lift, alpha untouched.
void TintRgbaForStyle(uint8_t* pixels);
