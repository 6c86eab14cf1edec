// Rooms follow the walls: the settings the user gave rooms, perimeters and wall faces survive the
// detection that follows every wall edit, carried by wall-segment keys.
#include <gtest/gtest.h>

#include <cstring>

#include "../room_fixture.h"
#include "building/rooms/room_rebuild.h"
#include "building/rooms/room_sets.h"
#include "core/base/memory.h"
#include "core/needs/needs_rooms.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"

namespace {

class RoomRebuildTest : public RoomTest {
  protected:
    RoomSet* Rebuild(Layer* floor = nullptr) {
        Layer* layer = floor ? floor : Floor(0);
        RebuildRooms(layer);
        return layer->Rooms;
    }

    static void Name(Room* room, const char* name) {
        FreeRecord(room->name);
        room->name = CopyText(name, "RoomName");
    }

    static MaterialSlot Finish(int32_t material) {
        MaterialSlot slot = {};
        slot.colour = RGB16{1000, 2000, 3000};
        slot.material = material;
        slot.scaleU = 50;
        slot.scaleV = 75;
        return slot;
    }
};

TEST_F(RoomRebuildTest, ARoomSplitByANewWallGivesBothHalvesItsSettings) {
    RectangleWall(0, 0, 480, 240);
    RoomSet* set = Rebuild();
    ASSERT_EQ(1, set->roomCount);
    Room* room = &set->rooms[0];
    Name(room, "Great Room");
    room->showArea = 0;
    room->floorDepth = 1.5f;
    room->floorFinish = Finish(1234);
    room->floorMappings[0] = MappingPair{7, 8};

    Wall({{240, 0}, {240, 240}});
    set = Rebuild();
    ASSERT_EQ(2, set->roomCount);
    for (int32_t i = 0; i < 2; i++) {
        const Room& half = set->rooms[i];
        EXPECT_STREQ("Great Room", half.name) << i;
        EXPECT_EQ(0, half.showArea);
        EXPECT_EQ(1.5f, half.floorDepth);
        EXPECT_EQ(1234, half.floorFinish.material);
        EXPECT_EQ(7, half.floorMappings[0].mappingA);
        // The floor is rebuilt with the depth it was given.
        ASSERT_NE(nullptr, half.floorSurface);
        EXPECT_FLOAT_EQ(1.5f, half.floorSurface->Elevation);
    }
    EXPECT_NE(set->rooms[0].name, set->rooms[1].name);
}

TEST_F(RoomRebuildTest, MergedRoomsTakeTheSettingsOfTheRoomSharingMostWalls) {
    // Three rooms side by side, each larger than the one before.
    RectangleWall(0, 0, 800, 240);
    PlanObject* first = Wall({{200, 0}, {200, 240}});
    Wall({{480, 0}, {480, 240}});
    RoomSet* set = Rebuild();
    ASSERT_EQ(3, set->roomCount);
    Name(RoomAt(set, 0, 0, 200, 240), "Left");
    Name(RoomAt(set, 200, 0, 480, 240), "Middle");
    Name(RoomAt(set, 480, 0, 800, 240), "Right");

    // Taking out the first wall merges Left and Middle. Every old room shares three keys with the
    // merged one (the long outer walls run along all of them): the earlier, smaller room wins.
    FreePlanObject(first);
    set = Rebuild();
    ASSERT_EQ(2, set->roomCount);
    const Room* merged = RoomAt(set, 0, 0, 480, 240);
    ASSERT_NE(nullptr, merged);
    EXPECT_STREQ("Left", merged->name);
    EXPECT_STREQ("Right", RoomAt(set, 480, 0, 800, 240)->name);
}

TEST_F(RoomRebuildTest, WallSidesKeepTheirFinishesWhileTheirKeysLive) {
    PlanObject* house = RectangleWall(0, 0, 240, 240);
    RoomSet* set = Rebuild();
    WallSide* side = FindWallSide(set, KeyOf(house, 1));
    side->topFinish = Finish(11);
    side->endFinish = Finish(12);
    side->finishes.face2Finish = Finish(13);
    side->finishes.face2Trim->trimMaterials[2] = 14;
    side->finishes.face1Mapping = MappingPair{5, 6};
    side->templateNumber = 9;
    set->regions[0].slabHeight = 3.0f;
    set->regions[0].autoRoof = 1;
    set->regions[0].roofSerials = static_cast<uint32_t*>(AllocRecord(sizeof(uint32_t), "RoomRoofSerials"));
    set->regions[0].roofSerials[0] = 4242;
    set->regions[0].roofSerialCount = 1;

    // Moving a corner keeps every key.
    PointOf(house, 2)->X = 300;
    set = Rebuild();
    side = FindWallSide(set, KeyOf(house, 1));
    ASSERT_NE(nullptr, side);
    EXPECT_EQ(11, side->topFinish.material);
    EXPECT_EQ(12, side->endFinish.material);
    EXPECT_EQ(13, side->finishes.face2Finish.material);
    EXPECT_EQ(14, side->finishes.face2Trim->trimMaterials[2]);
    EXPECT_EQ(5, side->finishes.face1Mapping.mappingA);
    EXPECT_EQ(0, side->templateNumber);
    EXPECT_EQ(3.0f, set->regions[0].slabHeight);
    EXPECT_EQ(1, set->regions[0].autoRoof);
    ASSERT_EQ(1, set->regions[0].roofSerialCount);
    EXPECT_EQ(4242u, set->regions[0].roofSerials[0]);

    // The same segment under a new key starts over with the defaults.
    PointOf(house, 1)->Link1 = 777777;
    set = Rebuild();
    side = FindWallSide(set, 777777);
    ASSERT_NE(nullptr, side);
    EXPECT_EQ(1410, side->topFinish.material);
    EXPECT_EQ(1410, side->finishes.face2Finish.material);
    EXPECT_EQ(2207, side->finishes.face2Trim->trimMaterials[2]);
}

TEST_F(RoomRebuildTest, ANewJunctionCutsAFacePortionThatKeepsItsFinish) {
    // A long wall with one wall meeting its face 1 (below it, as drawn left to right).
    PlanObject* house = RectangleWall(0, 0, 720, 240);
    PlanObject* first = Wall({{240, 0}, {240, 240}});
    RoomSet* set = Rebuild();
    WallSide* top = FindWallSide(set, KeyOf(house, 0));
    ASSERT_EQ(1, top->sectionCount);
    ASSERT_EQ(1, top->sections[0].faces);
    top->finishes.face1Finish = Finish(100);             // from the start to the junction
    top->sections[0].finishes.face1Finish = Finish(200); // from the junction on
    top->finishes.face2Finish = Finish(300);             // the whole outside

    // A second wall meets face 1 further along, inside the portion of 200.
    Wall({{480, 0}, {480, 240}});
    set = Rebuild();
    top = FindWallSide(set, KeyOf(house, 0));
    ASSERT_EQ(2, top->sectionCount);
    EXPECT_EQ(KeyOf(first, 0), top->sections[0].face1Key);
    EXPECT_EQ(100, top->finishes.face1Finish.material);
    EXPECT_EQ(200, top->sections[0].finishes.face1Finish.material);
    EXPECT_EQ(200, top->sections[1].finishes.face1Finish.material);
    EXPECT_EQ(300, top->finishes.face2Finish.material);
    top->sections[1].finishes.face1Finish = Finish(250);

    // Without the first wall the portion from the start runs on to the second junction; the one
    // after it keeps its own finish.
    FreePlanObject(first);
    set = Rebuild();
    top = FindWallSide(set, KeyOf(house, 0));
    ASSERT_EQ(1, top->sectionCount);
    EXPECT_EQ(100, top->finishes.face1Finish.material);
    EXPECT_EQ(250, top->sections[0].finishes.face1Finish.material);
}

TEST_F(RoomRebuildTest, FaceTwoPortionsAreMatchedFromTheEnd) {
    WallSide oldSide = {};
    WallSide newSide = {};
    ASSERT_TRUE(InitWallSide(&oldSide));
    ASSERT_TRUE(InitWallSide(&newSide));
    // Old: junctions of walls 8 and 9 on face 2; new: a junction of wall 5 between them.
    const int32_t oldKeys[2] = {8, 9}, newKeys[3] = {8, 5, 9};
    for (int32_t key : oldKeys) {
        WallSideSection* s = GrowRoomTable(&oldSide.sections, &oldSide.sectionCount, "WallSideSections");
        ASSERT_TRUE(InitWallSideSection(s));
        s->faces = 2;
        s->face2Key = key;
        s->finishes.face2Finish = Finish(key * 10);
    }
    oldSide.finishes.face2Finish = Finish(999);
    for (int32_t key : newKeys) {
        WallSideSection* s = GrowRoomTable(&newSide.sections, &newSide.sectionCount, "WallSideSections");
        ASSERT_TRUE(InitWallSideSection(s));
        s->faces = 2;
        s->face2Key = key;
    }
    CarryOverSections(&oldSide, &newSide);
    // The portion ending at wall 8 keeps its finish, the one ending at the new junction is cut
    // from the portion ending at wall 9, and that one keeps its own.
    EXPECT_EQ(80, newSide.sections[0].finishes.face2Finish.material);
    EXPECT_EQ(90, newSide.sections[1].finishes.face2Finish.material);
    EXPECT_EQ(90, newSide.sections[2].finishes.face2Finish.material);
    // Face 1 has no portions of its own here: each takes the side's first portion.
    EXPECT_EQ(1410, newSide.sections[1].finishes.face1Finish.material);
    FreeWallSideContents(&oldSide);
    FreeWallSideContents(&newSide);
}

TEST_F(RoomRebuildTest, APerimeterThatNoLongerClosesGoesAndAnEmptyFloorHasNoRooms) {
    PlanObject* house = RectangleWall(0, 0, 240, 240);
    RoomSet* set = Rebuild();
    ASSERT_EQ(1, set->regionCount);
    Name(&set->rooms[0], "Hall");
    house->Closed = 0;
    set = Rebuild();
    EXPECT_EQ(0, set->regionCount);
    EXPECT_EQ(0, set->roomCount);
    FreePlanObject(house);
    set = Rebuild();
    ASSERT_NE(nullptr, set);
    EXPECT_EQ(0, set->wallSideCount);
}

TEST_F(RoomRebuildTest, TheMatchingRoomSharesTheMostKeysAndTheEarlierWinsATie) {
    Room rooms[3] = {};
    Room fresh = {};
    const int32_t keys[4][3] = {{1, 2, 9}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}};
    Room* all[4] = {&rooms[0], &rooms[1], &rooms[2], &fresh};
    for (int r = 0; r < 4; r++) {
        all[r]->edgeKeys = static_cast<int32_t*>(AllocRecord(sizeof(int32_t) * 3, "RoomEdgeKeys"));
        for (int k = 0; k < 3; k++) {
            all[r]->edgeKeys[k] = keys[r][k];
        }
        all[r]->edgeKeyCount = 3;
    }
    EXPECT_EQ(&rooms[1], FindMatchingRoom(&fresh, rooms, 3));
    fresh.edgeKeys[2] = 4;
    EXPECT_EQ(&rooms[0], FindMatchingRoom(&fresh, rooms, 3));
    for (int k = 0; k < 3; k++) {
        fresh.edgeKeys[k] = 50 + k;
    }
    EXPECT_EQ(nullptr, FindMatchingRoom(&fresh, rooms, 3));
    for (Room* r : all) {
        FreeRoomContents(r);
    }
}

