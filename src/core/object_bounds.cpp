// Bounds of objects.
#include "core/object_bounds.h"

#include <algorithm>

#include "core/path_points.h"
#include "core/plan_object.h"

namespace {

// Starting values of an empty box: the minimum lies above the maximum, so the first point within
// plus or minus 32000 replaces both. An object without points keeps these inverted limits, with
// top 32000 and bottom -32000.
constexpr float kEmptyMinimum = 32000.0f;
constexpr float kEmptyMaximum = -32000.0f;

} // namespace

void UpdateObjectBoundsAll(PlanObject* obj) {
    if (!obj) {
        return;
    }
    float* bounds = obj->Bounds2D;
    float* extent = obj->Extent3D;
    bounds[0] = bounds[1] = kEmptyMinimum;
    bounds[2] = bounds[3] = kEmptyMaximum;
    extent[0] = extent[1] = extent[2] = kEmptyMinimum;
    extent[3] = extent[4] = extent[5] = kEmptyMaximum;
    // One pass fills both boxes, each with its own axis order. Points (X 10, Y 20) and (X 30, Y 5)
    // give Bounds2D 5, 10, 20, 30.
    for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        bounds[0] = std::min(bounds[0], p->Y);
        bounds[1] = std::min(bounds[1], p->X);
        bounds[2] = std::max(bounds[2], p->Y);
        bounds[3] = std::max(bounds[3], p->X);
        extent[0] = std::min(extent[0], p->Height);
        extent[1] = std::min(extent[1], p->X);
        extent[2] = std::min(extent[2], p->Y);
        extent[3] = std::max(extent[3], p->Height);
        extent[4] = std::max(extent[4], p->X);
        extent[5] = std::max(extent[5], p->Y);
    }
}
