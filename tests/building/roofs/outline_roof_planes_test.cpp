// Roof planes over an outline, and their cuts by the perimeters of the floor above.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "building/roofs/outline_roof_planes.h"
#include "core/base/memory.h"

namespace {

using Points = std::vector<std::pair<float, float>>;

std::vector<OutlineVertex> Outline(const Points& points, uint8_t flag = 1) {
    std::vector<OutlineVertex> outline;
    for (const auto& p : points) {
        outline.push_back({p.first, 0, p.second, flag, 0});
    }
    return outline;
}

// A new heap outline for an obstacle list, which takes it over.
OutlineVertex* HeapOutline(const Points& points) {
    OutlineVertex* outline =
        static_cast<OutlineVertex*>(AllocRecord(sizeof(OutlineVertex) * points.size(), "TestObstacle"));
    for (size_t i = 0; i < points.size(); i++) {
        outline[i] = {points[i].first, 0, points[i].second, 0, 0};
    }
    return outline;
}

double ShoelaceSum(const OutlineVertex* points, int32_t count) {
    double sum = 0;
    for (int32_t i = 0; i < count; i++) {
        const OutlineVertex& a = points[i];
        const OutlineVertex& b = points[(i + 1) % count];
        sum += (double)a.x * b.z - (double)b.x * a.z;
    }
    return sum;
}

double Area(const RoofPlane& plane) {
    return std::fabs(ShoelaceSum(plane.points, plane.pointCount)) / 2;
}

class OutlineRoofPlanesTest : public testing::Test {
protected:
    void TearDown() override {
        FreeRoofPlaneSet(&set_);
        ClearRoofPolygons(1);
        FailAllocationAfter(0);
    }

    // The planes of the outline, its orientation flag set as the roof driver sets it.
    void Compute(const std::vector<OutlineVertex>& outline, float pitch = 12, int16_t list = 0) {
        FreeRoofPlaneSet(&set_);
        set_ = {};
        set_.slope = pitch;
        set_.obstacleList = list;
        uint8_t reverse = ShoelaceSum(outline.data(), (int32_t)outline.size()) >= 0;
        ComputeRoofSkeleton(outline.data(), (int32_t)outline.size(), reverse, &set_);
    }

