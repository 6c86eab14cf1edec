// The arc sampler as the oval tools need it until the plan drawing work brings its own
// (PENDING.md): a temporary arc object walked point by point.
#include "plan/arc_sampling_pending.h"

#include "core/path_points.h"
#include "core/plan_object.h"
#include "core/shape_constructors.h"
#include "plan/plan_primitives.h"

// Builds a temporary arc object, copies its linked points into the caller's arrays and frees it
// again. *count is settled before the walk, so each array that is given must hold 3 * *count
// floats; null arrays are skipped. Nothing in the result points into the arc once it is freed.
void SampleArcPoints(HDC dc, const float* rect, float startAngle, float sweep, int16_t plane, float fixed,
                     float* positions, float* curveA, float* curveB, uint8_t draw, int32_t* count, uint8_t dropLast,
                     float maxStep) {
    if (!dc || !rect || !count) {
        if (count) {
            *count = 0;
        }
        return;
    }
    *count = 0;
    if (sweep > -0.00001f && sweep < 0.00001f) {
        sweep = 1.0f;
    }
    PlanObject* arc = CreateArcObject(rect[1], rect[0], rect[3], rect[2], startAngle, sweep, fixed, plane, maxStep);
    if (!arc) {
        return;
    }
    *count = dropLast ? arc->PointCount - 1 : arc->PointCount;
    int32_t i = 0;
    for (const PathPoint* p = arc->FirstPoint; p; p = p->Next) {
        // The count was already lowered, so the closing point must not be written: an arc of 5
        // points fills records 0 to 3.
        if (!p->Next && dropLast) {
            break;
        }
        if (positions) {
            positions[3 * i] = p->X;
            positions[3 * i + 1] = p->Height;
            positions[3 * i + 2] = p->Y;
        }
        for (int axis = 0; axis < 3; ++axis) {
            if (curveA) {
                curveA[3 * i + axis] = p->ControlA[axis];
            }
            if (curveB) {
                curveB[3 * i + axis] = p->ControlB[axis];
            }
        }
        // The span into a dropped last point is still drawn, so a closed oval shows no gap.
        if (draw && p->Next) {
            DrawOutlineSegment(dc, arc, p, p->Next, 1, nullptr);
        }
        ++i;
    }
    FreePlanObject(arc);
}
