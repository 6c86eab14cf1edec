// The ray across a room to the nearest wall, standing here until the wall dimension work lands.
#include "plan/wall_ray_pending.h"

#include "core/layers.h"
#include "core/object_kinds.h"
#include "core/path_points.h"
#include "core/plan_object.h"
#include "core/plane_geometry.h"

// Keeps the nearest crossing in locals and moves `end` only after the search, because every
// segment is measured against the ray as it was given.
float FindWallAcrossRay(const float* start, float* end, const Layer* layer, const PathPoint* ignoreA,
                        const PathPoint* ignoreB) {
    if (!start || !end || !layer) {
        return 0.0f;
    }
    const float reach = Distance2D(start[0], start[1], end[0], end[1]);
    const float limit = reach + 20.0f;
    float best = 32000.0f, bestX = 0.0f, bestY = 0.0f, thickness = 0.0f;
    bool found = false;
    for (const PlanObject* wall = layer->FirstObject; wall; wall = wall->Next) {
        if (wall->Kind != ObjectKind::Wall) {
            continue;
        }
        for (const PathPoint* a = wall->FirstPoint; a; a = a->Next) {
            const PathPoint* b = a->Next ? a->Next : (wall->Closed && a != wall->FirstPoint ? wall->FirstPoint : nullptr);
            // A missing next point ends the walk as well, since it occurs only at the wall's last
            // point. Null ignore points match no segment.
            if (!b || (a == ignoreA && b == ignoreB) || (a == ignoreB && b == ignoreA)) {
                continue;
            }
            // Preset so that the distance tests below never read unset values.
            float x = kNoIntersection, y = kNoIntersection;
            IntersectLines(start[0], start[1], end[0], end[1], a->X, a->Y, b->X, b->Y, &x, &y);
            const float fromStart = Distance2D(start[0], start[1], x, y);
            const float span = Distance2D(a->X, a->Y, b->X, b->Y);
            // Being near enough to both ray ends rules out crossings behind the start: with a
            // reach of 100, one 5 behind it is 105 from the end and fails.
            if (fromStart <= limit && Distance2D(end[0], end[1], x, y) <= reach && fromStart < best &&
                Distance2D(a->X, a->Y, x, y) < span - 1.0f && Distance2D(b->X, b->Y, x, y) < span - 1.0f) {
                best = fromStart;
                bestX = x;
                bestY = y;
                thickness = wall->LineWidth;
                found = true;
            }
        }
    }
    if (!found || best > limit) {
        return 0.0f;
    }
    // Keeps the shortened ray at least 10 long: a wall met 4 along the x axis from (0,0) gives a
    // direction of (1,0) and an end at (10,0), beyond the crossing.
    const float length = best > 10.0f ? best : 10.0f;
    float ux = bestX - start[0], uy = bestY - start[1];
    // A crossing exactly at the start has no direction; skipping the division leaves ux and uy at
    // zero, so `end` falls on the start.
    if (best > 0.0f) {
        ux /= best;
        uy /= best;
    }
    end[0] = start[0] + ux * length;
    end[1] = start[1] + uy * length;
    for (int axis = 0; axis < 2; ++axis) {
        // Straightens a ray that is almost parallel to an axis: with the start at x = 50, an end
        // at x = 50.6 becomes 50.
        if (end[axis] - start[axis] < 1.0f && start[axis] - end[axis] < 1.0f) {
            end[axis] = start[axis];
        }
    }
    return thickness;
}
