// Room detection from walls: rooms, perimeters, junctions, nesting and the inward faces.
#include <gtest/gtest.h>

#include <cmath>

#include "../room_fixture.h"
#include "building/rooms/room_detection.h"
#include "building/rooms/room_scan_mode.h"
#include "building/rooms/room_sets.h"
#include "core/base/memory.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"

namespace {

class RoomDetectionTest : public RoomTest {};

TEST_F(RoomDetectionTest, ARectangleOfWallsIsOneRoomInsideOnePerimeter) {
    PlanObject* wall = RectangleWall(0, 0, 240, 240);
    RoomSet* set = Detect();
    ASSERT_NE(nullptr, set);
    EXPECT_EQ(4, set->pointCount);
    EXPECT_EQ(4, set->wallSideCount);
    EXPECT_EQ(4, set->segmentCount);
    ASSERT_EQ(1, set->roomCount);
    ASSERT_EQ(1, set->regionCount);

    const Room& room = set->rooms[0];
    EXPECT_FLOAT_EQ(100.0f, room.area);
    EXPECT_FLOAT_EQ(100.0f, room.netArea);
    ASSERT_EQ(4, room.edgeKeyCount);
    for (int i = 0; i < 4; i++) {
        EXPECT_TRUE(RoomHasEdgeKey(&room, KeyOf(wall, i))) << "segment " << i;
    }
    EXPECT_EQ(0, room.parent);
    EXPECT_EQ(nullptr, room.name);
    EXPECT_EQ(1, room.showName);

    const Room& region = set->regions[0];
    EXPECT_EQ(1, region.outermost);
    EXPECT_EQ(-1, region.parent);
    EXPECT_FLOAT_EQ(100.0f, region.area);
    EXPECT_EQ(12.0f, region.foundationWidth);
    // The perimeter's loop, offset 40 outward.
    ASSERT_EQ(4, region.offsetOutlineCount);
    for (int k = 0; k < 4; k++) {
        const RoomPoint& p = region.offsetOutline[k];
        EXPECT_TRUE(std::fabs(p.x + 40) < 0.01f || std::fabs(p.x - 280) < 0.01f) << p.x;
        EXPECT_TRUE(std::fabs(p.z + 40) < 0.01f || std::fabs(p.z - 280) < 0.01f) << p.z;
    }
    for (const RoomSegment* s = set->segments; s < set->segments + set->segmentCount; s++) {
        EXPECT_EQ(1, s->faceCount);
    }
    // The rectangle runs clockwise on screen: every inside is face 1.
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(1, PointOf(wall, i)->SegmentOption) << "inside known, point " << i;
        EXPECT_EQ(0, PointOf(wall, i)->SegmentOption2) << "inside on face 2, point " << i;
    }
}

TEST_F(RoomDetectionTest, AWallAcrossAHouseMakesTwoRoomsAndSectionsAtBothJunctions) {
    // 24 by 10 feet, the wall across its middle drawn from the top down.
    PlanObject* house = RectangleWall(0, 0, 576, 240);
    PlanObject* across = Wall({{288, 0}, {288, 240}});
    RoomSet* set = Detect();
    ASSERT_NE(nullptr, set);
    EXPECT_EQ(6, set->pointCount);
    EXPECT_EQ(5, set->wallSideCount);
    EXPECT_EQ(7, set->segmentCount);
    ASSERT_EQ(2, set->roomCount);
    EXPECT_FLOAT_EQ(120.0f, set->rooms[0].area);
    EXPECT_FLOAT_EQ(120.0f, set->rooms[1].area);
    ASSERT_EQ(1, set->regionCount);
    EXPECT_FLOAT_EQ(240.0f, set->regions[0].area);

    // The long walls meet the wall across on their inside, which is face 1 of both.
    for (int side : {0, 2}) {
        const WallSide* long_ = FindWallSide(set, KeyOf(house, side));
        ASSERT_NE(nullptr, long_);
        ASSERT_EQ(1, long_->sectionCount) << "side " << side;
        EXPECT_EQ(1, long_->sections[0].faces);
        EXPECT_EQ(KeyOf(across, 0), long_->sections[0].face1Key);
        EXPECT_EQ(-1, long_->sections[0].face2Key);
        EXPECT_FLOAT_EQ(288.0f, long_->sections[0].distance);
        // The crossing with the face line, 4 units (the wall's line width) inside.
        EXPECT_NEAR(288.0f, long_->sections[0].face1X, 0.01f);
        EXPECT_NEAR(side == 0 ? 4.0f : 236.0f, long_->sections[0].face1Z, 0.01f);
    }
    // The wall across ends on the centre lines and is an edge of both rooms.
    const WallSide* middle = FindWallSide(set, KeyOf(across, 0));
    ASSERT_NE(nullptr, middle);
    EXPECT_EQ(0, middle->sectionCount);
    int uses = 0;
    for (int32_t i = 0; i < set->segmentCount; i++) {
        if (set->segments[i].segmentKey == KeyOf(across, 0)) {
            uses = set->segments[i].faceCount;
        }
    }
    EXPECT_EQ(2, uses);
    EXPECT_TRUE(RoomHasEdgeKey(&set->rooms[0], KeyOf(across, 0)));
    EXPECT_TRUE(RoomHasEdgeKey(&set->rooms[1], KeyOf(across, 0)));
    EXPECT_FALSE(RoomHasEdgeKey(&set->regions[0], KeyOf(across, 0)));
    // Only the outer walls are marked with their inside.
    EXPECT_EQ(0, PointOf(across, 0)->SegmentOption);
}

