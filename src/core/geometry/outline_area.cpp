// Areas and the running direction of outlines.
#include "core/geometry/outline_area.h"

#include <cmath>

#include "core/base/memory.h"
#include "core/geometry/scene_vertices.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"

// The shoelace formula runs over the vertices' x and z. The vertex count is whatever
// PointListToVertices leaves in count, which need not equal PointCount.
float ComputeObjectArea(const PlanObject* obj) {
    const DesignSettings* settings = CurrentDesignSettings();
    if (!obj || !settings) {
        return 0.0f;
    }
    int32_t count = obj->PointCount;
    SceneVertex* vertices = PointListToVertices(obj->FirstPoint, &count);
    if (!vertices) {
        return 0.0f;
    }
    float area = 0.0f;
    if (count > 2) {
        float sum = 0.0f;
        // The modulo joins the last vertex to the first. A rectangle 4 by 3 from the origin gives
        // the terms 0, 12, 12 and 0, and half of 24 is 12. The sum's sign depends on the running
        // direction, so it is dropped.
        for (int32_t i = 0; i < count; i++) {
            const SceneVertex& a = vertices[i];
            const SceneVertex& b = vertices[(i + 1) % count];
            sum += a.x * b.z - a.z * b.x;
        }
        area = std::fabs(sum) / 2.0f;
    }
    FreeRecord(vertices);
    if (area <= 0.0f) {
        return 0.0f;
    }
    // A length conversion applied twice converts an area.
    area = DisplayUnitsToPlan(DisplayUnitsToPlan(area, settings, false), settings, false);
    if (settings->UnitSystem == kUnitSystemMetric) {
        return InchesToMetres(InchesToMetres(area));
    }
    return area / 144.0f;
}

bool IsOutlineClockwise(const PlanObject* obj) {
    if (!obj) {
        return false;
    }
    const PathPoint* first = obj->FirstPoint;
    float sum = 0.0f;
    int32_t i = 0;
    // Works on the stored points, so curved spans count as straight. (0,0), (4,0), (4,3) sum to
    // 12, which is clockwise with y growing downward.
    for (const PathPoint* p = first; p && i < obj->PointCount; p = p->Next, i++) {
        const PathPoint* q = p->Next && i + 1 < obj->PointCount ? p->Next : first;
        sum += p->X * q->Y - p->Y * q->X;
    }
    return sum >= 0.0f;
}
