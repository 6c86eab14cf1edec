// Plan segment crossing tests.
#include "core/geometry/segment_crossing.h"

#include <algorithm>

#include "core/geometry/plane_geometry.h"

namespace {

// Decides whether two plan segments cross, with the cheapest check first: SegmentsIntersect
// compares the bare boxes, then intersects the two lines, and last asks whether the meeting point
// lies in both grown boxes.
constexpr float kBoxReach = 2.0f;
constexpr float kFarCoordinate = 30000.0f;

// Taking min and max makes the box independent of the segment's direction. From (10, 0) to (0, 0)
// it spans x -2 to 12 and y -2 to 2, so a level segment still has a box with some height.
bool InGrownBox(const float* a, const float* b, const float* q) {
    return q[0] >= std::min(a[0], b[0]) - kBoxReach && q[0] <= std::max(a[0], b[0]) + kBoxReach &&
           q[1] >= std::min(a[1], b[1]) - kBoxReach && q[1] <= std::max(a[1], b[1]) + kBoxReach;
}

} // namespace

bool SegmentBoxesOverlap(const float* p1, const float* p2, const float* p3, const float* p4) {
    return std::max(p1[0], p2[0]) >= std::min(p3[0], p4[0]) && std::max(p3[0], p4[0]) >= std::min(p1[0], p2[0]) &&
           std::max(p1[1], p2[1]) >= std::min(p3[1], p4[1]) && std::max(p3[1], p4[1]) >= std::min(p1[1], p2[1]);
}

bool PointInSegmentBoxes(const float* p1, const float* p2, const float* p3, const float* p4, const float* q) {
    return InGrownBox(p1, p2, q) && InGrownBox(p3, p4, q);
}

bool SegmentsIntersect(const float* p1, const float* p2, const float* p3, const float* p4) {
    if (!SegmentBoxesOverlap(p1, p2, p3, p4)) {
        return false;
    }
    float q[2] = {kNoIntersection, kNoIntersection};
    IntersectLines(p1[0], p1[1], p2[0], p2[1], p3[0], p3[1], p4[0], p4[1], &q[0], &q[1]);
    return q[0] < kFarCoordinate && q[1] < kFarCoordinate && PointInSegmentBoxes(p1, p2, p3, p4, q);
}
