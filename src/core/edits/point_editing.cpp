// Point insertion and removal on object outlines.
#include "core/edits/point_editing.h"

#include <cstdio>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/base/memory.h"
#include "core/geometry/curve_controls.h"
#include "core/geometry/curves.h"
#include "core/geometry/object_bounds.h"
#include "core/geometry/plane_geometry.h"
#include "core/geometry/point_rows.h"
#include "core/ids/object_kinds.h"
#include "core/ids/snap_modes.h"
#include "core/needs/needs_generation.h"
#include "core/needs/needs_rooms.h"
#include "core/needs/needs_selection.h"
#include "core/records/meshes.h"
#include "core/records/object_deletion.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/win32/message_box.h"

namespace {

// Snap modes in which a press stands for an existing point rather than a place on a segment.
bool RefusesInsertion(int16_t snapMode) {
    return snapMode == kEndpointSnap || snapMode == kObjectCenterSnap || snapMode == kObjectCornerSnap;
}

bool IsDetailShapeSubkind(int32_t subkind) {
    return (subkind >= 1 && subkind <= 7) || subkind == kSubkindQuickRoomBlock;
}

// The height of a point inserted at the cursor by kind; false for kinds that take no inserted
// points.
bool CursorPointHeight(PlanObject* obj, const PathPoint* p, float snappedHeight, float* height) {
    switch (obj->Kind) {
    case ObjectKind::Wall:
    case ObjectKind::Floor:
    case ObjectKind::PropertyLine:
    case ObjectKind::Pathway:
    case ObjectKind::Edging:
    case ObjectKind::Fence:
    case ObjectKind::FillRegion:
    case ObjectKind::GroundFill:
    case ObjectKind::Topography:
    case ObjectKind::Stairway:
    case ObjectKind::Railing:
    case ObjectKind::Cutout:
    case ObjectKind::FreehandRoof:
    case ObjectKind::GeneratedMesh:
    case ObjectKind::DormerCutout:
    case ObjectKind::FloorJoist:
        *height = 0.0f;
        return true;
    case ObjectKind::Deck:
    case ObjectKind::AnimationPath:
        *height = p->Height;
        return true;
    case ObjectKind::DetailObject:
        if (IsDetailShapeSubkind(obj->Subkind)) {
            // The shape no longer follows its constructor's outline: it is edited point by point.
            SetPointEditFlag(obj, 1);
            *height = 0.0f;
        } else {
            *height = snappedHeight;
        }
        return true;
    default:
        return false;
    }
}

// The attributes a point inserted after p takes over from it.
void TakeOverAttributes(PlanObject* obj, PathPoint* point, PathPoint* p) {
    CopySegmentAttributes(point, p);
    point->Selected = p->Selected;
    point->Owner = p->Owner;
    point->SegmentScratch = p->SegmentScratch;
    point->SegmentScratchCode = p->SegmentScratchCode;
    if (obj->Kind == ObjectKind::Wall) {
        // The new segment gets a wall side of its own, keyed by the new point.
        point->Link1 = (int32_t)point->Serial;
        point->Link2 = 0;
        SplitWallSide(obj, p, point);
    }
}

// Rebuilds what the object generates from its outline after a point was added or removed. A
// dormer cut-out regenerates its roof only when `dormerRoof` is set.
void RegenerateAfterPointEdit(PlanObject* obj, bool dormerRoof) {
    if (obj->Kind == ObjectKind::DormerCutout && !dormerRoof) {
        return;
    }
    RegenerateObject(obj, RegenerateReason::PointsChanged);
    if (obj->Kind == ObjectKind::Wall && obj->Layer) {
        RebuildRooms(obj->Layer);
        BuildRoomRoofsAllFloors();
    }
}

// Creates the point after p at the position and brings the object up to date.
PathPoint* InsertPoint(PlanObject* obj, PathPoint* p, float x, float height, float y, bool atCursor) {
    PathPoint* point = CreatePathPoint(10, 1, 0, nullptr, x, height, y, nullptr, nullptr, obj);
    if (point) {
        InsertPathPointAfter(point, obj, p);
        if (obj->FirstChild && IsSegmentHostKind(obj->Kind) && WallHasOpening(obj, p)) {
            ReassignOpeningsAfterSplit(obj, p, point);
        }
        TakeOverAttributes(obj, point, p);
    }
    UpdateObjectBoundsAll(obj);
    if (atCursor) {
        UpdateTextureProjection(obj);
        AssignRowLengths(obj);
    }
    RegenerateAfterPointEdit(obj, atCursor);
    UpdateObjectBoundsAll(obj);
    return point;
}

// The successor of p along the outline: the first point after the last; null when there is no
// other point.
PathPoint* SegmentEnd(const PlanObject* obj, PathPoint* p) {
    PathPoint* q = p->Next ? p->Next : obj->FirstPoint;
    return q == p ? nullptr : q;
}

} // namespace

