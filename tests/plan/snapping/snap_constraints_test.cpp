// The constraints of cursor snapping: angle steps, the drawing-area clamp with its boundary, the
// wall point and wall segment drags, and the rules of each tool in SnapCursorToPlan.
#include <gtest/gtest.h>

#include <cmath>

#include "core/app/app_state.h"
#include "core/geometry/angles.h"
#include "core/ids/object_kinds.h"
#include "core/ids/snap_modes.h"
#include "core/ids/tool_ids.h"
#include "core/needs/needs_selection.h"
#include "core/records/document.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "outline_fixture.h"
#include "plan/snapping/snap_constraints.h"
#include "plan/tools/drafting/shape_tools.h"
#include "plan/tools/tool_modifiers.h"
#include "plan/tools/tool_track.h"

namespace {


// Shift as the tools read the keys: the alignment reads them again at every cursor point.
bool g_shiftDown = false;
SHORT WINAPI ScriptedShift(int key) {
    return key == VK_SHIFT && g_shiftDown ? (SHORT)0x8000 : 0;
}

class SnapConstraintsTest : public OutlineTest {
protected:
    void SetUp() override {
        OutlineTest::SetUp();
        savedSnap_ = g_CursorSnap;
        savedBoundary_ = g_WorkAreaBoundary;
        DesignSettings* s = doc_.settings;
        s->SnapToGrid = 0;
        s->AutoSnap = 0;
        s->SnapGridX = s->SnapGridZ = 12.0f;
        s->BoundsMinX = s->BoundsMinZ = -100000.0f;
        s->BoundsMaxX = s->BoundsMaxZ = 100000.0f;
        s->ViewPlane = 2;
        grid_ = PlanUnitsToDisplay(12.0f, s, false);
        g_App.toolDragging = 1;
        g_App.currentToolId = kRectangleTool;
        g_App.snapMode = kNoSnap;
        g_ToolModifiers = 0;
        g_ToolTrack = ToolTrack{};
        g_ToolPress = ToolPressState{};
        g_ShapeToggles = ShapeToolToggles{};
        g_shiftDown = false;
        SetAsyncKeyReader(ScriptedShift);
    }
    void TearDown() override {
        SetAsyncKeyReader(nullptr);
        g_CursorSnap = savedSnap_;
        g_WorkAreaBoundary = savedBoundary_;
        g_ToolModifiers = 0;
        g_ToolTrack = ToolTrack{};
        g_ShapeToggles = ShapeToolToggles{};
        OutlineTest::TearDown();
    }

    // A point at `degrees` (y grows downward) and `length` from the origin.
    static void At(double degrees, double length, float* x, float* y) {
        *x = (float)(std::cos(degrees * kRadiansPerDegree) * length);
        *y = (float)(-std::sin(degrees * kRadiansPerDegree) * length);
    }

    // The press starts at (x, y): the anchor of the angle and square rules.
    static void StartAt(float x, float y) {
        g_ToolTrack.startPoint[0] = x;
        g_ToolTrack.startPoint[1] = 0.0f;
        g_ToolTrack.startPoint[2] = y;
    }

