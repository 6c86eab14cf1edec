// Arc sampling by chord length, point loops, the depth drag of point sets and the objects the
// fillet tools accept.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../press_fixture.h"
#include "core/app/app_state.h"
#include "core/edits/point_editing.h"
#include "core/geometry/angles.h"
#include "core/ids/object_kinds.h"
#include "core/records/document.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "plan/drawing/arc_sampling.h"
#include "plan/tools/point_set_drags.h"
#include "plan/view/plan_drawing_context.h"

namespace {


// Checks arc sampling, point loops, depth drags and fillets against values worked out by hand. The
// arc and loop tests borrow the plan's DC from the fixture and give it back at the end. The depth
// drag gets its cursor from scripted readings that must be set before the call. The fillet tests
// build outlines in the fixture's document and look at the points that result. The depth test
// changes the view plane in the shared settings and sets it back to 2, the plan view the other
// tests work in.
class PointSetDragsTest : public PressTest {};

// A chord c on radius r spans 2·asin(c / 2r). For r 100, a chord of 51.8 gives 30 degrees, so 12
// steps and 13 points, as a full turn counts its start twice. A chord of 1 gives 0.57 degrees,
// raised to 5: 72 steps, 73 points. A chord longer than the diameter has no such angle and also
// gets the 5 degree step.
TEST_F(PointSetDragsTest, ChordLengthsChooseStepsOfFiveToNinetyDegrees) {
    // A circle of radius 100 in the plan: a full turn's points tell the step.
    const float rect[4] = {0.0f, 0.0f, 200.0f, 200.0f};
    const struct {
        float displayChord;
        int32_t points;
    } cases[] = {
        {(float)(200.0 * std::sin(15.0 * kRadiansPerDegree)), 13},   // 30 degrees
        {(float)(200.0 * std::sin(45.0 * kRadiansPerDegree)), 5},    // 90 degrees
        {200.0f, 5},                                                  // 180 degrees held to 90
        {250.0f, 73},                                                 // longer than the diameter
        {1.0f, 73},                                                   // under 5 degrees
    };
    HDC dc = GetPlanDC(view_);
    for (const auto& c : cases) {
        // The table's chords are in display units like the rectangle, while the sampler takes its
        // chord in plan units.
        const float chord = DisplayUnitsToPlan(c.displayChord, doc_.settings, false);
        // Starts at -1 so that a count never written cannot pass for a result.
        int32_t count = -1;
        // No point array is passed: the sampler still counts, so a caller can learn the number of
        // points before making room for them.
        SampleArcPointsByChord(dc, rect, 0.0f, 360.0f, 2, 0.0f, nullptr, nullptr, nullptr, 0, &count, 0, chord);
        EXPECT_EQ(c.points, count) << c.displayChord;
    }
    ReleasePlanDC(view_, dc);
}

TEST_F(PointSetDragsTest, ASweepOfNothingIsOneDegreeAndAClosedOvalDropsItsRepeat) {
    const float rect[4] = {0.0f, 0.0f, 200.0f, 200.0f};
    HDC dc = GetPlanDC(view_);
    float p[3 * 8] = {};
    int32_t count = 0;
    SampleArcPoints(dc, rect, 30.0f, 0.0f, 2, 0.0f, p, nullptr, nullptr, 0, &count, 0, 90.0f);
    ASSERT_EQ(2, count);
    // The circle's centre is (100, 100), and plan coordinates grow downwards, hence the minus sign
    // for the usual sense of angles. Indices 0 and 2 are the two plan axes; index 1 is the depth.
    const double a = std::atan2(-(p[2] - 100.0), p[0] - 100.0);
    const double b = std::atan2(-(p[5] - 100.0), p[3] - 100.0);
    EXPECT_NEAR(1.0, std::fabs(a - b) / kRadiansPerDegree, 0.01);

    float all[3 * 8] = {}, dropped[3 * 8] = {};
    int32_t full = 0, closed = 0;
    SampleArcPoints(dc, rect, 0.0f, 360.0f, 2, 0.0f, all, nullptr, nullptr, 0, &full, 0, 90.0f);
    // The same circle with the closing flag set. Steps of 90 degrees give points at 0, 90, 180,
    // 270 and 360; the last falls on the first and is dropped, and the four before it must stay as
    // they were.
    SampleArcPoints(dc, rect, 0.0f, 360.0f, 2, 0.0f, dropped, nullptr, nullptr, 0, &closed, 1, 90.0f);
    EXPECT_EQ(5, full);
    EXPECT_EQ(4, closed);
    for (int i = 0; i < 3 * closed; ++i) {
        EXPECT_FLOAT_EQ(all[i], dropped[i]) << i;
    }
    ReleasePlanDC(view_, dc);
}

TEST_F(PointSetDragsTest, APointLoopIsDrawnClosedAndLeavesThePenAsItWas) {
    // Corners (100, 100), (200, 100), (200, 200) and (100, 200), each with depth 0 in the middle.
    // The side x = 100 joins the last corner to the first, so a pixel at (100, 150) is inked only
    // if the loop is closed.
    const float square[] = {100, 0, 100, 200, 0, 100, 200, 0, 200, 100, 0, 200};
    HDC dc = GetPlanDC(view_);
    // The handle is kept to check that the drawing selects the old pen back; otherwise the DC
    // would hold on to a pen that is not its own.
    HGDIOBJ pen = GetCurrentObject(dc, OBJ_PEN);
    PatBlt(dc, 0, 0, kViewWidth, kViewHeight, WHITENESS);
    EXPECT_EQ(1, DrawPointLoop(square, 4, 0));
    EXPECT_EQ(pen, GetCurrentObject(dc, OBJ_PEN));
    // The closing side from the last point back to the first is there.
    EXPECT_NE(RGB(255, 255, 255), GetPixel(dc, 100, 150) & 0xFFFFFF);
    // One point is still a loop and returns 1; no points, or no array, returns 0.
    EXPECT_EQ(1, DrawPointLoop(square, 1, 1));
    EXPECT_EQ(pen, GetCurrentObject(dc, OBJ_PEN));
    EXPECT_EQ(0, DrawPointLoop(square, 0, 0));
    EXPECT_EQ(0, DrawPointLoop(nullptr, 4, 0));
    ReleasePlanDC(view_, dc);
}

TEST_F(PointSetDragsTest, ADepthDragMovesOnlyTheDepthByWholeUnits) {
    const struct {
        int16_t viewPlane;
        int depthAxis;
    } cases[] = {{2, 1}, {3, 0}, {1, 2}};
    // Each view plane looks along another axis: plane 2 has its depth in index 1, plane 3 in index
    // 0 and plane 1 in index 2.
    for (const auto& c : cases) {
        doc_.settings->ViewPlane = c.viewPlane;
        // In plane 3 the depths are the x values 100, 200 and 200. The loop below expects one
        // common depth for the three points, so the drag flattens them and does not shift each by
        // the same amount.
        std::vector<float> source = {100, 10, 100, 200, 10, 100, 200, 10, 200};
        std::vector<float> target = source;
        int a = 0, b = 0, d = 0, e = 0;
        ScriptReadings({{150, 150}, {160, 175}, {170, 201}}, {170, 201});
        DragPointsDepth(source.data(), target.data(), &a, &b, &d, &e, 3, 0);
        const float depth = target[c.depthAxis];
        EXPECT_EQ(std::floor(depth), depth) << c.viewPlane;
        EXPECT_NE(source[c.depthAxis], depth) << c.viewPlane << ": the cursor moved the depth";
        for (int i = 0; i < 3; ++i) {
            for (int axis = 0; axis < 3; ++axis) {
                const float expected = axis == c.depthAxis ? depth : source[3 * i + axis];
                EXPECT_FLOAT_EQ(expected, target[3 * i + axis]) << c.viewPlane << " point " << i << " axis " << axis;
            }
        }
    }
    doc_.settings->ViewPlane = 2;
    // Without all of its records the drag does nothing.
    std::vector<float> source = {100, 10, 100};
    std::vector<float> target = source;
    ScriptReadings({{150, 150}}, {150, 150});
    // The four record pointers are null, so the target must come out equal to the source although
    // a cursor movement was scripted.
    DragPointsDepth(source.data(), target.data(), nullptr, nullptr, nullptr, nullptr, 1, 0);
    EXPECT_EQ(source, target);
}

TEST_F(PointSetDragsTest, TheFilletToolsAcceptOutlinesOfThreePointsAndShapesEditedByPoint) {
    const Point3 three[] = {{0, 0, 0}, {50, 0, 0}, {50, 0, 50}};
    auto make = [&](int16_t kind, int32_t subkind, int32_t pointEdit, int points) {
        PlanObject* obj = Outline(kind, true, {three[0], three[1]});
        if (points > 2) {
            AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, 50, 0, 50, nullptr, nullptr, obj), obj);
        }
        obj->Subkind = subkind;
        SetPointEditFlag(obj, pointEdit);
        return obj;
    };
    // Floors and pathways need three points; a wall is refused even with three. Detail objects and
    // topography depend on the point-edit flag, and for detail objects the subkind counts as well:
    // 6 is refused with the flag set.
    const struct {
        int16_t kind;
        int32_t subkind;
        int32_t pointEdit;
        int points;
        bool accepted;
    } cases[] = {
        {ObjectKind::Floor, 0, 0, 3, true},        {ObjectKind::Floor, 0, 0, 2, false},
        {ObjectKind::Pathway, 0, 0, 3, true},      {ObjectKind::Wall, 0, 0, 3, false},
        {ObjectKind::DetailObject, 1, 1, 3, true}, {ObjectKind::DetailObject, 1, 0, 3, false},
        {ObjectKind::DetailObject, 6, 1, 3, false}, {ObjectKind::DetailObject, 195, 1, 3, true},
        {ObjectKind::Topography, 0, 1, 3, true},   {ObjectKind::Topography, 0, 0, 3, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.accepted, IsFilletToolObject(make(c.kind, c.subkind, c.pointEdit, c.points)))
            << c.kind << "/" << c.subkind;
    }
    // Null counts as accepted, so a true result does not prove there is an object to work on.
    EXPECT_TRUE(IsFilletToolObject(nullptr));
    // Inside a group nothing is accepted.
    PlanObject* group = Outline(ObjectKind::Group, false, {});
    // The same closed three-point floor that the first row accepts, so the refusal can come only
    // from its group.
    PlanObject* member = Member(group, ObjectKind::Floor, true, {three[0], three[1], three[2]});
    EXPECT_FALSE(IsFilletToolObject(member));
}

