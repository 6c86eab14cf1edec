// The stairway walk: step places along a stairway's path, one step depth apart.
#include "building/stairs_decks/stairway_walk.h"

#include "building/stairs_decks/stairway_fields.h"
#include "core/geometry/curves.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"

namespace {

// Pieces of a path segment per curve segment of the design.
constexpr int32_t kPiecesPerCurveSegment = 6;
constexpr int32_t kPiecesWithoutSettings = 10;
// The walk samples a little past the segment's end so that accumulated steps of t still reach it.
constexpr float kLastParameter = 1.01f;

bool WalkEnded(const StepWalker* walker, float totalRise) {
    return walker->placementsLeft <= 0 || !(walker->climbedHeight < totalRise);
}

} // namespace

bool InitStepWalker(StepWalker* walker, PlanObject* stairway) {
    const DesignSettings* settings = CurrentDesignSettings();
    if (!walker || !stairway || !settings || stairway->Kind != ObjectKind::Stairway) {
        return false;
    }
    *walker = StepWalker{};
    walker->spacing = PlanUnitsToDisplay(StairStepDepth(stairway), settings, false);
    walker->distance = walker->spacing;
    walker->riser = PlanUnitsToDisplay(StairStepHeight(stairway), settings, false);
    walker->placementsLeft = kMaxStairwayPlacements;
    return true;
}

void WalkStairwaySegment(PlanObject* stairway, const PathPoint* a, const PathPoint* b, StepWalker* walker,
                         float totalRise) {
    if (!stairway || !a || !b || !walker) {
        return;
    }
    const int32_t pieces =
        CurrentDesignSettings() ? CurveSegmentCount() * kPiecesPerCurveSegment : kPiecesWithoutSettings;
    const float step = 1.0f / (float)pieces;
    float previous[3] = {a->X, a->Height, a->Y};
    // t grows in single precision; the last piece ends on B itself, and the curve is never
    // evaluated past its end point.
    for (float t = step; t <= kLastParameter; t += step) {
        if (WalkEnded(walker, totalRise)) {
            return;
        }
        walker->lastPieceOfSegment = t + step > kLastParameter;
        const float at = walker->lastPieceOfSegment || t > 1.0f ? 1.0f : t;
        float point[3];
        EvaluateCurvePoint(a, b, at, &point[0], &point[1], &point[2]);
        PlaceStepsAlongPiece(previous[0], previous[1], previous[2], point[0], point[1], point[2], walker, stairway,
                             totalRise);
        previous[0] = point[0];
        previous[1] = point[1];
        previous[2] = point[2];
    }
}

void PlaceStepsAlongPiece(float x0, float h0, float y0, float x1, float h1, float y1, StepWalker* walker,
                          PlanObject* stairway, float totalRise) {
    (void)h1;
    if (!walker || !walker->handler || !(walker->spacing > 0.0f)) {
        return;
    }
    float length = 0.0f;
    const float direction = VectorAngleAndLength(x0, y0, x1, y1, &length);
    float x = x0;
    float y = y0;
    while (length > 0.0f) {
        if (WalkEnded(walker, totalRise)) {
            return;
        }
        if (walker->climbedHeight + walker->riser > totalRise) {
            walker->lastStep = true;
        }
        const float need = walker->spacing - walker->distance;
        if (need > length) {
            walker->distance += length;
            return;
        }
        float dx = 0.0f;
        float dy = 0.0f;
        PolarOffset(direction, need, &dx, &dy);
        x += dx;
        y += dy;
        walker->placementsLeft--;
        walker->placed = true;
        walker->distance = 0.0f;
        // Every step stands at the height of its piece's start; its own height is the climb.
        walker->handler(walker, stairway, x, h0, y, direction);
        length -= need;
    }
}
