// The room passes of designs older than 11400: the face finishes and trims the wall points kept
// move into the detected wall sides, and the points and sides are keyed by point serial.
#include <gtest/gtest.h>

#include <vector>

#include "../room_fixture.h"
#include "building/rooms/room_queries.h"
#include "building/rooms/room_sets.h"
#include "core/base/memory.h"
#include "core/needs/needs_rooms.h"
#include "core/records/layers.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/units/plan_units.h"
#include "io/old_side_records.h"
#include "support/message_box_script.h"

namespace {

class RoomConversionsTest : public RoomTest {
  protected:
    void TearDown() override {
        FreeOldSideRecords(nullptr);
        RoomTest::TearDown();
    }

    // The passes the reader runs after an older design was read, in its order.
    void RunOldDesignPasses() {
        BuildRoomSetsAllFloors();
        ImportOldWallSidesAllFloors();
        KeyRoomWallSidesAllFloors();
        RebuildRoomsAllFloors(doc_.firstLayer);
        RefreshRoomDataAllFloors();
    }

    // Older designs mark their ordinary walls in the word after the line colour; 0 there is a
    // wall that stood for a floor.
    static PlanObject* Ordinary(PlanObject* wall) {
        wall->AccentColour.Red = 1;
        return wall;
    }

    // A floor wall with its own finishes, reflection and base offset.
    static PlanObject* FloorWall(PlanObject* wall, int32_t topMaterial, int32_t underMaterial, float baseOffset) {
        wall->AccentColour.Red = 0;
        wall->LineColour = {100, 200, 300};
        wall->Material2 = topMaterial;
        wall->TextureScales[0][0] = 80;
        wall->TextureScales[0][1] = 90;
        wall->Colour3 = {400, 500, 600};
        wall->Material3 = underMaterial;
        wall->TextureScales[1][0] = 110;
        wall->TextureScales[1][1] = 120;
        wall->Reflective = 1;
        wall->Reflectivity = 35.0f;
        wall->Elevation = baseOffset;
        return wall;
    }

