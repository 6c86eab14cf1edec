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
            // Gentle gradients (shading, fog) draw nothing; only real edges do.
            const float edge = std::min(std::max(std::sqrt((float)(gx * gx + gy * gy)) - 40.0f, 0.0f) / 120.0f, 1.0f);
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
            if (l < 175) ink = ink || (x + y) % 6 == 0;
            if (l < 125) ink = ink || (x - y + 6000) % 6 == 0;
            if (l < 75) ink = ink || y % 4 == 0;
            if (l < 35) ink = ink || x % 3 == 0;
            picture->At(x, y) = ink ? kInk : kPaper;
        }
    }
}

// Square tiles of the average colour, set in grout of a darker shade of the same colour.
void Mosaic(Picture* picture) {
    const int tile = std::max(8, std::min(picture->width, picture->height) / 40);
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
            const int ar = (int)(r / n), ag = (int)(g / n), ab = (int)(b / n);
            const uint32_t average = Pack(ar, ag, ab), grout = Pack(ar * 2 / 5 + 40, ag * 2 / 5 + 40, ab * 2 / 5 + 40);
            for (int y = ty; y < y1; ++y) {
                for (int x = tx; x < x1; ++x) {
                    picture->At(x, y) = x == tx || y == ty ? grout : average;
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
            const float r0 = (float)r[best] / count[best], g0 = (float)g[best] / count[best], b0 = (float)b[best] / count[best];
            // Brightness in a few steps, hue kept, and the relief of brush strokes that run one way
            // in each small patch.
            const float l = std::max((r0 * 299 + g0 * 587 + b0 * 114) / 1000.0f, 1.0f);
            const float stepped = std::floor(l / 20.0f) * 20.0f + 10.0f;
            uint32_t patch = (uint32_t)(x / 6) * 2654435761u ^ (uint32_t)(y / 6) * 40503u;
            patch ^= patch >> 11;
            const int along = (patch & 1) ? x + y : x - y;
            const float relief = 1.0f + 0.07f * std::sin(along * 1.3f + (float)(patch % 7));
            const float k = stepped / l * relief;
            picture->At(x, y) = Pack((int)(r0 * k), (int)(g0 * k), (int)(b0 * k));
        }
    }
}

// Ink dots on a scattered grid, each as large as the picture is dark around it; light areas stay
// bare paper.
void Stipple(Picture* picture) {
    const Picture source = *picture;
    const int cell = 4;
    for (int y = 0; y < picture->height; ++y) {
        for (int x = 0; x < picture->width; ++x) {
            picture->At(x, y) = kPaper;
        }
    }
    for (int cy = 0; cy < picture->height; cy += cell) {
        for (int cx = 0; cx < picture->width; cx += cell) {
            uint32_t hash = (uint32_t)cx * 73856093u ^ (uint32_t)cy * 19349663u;
            hash ^= hash >> 13;
            hash *= 0x5bd1e995u;
            hash ^= hash >> 15;
            const float fx = cx + (hash & 0xFF) / 256.0f * cell, fy = cy + ((hash >> 8) & 0xFF) / 256.0f * cell;
            const int sx = std::min((int)fx, picture->width - 1), sy = std::min((int)fy, picture->height - 1);
            const float dark = std::max(0, 215 - Luma(source.At(sx, sy))) / 215.0f;
            const float radius = std::sqrt(dark) * cell * 0.62f;
            if (radius < 0.35f) {
                continue;
            }
            for (int y = (int)(fy - radius); y <= (int)(fy + radius); ++y) {
                for (int x = (int)(fx - radius); x <= (int)(fx + radius); ++x) {
                    if (x >= 0 && y >= 0 && x < picture->width && y < picture->height &&
                        (x + 0.5f - fx) * (x + 0.5f - fx) + (y + 0.5f - fy) * (y + 0.5f - fy) <= radius * radius) {
                        picture->At(x, y) = kInk;
                    }
                }
            }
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