int32_t MinimumPointCount(const PlanObject* obj) {
    if (!obj) {
        return -1;
    }
    switch (obj->Kind) {
    case ObjectKind::Wall:
    case ObjectKind::Pathway:
    case ObjectKind::Edging:
    case ObjectKind::Fence:
    case ObjectKind::Stairway:
    case ObjectKind::Railing:
    case ObjectKind::AnimationPath:
        return 2;
    case ObjectKind::Floor:
    case ObjectKind::PropertyLine:
    case ObjectKind::FillRegion:
    case ObjectKind::GroundFill:
    case ObjectKind::Cutout:
    case ObjectKind::Deck:
    case ObjectKind::FreehandRoof:
    case ObjectKind::GeneratedMesh:
    case ObjectKind::ExcavatedTerrain:
    case ObjectKind::DormerCutout:
    case ObjectKind::FloorJoist:
        return 3;
    case ObjectKind::Topography:
        return obj->Subkind == kSubkindBuildingPad ? 3 : 2;
    case ObjectKind::DetailObject:
        if (obj->Subkind == 1 || obj->Subkind == kSubkindQuickRoomBlock) {
            return 4;
        }
        if (obj->Subkind >= 2 && obj->Subkind <= 4) {
            return 3;
        }
        if (obj->Subkind >= 5 && obj->Subkind <= 7) {
            return 2;
        }
        return -1;
    default:
        return -1;
    }
}

PathPoint* InsertPointAtCursor(PlanObject* obj, PathPoint* p, const DesignSettings* context, const POINT* press) {
    if (!obj || !p || !context || !press || IsCustomObjectGroup(obj) || RefusesInsertion(g_App.snapMode)) {
        return nullptr;
    }
    float cx = 0.0f, ch = 0.0f, cy = 0.0f;
    SnapCursorToPlan(press->x, press->y, &cx, &ch, &cy, 1, nullptr, 1);
    PathPoint* q = SegmentEnd(obj, p);
    if (!q || !IsStraightSpan(p, q)) {
        return nullptr;
    }
    // On the segment's line, as far from p as the cursor is.
    float length;
    const float angle = VectorAngleAndLength(p->X, p->Y, q->X, q->Y, &length);
    const float d = Distance2D(p->X, p->Y, cx, cy);
    float dx, dy;
    PolarOffset(angle, d, &dx, &dy);
    float height;
    if (!CursorPointHeight(obj, p, ch, &height)) {
        return nullptr;
    }
    return InsertPoint(obj, p, p->X + dx, height, p->Y + dy, true);
}

PathPoint* InsertPointAfter(PlanObject* obj, PathPoint* p, PathPoint* following, float x, float height, float y) {
    if (!obj || !p || !following || RefusesInsertion(g_App.snapMode)) {
        return nullptr;
    }
    if (!SegmentEnd(obj, p)) {
        return nullptr;
    }
    return InsertPoint(obj, p, x, height, y, false);
}

bool CanDeletePoint(const PlanObject* obj) {
    if (!obj || IsCustomObjectGroup(obj)) {
        return false;
    }
    const int32_t minimum = MinimumPointCount(obj);
    return minimum >= 0 && obj->PointCount > minimum;
}

bool DeleteSelectedPoint(PlanObject* obj, PathPoint* p, const DesignSettings* context) {
    if (!obj || !p || !context || !p->Selected || IsCustomObjectGroup(obj)) {
        return false;
    }
    const int32_t minimum = MinimumPointCount(obj);
    if (minimum < 0) {
        return false;
    }
    if (obj->PointCount <= minimum) {
        char text[512];
        snprintf(text, sizeof text, "%s%d%s",
                 GetLocalizedString("Cannot Delete Point. This object must contain at least "), (int)minimum,
                 GetLocalizedString(" points."));
        ShowMessageBox(nullptr, text, g_App.messageCaption, MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
        return false;
    }
    if (obj->FirstChild && IsSegmentHostKind(obj->Kind)) {
        // The segments on both sides of the point merge into one; what stands on them goes.
        PathPoint* before = p->Prev ? p->Prev : LastPathPoint(obj);
        if (WallHasOpening(obj, p) || WallHasOpening(obj, before)) {
            int answer = ShowMessageBox(nullptr,
                                        "The wall segment contains one or more attached components that will be "
                                        "deleted.  Would you like to continue?",
                                        g_App.messageCaption, MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL);
            if (answer == IDNO) {
                return false;
            }
        }
        RemoveOpeningsAtPoint(obj, p);
        RemoveOpeningsAtPoint(obj, before);
    }
    UnlinkPoint(obj, p);
    if (obj->Kind == ObjectKind::Wall && obj->PointCount < 3) {
        obj->Closed = 0;
    }
    if (obj->Kind == ObjectKind::Edging && obj->PointCount < 3) {
        ClearPathPointControls(obj);
    }
    RegenerateAfterPointEdit(obj, true);
    UpdateObjectBoundsAll(obj);
    return true;
}

void UnlinkPoint(PlanObject* obj, PathPoint* p) {
    if (!obj || !p) {
        return;
    }
    PathPoint* a = p->Prev;
    PathPoint* b = p->Next;
    if (a) {
        a->Next = b;
    }
    if (b) {
        b->Prev = a;
    }
    if (obj->FirstPoint == p) {
        // Also for the only point: the object must not keep a freed point as its first.
        obj->FirstPoint = b;
    }
    FreeRecord(p);
    obj->PointCount--;
}

void FreeWallPoint(PlanObject* obj, PathPoint* point) {
    if (obj && point && obj->Kind == ObjectKind::Wall) {
        FreeRecord(point);
    }
}

int32_t PointEditFlag(const PlanObject* obj) {
    return obj ? obj->IntParams[1] : 0;
}

void SetPointEditFlag(PlanObject* obj, int32_t value) {
    if (obj) {
        obj->IntParams[1] = value;
    }
}

int32_t DetailShapeFlags(const PlanObject* obj) {
    return obj ? obj->IntParams[0] : 0;
}

void SetDetailShapeFlags(PlanObject* obj, int32_t value) {
    if (obj) {
        obj->IntParams[0] = value;
    }
}
