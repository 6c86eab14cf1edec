// The dimension tools through the drag loop in a real plan view: the rules of their geometry as
// tables, and whole uses whose after-release steps follow a scripted cursor and end at a click
// posted to the window.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "../../press_fixture.h"
#include "../../tool_step_script.h"
#include "core/app/app_state.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "plan/tools/drafting/dimension_tools.h"
#include "plan/tools/point_entry.h"
#include "plan/tools/shared_tool_operations.h"
#include "plan/tools/tool_drag.h"
#include "plan/tools/tool_track.h"

namespace {

// Checks the geometry helpers with plain numbers first, then runs whole drags against a view and
// reads the objects, settings and undo captions they leave. Two scripts drive a use: the cursor
// readings feed the drag itself and the step inputs feed what the tool asks for after the release.
// Both have to be loaded before the drag runs, because it returns after those steps have ended.
// Results are taken from the active layer, where a new dimension is the last object.
TEST(DimensionGeometryTest, FifteenDegreeStepsKeepTheDistanceAndRoundHalvesUp) {
    const struct {
        float degrees, expected;
    } cases[] = {{44.0f, 45.0f}, {7.4f, 0.0f}, {7.5f, 15.0f}, {-7.4f, 0.0f}, {-22.6f, -30.0f}, {179.0f, 180.0f}};
    for (const auto& c : cases) {
        const double r = c.degrees * 0.017453292519943295;
        float x = 10.0f + 100.0f * (float)std::cos(r);
        float y = 20.0f + 100.0f * (float)std::sin(r);
        StepTo15Degrees(10.0f, 20.0f, &x, &y);
        const double e = c.expected * 0.017453292519943295;
        EXPECT_NEAR(10.0f + 100.0f * std::cos(e), x, 0.01f) << c.degrees;
        EXPECT_NEAR(20.0f + 100.0f * std::sin(e), y, 0.01f) << c.degrees;
    }
    float x = 10.0f, y = 20.0f;
    StepTo15Degrees(10.0f, 20.0f, &x, &y);
    EXPECT_EQ(10.0f, x);
    EXPECT_EQ(20.0f, y);
}

TEST(DimensionGeometryTest, ThresholdOrientationSideDiameterAndSweep) {
    // The limit is 20 in a straight line, and exactly 20 is long enough: 12 across and 16 down
    // gives 20.
    EXPECT_TRUE(DragTooShort(100, 100, 119, 100));
    EXPECT_FALSE(DragTooShort(100, 100, 120, 100));
    EXPECT_FALSE(DragTooShort(100, 100, 112, 116));

    // Offset dimensions between (100, 100) and (200, 150), middle (150, 125).
    const struct {
        // The larger distance from the middle decides: (300, 140) is 150 across and 15 down, so
        // vertical. The last two rows put the cursor where that rule alone would choose the other
        // way, to show that level or upright points come first.
        float ax, ay, bx, by, mx, my;
        bool vertical;
    } orientations[] = {
        {100, 100, 200, 150, 300, 140, true},    // far to the side: vertical (141)
        {100, 100, 200, 150, 160, 300, false},   // below: horizontal (142)
        {100, 100, 200, 100, 400, 110, false},   // same y: never vertical
        {100, 100, 100, 200, 100, 500, true},    // same x: always vertical
    };
    for (const auto& o : orientations) {
        EXPECT_EQ(o.vertical, OffsetDimensionRunsVertically(o.ax, o.ay, o.bx, o.by, o.mx, o.my))
            << o.mx << "," << o.my;
    }

    // A from (0, 0) to B (100, 0): y grows down the screen, so +90 degrees is the side of -y.
    float offset = 0.0f;
    // The result tells the side and the offset is a plain distance: y -30 gives true and 30, y 40
    // gives false and 40.
    EXPECT_TRUE(LengthDimensionSide(0, 0, 100, 0, 50, -30, &offset));
    EXPECT_FLOAT_EQ(30.0f, offset);
    EXPECT_FALSE(LengthDimensionSide(0, 0, 100, 0, 50, 40, &offset));
    EXPECT_FLOAT_EQ(40.0f, offset);

    // This circle is 100 wide and 149.9 - 50.3 = 99.6 high, which still passes. The expected
    // centre and diameter match the left and right points; the top and bottom ones would give
    // 100.1 and 99.6. The oval, 120 by 100, is refused, as are three points.
    const float circleX[4] = {150, 100, 50, 100}, circleY[4] = {100, 50.3f, 100, 149.9f};
    const float ovalX[4] = {160, 100, 40, 100}, ovalY[4] = {100, 50, 100, 150};
    float cx = 0, cy = 0, diameter = 0;
    ASSERT_TRUE(CircleShapeDiameter(circleX, circleY, 4, &cx, &cy, &diameter));
    EXPECT_FLOAT_EQ(100.0f, cx);
    EXPECT_FLOAT_EQ(100.0f, cy);
    EXPECT_FLOAT_EQ(100.0f, diameter);
    EXPECT_FALSE(CircleShapeDiameter(ovalX, ovalY, 4, &cx, &cy, &diameter));
    EXPECT_FALSE(CircleShapeDiameter(circleX, circleY, 3, &cx, &cy, &diameter));

    // The shorter way round, signed, with a half turn kept positive. From 10 to 350 is 340, less
    // 360 is -20; from 270 to 80 is -190, plus 360 is 170; 181 already turns into -179.
    const struct {
        int32_t start, end, sweep;
    } sweeps[] = {{10, 350, -20}, {350, 10, 20}, {0, 180, 180}, {0, 181, -179}, {90, 0, -90}, {270, 80, 170}};
    for (const auto& s : sweeps) {
        EXPECT_EQ(s.sweep, AngleDimensionSweep(s.start, s.end)) << s.start << " to " << s.end;
    }
}

class DimensionToolsTest : public PressTest {
  public:
    void SetUp() override {
        PressTest::SetUp();
        // Needs the view window, so it follows the base set-up; for the same reason it is removed
        // before the base tear-down.
        steps_.Install(view_);
    }
    void TearDown() override {
        steps_.Remove();
        PressTest::TearDown();
    }

