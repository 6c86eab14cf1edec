// The Rectangle and Circle/Oval tools through the drag loop: the outline they make and its
// fields, the least drag, drawing from the centre, the dimension lines of the rubber band, and
// the topography and deck shapes.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "../../press_fixture.h"
#include "core/app/app_state.h"
#include "core/app/deck_drawing.h"
#include "core/edits/point_editing.h"
#include "core/edits/selection.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "plan/tools/drafting/shape_tools.h"
#include "plan/tools/tool_drag.h"
#include "plan/tools/tool_track.h"

namespace {

// Drives the shape tools through the real drag loop and checks what each drag leaves on the floor.
// A test sets design settings or toggles, calls Drag with a tool number and two window points,
// then reads the result back through Objects, Corners and the undo caption. The toggles and deck
// options are globals that outlive a test, so they are put back around it. Within one test the
// floor is not cleared between drags, so later drags add to what earlier ones made.
class ShapeToolsTest : public PressTest {
public:
    void SetUp() override {
        PressTest::SetUp();
        g_ShapeToggles = ShapeToolToggles{};
    }
    void TearDown() override {
        g_ShapeToggles = ShapeToolToggles{};
        // The last test changes the deck options, which would otherwise carry over into whatever
        // test runs next.
        ResetDeckDrawing();
        PressTest::TearDown();
    }

    // Drags the tool from one window point to another through a midway reading.
    void Drag(int16_t tool, POINT from, POINT to) {
        g_App.currentToolId = tool;
        // The readings must be scripted before the loop starts, since RunToolDrag is given only
        // the press point. A drag from (100, 100) to (300, 220) reads (200, 160), then (300, 220),
        // and is released there.
        ScriptReadings({{(from.x + to.x) / 2, (from.y + to.y) / 2}, to}, to);
        HDC dc = GetDC(view_);
        RunToolDrag(dc, view_, from.x, from.y);
        ReleaseDC(view_, dc);
    }

    // The objects the floor holds, in order.
    std::vector<PlanObject*> Objects() const {
        std::vector<PlanObject*> found;
        for (PlanObject* obj = doc_.activeLayer->FirstObject; obj; obj = obj->Next) {
            found.push_back(obj);
        }
        return found;
    }

    static std::vector<std::array<float, 2>> Corners(const PlanObject* obj) {
        std::vector<std::array<float, 2>> corners;
        // Corners keep the path's own order and are not sorted, so a comparison also pins the
        // starting corner and the direction round the shape.
        for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
            corners.push_back({p->X, p->Y});
        }
        return corners;
    }
};

TEST_F(ShapeToolsTest, ARectangleIsAClosedDetailShapeOfFourCornersInItsOrder) {
    // The two settings get different values, so fields filled from the wrong one would show up
    // below.
    doc_.settings->ObjectEditLevel = 5;
    doc_.settings->ObjectAutoDimensions = 1;
    Drag(7700, {100, 100}, {300, 220});
    const auto objects = Objects();
    ASSERT_EQ(1u, objects.size());
    const PlanObject* r = objects[0];
    EXPECT_EQ(ObjectKind::DetailObject, r->Kind);
    EXPECT_EQ(1, r->Subkind);
    EXPECT_TRUE(r->Closed);
    EXPECT_EQ((int32_t)doc_.settings->CurrentPlanBits, r->PlanBits);
    EXPECT_FLOAT_EQ(-1.0f, r->LineWidth);
    EXPECT_EQ(1, DetailShapeFlags(r)) << "the auto-dimensions word";
    EXPECT_EQ(5, PointEditFlag(r)) << "the edit level";
    // The path starts at the release point, goes to the release x with the press y, then the press
    // point, then the press x with the release y.
    const std::vector<std::array<float, 2>> expected = {{300, 220}, {300, 100}, {100, 100}, {100, 220}};
    EXPECT_EQ(expected, Corners(r));
    EXPECT_EQ("Rectangle Tool", LastUndoCaption());
}

TEST_F(ShapeToolsTest, AReleaseNearerThanTwentyUnitsMakesNothingAndStoresNothing) {
    // The least drag is measured in a straight line and 20 itself is enough: (112, 116) is 12
    // across and 16 down, exactly 20 away, though neither side reaches 20.
    const struct {
        POINT to;
        bool makes;
    } cases[] = {{{110, 100}, false}, {{119, 100}, false}, {{120, 100}, true}, {{112, 116}, true}};
    for (const auto& c : cases) {
        // Both counts are taken afresh for each case, because the rectangles made by earlier cases
        // stay on the floor.
        const int steps = UndoSteps();
        const size_t before = Objects().size();
        Drag(7700, {100, 100}, c.to);
        EXPECT_EQ(before + (c.makes ? 1 : 0), Objects().size()) << c.to.x << "," << c.to.y;
        EXPECT_EQ(steps + (c.makes ? 1 : 0), UndoSteps()) << c.to.x << "," << c.to.y;
    }
}

TEST_F(ShapeToolsTest, FromItsCentreTheRectangleReachesAsFarOnTheOtherSide) {
    g_ShapeToggles.shapes.rectangleFromCentre = 1;
    Drag(7700, {200, 150}, {260, 190});
    const auto objects = Objects();
    ASSERT_EQ(1u, objects.size());
    // The release is 60 across and 40 down from the centre (200, 150), so the opposite corner is
    // (140, 110). The order of corners is the same as for a corner-to-corner drag.
    const std::vector<std::array<float, 2>> expected = {{260, 190}, {260, 110}, {140, 110}, {140, 190}};
    EXPECT_EQ(expected, Corners(objects[0]));
    // The press point stays the start of the use.
    EXPECT_FLOAT_EQ(200.0f, g_ToolTrack.startPoint[0]);
    EXPECT_FLOAT_EQ(150.0f, g_ToolTrack.startPoint[2]);
}