    float grid_ = 0.0f;

private:
    CursorSnapState savedSnap_ = {};
    WorkAreaBoundary savedBoundary_ = {};
};

TEST_F(SnapConstraintsTest, AnglesStepInFiveDegreesAndWrapAtAFullTurn) {
    const struct {
        double degrees;
        double expected;
    } cases[] = {// A hair past half a step, so the float point's own angle is past it too.
                 {357.5001, 0.0}, {2.5001, 5.0}, {2.4, 0.0}, {92.4, 90.0}, {182.6, 185.0}, {271.0, 270.0}};
    for (const auto& c : cases) {
        float x, y;
        At(c.degrees, 100.0, &x, &y);
        AngleStepFromAnchor(0.0f, 0.0f, &x, &y, 0, 0);
        float ex, ey;
        At(c.expected, 100.0, &ex, &ey);
        EXPECT_NEAR(ex, x, 0.01f) << c.degrees;
        EXPECT_NEAR(ey, y, 0.01f) << c.degrees;
        EXPECT_NEAR(c.expected * kRadiansPerDegree, g_CursorSnap.lockedAngle, 1e-5) << c.degrees;
    }
    // From the anchor to itself: angle 0, the point stays.
    float x = 40.0f, y = 30.0f;
    AngleStepFromAnchor(40.0f, 30.0f, &x, &y, 0, 0);
    EXPECT_FLOAT_EQ(40.0f, x);
    EXPECT_FLOAT_EQ(30.0f, y);
    EXPECT_FLOAT_EQ(0.0f, g_CursorSnap.lockedAngle);
}

TEST_F(SnapConstraintsTest, NoStepBeforeADragOrWithShiftUnlessForced) {
    float x, y;
    At(33.0, 100.0, &x, &y);
    const float ox = x, oy = y;
    g_App.toolDragging = 0;
    AngleStepFromAnchor(0.0f, 0.0f, &x, &y, 1, 0);
    EXPECT_FLOAT_EQ(ox, x);
    EXPECT_FLOAT_EQ(0.0f, g_CursorSnap.lockedAngle);
    g_App.toolDragging = 1;
    g_ToolModifiers = kShiftModifier;
    AngleStepFromAnchor(0.0f, 0.0f, &x, &y, 0, 0);
    EXPECT_FLOAT_EQ(oy, y);
    AngleStepFromAnchor(0.0f, 0.0f, &x, &y, 1, 0);
    float ex, ey;
    At(35.0, 100.0, &ex, &ey);
    EXPECT_NEAR(ex, x, 0.01f);
    EXPECT_NEAR(ey, y, 0.01f);
    // The Shift step of the detail shapes turns in right angles only while Shift is held.
    At(50.0, 100.0, &x, &y);
    AngleStepWithShift(0.0f, 0.0f, &x, &y, 0, 0, 90.0f);
    EXPECT_NEAR(0.0f, x, 0.01f);
    EXPECT_NEAR(-100.0f, y, 0.01f);
    At(330.0, 100.0, &x, &y);
    AngleStepWithShift(0.0f, 0.0f, &x, &y, 0, 0, 90.0f);
    EXPECT_NEAR(100.0f, x, 0.01f) << "360 becomes 0";
    g_ToolModifiers = 0;
    At(50.0, 100.0, &x, &y);
    const float keptX = x;
    AngleStepWithShift(0.0f, 0.0f, &x, &y, 0, 0, 90.0f);
    EXPECT_FLOAT_EQ(keptX, x);
}

TEST_F(SnapConstraintsTest, CtrlHoldsTheLockedDirectionWhileTheLengthFollows) {
    float x, y;
    At(44.0, 100.0, &x, &y);
    AngleStepFromAnchor(0.0f, 0.0f, &x, &y, 0, 0);
    g_ToolModifiers = kCtrlModifier;
    At(10.0, 50.0, &x, &y);
    AngleStepFromAnchor(0.0f, 0.0f, &x, &y, 0, 0);
    float ex, ey;
    At(45.0, 50.0, &ex, &ey);
    EXPECT_NEAR(ex, x, 0.01f);
    EXPECT_NEAR(ey, y, 0.01f);
}

TEST_F(SnapConstraintsTest, StepLengthsFloorToTheGridAlsoFarFromTheOrigin) {
    doc_.settings->SnapToGrid = 1;
    const struct {
        float length;
        float expected;
    } cases[] = {{60.0f, 2 * grid_}, {grid_ - 0.5f, 0.0f}, {40000.5f, std::floor(40000.0f / grid_) * grid_}};
    for (const auto& c : cases) {
        float x = c.length, y = 0.0f;
        AngleStepFromAnchor(0.0f, 0.0f, &x, &y, 0, 0);
        EXPECT_FLOAT_EQ(c.expected, x) << c.length;
        EXPECT_FLOAT_EQ(0.0f, y) << c.length;
    }
    // A grid spacing of 0 leaves the length alone.
    doc_.settings->SnapGridX = 0.0f;
    float x = 60.0f, y = 0.0f;
    AngleStepFromAnchor(0.0f, 0.0f, &x, &y, 0, 0);
    EXPECT_FLOAT_EQ(60.0f, x);
}

TEST_F(SnapConstraintsTest, TheDrawingAreaAndTheBoundaryHoldThePoint) {
    DesignSettings* s = doc_.settings;
    s->BoundsMinX = -100.0f;
    s->BoundsMaxX = 200.0f;
    s->BoundsMinZ = -50.0f;
    s->BoundsMaxZ = 80.0f;
    const float anchor[3] = {0, 0, 0};
    float p[3] = {350.0f, 0.0f, -90.0f};
    ClampToWorkArea(anchor, p);
    EXPECT_FLOAT_EQ(200.0f, p[0]);
    EXPECT_FLOAT_EQ(-50.0f, p[2]);
    // With the Topography tool contours may reach twice as far.
    g_App.currentToolId = kTopographyTool;
    float q[3] = {350.0f, 0.0f, -90.0f};
    ClampToWorkArea(anchor, q);
    EXPECT_FLOAT_EQ(350.0f, q[0]);
    EXPECT_FLOAT_EQ(-90.0f, q[2]);

    // A point may not cross the boundary from the anchor's side, far from the origin too.
    g_App.currentToolId = kRectangleTool;
    s->BoundsMinX = s->BoundsMinZ = -100000.0f;
    s->BoundsMaxX = s->BoundsMaxZ = 100000.0f;
    g_WorkAreaBoundary = {{35000.0f, 0.0f, 0.0f}, 0, 0, 1};
    const float farAnchor[3] = {40000.0f, 0.0f, 0.0f};
    float r[3] = {30000.0f, 0.0f, 10.0f};
    ClampToWorkArea(farAnchor, r);
    EXPECT_FLOAT_EQ(35000.0f, r[0]);
    float t[3] = {36000.0f, 0.0f, 10.0f};
    ClampToWorkArea(farAnchor, t);
    EXPECT_FLOAT_EQ(36000.0f, t[0]);
}

// A wall shaped like a U: X (0, -100), V (0, 0), Z (100, 0), Y (100, -100). The bottom segment V-Z
// is dragged, its neighbours keep their lines.
class WallSegmentDragTest : public SnapConstraintsTest {
protected:
    void SetUp() override {
        SnapConstraintsTest::SetUp();
        g_App.currentToolId = kSelectObjectsTool;
        wall_ = Outline(ObjectKind::Wall, false, {{0, 0, -100}, {0, 0, 0}, {100, 0, 0}, {100, 0, -100}});
        pick_.onSegment = 1;
        pick_.point = wall_->FirstPoint->Next;
        pick_.nextPoint = pick_.point->Next;
        pick_.object = wall_;
        for (float& v : g_CursorSnap.previousSegmentEnds) {
            v = kUnsetPreviewValue;
        }
    }
    // Drags from the segment's middle (50, 0) to (50, y).
    void DragTo(float y) {
        float x = 50.0f, py = y;
        FindSnapPoint(&pick_, 50.0f, 0.0f, &x, &py);
    }
    const float* Ends() const { return g_CursorSnap.segmentEnds; }

