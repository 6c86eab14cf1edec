// The raster side of the plan outline of a 3D object: boundary following, erasing, thinning.
#include "exchange/profile_trace.h"

#include <algorithm>
#include <cmath>

namespace {

// The eight neighbours, turning clockwise on screen (y grows downwards).
constexpr int kStepX[8] = {1, 1, 0, -1, -1, -1, 0, 1};
// Indices 0 to 7 run east, south-east, south, south-west, west, north-west, north, north-east.
// Adding 1 turns 45 degrees clockwise and adding 6, modulo 8, turns 90 degrees back, which the
// boundary walk relies on.
constexpr int kStepY[8] = {0, 1, 1, 1, 0, -1, -1, -1};
constexpr int kAbortPollPixels = 5000;
constexpr int kLeastScannedSide = 4;
constexpr int kLeastThinnedSide = 5;
constexpr double kPi = 3.14159265358979323846;

ProfilePixel Step(ProfilePixel p, int direction) {
    return {p.x + kStepX[direction], p.y + kStepY[direction]};
}

bool SamePixel(ProfilePixel a, ProfilePixel b) {
    return a.x == b.x && a.y == b.y;
}

// The clipping lets callers pass outline points or spans that leave the raster. The raster struct
// is const, but the pixels it points to are changed.
void PaintWhite(const ProfileRaster& raster, int32_t x, int32_t y) {
    if (x >= 0 && y >= 0 && x < raster.width && y < raster.height) {
        raster.pixels[(size_t)y * raster.stride + x] = kProfileWhite;
    }
}

} // namespace

bool IsProfileInk(const ProfileRaster& raster, int32_t x, int32_t y) {
    if (x < 0 || y < 0 || x >= raster.width || y >= raster.height) {
        return false;
    }
    // Only bits 16 to 23 are looked at: 0x00FF0000 counts as white, while 0x00FEFFFF is ink.
    return ((raster.pixels[(size_t)y * raster.stride + x] >> 16) & 0xFF) != 0xFF;
}

void FollowRegionBoundary(const ProfileRaster& raster, ProfilePixel start, size_t capacity,
                          std::vector<ProfilePixel>* points) {
    points->clear();
    if (capacity == 0) {
        return;
    }
    points->push_back(start);
    int direction = 0;
    int lastFound = 0;
    ProfilePixel last = start;
    ProfilePixel candidate = Step(start, 0);
    // Reaching the start pixel ends the walk, whether the outline has closed or the sweep below
    // has found no neighbour.
    while (!SamePixel(candidate, start)) {
        if (IsProfileInk(raster, candidate.x, candidate.y)) {
            // A comb of thin teeth can make the walk longer than the region's box has pixels; the
            // buffer is sized to the box, so the walk ends where the buffer does.
            if (points->size() >= capacity) {
                return;
            }
            points->push_back(candidate);
            last = candidate;
            // The next sweep begins 90 degrees counter-clockwise of the step just made, so the
            // walk hugs the region's edge. After a step east (0) it tries north (6) first, then 7,
            // 0, 1 and so on.
            direction = (direction + 6) % 8;
            lastFound = direction;
            candidate = Step(last, direction);
            continue;
        }
        direction = (direction + 1) % 8;
        // Coming back to the sweep's first direction means all eight neighbours were blank.
        // Setting the candidate to the start then ends the loop, so an isolated pixel yields one
        // point.
        candidate = direction == lastFound ? start : Step(last, direction);
    }
}

