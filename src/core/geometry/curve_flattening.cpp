// Curve flattening: curved spans replaced by straight ones through points on the curve.
#include "core/geometry/curve_flattening.h"

#include "core/geometry/curves.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"

// Turns each curved span of an outline into a chain of short straight ones. The object walk hands
// over neighbouring points in pairs; the span function computes the cubic between them, inserts
// points along it and then zeroes the tangents that made the span curved. Straight spans are left
// untouched.
uint8_t MarkFlattenedObjects = 0;

namespace {

constexpr int16_t kFlattenedSegmentKind = 9;
constexpr int32_t kFlattenedFlags = 0x1 | 0x2;

// A span is shaped by the outgoing tangent of its start and the incoming one of its end. The other
// two vectors at these points belong to the neighbouring spans.
bool IsCurvedSpan(const PathPoint* p, const PathPoint* n) {
    for (int axis = 0; axis < 3; axis++) {
        if (p->ControlB[axis] != 0.0f || n->ControlA[axis] != 0.0f) {
            return true;
        }
    }
    return false;
}

} // namespace

void FlattenCurveSpan(PlanObject* obj, PathPoint* p, PathPoint* n) {
    const DesignSettings* settings = CurrentDesignSettings();
    if (!obj || !p || !n || !settings || !IsCurvedSpan(p, n)) {
        return;
    }
    if (MarkFlattenedObjects) {
        obj->AccentColour.Red = 1;
    }
    // At least two pieces are made, so at least one point is inserted. With 8 pieces there are 7
    // new points, at t = 1/8 to 7/8; the ends stay where they are.
    const int32_t pieces = settings->CurveSegments < 2 ? 2 : settings->CurveSegments;
    // The span's cubic per coordinate, from p with p's outgoing tangent to n with n's incoming one.
    float coefficients[3][4];
    const float starts[3] = {p->X, p->Height, p->Y};
    const float ends[3] = {n->X, n->Height, n->Y};
    for (int axis = 0; axis < 3; axis++) {
        HermiteCoefficients(starts[axis], p->ControlB[axis], ends[axis], n->ControlA[axis], &coefficients[axis][0],
                            &coefficients[axis][1], &coefficients[axis][2], &coefficients[axis][3]);
    }
    const float step = 1.0f / (float)pieces;
    float t = step;
    PathPoint* after = p;
    for (int32_t i = 1; i < pieces; i++) {
        const float t2 = t * t;
        const float t3 = t2 * t;
        float position[3];
        for (int axis = 0; axis < 3; axis++) {
            const float* c = coefficients[axis];
            position[axis] = EvalCubic(c[0], c[1], c[2], c[3], t, t2, t3);
        }
        PathPoint* point = CreatePathPoint(kFlattenedSegmentKind, 0, 0, nullptr, position[0], position[1], position[2],
                                           nullptr, nullptr, obj);
        if (point) {
            point->SegmentFlags |= kFlattenedFlags;
            InsertPathPointAfter(point, obj, after);
            // The next point goes behind this one, which keeps the chain in curve order. If no
            // point was created, the chain continues from the previous one.
            after = point;
        }
        t += step;
    }
    p->SegmentKind = kFlattenedSegmentKind;
    p->SegmentFlags |= kFlattenedFlags;
    // The tangents may be cleared only now, as the coefficients were computed from them.
    for (int axis = 0; axis < 3; axis++) {
        p->ControlB[axis] = 0.0f;
        n->ControlA[axis] = 0.0f;
    }
}

void FlattenObjectCurves(PlanObject* obj) {
    if (!obj || !obj->FirstPoint) {
        return;
    }
    // The points inserted into a span are not visited again: the walk goes on from its end.
    PathPoint* p = obj->FirstPoint;
    PathPoint* last = p;
    while (p->Next) {
        // The end of the span is fetched before flattening, because the insertion changes p->Next.
        PathPoint* n = p->Next;
        FlattenCurveSpan(obj, p, n);
        p = n;
        last = n;
    }
    // The closing span runs from the last original point to the first, so its new points are added
    // at the end of the list.
    if (obj->Closed) {
        FlattenCurveSpan(obj, last, obj->FirstPoint);
    }
}