    // A drag of the tool; after the release the tool's own steps read `after` (the cursor
    // positions, each with the message posted when it is read).
    void Use(int16_t tool, POINT from, POINT to, const std::vector<StepInput>& after = {}) {
        g_App.currentToolId = tool;
        steps_.Script(after);
        // The drag reads a point halfway and then the end, so the tool sees the cursor move before
        // the release.
        ScriptReadings({{(from.x + to.x) / 2, (from.y + to.y) / 2}, to}, to);
        HDC dc = GetDC(view_);
        // Runs press, drag, release and the steps after it in one call; it comes back when the
        // tool has finished.
        RunToolDrag(dc, view_, from.x, from.y);
        ReleaseDC(view_, dc);
        // Catches a tool that went on asking for input after the click meant to end it.
        EXPECT_FALSE(steps_.RanOut()) << "the step did not end with its script";
    }

    // In list order, so the object made last is at the back.
    std::vector<PlanObject*> Objects() const {
        std::vector<PlanObject*> found;
        for (PlanObject* obj = doc_.activeLayer->FirstObject; obj; obj = obj->Next) {
            found.push_back(obj);
        }
        return found;
    }
    // Null for a wrong kind as well as a wrong count, so callers assert on the pointer before they
    // read it.
    PlanObject* Only(int16_t kind) const {
        const auto objects = Objects();
        EXPECT_EQ(1u, objects.size());
        return objects.size() == 1 && objects[0]->Kind == kind ? objects[0] : nullptr;
    }
    static std::vector<std::array<float, 2>> Points(const PlanObject* obj) {
        std::vector<std::array<float, 2>> points;
        for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
            points.push_back({p->X, p->Y});
        }
        return points;
    }

    // The four points of a circle shape (right, top, left, bottom).
    static void PlaceOnCircle(PlanObject* obj, std::array<float, 4> xs, std::array<float, 4> ys) {
        // Stops at the fourth point or at the path's end, whichever comes first.
        int i = 0;
        for (PathPoint* p = obj->FirstPoint; p && i < 4; p = p->Next, ++i) {
            p->X = xs[i];
            p->Y = ys[i];
        }
    }

