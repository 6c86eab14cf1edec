// The room passes of designs older than 11400: the face finishes and trims the wall points kept
// move into the detected wall sides, and the points and sides are keyed by point serial.
#include <gtest/gtest.h>

#include "building/room_sets.h"
#include "core/layers.h"
#include "core/needs_rooms.h"
#include "core/path_points.h"
#include "core/plan_object.h"
#include "io/old_side_records.h"
#include "room_fixture.h"

namespace {

class RoomConversionsTest : public RoomTest {
  protected:
    void TearDown() override {
        FreeOldSideRecords(nullptr);
        RoomTest::TearDown();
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

} // namespace
