// The measured ends of a segment's length label.
#include "plan/label_placement.h"

#include "core/design_settings.h"
#include "core/object_kinds.h"
#include "core/path_points.h"
#include "core/plan_object.h"
#include "core/plan_units.h"
#include "core/plane_geometry.h"

namespace {

constexpr float kQuarterTurn = 1.57079632679f;
// The probes that tell a neighbour's side lie this far either side of the segment's middle.
constexpr float kProbeDistance = 100.0f;

} // namespace

void ComputeLabelPlacement(const PlanObject* obj, const PathPoint* start, const PathPoint* end, float* ax,
                           float* ay, float* bx, float* by) {
    if (!obj || !start || !end || !ax || !ay || !bx || !by) {
        return;
    }
    *ax = start->X;
    *ay = start->Y;
    *bx = end->X;
    *by = end->Y;
    const DesignSettings* settings = CurrentDesignSettings();
    // The wall panel's "Dimension Wall Surfaces" and "Flip Wall Dimensions" flags of the segment.
    if (obj->Kind != ObjectKind::Wall || !settings || start->SegmentOption == 0) {
        return;
    }
    const float half = PlanUnitsToDisplay(obj->LineWidth, settings, false) / 2.0f;
    float length = 0.0f;
    const float angle = VectorAngleAndLength(start->X, start->Y, end->X, end->Y, &length);
    const float mx = (start->X + end->X) / 2.0f, my = (start->Y + end->Y) / 2.0f;
    float dx = 0.0f, dy = 0.0f;
    PolarOffset(angle - kQuarterTurn, kProbeDistance, &dx, &dy);
    const float minusX = mx + dx, minusY = my + dy;
    PolarOffset(angle + kQuarterTurn, kProbeDistance, &dx, &dy);
    const float plusX = mx + dx, plusY = my + dy;
    float ox = 0.0f, oy = 0.0f;
    PolarOffset(angle, half, &ox, &oy);
    // A neighbour counts as near when it lies on the side of the plus probe.
    auto onPlusSide = [&](const PathPoint* n) {
        return Distance2D(n->X, n->Y, plusX, plusY) < Distance2D(n->X, n->Y, minusX, minusY);
    };
    const bool flipped = start->SegmentOption2 != 0;
    const PathPoint* before = start->Prev;
    if (!before && obj->Closed) {
        before = LastPathPoint(obj);
    }
    const PathPoint* after = end->Next;
    if (!after && obj->Closed) {
        after = obj->FirstPoint;
    }
    if (before && before != end) {
        const float sign = onPlusSide(before) != flipped ? 1.0f : -1.0f;
        *ax = start->X + sign * ox;
        *ay = start->Y + sign * oy;
    }
    if (after && after != start) {
        const float sign = onPlusSide(after) != flipped ? -1.0f : 1.0f;
        *bx = end->X + sign * ox;
        *by = end->Y + sign * oy;
    }
}
