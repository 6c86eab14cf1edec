// The facing of a solid from its first three points.
#include "workshop/edit/shape_facing.h"

#include "workshop/model/records.h"
#include "workshop/view/camera.h"

namespace workshop {

namespace {

// The z component of (p1 - p0) x (p2 - p0) for three (x, y) pairs.
float NormalZ(const float p0[2], const float p1[2], const float p2[2]) {
    // With y up, (0,0), (1,0), (0,1) give 1*1 - 0*0 = 1, a counter-clockwise turn; swapping the
    // last two gives -1, and points in one line give 0.
    return (p1[0] - p0[0]) * (p2[1] - p0[1]) - (p1[1] - p0[1]) * (p2[0] - p0[0]);
}

// Follows the list from its head and stops at the first null, so `out` holds three usable points
// only when this returns true.
bool FirstThreePoints(const PlanObject* shape, const PathPoint* out[3]) {
    out[0] = shape->firstPoint;
    out[1] = out[0] ? out[0]->next : nullptr;
    out[2] = out[1] ? out[1]->next : nullptr;
    return out[2] != nullptr;
}

} // namespace

bool ComputeShapeFacing(PlanObject* shape, bool markNegative) {
    const PathPoint* p[3];
    if (!shape || !FirstThreePoints(shape, p)) {
        return true;
    }
    const float a[2] = {p[0]->x, p[0]->y};
    const float b[2] = {p[1]->x, p[1]->y};
    const float c[2] = {p[2]->x, p[2]->y};
    // Zero is not above the limit, so three points in one line count as +1.
    if (NormalZ(a, b, c) > 0.0f) {
        if (markNegative) {
            shape->facing = -1;
        }
        return false;
    }
    shape->facing = 1;
    return true;
}

void UpdateShapeFacing(PlanObject* shape) {
    if (!shape) {
        return;
    }
    const PathPoint* p[3];
    // The list is walked last, and `p` is read only once it has succeeded.
    if (shape->capped && shape->closed && shape->pointCount > 2 && shape->pointRows > 1 && FirstThreePoints(shape, p)) {
        float projected[3][3];
        for (int i = 0; i < 3; i++) {
            projected[i][0] = p[i]->x;
            projected[i][1] = p[i]->y;
            projected[i][2] = p[i]->z;
            // Projection overwrites its arguments, so it works on copies and the shape keeps its
            // own coordinates.
            ProjectPoint(&projected[i][0], &projected[i][1], &projected[i][2], true);
        }
        shape->facing = NormalZ(projected[0], projected[1], projected[2]) > 0.0f ? -1 : 1;
    }
    // Outside the condition, so a group that fails it still has its members updated.
    for (PlanObject* member = shape->firstChild; member; member = member->next) {
        UpdateShapeFacing(member);
    }
}

} // namespace workshop
