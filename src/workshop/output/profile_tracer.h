// Outlines of a picture: the boundary of every drawn region of a pixel grid, followed pixel by
// pixel, then thinned and straightened into the few points a plan outline needs.
#pragma once
#include <windows.h>

#include <cstdint>
#include <vector>

namespace workshop {

// A picture as drawn or not drawn pixels (x to the right, y downwards).
struct InkGrid {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> ink;   // 1 where something was drawn
    bool At(int32_t x, int32_t y) const {
        return x >= 0 && y >= 0 && x < width && y < height && ink[static_cast<size_t>(y) * width + x] != 0;
    }
};

// The bounds of a point list: smallest and largest x and y, from 32000 and -32000.
struct PointListBounds {
    int32_t left, top, right, bottom;
};
PointListBounds GetPointListBounds(const std::vector<POINT>& points);

// Whether two points lie closer than the tolerance.
bool ArePointsCloser(const POINT& a, const POINT& b, float tolerance);
bool ArePointsCloserF(float ax, float az, float bx, float bz, float tolerance);

// Turns a pixel of the picture into the design's x and z.
using PixelToDesign = void (*)(int32_t x, int32_t y, float* designX, float* designZ);

// Whether the steps a to b and b to c run on in one direction in the design's x-z plane (within
// 0.001 radians).
bool IsStraightContinuation(const POINT& a, const POINT& b, const POINT& c, PixelToDesign toDesign);

// Follows the boundary of the region holding `start` (8 neighbours), clockwise on the screen; at
// most `limit` points.
std::vector<POINT> FollowOutline(const InkGrid& grid, POINT start, size_t limit);

// Every region of the area (columns left to right, each top to bottom) as one outline; each region
// traced is removed from the grid with everything its outline encloses, so a hole gets no outline
// of its own. A region of a single pixel gives an outline of one point. `escape`, asked every
// 5000 pixels, stops the scan when it answers true (`aborted` is then set).
std::vector<std::vector<POINT>> TraceRegions(InkGrid* grid, const RECT& area, bool (*escape)(), bool* aborted);

// Drops every point closer than the tolerance to the point before it (the outline's
// bounding-box size / 50, 1 to 10), when the outline is wider and higher than 5 pixels.
void ThinOutline(std::vector<POINT>* points);

// Drops the middle point of every three that run on in one direction.
void StraightenOutline(std::vector<POINT>* points, PixelToDesign toDesign);

} // namespace workshop
