// Room geometry: crossings with the walls' slack, points in outlines, areas, net areas and the
// order of rooms with equal keys.
#include <gtest/gtest.h>

#include <vector>

#include "building/rooms/room_geometry.h"
#include "building/rooms/room_sets.h"
#include "core/base/memory.h"
#include "core/settings/design_settings.h"
#include "support/test_design.h"

namespace {

class RoomGeometryTest : public DesignTest {
  protected:
    void TearDown() override {
        FreeRoomSet(set_);
        DesignTest::TearDown();
    }

    // A set whose point table holds the given points; rooms are outlines through them.
    RoomSet* Set(std::vector<RoomPoint> points) {
        set_ = CreateRoomSet(nullptr);
        for (const RoomPoint& p : points) {
            *GrowRoomTable(&set_->points, &set_->pointCount, "RoomPoints") = p;
        }
        return set_;
    }

    // The room table may move as it grows: callers take rooms by index afterwards.
    Room* AddRoom(std::vector<int32_t> outline, float area = 0.0f) {
        Room* room = GrowRoomTable(&set_->rooms, &set_->roomCount, "Rooms");
        InitRoom(room);
        room->pointIndices =
            static_cast<int32_t*>(AllocRecord(sizeof(int32_t) * outline.size(), "RoomOutline"));
        for (size_t i = 0; i < outline.size(); i++) {
            room->pointIndices[i] = outline[i];
        }
        room->pointIndexCount = (int32_t)outline.size();
        room->area = area;
        return room;
    }