TEST_F(RoomRebuildTest, RunningOutOfMemoryKeepsAUsableSetInstalled) {
    RectangleWall(0, 0, 480, 240);
    Wall({{240, 0}, {240, 240}});
    RoomSet* set = Rebuild();
    Name(&set->rooms[0], "Study");
    set->regions[0].roofSerials = static_cast<uint32_t*>(AllocRecord(sizeof(uint32_t), "RoomRoofSerials"));
    set->regions[0].roofSerialCount = 1;
    for (long failAt = 1; failAt <= 600; failAt++) {
        FailAllocationAfter(failAt);
        RebuildRooms(Floor(0));
        FailAllocationAfter(0);
        set = Floor(0)->Rooms;
        ASSERT_NE(nullptr, set) << "allocation " << failAt;
        for (int32_t i = 0; i < set->roomCount; i++) {
            EXPECT_TRUE(set->rooms[i].floorSurface == nullptr ||
                        set->rooms[i].floorSurface->KindData == &set->rooms[i]);
        }
    }
    set = Rebuild();
    ASSERT_EQ(2, set->roomCount);
}

TEST_F(RoomRebuildTest, EveryFloorIsRebuilt) {
    RectangleWall(0, 0, 240, 240, Floor(0));
    RectangleWall(0, 0, 240, 240, Floor(2));
    RebuildRoomsAllFloors(doc_.firstLayer);
    EXPECT_EQ(1, Floor(0)->Rooms->roomCount);
    EXPECT_EQ(0, Floor(1)->Rooms->roomCount);
    EXPECT_EQ(1, Floor(2)->Rooms->roomCount);
}

} // namespace
