// What the rest of the program asks of a floor's rooms, and the look-ups of a room set.
#include <gtest/gtest.h>

#include <vector>

#include "../room_fixture.h"
#include "building/rooms/room_lookups.h"
#include "building/rooms/room_queries.h"
#include "building/rooms/room_set_index.h"
#include "building/rooms/room_sets.h"
#include "building/walls/wall_point_fields.h"
#include "core/base/memory.h"
#include "core/ids/object_kinds.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"

namespace {

class RoomQueriesTest : public RoomTest {};

TEST_F(RoomQueriesTest, PointsMergeWithinSixAndAreFoundAgainByTheirCoordinates) {
    RoomSet* set = CreateRoomSet(Floor(0));
    EXPECT_EQ(0, AddRoomPoint(set, 100, 100, false));
    EXPECT_EQ(0, AddRoomPoint(set, 105.9f, 94.1f, false));
    EXPECT_EQ(100.0f, set->points[0].x);
    EXPECT_EQ(0, AddRoomPoint(set, 105.9f, 94.1f, true));
    EXPECT_EQ(105.9f, set->points[0].x);
    EXPECT_EQ(94.1f, set->points[0].z);
    EXPECT_EQ(1, AddRoomPoint(set, 112.1f, 94.1f, false));
    EXPECT_EQ(2, set->pointCount);
    // No point found and no point added are -1, never the first point.
    EXPECT_EQ(1, FindRoomPoint(set, 112.104f, 94.1f));
    EXPECT_EQ(-1, FindRoomPoint(set, 112.11f, 94.1f));
    EXPECT_EQ(-1, FindRoomPoint(nullptr, 0, 0));
    const int32_t before = set->pointCount;
    for (int i = 0; i < 8; i++) {
        FailAllocationAfter(1);
        const int32_t added = AddRoomPoint(set, 1000.0f + 50 * i, 0, false);
        FailAllocationAfter(0);
        if (added < 0) {
            EXPECT_EQ(before + i, set->pointCount);
            break;
        }
        ASSERT_LT(i, 7) << "the table never had to grow";
    }
    float x = -1, z = -1;
    GetRoomPoint(set, 5000, &x, &z);
    EXPECT_EQ(-1.0f, x);
    GetRoomPoint(set, 1, &x, &z);
    EXPECT_EQ(112.1f, x);
    FreeRoomSet(set);
}

TEST_F(RoomQueriesTest, ASpanBelongsToTheLongestSideHoldingBothPoints) {
    // The long wall runs past the junction where the short one, found first, ends: the span
    // between the junction and the long wall's end is the long wall's.
    Wall({{480, 0}, {240, 0}});
    PlanObject* longWall = Wall({{0, 0}, {480, 0}});
    Wall({{240, 0}, {240, 240}});
    RoomSet* set = Detect();
    const int32_t junction = FindRoomPoint(set, 240, 0);
    const int32_t end = FindRoomPoint(set, 480, 0);
    ASSERT_GE(junction, 0);
    WallSide* side = FindWallSideOfSpan(set, junction, end);
    ASSERT_NE(nullptr, side);
    EXPECT_EQ(KeyOf(longWall, 0), side->segmentKey);
    EXPECT_EQ(nullptr, FindWallSideOfSpan(set, FindRoomPoint(set, 240, 240), end));
}

TEST_F(RoomQueriesTest, TheFaceLineFollowsTheOutlineOnTheInsideOnceItIsKnown) {
    PlanObject* wall = RectangleWall(0, 0, 240, 240);
    RoomSet* set = Detect();
    WallSide* top = FindWallSide(set, KeyOf(wall, 0));
    ASSERT_NE(nullptr, top);
    float x1 = -1, z1 = -1, x2 = -1, z2 = -1;
    // Without its generated outline nothing is known of the wall's faces.
    EXPECT_FALSE(GetWallSideFaceLine(set, top, &x1, &z1, &x2, &z2));
    EXPECT_EQ(-1.0f, x1);

    // A band outline as the wall regeneration leaves it: side A along the wall, side B back.
    PlanObject* outline = CreatePlanObject(ObjectKind::Polygon, 1, 1, nullptr, nullptr, 1.0f, 6, 0, nullptr,
                                           nullptr, nullptr, nullptr, nullptr, nullptr);
    const float band[4][3] = {{-4, -4, 0}, {244, -4, 0}, {236, 4, 1}, {4, 4, 0}};
    for (const auto& b : band) {
        PathPoint* p = CreatePathPoint(1, 0, 0, nullptr, b[0], 0, b[1], nullptr, nullptr, outline);
        AppendPathPoint(p, outline);
    }
    SourcePointId(PointOf(outline, 0)) = (int32_t)PointOf(wall, 0)->Serial;
    SourcePointId(PointOf(outline, 1)) = (int32_t)PointOf(wall, 1)->Serial;
    SourcePointId(PointOf(outline, 2)) = (int32_t)PointOf(wall, 1)->Serial;
    SourcePointId(PointOf(outline, 3)) = (int32_t)PointOf(wall, 0)->Serial;
    wall->KindData = outline;

    // Detection marked the inside on face 1: the edge from the end's point to the start's, turned.
    ASSERT_EQ(1, InteriorSideKnown(PointOf(wall, 0)));
    EXPECT_TRUE(GetWallSideFaceLine(set, top, &x1, &z1, &x2, &z2));
    EXPECT_EQ((std::vector<float>{4, 4, 236, 4}), (std::vector<float>{x1, z1, x2, z2}));
    InteriorOnFace2(PointOf(wall, 0)) = 1;
    EXPECT_TRUE(GetWallSideFaceLine(set, top, &x1, &z1, &x2, &z2));
    EXPECT_EQ((std::vector<float>{-4, -4, 244, -4}), (std::vector<float>{x1, z1, x2, z2}));
    InteriorSideKnown(PointOf(wall, 0)) = 0;
    EXPECT_TRUE(GetWallSideFaceLine(set, top, &x1, &z1, &x2, &z2));
    EXPECT_EQ((std::vector<float>{0, 0, 240, 0}), (std::vector<float>{x1, z1, x2, z2}));
    wall->KindData = nullptr;
    FreePlanObject(outline);
}

TEST_F(RoomQueriesTest, AWallBelongsToThePerimeterAroundItsRoom) {
    PlanObject* house = RectangleWall(0, 0, 240, 240);
    PlanObject* stub = Wall({{120, 120}, {160, 120}});
    PlanObject* outside = Wall({{600, 0}, {700, 0}});
    RoomSet* set = Detect();
    ASSERT_EQ(1, set->regionCount);
    set->regions[0].slabHeight = 6.0f;
    EXPECT_EQ(0, FindRoomOfWall(set, KeyOf(house, 1)));
    EXPECT_EQ(6.0f, GetRoomFloorDepth(set, KeyOf(house, 1)));
    // A wall that no room lists is placed by its ends.
    EXPECT_EQ(0, FindRoomOfWall(set, KeyOf(stub, 0)));
    EXPECT_EQ(-1, FindRoomOfWall(set, KeyOf(outside, 0)));
    EXPECT_EQ(0.0f, GetRoomFloorDepth(set, KeyOf(outside, 0)));
    EXPECT_EQ(-1, FindRoomOfWall(set, 999999));
    // A room in no perimeter gives none, even though a perimeter holds the wall's ends.
    set->rooms[0].parent = -1;
    EXPECT_EQ(-1, FindRoomOfWall(set, KeyOf(house, 1)));
    int32_t region = 7;
    EXPECT_TRUE(FindRegionOfKey(set, KeyOf(house, 2), &region));
    EXPECT_EQ(0, region);
    EXPECT_FALSE(FindRegionOfKey(set, KeyOf(stub, 0), &region));
    EXPECT_EQ(-1, region);
    // A floor without perimeters has no slab under any wall.
    RoomSet* bare = CreateRoomSet(Floor(1));
    EXPECT_EQ(0.0f, GetRoomFloorDepth(bare, KeyOf(house, 1)));
    FreeRoomSet(bare);
}

TEST_F(RoomQueriesTest, FloorAreasCountOnlyOutermostPerimeters) {
    RectangleWall(0, 0, 480, 480);
    RectangleWall(120, 120, 240, 240);
    Detect();
    EXPECT_EQ(2, CountRooms(Floor(0)));
    EXPECT_FLOAT_EQ(400.0f, TotalRoomArea(Floor(0)));
    EXPECT_EQ(0, CountRooms(Floor(1)));
    EXPECT_EQ(0.0f, TotalRoomArea(Floor(1)));

    // 107.6391 square feet are 10 square metres.
    RoomSet* set = Floor(0)->Rooms;
    set->regions[1].area = 107.6391f;
    doc_.settings->UnitSystem = kUnitSystemMetric;
    EXPECT_NEAR(10.0f, TotalRoomArea(Floor(0)), 1e-5f);
}

TEST_F(RoomQueriesTest, WallSidesByTheirEndPointSerials) {
    PlanObject* wall = Wall({{0, 0}, {240, 0}, {240, 240}});
    Detect();
    const uint32_t a = PointOf(wall, 0)->Serial, b = PointOf(wall, 1)->Serial, c = PointOf(wall, 2)->Serial;
    EXPECT_EQ(KeyOf(wall, 0), FindWallSideByKeyPair(wall, a, b)->segmentKey);
    EXPECT_EQ(KeyOf(wall, 0), FindWallSideByKeyPair(wall, b, a)->segmentKey);
    EXPECT_EQ(KeyOf(wall, 1), FindWallSideByKeyPair(wall, c, b)->segmentKey);
    EXPECT_EQ(nullptr, FindWallSideByKeyPair(wall, a, c));
    // Equal serials find a side by either end.
    EXPECT_EQ(KeyOf(wall, 0), FindWallSideByKeyPair(wall, b, b)->segmentKey);
    EXPECT_EQ(KeyOf(wall, 1), FindWallSideByKeyPair(wall, c, c)->segmentKey);

    WallSide* side = FindWallSide(Floor(0)->Rooms, KeyOf(wall, 1));
    EXPECT_FALSE(IsMaterialUsedByWall(wall, 4321));
    side->finishes.face2Trim->trimMaterials[3] = 4321;
    EXPECT_TRUE(IsMaterialUsedByWall(wall, 4321));
    EXPECT_TRUE(IsMaterialUsedByWall(wall, 1410));
    EXPECT_FALSE(IsMaterialUsedByWall(nullptr, 1410));
}

TEST_F(RoomQueriesTest, PerimeterOutlinesAndExtents) {
    RectangleWall(0, 0, 480, 480);
    RectangleWall(120, 120, 240, 240);
    RectangleWall(0, 0, 240, 240, Floor(1));
    Detect(Floor(0));
    Detect(Floor(1));
    RegionOutline* outlines = CollectRegionOutlines(Floor(0));
    ASSERT_NE(nullptr, outlines);
    EXPECT_EQ(nullptr, outlines->next);
    EXPECT_EQ(4, outlines->pointCount);
    FreeRegionOutlines(outlines);

    float rect[4] = {32000, 32000, -32000, -32000};
    ExtendExtentsByFloorRegions(Floor(0), rect);
    EXPECT_EQ((std::vector<float>{-200, -200, 680, 680}), std::vector<float>(rect, rect + 4));
    float wide[4] = {-1000, -1000, 1000, 1000};
    ExtendExtentsByRooms(wide);
    EXPECT_EQ((std::vector<float>{-1000, -1000, 1000, 1000}), std::vector<float>(wide, wide + 4));
    // A perimeter without its outline, or inside another, adds nothing.
    Floor(0)->Rooms->regions[1].outermost = 0;
    float none[4] = {32000, 32000, -32000, -32000};
    ExtendExtentsByFloorRegions(Floor(0), none);
    EXPECT_EQ(32000.0f, none[0]);
}

TEST_F(RoomQueriesTest, WallSidesAreNumberedFloorByFloorForPaperModels) {
    Wall({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    Wall({{0, 0}, {100, 0}, {100, 100}}, false, 4.0f, Floor(1));
    Detect(Floor(0));
    Detect(Floor(1));
    g_App.paperModelTemplateNumber = 10;
    NumberWallSides(Floor(0));
    NumberWallSides(Floor(1));
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(10 + i, Floor(0)->Rooms->wallSides[i].templateNumber);
    }
    EXPECT_EQ(13, Floor(1)->Rooms->wallSides[0].templateNumber);
    EXPECT_EQ(14, Floor(1)->Rooms->wallSides[1].templateNumber);
    EXPECT_EQ(15, g_App.paperModelTemplateNumber);
}

TEST_F(RoomQueriesTest, AnOutlineMadeFromAWallNamesTheWallPointsItCameFrom) {
    PlanObject* wall = RectangleWall(0, 0, 240, 240);
    // A closed band of two rows: side A (4), the two closing points, side B (4), then row two.
    PlanObject* band = CreatePlanObject(ObjectKind::Polygon, 1, 1, nullptr, nullptr, 1.0f, 6, 0, nullptr,
                                        nullptr, nullptr, nullptr, nullptr, nullptr);
    for (int i = 0; i < 20; i++) {
        AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, (float)i, 0, 0, nullptr, nullptr, band), band);
    }
    band->PointRows = 2;
    CopySourcePointIds(wall, band);
    const int32_t id[4] = {(int32_t)PointOf(wall, 0)->Serial, (int32_t)PointOf(wall, 1)->Serial,
                           (int32_t)PointOf(wall, 2)->Serial, (int32_t)PointOf(wall, 3)->Serial};
    const std::vector<int32_t> expected = {id[0], id[1], id[2], id[3], id[0], id[0], id[3],
                                           id[2], id[1], id[0], -1,    -1,    -1,    -1,
                                           -1,    -1,    -1,    -1,    -1,    -1};
    std::vector<int32_t> got;
    for (const PathPoint* p = band->FirstPoint; p; p = p->Next) {
        got.push_back(SourcePointId(p));
    }
    EXPECT_EQ(expected, got);
    // Nothing for an object no larger than the wall.
    SourcePointId(band->FirstPoint) = 55;
    band->PointCount = 4;
    CopySourcePointIds(wall, band);
    EXPECT_EQ(55, SourcePointId(band->FirstPoint));
    band->PointCount = 20;
    FreePlanObject(band);
}

