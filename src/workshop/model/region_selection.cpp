// Rectangle selection.
#include "workshop/model/region_selection.h"

#include "core/geometry/point_in_polygon.h"
#include "core/view/view_projection.h"
#include "workshop/model/bounds.h"
#include "workshop/model/document.h"
#include "workshop/model/records.h"
#include "workshop/model/selection.h"
#include "workshop/settings/settings_record.h"
#include "workshop/view/camera.h"

namespace workshop {

namespace {

constexpr int kBoundsMargin = 2;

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

// The point where it shows on the surface, zoom and perspective applied.
void ProjectToSurface(const PathPoint* point, float* x, float* y) {
    float z = point->z;
    *x = point->x;
    *y = point->y;
    ProjectPoint(x, y, &z, true);
    if (g_Camera.PerspectiveView) {
        PerspectiveDivide(x, y, &z, g_Camera.EyeDistance, 0, 0, 0);
    }
}

bool SelectPointIfInRect(PathPoint* point, PlanObject* shape, const RECT& rect, int8_t mode, bool draw) {
    if (CurrentToolId == kNoTool) {
        return false;
    }
    float x, y;
    ProjectToSurface(point, &x, &y);
    if (!InRect(rect, static_cast<int>(x), static_cast<int>(y))) {
        return false;
    }
    if (GetSelectionModeFlag(CurrentToolId, shape)) {
        SetPointSelected(point, mode, draw);
    } else {
        SelectShape(GetRootObject(shape), mode, draw);
    }
    g_AnchorShape = shape;
    return true;
}

void SelectShapePointsInRect(PlanObject* shape, const RECT& rect, int8_t mode, bool draw) {
    if (Intersect(WidenedBounds(shape), rect)) {
        for (PathPoint* p = shape->firstPoint; p; p = p->next) {
            SelectPointIfInRect(p, shape, rect, mode, draw);
        }
    }
    for (PlanObject* member = shape->firstChild; member; member = member->next) {
        SelectShapePointsInRect(member, rect, mode, draw);
    }
}

bool IsPointInPolygon(const PathPoint* point, const MeshVertex* polygon, int32_t count) {
    float at[2];
    ProjectToSurface(point, &at[0], &at[1]);
    return PointInPolygonF(at, polygon, count) != 0;
}

void SelectShapePointsInPolygon(PlanObject* shape, const MeshVertex* polygon, int32_t count, int8_t mode, bool draw) {
    for (PathPoint* p = shape->firstPoint; p; p = p->next) {
        if (CurrentToolId != kNoTool && IsPointInPolygon(p, polygon, count)) {
            SetPointSelected(p, mode, draw);
        }
    }
    for (PlanObject* member = shape->firstChild; member; member = member->next) {
        SelectShapePointsInPolygon(member, polygon, count, mode, draw);
    }
}

} // namespace

int PointInPolygonF(const float* point, const MeshVertex* polygon, int32_t count) {
    if (!point || !polygon || count < 1) {
        return 0;
    }
    bool inside = false;
    for (int32_t i = 0, j = count - 1; i < count; j = i++) {
        const MeshVertex& a = polygon[j];
        const MeshVertex& b = polygon[i];
        const bool crosses = EdgeCrosses(point[0], point[1], a.x, a.y, b.x, b.y, [&] {
            return a.x + (static_cast<double>(point[1]) - a.y) * (b.x - a.x) / (b.y - a.y);
        });
        inside = inside != crosses;
    }
    return inside ? 1 : 0;
}

bool AreShapePointsInPolygon(const PlanObject* shape, const MeshVertex* polygon, int32_t count) {
    for (const PathPoint* p = shape->firstPoint; p; p = p->next) {
        if (!IsPointInPolygon(p, polygon, count)) {
            return false;
        }
    }
    for (const PlanObject* member = shape->firstChild; member; member = member->next) {
        if (!AreShapePointsInPolygon(member, polygon, count)) {
            return false;
        }
    }
    return true;
}

void SelectLayerShapesInPolygon(Layer* layer, const MeshVertex* polygon, int32_t count, int8_t mode, bool draw) {
    if (!layer || !layer->visible || !layer->selectable || !polygon) {
        return;
    }
    for (PlanObject* shape = layer->firstShape; shape; shape = shape->next) {
        if (GetSelectionModeFlag(CurrentToolId, shape)) {
            SelectShapePointsInPolygon(shape, polygon, count, mode, draw);
        } else if (AreShapePointsInPolygon(shape, polygon, count)) {
            SelectShape(shape, mode, draw);
            g_AnchorShape = shape;
        }
    }
}

void SelectShapesInPolygon(Layer* first, const MeshVertex* polygon, int32_t count, int8_t mode, bool draw) {
    if (!polygon) {
        return;
    }
    for (Layer* layer = first; layer; layer = layer->next) {
        SelectLayerShapesInPolygon(layer, polygon, count, mode, draw);
    }
}

void SelectLayerShapesInRect(Layer* layer, const RECT& rect, int8_t mode, bool draw) {
    if (!layer || !layer->visible || !layer->selectable) {
        return;
    }
    for (PlanObject* shape = layer->firstShape; shape; shape = shape->next) {
        if (GetSelectionModeFlag(CurrentToolId, shape)) {
            SelectShapePointsInRect(shape, rect, mode, draw);
            continue;
        }
        const RECT b = WidenedBounds(shape);
        if (!Intersect(b, rect)) {
            continue;
        }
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
