// Conversion of texture pictures to RGBA and transparency of their pure black.
#include "view3d/pixel_operations.h"

#include "core/memory.h"

namespace {

// Truncates rather than rounds, so 0.5 gives 127. Nothing clamps the product, so alpha must lie
// within 0 to 1.
uint8_t AlphaByte(float alpha) {
    return (uint8_t)(int)(alpha * 255.0f);
}

} // namespace

uint8_t* RgbToRgba(const uint8_t* pixels, float alpha, int32_t width, int32_t height) {
    if (!pixels || width <= 0 || height <= 0) {
        return nullptr;
    }
    // Widened before multiplying, so a large picture cannot overflow 32-bit arithmetic; the check
    // above keeps negative sizes out of the cast.
    const size_t count = (size_t)width * (size_t)height;
    uint8_t* rgba = static_cast<uint8_t*>(AllocRecord(count * 4, "RGBA pixels"));
    if (!rgba) {
        return nullptr;
    }
    const uint8_t a = AlphaByte(alpha);
    // Rows must be packed without padding: pixel 2 is read from bytes 6 to 8 and written to bytes
    // 8 to 11.
    for (size_t i = 0; i < count; i++) {
        rgba[i * 4] = pixels[i * 3];
        rgba[i * 4 + 1] = pixels[i * 3 + 1];
        rgba[i * 4 + 2] = pixels[i * 3 + 2];
        rgba[i * 4 + 3] = a;
    }
    return rgba;
}

void SetAlphaForBlack(uint8_t* pixels, float alpha, int32_t width, int32_t height) {
    if (!pixels || width <= 0 || height <= 0) {
        return;
    }
    const size_t count = (size_t)width * (size_t)height;
    const uint8_t a = AlphaByte(alpha);
    for (size_t i = 0; i < count; i++) {
        uint8_t* pixel = pixels + i * 4;
        // Only exact black matches; a pixel of 1, 0, 0 keeps its alpha.
        if (pixel[0] == 0 && pixel[1] == 0 && pixel[2] == 0) {
            pixel[3] = a;
        }
    }
}