    static std::vector<PlanObject*> ObjectsOfKind(const Layer* layer, int16_t kind) {
        std::vector<PlanObject*> found;
        for (PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
            if (obj->Kind == kind) {
                found.push_back(obj);
            }
        }
        return found;
    }
};

TEST_F(RoomConversionsTest, WallSidesTakeTheirPointsFinishesAndTrimsAndTheKeysOfThePoints) {
    PlanObject* wall = RectangleWall(0, 0, 240, 240);
    PlanObject* open = Wall({{400, 0}, {400, 200}});
    int index = 0;
    for (PathPoint* p = wall->FirstPoint; p; p = p->Next, index++) {
        p->Material = 3000 + index;
        p->Colour = {(uint16_t)(1000 * index), 2, 3};
        p->TextureScales[0][0] = (int16_t)(50 + index);
        p->Material2 = 4000 + index;
        p->Colour2 = {4, 5, (uint16_t)(6 + index)};
        p->TextureScales[1][1] = (int16_t)(70 + index);
        p->Link1 = 12345;   // a key of the old file, replaced
    }
    // The second point's face-2 trim, and an old record on the open wall's end point.
    PathPoint* second = PointOf(wall, 1);
    second->Link2 = kOldSideMarker;
    OldSideRecord* trim = AddEmptyOldSideRecord(wall, second, 2);
    ASSERT_NE(nullptr, trim);
    trim->SideValues[0] = 1;
    for (int i = 0; i < kOldSideSlots; i++) {
        trim->Slots[i].Material = 500 + i;
        trim->Slots[i].Scales[0] = (int16_t)(10 + i);
    }
    PathPoint* end = PointOf(open, 1);
    end->Link1 = kOldSideMarker;
    ASSERT_NE(nullptr, AddEmptyOldSideRecord(open, end, 1));

    BuildRoomSetsAllFloors();
    ImportOldWallSidesAllFloors();
    KeyRoomWallSidesAllFloors();

    RoomSet* set = Floor()->Rooms;
    ASSERT_NE(nullptr, set);
    ASSERT_EQ(5, set->wallSideCount);
    index = 0;
    for (PathPoint* p = wall->FirstPoint; p; p = p->Next, index++) {
        EXPECT_EQ((int32_t)p->Serial, p->Link1) << index;
        WallSide* side = FindWallSide(set, (int32_t)p->Serial);
        ASSERT_NE(nullptr, side) << index;
        EXPECT_EQ(3000 + index, side->finishes.face1Finish.material) << index;
        EXPECT_EQ(1000 * index, side->finishes.face1Finish.colour.Red) << index;
        EXPECT_EQ(50 + index, side->finishes.face1Finish.scaleU) << index;
        EXPECT_EQ(4000 + index, side->finishes.face2Finish.material) << index;
        EXPECT_EQ(6 + index, side->finishes.face2Finish.colour.Blue) << index;
        EXPECT_EQ(70 + index, side->finishes.face2Finish.scaleV) << index;
        for (const MaterialSlot* slot : {&side->topFinish, &side->startFinish, &side->endFinish}) {
            EXPECT_EQ(57568, slot->colour.Red);
            EXPECT_EQ(57568, slot->colour.Blue);
            EXPECT_EQ(0, slot->material);
            EXPECT_EQ(100, slot->scaleU);
        }
    }
    const WallSide* trimmed = FindWallSide(set, (int32_t)second->Serial);
    ASSERT_NE(nullptr, trimmed);
    ASSERT_NE(nullptr, trimmed->finishes.face2Trim);
    EXPECT_EQ(1, trimmed->finishes.face2Trim->profileFlag1);
    EXPECT_EQ(504, trimmed->finishes.face2Trim->trimMaterials[4]);
    EXPECT_EQ(12, trimmed->finishes.face2Trim->trimScales[2][0]);
    // Face 1 had no old trim: its trim keeps what detection gave it.
    ASSERT_NE(nullptr, trimmed->finishes.face1Trim);
    EXPECT_NE(500, trimmed->finishes.face1Trim->trimMaterials[0]);
    // No point keeps a side-record marker; the open wall's end point is keyed like the others.
    EXPECT_EQ(0, second->Link2);
    EXPECT_EQ((int32_t)end->Serial, end->Link1);
}

TEST_F(RoomConversionsTest, OldWallTopsAndOpeningsRiseByTheWallsBaseOffsetAndOldRoomFlagsAreCleared) {
    MessageBoxScript boxes;   // a door that no longer fitted would ask; none may
    PlanObject* room = Ordinary(RectangleWall(0, 0, 480, 240));
    room->Elevation = 6.0f;
    PlanObject* open = Ordinary(Wall({{600, 0}, {600, 200}, {800, 200}}));
    open->Elevation = 10.0f;
    PlanObject* flat = Ordinary(Wall({{900, 0}, {900, 200}}));
    for (PlanObject* wall : {room, open, flat}) {
        for (PathPoint* p = wall->FirstPoint; p; p = p->Next) {
            p->SegmentParams[3] = 120.0f;
            p->SegmentParams[4] = 168.0f;
        }
    }
    PlanObject* door = AddDoor(room, 240.0f, 4.0f);

    RunOldDesignPasses();

    struct Case {
        PlanObject* wall;
        int point;
        float height1, height2, height3;
    };
    const Case cases[] = {
        {room, 0, 102, 126, 174}, {room, 3, 102, 126, 174},      // a closed wall: every point
        {open, 0, 106, 130, 178}, {open, 1, 106, 130, 178},
        {open, 2, 96, 120, 168},                                   // starts no segment
        {flat, 0, 96, 120, 168},                                   // no offset
    };
    for (const Case& c : cases) {
        const PathPoint* p = PointOf(c.wall, c.point);
        ASSERT_NE(nullptr, p);
        EXPECT_EQ(c.height1, p->SegmentParams[0]) << c.point;
        EXPECT_EQ(c.height2, p->SegmentParams[3]) << c.point;
        EXPECT_EQ(c.height3, p->SegmentParams[4]) << c.point;
        EXPECT_EQ(0.0f, p->Elevation) << "the bottom stays on the floor";
    }
    ASSERT_EQ(door, room->FirstChild) << "the door still fits";
    EXPECT_EQ(4.0f + PlanUnitsToDisplay(6.0f, doc_.settings, false), OpeningRecordOf(door)->elevation);
    EXPECT_EQ(0u, boxes.Shown().size());

    // The rooms and perimeters of an older design show no names, sizes, floors or ceilings.
    RoomSet* set = Floor()->Rooms;
    ASSERT_NE(nullptr, set);
    ASSERT_EQ(1, set->roomCount);
    ASSERT_EQ(1, set->regionCount);
    for (const Room* r : {&set->rooms[0], &set->regions[0]}) {
        EXPECT_EQ(0, r->showName + r->showArea + r->showDimensions + r->showFloor + r->showCeiling);
        EXPECT_EQ(0.0f, r->slabHeight);
        EXPECT_EQ(nullptr, r->labelObject);
        EXPECT_EQ(nullptr, r->floorSurface);
        EXPECT_EQ(nullptr, r->ceiling);
    }
}

TEST_F(RoomConversionsTest, OldFloorWallsBecomeFloorObjectsOrTheFloorFinishesOfTheRoomsTheyEnclose) {
    // Two rooms inside a closed floor wall, split by an ordinary wall; a room of its own beside
    // them; an open floor wall of four points and one of two points on their own.
    PlanObject* around = FloorWall(RectangleWall(0, 0, 480, 240), 3100, 3200, 0.0f);
    Ordinary(Wall({{240, 0}, {240, 240}}));
    Ordinary(RectangleWall(600, 0, 840, 240));
    PlanObject* open = FloorWall(Wall({{1000, 0}, {1200, 0}, {1200, 200}, {1000, 200}}), 3300, 3400, 8.0f);
    PathPoint* raised = PointOf(open, 1);
    raised->Height = 5.0f;
    FloorWall(Wall({{1400, 0}, {1600, 0}}), 3500, 3600, 0.0f);

    RunOldDesignPasses();

    // The open floor wall of four points: a floor through its points, with its finishes.
    const std::vector<PlanObject*> floors = ObjectsOfKind(Floor(), ObjectKind::Floor);
    ASSERT_EQ(1u, floors.size()) << "two points make no floor, a closed floor wall makes none";
    const PlanObject* floor = floors[0];
    EXPECT_EQ(1, floor->Closed);
    EXPECT_EQ(1, floor->Selectable);
    EXPECT_EQ(2, floor->PlanBits);
    EXPECT_EQ(1, floor->IntParams[0] & 1);
    EXPECT_EQ(0xFFFF, floor->LineColour.Red);
    EXPECT_EQ(0.0f, floor->LineWidth);
    EXPECT_EQ(8.0f, floor->Elevation);
    EXPECT_EQ(1, floor->Reflective);
    EXPECT_EQ(35.0f, floor->Reflectivity);
    EXPECT_EQ(3300, floor->Material2);
    EXPECT_EQ(open->LineColour.Blue, floor->Colour2.Blue);
    EXPECT_EQ(80, floor->TextureScales[0][0]);
    EXPECT_EQ(3400, floor->Material3);
    EXPECT_EQ(600, floor->Colour3.Blue);
    EXPECT_EQ(120, floor->TextureScales[1][1]);
    ASSERT_EQ(4, floor->PointCount);
    const PathPoint* w = open->FirstPoint;
    for (const PathPoint* p = floor->FirstPoint; p && w; p = p->Next, w = w->Next) {
        EXPECT_EQ(w->X, p->X);
        EXPECT_EQ(w->Height, p->Height);
        EXPECT_EQ(w->Y, p->Y);
    }
    EXPECT_EQ(Floor(), floor->Layer);

    // The closed floor wall: the two rooms it encloses take its finishes; the room beside does not.
    RoomSet* set = Floor()->Rooms;
    ASSERT_NE(nullptr, set);
    ASSERT_EQ(3, set->roomCount);
    const int32_t region = FindRoomOfWall(set, KeyOf(around, 0));
    ASSERT_GE(region, 0);
    int finished = 0;
    for (int32_t i = 0; i < set->roomCount; i++) {
        const Room& r = set->rooms[i];
        const bool inside = FindRootRegion(set, &r) == region;
        EXPECT_EQ(inside ? 1 : 0, r.showFloor) << i;
        EXPECT_EQ(inside, r.floorSurface != nullptr) << i;
        if (!inside) {
            continue;
        }
        finished++;
        EXPECT_EQ(35.0f, r.reflectivity);
        EXPECT_EQ(3100, r.floorFinish.material);
        EXPECT_EQ(300, r.floorFinish.colour.Blue);
        EXPECT_EQ(90, r.floorFinish.scaleV);
        EXPECT_EQ(3200, r.floorUndersideFinish.material);
        EXPECT_EQ(400, r.floorUndersideFinish.colour.Red);
        EXPECT_EQ(110, r.floorUndersideFinish.scaleU);
        EXPECT_EQ(0, r.floorMappings[0].mappingA + r.floorMappings[1].mappingB);
    }
    EXPECT_EQ(2, finished);
}

} // namespace
