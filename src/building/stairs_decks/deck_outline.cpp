// Curved deck sides replaced by straight pieces.
#include "building/stairs_decks/deck_outline.h"

#include "core/geometry/curves.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"

namespace {

// The segment code of the points a flattened curve leaves.
constexpr int16_t kFlattenedSegmentKind = 9;

} // namespace

// Puts points on the curve at equal steps of its parameter and then makes the side straight: 4
// pieces add points at 0.25, 0.5 and 0.75. A setting below 2 still gives 2 pieces, with one point
// at 0.5.
void SubdivideCurvedEdge(PlanObject* obj, PathPoint* p, PathPoint* q) {
    const DesignSettings* settings = CurrentDesignSettings();
    if (!obj || !p || !q || !settings || IsStraightSpan(p, q)) {
        return;
    }
    const int32_t pieces = settings->CurveSegments < 2 ? 2 : settings->CurveSegments;
    // The new points take over the start point's flags except the post, so no posts are added
    // along the curve.
    const int32_t flags = p->SegmentFlags & ~kDeckPointPost;
    const float railingHeight = DeckRailingHeight(p);
    PathPoint* after = p;
    for (int32_t k = 1; k < pieces; k++) {
        float x = 0.0f;
        float height = 0.0f;
        float y = 0.0f;
        EvaluateCurvePoint(p, q, (float)k / (float)pieces, &x, &height, &y);
        PathPoint* point = CreatePathPoint(kFlattenedSegmentKind, 0, 0, nullptr, x, height, y, nullptr, nullptr, obj);
        // A point that cannot be made is left out; the side then has fewer pieces.
        if (!point) {
            continue;
        }
        point->SegmentFlags = flags;
        SetDeckRailingHeight(point, railingHeight);
        InsertPathPointAfter(point, obj, after);
        after = point;
    }
    // Cleared only after the loop, since each point is computed from these handles. p's ControlA
    // and q's ControlB belong to the neighbouring sides and stay.
    for (int axis = 0; axis < 3; axis++) {
        p->ControlB[axis] = 0.0f;
        q->ControlA[axis] = 0.0f;
    }
}

void SubdivideCurvedEdges(PlanObject* obj) {
    if (!obj || !obj->FirstPoint) {
        return;
    }
    // The points a side gains are not walked again: the walk goes on from the side's end.
    PathPoint* p = obj->FirstPoint;
    while (p->Next) {
        PathPoint* q = p->Next;
        SubdivideCurvedEdge(obj, p, q);
        p = q;
    }
    // p is now the last point, so the closing side's new points go at the end of the list. A lone
    // point has no closing side.
    if (obj->Closed && p != obj->FirstPoint) {
        SubdivideCurvedEdge(obj, p, obj->FirstPoint);
    }
}

// The exact comparison with 0 fits the zeros that SubdivideCurvedEdge writes. obj must not be
// null.
bool HasCurveHandle(const PlanObject* obj) {
    for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        for (int axis = 0; axis < 3; axis++) {
            if (p->ControlA[axis] != 0.0f || p->ControlB[axis] != 0.0f) {
                return true;
            }
        }
    }
    return false;
}
