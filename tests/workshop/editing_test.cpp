// The editing operations on the selected shapes: transforms and grid rounding, flips and mirrors,
// duplicates, groups, layer moves, smoothing, revolving and extruding, alignment, and the
// dispatchers that visit the shapes.
#include <gtest/gtest.h>

#include <cmath>

#include "workshop/edit/alignment.h"
#include "workshop/edit/curve_smoothing.h"
#include "workshop/edit/list_operations.h"
#include "workshop/edit/revolve_extrude.h"
#include "workshop/files/object_files.h"
#include "workshop/model/input_checks.h"
#include "workshop/model/layer_operations.h"
#include "workshop/model/operations.h"
#include "workshop/model/region_selection.h"
#include "workshop/model/bounds.h"
#include "core/view/view_projection.h"
#include "workshop/view/camera.h"
#include "workshop/model/selection.h"
#include "workshop/settings/settings_record.h"
#include "workshop_fixture.h"

using namespace workshop;

namespace workshop_test {

namespace {

void SelectAll(PlanObject* shape) {
    for (PathPoint* p = shape->firstPoint; p; p = p->next) {
        p->selected = 1;
    }
    for (PlanObject* member = shape->firstChild; member; member = member->next) {
        SelectAll(member);
    }
}

PathPoint* PointAt(const PlanObject* shape, int index) {
    PathPoint* p = shape->firstPoint;
    for (int i = 0; p && i < index; i++) {
        p = p->next;
    }
    return p;
}

// A length in the design's display unit that converts to `points` drawing units.
float DisplayLength(float points) {
    return DisplayUnitsToPlan(points, CurrentSettings(), false);
}

Layer* AddLayer(const char* name) {
    Layer* layer = CreateLayer(name, 1, 1, nullptr);
    AppendFloor(layer);
    return layer;
}

} // namespace

class EditingTest : public WorkshopTest {
  protected:
    DesignSettings* settings() const { return doc()->Settings; }
};

TEST_F(EditingTest, SelectionCodesWorkOnWholeShapesOrOnPointsByModeAndKind) {
    PlanObject* square = AddSquare(0, 0, 4);
    PlanObject* line = AddShape({0, 0, 0, 5, 0, 0}, false, 1, nullptr, kShapeLine);
    PointAt(square, 1)->detectable = 0;
    PointAt(line, 1)->detectable = 0;
    EXPECT_FALSE(SelectShape(square, kSelect, false)) << "an undetectable point refuses the whole shape";
    EXPECT_FALSE(HasSelectedPointDeep(square));
    EXPECT_TRUE(SelectShape(line, kSelect, false)) << "a line is selected point by point";
    EXPECT_EQ(PointAt(line, 0)->selected, 1);
    EXPECT_EQ(PointAt(line, 1)->selected, 0);

    settings()->pointSelection = 1;
    SelectShape(square, kSelect, false);
    EXPECT_EQ(PointAt(square, 0)->selected, 1);
    EXPECT_EQ(PointAt(square, 1)->selected, 0);
    SelectShape(square, kLock, false);
    EXPECT_EQ(PointAt(square, 0)->locked, 1);
    EXPECT_EQ(PointAt(square, 1)->locked, 0) << "only selected points lock";
    SelectShape(square, kHideDetection, false);
    EXPECT_EQ(PointAt(square, 0)->detectable, 0);
    EXPECT_FALSE(HasSelectedPointDeep(square));
    SelectShape(square, kDetectAll, false);
    EXPECT_EQ(PointAt(square, 1)->detectable, 1);
    EXPECT_FALSE(HasSelectedPointDeep(square)) << "detecting selects nothing";

    settings()->pointSelection = 0;
    PlanObject* group = Group({AddSquare(9, 0, 2), AddSquare(20, 0, 2)});
    group->firstChild->firstPoint->selected = 1;
    SelectShape(group, kToggleSelection, false);
    EXPECT_FALSE(HasSelectedPointDeep(group));
    SelectShape(group, kToggleSelection, false);
    EXPECT_EQ(PointAt(group->firstChild->next, 3)->selected, 1);

    HWND surface = CurrentSurface;
    CurrentSurface = nullptr;
    EXPECT_FALSE(SelectShape(square, kSelect, false)) << "no drawing surface, no selection";
    CurrentSurface = surface;
    EXPECT_FALSE(HasSelectedPointDeep(square));
}

TEST_F(EditingTest, ARectangleSelectsAShapeOnlyWithItsWholeWidenedBounds) {
    PlanObject* shape = AddSquare(0, 0, 40);
    float box[4];
    ResetViewBox(box);
    ExtendViewBoundsByShape(shape, false, box, false);
    const RECT b = {NearestInteger(box[1]) - 2, NearestInteger(box[0]) - 2, NearestInteger(box[3]) + 2,
                    NearestInteger(box[2]) + 2};
    // Half open: the right and bottom edges lie outside the rectangle.
    SelectShapesInRect(layer(), RECT{b.left, b.top, b.right, b.bottom + 1}, kSelect, false);
    EXPECT_FALSE(HasSelectedPointDeep(shape)) << "a corner on the right edge is outside";
    SelectShapesInRect(layer(), RECT{b.left, b.top, b.right + 1, b.bottom + 1}, kSelect, false);
    EXPECT_TRUE(HasSelectedPointDeep(shape));
    EXPECT_EQ(g_AnchorShape, shape);

    SelectShape(shape, kDeselect, false);
    settings()->pointSelection = 1;
    float x = shape->firstPoint->x, y = shape->firstPoint->y, z = shape->firstPoint->z;
    ProjectPoint(&x, &y, &z, true);
    if (g_Camera.PerspectiveView) {
        PerspectiveDivide(&x, &y, &z, g_Camera.EyeDistance, 0, 0, 0);
    }
    const RECT around = {static_cast<LONG>(x) - 1, static_cast<LONG>(y) - 1, static_cast<LONG>(x) + 2,
                         static_cast<LONG>(y) + 2};
    SelectShapesInRect(layer(), around, kSelect, false);
    EXPECT_EQ(PointAt(shape, 0)->selected, 1);
    EXPECT_EQ(PointAt(shape, 2)->selected, 0) << "in point selection only the points inside";
    g_AnchorShape = nullptr;
}

TEST_F(EditingTest, TheSummaryKeepsWhatEverySelectedShapeShares) {
    PlanObject* a = AddSquare(0, 0, 4);
    PlanObject* b = AddSquare(9, 0, 4);
    AddSquare(20, 0, 4)->lineStyle = 2; // not selected
    a->lineWidth = -1.0f;
    b->lineWidth = -1.4f;               // both round to -1
    b->fillColour.Red = 1;
    SelectAll(a);
    SelectAll(b);
    AttributeSet& summary = settings()->attributeSet;
    summary.first = 1;
    RefreshAfterSelectionChange();
    EXPECT_EQ(summary.first, 0);
    EXPECT_EQ(summary.lineWidthApplies, 1);
    EXPECT_EQ(summary.lineWidth, -1);
    EXPECT_EQ(summary.lineColourApplies, 1);
    EXPECT_EQ(summary.lineStyleApplies, 1);
    EXPECT_EQ(summary.fillColourApplies, 0) << "one channel differs";
}

TEST_F(EditingTest, ShapeTransformsChangeSelectedUnlockedPointsInTheDrawingPlane) {
    settings()->drawingPlane = kFrontPlane;
    PlanObject* shape = AddShape({15, 0, 3, 0, 20, 3, 0, 0, 3}, false);
    PointAt(shape, 0)->selected = 1;
    PointAt(shape, 0)->curveB[0] = 2.0f;

    ShapeCommandParams scale = {};
    scale.scaleX = 2.0f;
    scale.scaleY = 1.0f;
    scale.originX = 10.0f;
    ApplyOperationToSelection(layer(), true, kOpScale, &scale);
    EXPECT_FLOAT_EQ(PointAt(shape, 0)->x, 20.0f);
    EXPECT_FLOAT_EQ(PointAt(shape, 0)->curveB[0], 4.0f);
    EXPECT_FLOAT_EQ(PointAt(shape, 0)->z, 3.0f) << "the third coordinate stays";
    EXPECT_FLOAT_EQ(PointAt(shape, 2)->x, 0.0f) << "an unselected point stays";

    PointAt(shape, 0)->selected = 0;
    PointAt(shape, 1)->selected = 1;
    PointAt(shape, 1)->locked = 1;
    ShapeCommandParams skew = {};
    skew.skewFromY = 10.0f;
    skew.skewToX = 5.0f;
    skew.skewToY = 10.0f;
    ApplyOperationToSelection(layer(), true, kOpSkew, &skew);
    EXPECT_FLOAT_EQ(PointAt(shape, 1)->x, 0.0f) << "a locked point stays";
    g_IgnoreDetection = true;
    ApplyOperationToSelection(layer(), true, kOpSkew, &skew);
    g_IgnoreDetection = false;
    EXPECT_FLOAT_EQ(PointAt(shape, 1)->x, 10.0f) << "(0, 20) sheared by (5, 0) at v 10";
    EXPECT_FLOAT_EQ(PointAt(shape, 1)->y, 20.0f);
    EXPECT_TRUE(DesignChangedFlag);
}

TEST_F(EditingTest, GridRoundingTakesHalfwayPointsDown) {
    settings()->drawingPlane = kFloorPlane;
    settings()->snapSpacingH = DisplayLength(12.0f);
    settings()->snapSpacingV = DisplayLength(12.0f);
    const struct {
        float in;
        float out;
    } kCases[] = {{17.9f, 12.0f}, {18.0f, 12.0f}, {18.1f, 24.0f}, {-5.0f, 0.0f}, {-7.0f, -12.0f}};
    for (const auto& c : kCases) {
        float x = c.in, y = 5.0f, z = c.in;
        ASSERT_TRUE(SnapPointToGrid(settings(), &x, &y, &z));
        EXPECT_NEAR(x, c.out, 1e-3) << c.in;
        EXPECT_NEAR(z, c.out, 1e-3) << c.in;
        EXPECT_FLOAT_EQ(y, 5.0f) << "the floor plane keeps the height";
    }
    settings()->snapSpacingV = 0.0f;
    float x = 17.9f, y = 0.0f, z = 0.0f;
    EXPECT_FALSE(SnapPointToGrid(settings(), &x, &y, &z));
    EXPECT_FLOAT_EQ(x, 17.9f);
}

TEST_F(EditingTest, FlipReflectsSelectedPointsAndTheirTangentsAboutTheCentre) {
    settings()->drawingPlane = kFrontPlane;
    PlanObject* shape = AddShape({0, 0, 0, 10, -4, 0, 4, -8, 0}, true);
    SelectAll(shape);
    PointAt(shape, 1)->curveA[0] = 3.0f;
    g_FlipCentre[0] = 7.0f;
    g_FlipCentre[1] = -2.0f;
    ApplyOperationToSelection(layer(), true, kOpFlipHorizontal, settings());
    EXPECT_FLOAT_EQ(PointAt(shape, 0)->x, 14.0f);
    EXPECT_FLOAT_EQ(PointAt(shape, 1)->x, 4.0f);
    EXPECT_FLOAT_EQ(PointAt(shape, 1)->curveA[0], -3.0f);
    EXPECT_FLOAT_EQ(PointAt(shape, 1)->y, -4.0f);
    ApplyOperationToSelection(layer(), true, kOpFlipVertical, settings());
    EXPECT_FLOAT_EQ(PointAt(shape, 2)->y, 4.0f) << "y' = 2c - y";
}

TEST_F(EditingTest, DuplicatesChainCopiesWithTheirMembersAndSelectOnlyTheNewShapes) {
    settings()->drawingPlane = kFloorPlane;
    settings()->duplicateOffsetX = DisplayLength(1.0f);
    settings()->duplicateOffsetY = DisplayLength(2.0f);
    settings()->duplicateCount = 3;
    PlanObject* a = AddSquare(0, 0, 4);
    PlanObject* b = AddSquare(10, 0, 4);
    PlanObject* group = Group({a, b});
    AddSquare(50, 50, 4);
    SelectAll(group);

    const int32_t before = CountDocumentShapes();
    ApplyDuplicateOperation(layer(), kOpDuplicate, settings());
    SelectShapesAfter(before);

    const std::vector<PlanObject*> shapes = Shapes(layer());
    ASSERT_EQ(shapes.size(), 5u);
    EXPECT_FALSE(HasSelectedPointDeep(shapes[0]));
    EXPECT_FALSE(HasSelectedPointDeep(shapes[1]));
    for (int k = 1; k <= 3; k++) {
        PlanObject* copy = shapes[1 + k];
        ASSERT_EQ(copy->kind, kShapeGroup);
        EXPECT_TRUE(HasSelectedPointDeep(copy));
        ASSERT_NE(copy->firstChild, nullptr);
        ASSERT_NE(copy->firstChild->next, nullptr);
        EXPECT_EQ(copy->firstChild->parent, copy);
        EXPECT_NEAR(copy->firstChild->firstPoint->x, 1.0f * k, 1e-4);
        EXPECT_NEAR(copy->firstChild->firstPoint->z, 2.0f * k, 1e-4);
        EXPECT_NEAR(copy->firstChild->next->firstPoint->x, 10.0f + k, 1e-4);
    }
    EXPECT_EQ(CountDesignShapes(), 3 + 1 + 3 * 3);
    EXPECT_TRUE(DesignChangedFlag);
}

TEST_F(EditingTest, NoCopyIsMadeBeyondTheCoordinateRange) {
    settings()->drawingPlane = kFloorPlane;
    settings()->duplicateOffsetX = DisplayLength(20000.0f);
    settings()->duplicateOffsetY = 0.0f;
    settings()->duplicateCount = 3;
    PlanObject* shape = AddSquare(0, 0, 4);
    SelectAll(shape);
    ApplyDuplicateOperation(layer(), kOpDuplicate, settings());
    EXPECT_EQ(CountDocumentShapes(), 2) << "only the copy at 20000 stays in range";
}

TEST_F(EditingTest, MirrorCopiesReflectAboutTheSelectionCentreAndAreDeselected) {
    settings()->drawingPlane = kFrontPlane;
    PlanObject* shape = AddShape({0, 0, 0, 10, 0, 0, 10, -5, 0}, true);
    SelectAll(shape);
    g_FlipCentre[0] = 5.0f;
    g_FlipCentre[1] = -2.5f;
    ApplyDuplicateOperation(layer(), kOpMirrorHorizontal, settings());
    const std::vector<PlanObject*> shapes = Shapes(layer());
    ASSERT_EQ(shapes.size(), 2u);
    PlanObject* copy = shapes[1];
    EXPECT_FLOAT_EQ(PointAt(copy, 0)->x, 10.0f);
    EXPECT_FLOAT_EQ(PointAt(copy, 1)->x, 0.0f);
    EXPECT_FLOAT_EQ(PointAt(copy, 2)->y, -5.0f);
    EXPECT_FALSE(HasSelectedPointDeep(copy));
    EXPECT_FLOAT_EQ(PointAt(shape, 0)->x, 0.0f) << "the source stays";
}

TEST_F(EditingTest, GroupingAcrossLayersGathersOnTheActiveLayerAndMovesTheMembersLayer) {
    Layer* second = AddLayer("Second");
    PlanObject* a = AddSquare(0, 0, 4);
    PlanObject* b = AddSquare(10, 0, 4, second);
    PlanObject* inner = AddSquare(20, 0, 4, second);
    PlanObject* nested = Group({inner});
    doc()->CurrentLayer = second;
    SelectAll(a);
    SelectAll(b);
    SelectAll(nested);
    EXPECT_FALSE(IsSelectionOnOneLayer());

    g_PendingGroup = nullptr;
    g_GroupOnOwnLayer = false;
    ApplyDuplicateOperation(layer(), kOpGroup, settings());
    g_PendingGroup = nullptr;

    EXPECT_EQ(layer()->firstShape, nullptr);
    const std::vector<PlanObject*> shapes = Shapes(second);
    ASSERT_EQ(shapes.size(), 1u);
    PlanObject* group = shapes[0];
    EXPECT_EQ(group->kind, kShapeGroup);
    EXPECT_EQ(group->firstChild, a) << "members keep the order of visiting";
    EXPECT_EQ(a->layer, second);
    EXPECT_EQ(inner->layer, second);
    EXPECT_EQ(CountShapeTree(group), 5);
    EXPECT_TRUE(IsSelectionOnOneLayer());
    EXPECT_EQ(FindShapeLayer(inner), second);
}

TEST_F(EditingTest, RestackingMovesShapesBetweenTheOuterVisibleLayers) {
    Layer* second = AddLayer("Second");
    AddLayer("Hidden")->visible = 0;
    AddSquare(0, 0, 4, second);
    PlanObject* member = AddSquare(0, 0, 4);
    PlanObject* group = Group({member});
    SelectAll(group);
    ApplyDuplicateOperation(layer(), kOpBringToFront, settings());
    EXPECT_EQ(Shapes(second).back(), group);
    EXPECT_EQ(member->layer, second);
    EXPECT_FALSE(HasSelectedPointDeep(group));
    SelectAll(group);
    ApplyDuplicateOperation(layer(), kOpSendToBack, settings());
    EXPECT_EQ(layer()->firstShape, group);
    EXPECT_EQ(member->layer, layer());
}

TEST_F(EditingTest, MovingTheSelectionToALayerTakesItsMembersAlong) {
    Layer* second = AddLayer("Second");
    PlanObject* member = AddSquare(0, 0, 4);
    PlanObject* group = Group({member});
    PlanObject* kept = AddSquare(9, 0, 4);
    SelectAll(group);
    MoveSelectionToLayer(10002);
    EXPECT_EQ(Shapes(layer()), std::vector<PlanObject*>{kept});
    EXPECT_EQ(Shapes(second), std::vector<PlanObject*>{group});
    EXPECT_EQ(member->layer, second);
    EXPECT_FALSE(HasSelectedPointDeep(group));
    SelectAll(kept);
    MoveSelectionToLayer(10009);
    EXPECT_EQ(kept->layer, layer()) << "no such layer: nothing moves";
}

TEST_F(EditingTest, DeletingSparesLockedShapesAndTakesGroupMembers) {
    PlanObject* locked = AddSquare(0, 0, 4);
    PlanObject* group = Group({AddSquare(9, 0, 4), AddSquare(20, 0, 4)});
    SelectAll(locked);
    SelectAll(group);
    PointAt(locked, 2)->locked = 1;
    ApplyDuplicateOperation(layer(), kOpClear, settings());
    EXPECT_EQ(Shapes(layer()), std::vector<PlanObject*>{locked});
}

TEST_F(EditingTest, DispatchersSkipInvisibleLayersAndAlwaysVisitMembers) {
    settings()->drawingPlane = kFloorPlane;
    Layer* hidden = AddLayer("Hidden");
    hidden->visible = 0;
    PlanObject* onHidden = AddSquare(0, 0, 4, hidden);
    PlanObject* unselected = AddSquare(0, 0, 4);
    PlanObject* member = AddSquare(0, 0, 4);
    PlanObject* group = Group({member});
    SelectAll(onHidden);
    SelectAll(group);
    ShapeCommandParams move = {};
    move.moveX = 5.0f;
    ApplyOperationToSelection(layer(), true, kOpMove, &move);
    EXPECT_FLOAT_EQ(onHidden->firstPoint->x, 0.0f);
    EXPECT_FLOAT_EQ(unselected->firstPoint->x, 0.0f);
    EXPECT_FLOAT_EQ(member->firstPoint->x, 5.0f);
    EXPECT_FLOAT_EQ(group->extent3D[1], 5.0f) << "the group's bounds follow its members";
    ApplyDuplicateOperation(layer(), kOpClear, settings());
    EXPECT_EQ(Shapes(hidden).size(), 1u);
}

TEST_F(EditingTest, SmoothingGivesSelectedPointsTheirNeighboursChord) {
    settings()->curveTension = 5;
    struct SmoothCase {
        bool closed;
        int16_t kind;
        std::vector<float> xyz;
        int16_t kindAfter;
        float firstTangentX;   // curveB.x of the first point after smoothing
        float secondTangentX;
    };
    const SmoothCase kCases[] = {
        // An open polyline: its ends keep their tangents.
        {false, kShapeOpenPath, {0, 0, 0, 4, 0, 2, 10, 0, 0}, kShapeOpenPath, 0.0f, 5.0f},
        // A closed rectangle becomes a closed path and wraps around.
        {true, kShapeRectangle, {0, 0, 0, 8, 0, 0, 8, 0, 8, 0, 0, 8}, kShapeClosedPath, 4.0f, 4.0f},
        // Two points: nothing changes, kind included.
        {false, kShapeLine, {0, 0, 0, 8, 0, 0}, kShapeLine, 0.0f, 0.0f},
    };
    for (const SmoothCase& c : kCases) {
        PlanObject* shape = AddShape(c.xyz, c.closed, 1, nullptr, c.kind);
        SelectAll(shape);
        SmoothShape(shape);
        EXPECT_EQ(shape->kind, c.kindAfter);
        EXPECT_FLOAT_EQ(PointAt(shape, 0)->curveB[0], c.firstTangentX);
        EXPECT_FLOAT_EQ(PointAt(shape, 1)->curveB[0], c.secondTangentX);
        EXPECT_FLOAT_EQ(PointAt(shape, 1)->curveA[0], c.secondTangentX);
        EXPECT_FLOAT_EQ(PointAt(shape, 1)->curveB[1], 0.0f) << "the spread-least plane's third axis stays";
        PointAt(shape, 0)->selected = 0;
        UnsmoothShape(shape);
        EXPECT_FLOAT_EQ(PointAt(shape, 0)->curveB[0], c.firstTangentX) << "an unselected point keeps its tangent";
        EXPECT_FLOAT_EQ(PointAt(shape, 1)->curveB[0], 0.0f);
        FreeShape(shape);
    }
}

TEST_F(EditingTest, RevolvingAddsFourRowsPerStartedQuarterTurn) {
    settings()->drawingPlane = kFloorPlane;
    const struct {
        float degrees;
        int rows;
        float lastAngle;   // of the last row's first point about the centre, degrees
    } kCases[] = {{360.0f, 17, 0.0f}, {45.0f, 5, 45.0f}, {-90.0f, 5, -90.0f}, {0.0f, 5, 0.0f}};
    for (const auto& c : kCases) {
        PlanObject* shape = AddShape({10, 0, 0, 10, -5, 0, 12, -8, 0}, false);
        PointTransformParams turn = {};
        turn.sweep = c.degrees * 0.017453292519943295f;
        ApplyOperationToSelection(layer(), false, kOpRevolve, &turn);
        EXPECT_EQ(shape->pointRows, c.rows) << c.degrees;
        EXPECT_EQ(shape->pointCount, 3 * c.rows);
        EXPECT_EQ(shape->smooth, 1);
        const PathPoint* last = PointAt(shape, 3 * (c.rows - 1));
        const float angle = std::atan2(-last->z, last->x) * 57.29578f;
        EXPECT_NEAR(angle, c.lastAngle, 0.01) << c.degrees;
        EXPECT_NEAR(std::hypot(last->x, last->z), 10.0f, 1e-3);
        FreeShape(shape);
    }
    PlanObject* solid = AddShape({0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0}, false, 2);
    PointTransformParams turn = {};
    turn.sweep = 3.0f;
    RevolveShape(solid, &turn);
    EXPECT_EQ(solid->pointRows, 2) << "a solid is not revolved again";
    EXPECT_EQ(solid->pointCount, 4);

    PlanObject* distant = AddShape({31000, 0, 0, 31000, -5, 0}, false);
    turn.sweep = 3.14159f;
    turn.centreX = -2000.0f;
    RevolveShape(distant, &turn);
    EXPECT_EQ(distant->pointRows, 1) << "a revolution reaching past 32000 is not made";
    EXPECT_EQ(distant->pointCount, 2);
}

TEST_F(EditingTest, ExtrudingStepsAlongTheProfileNormalOrItsProjection) {
    PlanObject* collinear = AddShape({0, 0, 0, 5, 0, 0, 9, 0, 0}, false);
    collinear->projection = kFrontPlane;
    collinear->firstPoint->materialA = 7;
    ExtrudeShape(collinear, 10.0f, 3);
    EXPECT_EQ(collinear->pointRows, 4);
    EXPECT_EQ(collinear->smooth, 1);
    for (int row = 0; row < 4; row++) {
        EXPECT_FLOAT_EQ(PointAt(collinear, 3 * row)->z, 10.0f * row);
        EXPECT_EQ(PointAt(collinear, 3 * row)->materialA, 7) << "copies keep their source's material";
    }

    // Either turning of a front profile goes towards +z; a floor profile goes up (-y).
    const std::vector<float> kFrontTurns[] = {{0, 0, 0, 4, 0, 0, 4, -4, 0}, {0, 0, 0, 4, -4, 0, 4, 0, 0}};
    for (const auto& xyz : kFrontTurns) {
        PlanObject* front = AddShape(xyz, true);
        ExtrudeShape(front, 6.0f, 1);
        EXPECT_EQ(front->pointRows, 2);
        EXPECT_EQ(front->smooth, 0) << "one segment leaves smooth as it was";
        EXPECT_FLOAT_EQ(PointAt(front, 3)->z, 6.0f);
    }
    PlanObject* floor = AddSquare(0, 0, 4);
    ExtrudeShape(floor, 6.0f, 2);
    EXPECT_FLOAT_EQ(PointAt(floor, 4)->y, -6.0f);
    EXPECT_FLOAT_EQ(PointAt(floor, 8)->y, -12.0f);

    // Counts outside 1..1000 and rows beyond the coordinate range make nothing.
    for (int count : {0, -2, 1001}) {
        PlanObject* shape = AddSquare(0, 0, 4);
        ExtrudeShape(shape, 1.0f, count);
        EXPECT_EQ(shape->pointRows, 1) << count;
        EXPECT_EQ(shape->pointCount, 4) << count;
    }
    PlanObject* tall = AddSquare(0, 0, 4);
    ExtrudeShape(tall, 400.0f, 100);
    EXPECT_EQ(tall->pointRows, 1);
    EXPECT_EQ(tall->pointCount, 4);

    settings()->drawingPlane = kSidePlane;
    PlanObject* once = AddSquare(0, 0, 4);
    ExtrudeShapeOnce(once, -3.0f);
    EXPECT_EQ(once->pointRows, 2);
    EXPECT_FLOAT_EQ(PointAt(once, 5)->x, 1.0f) << "the tool adds the depth along x in the side plane";
}

TEST_F(EditingTest, AlignObjectsMovesEachSelectedBodyToTheAnchorsSide) {
    settings()->drawingPlane = kFloorPlane;
    PlanObject* anchor = AddSquare(10, 0, 4);
    PlanObject* member = AddSquare(0, 3, 2);
    PlanObject* other = AddSquare(5, 0, 2);
    PlanObject* group = Group({member, other});
    PlanObject* unselected = AddSquare(40, 40, 2);
    SelectAll(anchor);
    SelectAll(group);
    g_AnchorShape = anchor;

    ASSERT_TRUE(AlignSelectionToAnchor(5488)); // left
    EXPECT_FLOAT_EQ(member->firstPoint->x, 10.0f) << "the group aligns as one body";
    EXPECT_FLOAT_EQ(other->firstPoint->x, 15.0f);
    EXPECT_FLOAT_EQ(anchor->firstPoint->x, 10.0f);
    EXPECT_FLOAT_EQ(unselected->firstPoint->x, 40.0f);

    ASSERT_TRUE(AlignSelectionToAnchor(5493)); // front
    EXPECT_FLOAT_EQ(member->firstPoint->z, 2.0f) << "the group's front (z 5) meets the anchor's (z 4)";

    SelectShape(anchor, kDeselect, false);
    EXPECT_FALSE(AlignSelectionToAnchor(5488)) << "a deselected anchor aligns nothing";
    g_AnchorShape = nullptr;
}

TEST_F(EditingTest, AlignToGridPutsTheChosenCornerOnTheSnapGrid) {
    settings()->drawingPlane = kFloorPlane;
    settings()->zoom = 1.0f;
    settings()->snapSpacingH = DisplayLength(12.0f);
    settings()->snapSpacingV = DisplayLength(12.0f);
    const struct {
        int command;
        float x, z;   // the square's corner afterwards
    } kCases[] = {{5140, 0.0f, 12.0f}, {5142, 8.0f, 8.0f}, {5141, 8.0f, 12.0f}, {5143, 0.0f, 8.0f}};
    for (const auto& c : kCases) {
        PlanObject* shape = AddSquare(5.0f, 13.0f, 4.0f);
        SelectAll(shape);
        AlignSelectionToGrid(c.command);
        EXPECT_NEAR(shape->firstPoint->x, c.x, 1e-3) << c.command;
        EXPECT_NEAR(shape->firstPoint->z, c.z, 1e-3) << c.command;
        FreeShape(shape);
    }
}

TEST_F(EditingTest, ExchangeGroupNumbersComeBackAsOneGroupEach) {
    Layer* second = AddLayer("Second");
    const int32_t kNumbers[] = {1, 1, 2, 2, 3};
    for (int32_t n : kNumbers) {
        AddSquare(static_cast<float>(n * 10), 0, 4, second)->groupNumber = n;
    }
    PlanObject* old = Group({AddSquare(0, 30, 4)});
    old->firstChild->groupNumber = 0;
    RegroupByGroupNumber();

    EXPECT_EQ(Shapes(layer()).size(), 1u) << "the old group is dissolved";
    EXPECT_NE(layer()->firstShape->kind, kShapeGroup);
    int groups = 0;
    int shapes = 0;
    for (PlanObject* shape : Shapes(second)) {
        if (shape->kind == kShapeGroup) {
            groups++;
            EXPECT_EQ(CountShapeTree(shape), 3);
            EXPECT_EQ(shape->firstChild->groupNumber, shape->firstChild->next->groupNumber);
        } else {
            shapes++;
            EXPECT_EQ(shape->groupNumber, 3);
        }
    }
    EXPECT_EQ(groups, 2) << "each number its own group";
    EXPECT_EQ(shapes, 1);
    EXPECT_FALSE(HasSelectedPointDeep(second->firstShape));
}

TEST_F(EditingTest, InterruptChecksKeepWhatTheProgramStillNeeds) {
    HWND window = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
    }
    PostMessageA(window, WM_MOUSEMOVE, 0, 0);
    EXPECT_FALSE(PeekInterruptInput(&m)) << "a mouse move is dropped";
    PostMessageA(window, WM_LBUTTONDOWN, 0, 0);
    EXPECT_TRUE(PeekInterruptInput(&m));

    const UINT close = RegisterWindowMessageA("WORKSHOP TEST REQUEST");
    PostMessageA(window, close, 0, 0);
    EXPECT_FALSE(PeekInterruptInput(&m));
    EXPECT_TRUE(PeekMessageA(&m, nullptr, close, close, PM_REMOVE)) << "a registered message stays queued";

    PostQuitMessage(3);
    EXPECT_FALSE(PeekClickOrKey(&m));
    EXPECT_TRUE(PeekMessageA(&m, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) << "the quit is posted again";
    EXPECT_EQ(m.wParam, 3u);

    PostMessageA(window, WM_KEYDOWN, 'A', 0);
    EXPECT_FALSE(IsEscapePressed());
    EXPECT_FALSE(PeekMessageA(&m, nullptr, WM_KEYDOWN, WM_KEYDOWN, PM_NOREMOVE)) << "another key is taken";
    PostMessageA(window, WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_TRUE(IsEscapePressed());
    DestroyWindow(window);
}

} // namespace workshop_test
