// Outline points of plan objects and the operations on an object's point list.
#include "core/records/path_points.h"

#include <cstddef>

#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/base/unset_value.h"
#include "core/records/document.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/settings/framing_defaults.h"

namespace {

// Creates outline points and maintains an object's doubly linked point list, which starts at
// FirstPoint. A point from CreatePathPoint names its owner but is in no list until AppendPathPoint
// or InsertPathPointAfter links it; these two also keep Owner and PointCount in step with the
// list. CopySegmentAttributes carries the data of a segment from one point to another, and both
// InsertPointLikeNeighbour and CopyPathPoints build on it. Creating a point needs a current design
// with settings, because its serial comes from there.
void CopyVector(float* to, const float* from) {
    for (int i = 0; i < 3; i++) {
        to[i] = from ? from[i] : 0.0f;
    }
}

} // namespace

// Leaves out position, control vectors, segment kind, selection and lock state, serial, owner and
// list links, so the target stays the same point in the same list. The SegmentScratch fields are
// left out too; InsertPointLikeNeighbour takes them over itself. A new segment field has to be
// added here to follow a point through insertion and copying.
void CopySegmentAttributes(PathPoint* to, const PathPoint* from) {
    if (!to || !from) {
        return;
    }
    to->Material = from->Material;
    to->Material2 = from->Material2;
    to->TextureCoords[0] = from->TextureCoords[0];
    to->TextureCoords[1] = from->TextureCoords[1];
    to->DistanceAlongRow = from->DistanceAlongRow;
    to->RowLength = from->RowLength;
    to->Colour = from->Colour;
    to->Colour2 = from->Colour2;
    to->Elevation = from->Elevation;
    to->SegmentInt = from->SegmentInt;
    to->SegmentOption = from->SegmentOption;
    to->SegmentOption2 = from->SegmentOption2;
    to->SegmentFlags = from->SegmentFlags;
    to->Link1 = from->Link1;
    to->Link2 = from->Link2;
    for (int i = 0; i < 5; i++) {
        to->SegmentParams[i] = from->SegmentParams[i];
    }
    for (int i = 0; i < 2; i++) {
        to->TextureScales[i][0] = from->TextureScales[i][0];
        to->TextureScales[i][1] = from->TextureScales[i][1];
    }
    to->FramingFlags = from->FramingFlags;
    for (int i = 0; i < 4; i++) {
        to->TextureBounds[i] = from->TextureBounds[i];
        to->PartMaterials[i] = from->PartMaterials[i];
    }
    to->ProjectionCode = from->ProjectionCode;
}

// An axis that is neither kAxisX nor kAxisHeight selects Y. PointCoordinate uses the same mapping
// and must be changed together with it.
float* PointCoordinatePtr(PathPoint* point, int axis) {
    return axis == kAxisX ? &point->X : axis == kAxisHeight ? &point->Height : &point->Y;
}

float PointCoordinate(const PathPoint* point, int axis) {
    return axis == kAxisX ? point->X : axis == kAxisHeight ? point->Height : point->Y;
}

// Plane 1 gives X and height, plane 2 X and Y, plane 3 Y and height. For another plane both
// outputs stay unset, so the result must be checked before they are used.
bool ViewPlaneAxes(int16_t viewPlane, int* first, int* second) {
    switch (viewPlane) {
    case 1:
        *first = kAxisX, *second = kAxisHeight;
        return true;
    case 2:
        *first = kAxisX, *second = kAxisY;
        return true;
    case 3:
        *first = kAxisY, *second = kAxisHeight;
        return true;
    default:
        return false;
    }
}

PathPoint* LastPathPoint(const PlanObject* obj) {
    PathPoint* p = obj ? obj->FirstPoint : nullptr;
    while (p && p->Next) {
        p = p->Next;
    }
    return p;
}

// The height stands between x and y in the parameter list. Each control vector may be null and
// then becomes 0, 0, 0. `owner` is only recorded; the owner's list and count do not change.
PathPoint* CreatePathPoint(int16_t segmentKind, uint8_t selected, uint8_t locked, const float* controlA,
                           float x, float height, float y, const float* controlB, const float* controlC,
                           PlanObject* owner) {
    Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings) {
        return nullptr;
    }
    PathPoint* point = AllocRecordOf<PathPoint>("PathPoint");
    if (!point) {
        return nullptr;
    }
    point->SegmentKind = segmentKind;
    point->Selected = selected;
    point->Selectable = 1;
    point->Locked = locked;
    CopyVector(point->ControlA, controlA);
    point->X = x;
    point->Height = height;
    point->Y = y;
    CopyVector(point->ControlB, controlB);
    CopyVector(point->ControlC, controlC);
    point->Owner = owner;
    point->DistanceAlongRow = 1.0f;
    point->RowLength = 1.0f;
    point->Colour = {0xFFFF, 0xFFFF, 0xFFFF};
    point->Colour2 = {0xFFFF, 0xFFFF, 0xFFFF};
    for (auto& pair : point->TextureScales) {
        pair[0] = 100;
        pair[1] = 100;
    }
    // Taken after the allocation has succeeded, so a failure uses up no number. With NextPointId
    // at 41 the point gets 41 and the counter moves to 42.
    point->Serial = (uint32_t)doc->settings->NextPointId++;
    SetUnset(point->RunTimeValues, 8);
    ApplyFramingDefaults(nullptr, point);
    point->ProjectionCode = 2;
    return point;
}