TEST_F(RoomQueriesTest, AnIndexOfTheSetAnswersAsTheScansDoWhileTheSetIsUnchanged) {
    PlanObject* house = RectangleWall(0, 0, 240, 240);
    PlanObject* stub = Wall({{120, 120}, {160, 120}});
    PlanObject* outside = Wall({{600, 0}, {700, 0}});
    RoomSet* set = Detect();
    const std::vector<int32_t> keys = {KeyOf(house, 0), KeyOf(house, 1), KeyOf(house, 3), KeyOf(stub, 0),
                                       KeyOf(outside, 0), 999999};
    auto rooms = [&] {
        std::vector<int32_t> found;
        for (int32_t key : keys) {
            found.push_back(FindRoomOfWall(set, key));
        }
        return found;
    };
    const std::vector<int32_t> scanned = rooms();
    EXPECT_EQ((std::vector<int32_t>{0, 0, 0, 0, -1, -1}), scanned);
    // The sides at a point, in the set's order: both house sides meeting at its first corner.
    std::vector<int32_t> atCorner;
    for (int32_t i = 0; i < set->wallSideCount; i++) {
        const WallSide& side = set->wallSides[i];
        if (side.startPointId == PointOf(house, 0)->Serial || side.endPointId == PointOf(house, 0)->Serial) {
            atCorner.push_back(i);
        }
    }
    ASSERT_EQ(2u, atCorner.size());
    auto served = [](const RoomSet* of, uint32_t serial) {
        std::vector<int32_t> sides;
        return IndexedSidesAtPoint(of, serial, &sides);
    };
    auto sidesAt = [&](uint32_t serial) {
        std::vector<int32_t> sides;
        EXPECT_TRUE(IndexedSidesAtPoint(set, serial, &sides));
        return sides;
    };
    EXPECT_FALSE(served(set, PointOf(house, 0)->Serial));
    {
        RoomSetIndexScope index(set);
        EXPECT_EQ(scanned, rooms());
        ASSERT_TRUE(served(set, PointOf(house, 0)->Serial));
        EXPECT_EQ(atCorner, sidesAt(PointOf(house, 0)->Serial));
        EXPECT_TRUE(sidesAt(0xFFFFFFF0u).empty());
        int32_t side = -2;
        EXPECT_TRUE(IndexedSideWithKey(set, KeyOf(stub, 0), &side));
        EXPECT_EQ(FindWallSide(set, KeyOf(stub, 0)), &set->wallSides[side]);
        // Another floor's set is not answered for.
        RoomSet* other = CreateRoomSet(Floor(1));
        EXPECT_FALSE(served(other, PointOf(house, 0)->Serial));
        FreeRoomSet(other);
        // A side added inside the scope: the set is scanned again.
        ASSERT_NE(nullptr, GrowRoomTable(&set->wallSides, &set->wallSideCount, "WallSides"));
        EXPECT_FALSE(served(set, PointOf(house, 0)->Serial));
        set->wallSideCount--;
        ASSERT_TRUE(served(set, PointOf(house, 0)->Serial));
        // Rooms detected again inside the scope after the set was freed: the new set is never
        // answered for from the freed set's index, and its rooms are found.
        FreeRoomSet(Floor(0)->Rooms);
        Floor(0)->Rooms = nullptr;
        set = Detect();
        EXPECT_FALSE(served(set, PointOf(house, 0)->Serial));
        Wall({{600, 0}, {600, 100}, {700, 100}, {700, 0}});
        set = Detect();
        int32_t room = -2;
        EXPECT_FALSE(IndexedRoomWithEdgeKey(set, KeyOf(outside, 0), &room));
        EXPECT_GE(FindRoomOfWall(set, KeyOf(outside, 0)), 0);
    }
    EXPECT_FALSE(served(set, PointOf(house, 0)->Serial));
}

} // namespace
