// Object snaps: a point pressed on the 2D profile moves onto a feature of the shape under the
// cursor (an end point, a segment's middle, the shape's centre or corner, the crossing of two
// segments, a point on a segment). The profile is edited seen from above, so the snaps write the
// design x and z; y keeps the caller's value unless a mode says otherwise.
#pragma once
#include <cstdint>

namespace workshop {

struct Layer;
struct SnapHit;

// Snap modes: the snap pane's buttons.
constexpr int16_t kSnapNone = 500;
constexpr int16_t kSnapEndpoint = 501;
constexpr int16_t kSnapSegmentCentre = 502;
constexpr int16_t kSnapObjectCentre = 503;
constexpr int16_t kSnapObjectCorner = 504;
constexpr int16_t kSnapIntersection = 505;
constexpr int16_t kSnapOnSegment = 506;
// Two more modes a snap button can hold, with a value the user gives when choosing them (the
// segment-offset distance and the on-segment percentage); no object snap acts for them.
constexpr int16_t kSnapSegmentOffset = 507;
constexpr int16_t kSnapSegmentPercentage = 508;
// The last of the seven modes Tab steps through.
constexpr int16_t kLastCycledSnap = kSnapOnSegment;

// The snap point of `mode` for a hit at surface point (x, y) into the outs, which hold the point
// computed from the cursor; false, changing nothing, when the mode finds no feature. The
// intersection takes its second shape from `second` (a search with the hit ordinal 2).
bool SnapPoint(const SnapHit* hit, int x, int y, int16_t mode, const Layer* first, float* outX, float* outY,
               float* outZ, const SnapHit* second);

} // namespace workshop
