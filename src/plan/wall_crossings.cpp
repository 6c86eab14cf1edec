// The nearest crossing of a line with the walls of a floor.
#include "plan/wall_crossings.h"

#include "core/layers.h"
#include "core/object_kinds.h"
#include "core/path_points.h"
#include "core/plan_object.h"
#include "core/plane_geometry.h"

namespace {

constexpr float kReachBeyondEnd = 20.0f;
// Start value of the nearest distance; a crossing this far away or further is never taken.
constexpr float kNoneYet = 32000.0f;
constexpr float kInsideSegment = 1.0f;

// Points are compared by address, not by position, so another segment with the same coordinates is
// still tested. With either skip point null nothing is skipped.
bool IsSkipped(const PathPoint* a, const PathPoint* b, const PathPoint* skipA, const PathPoint* skipB) {
    if (!skipA || !skipB) {
        return false;
    }
    return (a == skipA && b == skipB) || (a == skipB && b == skipA);
}

} // namespace

float FindNearestWallCrossing(const float* from, const float* to, const Layer* layer, const PathPoint* skipA,
                              const PathPoint* skipB, float* x, float* y, const PlanObject** wall) {
    if (!from || !to || !layer) {
        return -1.0f;
    }
    const float length = Distance2D(from[0], from[1], to[0], to[1]);
    const float reach = length + kReachBeyondEnd;
    float best = kNoneYet;
    bool found = false;
    for (const PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
        if (obj->Kind != ObjectKind::Wall) {
            continue;
        }
        for (const PathPoint* a = obj->FirstPoint; a; a = a->Next) {
            // The last point pairs with the first only in a closed wall, and a wall of one point
            // is kept from pairing with itself.
            const PathPoint* b = a->Next ? a->Next : (obj->Closed && a != obj->FirstPoint ? obj->FirstPoint : nullptr);
            if (!b) {
                break;
            }
            if (IsSkipped(a, b, skipA, skipB)) {
                continue;
            }
            float cx, cy;
            IntersectLines(from[0], from[1], to[0], to[1], a->X, a->Y, b->X, b->Y, &cx, &cy);
            const float fromStart = Distance2D(from[0], from[1], cx, cy);
            // The crossing is that of two endless lines, so distances bound it. From (0,0) to
            // (100,0), a crossing at x = 115 passes (115 <= 120, 15 <= 100), while one at x = -10
            // fails, being 110 from the far end. On a tie the earlier segment stays.
            if (fromStart > reach || Distance2D(to[0], to[1], cx, cy) > length || fromStart >= best) {
                continue;
            }
            const float span = Distance2D(a->X, a->Y, b->X, b->Y) - kInsideSegment;
            // On a segment 50 long both distances must be under 49: 25 passes, 49.5 is too near
            // the end and 60 lies past it. Segments of length 2 or less can therefore never be
            // hit.
            if (Distance2D(a->X, a->Y, cx, cy) >= span || Distance2D(b->X, b->Y, cx, cy) >= span) {
                continue;
            }
            best = fromStart;
            found = true;
            if (x) {
                *x = cx;
            }
            if (y) {
                *y = cy;
            }
            if (wall) {
                *wall = obj;
            }
        }
    }
    return found ? best : -1.0f;
}
