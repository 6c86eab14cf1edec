// Where skylights and dormer cut-outs may lie on their roofs, their outlines, and their heights on
// the roof plane.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "building/roofs/roof_opening_outlines.h"
#include "building/roofs/roof_opening_regions.h"
#include "core/base/memory.h"
#include "core/geometry/object_bounds.h"
#include "core/ids/object_kinds.h"
#include "core/ids/part_kinds.h"
#include "core/needs/needs_roofs.h"
#include "core/records/document.h"
#include "core/records/opening_part_lists.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/records/roof_opening_record.h"
#include "outline_fixture.h"
#include "roof_opening_fixture.h"

namespace {

constexpr double kQuarterPi = 0.78539816339744831;

class RoofOpeningRegionsTest : public RoofOpeningTest {};

TEST_F(RoofOpeningRegionsTest, AnOpeningLiesInsideWhenItsOutlineEqualsTheRoofsAfterRounding) {
    // Coordinates count in whole units, v + 0.5 cut toward zero: 100.4 is 100 and 100.5 is 101;
    // -0.6 is 0 (its half-unit sum is cut toward zero), -1.6 is -1.
    struct Case {
        float left, right;
        bool inside;
    } const cases[] = {
        {0.0f, 100.0f, true},   {0.0f, 100.4f, true},   {0.0f, 100.5f, false},
        {-0.4f, 100.0f, true},  {-0.6f, 100.0f, true},  {-1.6f, 100.0f, false},
        {10.0f, 90.0f, true},
    };
    PlanObject* roof = FreehandRoof({{0, 0, 0}, {100, 0, 0}, {100, 0, 60}, {0, 0, 60}});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << " to " << c.right);
        PlanObject* dormer = Opening(roof, ObjectKind::DormerCutout, Box(c.left, 0, c.right, 60));
        EXPECT_EQ(c.inside, FreehandRoofHoldsOpening(roof, dormer));
        FreePlanObject(dormer);
    }
}

TEST_F(RoofOpeningRegionsTest, SkylightsMayNotOverlapEachOtherButDormerCutoutsMay) {
    PlanObject* roof = FreehandRoof({{0, 0, 0}, {200, 0, 0}, {200, 0, 100}, {0, 0, 100}});
    PlanObject* skylight = Opening(roof, ObjectKind::Skylight, Box(10, 10, 50, 40));
    PlanObject* dormer = Opening(roof, ObjectKind::DormerCutout, Box(40, 30, 90, 80));
    // The dormer cut-out may overlap the skylight, and the skylight only meets itself.
    EXPECT_TRUE(FreehandRoofHoldsOpening(roof, dormer));
    EXPECT_TRUE(FreehandRoofHoldsOpening(roof, skylight));
    // A second skylight over the first is refused; over the dormer cut-out it is welcome.
    PlanObject* over = Opening(roof, ObjectKind::Skylight, Box(30, 20, 70, 50));
    EXPECT_FALSE(FreehandRoofHoldsOpening(roof, over));
    EXPECT_FALSE(FreehandRoofHoldsOpening(roof, skylight));
    FreePlanObject(over);
    PlanObject* overDormer = Opening(roof, ObjectKind::Skylight, Box(60, 50, 85, 75));
    EXPECT_TRUE(FreehandRoofHoldsOpening(roof, overDormer));
    // Touching edges are no overlap.
    PlanObject* beside = Opening(roof, ObjectKind::Skylight, Box(100, 10, 150, 40));
    EXPECT_TRUE(FreehandRoofHoldsOpening(roof, beside));
    // A roof of another kind never holds an opening by this test.
    roof->Kind = ObjectKind::Roof;
    EXPECT_FALSE(FreehandRoofHoldsOpening(roof, beside));
}