void EraseOutlineRegion(const ProfileRaster& raster, const std::vector<ProfilePixel>& points) {
    const size_t n = points.size();
    if (n == 0) {
        return;
    }
    const ProfileBox box = PointListBounds(points.data(), n);
    std::vector<std::pair<double, int>> crossings;
    for (int32_t y = std::max(box.top, 0); y <= std::min(box.bottom, raster.height - 1); ++y) {
        crossings.clear();
        for (size_t i = 0; i < n; ++i) {
            const ProfilePixel a = points[i];
            const ProfilePixel b = points[(i + 1) % n];
            if (a.y == b.y) {
                continue;
            }
            // Half-open in y so that a vertex shared by two edges counts once.
            const bool upward = a.y < b.y;
            const int32_t lo = upward ? a.y : b.y;
            const int32_t hi = upward ? b.y : a.y;
            if (y < lo || y >= hi) {
                continue;
            }
            // Horizontal edges were skipped above, so the divisor is never zero.
            const double t = (double)(y - a.y) / (b.y - a.y);
            crossings.push_back({a.x + t * (b.x - a.x), upward ? 1 : -1});
        }
        // Sorting by x lets the winding sum build up from left to right. For the square (2,2),
        // (5,2), (5,5), (2,5), row 3 gives (2, -1) and (5, +1): the sum is -1 between them, so
        // pixels 2 to 5 are painted.
        std::sort(crossings.begin(), crossings.end());
        int winding = 0;
        for (size_t i = 0; i + 1 < crossings.size(); ++i) {
            winding += crossings[i].second;
            if (winding == 0) {
                continue;
            }
            const int32_t from = (int32_t)std::ceil(crossings[i].first);
            const int32_t to = (int32_t)std::floor(crossings[i + 1].first);
            for (int32_t x = std::max(from, 0); x <= std::min(to, raster.width - 1); ++x) {
                PaintWhite(raster, x, y);
            }
        }
    }
    // The spans miss the lowest row, because edges are half-open in y, so the outline's own pixels
    // are painted separately.
    for (const ProfilePixel& p : points) {
        PaintWhite(raster, p.x, p.y);
    }
}

ProfileBox PointListBounds(const ProfilePixel* points, size_t count) {
    // The inverted start values let the first point set every side, provided coordinates stay
    // within -32000 to 32000.
    ProfileBox box = {32000, 32000, -32000, -32000};
    for (size_t i = 0; i < count; ++i) {
        box.left = std::min(box.left, points[i].x);
        box.top = std::min(box.top, points[i].y);
        box.right = std::max(box.right, points[i].x);
        box.bottom = std::max(box.bottom, points[i].y);
    }
    return box;
}

int32_t ThinningTolerance(const ProfileBox& box) {
    const int32_t side = std::min(box.right - box.left, box.bottom - box.top);
    // Adding 49 before the integer division rounds up: a shorter side of 120 gives 169 / 50 = 3.
    // Sides from 451 upwards reach the cap of 10.
    const int32_t t = (side + 49) / 50;
    return std::min(std::max(t, 1), 10);
}

bool PixelsCloserThan(ProfilePixel a, ProfilePixel b, int32_t t) {
    const double dx = a.x - b.x;
    const double dy = a.y - b.y;
    // With t = 1 only identical pixels pass, since distinct ones are at least 1 apart.
    return std::sqrt(dx * dx + dy * dy) < t;
}

bool PointsCloserThan(const float* a, const float* b, float t) {
    const double dx = a[0] - b[0];
    const double dy = a[1] - b[1];
    return std::sqrt(dx * dx + dy * dy) < t;
}

bool ArePlanPointsCollinear(const float* a, const float* b, const float* c, float tolerance) {
    const double first = std::atan2((double)b[1] - a[1], (double)b[0] - a[0]);
    const double second = std::atan2((double)c[1] - b[1], (double)c[0] - b[0]);
    double turn = std::fabs(second - first);
    // Directions either side of the -pi/pi cut are folded to the smaller angle: 3.1 and -3.1
    // differ by 6.2, which becomes about 0.08. A path that doubles back gives about pi and so is
    // not collinear.
    if (turn > kPi) {
        turn = 2 * kPi - turn;
    }
    return turn <= tolerance;
}