TEST_F(RoomDetectionTest, WallsMeetWithinTwoThirdsOfTheThickerWall) {
    // A wall half an inch thick converts to one plan unit: it meets another it stops 0.3 short of,
    // not one it stops 0.7 short of; one that runs past crosses it.
    struct Case {
        float gap;
        int sections;
    } cases[] = {{0.3f, 1}, {0.7f, 0}, {-0.7f, 1}};
    for (const Case& c : cases) {
        while (Floor(0)->FirstObject) {
            FreePlanObject(Floor(0)->FirstObject);
        }
        PlanObject* met = Wall({{0, 0}, {100, 0}}, false, 0.5f);
        Wall({{50, c.gap}, {50, 100}}, false, 0.5f);
        RoomSet* set = Detect();
        ASSERT_NE(nullptr, set);
        const WallSide* side = FindWallSide(set, KeyOf(met, 0));
        ASSERT_NE(nullptr, side);
        EXPECT_EQ(c.sections, side->sectionCount) << "gap " << c.gap;
    }
}

TEST_F(RoomDetectionTest, AnIslandOfWallsIsARoomOfItsOwnInsideTheRoomAroundIt) {
    RectangleWall(0, 0, 480, 480);
    PlanObject* island = RectangleWall(120, 120, 240, 240);
    RoomSet* set = Detect();
    ASSERT_NE(nullptr, set);
    ASSERT_EQ(2, set->roomCount);
    ASSERT_EQ(2, set->regionCount);
    // Smallest first: the island, then the room around it.
    const Room& inner = set->rooms[0];
    const Room& outer = set->rooms[1];
    EXPECT_FLOAT_EQ(25.0f, inner.area);
    EXPECT_FLOAT_EQ(400.0f, outer.area);
    EXPECT_FLOAT_EQ(375.0f, outer.netArea);
    const Room& islandRegion = set->regions[0];
    const Room& building = set->regions[1];
    EXPECT_EQ(0, islandRegion.outermost);
    EXPECT_EQ(1, building.outermost);
    EXPECT_EQ(1, islandRegion.parent);
    EXPECT_EQ(-1, building.parent);
    EXPECT_EQ(0, islandRegion.offsetOutlineCount);
    EXPECT_EQ(0, inner.parent);
    EXPECT_EQ(1, outer.parent);
    // The island is no outer wall of the building.
    EXPECT_EQ(0, PointOf(island, 0)->SegmentOption);
}

TEST_F(RoomDetectionTest, OnlyTheFirstFloorsPerimetersGetAFoundation) {
    RectangleWall(0, 0, 240, 240, Floor(0));
    RectangleWall(0, 0, 240, 240, Floor(1));
    RoomSet* first = Detect(Floor(0));
    RoomSet* second = Detect(Floor(1));
    ASSERT_EQ(1, first->regionCount);
    ASSERT_EQ(1, second->regionCount);
    EXPECT_EQ(12.0f, first->regions[0].foundationWidth);
    EXPECT_EQ(0.0f, second->regions[0].foundationWidth);
    // Chosen while the foundation was still there: the concrete floor framing on both.
    EXPECT_EQ(10487824, first->regions[0].floorFraming.flags);
    EXPECT_EQ(10487824, second->regions[0].floorFraming.flags);
}

TEST_F(RoomDetectionTest, WallsThatCloseNoLoopGiveSidesAndSegmentsButNoRooms) {
    RoomSet* empty = Detect();
    ASSERT_NE(nullptr, empty);
    EXPECT_EQ(0, empty->wallSideCount);
    EXPECT_EQ(0, empty->roomCount);

    Wall({{0, 0}, {240, 0}, {240, 240}, {0, 240}});
    RoomSet* open = Detect();
    ASSERT_NE(nullptr, open);
    EXPECT_EQ(3, open->wallSideCount);
    EXPECT_EQ(3, open->segmentCount);
    EXPECT_EQ(0, open->roomCount);
    EXPECT_EQ(0, open->regionCount);
    EXPECT_EQ(nullptr, BuildRoomSet(nullptr));
}

