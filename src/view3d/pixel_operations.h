// Pixel operations applied to a picture before it becomes an OpenGL texture.
#pragma once
#include <cstdint>

// A new block of width x height pixels R, G, B, A from the R, G, B pixels, every alpha set to
// alpha x 255 truncated (alpha 1.0 gives 255). The caller frees it with FreeRecord and keeps its
// RGB pixels; null when memory is short or an argument is missing.
uint8_t* RgbToRgba(const uint8_t* pixels, float alpha, int32_t width, int32_t height);

// In an RGBA block, sets the alpha of every pixel whose red, green and blue are all 0 to
// alpha x 255 truncated; other pixels keep theirs.
void SetAlphaForBlack(uint8_t* pixels, float alpha, int32_t width, int32_t height);