// Returns the new point count, or 0 when nothing was added. The point's old links are overwritten,
// so it must not be in another list at the time.
int32_t AppendPathPoint(PathPoint* point, PlanObject* obj) {
    if (!point || !obj) {
        return 0;
    }
    point->Owner = obj;
    point->Next = nullptr;
    if (!obj->FirstPoint) {
        obj->FirstPoint = point;
        point->Prev = nullptr;
    } else {
        PathPoint* last = obj->FirstPoint;
        while (last->Next) {
            last = last->Next;
        }
        last->Next = point;
        point->Prev = last;
    }
    return ++obj->PointCount;
}

// A null `after` puts the point at the front. A non-null one must belong to `obj`, which is not
// checked; otherwise the count would change on the wrong object.
void InsertPathPointAfter(PathPoint* point, PlanObject* obj, PathPoint* after) {
    if (!point || !obj) {
        return;
    }
    point->Owner = obj;
    if (after) {
        point->Prev = after;
        // The new point takes over the old successor before `after->Next` is overwritten, as that
        // is the only way to reach the rest of the list.
        point->Next = after->Next;
        if (after->Next) {
            after->Next->Prev = point;
        }
        after->Next = point;
    } else {
        point->Prev = nullptr;
        point->Next = obj->FirstPoint;
        if (obj->FirstPoint) {
            obj->FirstPoint->Prev = point;
        }
        obj->FirstPoint = point;
    }
    obj->PointCount++;
}

// Returns false without linking the point for walls and null arguments, so the caller still holds
// it.
bool InsertPointLikeNeighbour(PathPoint* point, PlanObject* obj, PathPoint* after) {
    if (!point || !obj || obj->Kind == ObjectKind::Wall) {
        return false;
    }
    InsertPathPointAfter(point, obj, after);
    // The following point is the model, wrapping round to the first at the end: in A, B, C a point
    // inserted after A copies B, and one inserted after C copies A.
    const PathPoint* neighbour = point->Next ? point->Next : obj->FirstPoint;
    if (neighbour == point) {
        return true;  // the only point: nothing to take over
    }
    point->Selected = neighbour->Selected;
    CopySegmentAttributes(point, neighbour);
    point->SegmentScratch = neighbour->SegmentScratch;
    point->SegmentScratchCode = neighbour->SegmentScratchCode;
    if (obj->Kind == ObjectKind::Deck) {
        point->Height = neighbour->Height;
    }
    return true;
}

void FreePathPoints(PlanObject* obj) {
    if (!obj) {
        return;
    }
    // The chain is freed by the byte offset of its Next field, after which head and count are
    // reset together so the object can take new points.
    FreeRecordChain(obj->FirstPoint, offsetof(PathPoint, Next));
    obj->FirstPoint = nullptr;
    obj->PointCount = 0;
}

// Shifts X by offset[0] and Y by offset[1], while height and control vectors carry over unchanged:
// with offset {10, -5} a point at X 3, Y 4 lands at X 13, Y -1. Copies are added behind the points
// the target already has.
void CopyPathPoints(const PlanObject* source, PlanObject* target, const float* offset, uint8_t selected) {
    if (!source || !target || !offset) {
        return;
    }
    // Copying an object's points onto itself must stop at its old last point, not chase the
    // copies it appends.
    const PathPoint* last = LastPathPoint(source);
    // Each copy goes after the one before, as AppendPathPoint would put it, without walking the
    // target's list again for every point.
    PathPoint* tail = LastPathPoint(target);
    for (const PathPoint* from = source->FirstPoint; from; from = from == last ? nullptr : from->Next) {
        PathPoint* copy = CreatePathPoint(from->SegmentKind, selected, from->Locked, from->ControlA,
                                          from->X + offset[0], from->Height, from->Y + offset[1],
                                          from->ControlB, from->ControlC, target);
        if (!copy) {
            // A point that cannot be created is skipped and `tail` stays put, so later copies
            // still join on in order and the target ends up with fewer points.
            continue;
        }
        // Replaces the defaults CreatePathPoint has just set, such as white colours, 100/100
        // scales and projection code 2, with the source's values. The copy keeps its own serial.
        CopySegmentAttributes(copy, from);
        // For an empty target `tail` is null at first, which makes the first copy the head of the
        // list.
        InsertPathPointAfter(copy, target, tail);
        tail = copy;
    }
}
