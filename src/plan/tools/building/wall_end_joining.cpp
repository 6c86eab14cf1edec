// The release of a dragged wall end: join, close, extend or put back.
#include "plan/tools/building/wall_end_joining.h"

#include <cmath>

#include "building/walls/wall_attachments.h"
#include "building/walls/wall_joins.h"
#include "core/app/app_state.h"
#include "core/edits/point_editing.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/ids/snap_modes.h"
#include "core/needs/needs_generation.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_rooms.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "plan/drawing/plan_primitives.h"
#include "plan/selection/hit_testing.h"
#include "plan/tools/tool_track.h"

namespace {

// The snap mode in which nothing snaps: the two ends then meet where their lines cross.
// The dropped end is looked for a little wider than a press is, so an end dropped on another by
// eye still meets it.
constexpr int kReachExtra = 10;
// A wall end dropped nearer its neighbour than this goes back, with the neighbour, to the press.
constexpr float kLeastEndSegment = 20.0f;

bool IsEnd(const PlanObject* wall, const PathPoint* p) {
    return p && (p == wall->FirstPoint || p == LastPathPoint(wall));
}

void PutBack(PathPoint* p, const float* saved) {
    p->X = saved[0];
    p->Height = saved[1];
    p->Y = saved[2];
}

// Closes the wall on its own other end: the last point goes, the items that stood on it take the
// first point.
void CloseOnOwnEnd(PlanObject* wall, PathPoint* end, PathPoint* closingPoint, bool noSnap) {
    PathPoint* first = wall->FirstPoint;
    PathPoint* last = LastPathPoint(wall);
    if (noSnap) {
        MeetAtEndSegments(end, closingPoint);
    } else if (end == first) {
        first->X = last->X;
        first->Height = last->Height;
        first->Y = last->Y;
    }
    RetargetOpeningPoint(wall, last, first, wall);
    UnlinkPoint(wall, last);
    wall->Closed = 1;
}

} // namespace

WallEndDrop ChooseWallEndDrop(const PlanObject* wall, const PathPoint* end, const WallEndScan& scan) {
    if (!wall || !end) {
        return WallEndDrop::Blocked;
    }
    if (scan.otherWall && scan.otherPoint) {
        if (!wall->Closed && !scan.otherWall->Closed && IsEnd(scan.otherWall, scan.otherPoint) && IsEnd(wall, end)) {
            return WallEndDrop::Join;
        }
        return WallEndDrop::Blocked;
    }
    if (scan.closingPoint && !wall->Closed && wall->PointCount > 2 && IsEnd(wall, end) &&
        IsEnd(wall, scan.closingPoint) && scan.closingPoint != end) {
        return WallEndDrop::Close;
    }
    return WallEndDrop::Extend;
}

WallEndScan ScanAtWallEnd(PlanObject* wall, PathPoint* end, Layer* layer, int32_t x, int32_t y) {
    WallEndScan scan = {};
    DesignSettings* settings = CurrentDesignSettings();
    if (!wall || !end || !layer || !settings) {
        return scan;
    }
    const int16_t kinds[] = {ObjectKind::Wall};
    const int16_t savedRadius = settings->PickRadius;
    settings->PickRadius = (int16_t)(HitTolerance() + kReachExtra);
    const bool closable = !wall->Closed && wall->PointCount > 2;
    HitRecord record = {};
    for (PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
        ClearHitRecord(&record);
        record.cursorX = x;
        record.cursorY = y;
        if (!HitTestObject(obj, &record, 0, kinds, 1) || !record.object) {
            continue;
        }
        if (record.object != wall) {
            scan.otherWall = record.object;
            scan.otherPoint = record.onPoint ? record.point : nullptr;
            break;
        }
        if (!closable || !record.onPoint || !IsEnd(wall, record.point)) {
            continue;
        }
        if (record.point != end) {
            scan.closingPoint = record.point;
        } else if (end == wall->FirstPoint) {
            // The first point lies over the last: the test found the first one only.
            PathPoint* last = LastPathPoint(wall);
            if (HitTestPointHandle(last, &record, 0, 0)) {
                scan.closingPoint = last;
            }
        }
    }
    settings->PickRadius = savedRadius;
    return scan;
}

WallEndDrop FinishWallEndDrag(PlanObject* wall, PathPoint* end, PathPoint* neighbour, uint8_t pointDrag,
                              uint8_t endIsFirst, const float* savedEnd, const float* savedNeighbour, float endBeforeX,
                              float endBeforeY) {
    Document* doc = g_App.currentDocument;
    Layer* layer = doc ? doc->activeLayer : nullptr;
    if (!wall || !end || !neighbour || !layer || !doc->settings) {
        RedrawDesignViews();
        return WallEndDrop::Blocked;
    }
    if (pointDrag && endIsFirst) {
        // The items measured from the first point keep their places on the wall.
        const float now = Distance2D(neighbour->X, neighbour->Y, end->X, end->Y);
        const float before = Distance2D(neighbour->X, neighbour->Y, endBeforeX, endBeforeY);
        ShiftSectionAttachments(wall, end, now - before);
    }
    const bool noSnap = g_App.snapMode == kNoSnap;
    int32_t x = g_ToolTrack.releaseWindowPoint[0];
    int32_t y = g_ToolTrack.releaseWindowPoint[1];
    if (!noSnap) {
        float at[2];
        ProjectPlanPoint(g_ToolTrack.endPoint[0], g_ToolTrack.endPoint[1], g_ToolTrack.endPoint[2], false,
                         at);
        x = (int32_t)std::floor(at[0] + 0.5f);
        y = (int32_t)std::floor(at[1] + 0.5f);
    }
    ClearHitRecord(&g_PressHit);
    g_PressHit.cursorX = x;
    g_PressHit.cursorY = y;
    const WallEndScan scan = ScanAtWallEnd(wall, end, layer, x, y);
    const WallEndDrop drop = ChooseWallEndDrop(wall, end, scan);
    switch (drop) {
    case WallEndDrop::Join:
        if (noSnap) {
            MeetAtEndSegments(end, scan.otherPoint);
        }
        // One of the two walls is freed: the press record must not name either any more.
        JoinWallEnds(wall, end, scan.otherWall, scan.otherPoint);
        break;
    case WallEndDrop::Close:
        CloseOnOwnEnd(wall, end, scan.closingPoint, noSnap);
        RegenerateWall(wall);
        FitWallAttachments(wall);
        RebuildRooms(layer);
        BuildRoomRoofsAllFloors();
        break;
    case WallEndDrop::Extend:
        if (!wall->Closed) {
            SnapWallEndToWall(neighbour, end, layer);
        }
        if (savedEnd && savedNeighbour &&
            Distance2D(neighbour->X, neighbour->Y, end->X, end->Y) < kLeastEndSegment) {
            PutBack(end, savedEnd);
            PutBack(neighbour, savedNeighbour);
        }
        RegenerateWall(wall);
        RebuildRooms(layer);
        BuildRoomRoofsAllFloors();
        break;
    case WallEndDrop::Blocked:
        break;
    }
    g_PressHit.hit = 1;
    RedrawDesignViews();
    return drop;
}