    RoomSet* set_ = nullptr;
};

TEST_F(RoomGeometryTest, WallLinesMeetWithinTheirSlack) {
    // Half an inch is one plan unit at the default scale: the slack is 0.65.
    struct Case {
        float overshoot;
        bool meet;
    } cases[] = {{0.0f, true}, {0.5f, true}, {0.64f, true}, {0.7f, false}, {3.0f, false}};
    for (const Case& c : cases) {
        float x = 0, z = 0;
        // Line B ends `overshoot` short of line A.
        EXPECT_EQ(c.meet, IntersectRoomLines(0, 0, 100, 0, 50, c.overshoot, 50, 80, 0.5f, &x, &z))
            << c.overshoot;
        EXPECT_FLOAT_EQ(50.0f, x);
        EXPECT_FLOAT_EQ(0.0f, z);
    }
    float x = 0, z = 0;
    EXPECT_FALSE(IntersectRoomLines(0, 0, 100, 0, 0, 10, 100, 10, 4.0f, &x, &z));
    EXPECT_EQ(32000.0f, x);
    // Lines that cross where a coordinate lies within 0.005 of the parallel marker do not meet.
    EXPECT_FALSE(IntersectRoomLines(31990, 0, 32010, 0, 32000.004f, -10, 32000.004f, 10, 4.0f, &x, &z));
    EXPECT_TRUE(IntersectRoomLines(31990, 0, 32010, 0, 31999.9f, -10, 31999.9f, 10, 4.0f, &x, &z));
    EXPECT_FALSE(IntersectRoomLines(0, 0, 100, 0, 50, -10, 50, 10, 4.0f, &x, nullptr));
    DesignSettings* settings = doc_.settings;
    doc_.settings = nullptr;
    EXPECT_FALSE(IntersectRoomLines(0, 0, 100, 0, 50, -10, 50, 10, 4.0f, &x, &z));
    doc_.settings = settings;

    EXPECT_TRUE(IsPointOnRoomLine(0, 0, 100, 0, 40, 0.004f));
    EXPECT_FALSE(IsPointOnRoomLine(0, 0, 100, 0, 40, 0.02f));
    EXPECT_FALSE(IsPointOnRoomLine(0, 0, 100, 0, 100.1f, 0));
    // Vertical and slanted lines too, ends included.
    EXPECT_TRUE(IsPointOnRoomLine(960, 720, 960, 0, 960, 0));
    EXPECT_TRUE(IsPointOnRoomLine(0, 0, 0, 100, 0.004f, 40));
    EXPECT_FALSE(IsPointOnRoomLine(0, 0, 0, 100, 0.02f, 40));
    EXPECT_TRUE(IsPointOnRoomLine(0, 0, 100, 100, 50, 50));
    EXPECT_FALSE(IsPointOnRoomLine(0, 0, 100, 100, 50, 50.1f));
}

TEST_F(RoomGeometryTest, PointsInOutlinesByTheCrossingCount) {
    const RoomPoint square[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    EXPECT_TRUE(PointInPointList(5, 5, square, 4));
    EXPECT_FALSE(PointInPointList(15, 5, square, 4));
    EXPECT_FALSE(PointInPointList(5, -1, square, 4));
    EXPECT_FALSE(PointInPointList(5, 5, square, 2));
    // The half-open rule: the edge at the least z is outside, the one at the greatest inside.
    EXPECT_FALSE(PointInPointList(5, 0, square, 4));
    EXPECT_TRUE(PointInPointList(5, 10, square, 4));
    // A concave outline.
    const RoomPoint ell[6] = {{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}};
    EXPECT_TRUE(PointInPointList(5, 15, ell, 6));
    EXPECT_FALSE(PointInPointList(15, 15, ell, 6));
}

TEST_F(RoomGeometryTest, AreasWindingAndBounds) {
    Set({{0, 0}, {240, 0}, {240, 120}, {0, 120}});
    AddRoom({0, 1, 2, 3});
    AddRoom({3, 2, 1, 0});
    const Room* room = &set_->rooms[0];
    const Room* reversed = &set_->rooms[1];
    EXPECT_FLOAT_EQ(50.0f, ComputeRoomArea(set_, room));
    EXPECT_FLOAT_EQ(50.0f, ComputeRoomArea(set_, reversed));
    EXPECT_TRUE(RoomWindingPositive(set_, room));
    EXPECT_FALSE(RoomWindingPositive(set_, reversed));
    // Metric designs store square feet too.
    doc_.settings->UnitSystem = kUnitSystemMetric;
    EXPECT_FLOAT_EQ(50.0f, ComputeRoomArea(set_, room));
    float bounds[4] = {};
    ComputeRoomBounds(set_, reversed, bounds);
    EXPECT_EQ((std::vector<float>{0, 0, 120, 240}), std::vector<float>(bounds, bounds + 4));
    AddRoom({0, 1});
    EXPECT_EQ(0.0f, ComputeRoomArea(set_, &set_->rooms[2]));
    EXPECT_FALSE(RoomWindingPositive(set_, &set_->rooms[2]));
    EXPECT_TRUE(SameRoomOutline(&set_->rooms[0], &set_->rooms[1]));
    EXPECT_FALSE(SameRoomOutline(&set_->rooms[0], &set_->rooms[2]));
}

TEST_F(RoomGeometryTest, NetAreasSubtractRoomsWhollyInside) {
    // A 10 by 10 foot room (240 units) holding a 2 by 2 foot closet, a room touching it along part
    // of an edge with a corner outside, and a room the same size as the closet elsewhere.
    Set({{0, 0},
         {240, 0},
         {240, 240},
         {0, 240}, // the big room
         {100, 100},
         {148, 100},
         {148, 148},
         {100, 148}, // the closet
         {200, 0},
         {300, 0},
         {300, 50},
         {200, 50}}); // overlapping the big room's edge
    AddRoom({4, 5, 6, 7});
    AddRoom({8, 9, 10, 11});
    AddRoom({0, 1, 2, 3});
    for (int32_t i = 0; i < set_->roomCount; i++) {
        set_->rooms[i].area = ComputeRoomArea(set_, &set_->rooms[i]);
    }
    for (int32_t i = 0; i < set_->roomCount; i++) {
        set_->rooms[i].netArea = ComputeNetRoomArea(set_, i);
    }
    const Room& closet = set_->rooms[0];
    const Room& overlapping = set_->rooms[1];
    const Room& big = set_->rooms[2];
    EXPECT_FLOAT_EQ(4.0f, closet.netArea);
    EXPECT_FLOAT_EQ(100.0f - 4.0f, big.netArea);
    EXPECT_FLOAT_EQ(overlapping.area, overlapping.netArea);
    EXPECT_EQ(0.0f, ComputeNetRoomArea(set_, 7));
}

TEST_F(RoomGeometryTest, EqualKeysKeepTheOrderTheSortStepsGive) {
    // Keys are whole hundredths: 12.344 and 12.349 are both 1234.
    Set({});
    const float areas[] = {30.0f, 12.349f, 5.0f, 12.344f, 12.3f, 40.0f, 12.345f};
    for (int i = 0; i < 7; i++) {
        Room* room = AddRoom({}, areas[i]);
        room->parent = i; // marks where each came from
    }
    SortRoomsByArea(set_->rooms, 0, set_->roomCount);
    std::vector<int32_t> order;
    for (int32_t i = 0; i < set_->roomCount; i++) {
        order.push_back(set_->rooms[i].parent);
    }
    // Worked through the first-pivot steps by hand: the three rooms of key 1234 end as 12.349,
    // 12.344, 12.345, which neither their input order nor their true areas give.
    EXPECT_EQ((std::vector<int32_t>{2, 4, 1, 3, 6, 0, 5}), order);
}

TEST_F(RoomGeometryTest, SectionsSortByDistance) {
    WallSideSection sections[4] = {};
    const float distances[4] = {80.0f, 10.0f, 45.5f, 10.004f};
    for (int i = 0; i < 4; i++) {
        sections[i].distance = distances[i];
        sections[i].point = i;
    }
    SortWallSideSections(sections, 0, 4);
    EXPECT_EQ(1, sections[0].point);
    EXPECT_EQ(3, sections[1].point);
    EXPECT_EQ(2, sections[2].point);
    EXPECT_EQ(0, sections[3].point);
}

} // namespace