void ThinOutline(std::vector<ProfilePixel>* points, const PixelToPlan& toPlan) {
    std::vector<ProfilePixel>& p = *points;
    if (p.size() <= 2) {
        return;
    }
    const ProfileBox box = PointListBounds(p.data(), p.size());
    // These bounds are inclusive, so an outline spanning 6 pixel columns has a difference of 5 and
    // stays as traced.
    if (box.right - box.left <= kLeastThinnedSide || box.bottom - box.top <= kLeastThinnedSide) {
        return;
    }
    const int32_t t = ThinningTolerance(box);
    // Distance is measured from the last kept point, not between original neighbours: with t = 3,
    // a run at x = 0, 1, 2, 3 keeps 0 and 3. This comes before the straightness test because
    // neighbouring pixels differ in direction by multiples of 45 degrees, which would hide a
    // slightly slanted side.
    for (size_t i = 0; i + 2 < p.size(); ++i) {
        while (i + 1 < p.size() && PixelsCloserThan(p[i], p[i + 1], t)) {
            p.erase(p.begin() + (std::ptrdiff_t)(i + 1));
        }
    }
    if (p.size() <= 2) {
        return;
    }
    float a[2], b[2], c[2];
    for (size_t i = 0; i + 3 < p.size(); ++i) {
        while (i + 2 < p.size()) {
            toPlan(p[i], a);
            toPlan(p[i + 1], b);
            toPlan(p[i + 2], c);
            if (!ArePlanPointsCollinear(a, b, c)) {
                break;
            }
            // Point i stays as the anchor while the middle point goes, so a long straight run
            // collapses in one pass of the outer loop.
            p.erase(p.begin() + (std::ptrdiff_t)(i + 1));
        }
    }
    // The outline is closed: the walk ends one step short of its start, and that seam would keep a
    // point in the middle of a straight side.
    while (p.size() > 3) {
        toPlan(p[p.size() - 2], a);
        toPlan(p[p.size() - 1], b);
        toPlan(p[0], c);
        if (!ArePlanPointsCollinear(a, b, c)) {
            break;
        }
        p.pop_back();
    }
    // Now the first point is the middle one; dropping it moves the outline's start to the next
    // point.
    while (p.size() > 3) {
        toPlan(p[p.size() - 1], a);
        toPlan(p[0], b);
        toPlan(p[1], c);
        if (!ArePlanPointsCollinear(a, b, c)) {
            break;
        }
        p.erase(p.begin());
    }
}

bool ScanProfileRegions(const ProfileRaster& raster, const ProfileBox& box, const std::function<bool()>& pollAbort,
                        const OutlineSink& onOutline) {
    const int32_t w = box.right - box.left;
    const int32_t h = box.bottom - box.top;
    // An empty box (32000 / -32000) gives negative sides and also leaves here, before the sides
    // are converted to size_t. It counts as a completed scan.
    if (w <= kLeastScannedSide || h <= kLeastScannedSide) {
        return true;
    }
    const size_t capacity = (size_t)w * (size_t)h;
    std::vector<ProfilePixel> points;
    // This limits only the initial allocation; the vector can still grow up to `capacity`.
    points.reserve(std::min<size_t>(capacity, 65536));
    for (int32_t x = box.left; x < box.right; ++x) {
        for (int32_t y = box.top; y < box.bottom; ++y) {
            // The poll falls where (x + 1) * (y + 1) is a multiple of 5000, such as x = 49, y =
            // 99. The added 1 keeps row 0 and column 0 from giving zero at every pixel. An empty
            // `pollAbort` means no polling.
            if (((int64_t)(x + 1) * (y + 1)) % kAbortPollPixels == 0 && pollAbort && pollAbort()) {
                // Outlines already handed over stay with the sink, and their regions stay erased
                // from the raster.
                return false;
            }
            if (!IsProfileInk(raster, x, y)) {
                continue;
            }
            FollowRegionBoundary(raster, {x, y}, capacity, &points);
            if (points.size() > 1) {
                // Erasing must precede the sink, which may thin the points, and it keeps later
                // columns from tracing the same region again.
                EraseOutlineRegion(raster, points);
                onOutline(points);
            }
            // One start per column: a region lower down is met from a later column, if it extends
            // there, once the one above has been erased.
            break;
        }
    }
    return true;
}
