// Pixel operations on decoded texture pictures.
#include "content/textures/texture_pixels.h"

#include <cstring>

#include "core/base/memory.h"

namespace {

// Pixels of a picture whose four-byte block stays addressable; 0 when the size makes no picture.
size_t PixelCount(int32_t width, int32_t height) {
    // The signed test comes before the casts, because a negative size turned into size_t would
    // become a huge count.
    if (width <= 0 || height <= 0) {
        return 0;
    }
    const size_t count = (size_t)width * (size_t)height;
    // The limit keeps the callers' `count * 4` from wrapping. Both refusals give 0, so callers
    // need only one test.
    return count > (SIZE_MAX / 4) ? 0 : count;
}

// opacity x 255, truncated; opacities outside 0 to 1 are held at the ends so a byte results.
uint8_t AlphaByte(float opacity) {
    float value = opacity * 255.0f;
    // Written as a negated comparison so that a NaN opacity also ends here as 0.
    if (!(value > 0.0f)) {
        return 0;
    }
    // Clamped before the cast, since converting a float beyond a byte's range is undefined.
    // Opacity 0.5 gives 127.5 and so 127.
    return value >= 255.0f ? 255 : (uint8_t)value;
}

} // namespace

uint8_t* RgbToRgba(const uint8_t* rgb, float opacity, int32_t width, int32_t height) {
    const size_t count = PixelCount(width, height);
    if (!rgb || count == 0) {
        return nullptr;
    }
    uint8_t* rgba = static_cast<uint8_t*>(AllocRecord(count * 4, "TextureRgba"));
    if (!rgba) {
        return nullptr;
    }
    const uint8_t alpha = AlphaByte(opacity);
    // Source and target advance by different steps: pixel 2 is read from bytes 6 to 8 and written
    // to bytes 8 to 11.
    for (size_t i = 0; i < count; i++) {
        rgba[4 * i] = rgb[3 * i];
        rgba[4 * i + 1] = rgb[3 * i + 1];
        rgba[4 * i + 2] = rgb[3 * i + 2];
        rgba[4 * i + 3] = alpha;
    }
    return rgba;
}

void SetAlphaForBlack(uint8_t* rgba, float opacity, int32_t width, int32_t height) {
    const size_t count = PixelCount(width, height);
    if (!rgba) {
        return;
    }
    const uint8_t alpha = AlphaByte(opacity);
    // A refused size has count 0, so the loop does not run and needs no test of its own.
    for (size_t i = 0; i < count; i++) {
        uint8_t* pixel = rgba + 4 * i;
        if (pixel[0] == 0 && pixel[1] == 0 && pixel[2] == 0) {
            pixel[3] = alpha;
        }
    }
}

void ClearImageBorder(uint8_t* rgba, int32_t width, int32_t height) {
    if (!rgba || PixelCount(width, height) == 0) {
        return;
    }
    const size_t rowBytes = (size_t)width * 4;
    memset(rgba, 0, rowBytes);
    memset(rgba + (size_t)(height - 1) * rowBytes, 0, rowBytes);
    // Heights 1 and 2 have no rows between the two cleared above, so the loop is skipped; at
    // height 1 both calls cleared the same row.
    for (int32_t row = 1; row < height - 1; row++) {
        uint8_t* line = rgba + (size_t)row * rowBytes;
        memset(line, 0, 4);
        memset(line + rowBytes - 4, 0, 4);
    }
}
