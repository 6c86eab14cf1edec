// Wall-side bookkeeping: mirrored, reversed, joined and split walls keep each finish on the
// stretch of wall that showed it.
#include <gtest/gtest.h>

#include <vector>

#include "../room_fixture.h"
#include "building/rooms/room_sets.h"
#include "building/walls/wall_side_edits.h"
#include "core/base/memory.h"
#include "core/edits/command_walkers.h"
#include "core/edits/object_commands.h"
#include "core/edits/point_editing.h"
#include "core/needs/needs_rooms.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"

namespace {

class WallSideEditsTest : public RoomTest {
  protected:
    void TearDown() override {
        for (WallSide& side : sides_) {
            FreeWallSideContents(&side);
        }
        RoomTest::TearDown();
    }

    // A side with sections at the given faces bits; face 1 and face 2 finishes numbered so that
    // every portion shows where it came from: the side 10 and 20, section i 11 + i and 21 + i.
    WallSide* Side(std::vector<int16_t> faces) {
        sides_.push_back(WallSide{});
        WallSide* side = &sides_.back();
        EXPECT_TRUE(InitWallSide(side));
        side->finishes.face1Finish.material = 10;
        side->finishes.face2Finish.material = 20;
        side->finishes.face1Trim->trimMaterials[0] = 1000;
        side->finishes.face2Trim->trimMaterials[0] = 2000;
        side->startFinish.material = 30;
        side->endFinish.material = 40;
        for (size_t i = 0; i < faces.size(); i++) {
            WallSideSection* s = GrowRoomTable(&side->sections, &side->sectionCount, "WallSideSections");
            EXPECT_TRUE(InitWallSideSection(s));
            s->faces = faces[i];
            s->face1Key = faces[i] & 1 ? 500 + (int32_t)i : -1;
            s->face2Key = faces[i] & 2 ? 600 + (int32_t)i : -1;
            s->finishes.face1Finish.material = 11 + (int32_t)i;
            s->finishes.face2Finish.material = 21 + (int32_t)i;
            s->distance = 100.0f * (float)(i + 1);
        }
        return side;
    }

    // The finishes of a face's portions in order along the wall: face 1 portions begin at the
    // start and at each section reaching face 1; face 2 portions end at each section reaching
    // face 2 and at the end.
    static std::vector<int32_t> Face1(const WallSide* side) {
        std::vector<int32_t> m{side->finishes.face1Finish.material};
        for (int32_t j = 0; j < side->sectionCount; j++) {
            if (side->sections[j].faces & 1) {
                m.push_back(side->sections[j].finishes.face1Finish.material);
            }
        }
        return m;
    }
    static std::vector<int32_t> Face2(const WallSide* side) {
        std::vector<int32_t> m;
        for (int32_t j = 0; j < side->sectionCount; j++) {
            if (side->sections[j].faces & 2) {
                m.push_back(side->sections[j].finishes.face2Finish.material);
            }
        }
        m.push_back(side->finishes.face2Finish.material);
        return m;
    }

    std::vector<WallSide> sides_ = std::vector<WallSide>();

