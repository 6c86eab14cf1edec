// Screen boxes and 3D extent boxes: the box rules, curved spans, pen margins, walls, wall items,
// roofs, stored extents, hidden floors and the selection.
#include <gtest/gtest.h>

#include "../outline_fixture.h"
#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/geometry/extents.h"
#include "core/ids/object_kinds.h"
#include "core/records/layers.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"

namespace {

// Screen boxes in the plan projection carry a hair of the height (cos 90 degrees in single
// precision is not 0).
constexpr float kScreenTolerance = 1e-3f;

// A screen box runs top, left, bottom, right, which in the plan view is lowest y, lowest x,
// highest y, highest x. A plan point at x 10 and y 20 therefore shows up as right 10 and bottom
// 20.
void ExpectScreenBox(const float* box, float top, float left, float bottom, float right) {
    EXPECT_NEAR(top, box[0], kScreenTolerance);
    EXPECT_NEAR(left, box[1], kScreenTolerance);
    EXPECT_NEAR(bottom, box[2], kScreenTolerance);
    EXPECT_NEAR(right, box[3], kScreenTolerance);
}

// An extent box puts height first in each half (height, x, y), while points are given as x,
// height, y. The point call (5, 7, 3) must come out as 7, 5, 3 in both halves, so swapping the two
// orders is the easy mistake here.
void ExpectExtent(const float* box, float minH, float minX, float minY, float maxH, float maxX, float maxY) {
    const float expected[6] = {minH, minX, minY, maxH, maxX, maxY};
    for (int i = 0; i < 6; i++) {
        EXPECT_FLOAT_EQ(expected[i], box[i]) << "value " << i;
    }
}

TEST(ExtentBoxTest, FirstPointFillsAnEmptyBoxAndLaterPointsWidenIt) {
    float box[6];
    SetEmptyExtentBox(box);
    EXPECT_TRUE(IsEmptyExtentBox(box));
    // The first point has to set the low and the high half together. If it only widened the marker
    // values, one side would keep a number that no point ever had.
    ExtendExtentsByPoint(5, 7, 3, box);
    ExpectExtent(box, 7, 5, 3, 7, 5, 3);
    // The empty marker's value is an ordinary value once the box holds a point.
    ExtendExtentsByPoint(32000, -1, 10, box);
    ExpectExtent(box, -1, 5, 3, 7, 32000, 10);
    // Height 2 and y 4 already lie inside the box, so only the lowest x may change.
    ExtendExtentsByPoint(-32000, 2, 4, box);
    ExpectExtent(box, -1, -32000, 3, 7, 32000, 10);
    // Nothing can be compared after these calls; the test is that a missing box is tolerated.
    ExtendExtentsByPoint(1, 1, 1, nullptr);
    AddProjectedPointToExtent(1, 1, 1, nullptr);
}

// Adds nothing of its own. It gives these tests a suite name and a common base for the curve and
// wall fixtures below, while the document and the outline builders come from OutlineTest.
class ExtentsTest : public OutlineTest {};

TEST_F(ExtentsTest, StraightOutlineGivesItsCornersInBothKindsOfBox) {
    PlanObject* square = Outline(ObjectKind::Polygon, true, {{0, 4, 0}, {10, 4, 0}, {10, 9, 20}, {0, 4, 20}});
    float screen[4], extent[6];
    SetEmptyScreenBox(screen);
    // After the object come the switch for selected points only, the box, the switch that takes
    // spans as straight and the switch for the pen margin. The 3D call has the same order but no
    // pen margin.
    AddObjectExtent(square, 0, screen, 0, 0);
    ExpectScreenBox(screen, 0, 0, 20, 10);
    SetEmptyExtentBox(extent);
    ExtendExtentsByObject(square, 0, extent, 0);
    // Heights 4, 4, 9, 4 give the range 4 to 9. The screen box above shows nothing of them,
    // because the plan view looks down along the height.
    ExpectExtent(extent, 4, 0, 0, 9, 10, 20);
}

// The span (0, 0, 0) to (100, 0, 0) bulging in y: y(t) = 100 t - 100 t^2, 25 at t = 0.5.
class CurvedSpanTest : public ExtentsTest {
protected:
    // The span's kind sits on its start point, so startKind goes to the first point alone. The two
    // handles have opposite signs because the curve leaves the start towards larger y and comes
    // back towards smaller y at the end; with zero handles the span would lie flat on y 0.
    PlanObject* Bulge(int16_t startKind = 1) {
        PlanObject* line = Outline(ObjectKind::Polyline, false, {{0, 0, 0}, {100, 0, 0}});
        line->FirstPoint->SegmentKind = startKind;
        line->FirstPoint->ControlB[kAxisY] = 100;
        line->FirstPoint->Next->ControlA[kAxisY] = -100;
        return line;
    }
    // With y pointing down the screen, the bulge appears as the bottom edge. The box is emptied on
    // each call, so results for different settings cannot mix.
    float ScreenBottom(const PlanObject* obj, uint8_t straightOnly) {
        float box[4];
        SetEmptyScreenBox(box);
        AddObjectExtent(obj, 0, box, straightOnly, 0);
        return box[2];
    }
    // The same measurement through the 3D walk, where the highest y is the last of the six values.
    float ExtentMaxY(const PlanObject* obj, uint8_t straightOnly) {
        float box[6];
        SetEmptyExtentBox(box);
        ExtendExtentsByObject(obj, 0, box, straightOnly);
        return box[5];
    }
};

TEST_F(CurvedSpanTest, CurvedSpansAreSampledAtTheDesignsCurveSegments) {
    const PlanObject* line = Bulge();
    // A count of n samples at t = i / n. For 3 the nearest samples to the top are t = 1/3 and 2/3,
    // and 100/3 - 100/9 = 22.2222; for 2 the middle sample falls exactly on t = 0.5 and gives 25.
    static const struct {
        int16_t segments;
        float bulge;
    } kCases[] = {
        {10, 25.0f},      // eleven samples t = 0 .. 1 take in t = 0.5
        {2, 25.0f},
        {3, 22.2222f},    // t = 1/3 and 2/3 miss the top
        {0, 25.0f},       // a damaged count samples as 10 (and never loops for ever)
        {-4, 25.0f},
    };
    for (const auto& c : kCases) {
        // The count is read from the settings on each walk, so changing it here is enough and the
        // line itself stays untouched.
        doc_.settings->CurveSegments = c.segments;
        EXPECT_NEAR(c.bulge, ScreenBottom(line, 0), 1e-3f) << c.segments;
        EXPECT_NEAR(c.bulge, ExtentMaxY(line, 0), 1e-3f) << c.segments;
    }
    // With spans taken as straight only the two end points count, and both have y 0. The segment
    // count left by the last case plays no part.
    EXPECT_NEAR(0.0f, ScreenBottom(line, 1), 1e-3f);
    EXPECT_EQ(0.0f, ExtentMaxY(line, 1));
}

TEST_F(CurvedSpanTest, ArcDataPointsAddOnlyTheirPositionsOnScreen) {
    for (int16_t kind : {2, 4}) {
        const PlanObject* line = Bulge(kind);
        // Both ends lie on y 0, so a result of 25 here would mean the screen walk had followed the
        // curve.
        EXPECT_NEAR(0.0f, ScreenBottom(line, 0), 1e-3f) << kind;
        EXPECT_NEAR(25.0f, ExtentMaxY(line, 0), 1e-3f) << kind;  // the 3D walk follows every curve
    }
}

TEST_F(CurvedSpanTest, ClosingSpanIsSampledOnlyWhenCurved) {
    PlanObject* triangle = Outline(ObjectKind::Polygon, true, {{0, 0, 0}, {100, 0, 0}, {50, 0, -50}});
    float box[6];
    SetEmptyExtentBox(box);
    ExtendExtentsByObject(triangle, 0, box, 0);
    // With zero handles the closing span lies between corners that are already counted, so the box
    // is just the three corners.
    ExpectExtent(box, 0, 0, -50, 0, 100, 0);
    // The closing span from (50, -50) back to (0, 0), bowed out to the left of the outline.
    PathPoint* last = triangle->FirstPoint->Next->Next;
    // The closing span starts at the last point and ends at the first, so it is shaped by ControlB
    // of the last and ControlA of the first. Leaving with negative x and arriving with positive x
    // carries it past x 0 and back again.
    last->ControlB[kAxisX] = -100;
    triangle->FirstPoint->ControlA[kAxisX] = 100;
    SetEmptyExtentBox(box);
    ExtendExtentsByObject(triangle, 0, box, 0);
    // No corner has an x below 0, so a value under -5 can only come from samples on the closing
    // curve.
    EXPECT_LT(box[1], -5.0f);
    SetEmptyExtentBox(box);
    // The same outline with its spans taken as straight falls back to the corners, whose lowest x
    // is 0.
    ExtendExtentsByObject(triangle, 0, box, 1);
    EXPECT_EQ(0.0f, box[1]);
}

TEST_F(ExtentsTest, PenMarginWidensByHalfTheWiderPens) {
    // The margin is half the line width cut down to a whole unit: width 5 gives 2, and width 1
    // gives 0, so thin lines do not widen the box.
    static const struct {
        float lineWidth;
        float margin;
    } kCases[] = {{1, 0}, {2, 1}, {5, 2}, {0, 0}};
    // One point has no size of its own, so the distance of the box's sides from x 50 is the margin
    // and nothing else.
    PlanObject* dot = Outline(ObjectKind::Polyline, false, {{50, 0, 30}});
    for (const auto& c : kCases) {
        dot->LineWidth = c.lineWidth;
        float box[4];
        SetEmptyScreenBox(box);
        AddObjectExtent(dot, 0, box, 0, 1);
        EXPECT_NEAR(50 - c.margin, box[1], kScreenTolerance) << c.lineWidth;
        EXPECT_NEAR(50 + c.margin, box[3], kScreenTolerance) << c.lineWidth;
        // Stored extents widen in x and height only: y stays.
        const float stored[6] = {0, 50, 30, 0, 50, 30};
        // The stored extent is filled by hand, in the order height, x, y, because the offset walk
        // below takes its box from these values and not from the points.
        for (int i = 0; i < 6; i++) {
            dot->Extent3D[i] = stored[i];
        }
        SetEmptyScreenBox(box);
        ExtendExtentsByObjectOffset(dot, 0, box, 0, 1);
        EXPECT_NEAR(50 - c.margin, box[1], kScreenTolerance) << c.lineWidth;
        EXPECT_NEAR(50 + c.margin, box[3], kScreenTolerance) << c.lineWidth;
        EXPECT_NEAR(30, box[0], 0.01f) << c.lineWidth;
    }
}

TEST_F(ExtentsTest, HiddenFloorAddsNothingInAnyWalk) {
    Layer* hidden = Floor(1);
    hidden->Visible = 0;
    PlanObject* obj = Outline(hidden, ObjectKind::Polygon, true, {{0, 0, 0}, {10, 5, 10}});
    SetEmptyExtentBox(obj->Extent3D);
    // The object's stored extent is filled from its points first, so the walk that reads stored
    // extents would have something to add if it failed to skip the floor.
    ExtendExtentsByObject(obj, 0, obj->Extent3D, 0);
    float screen[4], extent[6];
    SetEmptyScreenBox(screen);
    // Both screen walks share one box, and so do the three 3D walks below; a single walk that let
    // the hidden floor through would spoil the check.
    AddAllFloorsExtent(doc_.firstLayer, 0, screen, 0, 0);
    ExtendExtentsByFloorsOffset(doc_.firstLayer, 0, screen, 0, 0);
    EXPECT_TRUE(IsEmptyScreenBox(screen));
    SetEmptyExtentBox(extent);
    ExtendExtentsByFloors(doc_.firstLayer, 0, extent, 0);
    ExtendExtentsByFloors3D(doc_.firstLayer, 0, extent, 0);
    ExtendExtentsByFloorsAll(doc_.firstLayer, 0, extent, 0);
    EXPECT_TRUE(IsEmptyExtentBox(extent));
    // Nothing but the flag changes here, which shows that the empty result came from the floor
    // being hidden and not from an object without extent.
    hidden->Visible = 1;
    ExtendExtentsByFloorsAll(doc_.firstLayer, 0, extent, 0);
    ExpectExtent(extent, 0, 0, 0, 5, 10, 10);
}

TEST_F(ExtentsTest, SelectedOnlyCountsSelectedPointsAndStillVisitsMembers) {
    // The group's own point stays unselected and lies far from its member. It must not count, yet
    // the walk still has to go on into the group's members.
    PlanObject* group = Outline(ObjectKind::Group, false, {{-50, 0, -50}});
    PlanObject* member = Member(group, ObjectKind::Polyline, false, {{1, 0, 2}, {3, 0, 4}});
    member->FirstPoint->Next->Selected = 1;
    float screen[4], extent[6];
    SetEmptyScreenBox(screen);
    AddAllFloorsExtent(doc_.firstLayer, 1, screen, 0, 0);
    // Of the member's two points only (3, 4) is selected, so the box shrinks to that one place:
    // top and bottom 4, left and right 3.
    ExpectScreenBox(screen, 4, 3, 4, 3);
    SetEmptyExtentBox(extent);
    ExtendExtentsByFloors(doc_.firstLayer, 1, extent, 0);
    ExpectExtent(extent, 0, 3, 4, 0, 3, 4);
    member->FirstPoint->Next->Selected = 0;
    SetEmptyExtentBox(extent);
    // With no selected point left the box keeps its empty marker, so callers have to test for
    // empty before using the numbers.
    ExtendExtentsByFloors(doc_.firstLayer, 1, extent, 0);
    EXPECT_TRUE(IsEmptyExtentBox(extent));
}

TEST_F(ExtentsTest, PrintedPlanReachesOnlyTheObjectsOfTheVisiblePlans) {
    // VisiblePlans and PlanBits are bit masks that are compared with each other. 0x2 meets 0x2,
    // while 0x80 shares no bit with it.
    doc_.settings->VisiblePlans = 0x2;
    PlanObject* shown = Outline(ObjectKind::Polyline, false, {{0, 0, 0}});
    shown->PlanBits = 0x2;
    PlanObject* other = Outline(ObjectKind::Polyline, false, {{100, 0, 100}});
    other->PlanBits = 0x80;
    float box[4];
    SetEmptyScreenBox(box);
    AddFloorExtent(Floor(0), 0, box, 0, 0);
    // Outside printing the masks are ignored and both objects count, so the box reaches (100,
    // 100).
    ExpectScreenBox(box, 0, 0, 100, 100);
    // The print mode is application state and not an argument, so it changes the result of the
    // very same call.
    g_App.printMode = 1;
    SetEmptyScreenBox(box);
    AddFloorExtent(Floor(0), 0, box, 0, 0);
    ExpectScreenBox(box, 0, 0, 0, 0);
}

// A wall reaches as far as its generated outline, which its KindData holds and frees with it
// nowhere else: the test releases it.
class WallExtentsTest : public ExtentsTest {
protected:
    // Runs before the base teardown, while the wall can still be read. The pointer is cleared
    // after the release so that the wall does not go on pointing at a freed outline.
    void TearDown() override {
        if (wall_) {
            FreePlanObject(static_cast<PlanObject*>(wall_->KindData));
            wall_->KindData = nullptr;
        }
        ExtentsTest::TearDown();
    }
    // A test stores its wall here to have the outline released; null means there is nothing to do.
    PlanObject* wall_ = nullptr;
};

TEST_F(WallExtentsTest, WallCountsThroughItsOutlineOnceSelected) {
    wall_ = Outline(ObjectKind::Wall, false, {{0, 0, 0}, {100, 0, 0}});
    // The outline belongs to no floor, so only the wall's KindData leads to it. It reaches 3 to
    // each side of the wall's line and up to 96, none of which the wall's own points show.
    wall_->KindData = Outline(nullptr, ObjectKind::Polygon, true, {{0, 0, -3}, {100, 96, -3}, {100, 0, 3}, {0, 0, 3}});
    float screen[4], extent[6];
    SetEmptyExtentBox(extent);
    ExtendExtentsByObject(wall_, 0, extent, 0);
    ExpectExtent(extent, 0, 0, -3, 96, 100, 3);
    SetEmptyExtentBox(extent);
    ExtendExtentsByObject(wall_, 1, extent, 0);
    EXPECT_TRUE(IsEmptyExtentBox(extent));
    // One selected point of the wall selects it; its whole outline then counts.
    wall_->FirstPoint->Selected = 1;
    // The box was just found empty, so it needs no reset before this walk.
    ExtendExtentsByObject(wall_, 1, extent, 0);
    ExpectExtent(extent, 0, 0, -3, 96, 100, 3);
    SetEmptyScreenBox(screen);
    AddObjectExtent(wall_, 1, screen, 0, 0);
    ExpectScreenBox(screen, -3, 0, 3, 100);
}

TEST_F(ExtentsTest, WallAccessoryReachesOutByItsDepthOnItsSide) {
    PlanObject* accessory = Outline(ObjectKind::Accessory, false, {{0, 10, 0}, {100, 10, 0}});
    OpeningRecord* record = AllocRecordOf<OpeningRecord>("OpeningRecord");
    ASSERT_NE(nullptr, record);
    accessory->KindData = record;
    record->swingOrOffset = 6;  // inches: 12 display units at the default scale
    float extent[6];
    SetEmptyExtentBox(extent);
    ExtendExtentsByObject(accessory, 0, extent, 0);
    // The accessory's line lies on y 0, so the whole highest y is its depth: 6 inches become 12
    // units on the side of larger y.
    EXPECT_NEAR(12.0f, extent[5], 1e-4f);
    EXPECT_FLOAT_EQ(10.0f, extent[3]);  // at the box's top: the height range stays
    record->flip = 1;
    SetEmptyExtentBox(extent);
    ExtendExtentsByObject(accessory, 0, extent, 0);
    // With flip set the same depth goes to the other side, so it now shows in the lowest y.
    EXPECT_NEAR(-12.0f, extent[2], 1e-4f);
    float screen[4];
    SetEmptyScreenBox(screen);
    AddObjectExtent(accessory, 0, screen, 0, 0);
    EXPECT_NEAR(-12.0f, screen[0], kScreenTolerance);
    // A wall symbol reaches out only with component parts, by its raw placement plus height.
    accessory->Kind = ObjectKind::WallSymbol;
    // A height in the record makes the symbol's reach different from zero. The object has no
    // component parts, so y must still stay on the line at 0.
    record->height = 4;
    SetEmptyExtentBox(extent);
    ExtendExtentsByObject(accessory, 0, extent, 0);
    EXPECT_FLOAT_EQ(0.0f, extent[2]);
}

TEST_F(ExtentsTest, RoofMembersStayOutOfTheScreenWalkButItsPlanesCountIn3D) {
    PlanObject* roof = Outline(ObjectKind::Roof, true, {{0, 0, 0}, {100, 0, 0}, {100, 0, 100}});
    // The skylight lies far outside the roof, so a walk that counted members would push the box
    // out to 500.
    Member(roof, ObjectKind::Skylight, true, {{500, 0, 500}});
    PlanObject* plane = Outline(nullptr, ObjectKind::Polygon, true, {{0, 0, 0}, {50, 120, 50}});
    // The roof only points at this plane. The test made it without a floor and frees it at the
    // end, after taking it off the roof.
    roof->KindData = plane;
    float screen[4], extent[6];
    SetEmptyScreenBox(screen);
    AddObjectExtent(roof, 0, screen, 0, 0);
    ExpectScreenBox(screen, 0, 0, 100, 100);
    SetEmptyExtentBox(extent);
    ExtendExtentsByObject3D(roof, 0, extent, 0);
    EXPECT_FLOAT_EQ(120.0f, extent[3]);
    // The outline would give 100 and the skylight 500, so 50 shows that neither was added to the
    // plane.
    EXPECT_FLOAT_EQ(50.0f, extent[4]);  // the planes stand for the roof's outline and members
    SetEmptyExtentBox(extent);
    // Nothing on the roof is selected, so the selected-only walk must not fall back on the planes.
    ExtendExtentsByObject3D(roof, 1, extent, 0);
    EXPECT_TRUE(IsEmptyExtentBox(extent));
    roof->KindData = nullptr;
    FreePlanObject(plane);
}

TEST_F(ExtentsTest, StoredExtentsOfGroupsComeFromTheirMembers) {
    PlanObject* group = Outline(ObjectKind::Group, false, {});
    PlanObject* member = Member(group, ObjectKind::Polygon, true, {{0, 0, 0}});
    // The group's own stored extent is made absurdly large, so any use of it would show at once.
    const float groupExtent[6] = {-900, -900, -900, 900, 900, 900};
    const float memberExtent[6] = {1, 2, 3, 4, 5, 6};
    for (int i = 0; i < 6; i++) {
        group->Extent3D[i] = groupExtent[i];
        member->Extent3D[i] = memberExtent[i];
    }
    float extent[6];
    SetEmptyExtentBox(extent);
    ExtendExtentsByStoredExtent(group, 0, extent);
    // The member's single point lies at 0, 0, 0, yet the box starts at 1, 2, 3: neither the points
    // nor the group's own values were read.
    ExpectExtent(extent, 1, 2, 3, 4, 5, 6);
    float screen[4];
    SetEmptyScreenBox(screen);
    ExtendExtentsByObjectOffset(group, 0, screen, 0, 0);
    // In the plan view the stored heights 1 and 4 drop out: top and bottom are the y values 3 and
    // 6, left and right the x values 2 and 5.
    ExpectScreenBox(screen, 3, 2, 6, 5);
}

TEST_F(ExtentsTest, NullArgumentsAndPointlessObjectsAddNothing) {
    PlanObject* empty = Outline(ObjectKind::Polygon, true, {});
    float screen[4], extent[6];
    SetEmptyScreenBox(screen);
    SetEmptyExtentBox(extent);
    // The pen margin is switched on here because widening an empty box would turn its marker
    // values into a false extent.
    AddObjectExtent(empty, 0, screen, 0, 1);
    AddObjectExtent(nullptr, 0, screen, 0, 0);
    AddObjectExtent(empty, 0, nullptr, 0, 0);
    ExtendExtentsByObject(empty, 0, extent, 0);
    ExtendExtentsByObject(nullptr, 0, extent, 0);
    ExtendExtentsByObject3D(nullptr, 0, extent, 0);
    ExtendExtentsByStoredExtent(nullptr, 0, extent);
    AddAllFloorsExtent(nullptr, 0, screen, 0, 0);
    // The two boxes pass through all the calls without a reset, so one stray addition anywhere
    // above would be seen here.
    EXPECT_TRUE(IsEmptyScreenBox(screen));
    EXPECT_TRUE(IsEmptyExtentBox(extent));
}

} // namespace
