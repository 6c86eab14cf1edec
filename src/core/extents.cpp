// Screen extents of objects.
#include "core/extents.h"

#include "core/path_points.h"
#include "core/plan_object.h"
#include "core/view_projection.h"

// Projects outline points to the screen and widens a box to hold them. The object walk passes on
// the points of one outline, without its members, and the box carries the result from call to
// call, so several objects can share it.
void AddProjectedPointToExtent(float x, float height, float y, float* box) {
    if (!box) {
        return;
    }
    const ViewProjection& v = g_ViewProjection;
    ProjectPoint(&x, &height, &y, v.CosPitch, v.SinPitch, v.CosYaw, v.SinYaw, v.EyeX, v.EyeHeight, v.EyeY, true);
    if (v.Perspective) {
        PerspectiveDivide(&x, &height, &y, v.EyeDistance, 0, 0, 0);
    }
    float px = x, py = height;
    // The first point must set all four sides. The tests below move only one side per axis, so a
    // first value of 50 would lower the minimum and leave the maximum at -32000.
    if (box[0] == kEmptyBoxMin && box[1] == kEmptyBoxMin && box[2] == kEmptyBoxMax && box[3] == kEmptyBoxMax) {
        box[0] = box[2] = py;
        box[1] = box[3] = px;
        return;
    }
    if (py < box[0]) {
        box[0] = py;
    } else if (py > box[2]) {
        box[2] = py;
    }
    if (px < box[1]) {
        box[1] = px;
    } else if (px > box[3]) {
        box[3] = px;
    }
}

void AddObjectExtent(const PlanObject* obj, uint8_t selectedOnly, float* box, uint8_t, uint8_t) {
    if (!obj || !box) {
        return;
    }
    for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        if (!selectedOnly || p->Selected) {
            AddProjectedPointToExtent(p->X, p->Height, p->Y, box);
        }
    }
}