    PlanObject* wall_ = nullptr;
    HitRecord pick_ = {};
};

TEST_F(WallSegmentDragTest, TheSegmentMovesAlongItsNeighbours) {
    DragTo(50.0f);
    EXPECT_NEAR(0.0f, Ends()[0], 0.01f);
    EXPECT_NEAR(50.0f, Ends()[1], 0.01f);
    EXPECT_NEAR(100.0f, Ends()[2], 0.01f);
    EXPECT_NEAR(50.0f, Ends()[3], 0.01f);
}

TEST_F(WallSegmentDragTest, TooNearANeighbourTheLastGoodPreviewStays) {
    // 10 from the neighbour's far end: below 23.5, and no preview yet: the segment stays.
    DragTo(-90.0f);
    EXPECT_FLOAT_EQ(0.0f, Ends()[1]);
    EXPECT_FLOAT_EQ(0.0f, Ends()[3]);
    // With a good preview kept, it is shown again.
    const float kept[4] = {0.0f, -40.0f, 100.0f, -40.0f};
    for (int i = 0; i < 4; ++i) {
        g_CursorSnap.previousSegmentEnds[i] = kept[i];
    }
    DragTo(-90.0f);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(kept[i], Ends()[i]) << i;
    }
}

TEST_F(WallSegmentDragTest, NewEndsCloserThanTheLeastSegmentLengthFallBack) {
    // Neighbours that lean inward: dragged outward, the new ends come 10 apart.
    wall_->FirstPoint->X = -50.0f;
    wall_->FirstPoint->Y = -100.0f;
    pick_.nextPoint->X = 40.0f;
    pick_.nextPoint->Next->X = 90.0f;
    DragTo(30.0f);
    EXPECT_FLOAT_EQ(0.0f, Ends()[0]);
    EXPECT_FLOAT_EQ(0.0f, Ends()[1]);
    EXPECT_FLOAT_EQ(40.0f, Ends()[2]);
    // Dragged the other way they stay 70 apart, which stands.
    DragTo(-30.0f);
    EXPECT_NEAR(-15.0f, Ends()[0], 0.01f);
    EXPECT_NEAR(55.0f, Ends()[2], 0.01f);
}

TEST_F(SnapConstraintsTest, ADraggedWallPointStaysOnTheWallWhoseFootIsFarther) {
    g_App.currentToolId = kSelectObjectsTool;
    // An L: X (-100, 0), V (0, 0), Y (0, 100). The cursor near the wall V-Y slides V along it and
    // turns X-V in 5-degree steps.
    PlanObject* wall = Outline(ObjectKind::Wall, false, {{-100, 0, 0}, {0, 0, 0}, {0, 0, 100}});
    HitRecord pick = {};
    pick.onPoint = 1;
    pick.point = wall->FirstPoint->Next;
    pick.object = wall;
    float x = 5.0f, y = 40.0f;
    FindSnapPoint(&pick, 0.0f, 0.0f, &x, &y);
    EXPECT_NEAR(0.0f, x, 0.01f);
    EXPECT_NEAR(100.0 * std::tan(20.0 * kRadiansPerDegree), y, 0.01f);
    // Before the press drags nothing moves.
    g_App.toolDragging = 0;
    x = 5.0f, y = 40.0f;
    FindSnapPoint(&pick, 0.0f, 0.0f, &x, &y);
    EXPECT_FLOAT_EQ(5.0f, x);
}

