// The wall scene test design.
#include "wall_scene_fixture.h"

#include <cmath>

#include "building/rooms/room_detection.h"
#include "building/rooms/room_queries.h"
#include "building/rooms/room_sets.h"
#include "core/base/memory.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_generation.h"
#include "core/needs/needs_scene.h"
#include "core/records/layers.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/units/plan_units.h"

// Makes walls, openings and rooms on the test design and reads back the scene records built for a
// wall. The fixture's methods forward to free functions that take any floor or wall, supplying the
// first floor where one is needed. The order of calls matters: add the walls, detect the rooms,
// and only then ask for a wall side, which is looked up in the floor's room set. The record lists
// hold pointers into the live scene, not copies, so they should not be kept across a rebuild.
void WallSceneTest::SetUp() {
    SceneTest::SetUp();
    doc_.activeLayer = First();
}

PlanObject* AddTestWall(Layer* floor, bool closed, std::initializer_list<PlanXY> points) {
    PlanObject* wall = CreatePlanObject(ObjectKind::Wall, closed ? 1 : 0, 1, nullptr, nullptr, 4.0f,
                                        kInsideFrameLineStyle, 0, nullptr, nullptr, nullptr, nullptr, floor, nullptr);
    EXPECT_NE(nullptr, wall);
    for (const PlanXY& xy : points) {
        PathPoint* p = CreatePathPoint(1, 0, 0, nullptr, xy.first, 0.0f, xy.second, nullptr, nullptr, wall);
        // Each point links to its own serial, which gives every segment its own key; SideOf later
        // hands this key to FindWallSide.
        p->Link1 = (int32_t)p->Serial;
        // Index 0 is the height, 1 and 2 are the pitches, and 3 and 4 are the second and third
        // heights.
        p->SegmentParams[0] = 96.0f;
        p->SegmentParams[1] = 12.0f;
        p->SegmentParams[2] = 12.0f;
        p->SegmentParams[3] = 96.0f;
        p->SegmentParams[4] = 96.0f;
        AppendPathPoint(p, wall);
    }
    AddObjectToLayer(wall, floor);
    // Regeneration comes last, when the wall has all its points and is on its floor.
    RegenerateWall(wall);
    return wall;
}

RoomSet* DetectTestRooms(Layer* floor) {
    // The old set is freed here, so call SideOf again after a detection instead of keeping an
    // earlier result.
    FreeRoomSet(floor->Rooms);
    floor->Rooms = BuildRoomSet(floor);
    return floor->Rooms;
}

PlanObject* WallSceneTest::Wall(bool closed, std::initializer_list<PlanXY> points) {
    return AddTestWall(First(), closed, points);
}

RoomSet* WallSceneTest::DetectRooms() {
    return DetectTestRooms(First());
}

PathPoint* WallSceneTest::PointOf(const PlanObject* wall, int index) {
    PathPoint* p = wall->FirstPoint;
    // An index past the last point gives null, which SideOf does not check before it reads Link1.
    for (int i = 0; p && i < index; i++) {
        p = p->Next;
    }
    return p;
}

WallSide* WallSceneTest::SideOf(PlanObject* wall, int index) {
    return FindWallSide(wall->Layer->Rooms, PointOf(wall, index)->Link1);
}

PlanObject* WallSceneTest::Opening(PlanObject* wall, int16_t kind, int16_t style, int segment, float offset,
                                   float width, float height, float elevation) {
    return AddTestOpening(wall, kind, style, segment, offset, width, height, elevation);
}

PlanObject* AddTestOpening(PlanObject* wall, int16_t kind, int16_t style, int segment, float offset, float width,
                           float height, float elevation) {
    PlanObject* item = CreatePlanObject(kind, 0, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle, 0, nullptr,
                                        nullptr, nullptr, wall, wall->Layer, nullptr);
    OpeningRecord* record = AllocRecordOf<OpeningRecord>("OpeningRecord");
    PathPoint* start = wall->FirstPoint;
    for (int i = 0; start && i < segment; i++) {
        start = start->Next;
    }
    // The last point has no next one, so its segment wraps to the first point: on a closed wall of
    // four points, segment 3 runs from point 3 to point 0.
    PathPoint* end = start->Next ? start->Next : wall->FirstPoint;
    record->ownerKind = kind;
    record->style = style;
    record->segmentStart = start;
    record->segmentEnd = end;
    record->offset = offset;
    const float dx = end->X - start->X, dy = end->Y - start->Y;
    // The second offset is measured from the segment's far end, so the two add up to its length:
    // on a segment from (0, 0) to (120, 0), an offset of 48 leaves 72.
    record->offsetEnd = std::sqrt(dx * dx + dy * dy) - offset;
    record->width = width;
    record->height = height;
    record->elevation = elevation;
    item->KindData = record;
    // The opening is hung on the wall's child list and is not added to the layer here.
    AppendObjectToList(&wall->FirstChild, item);
    return item;
}

void WallSceneTest::Build(PlanObject* wall) {
    RebuildWall3D(wall);
}

std::vector<SceneRecord*> WallSceneTest::RecordsOf(const PlanObject* wall, int16_t objectKind) {
    std::vector<SceneRecord*> records;
    for (SceneRecord* r = g_Scene.firstRecord; r; r = r->next) {
        if (r->ownerObject == wall && (objectKind < 0 || r->objectKind == objectKind)) {
            records.push_back(r);
        }
    }
    return records;
}

std::vector<SceneRecord*> WallSceneTest::Pieces(const PlanObject* wall) {
    std::vector<SceneRecord*> pieces;
    for (SceneRecord* r : RecordsOf(wall)) {
        if (r->recordClass == 3) {
            pieces.push_back(r);
        }
    }
    return pieces;
}

float WallSceneTest::Display(float inches) const {
    return PlanUnitsToDisplay(inches, doc_.settings, false);
}
