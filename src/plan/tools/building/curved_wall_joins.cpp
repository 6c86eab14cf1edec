// Joining a wall drawn with its ends on other walls' ends: the end is looked for in the view as a
// press there would find it, and the walls it meets are merged.
#include "building/walls/wall_joins.h"
#include "core/app/app_state.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_selection.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "plan/drawing/plan_primitives.h"
#include "plan/selection/hit_testing.h"

namespace {

// How much wider than a press the search for a wall end that meets another reaches, in pixels.
constexpr int kJoinReachExtra = 4;

Layer* LayerOfWall(const PlanObject* wall) {
    if (wall->Layer) {
        return wall->Layer;
    }
    return g_App.currentDocument ? g_App.currentDocument->activeLayer : nullptr;
}

} // namespace

PlanObject* JoinCurvedWallEnd(PlanObject* wall, PathPoint* end) {
    DesignSettings* settings = CurrentDesignSettings();
    if (!settings || !wall || wall->Kind != ObjectKind::Wall || !end || !LayerOfWall(wall)) {
        return wall;
    }
    // The end is looked for as a press at its place in the view would find it, with a slightly
    // wider reach, so an end drawn onto another end by eye still meets it.
    float at[2];
    ProjectPlanPoint(end->X, end->Height, end->Y, true, at);
    HitRecord record = {};
    record.cursorX = RoundToDevice(at[0]);
    record.cursorY = RoundToDevice(at[1]);
    const int16_t kinds[] = {ObjectKind::Wall};
    const int16_t savedRadius = settings->PickRadius;
    settings->PickRadius = (int16_t)(HitTolerance() + kJoinReachExtra);
    const bool open = !wall->Closed && wall->PointCount > 2;
    PathPoint* ownEnd = nullptr;
    PlanObject* otherWall = nullptr;
    PathPoint* otherPoint = nullptr;
    for (PlanObject* obj = LayerOfWall(wall)->FirstObject; obj; obj = obj->Next) {
        ClearHitRecord(&record);
        if (!HitTestObject(obj, &record, 0, kinds, 1) || !record.object) {
            continue;
        }
        if (record.object != wall) {
            otherWall = record.object;
            otherPoint = record.onPoint ? record.point : nullptr;
            break;
        }
        PathPoint* last = LastPathPoint(wall);
        if (!open || !record.onPoint || (record.point != wall->FirstPoint && record.point != last)) {
            continue;
        }
        if (record.point != end) {
            ownEnd = record.point;
        } else if (end == wall->FirstPoint && HitTestPointHandle(last, &record, 0, 0)) {
            // The first point lies on top of the last: the press found the first one only.
            ownEnd = last;
        }
    }
    settings->PickRadius = savedRadius;
    if (otherWall && otherPoint && !otherWall->Closed && !wall->Closed &&
        (otherPoint == otherWall->FirstPoint || otherPoint == LastPathPoint(otherWall))) {
        return JoinWallEndAtHit(wall, end, otherWall, otherPoint);
    }
    if (ownEnd) {
        return JoinWallEndAtHit(wall, end, wall, ownEnd);
    }
    return wall;
}