    RoofPlaneSet set_ = {};
};

const Points kHouse = {{0, 0}, {40, 0}, {40, 30}, {0, 30}};

TEST_F(OutlineRoofPlanesTest, EveryEaveGetsAPlaneThatStandsOnIt) {
    Compute(Outline(kHouse));
    EXPECT_EQ(0, set_.clipped);
    EXPECT_EQ(0, set_.pieceCount);
    ASSERT_EQ(4, set_.planeCount);
    double area = 0;
    int triangles = 0;
    for (int32_t i = 0; i < set_.planeCount; i++) {
        const RoofPlane& plane = set_.planes[i];
        ASSERT_NE(nullptr, plane.points);
        EXPECT_EQ(0, plane.source);
        // The eave is an edge of the outline: the plane's first point and its last.
        EXPECT_EQ(plane.points[0].x, plane.eaveStartX);
        EXPECT_EQ(plane.points[0].z, plane.eaveStartZ);
        EXPECT_EQ(plane.points[plane.pointCount - 1].x, plane.eaveEndX);
        EXPECT_EQ(plane.points[plane.pointCount - 1].z, plane.eaveEndZ);
        triangles += plane.pointCount == 3;
        area += Area(plane);
    }
    EXPECT_EQ(2, triangles);
    EXPECT_NEAR(1200, area, 1e-3);
}

TEST_F(OutlineRoofPlanesTest, EitherOrientationGivesTheSamePlanes) {
    Compute(Outline(kHouse));
    std::vector<std::vector<std::pair<float, float>>> first;
    for (int32_t i = 0; i < set_.planeCount; i++) {
        first.emplace_back();
        for (int32_t p = 0; p < set_.planes[i].pointCount; p++) {
            first.back().push_back({set_.planes[i].points[p].x, set_.planes[i].points[p].z});
        }
    }
    Points reversed(kHouse.rbegin(), kHouse.rend());
    Compute(Outline(reversed));
    ASSERT_EQ((int32_t)first.size(), set_.planeCount);
    for (const auto& plane : first) {
        bool found = false;
        for (int32_t i = 0; i < set_.planeCount && !found; i++) {
            std::vector<std::pair<float, float>> points;
            for (int32_t p = 0; p < set_.planes[i].pointCount; p++) {
                points.push_back({set_.planes[i].points[p].x, set_.planes[i].points[p].z});
            }
            found = points == plane;
        }
        EXPECT_TRUE(found);
    }
}

TEST_F(OutlineRoofPlanesTest, OnlyFlaggedCornersTakePartAndAnyPitchGivesOnePlanShape) {
    // A straight point in the middle of the long side is passed over when unflagged.
    std::vector<OutlineVertex> outline = Outline({{0, 0}, {20, 0}, {40, 0}, {40, 30}, {0, 30}});
    outline[1].flag = 0;
    for (float pitch : {1.0f, 6.0f, 12.0f, 3.1415927f * 12, 1000.0f}) {
        SCOPED_TRACE(pitch);
        Compute(outline, pitch);
        EXPECT_EQ(4, set_.planeCount);
    }
    std::vector<OutlineVertex> two = Outline(kHouse);
    two[0].flag = 0;
    two[2].flag = 0;
    Compute(two);
    EXPECT_EQ(0, set_.planeCount);
    EXPECT_EQ(nullptr, set_.planes);
}

TEST_F(OutlineRoofPlanesTest, ObstaclesCutThePlanesIntoPieces) {
    struct CutCase {
        const char* name;
        std::vector<Points> obstacles;
        int pieces;          // -1: not checked
        double area;         // what the pieces cover
    };
    const CutCase cases[] = {
        {"no obstacle in the list", {}, 0, 0},
        {"an obstacle over the whole house", {{{-5, -5}, {45, -5}, {45, 35}, {-5, 35}}}, 0, 0},
        {"an obstacle beside the house", {{{50, 0}, {60, 0}, {60, 10}, {50, 10}}}, 4, 1200},
        {"an obstacle over the east half", {{{20, -5}, {45, -5}, {45, 35}, {20, 35}}}, -1, 600},
        {"an obstacle inside one plane", {{{16, 2}, {24, 2}, {24, 8}, {16, 8}}}, -1, 1200 - 48},
        {"two overlapping obstacles cancel where they overlap",
         {{{0, 0}, {20, 0}, {20, 30}, {0, 30}}, {{10, 0}, {40, 0}, {40, 30}, {10, 30}}}, -1, 300},
    };
    for (const CutCase& c : cases) {
        SCOPED_TRACE(c.name);
        ClearRoofPolygons(1);
        for (const Points& obstacle : c.obstacles) {
            ASSERT_TRUE(AddRoofObstacle(HeapOutline(obstacle), (int32_t)obstacle.size(), 0));
        }
        Compute(Outline(kHouse));
        ASSERT_EQ(4, set_.planeCount);
        EXPECT_EQ(c.obstacles.empty() ? 0 : 1, set_.clipped);
        if (c.pieces >= 0) {
            EXPECT_EQ(c.pieces, set_.pieceCount);
        }
        double area = 0;
        for (int32_t i = 0; i < set_.pieceCount; i++) {
            const RoofPlane& piece = set_.pieces[i];
            ASSERT_NE(nullptr, piece.points);
            const RoofPlane& from = set_.planes[piece.source];
            EXPECT_EQ(from.eaveStartX, piece.eaveStartX);
            EXPECT_EQ(from.eaveEndZ, piece.eaveEndZ);
            // Pieces keep the clipper's orientation: outer outlines only, never a hole.
            EXPECT_LT(ShoelaceSum(piece.points, piece.pointCount), 0);
            area += Area(piece);
            // No piece lies over the floor above.
            for (const Points& obstacle : c.obstacles) {
                OutlineVertex probe = {(obstacle[0].first + obstacle[2].first) / 2, 0,
                                       (obstacle[0].second + obstacle[2].second) / 2, 0, 0};
                if (c.obstacles.size() == 1) {
                    EXPECT_FALSE(PointInOutline(&probe, piece.points, piece.pointCount));
                }
            }
        }
        EXPECT_NEAR(c.area, area, 1e-2);
        FreeRoofPlaneSet(&set_);
    }
}

TEST_F(OutlineRoofPlanesTest, ObstacleListsTakeOnlyWhatTheyCanUse) {
    OutlineVertex* outline = HeapOutline({{0, 0}, {1, 0}, {1, 1}});
    EXPECT_FALSE(AddRoofObstacle(nullptr, 3, 0));
    EXPECT_FALSE(AddRoofObstacle(outline, 2, 0));
    EXPECT_FALSE(AddRoofObstacle(outline, 3, 2));
    EXPECT_TRUE(AddRoofObstacle(outline, 3, 1));
    EXPECT_EQ(0, RoofObstacleCount(0));
    EXPECT_EQ(1, RoofObstacleCount(1));
    // A list other than the planes' own cuts nothing.
    Compute(Outline(kHouse), 12, 0);
    EXPECT_EQ(0, set_.clipped);
    ClearRoofPolygons(1);
    EXPECT_EQ(0, RoofObstacleCount(1));
}

TEST_F(OutlineRoofPlanesTest, PointInOutlineCountsCrossings) {
    std::vector<OutlineVertex> l = Outline({{0, 0}, {20, 0}, {20, 8}, {8, 8}, {8, 20}, {0, 20}});
    struct Probe {
        float x, z;
        bool inside;
    };
    const Probe probes[] = {{4, 4, true}, {15, 15, false}, {4, 15, true}, {15, 4, true}, {25, 4, false},
                            {-1, 4, false}, {4, 0, false}, {4, 20, true}};
    for (const Probe& p : probes) {
        OutlineVertex point = {p.x, 0, p.z, 0, 0};
        EXPECT_EQ(p.inside, PointInOutline(&point, l.data(), (int32_t)l.size())) << p.x << ", " << p.z;
    }
    OutlineVertex point = {4, 0, 4, 0, 0};
    EXPECT_FALSE(PointInOutline(&point, l.data(), 2));
    EXPECT_FALSE(PointInOutline(nullptr, l.data(), 6));
}

TEST_F(OutlineRoofPlanesTest, RunningOutOfMemoryGivesFewerPlanesAndKeepsNothing) {
    bool completed = false;
    for (long failAt = 1; failAt < 2000 && !completed; failAt++) {
        long before = LiveRecordCount();
        AddRoofObstacle(HeapOutline({{16, 2}, {24, 2}, {24, 8}, {16, 8}}), 4, 0);
        FailAllocationAfter(failAt);
        Compute(Outline(kHouse));
        FailAllocationAfter(0);
        completed = set_.planeCount == 4 && set_.pieceCount >= 5;
        for (int32_t i = 0; i < set_.pieceCount; i++) {
            completed = completed && set_.pieces[i].points;
        }
        FreeRoofPlaneSet(&set_);
        ClearRoofPolygons(1);
        EXPECT_EQ(before, LiveRecordCount()) << "failing allocation " << failAt;
    }
    EXPECT_TRUE(completed);
}

} // namespace
