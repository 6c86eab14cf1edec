// Points moved, resized, sheared and turned by a drag in progress.
#include <gtest/gtest.h>

#include <cmath>

#include "core/edits/point_drag_transforms.h"
#include "core/geometry/angles.h"
#include "core/ids/object_kinds.h"
#include "core/records/path_points.h"
#include "core/settings/design_settings.h"
#include "support/test_design.h"

namespace {


// Runs single points through the move, resize, shear and turn of a drag and compares where they
// land with hand-worked positions. Each transform reads a DragRecord and changes the PathPoint in
// place: moves use the start and current positions, resizes and shears also the centre, and turns
// the centre and two angles. Drag fills in the positions and leaves the angles at zero, so tests
// of turns set those themselves. ApplyDragToPoint chooses one transform from the mode bits and the
// object kind.
DragRecord Drag(float startX, float startY, float currentX, float currentY, float centreX = 0,
                float centreY = 0) {
    DragRecord drag = {};
    drag.dragStart[kAxisX] = startX, drag.dragStart[kAxisY] = startY;
    drag.dragCurrent[kAxisX] = currentX, drag.dragCurrent[kAxisY] = currentY;
    drag.dragCentre[kAxisX] = centreX, drag.dragCentre[kAxisY] = centreY;
    return drag;
}

// All else is zero, so the point starts unselected, at height 0 and with no tangents. A test sets
// just the fields it is about.
PathPoint Point(float x, float y) {
    PathPoint point = {};
    point.X = x, point.Y = y;
    return point;
}

// The transforms do nothing unless a design is open, so these tests need the design fixture.
class PointDragTest : public DesignTest {};

// A constrained move compares sizes without their signs: for (-2, 7) the 7 wins and x stays at
// 100.
TEST_F(PointDragTest, MovesFollowTheDragAndAConstrainedMoveKeepsItsLargerComponent) {
    const struct {
        float toX, toY;
        int16_t mode;
        float expectedX, expectedY;
    } kCases[] = {
        {5, -3, 0, 105, 97},
        {5, -3, kDragConstrained, 105, 100},
        {3, -3, kDragConstrained, 100, 97},   // equal sizes follow the second axis
        {-2, 7, kDragConstrained, 100, 107},
    };
    for (const auto& c : kCases) {
        PathPoint point = Point(100, 100);
        point.ControlB[kAxisX] = 4;
        DragRecord drag = Drag(0, 0, c.toX, c.toY);
        TranslatePointByDrag(&point, c.mode, &drag);
        EXPECT_FLOAT_EQ(c.expectedX, point.X) << c.toX << ", " << c.toY;
        EXPECT_FLOAT_EQ(c.expectedY, point.Y) << c.toX << ", " << c.toY;
        EXPECT_EQ(4.0f, point.ControlB[kAxisX]);  // tangents are relative
    }
}

// Each axis has its own factor, current less centre over start less centre: 20 / 10 = 2 for x and
// 40 / 10 = 4 for y. A tangent is an offset, so it is multiplied by the factor alone, 4 to 8. A
// start on the centre would divide by zero, so that axis keeps a factor of 1.
TEST_F(PointDragTest, ResizesScaleAboutTheCentreAndTheTangentsAboutZero) {
    const struct {
        float startX, startY, currentX, currentY, centreX, centreY;
        int16_t mode;
        float expectedX, expectedY, tangentX;
    } kCases[] = {
        {10, 10, 20, 40, 0, 0, 0, 20, 40, 8},
        {10, 10, 20, 40, 0, 0, kDragConstrained, 20, 20, 8},   // uniform: the first axis' factor
        {0, 10, 20, 20, 0, 0, 0, 10, 20, 4},                   // start on the centre: that axis stays
        {10, 10, 10, 10, 0, 0, 0, 10, 10, 4},                  // no change at all
    };
    for (const auto& c : kCases) {
        PathPoint point = Point(10, 10);
        point.ControlA[kAxisX] = 4;
        DragRecord drag = Drag(c.startX, c.startY, c.currentX, c.currentY, c.centreX, c.centreY);
        ScalePointByDrag(&point, c.mode, &drag);
        EXPECT_FLOAT_EQ(c.expectedX, point.X) << c.currentX << ", " << c.currentY;
        EXPECT_FLOAT_EQ(c.expectedY, point.Y) << c.currentX << ", " << c.currentY;
        EXPECT_FLOAT_EQ(c.tangentX, point.ControlA[kAxisX]);
        EXPECT_EQ(0.0f, point.ControlA[kAxisY]);
    }
}

// The smallest factor allowed is 72 / 100 = 0.72. The x drag asks for 10 / 100 = 0.1 and is raised
// to it, while the y drag asks for -300 / 100 = -3 and passes as it is.
TEST_F(PointDragTest, OnTheQuickStartScreenAResizeKeepsTheStartThirtySixInchesFromTheCentre) {
    // 36 inches are 72 plan units at the default drawing scale; the start lies 100 from the centre.
    doc_.viewModeFlag = 1;
    PathPoint point = Point(100, 100);
    DragRecord drag = Drag(100, 100, 10, -300);
    ScalePointByDrag(&point, 0, &drag);
    EXPECT_NEAR(72, point.X, 1e-3f);    // 0.1 raised to 0.72
    EXPECT_NEAR(-300, point.Y, 1e-3f);  // -3 is large enough
    point = Point(100, 100);
    drag = Drag(100, 100, -10, 100);
    ScalePointByDrag(&point, 0, &drag);
    EXPECT_NEAR(-72, point.X, 1e-3f);   // the limit keeps the factor's sign
    // With the flag cleared the same drag is no longer limited, and its factor of -0.1 takes 100
    // to -10.
    doc_.viewModeFlag = 0;
    point = Point(100, 100);
    ScalePointByDrag(&point, 0, &drag);
    EXPECT_NEAR(-10, point.X, 1e-3f);
}

// The handle moves 10 at a distance of 10 from the centre, so x slides by 1 for each unit of y.
// The point at y 20 goes from 5 to 25 and the tangent's end at y 30 from 5 to 35, which leaves an
// offset of 35 - 25 = 10.
TEST_F(PointDragTest, ShearsSlideByTheDistanceFromTheCentreAndCarryTheTangentEnds) {
    // A handle at (10, 10) dragged to (20, 10) about (0, 0): x slides by y, y does not move.
    PathPoint point = Point(5, 20);
    point.ControlB[kAxisY] = 10;  // its end at (5, 30) slides by 30
    DragRecord drag = Drag(10, 10, 20, 10);
    ShearPointByDrag(&point, 0, &drag);
    EXPECT_FLOAT_EQ(25, point.X);
    EXPECT_FLOAT_EQ(20, point.Y);
    EXPECT_FLOAT_EQ(10, point.ControlB[kAxisX]);
    EXPECT_FLOAT_EQ(10, point.ControlB[kAxisY]);
    EXPECT_EQ(0.0f, point.ControlA[kAxisX]);  // a straight span stays straight
}

TEST_F(PointDragTest, TurnsTakeTheShortWayAndTurnTangentsAboutZero) {
    PathPoint point = Point(20, 10);
    point.ControlB[kAxisX] = 4;
    // A turn uses only the centre and the two angles, so the drag positions can stay at zero.
    DragRecord drag = Drag(0, 0, 0, 0, 10, 10);
    drag.startAngle = 350 * kRadiansPerDegreeF;
    drag.currentAngle = 80 * kRadiansPerDegreeF;  // a quarter turn, across zero
    RotatePointByDrag(&point, 0, &drag);
    // The point lies (10, 0) from the centre. A quarter turn makes that (0, -10), which puts the
    // point at (10, 0). The tangent (4, 0) becomes (0, -4) without the centre being added.
    EXPECT_NEAR(10, point.X, 1e-3f);
    EXPECT_NEAR(0, point.Y, 1e-3f);
    EXPECT_NEAR(0, point.ControlB[kAxisX], 1e-4f);
    EXPECT_NEAR(-4, point.ControlB[kAxisY], 1e-4f);
    EXPECT_EQ(0.0f, point.ControlA[kAxisX]);

    point = Point(20, 10);
    // Taken straight, 1 - 359 would be a turn of -358 degrees; the short way is +2.
    drag.startAngle = 359 * kRadiansPerDegreeF;
    drag.currentAngle = 1 * kRadiansPerDegreeF;
    RotatePointByDrag(&point, 0, &drag);
    EXPECT_NEAR(10 + 10 * std::cos(2 * kRadiansPerDegreeF), point.X, 1e-3f);
    EXPECT_NEAR(10 - 10 * std::sin(2 * kRadiansPerDegreeF), point.Y, 1e-3f);  // +2 degrees: up the screen

    // In plane 1 the turn works on x and height, so the centre's height entry counts instead of
    // its y.
    doc_.settings->ViewPlane = 1;
    point = Point(10, 0);
    point.Height = 10;
    drag = Drag(0, 0, 0, 0, 10, 0);
    drag.dragCentre[kAxisHeight] = 0;
    drag.startAngle = 0;
    drag.currentAngle = 90 * kRadiansPerDegreeF;  // (x, height) (10, 10) about (10, 0) turns to (20, 0)
    RotatePointByDrag(&point, 0, &drag);
    EXPECT_NEAR(20, point.X, 1e-3f);
    EXPECT_NEAR(0, point.Height, 1e-3f);
    doc_.settings->ViewPlane = 9;  // no such plane: nothing moves
    RotatePointByDrag(&point, 0, &drag);
    EXPECT_NEAR(20, point.X, 1e-3f);
}

// With the bit set, a point moves only if Selected is set and Flag8 is clear. The rule has to hold
// in all four transforms, so each case runs through every one of them.
TEST_F(PointDragTest, SelectedPointsOnlyLeavesUnselectedAndMarkedPointsWhereTheyAre) {
    const struct {
        uint8_t selected, flag8;
        int16_t mode;
        bool moves;
    } kCases[] = {
        {0, 0, 0, true}, {1, 1, 0, true},  // without the bit every point moves
        {0, 0, kDragSelectedPointsOnly, false},
        {1, 1, kDragSelectedPointsOnly, false},
        {1, 0, kDragSelectedPointsOnly, true},
    };
    // Chosen so that each transform would move the point (10, 10) if it were let through.
    DragRecord drag = Drag(10, 10, 20, 40, 0, 0);
    drag.currentAngle = 90 * kRadiansPerDegreeF;
    for (const auto& c : kCases) {
        void (*const kTransforms[])(PathPoint*, int16_t, const DragRecord*) = {
            TranslatePointByDrag, ScalePointByDrag, ShearPointByDrag, RotatePointByDrag};
        for (auto transform : kTransforms) {
            PathPoint point = Point(10, 10);
            point.Selected = c.selected;
            point.Flag8 = c.flag8;
            transform(&point, c.mode, &drag);
            // Both coordinates have to be looked at, because the quarter turn takes (10, 10) to
            // (10, -10) and changes y alone.
            EXPECT_EQ(c.moves, point.X != 10 || point.Y != 10) << int(c.selected) << int(c.flag8) << c.mode;
        }
    }
}

// A mode may carry several bits, but just one transform runs. Move and shear both win over turn:
// the point lands on (20, 10), where a turn would give (10, -10). For a Dimension the shear is
// skipped without falling back to the turn, while a move still works.
TEST_F(PointDragTest, TheFirstTransformOfTheModeAppliesAndUprightKindsNeitherShearNorTurn) {
    DragRecord drag = Drag(10, 10, 20, 10, 0, 0);
    drag.currentAngle = 90 * kRadiansPerDegreeF;
    const struct {
        int16_t mode;
        int16_t kind;
        float expectedX, expectedY;
    } kCases[] = {
        {kDragMove | kDragTurn, ObjectKind::Polyline, 20, 10},
        {kDragResize | kDragShear, ObjectKind::Polyline, 20, 10},
        {kDragShear | kDragTurn, ObjectKind::Polyline, 20, 10},
        {kDragTurn, ObjectKind::Polyline, 10, -10},
        {kDragShear | kDragTurn, ObjectKind::Dimension, 10, 10},  // the shear wins and is skipped
        {kDragTurn, ObjectKind::EmbeddedWindow, 10, 10},
        {kDragMove, ObjectKind::Dimension, 20, 10},
        {0, ObjectKind::Polyline, 10, 10},
    };
    for (const auto& c : kCases) {
        PathPoint point = Point(10, 10);
        ApplyDragToPoint(&point, c.kind, c.mode, &drag);
        EXPECT_NEAR(c.expectedX, point.X, 1e-4f) << c.mode << " " << c.kind;
        EXPECT_NEAR(c.expectedY, point.Y, 1e-4f) << c.mode << " " << c.kind;
    }
}

// Uses plain TEST so that no design is open. Mode 0 moves every point when there is one, so the
// first call would otherwise take (1, 2) to (6, 7). A null record and a null point have to be
// accepted as well.
TEST(PointDragWithoutDesignTest, NothingHappensWithoutADesignOrARecord) {
    PathPoint point = Point(1, 2);
    DragRecord drag = Drag(0, 0, 5, 5);
    TranslatePointByDrag(&point, 0, &drag);
    ApplyDragToPoint(&point, 0, kDragMove, nullptr);
    TranslatePointByDrag(nullptr, 0, &drag);
    EXPECT_EQ(1.0f, point.X);
    EXPECT_EQ(2.0f, point.Y);
}

} // namespace
