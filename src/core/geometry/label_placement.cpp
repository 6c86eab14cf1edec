// The measured ends of a segment's length: its points, or for walls dimensioned to their surfaces,
// the faces the neighbouring walls meet.
#include "core/geometry/label_placement.h"

#include "core/geometry/angles.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"

namespace {

// How far either side of the segment's middle the two side probes lie.
constexpr float kProbeDistance = 100.0f;

struct Probe {
    float x, y;
};

// Whether the neighbour lies on the segment's +90 degree side: strictly nearer to that side's
// probe than to the other's.
bool LiesOnPositiveSide(const PathPoint* neighbour, const Probe& positive, const Probe& negative) {
    return Distance2D(neighbour->X, neighbour->Y, positive.x, positive.y) <
           Distance2D(neighbour->X, neighbour->Y, negative.x, negative.y);
}

} // namespace

void ComputeLabelPlacement(const PlanObject* obj, const PathPoint* start, const PathPoint* end, float* ax, float* ay,
                           float* bx, float* by) {
    if (!start || !end || !ax || !ay || !bx || !by) {
        return;
    }
    *ax = start->X, *ay = start->Y;
    *bx = end->X, *by = end->Y;
    // A wall point's SegmentOption asks for the segment to be measured between the wall surfaces,
    // its SegmentOption2 for the dimensions to go on the -90 degree side.
    if (!obj || obj->Kind != ObjectKind::Wall || start->SegmentOption == 0) {
        return;
    }
    const float half = PlanUnitsToDisplay(obj->LineWidth, CurrentDesignSettings(), false) / 2.0f;
    float length;
    const float theta = VectorAngleAndLength(start->X, start->Y, end->X, end->Y, &length);
    const float mx = (start->X + end->X) / 2.0f, my = (start->Y + end->Y) / 2.0f;
    float dx, dy;
    PolarOffset(theta - kQuarterTurnF, kProbeDistance, &dx, &dy);
    const Probe negative = {mx + dx, my + dy};
    PolarOffset(theta + kQuarterTurnF, kProbeDistance, &dx, &dy);
    const Probe positive = {mx + dx, my + dy};
    float ox, oy;
    PolarOffset(theta, half, &ox, &oy);
    const bool flipped = start->SegmentOption2 != 0;

    const PathPoint* before = start->Prev ? start->Prev : (obj->Closed ? LastPathPoint(obj) : nullptr);
    const PathPoint* after = end->Next ? end->Next : (obj->Closed ? obj->FirstPoint : nullptr);
    // A closed wall of two points has no neighbour beyond either end: its wrap leads back to them.
    if (before && before != end) {
        const float sign = LiesOnPositiveSide(before, positive, negative) != flipped ? 1.0f : -1.0f;
        *ax = start->X + sign * ox, *ay = start->Y + sign * oy;
    }
    if (after && after != start) {
        const float sign = LiesOnPositiveSide(after, positive, negative) != flipped ? -1.0f : 1.0f;
        *bx = end->X + sign * ox, *by = end->Y + sign * oy;
    }
}