TEST_F(ShapeToolsTest, TheRubberBandMeasuresAcrossTheMiddleAndBesideTheStart) {
    const struct {
        POINT to;
        bool shift;
        float sideX;   // where the second dimension line stands; 0: none
    } cases[] = {
        {{300, 220}, false, 75.0f},    // dragged right: 25 left of the start
        {{20, 220}, false, 125.0f},    // dragged left: 25 right of the start
        {{300, 220}, true, 0.0f},      // squared: the width alone
    };
    for (const auto& c : cases) {
        HoldKeys(c.shift, false);
        // Dimension lines recorded in the previous case must go, or the search below would find
        // them too.
        calls.clear();
        Drag(7700, {100, 100}, c.to);
        const auto dims = CallsOf("DrawDimensionLine");
        ASSERT_FALSE(dims.empty());
        // The last frame's lines: the middle one from (start x, mid y) to (x, mid y).
        const auto& last = dims.back();
        const bool twoLines = c.sideX != 0.0f;
        // The middle line is drawn before the one at the side, so with two lines in a frame it is
        // the last but one.
        const auto& middle = twoLines ? dims[dims.size() - 2] : last;
        // The ends are stored as x, y, x, y. Equal second and fourth values therefore mean a
        // horizontal line, and equal first and third values a vertical one.
        EXPECT_FLOAT_EQ(100.0f, middle.ends[0]);
        EXPECT_FLOAT_EQ((float)c.to.x, middle.ends[2]);
        EXPECT_FLOAT_EQ(middle.ends[1], middle.ends[3]);
        if (twoLines) {
            EXPECT_FLOAT_EQ(c.sideX, last.ends[0]);
            EXPECT_FLOAT_EQ(c.sideX, last.ends[2]);
            EXPECT_FLOAT_EQ(100.0f, last.ends[1]);
        } else {
            EXPECT_FLOAT_EQ(last.ends[1], last.ends[3]) << "only the middle line";
        }
    }
}

TEST_F(ShapeToolsTest, AnOvalIsFourCurvedSpansInsideItsRectangle) {
    Drag(7701, {100, 100}, {300, 220});
    const auto objects = Objects();
    ASSERT_EQ(1u, objects.size());
    const PlanObject* oval = objects[0];
    EXPECT_EQ(ObjectKind::DetailObject, oval->Kind);
    EXPECT_EQ(2, oval->Subkind);
    EXPECT_TRUE(oval->Closed);
    ASSERT_EQ(4, oval->PointCount);
    float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
    bool curved = false;
    // The bounds come from the path points alone, not the curves between them, so the four points
    // themselves must touch all four sides of the dragged rectangle.
    for (const PathPoint* p = oval->FirstPoint; p; p = p->Next) {
        left = std::fmin(left, p->X);
        right = std::fmax(right, p->X);
        top = std::fmin(top, p->Y);
        bottom = std::fmax(bottom, p->Y);
        curved = curved || p->ControlB[0] != 0.0f || p->ControlB[2] != 0.0f;
    }
    EXPECT_NEAR(100.0f, left, 0.01f);
    EXPECT_NEAR(300.0f, right, 0.01f);
    EXPECT_NEAR(100.0f, top, 0.01f);
    EXPECT_NEAR(220.0f, bottom, 0.01f);
    EXPECT_TRUE(curved);
    EXPECT_EQ("Circle/Oval Tool", LastUndoCaption());
}

TEST_F(ShapeToolsTest, TheTopographyAndDeckToolsMakeTheirOwnKinds) {
    doc_.settings->TopoElevation = 48.0f;
    g_ToolPress.topographyShapeTool = kCircleTool;
    Drag(7511, {100, 100}, {300, 220});
    auto objects = Objects();
    ASSERT_EQ(1u, objects.size());
    EXPECT_EQ(ObjectKind::Topography, objects[0]->Kind);
    EXPECT_FLOAT_EQ(48.0f, objects[0]->Elevation);
    EXPECT_EQ(1, PointEditFlag(objects[0]));
    EXPECT_FALSE(IsObjectSelected(objects[0]));
    EXPECT_EQ(1, doc_.settings->TopographyChanged);
    EXPECT_EQ("Curved Topography Tool", LastUndoCaption());

    // The Deck without railing tool is never squared or drawn from the centre.
    g_DeckDrawing.square = 1;
    g_DeckDrawing.rectangleFromCentre = 1;
    g_DeckDrawing.method = kRectangleTool;
    Drag(7601, {100, 100}, {300, 220});
    objects = Objects();
    ASSERT_EQ(2u, objects.size());
    EXPECT_EQ(ObjectKind::Deck, objects[1]->Kind);
    // These are the plain corner-to-corner points. Squaring would have made the 200 by 120 sides
    // equal, and drawing from the centre would have put the opposite corner at (-100, -20).
    const std::vector<std::array<float, 2>> expected = {{300, 220}, {300, 100}, {100, 100}, {100, 220}};
    EXPECT_EQ(expected, Corners(objects[1]));
    EXPECT_EQ("Deck without Railing Tool", LastUndoCaption());
}

} // namespace