TEST_F(RoofOpeningRegionsTest, TheLastRoofUnderAnOutlineOrAPointWins) {
    PlanObject* first = FreehandRoof({{0, 0, 0}, {200, 0, 0}, {200, 0, 100}, {0, 0, 100}});
    PlanObject* second = FreehandRoof({{50, 0, 0}, {300, 0, 0}, {300, 0, 100}, {50, 0, 100}});
    const std::vector<float> both = Box(60, 10, 90, 40);
    const std::vector<float> firstOnly = Box(10, 10, 40, 40);
    PlanObject* plane = nullptr;
    EXPECT_EQ(second, FindRoofForOutline(both.data(), 4, &plane));
    EXPECT_EQ(first, FindRoofForOutline(firstOnly.data(), 4, &plane));
    EXPECT_EQ(second, FindRoofAtPoint(75, 20, &plane));
    EXPECT_EQ(nullptr, plane);
    EXPECT_EQ(first, FindRoofAtPoint(25, 20, &plane));
    EXPECT_EQ(nullptr, FindRoofAtPoint(400, 20, &plane));
    // A skylight on the second roof sends the outline to the first.
    Opening(second, ObjectKind::Skylight, Box(70, 20, 80, 30));
    EXPECT_EQ(first, FindRoofForOutline(both.data(), 4, &plane));
}

TEST_F(RoofOpeningRegionsTest, PlanesOfARoofAreSearchedAndAnOpeningMovesToThePlaneThatHoldsIt) {
    PlanObject* roof = Outline(ObjectKind::Roof, true, {{0, 0, 0}, {200, 0, 0}, {200, 0, 100}, {0, 0, 100}});
    PlanObject* west = PlanePart(roof, ObjectKind::RoofPlane, 1, {{0, 0, 0}, {100, 0, 0}, {100, 0, 100}, {0, 0, 100}});
    PlanObject* east = PlanePart(roof, ObjectKind::RoofPlane, 2, {{100, 0, 0}, {200, 0, 0}, {200, 0, 100}, {100, 0, 100}});
    const std::vector<float> onEast = Box(120, 10, 160, 40);
    PlanObject* plane = nullptr;
    EXPECT_EQ(roof, FindRoofForOutline(onEast.data(), 4, &plane));
    EXPECT_EQ(east, plane);
    EXPECT_EQ(roof, FindRoofAtPoint(50, 50, &plane));
    EXPECT_EQ(west, plane);
    PlanObject* skylight = Opening(roof, ObjectKind::Skylight, onEast);
    RoofOpeningRecordOf(skylight)->FrameOption = 1;
    EXPECT_EQ(west, FindRoofOpeningPart(skylight, roof));
    EXPECT_TRUE(MoveOpeningToContainingPlane(roof, skylight, &plane));
    EXPECT_EQ(east, plane);
    EXPECT_EQ(2, RoofOpeningRecordOf(skylight)->FrameOption);
    // Across both planes, no single plane holds it.
    PlanObject* across = Opening(roof, ObjectKind::DormerCutout, Box(80, 50, 120, 90));
    EXPECT_FALSE(MoveOpeningToContainingPlane(roof, across, &plane));
}

TEST_F(RoofOpeningRegionsTest, StandardOutlinesAreMadeAboutTheirCentre) {
    RoofOpeningRecord record = {};
    record.Frame[0] = 30;
    record.Frame[1] = 50;
    std::vector<float> rect(3 * kRectangleOutlinePoints), octagon(3 * kOctagonOutlinePoints),
        round(3 * kRoundOutlinePoints);
    MakeRectangleOutline(100, 200, rect.data(), true, &record);
    const float expected[] = {85, 175, 115, 175, 115, 225, 85, 225};
    for (int i = 0; i < 4; i++) {
        EXPECT_FLOAT_EQ(expected[2 * i], rect[3 * i]);
        EXPECT_FLOAT_EQ(expected[2 * i + 1], rect[3 * i + 2]);
    }
    // The elliptical shape is a circle as wide as the skylight, of 36 points from 180 degrees
    // down round the circle (y grows downward, so 90 degrees lies above the centre).
    MakeRoundOutline(100, 200, round.data(), true, &record);
    for (int i = 0; i < kRoundOutlinePoints; i++) {
        EXPECT_NEAR(15.0, std::hypot(round[3 * i] - 100, round[3 * i + 2] - 200), 1e-4) << i;
    }
    EXPECT_NEAR(85, round[0], 1e-4);
    EXPECT_NEAR(200, round[2], 1e-4);
    EXPECT_NEAR(100, round[3 * 9], 1e-4);
    EXPECT_NEAR(185, round[3 * 9 + 2], 1e-4);
    MakeOctagonOutline(0, 0, octagon.data(), true, &record);
    EXPECT_NEAR(15 * std::cos(kQuarterPi), octagon[0], 1e-4);
    EXPECT_NEAR(-15 * std::sin(kQuarterPi), octagon[2], 1e-4);
    EXPECT_NEAR(15, octagon[3 * 7], 1e-4);
    EXPECT_NEAR(0, octagon[3 * 7 + 2], 1e-4);
}

