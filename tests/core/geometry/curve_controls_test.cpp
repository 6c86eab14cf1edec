// Smoothing and straightening outlines, and the axis swaps of their points.
#include <gtest/gtest.h>

#include "../outline_fixture.h"
#include "core/geometry/curve_controls.h"
#include "core/ids/object_kinds.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"

namespace {

// Curves and straightens outlines, then checks the control vectors and positions of their points.
// Smoothing gives a point with two neighbours the vector from the previous to the next one, times
// a tenth of the tension setting, on the two axes of the current view plane. ControlA and ControlB
// receive that vector, while ControlC changes in these tests just when points are laid into the
// plan. The swaps and the laying work on the coordinates directly, with the members of an object
// included on request.
class CurveControlsTest : public OutlineTest {};

void ExpectPosition(const PathPoint* p, float x, float height, float y, const char* what) {
    EXPECT_FLOAT_EQ(x, p->X) << what;
    EXPECT_FLOAT_EQ(height, p->Height) << what;
    EXPECT_FLOAT_EQ(y, p->Y) << what;
}

// The vector must hold three floats in the order x, height, y, which is the order of the axis
// constants.
void ExpectVector(const float* vector, float x, float height, float y, const char* what) {
    EXPECT_FLOAT_EQ(x, vector[0]) << what;
    EXPECT_FLOAT_EQ(height, vector[1]) << what;
    EXPECT_FLOAT_EQ(y, vector[2]) << what;
}

TEST_F(CurveControlsTest, ClosedSquareGetsTensionTimesNextMinusPrevious) {
    PlanObject* square = Outline(ObjectKind::FillRegion, true, {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}});
    for (PathPoint* p = square->FirstPoint; p; p = p->Next) {
        p->ControlA[kAxisHeight] = 7;  // outside the plan: stays
        // Smoothing and straightening must both leave ControlC alone, so the 3 is expected again
        // at the end.
        p->ControlC[kAxisX] = 3;
    }
    SmoothObjectPoints(square);
    const PathPoint* p = square->FirstPoint;
    // Corner (0, 0): previous (0, 10), next (10, 0): 0.8 x (10, -10).
    ExpectVector(p->ControlA, 8, 7, -8, "first A");
    ExpectVector(p->ControlB, 8, 0, -8, "first B");
    ExpectVector(p->ControlC, 3, 0, 0, "first C");
    p = p->Next;  // (10, 0): previous (0, 0), next (10, 10)
    ExpectVector(p->ControlB, 8, 0, 8, "second");
    p = p->Next->Next;  // (0, 10): previous (10, 10), next (0, 0)
    // The outline is closed, so the last point's next is the first one: 0.8 x ((0, 0) - (10, 10))
    // = (-8, -8).
    ExpectVector(p->ControlB, -8, 0, -8, "last");
    // Straightening clears the height part too, so the 7 that survived smoothing is gone.
    StraightenObjectOutline(square);
    for (p = square->FirstPoint; p; p = p->Next) {
        ExpectVector(p->ControlA, 0, 0, 0, "straight A");
        ExpectVector(p->ControlB, 0, 0, 0, "straight B");
        ExpectVector(p->ControlC, 3, 0, 0, "straight C");
    }
}

TEST_F(CurveControlsTest, OpenLineKeepsItsEndsAndSelectedOnlyKeepsTheRest) {
    PlanObject* line = Outline(ObjectKind::Edging, false, {{0, 0, 0}, {10, 0, 0}, {20, 0, 10}, {30, 0, 20}});
    PathPoint* second = line->FirstPoint->Next;
    PathPoint* third = second->Next;
    third->Selected = 1;
    SmoothSelectedPoints(line);
    ExpectVector(second->ControlB, 0, 0, 0, "unselected");
    // The neighbours are (10, 0) and (30, 20), so the result is 0.8 x (20, 20) = (16, 16).
    ExpectVector(third->ControlB, 16, 0, 16, "selected");
    // This call ignores the selection: the second point is curved as well, to 0.8 x (20, 10) =
    // (16, 8). The two ends of an open line lack a neighbour and stay straight.
    CurveObjectOutline(line);
    ExpectVector(line->FirstPoint->ControlB, 0, 0, 0, "open start");
    ExpectVector(third->Next->ControlA, 0, 0, 0, "open end");
    ExpectVector(second->ControlB, 16, 0, 8, "second");
    ExpectVector(third->ControlA, 16, 0, 16, "third");
    // The third point is still selected, so it alone loses its vectors.
    ClearSelectedPointControls(line);
    ExpectVector(third->ControlA, 0, 0, 0, "cleared");
    ExpectVector(second->ControlA, 16, 0, 8, "kept");
}