    ToolStepScript steps_;
};

TEST_F(DimensionToolsTest, AZeroOffsetDragSavesItsTwoPointsInTheElevationItWasDrawnIn) {
    // The link stores whole degrees with the fraction cut off: 90.7 gives 90, not 91.
    doc_.settings->ElevationView[0] = 90.7f;
    Use(209, {100, 100}, {300, 100});
    const PlanObject* d = Only(ObjectKind::DimensionLine);
    ASSERT_NE(nullptr, d);
    const std::vector<std::array<float, 2>> expected = {{100, 100}, {300, 100}};
    EXPECT_EQ(expected, Points(d));
    EXPECT_EQ(90, d->ViewLink);
    EXPECT_EQ((int32_t)doc_.settings->CurrentPlanBits, d->PlanBits);
    EXPECT_FLOAT_EQ(1.0f, d->LineWidth);
    EXPECT_EQ("Dimension Tool", LastUndoCaption());
}

TEST_F(DimensionToolsTest, ShiftDecidesTheFifteenDegreeStepOppositelyForTheZeroOffsetAndLengthTools) {
    // 200 long at 44 degrees below the x axis (y grows downwards).
    const POINT from = {100, 100}, to = {244, 239};
    const struct {
        int16_t tool;
        bool shift;
        bool stepped;
    } cases[] = {{kZeroOffsetDimensionTool, false, true}, {kZeroOffsetDimensionTool, true, false}, {kLengthDimensionTool, true, true}, {kLengthDimensionTool, false, false}};
    for (const auto& c : cases) {
        HoldKeys(c.shift, false);
        // Dimensions from earlier cases stay on the layer, so each case checks for one more and
        // reads the last.
        const size_t before = Objects().size();
        // The click ends the length tool's offset step; its place does not matter to this test.
        Use(c.tool, from, to, {{400, 400, WM_LBUTTONDOWN, 0}});
        const auto objects = Objects();
        ASSERT_EQ(before + 1, objects.size()) << c.tool;
        // The zero-offset dimension ends at its second point, the length dimension starts there.
        const auto points = Points(objects.back());
        const auto& end = c.tool == kZeroOffsetDimensionTool ? points[1] : points[0];
        const float dx = end[0] - from.x, dy = end[1] - from.y;
        // On the 45 degree step both distances are equal. Unstepped they stay 144 and 139, which
        // is 5 apart and far outside the tolerance.
        EXPECT_EQ(c.stepped, std::fabs(dx - dy) < 0.01f) << c.tool << (c.shift ? " with" : " without") << " Shift";
    }
}

TEST_F(DimensionToolsTest, TheLengthDimensionTakesItsOffsetFromTheClickAfterTabCyclesTheSnap) {
    // The snap pane's nine buttons, the first one current.
    HWND pane = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 90, 10, nullptr, nullptr, nullptr, nullptr);
    HWND first = nullptr;
    for (int i = 0; i < 9; ++i) {
        HWND button = CreateWindowExA(0, "STATIC", "", WS_CHILD, 10 * i, 0, 10, 10, pane, nullptr, nullptr, nullptr);
        // Keeps the first handle while the later buttons are made.
        first = first ? first : button;
    }
    // Must come before the drag, since TAB moves on from the current button.
    SetCurrentSnapButton(first);
    const int16_t mode = g_App.snapMode;
    // A = (100, 100), B = (300, 100); the offset click 60 below the line, a TAB on the way.
    Use(211, {100, 100}, {300, 100},
        {{200, 130, WM_KEYDOWN, VK_TAB}, {210, 150, 0, 0}, {220, 160, WM_LBUTTONDOWN, 0}});
    EXPECT_EQ(mode + 1, g_App.snapMode) << "TAB cycles the snap mode";
    // The button goes with its pane, so the handle is dropped before the window is destroyed. The
    // snap mode is global and is put back as well.
    SetCurrentSnapButton(nullptr);
    DestroyWindow(pane);
    g_App.snapMode = mode;
    // The step has to read the two positions after the TAB as well, the last of which carries the
    // click.
    EXPECT_GE(steps_.ReadsAfter(0), 2) << "TAB did not end the step";
    const PlanObject* d = Only(ObjectKind::LengthDimension);
    ASSERT_NE(nullptr, d);
    // The path runs from B out to the offset line and back to A. Only the click's distance from
    // the line counts: y 160 gives 60, and its x of 220 appears nowhere.
    const std::vector<std::array<float, 2>> expected = {{300, 100}, {300, 160}, {100, 160}, {100, 100}};
    EXPECT_EQ(expected, Points(d));
    EXPECT_EQ("Length Dimension Tool", LastUndoCaption());
}

