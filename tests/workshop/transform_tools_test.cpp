// The transform tools, the marquee and the point-by-point tools: real drags on the surface with a
// scripted mouse (move, the handle drag, extrude, the first side of a polygon) with the later
// clicks posted to the surface, and the handlers' releases with design points given, as tables.
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "workshop/app/workshop_ids.h"
#include "workshop/app/workshop_state.h"
#include "core/win32/popup_menus.h"
#include "workshop/files/undo_ring.h"
#include "core/geometry/plane_geometry.h"
#include "workshop/draw2d/wire_frame.h"
#include "workshop/frame/readouts.h"
#include "workshop/model/bounds.h"
#include "workshop/model/document.h"
#include "workshop/model/input_checks.h"
#include "workshop/model/records.h"
#include "workshop/model/selection.h"
#include "workshop/settings/settings_record.h"
#include "workshop/tools/arc_tool.h"
#include "workshop/tools/marquee_tool.h"
#include "workshop/tools/point_editing.h"
#include "workshop/tools/polygon_tools.h"
#include "workshop/tools/shape_menu.h"
#include "workshop/tools/tool_framework.h"
#include "workshop/tools/transform_tools.h"
#include "workshop/view/camera.h"
#include "support/message_box_script.h"
#include "scripted_mouse.h"
#include "workshop_fixture.h"
#include "workshop_run_fixture.h"

using namespace workshop;

namespace workshop_test {
namespace {

// The label belonging to the newest step sits one below undoCurrent: with undoCurrent 3 it is
// undoLabels[2]. At 0 or 1 the result is an empty string, so the label at index 0 is never
// reported.
std::string LastUndoCaption() {
    return g_Undo.undoCurrent > 1 ? g_Undo.undoLabels[g_Undo.undoCurrent - 1] : "";
}

// Null when the current layer holds no shape. The tests call this again after a tool or an undo
// has run instead of going on with a pointer taken before it.
PlanObject* FirstShape() {
    return CurrentDocument->CurrentLayer->firstShape;
}

// Gives the points in list order, so an index into the result is a position along the outline. The
// vector is a snapshot: points added to or taken from the shape later do not show in it, and the
// pointers still belong to the shape.
std::vector<PathPoint*> Points(const PlanObject* shape) {
    std::vector<PathPoint*> points;
    for (PathPoint* p = shape->firstPoint; p; p = p->next) {
        points.push_back(p);
    }
    return points;
}

// The shape's points' box (min y, x, z, max y, x, z).
void BoxOf(const PlanObject* shape, float box[6]) {
    // The box only grows as points are added, so it must be reset first. The points go in as x, y,
    // z but the box keeps y first: x is read from box[1] and box[4], z from box[2] and box[5].
    ResetExtentBox(box);
    for (const PathPoint* p : Points(shape)) {
        ExtendExtentsByPoint(p->x, p->y, p->z, box);
    }
}

// Gives every test a top view with grid snapping, grid limits and point selection off. Tools can
// be driven in two ways: DragWith sends a real press to the surface and works in client pixels,
// while PressAndRelease hands design points straight to the tool's handler, free of pixel
// rounding.
class TransformToolsTest : public WorkshopRunTest {
  protected:
    void SetUp() override {
        WorkshopRunTest::SetUp();
        Command(IDM_WS_VIEW_TOP);
        CurrentSurface = Surface();
        // The modifiers and the press hit are globals that outlive a test, so each test starts
        // with them cleared.
        g_ToolModifiers = 0;
        g_PressHit = SnapHit{};
        DesignSettings* s = CurrentSettings();
        // With snapping and constraining off, a release counts exactly where it was given. Tests
        // that need a grid or point selection turn it on themselves, after this has run.
        s->snapToGrid = 0;
        s->constrainToGrid = 0;
        s->pointSelection = 0;
        // Same order as the extent boxes, y, x, z: heights run from -1800 to 0 and both floor axes
        // from -1800 to 1800. The limits in kMoveCases follow from these numbers.
        const float bounds[6] = {-1800, -1800, -1800, 0, 1800, 1800};
        std::copy(bounds, bounds + 6, s->workspaceBounds);
        // A shown grid plane can also stop a constrained move, so all three start hidden, and only
        // the case that tests such a stop shows one.
        s->sideGridUsed = s->floorGridUsed = s->frontGridUsed = 0;
    }
    void TearDown() override {
        // Done before the base class tears down, so that no tool or modifier of this test is still
        // set while it does.
        CurrentToolId = kPointerTool;
        g_ToolModifiers = 0;
        WorkshopRunTest::TearDown();
    }

    // The logical surface point of a design point.
    POINT LogicalOf(float x, float y, float z) {
        // ProjectSegment takes the two ends of a segment and writes the projection back into them.
        // A single point is therefore passed as both ends, and the first is read.
        float a[3] = {x, y, z};
        float b[3] = {x, y, z};
        ProjectSegment(a, b, g_Camera.PerspectiveView);
        return POINT{NearestInteger(a[0]), NearestInteger(a[1])};
    }