TEST_F(RoofOpeningRegionsTest, OutlinePointsTurnByTheAngleAndLieOnThePlane) {
    // The plane falls half a unit per unit of x; its offset E lifts every point 5 units.
    PlanObject* roof = FreehandRoof({{0, 0, 0}, {200, 0, 0}, {200, 0, 100}, {0, 0, 100}}, 0.5f, 5.0f);
    struct Case {
        float angle;
        float firstX, firstY;
    } const cases[] = {{90, 80, 45}, {180, 95, 70}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        PlanObject* skylight = Opening(roof, ObjectKind::Skylight, {});
        std::vector<float> points = Box(80, 45, 120, 55);
        ASSERT_NE(nullptr, AddOutlinePointsOnPlane(skylight, roof, points.data(), 4, 100, 50, c.angle));
        ASSERT_EQ(4, skylight->PointCount);
        EXPECT_NEAR(c.firstX, skylight->FirstPoint->X, 1e-4);
        EXPECT_NEAR(c.firstY, skylight->FirstPoint->Y, 1e-4);
        for (const PathPoint* p = skylight->FirstPoint; p; p = p->Next) {
            EXPECT_NEAR(-0.5f * p->X - 5.0f, p->Height, 1e-4);
        }
        FreePlanObject(skylight);
    }
}

TEST_F(RoofOpeningRegionsTest, CustomSkylightPartsTakeTheirHeightsByKind) {
    PlanObject* roof = FreehandRoof({{0, 0, 0}, {200, 0, 0}, {200, 0, 100}, {0, 0, 100}}, 0.0f, 4.0f);
    PlanObject* skylight = Opening(roof, ObjectKind::Skylight, {});
    RoofOpeningRecord* record = RoofOpeningRecordOf(skylight);
    struct Case {
        int16_t kind;
        int32_t subkind;
        float first, last;  // heights of the first and the last point
    } const cases[] = {
        {ObjectKind::OutlinePart, 0, -4, -4},
        {ObjectKind::BarPart, 0, -10, -10},
        {ObjectKind::PanelPart, 0, -11.5f, -8.5f},  // 3 thick: half of it either way of 6 above
        {ObjectKind::OpeningCutout, kUpperCutout, -20, -20},
        {ObjectKind::OpeningCutout, kLowerCutout, -2, -2},
    };
    for (const Case& c : cases) {
        PlanObject* part = Outline(nullptr, c.kind, true, {{10, 50, 10}, {20, 50, 10}, {20, 50, 20}, {10, 50, 20}});
        part->Subkind = c.subkind;
        part->Params[0] = 3;
        AppendObjectToList(&record->PartLists[kPlacedParts], part);
    }
    SetCustomSkylightHeights(skylight, roof);
    const PlanObject* part = record->PartLists[kPlacedParts];
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << "/" << c.subkind);
        ASSERT_NE(nullptr, part);
        EXPECT_FLOAT_EQ(c.first, part->FirstPoint->Height);
        EXPECT_FLOAT_EQ(c.last, LastPathPoint(part)->Height);
        part = part->Next;
    }
}

} // namespace
