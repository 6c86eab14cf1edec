// Palette references of surfaces: ids -1999 to -1001 stand for an entry of the active palette.
#include "core/needs_materials.h"

bool IsPaletteRef(int32_t id) {
    return id >= -1999 && id <= -1001;
}

// The design palettes are not read yet, so every entry is missing.
int32_t ResolvePaletteTexture(int32_t id) {
    (void)id;
    return 0;
}

COLORREF ResolvePaletteColor(int32_t id) {
    (void)id;
    return RGB(255, 255, 255);
}

void ResolvePaletteTextureScale(int32_t id, int16_t* scales) {
    (void)id;
    if (scales) {
        scales[0] = 100;
        scales[1] = 100;
    }
}
