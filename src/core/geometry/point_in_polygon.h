// Even-odd tests of a point against a polygon, by counting the edges a ray to the left crosses. A
// point on an edge of the smaller coordinate counts as outside, on the larger as inside, so two
// polygons that share an edge never both hold a point on it. And the winding test of a whole pixel
// against a polygon region as the window system fills one.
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

// Whether a whole pixel lies in the region the window system makes of an integer polygon with the
// winding fill, worked out edge by edge without making the region. A scanline meets an edge from
// the edge's upper end up to, not including, its lower end; along it a pixel is inside from an
// edge's crossing rounded up to, not including, the next's where the winding goes back to 0. So a
// pixel on a left or upper edge is in, one on a right or lower edge out, and horizontal edges and
// polygons without area hold nothing.
class WindingPixelProbe {
public:
    WindingPixelProbe(int32_t x, int32_t y) : x_(x), y_(y) {}
    // The edge from (x1, y1) to (x2, y2); every edge of the polygon once, the closing one too.
    void AddEdge(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    bool Holds() const { return winding_ != 0; }

private:
    int32_t x_, y_;
    int32_t winding_ = 0;
};

// The probe over a polygon of `count` (x, y) pairs; false for a null point or polygon.
bool PixelInWindingRegion(const int32_t* point, const int32_t* vertices, int32_t count);
