// Automatic roofs over wall perimeters: planes made, replaced, cut by the floor above, and the
// skylights they carry.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../room_fixture.h"
#include "building/roofs/outline_roof_planes.h"
#include "building/roofs/room_roofs.h"
#include "building/rooms/room_sets.h"
#include "core/base/memory.h"
#include "core/geometry/angles.h"
#include "core/geometry/plane_geometry.h"
#include "core/needs/needs_rooms.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"

namespace {


// A 40 by 30 foot house: at the default scale an inch is two plan units, so its soffit of 18
// inches reaches 36 units past the wall lines.
constexpr float kWidth = 960, kDepth = 720, kSoffit = 36;

class RoomRoofsTest : public RoomTest {
  protected:
    void TearDown() override {
        FailAllocationAfter(0);
        RoomTest::TearDown();
    }

    // The house's perimeter, detected, generating its panels at pitch 6 with a soffit of 18.
    Room* House(Layer* floor = nullptr) {
        RectangleWall(0, 0, kWidth, kDepth, floor);
        RoomSet* set = Detect(floor);
        EXPECT_EQ(1, set->regionCount);
        Room* region = &set->regions[0];
        region->autoRoof = 1;
        region->roofPitch = 6;
        region->soffitDepth = 18;
        region->roofFinish.material = 1286;
        region->roofFinish3.material = 3333;
        region->roofFinish2.material = 2222;
        return region;
    }

    static std::vector<PlanObject*> Roofs(Layer* floor) {
        std::vector<PlanObject*> roofs;
        for (PlanObject* obj = floor->FirstObject; obj; obj = obj->Next) {
            if (obj->Kind == ObjectKind::FreehandRoof) {
                roofs.push_back(obj);
            }
        }
        return roofs;
    }

    static bool Inside(const PlanObject* obj, float x, float y) {
        std::vector<OutlineVertex> outline;
        for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
            outline.push_back({p->X, 0, p->Y, 0, 0});
        }
        const OutlineVertex point = {x, 0, y, 0, 0};
        return PointInOutline(&point, outline.data(), (int32_t)outline.size());
    }

    // A square skylight of the roof, 20 units wide, centred at (x, y).
    static PlanObject* AddSkylight(PlanObject* roof, float x, float y) {
        PlanObject* skylight = CreatePlanObject(ObjectKind::Skylight, 1, 1, nullptr, nullptr, 1.0f,
                                                kInsideFrameLineStyle, 0, nullptr, nullptr, nullptr, roof,
                                                roof->Layer, nullptr);
        const float corners[4][2] = {{x - 10, y - 10}, {x + 10, y - 10}, {x + 10, y + 10}, {x - 10, y + 10}};
        for (const auto& c : corners) {
            AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, c[0], 0, c[1], nullptr, nullptr, skylight), skylight);
        }
        AppendObjectToList(&roof->FirstChild, skylight);
        return skylight;
    }

    static PlanObject* Parent(const PlanObject* obj) { return obj ? obj->Parent : nullptr; }
};

TEST_F(RoomRoofsTest, APerimeterGetsOneRedFreehandRoofPerWall) {
    Room* region = House();
    BuildFloorRoomRoofs(Floor(0), false);
    EXPECT_EQ(0, RoofObstacleCount(0));
    std::vector<PlanObject*> roofs = Roofs(Floor(0));
    ASSERT_EQ(4u, roofs.size());
    ASSERT_EQ(4, region->roofSerialCount);
    double area = 0;
    int triangles = 0;
    int inward = 0;
    for (size_t i = 0; i < roofs.size(); i++) {
        const PlanObject* roof = roofs[i];
        EXPECT_EQ(region->roofSerials[i], roof->Serial);
        triangles += roof->PointCount == 3;
        EXPECT_EQ(16, roof->PlanBits);
        EXPECT_EQ(6.0f, roof->LineWidth);
        EXPECT_EQ(96.0f, roof->Elevation);
        EXPECT_EQ(0, roof->Material);
        EXPECT_EQ(65535, roof->LineColour.Red);
        EXPECT_EQ(0, roof->FillColour.Green);
        EXPECT_EQ(1286, roof->Material2);
        EXPECT_EQ(3333, roof->Material3);
        EXPECT_EQ(2222, roof->Material4);
        area += PlanOutlineArea(roof);
        // The slope arrow: 80 long through the middle of the plane, square to the plane's eave.
        const PlanObject* arrow = roof->FirstChild;
        ASSERT_NE(nullptr, arrow);
        EXPECT_EQ(58, arrow->Kind);
        EXPECT_EQ(roof, arrow->Parent);
        EXPECT_EQ(6.0f, arrow->LineWidth);
        EXPECT_EQ(1, arrow->PointRows);
        ASSERT_EQ(2, arrow->PointCount);
        const PathPoint* from = arrow->FirstPoint;
        const PathPoint* to = from->Next;
        float length = 0;
        const float angle = VectorAngleAndLength(from->X, from->Y, to->X, to->Y, &length);
        EXPECT_NEAR(80.0f, length, 1e-3);
        EXPECT_NEAR(std::fmod(roof->Params[0] + 360.0, 360.0), angle * 57.2958, 1e-2);
        EXPECT_NEAR(0, std::cos(angle) * std::sin(angle), 1e-4);  // level or upright: square to a wall
        // The same rule turns every plane's arrow the same way relative to the house.
        const float mx = (from->X + to->X) / 2, my = (from->Y + to->Y) / 2;
        inward += (to->X - from->X) * (kWidth / 2 - mx) + (to->Y - from->Y) * (kDepth / 2 - my) > 0;
    }
    EXPECT_EQ(2, triangles);
    EXPECT_TRUE(inward == 0 || inward == 4) << inward;
    EXPECT_NEAR((kWidth + 2 * kSoffit) * (kDepth + 2 * kSoffit), area, 1.0);
    EXPECT_EQ("", CheckLayerLinks(Floor(0)));
}

