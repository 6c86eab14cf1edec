// Rectangle selection.
#include "workshop/model/region_selection.h"

#include "core/view/view_projection.h"
#include "workshop/model/bounds.h"
#include "workshop/model/document.h"
#include "workshop/model/records.h"
#include "workshop/model/selection.h"
#include "workshop/settings/settings_record.h"
#include "workshop/view/camera.h"

namespace workshop {

namespace {

// Walks layers and shapes in list order, projects them to the view and hands what falls in the
// rectangle to the selection functions. In object selection a top-level shape is judged by its
// widened box and taken whole; in point selection the box only rules shapes out and each point is
// tested by itself. Either way g_AnchorShape ends as the last shape hit.
constexpr int kBoundsMargin = 2;

// The right and bottom edges are outside: a side from 10 to 20 holds 10 to 19, and an empty
// rectangle holds nothing.
bool InRect(const RECT& r, int x, int y) {
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// The shape's view bounds rounded to whole units and widened on every side.
RECT WidenedBounds(const PlanObject* shape) {
    float box[4];
    ResetViewBox(box);
    ExtendViewBoundsByShape(shape, false, box, false);
    RECT r;
    r.top = NearestInteger(box[0]) - kBoundsMargin;
    r.left = NearestInteger(box[1]) - kBoundsMargin;
    r.bottom = NearestInteger(box[2]) + kBoundsMargin;
    r.right = NearestInteger(box[3]) + kBoundsMargin;
    return r;
}

bool Intersect(const RECT& a, const RECT& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool SelectPointIfInRect(PathPoint* point, PlanObject* shape, const RECT& rect, int8_t mode, bool draw) {
    // Copies, because the projection writes its results back and the design point must stay where
    // it is.
    float x = point->x;
    float y = point->y;
    float z = point->z;
    ProjectPoint(&x, &y, &z, true);
    if (g_Camera.PerspectiveView) {
        PerspectiveDivide(&x, &y, &z, g_Camera.EyeDistance, 0, 0, 0);
    }
    if (!InRect(rect, static_cast<int>(x), static_cast<int>(y))) {
        return false;
    }
    const DesignSettings* s = CurrentSettings();
    if (s && s->pointSelection) {
        SetPointSelected(point, mode, draw);
    } else {
        SelectShape(GetRootObject(shape), mode, draw);
    }
    // The shape that owns the point, which may be a group member; set even when the mark changed
    // nothing.
    g_AnchorShape = shape;
    return true;
}

void SelectShapePointsInRect(PlanObject* shape, const RECT& rect, int8_t mode, bool draw) {
    if (Intersect(WidenedBounds(shape), rect)) {
        for (PathPoint* p = shape->firstPoint; p; p = p->next) {
            SelectPointIfInRect(p, shape, rect, mode, draw);
        }
    }
    // Outside the box test, so a member is judged by its own box even when the group's misses.
    for (PlanObject* member = shape->firstChild; member; member = member->next) {
        SelectShapePointsInRect(member, rect, mode, draw);
    }
}

} // namespace

void SelectLayerShapesInRect(Layer* layer, const RECT& rect, int8_t mode, bool draw) {
    if (!layer || !layer->visible || !layer->selectable) {
        return;
    }
    const DesignSettings* s = CurrentSettings();
    for (PlanObject* shape = layer->firstShape; shape; shape = shape->next) {
        if (s && s->pointSelection) {
            SelectShapePointsInRect(shape, rect, mode, draw);
            continue;
        }
        const RECT b = WidenedBounds(shape);
        if (!Intersect(b, rect)) {
            continue;
        }
        // A box from 10.2 to 19.8 widens to 8 to 22, so the rectangle must reach from 8 to at
        // least 23.
        if (InRect(rect, b.left, b.top) && InRect(rect, b.right, b.top) && InRect(rect, b.right, b.bottom) &&
            InRect(rect, b.left, b.bottom)) {
            SelectShape(shape, mode, draw);
            g_AnchorShape = shape;
        }
    }
}

void SelectShapesInRect(Layer* first, const RECT& rect, int8_t mode, bool draw) {
    for (Layer* layer = first; layer; layer = layer->next) {
        SelectLayerShapesInRect(layer, rect, mode, draw);
    }
}

} // namespace workshop
