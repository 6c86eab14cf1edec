// Even-odd point-in-polygon tests on float and integer vertices, and the winding pixel test.
#include "core/geometry/point_in_polygon.h"

#include <cmath>

// Three tests walk the polygon edge by edge, closing it from last vertex to first, and keep no
// state between calls. The two even-odd tests count the edges at or to the right of the point and
// return the parity; the winding test adds signed crossings in a probe instead.
int PointInPolygon(const float* point, const float* vertices, int32_t count) {
    if (!point || !vertices || count < 1) {
        return 0;
    }
    const float px = point[0], py = point[1];
    int crossings = 0;
    for (int32_t i = 0; i < count; i++) {
        const float* p1 = vertices + 2 * i;
        const float* p2 = vertices + 2 * ((i + 1) % count);
        const float minY = p1[1] < p2[1] ? p1[1] : p2[1], maxY = p1[1] < p2[1] ? p2[1] : p1[1];
        const float maxX = p1[0] < p2[0] ? p2[0] : p1[0];
        // Excluding the lower end and including the upper one counts a vertex once where the
        // outline passes through it, and zero or two times at a peak, so parity holds. Unequal y
        // values also keep the division below from zero.
        if (py > minY && py <= maxY && px <= maxX && p1[1] != p2[1]) {
            if (p1[0] == p2[0] || px <= (py - p1[1]) * (p2[0] - p1[0]) / (p2[1] - p1[1]) + p1[0]) {
                crossings++;
            }
        }
    }
    return crossings & 1;
}

int16_t PointInPolygonI(const int32_t* point, const int32_t* vertices, int32_t count) {
    if (!point || !vertices || count < 1) {
        return 0;
    }
    int crossings = 0;
    for (int32_t i = 0; i < count; i++) {
        const int32_t* a = vertices + 2 * (i == 0 ? count - 1 : i - 1);
        const int32_t* b = vertices + 2 * i;
        if (EdgeCrosses(point[0], point[1], a[0], a[1], b[0], b[1], [&] {
                const double x = a[0] + (double)(point[1] - a[1]) * (b[0] - a[0]) / (double)(b[1] - a[1]);
                // A crossing at 2.5 becomes 3, so a point at x = 3 still counts.
                return std::trunc(x + 0.5);
            })) {
            crossings++;
        }
    }
    return (int16_t)(crossings & 1);
}

void WindingPixelProbe::AddEdge(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    if (y1 == y2) {
        return;
    }
    const bool down = y1 < y2;
    const int64_t topX = down ? x1 : x2, topY = down ? y1 : y2;
    const int64_t bottomX = down ? x2 : x1, bottomY = down ? y2 : y1;
    // Half-open at the bottom, so a vertex joining two downward edges is counted once.
    if (y_ < topY || y_ >= bottomY) {
        return;
    }
    // The crossing, topX + (y - topY) * (bottomX - topX) / rise, rounded up, is at most x exactly
    // when the crossing itself is: compared in whole numbers, times the rise.
    const int64_t rise = bottomY - topY;
    // For (0, 0)-(3, 2) at y = 1 this asks 3 <= 2x: x = 1 fails, x = 2 passes.
    if (topX * rise + (y_ - topY) * (bottomX - topX) <= (int64_t)x_ * rise) {
        winding_ += down ? 1 : -1;
    }
}

bool PixelInWindingRegion(const int32_t* point, const int32_t* vertices, int32_t count) {
    if (!point || !vertices || count < 1) {
        return false;
    }
    WindingPixelProbe probe(point[0], point[1]);
    for (int32_t i = 0; i < count; i++) {
        const int32_t* a = vertices + 2 * (i == 0 ? count - 1 : i - 1);
        const int32_t* b = vertices + 2 * i;
        // Order is free, as the probe only sums; a two-vertex polygon adds its edge both ways and
        // cancels to 0.
        probe.AddEdge(a[0], a[1], b[0], b[1]);
    }
    return probe.Holds();
}