TEST_F(DimensionToolsTest, TheOffsetToolRunsVerticallyWhenTheClickLiesMoreToTheSide) {
    // The middle is (150, 125), so the click is 170 to the side and 15 down. The dimension line
    // then stands at the click's x, 320.
    Use(210, {100, 100}, {200, 150}, {{320, 140, WM_LBUTTONDOWN, 0}});
    const PlanObject* vertical = Only(ObjectKind::OffsetDimension);
    ASSERT_NE(nullptr, vertical);
    const std::vector<std::array<float, 2>> onX = {{200, 150}, {320, 150}, {320, 100}, {100, 100}};
    EXPECT_EQ(onX, Points(vertical));
    // Only accepts a single object on the layer, so the first dimension has to go before the next
    // drag. `vertical` must not be read after this.
    FreePlanObject(Objects()[0]);

    // Now 10 to the side and 175 down: the line lies at the click's y, 300, and the object gets a
    // different kind.
    Use(210, {100, 100}, {200, 150}, {{160, 300, WM_LBUTTONDOWN, 0}});
    const PlanObject* horizontal = Only(ObjectKind::OffsetDimensionAlongX);
    ASSERT_NE(nullptr, horizontal);
    const std::vector<std::array<float, 2>> onY = {{200, 150}, {200, 300}, {100, 300}, {100, 100}};
    EXPECT_EQ(onY, Points(horizontal));
    EXPECT_EQ("Offset Dimension Tool", LastUndoCaption());
}

TEST_F(DimensionToolsTest, AShortDragOfADimensionToolMakesNothingAndStoresNoStep) {
    // 19 units is one short of the limit. The step script is empty, so a tool that went on after
    // the release would show up in the read count.
    for (int16_t tool : {209, 210, 211, 213}) {
        const int undoSteps = UndoSteps();
        Use(tool, {100, 100}, {119, 100});
        EXPECT_TRUE(Objects().empty()) << tool;
        EXPECT_EQ(undoSteps, UndoSteps()) << tool;
        EXPECT_EQ(0, steps_.Reads()) << tool << " began its after-release step";
    }
}

TEST_F(DimensionToolsTest, ALeaderIsRedWhileItIsDrawnAndTheDesignKeepsItsColour) {
    // Three different values, so a channel that was lost or swapped when the colour is put back
    // would show.
    doc_.settings->ShapeLineColor = {1000, 2000, 3000};
    doc_.settings->ElevationView[0] = 180.0f;
    // Tip (100, 100), elbow (200, 200), tail clicked at (300, 203): steps to the horizontal.
    Use(213, {100, 100}, {200, 200}, {{250, 190, 0, 0}, {300, 203, WM_LBUTTONDOWN, 0}});
    const PlanObject* leader = Only(ObjectKind::LeaderDimension);
    ASSERT_NE(nullptr, leader);
    ASSERT_EQ(3u, Points(leader).size());
    EXPECT_FLOAT_EQ(100.0f, Points(leader)[0][0]);
    EXPECT_FLOAT_EQ(200.0f, Points(leader)[1][1]);
    // From the elbow the click is 100 across and 3 down, under 2 degrees, so the 15 degree step
    // takes the tail level with the elbow at y 200.
    EXPECT_NEAR(200.0f, Points(leader)[2][1], 0.01f);
    // The object takes the red, full scale being 65535 in a 16 bit channel, while the settings
    // must show their own colour again.
    EXPECT_EQ(65535, leader->LineColour.Red);
    EXPECT_EQ(0, leader->LineColour.Green);
    EXPECT_EQ(180, leader->ViewLink);
    EXPECT_EQ(1000, doc_.settings->ShapeLineColor.Red);
    EXPECT_EQ(3000, doc_.settings->ShapeLineColor.Blue);
    // A short drag leaves the colour as it was too.
    Use(213, {100, 100}, {105, 100});
    EXPECT_EQ(2000, doc_.settings->ShapeLineColor.Green);
}