    // Sends one press at a client position and lets the scripted mouse supply the rest of the
    // drag. SendMessageA returns only when the surface has handled the press, so the whole gesture
    // is over when this returns and the results can be checked at once.
    void DragWith(int16_t tool, POINT press, std::vector<POINT> drag) {
        CurrentToolId = tool;
        // The script must exist before the press is sent, because the drag takes place inside the
        // SendMessageA call; it ends with this scope.
        ScriptedMouse mouse(Surface(), std::move(drag));
        SendMessageA(Surface(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(press.x, press.y));
    }

    // A press at `from` and a release at `to` (design points) handed to the current tool's
    // handler, as the framework hands them after a drag: the press found the shape.
    void PressAndRelease(int16_t tool, PlanObject* shape, const float from[3], const float to[3]) {
        CurrentToolId = tool;
        // A press on empty ground is given as a null shape: the hit stays cleared and the
        // reference centre stays at zero.
        g_PressHit = SnapHit{};
        g_PressHit.hit = shape ? 1 : 0;
        g_PressHit.shape = shape;
        for (int i = 0; i < 3; i++) {
            g_ToolDrag.start[i] = g_ToolDrag.pressCopy[i] = from[i];
            g_ToolDrag.end[i] = to[i];
            g_ToolDrag.referenceCentre[i] = 0.0f;
        }
        if (shape) {
            // Measured before the press is dispatched, so it is the centre of the shape as it
            // stood before the drag. The rotate cases turn about this point.
            GetShapeCenter(shape, &g_ToolDrag.referenceCentre[0], &g_ToolDrag.referenceCentre[1],
                           &g_ToolDrag.referenceCentre[2]);
        }
        // Reset first, because the box is then filled from the layers. This too comes before the
        // dispatch, so the handler finds the extents from before the move.
        ResetExtentBox(g_ToolDrag.pressExtent);
        GetLayersBounds(CurrentDocument->FirstLayer, true, g_ToolDrag.pressExtent, false);
        // The pixel arguments are 0 because the positions are given as design points. No drag step
        // comes between press and release, so the result rests on the release alone.
        DispatchToolMouse(0, 0, from[0], from[1], from[2], kToolPress);
        DispatchToolMouse(0, 0, to[0], to[1], to[2], kToolRelease);
    }
};

// The square spans x 0 to 120 and is grabbed at the middle of its left edge, away from its
// corners, so the pointer moves it instead of scaling it. The drag covers half its width, 60
// units, which takes the corners from 0, 120, 120, 0 to 60, 180, 180, 60.
TEST_F(TransformToolsTest, PointerDragOnARectangleMovesItByTheDragAsOneStepThatUndoes) {
    PlanObject* square = AddSquare(0, 0, 120, true);
    const POINT left = ClientOf(0, 0, 60);
    const POINT right = ClientOf(120, 0, 60);
    // Half the width in pixels. The tolerance of 2 units further down leaves room for the rounding
    // of design points to pixels.
    const int half = (right.x - left.x) / 2;
    // The first drag position is 10 pixels in, so the halfway point must lie beyond it for the
    // drag to run steadily to the right.
    ASSERT_GT(half, 10) << "the square must be wide enough on screen";
    // Stores the square where it was added, so that the undo at the end has a state to return to.
    PushUndoState("Square");
    const int32_t stepsBefore = g_Undo.undoCurrent;
    DragWith(kPointerTool, left, {{left.x + 10, left.y}, {left.x + half, left.y}, {left.x + half, left.y}});
    // The shape is looked up again after the drag, and once more after the undo.
    square = FirstShape();
    const std::vector<PathPoint*> points = Points(square);
    const float expected[4] = {60, 180, 180, 60};
    for (size_t i = 0; i < points.size(); i++) {
        EXPECT_NEAR(points[i]->x, expected[i], 2.0f) << "point " << i;
        EXPECT_FLOAT_EQ(points[i]->y, 0.0f);
    }
    EXPECT_EQ(g_Undo.undoCurrent, stepsBefore + 1);
    EXPECT_EQ(LastUndoCaption(), "Move/Resize");
    EXPECT_EQ(GetCapture(), nullptr);
    UndoLastChange();
    ASSERT_NE(FirstShape(), nullptr);
    EXPECT_FLOAT_EQ(FirstShape()->firstPoint->x, 0.0f);
}

// The grabbed corner is (100, 100) and the opposite one, at x 0, stays put. Going from x 100 to x
// -100 scales x by -1, so the span 0 to 100 becomes -100 to 0. The drag keeps its z, so z is not
// scaled.
TEST_F(TransformToolsTest, DraggingACornerHandleAcrossTheOppositeSideMirrorsTheShape) {
    AddSquare(0, 0, 100, true);
    const POINT corner = ClientOf(100, 0, 100);
    const POINT across = ClientOf(-100, 0, 100);
    DragWith(kPointerTool, corner, {{corner.x - 20, corner.y}, {across.x, across.y}, {across.x, across.y}});
    float box[6];
    BoxOf(FirstShape(), box);
    EXPECT_NEAR(box[1], -100.0f, 2.0f);  // x now from -100 to 0
    EXPECT_NEAR(box[4], 0.0f, 2.0f);
    EXPECT_NEAR(box[2], 0.0f, 0.01f);  // z as it was
    EXPECT_NEAR(box[5], 100.0f, 0.01f);
    EXPECT_EQ(LastUndoCaption(), "Move/Resize");
}

// One press and release of the pointer tool on a square of side 100. Distances are counted from
// the press, so a square that starts away from the origin uses the same kind of numbers.
struct MoveCase {
    const char* name;
    float to[2];  // x, z of the release (the press at the square's corner 0, 0)
    bool shift;
    bool constrain;
    bool sideWall;       // the side grid shown at x 1000
    float squareAt;      // the square's x (side 100, z from 0)
    float moved[2];      // how far x and z moved; 0, 0 with no step stored
};

class MoveLimitsTest : public TransformToolsTest, public testing::WithParamInterface<MoveCase> {};

TEST_P(MoveLimitsTest, ReleaseMovesTheSelectionWithinItsLimits) {
    const MoveCase& c = GetParam();
    DesignSettings* s = CurrentSettings();
    // All settings are put in place before the press, since the limits are applied while the
    // gesture is handled.
    s->constrainToGrid = c.constrain ? 1 : 0;
    s->sideGridUsed = c.sideWall ? 1 : 0;
    // Set for every case, but it is meant to count only where sideGridUsed shows the plane.
    s->gridPlanePosition[0] = 1000.0f;
    g_ToolModifiers = c.shift ? kShiftModifier : 0;
    PlanObject* square = AddSquare(c.squareAt, 0, 100, true);
    const int32_t stepsBefore = g_Undo.undoCurrent;
    const float from[3] = {c.squareAt, 0, 0};
    const float to[3] = {c.squareAt + c.to[0], 0, c.to[1]};
    PressAndRelease(kPointerTool, square, from, to);
    square = FirstShape();
    EXPECT_NEAR(square->firstPoint->x, c.squareAt + c.moved[0], 0.01f);
    EXPECT_NEAR(square->firstPoint->z, c.moved[1], 0.01f);
    // A step is expected as soon as either axis moves. The case that releases at the press must
    // leave the undo count as it was.
    const bool moved = c.moved[0] != 0.0f || c.moved[1] != 0.0f;
    EXPECT_EQ(g_Undo.undoCurrent, stepsBefore + (moved ? 1 : 0));
}

// The limits apply to the square's far edge, at x 100 to begin with. Grid edge 1800 gives 1800 -
// 100 = 1700, the plane at 1000 gives 900, and three times the grid gives 5400 - 100 = 5300. The
// square at x 2000 already lies outside the grid, so it gets the wide limit in spite of
// constraining: 5400 - 2100 = 3300.
const MoveCase kMoveCases[] = {
    {"ShiftKeepsTheLargerAxis", {30, 5}, true, false, false, 0, {30, 0}},
    {"ShiftOnATieKeepsTheVertical", {5, 5}, true, false, false, 0, {0, 5}},
    {"FreeDiagonal", {30, 5}, false, false, false, 0, {30, 5}},
    {"ConstrainedStopsAtTheGrid", {5000, 0}, false, true, false, 0, {1700, 0}},
    {"ConstrainedStopsAtAShownGridPlane", {2000, 0}, false, true, true, 0, {900, 0}},
    {"UnconstrainedStopsAtThreeTimesTheGrid", {9000, 0}, false, false, false, 0, {5300, 0}},
    {"OutsideTheGridMovesToThreeTimesIt", {9000, 0}, false, true, false, 2000, {3300, 0}},
    {"ReleasedAtThePressMovesNothing", {0, 0}, false, false, false, 0, {0, 0}},
};

// The case's own name becomes the test's name, so names must be unique and made of letters, digits
// or underscores only.
INSTANTIATE_TEST_SUITE_P(Move, MoveLimitsTest, testing::ValuesIn(kMoveCases),
                         [](const testing::TestParamInfo<MoveCase>& info) { return info.param.name; });

// The scale is the release's distance from the anchor over the press's distance, which is 100. A
// release at x 50 halves the width and one at -100 mirrors it. At 0.5 the width would shrink to
// half a unit, and the dead zone leaves the square alone instead.
TEST_F(TransformToolsTest, HandleDragScalesFromTheOppositeCornerWithADeadZoneAndAStepEvenWithoutMoving) {
    struct Case {
        float toX;
        float minX, maxX;
    };
    // Pressed at the corner (100, 100) of the square 0..100: the anchor is x 0.
    const Case cases[] = {{50, 0, 50}, {0.5f, 0, 100}, {-100, -100, 0}, {100, 0, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "to x " << c.toX);
        // Clears the previous case's shape, so that FirstShape finds the one added next. The undo
        // count carries on from case to case, which is why it is read again each time.
        FreeLayerShapes(CurrentDocument->CurrentLayer);
        PlanObject* square = AddSquare(0, 0, 100, true);
        const int32_t stepsBefore = g_Undo.undoCurrent;
        const float from[3] = {100, 0, 100};
        const float to[3] = {c.toX, 0, 100};
        PressAndRelease(kHandleDragTool, square, from, to);
        float box[6];
        BoxOf(FirstShape(), box);
        EXPECT_NEAR(box[1], c.minX, 0.01f);
        EXPECT_NEAR(box[4], c.maxX, 0.01f);
        // Press and release both lie at z 100, so the depth must stay 100 whatever x does.
        EXPECT_NEAR(box[5] - box[2], 100.0f, 0.01f);
        // Unlike a move by nothing, a handle drag stores a step even for the release at x 100,
        // where the square keeps its size.
        EXPECT_EQ(g_Undo.undoCurrent, stepsBefore + 1);
        EXPECT_EQ(LastUndoCaption(), "Move/Resize");
    }
}

// The press at (80, 20) lies straight to the right of the centre (40, 20), so the release's
// direction from the centre is the angle turned. Releases at z -30 and z +30 are quarter turns
// opposite ways; both read 90.0 and leave the same box, so these cases do not tell the directions
// apart.
TEST_F(TransformToolsTest, RotateTurnsInWholeDegreesAboutTheCentreAndShowsAtMostAHalfTurn) {
    struct Case {
        float to[2];         // x, z of the release about the centre (40, 20)
        const char* shown;   // the angle readout
        bool quarter;        // the 80 x 40 rectangle now stands 40 x 80
    };
    // In the last case the release is 0.2 off over 30 units, about 0.4 degrees, which is below one
    // whole degree. The shape must keep its 80 by 40 box, yet a Rotate step is still the newest
    // one.
    const Case cases[] = {
        {{0, -30}, "90.0", true},
        {{0, 30}, "90.0", true},
        {{-30, 0}, "180.0", false},
        {{30, -0.2f}, "0.0", false},  // less than a degree turns nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        FreeLayerShapes(CurrentDocument->CurrentLayer);
        PlanObject* rect = AddSquare(0, 0, 80, true);
        for (PathPoint* p : Points(rect)) {
            p->z /= 2.0f;  // 80 wide, 40 deep
        }
        // The points were changed directly, so the shape's stored bounds are brought up to date
        // before the tool works with it.
        UpdateObjectBoundsAll(rect);
        const float from[3] = {80, 0, 20};
        const float to[3] = {40 + c.to[0], 0, 20 + c.to[1]};
        PressAndRelease(kRotateTool, rect, from, to);
        // The degree sign is the single byte 0xB0 of the Windows Latin code page, as the readout
        // is plain char text. As a string of its own, no following character can be taken into the
        // hex escape.
        EXPECT_STREQ(g_Readouts.text[kReadoutAngle], (std::string(c.shown) + "\xB0").c_str());
        float box[6];
        BoxOf(FirstShape(), box);
        // The centre must not drift. A quarter turn swaps width and depth, and a half turn keeps
        // them.
        EXPECT_NEAR((box[1] + box[4]) / 2, 40.0f, 0.01f);
        EXPECT_NEAR((box[2] + box[5]) / 2, 20.0f, 0.01f);
        EXPECT_NEAR(box[4] - box[1], c.quarter ? 40.0f : 80.0f, 0.01f);
        EXPECT_NEAR(box[5] - box[2], c.quarter ? 80.0f : 40.0f, 0.01f);
        EXPECT_EQ(LastUndoCaption(), "Rotate");
    }
}

// Only one axis is sheared, the one with the larger part of the drag. In a tie, such as (20, 20)
// or no drag at all, z moves.
TEST_F(TransformToolsTest, SkewShearsAlongTheAxisTheDragMostlyFollows) {
    struct Case {
        float to[2];  // the release, from the press at (100, 100)
        bool xMoves;  // the shear moves x (the drag was mostly horizontal)
    };
    const Case cases[] = {{{40, 10}, true}, {{20, 20}, false}, {{0, 0}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.to[0] << ", " << c.to[1]);
        FreeLayerShapes(CurrentDocument->CurrentLayer);
        PlanObject* square = AddSquare(0, 0, 100, true);
        const int32_t stepsBefore = g_Undo.undoCurrent;
        const float from[3] = {100, 0, 100};
        const float to[3] = {100 + c.to[0], 0, 100 + c.to[1]};
        PressAndRelease(kSkewTool, square, from, to);
        const std::vector<PathPoint*> points = Points(FirstShape());
        ASSERT_EQ(points.size(), 4u);
        // The x and z of the four corners in the order of the point list, so points[i] can be
        // compared with before[i].
        const float before[4][2] = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
        for (size_t i = 0; i < 4; i++) {
            // The shear is measured from the middle of the square, at 50. For the drag (40, 10),
            // corner (100, 100) goes to x 140 and corner (100, 0) to x 60, while the 10 in z is
            // dropped.
            if (c.xMoves) {
                // Anchored at z 50: the far side moves by the drag, the near side the other way.
                EXPECT_NEAR(points[i]->x, before[i][0] + (before[i][1] - 50.0f) / 50.0f * c.to[0], 0.01f);
                EXPECT_NEAR(points[i]->z, before[i][1], 0.01f);
            } else {
                // The other way round: for the drag (20, 20), corner (100, 0) goes to z 20 and
                // corner (0, 0) to z -20, while x stays.
                EXPECT_NEAR(points[i]->x, before[i][0], 0.01f);
                EXPECT_NEAR(points[i]->z, before[i][1] + (before[i][0] - 50.0f) / 50.0f * c.to[1], 0.01f);
            }
        }
        EXPECT_EQ(g_Undo.undoCurrent, stepsBefore + 1);  // even a skew by nothing is a step
        EXPECT_EQ(LastUndoCaption(), "Skew");
    }
}

TEST_F(TransformToolsTest, ExtrudePullsAFlatShapeIntoTwoRowsAndWithoutPullingAddsNoStep) {
    // The top view looks straight down the height axis, where a pull in height would not show on
    // screen. The reset view lets a drag up the screen stand for height.
    Command(IDM_WS_RESET_VIEW);
    AddSquare(0, 0, 100, true);
    const POINT edge = ClientOf(50, 0, 0);
    int32_t stepsBefore = g_Undo.undoCurrent;
    // Press and release on the same pixel: the shape must stay a flat one-row outline and leave
    // the undo count alone, so stepsBefore still holds for the real pull below.
    DragWith(kExtrudeTool, edge, {{edge.x, edge.y}, {edge.x, edge.y}});
    EXPECT_EQ(FirstShape()->pointRows, 1);
    EXPECT_EQ(g_Undo.undoCurrent, stepsBefore);
    DragWith(kExtrudeTool, edge, {{edge.x, edge.y - 20}, {edge.x, edge.y - 60}, {edge.x, edge.y - 90}});
    const PlanObject* solid = FirstShape();
    EXPECT_EQ(solid->pointRows, 2);
    const std::vector<PathPoint*> points = Points(solid);
    // Two rows of the square's four corners. The first row is points 0 to 3, so points[4] is the
    // first point of the pulled row.
    ASSERT_EQ(points.size(), 8u);
    EXPECT_LT(points[4]->y, 0.0f);  // pulled up: heights are negative
    EXPECT_EQ(g_Undo.undoCurrent, stepsBefore + 1);
    EXPECT_EQ(LastUndoCaption(), "Extrude");
    // The tool goes back to the pointer after an extrusion and the mouse capture is released.
    EXPECT_EQ(CurrentToolId, kPointerTool);
    EXPECT_EQ(GetCapture(), nullptr);
}

// Checks the choice of corner directly, without a drag. The corner numbers depend on the plane:
// the least corner is 3 on the front plane but 0 on the floor. The press at x 5 is equally far
// from two corners, so it pins down how a tie is settled.
TEST_F(TransformToolsTest, ExtrudeGrabsTheBaseCornerNearestThePress) {
    const float box[6] = {0, 0, 0, 10, 10, 10};  // min y, x, z, max y, x, z
    struct Case {
        int16_t plane;
        float press[3];
        int corner;
    };
    const Case cases[] = {
        {kFrontPlane, {0, 0, 0}, 3},   // (min x, min y)
        {kFrontPlane, {5, 0, 0}, 3},   // between two corners: the first in the order
        {kFrontPlane, {10, 10, 0}, 1}, // (max x, max y)
        {kFloorPlane, {0, 0, 0}, 0},   // (min x, min z)
        {kSidePlane, {0, 0, 10}, 2},   // (max z, min y): z is the side plane's horizontal axis
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "plane " << c.plane << " press " << c.press[0] << "," << c.press[1]
                                        << "," << c.press[2]);
        float base[12];
        // Only the result is checked here, that the box does have a base on this plane; the twelve
        // floats are not read afterwards.
        ASSERT_GE(ExtrudeBaseRectangle(c.plane, box, base), 0);
        const int corner = GrabCorner(c.plane, box, c.press);
        EXPECT_EQ(corner, c.corner);
    }
}

TEST_F(TransformToolsTest, MarqueeSelectsWhatItSurroundsAndWithShiftToggles) {
    AddSquare(0, 0, 100, false);
    const POINT a = LogicalOf(-20, 0, -20);
    const POINT b = LogicalOf(120, 0, 120);
    // Calls the handler directly with logical surface points. The cleared press hit means that
    // nothing lay under the press, which is what makes the pointer tool draw a marquee instead of
    // moving a shape.
    auto marquee = [&](POINT from, POINT to, bool shift) {
        CurrentToolId = kPointerTool;
        g_PressHit = SnapHit{};
        g_ToolDrag.press = from;
        // Set before the dispatch and on every call, so Shift from one marquee does not carry over
        // to the next.
        g_ToolModifiers = shift ? kShiftModifier : 0;
        DispatchToolMouse(from.x, from.y, 0, 0, 0, kToolPress);
        DispatchToolMouse(to.x, to.y, 0, 0, 0, kToolRelease);
    };
    marquee(a, b, false);
    EXPECT_TRUE(FirstShape()->firstPoint->selected);
    EXPECT_NE(g_Readouts.text[kReadoutWidth][0], '\0');
    // The same rectangle drawn from the other corner, so the marquee must not depend on the
    // direction of the drag. With Shift the square selected just before is deselected.
    marquee(b, a, true);
    EXPECT_FALSE(FirstShape()->firstPoint->selected);
    // A click on empty grid is a marquee of one pixel: it finds nothing.
    const POINT empty = LogicalOf(300, 0, 300);
    marquee(empty, empty, false);
    EXPECT_FALSE(FirstShape()->firstPoint->selected);
    EXPECT_TRUE(g_MarqueeActive);
    EXPECT_EQ(GetCapture(), nullptr);
    // In point selection the pixel of a click on a corner holds that corner alone.
    CurrentSettings()->pointSelection = 1;
    const std::vector<PathPoint*> corners = Points(FirstShape());
    // ProjectSegment overwrites its arguments, so the corner's coordinates are copied out instead
    // of handing over the point itself.
    float at[3] = {corners[2]->x, corners[2]->y, corners[2]->z};
    float same[3] = {at[0], at[1], at[2]};
    ProjectSegment(at, same, g_Camera.PerspectiveView);
    // Cut off, not rounded as in LogicalOf. A corner projected to 10.7 lies in pixel 10; rounding
    // would click pixel 11, and a marquee of one pixel there would miss it.
    const POINT corner = {static_cast<LONG>(at[0]), static_cast<LONG>(at[1])};  // the pixel the point falls in
    marquee(corner, corner, false);
    for (size_t i = 0; i < corners.size(); i++) {
        EXPECT_EQ(corners[i]->selected != 0, i == 2) << "corner " << i;
    }
    CurrentSettings()->pointSelection = 0;
}

// Polygon clicks posted to the surface before the drag that starts the entry: the drag loop reads
// no messages, the entry loop finds them queued.
void PostClicks(HWND surface, const std::vector<std::pair<UINT, POINT>>& clicks) {
    // Posted messages wait in the queue in the order given, so the list reads as the sequence of
    // clicks. Positions are client pixels, as in real mouse messages.
    for (const auto& c : clicks) {
        PostMessageA(surface, c.first, c.first == WM_RBUTTONDOWN ? MK_RBUTTON : MK_LBUTTON,
                     MAKELPARAM(c.second.x, c.second.y));
    }
}

TEST_F(TransformToolsTest, ClosedPolygonOfADragTwoClicksAndADoubleClickOnTheStartIsFourPointsOnce) {
    // The points below are those of the flat tools, so the 3D tools must be off.
    ASSERT_FALSE(g_Workshop.use3DTools);
    const POINT a = ClientOf(0, 0, 0), b = ClientOf(100, 0, 0), c = ClientOf(100, 0, 100), d = ClientOf(0, 0, 100);
    // Windows reports a double click as a plain press followed by WM_LBUTTONDBLCLK, so the closing
    // double click on a is posted as both. Together they must add one point.
    PostClicks(Surface(), {{WM_LBUTTONDOWN, c}, {WM_LBUTTONDOWN, d}, {WM_LBUTTONDOWN, a}, {WM_LBUTTONDBLCLK, a}});
    // The press at a starts the first side and the release at b ends it. The posted clicks are
    // queued beforehand, because the polygon entry runs inside this call.
    DragWith(kClosedPolygonTool, a, {{(a.x + b.x) / 2, a.y}, b, b});
    const PlanObject* shape = FirstShape();
    ASSERT_NE(shape, nullptr);
    // The whole entry makes a single shape, not one for each click.
    EXPECT_EQ(shape->next, nullptr);
    EXPECT_EQ(shape->kind, kShapeClosedCurve);
    EXPECT_EQ(shape->closed, 1);
    const std::vector<PathPoint*> points = Points(shape);
    ASSERT_EQ(points.size(), 4u);  // from the release: b, c, d, a
    const float expected[4][2] = {{100, 0}, {100, 100}, {0, 100}, {0, 0}};
    for (size_t i = 0; i < 4; i++) {
        EXPECT_NEAR(points[i]->x, expected[i][0], 2.0f) << "point " << i;
        EXPECT_NEAR(points[i]->z, expected[i][1], 2.0f) << "point " << i;
    }
    EXPECT_EQ(LastUndoCaption(), "Poly");
    EXPECT_EQ(CurrentToolId, kPointerTool);
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(TransformToolsTest, PolygonEntryWaitsOutTheDoubleClickTimeOfTheSystemProfile) {
    // Longer than the system's own double-click time, so the wait shows which of the two it took.
    ASSERT_TRUE(WriteProfileStringA("windows", "DoubleClickSpeed", "1500"));
    const POINT a = ClientOf(0, 0, 0), b = ClientOf(100, 0, 0), c = ClientOf(100, 0, 100);
    PostClicks(Surface(), {{WM_LBUTTONDOWN, c}, {WM_RBUTTONDOWN, c}});
    // The drag and the polygon entry both run inside DragWith, so the time around that call
    // includes the wait. The unsigned subtraction stays right even if the tick count wraps in
    // between.
    const DWORD begun = GetTickCount();
    DragWith(kOpenPolygonTool, a, {b, b});
    const DWORD took = GetTickCount() - begun;
    // A null value deletes the key. This comes before the checks, so a failing ASSERT cannot leave
    // the long time in the profile for later tests.
    WriteProfileStringA("windows", "DoubleClickSpeed", nullptr);
    EXPECT_GE(took, 1500u);
    ASSERT_NE(FirstShape(), nullptr);
    // The release at b and the click at c are the two points; the right click on c ends the entry
    // without adding a third.
    EXPECT_EQ(Points(FirstShape()).size(), 2u);
}

// In every case the drag runs from a to b, so the polygon's first point is b, corner 1, and the
// press at a is not a point.
TEST_F(TransformToolsTest, PolygonEntryEndsByItsClicksAndDropsAClickOnTheFirstPoint) {
    struct Case {
        const char* name;
        int16_t tool;
        std::vector<std::pair<UINT, int>> clicks;  // the corner (0 a, 1 b, 2 c, 3 d) of each click
        int points;                                 // 0: nothing made
    };
    // Counting from the release at b: b alone makes nothing; b, c, d give 3 and the right click at
    // a adds none; b, c, d, b lose the last click and give 3; b, c, c count the repeated click
    // once and give 2. The open curve keeps its three clicked points, smoothing adds none.
    const Case cases[] = {
        {"OpenPolygonOfOnePointMakesNothing", kOpenPolygonTool, {{WM_RBUTTONDOWN, 2}}, 0},
        {"RightClickFarFromTheStartClosesBack", kClosedPolygonTool,
         {{WM_LBUTTONDOWN, 2}, {WM_LBUTTONDOWN, 3}, {WM_RBUTTONDOWN, 0}}, 3},
        {"LastClickOnTheFirstPointGoes", kClosedPolygonTool,
         {{WM_LBUTTONDOWN, 2}, {WM_LBUTTONDOWN, 3}, {WM_LBUTTONDOWN, 1}, {WM_RBUTTONDOWN, 1}}, 3},
        {"TwoClicksOnOnePointAddOne", kOpenPolygonTool,
         {{WM_LBUTTONDOWN, 2}, {WM_LBUTTONDOWN, 2}, {WM_RBUTTONDOWN, 2}}, 2},
        {"OpenCurveIsSmoothed", kOpenCurveTool,
         {{WM_LBUTTONDOWN, 2}, {WM_LBUTTONDOWN, 3}, {WM_RBUTTONDOWN, 3}}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreeLayerShapes(CurrentDocument->CurrentLayer);
        const POINT corners[4] = {ClientOf(0, 0, 0), ClientOf(100, 0, 0), ClientOf(100, 0, 100), ClientOf(0, 0, 100)};
        std::vector<std::pair<UINT, POINT>> clicks;
        for (const auto& click : c.clicks) {
            clicks.push_back({click.first, corners[click.second]});
        }
        PostClicks(Surface(), clicks);
        DragWith(c.tool, corners[0], {corners[1], corners[1]});
        const PlanObject* shape = FirstShape();
        // An entry that makes nothing must leave the layer empty, and there is then no shape to
        // check further.
        if (c.points == 0) {
            EXPECT_EQ(shape, nullptr);
            continue;
        }
        ASSERT_NE(shape, nullptr);
        EXPECT_EQ(Points(shape).size(), static_cast<size_t>(c.points));
        const bool closed = c.tool == kClosedPolygonTool;
        EXPECT_EQ(shape->kind, closed ? kShapeClosedCurve : kShapeOpenCurve);
        EXPECT_EQ(shape->closed != 0, closed);
        if (c.tool == kOpenCurveTool) {
            // Of the three points only the middle one has a neighbour on both sides. The sum of
            // squares is zero only if both the x and the z part of its curve handle are zero, so
            // any other value shows that the smoothing ran.
            const PathPoint* middle = shape->firstPoint->next;
            EXPECT_NE(middle->curveA[0] * middle->curveA[0] + middle->curveA[2] * middle->curveA[2], 0.0f);
        }
    }
}

TEST_F(TransformToolsTest, OnAGridOf12ALastClickWithinTheClosingToleranceOfTheFirstPointClosesWithoutIt) {
    DesignSettings* s = CurrentSettings();
    // A drawing scale at which the grid of 12 shows as 108 units, so that a polygon of a few grid
    // steps and clicks past the tolerance fit in the view.
    s->scaleRatio = 96.0f;
    s->snapToGrid = 1;
    struct Tolerance {
        float h, v;
        bool snap;
        float expected;
    };
    // With snapping on, the smaller of the two spacings counts, shown at the drawing scale, plus
    // 1: 12 by 12 gives 108 + 1 = 109, while 12 by 6 follows the 6. With snapping off the spacing
    // plays no part and a small fixed distance is used.
    const Tolerance tolerances[] = {{12, 12, true, PlanUnitsToDisplay(12.0f, s, false) + 1.0f},
                                    {12, 6, true, PlanUnitsToDisplay(6.0f, s, false) + 1.0f},
                                    {12, 12, false, PlanUnitsToDisplay(0.00833333f, s, false)}};
    for (const Tolerance& t : tolerances) {
        s->snapSpacingH = t.h;
        s->snapSpacingV = t.v;
        s->snapToGrid = t.snap ? 1 : 0;
        EXPECT_FLOAT_EQ(ClosingTolerance(), t.expected) << t.h << " by " << t.v << ", snap " << t.snap;
    }
    // Puts back the grid of 12 with snapping, as the loop ends with snapping off. The tolerance
    // for the clicks is then read under the same settings in which they are made.
    s->snapSpacingH = s->snapSpacingV = 12.0f;
    s->snapToGrid = 1;
    const float tolerance = ClosingTolerance();
    // Takes off the 1 that the tolerance adds to the shown grid step, which leaves 108.
    const float step = tolerance - 1.0f;  // the grid step in design units
    ASSERT_NEAR(step, 108.0f, 0.01f);
    // Rounded down, so that this offset never exceeds the tolerance, while two more is sure to
    // exceed it.
    const int within = static_cast<int>(std::floor(tolerance));
    struct Case {
        int offset;  // logical units right of the first point (the drag's release)
        size_t points;
    };
    // Past the first point both clicks snap to the next grid point: the distance of the click
    // alone decides.
    const Case cases[] = {{0, 3}, {within, 3}, {within + 2, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "offset " << c.offset << " tolerance " << tolerance);
        FreeLayerShapes(CurrentDocument->CurrentLayer);
        // The sides are two grid steps long, 216 units, and every corner lies on a grid point, so
        // snapping does not move them.
        const POINT a = ClientOf(0, 0, 0), b = ClientOf(2 * step, 0, 0), corner = ClientOf(2 * step, 0, 2 * step),
                    d = ClientOf(0, 0, 2 * step);
        const POINT last = {b.x + c.offset, b.y};
        PostClicks(Surface(), {{WM_LBUTTONDOWN, corner}, {WM_LBUTTONDOWN, d}, {WM_LBUTTONDOWN, last},
                               {WM_RBUTTONDOWN, last}});
        DragWith(kClosedPolygonTool, a, {b, b});
        const PlanObject* shape = FirstShape();
        ASSERT_NE(shape, nullptr);
        EXPECT_EQ(shape->closed, 1);
        EXPECT_EQ(Points(shape).size(), c.points);
    }
}

// The previous point is the origin, so a candidate's coordinates are also its distances. From (30,
// 10) the x is kept and z falls back to 0; in the tie (20, 20) the z is kept, as with a Shift
// move.
TEST_F(TransformToolsTest, ShiftKeepsAPolygonPointOnThePlaneAxisItIsFartherAlong) {
    const float last[3] = {0, 0, 0};
    struct Case {
        float at[2];       // x, z
        float kept[2];
    };
    const Case cases[] = {{{30, 10}, {30, 0}}, {{10, 30}, {0, 30}}, {{20, 20}, {0, 20}}};
    for (const Case& c : cases) {
        float out[3];
        // The tolerance of 1 unit below covers the rounding of the candidate to a whole logical
        // point.
        PolygonCandidate(LogicalOf(c.at[0], 0, c.at[1]), last, true, out);
        EXPECT_NEAR(out[0], c.kept[0], 1.0f) << c.at[0] << ", " << c.at[1];
        EXPECT_NEAR(out[2], c.kept[1], 1.0f) << c.at[0] << ", " << c.at[1];
    }
}

TEST_F(TransformToolsTest, SelectInPolygonSelectsWhatItsClicksSurroundAndWithShiftToggles) {
    AddSquare(0, 0, 100, false);
    const POINT corners[4] = {ClientOf(-20, 0, -20), ClientOf(120, 0, -20), ClientOf(120, 0, 120),
                              ClientOf(-20, 0, 120)};
    PostClicks(Surface(), {{WM_LBUTTONDOWN, corners[1]}, {WM_LBUTTONDOWN, corners[2]},
                           {WM_LBUTTONDOWN, corners[3]}, {WM_RBUTTONDOWN, corners[3]}});
    // Press and release share one pixel, so the drag only sets the first vertex and the posted
    // clicks give the other three. The right click ends the entry.
    DragWith(kSelectInPolygonTool, corners[0], {corners[0]});
    EXPECT_TRUE(FirstShape()->firstPoint->selected);
    EXPECT_EQ(CurrentToolId, kPointerTool);
    // Shift at the press: the same polygon deselects.
    const POINT logical[4] = {LogicalOf(-20, 0, -20), LogicalOf(120, 0, -20), LogicalOf(120, 0, 120),
                              LogicalOf(-20, 0, 120)};
    PostClicks(Surface(), {{WM_LBUTTONDOWN, corners[1]}, {WM_LBUTTONDOWN, corners[2]},
                           {WM_LBUTTONDOWN, corners[3]}, {WM_RBUTTONDOWN, corners[3]}});
    // The first selection set the tool back to the pointer, so it has to be chosen again.
    CurrentToolId = kSelectInPolygonTool;
    g_PressHit = SnapHit{};
    g_ToolDrag.press = logical[0];
    // The handler is called directly, so Shift is given as the tool modifier. A press sent to the
    // surface would take it from the key state instead.
    g_ToolModifiers = kShiftModifier;
    DispatchToolMouse(logical[0].x, logical[0].y, 0, 0, 0, kToolPress);
    DispatchToolMouse(logical[0].x, logical[0].y, 0, 0, 0, kToolRelease);
    EXPECT_FALSE(FirstShape()->firstPoint->selected);
    // A press and a right click: a polygon of one vertex holds nothing.
    PostClicks(Surface(), {{WM_RBUTTONDOWN, corners[3]}});
    // Shift is dropped first. The square is unselected by now, so it would show if a polygon of
    // one vertex selected anything.
    g_ToolModifiers = 0;
    DragWith(kSelectInPolygonTool, corners[0], {corners[0]});
    EXPECT_FALSE(FirstShape()->firstPoint->selected);
}

TEST_F(TransformToolsTest, RemovingPointsStopsAtTwoWithItsMessageAndAnAddedPointLiesAtTheClick) {
    CurrentSettings()->pointSelection = 1;
    PlanObject* square = AddSquare(0, 0, 100, true);
    std::vector<PathPoint*> points = Points(square);
    // A null point is refused, not treated as an error. Each refusal must leave the outline whole,
    // as the removals below count on four points.
    EXPECT_FALSE(DeletePoint(square, nullptr, CurrentSettings()));
    points[3]->selected = 0;
    EXPECT_FALSE(DeletePoint(square, points[3], CurrentSettings())) << "an unselected point stays";
    points[3]->selected = 1;
    ASSERT_TRUE(DeletePoint(square, points[3], CurrentSettings()));  // a triangle
    // Removing the head of the list makes the next point the first, and that point's prev must be
    // cleared. The vector still lists the removed points, so only points[1] and points[2] are used
    // from here on.
    ASSERT_TRUE(DeletePoint(square, points[0], CurrentSettings()));
    EXPECT_EQ(square->pointCount, 2);
    EXPECT_EQ(square->firstPoint, points[1]);
    EXPECT_EQ(square->firstPoint->prev, nullptr);
    {
        // The refusal opens a message box, which would wait for a user, so the answer must be
        // scripted before the call.
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        EXPECT_FALSE(DeletePoint(square, points[1], CurrentSettings()));
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].text, "Cannot Delete Point. This object must contain at least 2 points.");
    }
    // Counts along the links, to agree with the pointCount checked above.
    EXPECT_EQ(Points(square).size(), 2u);

    // A point added on the segment where the click lies, after the first end.
    CurrentSettings()->snapToGrid = 0;
    SnapHit hit = {};
    hit.hit = 1;
    hit.shape = square;
    // The segment left runs from (100, 0) to (100, 100), so the click lies at its middle. The hit
    // takes its position in logical units.
    const POINT at = LogicalOf(100, 0, 50);
    hit.x = at.x;
    hit.y = at.y;
    PathPoint* added = InsertPointOnSegment(square, points[1], points[2], CurrentSettings(), &hit);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(points[1]->next, added);
    EXPECT_EQ(added->next, points[2]);
    EXPECT_EQ(square->pointCount, 3);
    EXPECT_NEAR(added->x, 100.0f, 1.0f);
    EXPECT_NEAR(added->z, 50.0f, 1.0f);
    // A point inside the segment cannot widen the shape: the greatest z must still be 100.
    EXPECT_NEAR(square->extent3D[5], 100.0f, 0.01f);
}

TEST_F(TransformToolsTest, RowsAndColumnsOfASolidSelectTogether) {
    // Two rows of four: the square and its copy lifted, as an extrusion makes them.
    PlanObject* solid = AddSquare(0, 0, 100, false);
    const float lifted[4][2] = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    // Appended in the same order as the first row, so points i and i + 4 stand above each other.
    // That order is what makes a column.
    for (const auto& c : lifted) {
        AppendPathPoint(CreateShapePoint(kOrdinaryPoint, 0, 0, nullptr, c[0], -50, c[1], nullptr, nullptr, solid),
                        solid);
    }
    // The points were appended by hand, so the row count must be set to match: 8 points in 2 rows
    // are 4 to a row.
    solid->pointRows = 2;
    const std::vector<PathPoint*> points = Points(solid);
    ASSERT_EQ(points.size(), 8u);
    // Points 0 and 3 are the two ends of the first row. Points 3 and 4 are neighbours in the list
    // but belong to different rows, and a missing point shares a row with none.
    EXPECT_TRUE(ArePointsInSameRow(solid, points[0], points[3]));
    EXPECT_FALSE(ArePointsInSameRow(solid, points[3], points[4]));
    EXPECT_FALSE(ArePointsInSameRow(solid, points[0], nullptr));
    struct Case {
        bool column;
        int from;
        std::vector<int> selected;
    };
    // With 4 points to a row, point 5 is in row 5 / 4 = 1, points 4 to 7, and in column 5 % 4 = 1,
    // points 1 and 5. The cases run on the same solid without clearing in between, so each call
    // must also drop what the one before selected.
    const Case cases[] = {{false, 5, {4, 5, 6, 7}}, {true, 5, {1, 5}}, {false, 0, {0, 1, 2, 3}}, {true, 3, {3, 7}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.column ? "column of " : "row of ") << c.from);
        PathPoint* last = c.column ? SelectPointColumn(solid, points[c.from]) : SelectPointRow(solid, points[c.from]);
        // The result is the last point of the whole shape, whichever row or column was selected.
        EXPECT_EQ(last, points[7]);
        for (int i = 0; i < 8; i++) {
            const bool expected = std::find(c.selected.begin(), c.selected.end(), i) != c.selected.end();
            EXPECT_EQ(points[i]->selected != 0, expected) << "point " << i;
        }
    }
}

// Shift down in the thread's key state while it lives (the press reads the key state).
class HeldShift {
  public:
    // With held false nothing is pressed, so a test can declare one in every case and let the case
    // decide.
    explicit HeldShift(bool held) {
        if (held) {
            // The high bit of a key's state byte means that the key is down.
            Set(0x80);
        }
    }
    ~HeldShift() { Release(); }
    // May be called before the destructor to end Shift early; the second release then changes
    // nothing.
    void Release() { Set(0); }