    WallSideEditsTest() { sides_.reserve(8); }
};

TEST_F(WallSideEditsTest, AMirroredWallWithoutJunctionsSwapsItsFaces) {
    WallSide* side = Side({});
    FlipWallSideFaces(side);
    EXPECT_EQ(20, side->finishes.face1Finish.material);
    EXPECT_EQ(10, side->finishes.face2Finish.material);
    EXPECT_EQ(2000, side->finishes.face1Trim->trimMaterials[0]);
    EXPECT_EQ(30, side->startFinish.material);
}

TEST_F(WallSideEditsTest, MirroredPortionsKeepTheirStretchOfWall) {
    // Junctions at 100 and 200 reach face 1: portions 10 | 11 | 12 along face 1, face 2 whole.
    WallSide* side = Side({1, 1});
    FlipWallSideFaces(side);
    // Face 2 is now the side they were on; counted from the end its portions are 10 | 11 | 12 in
    // order along the wall, so each stretch shows what it showed.
    EXPECT_EQ((std::vector<int32_t>{10, 11, 12}), Face2(side));
    EXPECT_EQ(2, side->sections[0].faces);
    EXPECT_EQ(500, side->sections[0].face2Key);
    EXPECT_EQ(-1, side->sections[0].face1Key);
    EXPECT_EQ(20, side->finishes.face1Finish.material);
    // Trims stay with the records.
    EXPECT_EQ(2000, side->finishes.face1Trim->trimMaterials[0]);

    // And back again: face 1 portions from the start, as before.
    FlipWallSideFaces(side);
    EXPECT_EQ((std::vector<int32_t>{10, 11, 12}), Face1(side));
    EXPECT_EQ(20, side->finishes.face2Finish.material);

    // Junctions on both faces: each face's portions go over to the other face unchanged.
    WallSide* both = Side({1, 3, 2});
    const std::vector<int32_t> face1 = Face1(both), face2 = Face2(both);
    EXPECT_EQ((std::vector<int32_t>{10, 11, 12}), face1);
    EXPECT_EQ((std::vector<int32_t>{22, 23, 20}), face2);
    FlipWallSideFaces(both);
    EXPECT_EQ(face1, Face2(both));
    EXPECT_EQ(face2, Face1(both));
}

TEST_F(WallSideEditsTest, AReversedSideTurnsEndsFacesAndSectionsAround) {
    WallSide* side = Side({1, 2});
    side->sections[0].finishes.face1Mapping = MappingPair{3, 4};
    ReverseWallSide(side);
    EXPECT_EQ(40, side->startFinish.material);
    EXPECT_EQ(30, side->endFinish.material);
    EXPECT_EQ(20, side->finishes.face1Finish.material);
    EXPECT_EQ(1000, side->finishes.face2Trim->trimMaterials[0]);
    // The section at 200 (face 2) comes first and now reaches face 1.
    EXPECT_EQ(1, side->sections[0].faces);
    EXPECT_EQ(601, side->sections[0].face1Key);
    EXPECT_EQ(22, side->sections[0].finishes.face1Finish.material);
    EXPECT_EQ(2, side->sections[1].faces);
    EXPECT_EQ(500, side->sections[1].face2Key);
    EXPECT_EQ(3, side->sections[1].finishes.face2Mapping.mappingA);
    // Distances are left for the rebuild.
    EXPECT_EQ(200.0f, side->sections[0].distance);
}

TEST_F(WallSideEditsTest, AReversedWallFindsEachSegmentUnderItsOldKey) {
    PlanObject* wall = Wall({{0, 0}, {240, 0}, {240, 240}});
    Detect();
    const int32_t k0 = KeyOf(wall, 0), k1 = KeyOf(wall, 1), k2 = KeyOf(wall, 2);
    FindWallSide(Floor(0)->Rooms, k0)->startFinish.material = 30;
    RekeyReversedWall(wall, wall);
    EXPECT_EQ((std::vector<int32_t>{k2, k0, k1}),
              (std::vector<int32_t>{KeyOf(wall, 0), KeyOf(wall, 1), KeyOf(wall, 2)}));
    EXPECT_EQ(30, FindWallSide(Floor(0)->Rooms, k0)->endFinish.material);
}

TEST_F(WallSideEditsTest, JoinedWallsMoveTheirKeysForEachWayOfJoining) {
    struct Case {
        int32_t joinCase;
        // The keys of A's three points and B's two after the join, as indices into the keys
        // before: a0 a1 a2 b0 b1 = 0 1 2 3 4.
        std::vector<int> after;
    } cases[] = {
        {0, {0, 0, 1, 3, 4}},
        {1, {0, 1, 2, 3, 0}},
        {2, {0, 1, 3, 3, 4}},
        {3, {2, 0, 1, 3, 1}},
    };
    for (const Case& c : cases) {
        while (Floor(0)->FirstObject) {
            FreePlanObject(Floor(0)->FirstObject);
        }
        PlanObject* a = Wall({{0, 0}, {240, 0}, {240, 240}});
        PlanObject* b = Wall({{480, 0}, {480, 240}});
        Detect();
        const std::vector<int32_t> before = {KeyOf(a, 0), KeyOf(a, 1), KeyOf(a, 2), KeyOf(b, 0), KeyOf(b, 1)};
        RekeyJoinedWalls(a, b, c.joinCase);
        std::vector<int32_t> expected;
        for (int i : c.after) {
            expected.push_back(before[(size_t)i]);
        }
        EXPECT_EQ(expected,
                  (std::vector<int32_t>{KeyOf(a, 0), KeyOf(a, 1), KeyOf(a, 2), KeyOf(b, 0), KeyOf(b, 1)}))
            << "case " << c.joinCase;
    }
}

TEST_F(WallSideEditsTest, APointInsertedIntoAWallGivesTheSecondHalfTheFinishesAtThatPoint) {
    // Inside face 1 of the top wall: 100 to the first junction, 200 to the second, 300 after it.
    // Outside, face 2: a wall reaching it at 600 splits it into 400 (to 600) and 500 (after).
    PlanObject* house = RectangleWall(0, 0, 720, 240);
    Wall({{240, 0}, {240, 240}});
    Wall({{480, 0}, {480, 240}});
    Wall({{600, 0}, {600, -120}});
    RebuildRooms(Floor(0));
    WallSide* top = FindWallSide(Floor(0)->Rooms, KeyOf(house, 0));
    ASSERT_EQ(3, top->sectionCount);
    ASSERT_EQ(2, top->sections[2].faces);
    top->finishes.face1Finish.material = 100;
    top->sections[0].finishes.face1Finish.material = 200;
    top->sections[1].finishes.face1Finish.material = 300;
    top->sections[2].finishes.face2Finish.material = 400;
    top->finishes.face2Finish.material = 500;
    top->topFinish.material = 600;

    PathPoint* inserted = InsertPointAfter(house, PointOf(house, 0), PointOf(house, 1), 360, 0, 0);
    ASSERT_NE(nullptr, inserted);
    RoomSet* set = Floor(0)->Rooms;
    const WallSide* first = FindWallSide(set, KeyOf(house, 0));
    const WallSide* second = FindWallSide(set, (int32_t)inserted->Serial);
    ASSERT_NE(nullptr, first);
    ASSERT_NE(nullptr, second);
    ASSERT_EQ(1, first->sectionCount);
    ASSERT_EQ(2, second->sectionCount);
    EXPECT_EQ((std::vector<int32_t>{100, 200}), Face1(first));
    EXPECT_EQ((std::vector<int32_t>{200, 300}), Face1(second));
    EXPECT_EQ(400, first->finishes.face2Finish.material);
    EXPECT_EQ(400, second->sections[1].finishes.face2Finish.material);
    EXPECT_EQ(500, second->finishes.face2Finish.material);
    EXPECT_EQ(600, second->topFinish.material);
}

TEST_F(WallSideEditsTest, FlippingThePlanKeepsEveryFinishOnItsStretchOfWall) {
    PlanObject* house = RectangleWall(0, 0, 720, 240);
    Wall({{240, 0}, {240, 240}});
    Wall({{480, 0}, {480, 240}});
    RebuildRooms(Floor(0));
    WallSide* top = FindWallSide(Floor(0)->Rooms, KeyOf(house, 0));
    ASSERT_EQ(2, top->sectionCount);
    top->finishes.face1Finish.material = 100;
    top->sections[0].finishes.face1Finish.material = 200;
    top->sections[1].finishes.face1Finish.material = 300;
    top->finishes.face2Finish.material = 900;
    WallSide* right = FindWallSide(Floor(0)->Rooms, KeyOf(house, 1));
    right->finishes.face1Finish.material = 41;
    right->finishes.face2Finish.material = 42;

    ApplyObjectCommandToAllFloors(doc_.firstLayer, 0, kFlipEntirePlanHorizontalCommand, nullptr);
    EXPECT_EQ(-720.0f, PointOf(house, 1)->X);
    RoomSet* set = Floor(0)->Rooms;
    top = FindWallSide(set, KeyOf(house, 0));
    ASSERT_EQ(2, top->sectionCount);
    // The inside is face 2 now, counted from the end: 100 still runs from the corner to the first
    // junction, 200 between the junctions, 300 after them; the outside is face 1.
    EXPECT_EQ(2, top->sections[0].faces);
    EXPECT_EQ((std::vector<int32_t>{100, 200, 300}), Face2(top));
    EXPECT_EQ(900, top->finishes.face1Finish.material);
    right = FindWallSide(set, KeyOf(house, 1));
    EXPECT_EQ(42, right->finishes.face1Finish.material);
    EXPECT_EQ(41, right->finishes.face2Finish.material);
    EXPECT_EQ(3, set->roomCount);
}

TEST_F(WallSideEditsTest, OnlyTheSelectedWallsSidesAreFlipped) {
    PlanObject* a = Wall({{0, 0}, {240, 0}});
    PlanObject* b = Wall({{0, 240}, {240, 240}});
    Detect();
    PointOf(a, 0)->Selected = 1;
    FlipSelectedWallSides(Floor(0));
    RoomSet* set = Floor(0)->Rooms;
    FindWallSide(set, KeyOf(a, 0))->finishes.face1Finish.material = 5;
    FlipSelectedWallSides(Floor(0));
    EXPECT_EQ(5, FindWallSide(set, KeyOf(a, 0))->finishes.face2Finish.material);
    EXPECT_EQ(1410, FindWallSide(set, KeyOf(b, 0))->finishes.face2Finish.material);
    FindWallSide(set, KeyOf(b, 0))->finishes.face1Finish.material = 6;
    FlipLayerWallSides(Floor(0));
    EXPECT_EQ(6, FindWallSide(set, KeyOf(b, 0))->finishes.face2Finish.material);
}

} // namespace