TEST_F(DimensionToolsTest, TheAngleToolTakesTheSecondRayThenTheRadius) {
    // Vertex (200, 200), first ray to (300, 200); the second ray through (200, 100); radius 50.
    Use(7809, {200, 200}, {300, 200}, {{200, 100, WM_LBUTTONDOWN, 0}, {230, 160, WM_LBUTTONDOWN, 0}});
    const PlanObject* angle = Only(ObjectKind::DimensionSegment);
    ASSERT_NE(nullptr, angle);
    // Vertex, a point on each ray, then the radius point. The second click is 30 across and 40 up
    // from the vertex, a distance of 50, and that is laid off along the second ray: 200 - 50 =
    // 150.
    const auto points = Points(angle);
    ASSERT_EQ(4u, points.size());
    EXPECT_FLOAT_EQ(200.0f, points[0][0]);
    EXPECT_FLOAT_EQ(300.0f, points[1][0]);
    EXPECT_FLOAT_EQ(100.0f, points[2][1]);
    EXPECT_NEAR(200.0f, points[3][0], 0.01f);
    EXPECT_NEAR(150.0f, points[3][1], 0.01f);
    EXPECT_EQ(" ", LastUndoCaption());
}

TEST_F(DimensionToolsTest, ADiameterIsOnlyPutOnACircle) {
    // An oval: nothing.
    PlanObject* oval = DetailRectangle(100, 100, 300, 200);
    // Marked with the same subkind as the circle below, so it is the 200 by 100 shape of its
    // points that rules it out.
    oval->Subkind = 2;
    PlaceOnCircle(oval, {300, 200, 100, 200}, {150, 100, 150, 200});
    HitBody(oval);
    // Press and release fall on the same point: this tool needs a shape under the press, not a
    // drag.
    Use(212, {150, 150}, {150, 150});
    EXPECT_EQ(1u, Objects().size());

    // A circle of diameter 100 about (200, 150): the press below and left of the centre sets the
    // direction.
    PlanObject* circle = DetailRectangle(150, 100, 250, 200);
    circle->Subkind = 2;
    PlaceOnCircle(circle, {250, 200, 150, 200}, {150, 100, 150, 200});
    HitBody(circle);
    Use(212, {170, 180}, {170, 180});
    const auto objects = Objects();
    // The oval, the circle and the new dimension, which comes last.
    ASSERT_EQ(3u, objects.size());
    const PlanObject* d = objects.back();
    EXPECT_EQ(ObjectKind::DiameterDimension, d->Kind);
    const auto points = Points(d);
    ASSERT_EQ(2u, points.size());
    EXPECT_NEAR(200.0f, (points[0][0] + points[1][0]) / 2.0f, 0.01f);
    EXPECT_NEAR(150.0f, (points[0][1] + points[1][1]) / 2.0f, 0.01f);
    const float dx = points[1][0] - points[0][0], dy = points[1][1] - points[0][1];
    EXPECT_NEAR(100.0f, std::sqrt(dx * dx + dy * dy), 0.01f);
    // The press is 30 left of the centre and 30 below it, a slope of -1. Comparing slopes leaves
    // open which end of the diameter comes first.
    EXPECT_NEAR(dy / dx, (180.0f - 150.0f) / (170.0f - 200.0f), 0.001f) << "along the press direction";
}

} // namespace