TEST_F(RoomRoofsTest, ANewRoofReplacesTheOldAndTakesItsSkylight) {
    Room* region = House();
    BuildFloorRoomRoofs(Floor(0), false);
    std::vector<PlanObject*> before = Roofs(Floor(0));
    ASSERT_EQ(4u, before.size());
    // One skylight well inside the plane on the long side at y = 0, one across the hip between two
    // planes, which no new plane holds.
    PlanObject* south = nullptr;
    for (PlanObject* roof : before) {
        if (roof->PointCount == 4 && Inside(roof, kWidth / 2, 40)) {
            south = roof;
        }
    }
    ASSERT_NE(nullptr, south);
    PlanObject* kept = AddSkylight(south, kWidth / 2, 40);
    PlanObject* across = AddSkylight(south, 0, 0);
    const uint32_t keptSerial = kept->Serial;
    const uint32_t acrossSerial = across->Serial;

    BuildRoomRoof(Floor(0), 0);
    std::vector<PlanObject*> after = Roofs(Floor(0));
    ASSERT_EQ(4u, after.size());
    for (PlanObject* roof : after) {
        for (PlanObject* old : before) {
            EXPECT_NE(old, roof);
        }
    }
    PlanObject* found = nullptr;
    bool acrossFound = false;
    for (PlanObject* roof : after) {
        for (PlanObject* child = roof->FirstChild; child; child = child->Next) {
            found = child->Serial == keptSerial ? child : found;
            acrossFound = acrossFound || child->Serial == acrossSerial;
        }
    }
    ASSERT_NE(nullptr, found);
    EXPECT_TRUE(Inside(Parent(found), kWidth / 2, 40));
    EXPECT_EQ(Floor(0), found->Layer);
    EXPECT_FALSE(acrossFound);
    for (int32_t i = 0; i < region->roofSerialCount; i++) {
        EXPECT_EQ(after[i]->Serial, region->roofSerials[i]);
    }
    EXPECT_EQ("", CheckLayerLinks(Floor(0)));
}

TEST_F(RoomRoofsTest, APerimeterThatDoesNotGeneratePanelsKeepsItsPlanesUnlessForced) {
    Room* region = House();
    BuildRoomRoofsAllFloors();
    std::vector<PlanObject*> before = Roofs(Floor(0));
    ASSERT_EQ(4u, before.size());
    region->autoRoof = 0;
    BuildRoomRoofsAllFloors();
    EXPECT_EQ(before, Roofs(Floor(0)));
    BuildFloorRoomRoofs(Floor(0), true);
    std::vector<PlanObject*> forced = Roofs(Floor(0));
    ASSERT_EQ(4u, forced.size());
    EXPECT_NE(before[0], forced[0]);
}

TEST_F(RoomRoofsTest, TheFloorAboveCutsTheRoofsBelowIt) {
    House();
    // A second floor over the west half of the house.
    RectangleWall(0, 0, kWidth / 2, kDepth, Floor(1));
    RoomSet* upper = Detect(Floor(1));
    ASSERT_EQ(1, upper->regionCount);
    struct Case {
        const char* name;
        uint8_t clipLowerRoofs;
        double area;
    };
    const double whole = (kWidth + 2 * kSoffit) * (kDepth + 2 * kSoffit);
    const Case cases[] = {
        {"cut under the floor above", 1, whole - kWidth / 2 * kDepth},
        {"not cut when the floor above does not clip", 0, whole},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        upper->regions[0].clipLowerRoofs = c.clipLowerRoofs;
        BuildRoomRoof(Floor(0), 0);
        EXPECT_EQ(0, RoofObstacleCount(0));
        double area = 0;
        for (PlanObject* roof : Roofs(Floor(0))) {
            area += PlanOutlineArea(roof);
            if (c.clipLowerRoofs) {
                EXPECT_FALSE(Inside(roof, kWidth / 4, kDepth / 2));
                EXPECT_FALSE(Inside(roof, 10, 10));
            }
        }
        EXPECT_NEAR(c.area, area, 2.0);
    }
    // The second floor's own roof has nothing above it on the third.
    upper->regions[0].autoRoof = 1;
    upper->regions[0].soffitDepth = 0;
    BuildRoomRoof(Floor(1), 0);
    double upperArea = 0;
    for (PlanObject* roof : Roofs(Floor(1))) {
        upperArea += PlanOutlineArea(roof);
    }
    EXPECT_NEAR(kWidth / 2 * kDepth, upperArea, 1.0);
}

