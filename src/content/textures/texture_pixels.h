// The small pixel operations a texture picture goes through before it is handed to OpenGL:
// widening 24-bit pixels to 32 bits with an alpha, keying pure black, and clearing the border.
#pragma once
#include <cstdint>

// A new block of width x height pixels of four bytes (red, green, blue, alpha): the colours of
// `rgb` (three bytes a pixel, no row gaps) with alpha = opacity x 255 truncated (1.0 gives 255).
// The caller frees it with FreeRecord; `rgb` is not freed. Null for null pixels, a size that is
// not positive or too large, or when memory is short.
uint8_t* RgbToRgba(const uint8_t* rgb, float opacity, int32_t width, int32_t height);

// Sets the alpha of every pixel whose red, green and blue are all 0 to opacity x 255 truncated;
// other pixels keep theirs. In place; nothing for null pixels or a size that is not positive.
void SetAlphaForBlack(uint8_t* rgba, float opacity, int32_t width, int32_t height);

// Sets all four bytes of every pixel of the first and the last row, and of the first and the last
// pixel of every other row, to 0, so that a clamped texture fades out at its edge. In place.
void ClearImageBorder(uint8_t* rgba, int32_t width, int32_t height);