TEST_F(RoomDetectionTest, CrossingWallsSplitEachOtherAndPointsCloserThanSixMerge) {
    // Two walls crossing inside a room: four rooms. The second stops 5 units short of the room's
    // walls, within the slack of a 4-inch wall (5.2), and its ends merge with the junctions.
    RectangleWall(0, 0, 240, 240);
    Wall({{0, 120}, {240, 120}});
    Wall({{125, 5}, {125, 235}});
    RoomSet* set = Detect();
    ASSERT_NE(nullptr, set);
    EXPECT_EQ(4, set->roomCount);
    EXPECT_EQ(1, set->regionCount);
    EXPECT_EQ(9, set->pointCount);
    float total = 0.0f;
    for (int32_t i = 0; i < set->roomCount; i++) {
        total += set->rooms[i].area;
    }
    EXPECT_NEAR(100.0f, total, 0.01f);
}

TEST_F(RoomDetectionTest, RunningOutOfMemoryAnywhereLeavesOutWhatCouldNotBeHad) {
    // Every allocation of the detection fails in turn: what could not be had is left out (a
    // side, a crossing, a room, a region), nothing is half made and nothing leaks.
    RectangleWall(0, 0, 480, 240);
    Wall({{240, 0}, {240, 240}});
    Wall({{100, 100}, {160, 100}});
    RoomSet* whole = BuildRoomSet(Floor(0));
    ASSERT_NE(nullptr, whole);
    ASSERT_EQ(2, whole->roomCount);
    bool completed = false;
    for (long failAt = 1; failAt <= 1500; failAt++) {
        FailAllocationAfter(failAt);
        RoomSet* set = BuildRoomSet(Floor(0));
        FailAllocationAfter(0);
        for (int32_t i = 0; set && i < set->wallSideCount; i++) {
            EXPECT_TRUE(set->wallSides[i].startPoint >= 0 && set->wallSides[i].endPoint < set->pointCount)
                << "allocation " << failAt;
        }
        for (int32_t i = 0; set && i < set->roomCount; i++) {
            for (int32_t k = 0; k < set->rooms[i].pointIndexCount; k++) {
                EXPECT_GE(set->rooms[i].pointIndices[k], 0) << "allocation " << failAt;
            }
        }
        completed = set && CompareRoomSets(whole, set).empty();
        FreeRoomSet(set);
    }
    // The last runs needed fewer allocations than the failure came after.
    EXPECT_TRUE(completed);
    FreeRoomSet(whole);
}

TEST_F(RoomDetectionTest, APerimeterChainThatDoesNotCloseEndsWhereItStops) {
    // Use counts that no face finder gives: segments bordering one room that make no loop.
    RoomSet* set = CreateRoomSet(Floor(0));
    const RoomPoint points[4] = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    for (const RoomPoint& p : points) {
        *GrowRoomTable(&set->points, &set->pointCount, "RoomPoints") = p;
    }
    const RoomSegment chain[3] = {{1, 1, 0, 11}, {1, 1, 2, 12}, {1, 2, 3, 13}};
    for (const RoomSegment& segment : chain) {
        *GrowRoomTable(&set->segments, &set->segmentCount, "RoomSegments") = segment;
    }
    BuildRoomRegions(set);
    ASSERT_EQ(1, set->regionCount);
    EXPECT_EQ(4, set->regions[0].pointIndexCount);
    EXPECT_EQ((std::vector<int32_t>{11, 12, 13, 0}),
              std::vector<int32_t>(set->regions[0].edgeKeys, set->regions[0].edgeKeys + 4));
    FreeRoomSet(set);
}

// A floor with every kind of meeting: T junctions on both faces, crossings, walls that stop
// short, overrun or run diagonally, an island and walls of several thicknesses. The indexed
// lookups must build exactly the set the plain scans build.
TEST_F(RoomDetectionTest, IndexedLookupsBuildTheSameSetAsThePlainScans) {
    RectangleWall(0, 0, 960, 720);
    Wall({{0, 300}, {960, 300}}, false, 6.0f);
    Wall({{400, 0}, {400, 719.6f}});
    Wall({{700, 300.4f}, {700, 720}}, false, 2.0f);
    Wall({{400, 500}, {702, 500}});
    Wall({{100, 300}, {300, 100}, {300, 0}});
    Wall({{500, 100}, {620, 100}, {620, 220}, {500, 220}}, true);
    Wall({{800, 0}, {800, 180}, {960, 180}});
    Wall({{820, 400}, {900, 460}});
    Wall({{-10, 600}, {420, 600}}, false, 8.0f);
    SetRoomScansIndexed(false);
    RoomSet* plain = BuildRoomSet(Floor(0));
    SetRoomScansIndexed(true);
    RoomSet* indexed = BuildRoomSet(Floor(0));
    ASSERT_NE(nullptr, plain);
    ASSERT_NE(nullptr, indexed);
    EXPECT_GE(plain->roomCount, 8);
    EXPECT_EQ("", CompareRoomSets(plain, indexed));
    FreeRoomSet(plain);
    FreeRoomSet(indexed);
}

} // namespace