TEST_F(SnapConstraintsTest, EachToolAppliesItsRuleToTheCursor) {
    doc_.settings->SnapToGrid = 1;
    const float g = grid_;
    // Without a tool the point is only converted.
    g_App.currentToolId = -1;
    float x, h, y;
    SnapCursorToPlan(13, 17, &x, &h, &y, 1, nullptr, 1);
    EXPECT_FLOAT_EQ(13.0f, x);
    EXPECT_FLOAT_EQ(17.0f, y);
    // A plain tool rounds to the grid; exactly half-way goes down.
    g_App.currentToolId = kWallTool;
    const struct {
        int32_t window;
        float expected;
    } rounding[] = {{(int32_t)(g / 2), 0.0f}, {(int32_t)(g / 2) + 1, g}, {-(int32_t)(g / 2), -g}};
    for (const auto& c : rounding) {
        SnapCursorToPlan(c.window, c.window, &x, &h, &y, 1, nullptr, 1);
        EXPECT_FLOAT_EQ(c.expected, x) << c.window;
        SnapCursorToPlan(c.window, c.window, &x, &h, &y, 0, nullptr, 1);
        EXPECT_FLOAT_EQ((float)c.window, x) << "not interactive";
    }
    // The Rotate tool takes the plain point.
    g_App.currentToolId = kRotateTool;
    SnapCursorToPlan(13, 17, &x, &h, &y, 1, nullptr, 1);
    EXPECT_FLOAT_EQ(13.0f, x);

    doc_.settings->SnapToGrid = 0;
    StartAt(0.0f, 0.0f);
    g_shiftDown = true;
    g_ToolModifiers = kShiftModifier;
    // A rectangle with Shift is a square on its width, even when it is taller than wide.
    g_App.currentToolId = kRectangleTool;
    SnapCursorToPlan(100, 300, &x, &h, &y, 1, nullptr, 1);
    EXPECT_FLOAT_EQ(100.0f, x);
    EXPECT_FLOAT_EQ(100.0f, y);
    SnapCursorToPlan(100, -300, &x, &h, &y, 1, nullptr, 1);
    EXPECT_FLOAT_EQ(-100.0f, y) << "on the side the drag went";
    // A circle takes the larger extent; the Topography tool's circle its width.
    g_App.currentToolId = kCircleTool;
    SnapCursorToPlan(100, 300, &x, &h, &y, 1, nullptr, 1);
    EXPECT_FLOAT_EQ(300.0f, x);
    EXPECT_FLOAT_EQ(300.0f, y);
    g_App.currentToolId = kTopographyTool;
    g_ToolPress.topographyShapeTool = kCircleTool;
    SnapCursorToPlan(100, 300, &x, &h, &y, 1, nullptr, 1);
    EXPECT_FLOAT_EQ(100.0f, x);
    EXPECT_FLOAT_EQ(100.0f, y);
    // The panel's square toggle with Shift cancels out.
    g_App.currentToolId = kRectangleTool;
    g_ShapeToggles.shapes.square = 1;
    SnapCursorToPlan(100, 300, &x, &h, &y, 1, nullptr, 1);
    EXPECT_FLOAT_EQ(300.0f, y);

    // The Select tool moving a detail shape turns it in right angles while Shift is held, and
    // another object along the axis it moved most.
    g_App.currentToolId = kSelectObjectsTool;
    PlanObject* shape = Outline(ObjectKind::DetailObject, true, {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}});
    PlanObject* floor = Outline(ObjectKind::Floor, true, {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}});
    HitRecord pick = {};
    pick.hit = 1;
    pick.object = shape;
    SnapCursorToPlan(100, 20, &x, &h, &y, 1, &pick, 1);
    EXPECT_NEAR(std::hypot(100.0f, 20.0f), x, 0.01f);
    EXPECT_NEAR(0.0f, y, 0.01f);
    pick.object = floor;
    SnapCursorToPlan(100, 20, &x, &h, &y, 1, &pick, 1);
    EXPECT_FLOAT_EQ(100.0f, x);
    EXPECT_FLOAT_EQ(0.0f, y);
}

} // namespace
