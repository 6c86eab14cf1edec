// The picture styles: each a filter over the shaded picture.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "photorender/engine_scene.h"

namespace {

int Red(uint32_t c) { return (c >> 16) & 0xFF; }
int Green(uint32_t c) { return (c >> 8) & 0xFF; }
int Blue(uint32_t c) { return c & 0xFF; }
uint32_t Pack(int r, int g, int b) {
    r = std::min(std::max(r, 0), 255), g = std::min(std::max(g, 0), 255), b = std::min(std::max(b, 0), 255);
    return (uint32_t)(r << 16 | g << 8 | b);
}
int Luma(uint32_t c) {
    return (Red(c) * 299 + Green(c) * 587 + Blue(c) * 114) / 1000;
}

constexpr uint32_t kPaper = 0xFAF8F2;
constexpr uint32_t kInk = 0x202020;

// Dark lines where the brightness changes sharply, on paper.
void Contour(Picture* picture) {
    const Picture source = *picture;
    const int w = source.width, h = source.height;
    auto luma = [&](int x, int y) {
        return Luma(source.At(std::min(std::max(x, 0), w - 1), std::min(std::max(y, 0), h - 1)));
    };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int gx = luma(x + 1, y - 1) + 2 * luma(x + 1, y) + luma(x + 1, y + 1) - luma(x - 1, y - 1) -
                           2 * luma(x - 1, y) - luma(x - 1, y + 1);
            const int gy = luma(x - 1, y + 1) + 2 * luma(x, y + 1) + luma(x + 1, y + 1) - luma(x - 1, y - 1) -
                           2 * luma(x, y - 1) - luma(x + 1, y - 1);
            const float edge = std::min(std::sqrt((float)(gx * gx + gy * gy)) / 160.0f, 1.0f);
            const uint32_t c = source.At(x, y);
            // A faint wash of the colour keeps the areas readable between the lines.
            const int r = 250 - (250 - Red(c)) / 6, g = 248 - (248 - Green(c)) / 6, b = 242 - (242 - Blue(c)) / 6;
            picture->At(x, y) = Pack((int)(r * (1 - edge) + 32 * edge), (int)(g * (1 - edge) + 32 * edge),
                                     (int)(b * (1 - edge) + 32 * edge));
        }
    }
}

// Pen strokes whose number grows with darkness: one diagonal, then the other, then horizontals.
void Hatch(Picture* picture) {
    for (int y = 0; y < picture->height; ++y) {
        for (int x = 0; x < picture->width; ++x) {
            const int l = Luma(picture->At(x, y));
            bool ink = false;
            if (l < 200) ink = ink || (x + y) % 6 == 0;
            if (l < 140) ink = ink || (x - y + 6000) % 6 == 0;
            if (l < 80) ink = ink || y % 4 == 0;
            if (l < 35) ink = ink || x % 3 == 0;
            picture->At(x, y) = ink ? kInk : kPaper;
        }
    }
}

// Square tiles of the average colour with grout between them.
void Mosaic(Picture* picture) {
    const int tile = std::max(6, std::min(picture->width, picture->height) / 60);
    for (int ty = 0; ty < picture->height; ty += tile) {
        for (int tx = 0; tx < picture->width; tx += tile) {
            const int x1 = std::min(tx + tile, picture->width), y1 = std::min(ty + tile, picture->height);
            long r = 0, g = 0, b = 0, n = 0;
            for (int y = ty; y < y1; ++y) {
                for (int x = tx; x < x1; ++x) {
                    const uint32_t c = picture->At(x, y);
                    r += Red(c), g += Green(c), b += Blue(c), ++n;
                }
            }
            const uint32_t average = Pack((int)(r / n), (int)(g / n), (int)(b / n));
            for (int y = ty; y < y1; ++y) {
                for (int x = tx; x < x1; ++x) {
                    const bool grout = x == tx || y == ty;
                    picture->At(x, y) = grout ? 0x505050 : average;
                }
            }
        }
    }
}

// Each pixel takes the mean colour of the most common brightness level around it, which flattens
// areas into strokes of paint; the levels are few, so colours band like paint does.
void OilPainting(Picture* picture) {
    const Picture source = *picture;
    const int w = source.width, h = source.height, radius = 3, levels = 8;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            int count[levels] = {};
            long r[levels] = {}, g[levels] = {}, b[levels] = {};
            for (int dy = -radius; dy <= radius; ++dy) {
                const int yy = std::min(std::max(y + dy, 0), h - 1);
                for (int dx = -radius; dx <= radius; ++dx) {
                    const uint32_t c = source.At(std::min(std::max(x + dx, 0), w - 1), yy);
                    const int level = Luma(c) * levels / 256;
                    ++count[level], r[level] += Red(c), g[level] += Green(c), b[level] += Blue(c);
                }
            }
            const int best = (int)(std::max_element(count, count + levels) - count);
            const int q = 24; // banding step of the paint
            picture->At(x, y) = Pack((int)(r[best] / count[best]) / q * q + q / 2, (int)(g[best] / count[best]) / q * q + q / 2,
                                     (int)(b[best] / count[best]) / q * q + q / 2);
        }
    }
}

// Ink dots, more of them where the picture is darker, placed by a fixed scatter.
void Stipple(Picture* picture) {
    for (int y = 0; y < picture->height; ++y) {
        for (int x = 0; x < picture->width; ++x) {
            uint32_t hash = (uint32_t)x * 73856093u ^ (uint32_t)y * 19349663u;
            hash ^= hash >> 13;
            hash *= 0x5bd1e995u;
            hash ^= hash >> 15;
            const int threshold = (int)(hash & 0xFF);
            const int darkness = 255 - Luma(picture->At(x, y));
            picture->At(x, y) = darkness * 3 / 4 > threshold ? kInk : kPaper;
        }
    }
}

} // namespace

void ApplyRenderStyle(Picture* picture, int16_t style) {
    if (!picture || picture->pixels.empty()) {
        return;
    }
    switch (style) {
    case kRenderStyleContour: Contour(picture); break;
    case kRenderStyleHatch: Hatch(picture); break;
    case kRenderStyleMosaic: Mosaic(picture); break;
    case kRenderStyleOilPainting: OilPainting(picture); break;
    case kRenderStyleStipple: Stipple(picture); break;
    default: break;
    }
}