TEST_F(CurveControlsTest, SmoothingFollowsTheViewPlaneAndTension) {
    PlanObject* line = Outline(ObjectKind::Railing, false, {{0, 0, 0}, {10, 20, 30}, {20, 40, 60}});
    // The middle point's neighbours differ by (20, 40, 60). Plane 1 takes x and height, so tension
    // 10 gives (20, 40); plane 2 takes x and y, so tension 5 gives (10, 30); plane 3 takes height
    // and y, so tension 8 gives (32, 48). Plane 7 matches none of them and changes nothing.
    const struct {
        int16_t plane, tension;
        float expected[3];
    } kCases[] = {{1, 10, {20, 40, 0}}, {2, 5, {10, 0, 30}}, {3, 8, {0, 32, 48}}, {7, 8, {0, 0, 0}}};
    PathPoint* middle = line->FirstPoint->Next;
    for (const auto& c : kCases) {
        // Smoothing leaves the axis outside the plane as it was, so values from the previous round
        // would show up in this one.
        ClearPathPointControls(line);
        doc_.settings->ViewPlane = c.plane;
        doc_.settings->SmoothTension = c.tension;
        SmoothObjectPoints(line);
        ExpectVector(middle->ControlB, c.expected[0], c.expected[1], c.expected[2], "plane");
    }
}

TEST_F(CurveControlsTest, OtherKindsAreDeselectedInsteadOfCurved) {
    PlanObject* wall = Outline(ObjectKind::Wall, false, {{0, 0, 0}, {10, 0, 0}, {20, 0, 10}});
    for (PathPoint* p = wall->FirstPoint; p; p = p->Next) {
        p->Selected = 1;
    }
    CurveObjectOutline(wall);
    ExpectVector(wall->FirstPoint->Next->ControlB, 0, 0, 0, "wall");
    EXPECT_EQ(0, wall->FirstPoint->Selected);
    // Selected again to show that straightening a wall deselects it just as curving does.
    wall->FirstPoint->Selected = 1;
    StraightenObjectOutline(wall);
    EXPECT_EQ(0, wall->FirstPoint->Selected);
}

TEST_F(CurveControlsTest, AxisSwapsAndLayingIntoThePlan) {
    PlanObject* shape = Outline(ObjectKind::Polygon, false, {{5, 7, 3}});
    PathPoint* p = shape->FirstPoint;
    p->ControlA[kAxisX] = 1, p->ControlA[kAxisHeight] = 2, p->ControlA[kAxisY] = 4;
    p->ControlC[kAxisHeight] = 9;
    SwapPointXAndY(shape);
    EXPECT_EQ(3.0f, p->X);
    EXPECT_EQ(5.0f, p->Y);
    ExpectVector(p->ControlA, 4, 2, 1, "swapped");
    SwapPointXAndY(shape);
    ExpectPosition(p, 5, 7, 3, "twice");
    ExpectVector(p->ControlC, 0, 9, 0, "C untouched");
    SwapPointHeightAndY(shape);
    ExpectPosition(p, 5, 3, 7, "height and y");
    // A second swap undoes the first, so the laying below starts from (5, 7, 3) again.
    SwapPointHeightAndY(shape);

    PlanObject* member = Member(shape, ObjectKind::Polygon, false, {{1, 2, 3}});
    // The height becomes the new y and the height itself turns 0, so (5, 7, 3) becomes (5, 0, 7)
    // and the old y is lost. With 0 the members are left out.
    LayPointsIntoPlan(shape, 0);
    ExpectPosition(p, 5, 0, 7, "laid");
    ExpectVector(p->ControlC, 0, 0, 9, "C laid");
    ExpectPosition(member->FirstPoint, 1, 2, 3, "member left");
    LayPointsIntoPlan(shape, 1);
    ExpectPosition(member->FirstPoint, 1, 0, 2, "member laid");
    // A null object is accepted by both calls.
    LayPointsIntoPlan(nullptr, 1);
    SmoothObjectPoints(nullptr);
}

} // namespace
