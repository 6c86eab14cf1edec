// Even-odd tests of a point against a polygon, by counting the edges a ray to the left crosses. A
// point on an edge of the smaller coordinate counts as outside, on the larger as inside, so two
// polygons that share an edge never both hold a point on it.
#pragma once
#include <cstdint>

// The crossing rule every test shares: the edge (x1, y1)-(x2, y2) counts when the point lies level
// with it (above its lower end, at most its upper end) and left of it; `crossingX` gives the
// edge's abscissa at the point's level when that has to be compared.
template <typename Crossing>
bool EdgeCrosses(double px, double py, double x1, double y1, double x2, double y2, Crossing crossingX) {
    const double low = y1 < y2 ? y1 : y2, high = y1 < y2 ? y2 : y1;
    if (!(py > low && py <= high && px <= (x1 > x2 ? x1 : x2) && y1 != y2)) {
        return false;
    }
    return x1 == x2 || px <= crossingX();
}

// 1 when the point (x, y) lies inside the polygon of `count` (x, y) pairs, else 0; 0 for a null
// point or polygon. The float form; the integer form rounds each crossing abscissa half up before
// it compares it, as screen polygons are whole pixels.
int PointInPolygon(const float* point, const float* vertices, int32_t count);
int16_t PointInPolygonI(const int32_t* point, const int32_t* vertices, int32_t count);