TEST_F(RoomRoofsTest, TheRoofStandsOnTheLowestWallTopPlusTheSlab) {
    Room* region = House();
    region->slabHeight = 4;
    PlanObject* wall = Floor(0)->FirstObject;
    wall->FirstPoint->Next->SegmentParams[0] = 90;  // the east wall is lower
    float height = 0;
    ASSERT_TRUE(RegionRoofBaseHeight(Floor(0)->Rooms, region, &height));
    EXPECT_EQ(94.0f, height);

    // A loop whose points were merged off the wall lines still finds the walls by its edge keys.
    RoomSet* set = Floor(0)->Rooms;
    for (int32_t i = 0; i < set->pointCount; i++) {
        set->points[i].x += 25;
        set->points[i].z += 25;
    }
    ASSERT_TRUE(RegionRoofBaseHeight(set, region, &height));
    EXPECT_EQ(94.0f, height);

    // With no wall at all, the old planes stay rather than a roof at an unheard-of height.
    for (int32_t i = 0; i < region->edgeKeyCount; i++) {
        region->edgeKeys[i] = 0;
    }
    EXPECT_FALSE(RegionRoofBaseHeight(set, region, &height));
    BuildRoomRoof(Floor(0), 0);
    EXPECT_TRUE(Roofs(Floor(0)).empty());
    EXPECT_EQ(0, RoofObstacleCount(0));
}

TEST_F(RoomRoofsTest, OnlyCornersTakePartInTheRoof) {
    struct CornerCase {
        const char* name;
        std::vector<std::pair<float, float>> points;
        std::vector<uint8_t> flags;
    };
    const CornerCase cases[] = {
        {"square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {1, 1, 1, 1}},
        {"a straight point on a side", {{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}}, {1, 0, 1, 1, 1}},
        {"a bend of 0.004 radians", {{0, 0}, {0, 1000}, {4, 2000}, {1000, 2000}, {1000, 0}}, {1, 0, 1, 1, 1}},
        // Just above 0 coming in and just below 2 pi going out: far apart as numbers.
        {"a point just either side of due east", {{0, 0}, {1000, -1}, {2000, 0}, {1000, 1000}}, {1, 1, 1, 1}},
    };
    for (const CornerCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<OutlineVertex> outline;
        for (const auto& p : c.points) {
            outline.push_back({p.first, 0, p.second, 7, 0});
        }
        MarkOutlineCorners(outline.data(), (int32_t)outline.size());
        for (size_t i = 0; i < outline.size(); i++) {
            EXPECT_EQ(c.flags[i], outline[i].flag) << i;
        }
    }
}

TEST_F(RoomRoofsTest, ARoofThatCannotBeMadeWithItsOverhangIsMadeFlush) {
    // A narrow slot between two wings: grown by the soffit, the slot's sides cross each other.
    Wall({{0, 0}, {600, 0}, {600, 400}, {320, 400}, {320, 100}, {300, 100}, {300, 400}, {0, 400}}, true);
    RoomSet* set = Detect();
    ASSERT_EQ(1, set->regionCount);
    Room* region = &set->regions[0];
    region->autoRoof = 1;
    region->soffitDepth = 18;
    BuildRoomRoof(Floor(0), 0);
    std::vector<PlanObject*> roofs = Roofs(Floor(0));
    EXPECT_EQ(0.0f, region->soffitDepth);
    EXPECT_EQ(8u, roofs.size());
    double area = 0;
    for (PlanObject* roof : roofs) {
        area += PlanOutlineArea(roof);
    }
    EXPECT_NEAR(600 * 400 - 20 * 300, area, 1.0);
}

TEST_F(RoomRoofsTest, RunningOutOfMemoryLeavesAConsistentFloor) {
    House();
    BuildRoomRoof(Floor(0), 0);
    RectangleWall(0, 0, kWidth / 2, kDepth, Floor(1));
    Detect(Floor(1));
    for (long failAt = 1; failAt < 3000; failAt += 7) {
        FailAllocationAfter(failAt);
        BuildRoomRoof(Floor(0), 0);
        FailAllocationAfter(0);
        EXPECT_EQ(0, RoofObstacleCount(0)) << failAt;
        ASSERT_EQ("", CheckLayerLinks(Floor(0))) << failAt;
        // Whatever happened, every plane the perimeter names is on the floor.
        const Room& region = Floor(0)->Rooms->regions[0];
        for (int32_t i = 0; i < region.roofSerialCount; i++) {
            bool present = region.roofSerials[i] == 0;
            for (PlanObject* roof : Roofs(Floor(0))) {
                present = present || roof->Serial == region.roofSerials[i];
            }
            EXPECT_TRUE(present) << failAt;
        }
    }
}

} // namespace