TEST_F(PointSetDragsTest, ACornerIsFilletedByARadiusAlongItsNextSide) {
    PlanObject* floor = Outline(ObjectKind::Floor, true, {{100, 0, 100}, {300, 0, 100}, {300, 0, 300}});
    // The radius is passed in plan units while path points lie in display units, so the expected
    // distance is converted.
    const float display = PlanUnitsToDisplay(10.0f, doc_.settings, false);
    FilletPointByRadius(floor, floor->FirstPoint, 10.0f, 1);
    // The inverted fillet of that radius: the corner became three points, the one on the next
    // side the radius along it.
    ASSERT_EQ(5, floor->PointCount);
    // The corner's three points stand first in the list, so the third of them is the one on the
    // side towards (300, 100). Three points less the corner plus three make the five counted
    // above.
    const PathPoint* onNext = floor->FirstPoint->Next->Next;
    EXPECT_NEAR(100.0f + display, onNext->X, 1e-3f);
    EXPECT_NEAR(100.0f, onNext->Y, 1e-3f);
    EXPECT_EQ(1, g_FilletFeedbackOn);
    // Below 2 units nothing is made.
    PlanObject* other = Outline(ObjectKind::Floor, true, {{100, 0, 100}, {300, 0, 100}, {300, 0, 300}});
    FilletPointByRadius(other, other->FirstPoint, 1.5f, 0);
    EXPECT_EQ(3, other->PointCount);
}

} // namespace