  private:
    static void Set(BYTE state) {
        BYTE keys[256] = {};
        // The present state is read first, so that only the Shift entries change. The state
        // belongs to the calling thread, so it reaches only windows handled on the test's own
        // thread.
        GetKeyboardState(keys);
        // Both the general Shift key and the left one are set, so the two agree whichever is asked
        // for.
        keys[VK_SHIFT] = keys[VK_LSHIFT] = state;
        SetKeyboardState(keys);
    }
};

// The context menu's items as the hook saw them, and the item it chooses.
struct MenuScript {
    // The hook is a plain function with nowhere to carry data, so the items it saw and its answer
    // are kept in statics shared by the tests. The list keeps its content until the next menu or
    // an explicit clear.
    static std::vector<std::string>& Items() {
        static std::vector<std::string> items;
        return items;
    }
    // Keeps its value from test to test, so each test sets it before its click. 0 stands for a
    // menu closed without a choice.
    static int& Choice() {
        static int choice = 0;
        return choice;
    }
    // Each item's text, " *" after a checked one; a submenu's items follow it, indented.
    static void Read(HMENU menu, const std::string& indent) {
        for (int i = 0; i < GetMenuItemCount(menu); i++) {
            // Starts empty, so a separator, which has no text, is recorded as an empty string, or
            // as the bare indent inside a submenu.
            char text[128] = "";
            GetMenuStringA(menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
            const bool checked = (GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION) & MF_CHECKED) != 0;
            Items().push_back(indent + text + (checked ? " *" : ""));
            // GetSubMenu gives null for an ordinary item, which ends the recursion there.
            if (HMENU sub = GetSubMenu(menu, i)) {
                Read(sub, indent + "  ");
            }
        }
    }
    static int Hook(HMENU menu, UINT, int, int, HWND) {
        // Cleared at each menu, so the list describes the latest menu alone and not all menus of a
        // test.
        Items().clear();
        Read(menu, "");
        return Choice();
    }
};

TEST_F(TransformToolsTest, RightClickOnATrianglesPointRemovesItDownToTwoPointsAndThenSaysWhy) {
    DesignSettings* s = CurrentSettings();
    s->pointSelection = 1;
    s->renderStyle = 1;
    s->viewMode = 1;
    PlanObject* shape = AddSquare(0, 0, 100, true);
    // Taking away point 3 leaves (0, 0), (100, 0) and (100, 100).
    ASSERT_TRUE(DeletePoint(shape, Points(shape)[3], s));  // a triangle
    PushUndoState("Triangle");
    const PopupMenuHook previous = SetPopupMenuHook(MenuScript::Hook);
    MenuScript::Choice() = kRemovePointCommand;
    const POINT corner = ClientOf(100, 0, 100);
    // The click on the corner (100, 100) selects Remove Point through the hook and leaves the
    // segment from (0, 0) to (100, 0).
    SendMessageA(Surface(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(corner.x, corner.y));
    const std::string layer = CurrentDocument->FirstLayer->name;
    const std::vector<std::string> common = {"Center On Object", "", "Cut", "Copy", "Clear", "", "Select All", "",
                                             "Select Object Points"};
    const std::vector<std::string> layers = {"", "Move To Layer", "  " + layer + " *"};
    // The point and segment menus share their beginning and end, so the expected list is put
    // together around the single item that differs.
    std::vector<std::string> expected = common;
    expected.push_back("Remove Point");
    expected.insert(expected.end(), layers.begin(), layers.end());
    EXPECT_EQ(MenuScript::Items(), expected);
    EXPECT_EQ(Points(FirstShape()).size(), 2u);
    EXPECT_EQ(LastUndoCaption(), "Remove Point");
    {
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        const POINT first = ClientOf(0, 0, 0);
        // Choice is still Remove Point. With two points left it must open the message and take
        // nothing away.
        SendMessageA(Surface(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(first.x, first.y));
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].text, "Cannot Delete Point. This object must contain at least 2 points.");
    }
    EXPECT_EQ(Points(FirstShape()).size(), 2u);
    // On a segment the menu offers a point there instead.
    MenuScript::Choice() = kAddPointCommand;
    // The middle of the one segment left, away from both ends, so the click finds the segment and
    // not a point.
    const POINT middle = ClientOf(50, 0, 0);
    SendMessageA(Surface(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(middle.x, middle.y));
    expected = common;
    expected.push_back("Add Point");
    expected.insert(expected.end(), layers.begin(), layers.end());
    EXPECT_EQ(MenuScript::Items(), expected);
    EXPECT_EQ(Points(FirstShape()).size(), 3u);
    EXPECT_EQ(LastUndoCaption(), "Add Point");
    // The hook is global and is put back, so that later tests do not meet this script.
    SetPopupMenuHook(previous);
}

TEST_F(TransformToolsTest, ARightClickSelectsTheShapeItHitAndItsMenuActsOnThatSelection) {
    Layer* first = CurrentDocument->FirstLayer;
    // Gives Move To Layer a second target. The document's current layer is set to the first one
    // again in each case.
    Layer* second = CreateLayer("Second", 1, 1, nullptr);
    AppendFloor(second);
    const std::string firstName = first->name;
    struct Case {
        const char* name;
        bool pointSelection;
        bool shift;
        int choice;
        size_t shapesOnFirst; // after the choice
        size_t shapesOnSecond;
        bool otherSelected;   // the square that was selected before the click, after the choice
        const char* undo;     // the last undo step, "" when the choice records none
    };
    // Each case starts with two squares on the first layer. Cut and paste give 2 - 1 + 1 = 2, copy
    // and paste 2 + 1 = 3, and a move leaves 1 and 1. The layer commands count from the first
    // layer, so adding 1 names the second.
    const Case cases[] = {
        {"ClearTakesOnlyTheClickedSquare", false, false, IDM_WS_CLEAR, 1, 0, false, "Delete"},
        {"ShiftKeepsTheOtherSquareSoClearTakesBoth", false, true, IDM_WS_CLEAR, 0, 0, false, "Delete"},
        {"CutTakesItAndPasteBringsItBack", false, false, IDM_WS_CUT, 2, 0, false, "Paste"},
        {"CopyKeepsItAndPasteAddsACopy", false, false, IDM_WS_COPY, 3, 0, false, "Paste"},
        {"MoveToLayerMovesIt", false, false, IDM_WS_ACTIVE_LAYER_FIRST + 1, 1, 1, false, "Move To Layer"},
        {"SelectAllInPointSelectionTakesBoth", true, false, IDM_WS_SELECT_ALL, 2, 0, true, ""},
        {"NoChoiceLeavesItSelected", false, false, 0, 2, 0, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreeLayerShapes(first);
        FreeLayerShapes(second);
        CurrentDocument->CurrentLayer = first;
        CurrentSettings()->pointSelection = c.pointSelection ? 1 : 0;
        CurrentSettings()->renderStyle = 1;
        CurrentSettings()->viewMode = 1;
        // The square that must stay unclicked is added first and selected, so a click that failed
        // to replace the selection would act on it too. Being first in the list also lets it be
        // found by position later.
        PlanObject* other = AddSquare(300, 0, 100, true);
        PlanObject* clicked = AddSquare(0, 0, 100, false);
        // A named step on top of the ring, so a case that records nothing can be told by its
        // caption still being the newest.
        PushUndoState("Squares");
        const PopupMenuHook previous = SetPopupMenuHook(MenuScript::Hook);
        MenuScript::Choice() = c.choice;
        // The click lands on the edge of the square, not on a corner.
        const POINT edge = ClientOf(50, 0, 0);
        // The press reads the key state as well as the message's flags, so Shift is given in both.
        HeldShift shift(c.shift);
        SendMessageA(Surface(), WM_RBUTTONDOWN, MK_RBUTTON | (c.shift ? MK_SHIFT : 0), MAKELPARAM(edge.x, edge.y));
        // Released before the paste below, which must run as a plain command.
        shift.Release();
        SetPopupMenuHook(previous);
        if (c.choice == 0) {
            EXPECT_TRUE(HasSelectedPointDeep(clicked));
            EXPECT_FALSE(HasSelectedPointDeep(other)) << "a click without Shift makes the hit the selection";
            const std::vector<std::string> items = {
                "Center On Object", "", "Cut", "Copy", "Clear", "", "Move To Layer", "  " + firstName + " *",
                "  Second"};
            EXPECT_EQ(MenuScript::Items(), items);
        }
        if (c.choice == IDM_WS_CUT || c.choice == IDM_WS_COPY) {
            Command(IDM_WS_PASTE);
        }
        EXPECT_EQ(Shapes(first).size(), c.shapesOnFirst);
        EXPECT_EQ(Shapes(second).size(), c.shapesOnSecond);
        // The square may have been deleted by the choice, as when Shift makes Clear take both. Its
        // address is therefore compared with the list first, and the pointer is followed only if
        // it is still there.
        if (c.shapesOnFirst > 0 && Shapes(first)[0] == other) {
            EXPECT_EQ(HasSelectedPointDeep(other), c.otherSelected);
        }
        if (*c.undo) {
            EXPECT_EQ(LastUndoCaption(), c.undo);
        } else {
            EXPECT_EQ(LastUndoCaption(), "Squares");
        }
        EXPECT_EQ(GetCapture(), nullptr);
    }
}

TEST_F(TransformToolsTest, CenterOnObjectFromTheShapeMenuFitsTheViewToTheClickedShape) {
    // The squares span 1200 to 1300 and 1400 to 1500 on both axes, so a view centred on both would
    // show neither at its middle.
    CurrentSettings()->renderStyle = 1;
    AddSquare(1200, 1200, 100, false);
    AddSquare(1400, 1400, 100, false);
    RECT client = {};
    GetClientRect(Surface(), &client);
    // Lies on the first square's near edge, z 1200, so the click hits that square.
    const POINT distant = ClientOf(1250, 0, 1200);
    const PopupMenuHook previous = SetPopupMenuHook(MenuScript::Hook);
    MenuScript::Choice() = IDM_WS_FIT_VIEW;
    SendMessageA(Surface(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(distant.x, distant.y));
    SetPopupMenuHook(previous);
    ASSERT_FALSE(MenuScript::Items().empty());
    EXPECT_EQ(MenuScript::Items()[0], "Center On Object");
    // The click selected the square it hit, and the view centres on the selection: that square
    // fills the shorter side of the view but for the margin, the other lies off its centre.
    const POINT centre = ClientOf(1250, 0, 1250);
    EXPECT_NEAR(centre.x, client.right / 2, 3);
    EXPECT_NEAR(centre.y, client.bottom / 2, 3);
    const POINT corner = ClientOf(1200, 0, 1200);
    const int shorter = std::min(client.right, client.bottom);
    // The distance from centre to corner is half the square's side on screen. Doubled it must be
    // the shorter side over 1.25: in a view 500 pixels across the square takes up 400. The larger
    // of the two distances is used, so it does not matter which axis is which.
    EXPECT_NEAR(2 * std::max(std::abs(centre.x - corner.x), std::abs(centre.y - corner.y)), shorter / 1.25, 4);
}

TEST_F(TransformToolsTest, ARightClickOnEmptyGridDeselectsAndOpensTheViewMenuWhoseChoiceTheFrameRuns) {
    PlanObject* square = AddSquare(0, 0, 100, true);
    // These flags decide which items carry a check mark in the expected list, so they are set
    // instead of being taken from an earlier state.
    g_Workshop.use3DTools = false;
    g_Workshop.rotationOriginVisible = true;
    const PopupMenuHook previous = SetPopupMenuHook(MenuScript::Hook);
    MenuScript::Choice() = IDM_WS_VIEW_FRONT;
    const POINT empty = ClientOf(400, 0, 400);
    SendMessageA(Surface(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(empty.x, empty.y));
    SetPopupMenuHook(previous);
    const std::string layer = CurrentDocument->CurrentLayer->name;
    // In a submenu a separator shows as the bare indent, and the layer appears twice, once as the
    // active layer and once among the visible ones.
    const std::vector<std::string> expected = {
        "Reset View", "Reset Scroll", "", "2D Design Tools *", "3D Design Tools", "", "Orthographic *",
        "Perspective", "", "2D Top View *", "2D Bottom View", "2D Front View", "2D Back View", "2D Left View",
        "2D Right View", "", "Edit 2D Profile", "", "Rotation Origin Visible *", "", "Active Layer",
        "  " + layer + " *", "Visible Layers", "  Show All Layers", "  Hide All Layers", "  Show Active Only", "  ",
        "  " + layer + " *", "Layer Properties..."};
    EXPECT_EQ(MenuScript::Items(), expected);
    EXPECT_FALSE(square->firstPoint->selected);
    EXPECT_EQ(GetCurrentViewId(), kViewFront);  // the choice went to the frame
    EXPECT_EQ(GetCapture(), nullptr);
}

// All three drags ask for a move along two axes or along the floor, but how much is carried out
// depends on the view. In the front view the 30 along x is ignored and only the height of -40
// counts; in the free view on the floor nothing is left.
TEST_F(TransformToolsTest, ARightDragOfTheSelectionMovesTheTopViewsPlaneAndElsewhereOnlyHeight) {
    struct Case {
        const char* name;
        int view;
        int16_t plane;
        float from[3];
        float to[3];
        float moved[3];
    };
    const Case cases[] = {
        {"TopViewMovesBothFloorAxes", IDM_WS_VIEW_TOP, kFloorPlane, {50, 0, 0}, {80, 0, 40}, {30, 0, 40}},
        {"FrontViewMovesOnlyHeight", IDM_WS_VIEW_FRONT, kFrontPlane, {50, 0, 0}, {80, -40, 0}, {0, -40, 0}},
        {"FreeViewOnTheFloorMovesNothing", IDM_WS_RESET_VIEW, kFloorPlane, {50, 0, 0}, {80, 0, 40}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreeLayerShapes(CurrentDocument->CurrentLayer);
        Command(c.view);
        // Switched off after the view command and followed by SetupViewRotation, so that ClientOf
        // and the drag both work with the flat projection.
        g_Camera.PerspectiveView = false;
        SetupViewRotation();
        DesignSettings* s = CurrentSettings();
        // Set after the view command, so that the case's plane is the one in force during the
        // drag.
        s->drawingPlane = c.plane;
        s->snapToGrid = 0;
        PlanObject* square = AddSquare(0, 0, 100, true);
        float before[3] = {square->firstPoint->x, square->firstPoint->y, square->firstPoint->z};
        CurrentToolId = kPointerTool;
        const POINT from = ClientOf(c.from[0], c.from[1], c.from[2]);
        const POINT to = ClientOf(c.to[0], c.to[1], c.to[2]);
        {
            const PopupMenuHook previous = SetPopupMenuHook(MenuScript::Hook);
            // Cleared by hand because the hook clears the list only when a menu opens. An empty
            // list afterwards proves that none did.
            MenuScript::Items().clear();
            // The path passes through the halfway point, so the right button's press is seen as a
            // drag and not as a click.
            ScriptedMouse mouse(Surface(), {from, {(from.x + to.x) / 2, (from.y + to.y) / 2}, to, to});
            SendMessageA(Surface(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(from.x, from.y));
            SetPopupMenuHook(previous);
        }
        EXPECT_TRUE(MenuScript::Items().empty()) << "a right drag opens no menu";
        const float after[3] = {square->firstPoint->x, square->firstPoint->y, square->firstPoint->z};
        for (int axis = 0; axis < 3; axis++) {
            EXPECT_NEAR(after[axis] - before[axis], c.moved[axis], 2.0f) << "axis " << axis;
        }
        EXPECT_FALSE(g_ToolDrag.rightDrag);
        EXPECT_EQ(GetCapture(), nullptr);
    }
}

// The centre takes its x from the release and its y from the press, and the axes are the extents
// of the drag. From (0, 0) to (10, 5) that is centre (10, 0) with axes 10 and 5: the press lies
// one x axis away and the release one y axis away.
TEST_F(TransformToolsTest, QuarterArcRunsFromThePressToTheReleaseOnTheEllipseAboutTheirCorner) {
    DesignSettings* s = CurrentSettings();
    s->drawingPlane = kFrontPlane;
    g_Workshop.use3DTools = false;
    struct Case {
        bool shift;
        float to[2];
        float centre[2];
        float axes[2];
    };
    const Case cases[] = {{false, {10, 5}, {10, 0}, {10, 5}}, {true, {10, 5}, {10, 0}, {10, 10}},
                          {false, {-10, -5}, {-10, 0}, {10, 5}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "shift " << c.shift << " to " << c.to[0] << ", " << c.to[1]);
        FreeLayerShapes(CurrentDocument->CurrentLayer);
        g_ToolModifiers = c.shift ? kShiftModifier : 0;
        const float from[3] = {0, 0, 0};
        const float to[3] = {c.to[0], c.to[1], 0};
        PressAndRelease(308, nullptr, from, to);
        const PlanObject* arc = FirstShape();
        ASSERT_NE(arc, nullptr);
        EXPECT_EQ(arc->closed, 0);
        const std::vector<PathPoint*> points = Points(arc);
        ASSERT_EQ(points.size(), 2u);
        // Shift makes both axes the larger extent, so the end goes to 10 along the vertical while
        // keeping the sign of the drag.
        const float endV = c.shift ? (c.to[1] > 0 ? 10.0f : -10.0f) : c.to[1];
        float ends[2][2] = {{points[0]->x, points[0]->y}, {points[1]->x, points[1]->y}};
        // The order of the two points is not part of the check. They are swapped if needed so that
        // ends[0] is the one at the press, x 0.
        if (ends[0][0] != 0.0f) {
            std::swap(ends[0], ends[1]);
        }
        EXPECT_NEAR(ends[0][0], 0.0f, 0.01f);
        EXPECT_NEAR(ends[0][1], 0.0f, 0.01f);
        EXPECT_NEAR(ends[1][0], c.to[0], 0.01f);
        EXPECT_NEAR(ends[1][1], endV, 0.01f);
        float middle[3];
        // The ends alone would also fit a straight line, so the middle of the segment is tested.
        // For the first case it should lie near (2.93, 3.54), where du and dv are about -0.71 and
        // 0.71 and their squares add up to 1.
        EvaluateSegmentPoint(points[0], points[1], 0.5f, middle);
        const float du = (middle[0] - c.centre[0]) / c.axes[0];
        const float dv = (middle[1] - c.centre[1]) / c.axes[1];
        EXPECT_NEAR(du * du + dv * dv, 1.0f, 0.01f);
        EXPECT_EQ(LastUndoCaption(), "Arc");
    }
}

TEST_F(TransformToolsTest, CircularArcSweepsOneWayRoundAndWithShiftTheOther) {
    struct Case {
        float cursorDegrees;  // the cursor's direction from the centre, the radius end at 0
        bool shift;
        float sweep;
    };
    // Without Shift the sweep is the cursor's angle less 360: 90 gives -270 and 270 gives -90.
    // With Shift it is the angle itself. At 0 the two differ most, a full circle against nothing.
    const Case cases[] = {{90, false, -270}, {90, true, 90}, {0, false, -360}, {0, true, 0}, {270, false, -90}};
    SurfaceDC dc;
    for (const Case& c : cases) {
        g_ToolModifiers = c.shift ? kShiftModifier : 0;
        float du = 0.0f, dv = 0.0f;
        // PolarOffset takes radians, so the degrees are divided by 180 / pi. The offset is 50
        // long, the same as the radius.
        PolarOffset(c.cursorDegrees / 57.29577951308232f, 50.0f, &du, &dv);
        EXPECT_NEAR(DrawCircularArcPreview(dc.get(), 0, 0, 50, 0, du, dv, 0.0f, 50.0f), c.sweep, 0.01f)
            << c.cursorDegrees << (c.shift ? " with Shift" : "");
    }
}

TEST_F(TransformToolsTest, CircularArcDraggedThenTurnedAQuarterPastItsStartAndThePieSliceWithItsCentre) {
    ASSERT_FALSE(g_Workshop.use3DTools);
    const POINT centre = ClientOf(0, 0, 0);
    const POINT end = ClientOf(60, 0, 0);
    float du = 0.0f, dv = 0.0f;
    // A quarter turn in radians, at the radius of 60, for the cursor position that ends the sweep.
    PolarOffset(1.5707963f, 60.0f, &du, &dv);
    const POINT past = ClientOf(du, 0, dv);
    struct Case {
        int16_t tool;
        size_t points;
        bool closed;
    };
    for (const Case& c : {Case{309, 4, false}, Case{305, 5, true}}) {
        SCOPED_TRACE(c.tool);
        FreeLayerShapes(CurrentDocument->CurrentLayer);
        CurrentToolId = c.tool;
        {
            // The first list is the drag that sets the radius, the second the movement afterwards
            // that turns the arc's end.
            ScriptedMouse mouse(Surface(), {end, end}, {past, past});
            SendMessageA(Surface(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(centre.x, centre.y));
        }
        const PlanObject* arc = FirstShape();
        ASSERT_NE(arc, nullptr);
        const std::vector<PathPoint*> points = Points(arc);
        ASSERT_EQ(points.size(), c.points);  // three quarter turns: four points, and the centre
        EXPECT_EQ(arc->closed != 0, c.closed);
        // The pie slice has its centre as the last point, at distance 0 from itself, so the loop
        // stops one short when the shape is closed.
        for (size_t i = 0; i + (c.closed ? 1 : 0) < points.size(); i++) {
            EXPECT_NEAR(std::hypot(points[i]->x, points[i]->z), 60.0f, 1.5f) << "point " << i;
        }
        if (c.closed) {
            EXPECT_NEAR(points.back()->x, 0.0f, 1.5f);
            EXPECT_NEAR(points.back()->z, 0.0f, 1.5f);
        }
        EXPECT_EQ(LastUndoCaption(), "Arc");
        EXPECT_EQ(GetCapture(), nullptr);
    }
}

TEST_F(TransformToolsTest, ADragStepPastTheSurfaceEdgeScrollsTheViewOneStepTowardsIt) {
    // The rectangle tool keeps a drag going from an empty press, and the tool calls are made
    // directly so that single steps can be watched.
    CurrentToolId = kRectangleTool;
    g_PressHit = SnapHit{};
    RECT client = {};
    GetClientRect(Surface(), &client);
    HDC dc = GetDC(Surface());
    POINT inside = {client.right / 2, client.bottom / 2};
    POINT outside = {client.right + 20, client.bottom + 20};
    // The tool functions take logical points. Both are converted before any scrolling, while the
    // window origin is still the one stored in before.
    DPtoLP(dc, &inside, 1);
    DPtoLP(dc, &outside, 1);
    POINT before = {};
    GetWindowOrgEx(dc, &before);
    ToolMouseDown(inside.x, inside.y);
    ToolMouseDrag(inside.x + 5, inside.y, inside.x, inside.y, inside.x, inside.y);
    POINT after = {};
    GetWindowOrgEx(dc, &after);
    EXPECT_EQ(after.x, before.x) << "a point inside scrolls nothing";
    ToolMouseDrag(outside.x, outside.y, inside.x + 5, inside.y, inside.x, inside.y);
    GetWindowOrgEx(dc, &after);
    // The point lies 20 pixels past the edge, yet one step scrolls by one unit on each axis: the
    // distance does not set the speed.
    EXPECT_EQ(after.x - before.x, 1);
    EXPECT_EQ(after.y - before.y, 1);
    ReleaseDC(Surface(), dc);
    // Ends the gesture begun by ToolMouseDown, so that no drag is left open when the test
    // finishes.
    ToolMouseUp(outside.x, outside.y, outside.x, outside.y, inside.x, inside.y);
}

} // namespace
} // namespace workshop_test
