// Tracing the outlines of the dark regions of a 32-bit raster: an 8-neighbour boundary follower,
// the scan that finds each region once and erases it, and the thinning of the traced points.
// Nothing here draws or knows the design; the raster is plain memory the caller owns.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

// A top-down raster of 32-bit pixels (blue, green, red, unused bytes, as a DIB section holds them);
// `stride` counts pixels per row. A pixel is ink when its red byte is not 255.
struct ProfileRaster {
    uint32_t* pixels;
    int32_t width;
    int32_t height;
    int32_t stride;
};

struct ProfilePixel {
    int32_t x;
    int32_t y;
};

// A box of pixels: left and top inclusive, right and bottom exclusive. Empty: 32000 / -32000.
struct ProfileBox {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};

constexpr uint32_t kProfileWhite = 0x00FFFFFF;
constexpr uint32_t kProfileBlack = 0x00000000;

// False for pixels outside the raster, which count as white.
bool IsProfileInk(const ProfileRaster& raster, int32_t x, int32_t y);

// Follows the boundary of the region that `start` belongs to (start is its leftmost-topmost ink
// pixel as the scan meets it), clockwise on screen, appending the pixels met to `points` (start
// first). At most `capacity` points are kept: a region whose walk would need more ends there.
void FollowRegionBoundary(const ProfileRaster& raster, ProfilePixel start, size_t capacity,
                          std::vector<ProfilePixel>* points);

// Paints the polygon of the outline white: every pixel whose centre lies inside (non-zero winding)
// and every outline pixel itself, clipped to the raster.
void EraseOutlineRegion(const ProfileRaster& raster, const std::vector<ProfilePixel>& points);

// The box of the points (right and bottom inclusive here, as a box of points); empty for none.
ProfileBox PointListBounds(const ProfilePixel* points, size_t count);

// The pixel spacing below which thinning drops points: the smaller box side / 50 rounded up,
// kept within 1 to 10.
int32_t ThinningTolerance(const ProfileBox& box);

// Tests of the thinning. Pixel distance strictly below t; plan points within 1.5-like spacing;
// three plan points whose two directions differ by at most `tolerance` radians.
bool PixelsCloserThan(ProfilePixel a, ProfilePixel b, int32_t t);
bool PointsCloserThan(const float* a, const float* b, float t);
bool ArePlanPointsCollinear(const float* a, const float* b, const float* c, float tolerance = 0.001f);

// Drops points that crowd their predecessor and middle points of straight runs, across the seam
// where the closed outline starts too. `toPlan` gives
// the plan point (x, y) of a pixel. Nothing for outlines of two points or less, or whose box is
// 5 pixels or less either way.
using PixelToPlan = std::function<void(ProfilePixel, float* planXY)>;
void ThinOutline(std::vector<ProfilePixel>* points, const PixelToPlan& toPlan);

// Scans the box column by column, top to bottom. Each ink pixel met starts a region: its boundary
// is followed, erased when it has more than one point, and handed to `onOutline` (which may thin
// and keep it); then the scan goes on with the next column. `pollAbort` is asked every 5000
// pixels; when it answers true the scan stops and the call returns false. Boxes of 4 pixels or
// less either way are not scanned. The trace buffer holds at most width x height points of the box.
using OutlineSink = std::function<void(std::vector<ProfilePixel>& points)>;
bool ScanProfileRegions(const ProfileRaster& raster, const ProfileBox& box, const std::function<bool()>& pollAbort,
                        const OutlineSink& onOutline);
