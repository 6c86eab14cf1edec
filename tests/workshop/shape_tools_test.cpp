// The shape tools: a real press and drag on the surface with a scripted mouse (the drag and depth
// loops poll it), the outlines each tool makes from a press and a release point, and the grid patch.
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "workshop/app/workshop_ids.h"
#include "workshop/app/workshop_state.h"
#include "workshop/edit/alignment.h"
#include "workshop/files/undo_ring.h"
#include "workshop/frame/elevation_pane.h"
#include "workshop/frame/frame_window.h"
#include "workshop/model/document.h"
#include "workshop/model/input_checks.h"
#include "workshop/model/records.h"
#include "workshop/model/selection.h"
#include "workshop/model/shape_builders.h"
#include "workshop/settings/settings_record.h"
#include "workshop/tools/tool_framework.h"
#include "workshop/view/camera.h"
#include "scripted_mouse.h"
#include "workshop_run_fixture.h"

using namespace workshop;

namespace workshop_test {
namespace {

std::vector<PlanObject*> LayerShapes() {
    std::vector<PlanObject*> shapes;
    for (PlanObject* s = CurrentDocument->CurrentLayer->firstShape; s; s = s->next) {
        shapes.push_back(s);
    }
    return shapes;
}

std::vector<const PathPoint*> Points(const PlanObject* shape) {
    std::vector<const PathPoint*> points;
    for (const PathPoint* p = shape->firstPoint; p; p = p->next) {
        points.push_back(p);
    }
    return points;
}

// The name of the change the last undo step stored.
std::string LastUndoCaption() {
    return g_Undo.undoCurrent > 1 ? g_Undo.undoLabels[g_Undo.undoCurrent - 1] : "";
}

class ShapeToolsTest : public WorkshopRunTest {
  protected:
    void SetUp() override {
        WorkshopRunTest::SetUp();
        CurrentSurface = Surface();
        g_ToolModifiers = 0;
        g_PressHit = SnapHit{};
    }
    void TearDown() override {
        CurrentToolId = kPointerTool;
        g_ToolModifiers = 0;
        WorkshopRunTest::TearDown();
    }
    // A left press at `press` with the tool, dragged through `drag`, then the mouse moves through
    // `moves` with the button up and clicks.
    void DragWith(int16_t tool, POINT press, std::vector<POINT> drag, std::vector<POINT> moves = {}) {
        CurrentToolId = tool;
        ScriptedMouse mouse(Surface(), std::move(drag), std::move(moves));
        SendMessageA(Surface(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(press.x, press.y));
    }
};

TEST_F(ShapeToolsTest, RectangleDragInTheTopViewMakesOneSnappedFlatShapeAndAfterResetViewASolid) {
    Command(IDM_WS_VIEW_TOP);
    DesignSettings* s = CurrentSettings();
    ASSERT_EQ(s->drawingPlane, kFloorPlane);
    ASSERT_FALSE(g_Workshop.use3DTools);
    DragWith(kRectangleTool, {200, 150}, {{230, 160}, {280, 190}, {320, 210}});

    std::vector<PlanObject*> shapes = LayerShapes();
    ASSERT_EQ(shapes.size(), 1u);
    const PlanObject* flat = shapes[0];
    EXPECT_EQ(flat->kind, kShapeClosedPath);
    EXPECT_EQ(flat->closed, 1);
    EXPECT_EQ(flat->pointRows, 1);
    std::vector<const PathPoint*> points = Points(flat);
    ASSERT_EQ(points.size(), 4u);
    for (const PathPoint* p : points) {
        EXPECT_FLOAT_EQ(p->y, 0.0f);
        EXPECT_TRUE(p->selected);
        float x = p->x, y = p->y, z = p->z;
        SnapPointToGrid(s, &x, &y, &z);
        EXPECT_FLOAT_EQ(x, p->x);
        EXPECT_FLOAT_EQ(z, p->z);
    }
    const float width = std::fabs(points[0]->x - points[2]->x);
    const float depth = std::fabs(points[0]->z - points[2]->z);
    ASSERT_GT(depth, 0.0f);
    EXPECT_NEAR(width / depth, 2.0f, 0.1f);
    EXPECT_EQ(LastUndoCaption(), "Rectangle");
    EXPECT_EQ(CurrentToolId, kPointerTool);  // the drawing tools return to the Pointer
    EXPECT_EQ(GetCapture(), nullptr);

    // The 3D design tools: the same drag, then the outline follows the mouse up and a click ends it.
    Command(IDM_WS_RESET_VIEW);
    ASSERT_TRUE(g_Workshop.use3DTools);
    DragWith(kRectangleTool, {200, 150}, {{230, 160}, {280, 190}, {320, 210}}, {{320, 210}, {320, 120}});
    shapes = LayerShapes();
    ASSERT_EQ(shapes.size(), 2u);
    const PlanObject* solid = shapes[1];
    EXPECT_EQ(solid->pointRows, 2);
    points = Points(solid);
    ASSERT_EQ(points.size(), 8u);
    for (int i = 0; i < 4; i++) {
        EXPECT_FLOAT_EQ(points[i]->y, 0.0f);
        EXPECT_FLOAT_EQ(points[i + 4]->x, points[i]->x);
        EXPECT_FLOAT_EQ(points[i + 4]->z, points[i]->z);
        EXPECT_FLOAT_EQ(points[i + 4]->y, points[4]->y);
    }
    EXPECT_LT(points[4]->y, 0.0f);  // moved up: heights are negative
    EXPECT_FLOAT_EQ(points[4]->y, std::trunc(points[4]->y));
    EXPECT_FALSE(points[0]->owner == flat);
    EXPECT_FALSE(flat->firstPoint->selected);  // the new shape is the only selection
}

TEST_F(ShapeToolsTest, AClickWithoutMovingInThe3DToolsMakesAFlatShape) {
    ASSERT_TRUE(g_Workshop.use3DTools);
    DragWith(kRectangleTool, {200, 150}, {{260, 200}});
    const std::vector<PlanObject*> shapes = LayerShapes();
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(shapes[0]->pointRows, 1);
}

TEST_F(ShapeToolsTest, TheDepthStaysInFourTimesTheGridOrInTheGridWhenConstrained) {
    Command(IDM_WS_RESET_VIEW);
    g_Camera.PerspectiveView = false;  // far cursor moves stay in front of the eye
    SetupViewRotation();
    DesignSettings* s = CurrentSettings();
    ASSERT_EQ(s->drawingPlane, kFloorPlane);
    const float bounds[6] = {-1800, -1800, -1800, 0, 1800, 1800};  // y from -1800 (the top) to 0
    std::copy(bounds, bounds + 6, s->workspaceBounds);
    struct Case {
        bool constrain;
        int lift;  // pixels up (negative: down)
        float depth;
    };
    const Case cases[] = {{false, 20000, -7200}, {false, -20000, 3600}, {true, 20000, -1800}, {true, -20000, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "constrained " << c.constrain << " lift " << c.lift);
        s->constrainToGrid = c.constrain ? 1 : 0;
        FreeLayerShapes(CurrentDocument->CurrentLayer);  // the press finds nothing under it
        DragWith(kRectangleTool, {200, 150}, {{260, 200}}, {{260, 200}, {260, 200 - c.lift}});
        const std::vector<PlanObject*> shapes = LayerShapes();
        ASSERT_EQ(shapes.size(), 1u);
        // Held at the base level, the shape stays flat.
        EXPECT_EQ(shapes[0]->pointRows, c.depth == 0.0f ? 1 : 2);
        EXPECT_FLOAT_EQ(LastShapePoint(shapes[0])->y, c.depth);
    }
}

struct OutlineCase {
    const char* name;
    int16_t tool;
    int16_t plane;
    float from[3];
    float to[3];
    bool shift;
    bool fromCentre;
    int16_t sides;
    std::vector<std::vector<float>> expected;  // empty: no shape
    bool closed;
    const char* caption;
};

class ShapeOutlinesTest : public ShapeToolsTest, public testing::WithParamInterface<OutlineCase> {};

// The release of a tool with the press and release points given as design points.
TEST_P(ShapeOutlinesTest, ToolMakesTheOutlineFromPressAndRelease) {
    const OutlineCase& c = GetParam();
    DesignSettings* s = CurrentSettings();
    s->drawingPlane = c.plane;
    s->drawFromCenter = c.fromCentre ? 1 : 0;
    s->multigonSides = c.sides;
    g_Workshop.use3DTools = false;
    CurrentToolId = c.tool;
    for (int i = 0; i < 3; i++) {
        g_ToolDrag.start[i] = c.from[i];
        g_ToolDrag.end[i] = c.to[i];
    }
    g_ToolModifiers = c.shift ? kShiftModifier : 0;
    const int32_t stepsBefore = g_Undo.undoCurrent;
    DispatchToolMouse(0, 0, c.from[0], c.from[1], c.from[2], kToolPress);
    DispatchToolMouse(0, 0, c.to[0], c.to[1], c.to[2], kToolRelease);
    const std::vector<PlanObject*> shapes = LayerShapes();
    if (c.expected.empty()) {
        EXPECT_TRUE(shapes.empty());
        EXPECT_EQ(g_Undo.undoCurrent, stepsBefore);
        return;
    }
    EXPECT_EQ(g_Undo.undoCurrent, stepsBefore + 1);  // one undo step
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(shapes[0]->kind, c.closed ? kShapeClosedPath : kShapeOpenPath);
    EXPECT_EQ(shapes[0]->closed != 0, c.closed);
    const std::vector<const PathPoint*> points = Points(shapes[0]);
    ASSERT_EQ(points.size(), c.expected.size());
    for (size_t i = 0; i < points.size(); i++) {
        EXPECT_NEAR(points[i]->x, c.expected[i][0], 0.01f) << "point " << i;
        EXPECT_NEAR(points[i]->y, c.expected[i][1], 0.01f) << "point " << i;
        EXPECT_NEAR(points[i]->z, c.expected[i][2], 0.01f) << "point " << i;
    }
    EXPECT_EQ(LastUndoCaption(), c.caption);
}

const OutlineCase kOutlineCases[] = {
    {"RectangleFront", kRectangleTool, kFrontPlane, {0, 0, 3}, {10, 5, 3}, false, false, 6,
     {{10, 5, 3}, {10, 0, 3}, {0, 0, 3}, {0, 5, 3}}, true, "Rectangle"},
    {"RectangleShiftIsNoSquare", kRectangleTool, kFrontPlane, {0, 0, 0}, {10, 5, 0}, true, false, 6,
     {{10, 5, 0}, {10, 0, 0}, {0, 0, 0}, {0, 5, 0}}, true, "Rectangle"},
    {"RectangleFromCentre", kRectangleTool, kFrontPlane, {0, 0, 0}, {10, 5, 0}, false, true, 6,
     {{10, 5, 0}, {10, -5, 0}, {-10, -5, 0}, {-10, 5, 0}}, true, "Rectangle"},
    {"RectangleFloor", kRectangleTool, kFloorPlane, {0, -2, 0}, {10, -2, 5}, false, false, 6,
     {{10, -2, 5}, {10, -2, 0}, {0, -2, 0}, {0, -2, 5}}, true, "Rectangle"},
    {"RectangleZeroWidth", kRectangleTool, kFrontPlane, {0, 0, 0}, {0, 5, 0}, false, false, 6,
     {{0, 5, 0}, {0, 0, 0}, {0, 0, 0}, {0, 5, 0}}, true, "Rectangle"},
    {"RectangleReleasedAtThePress", kRectangleTool, kFrontPlane, {4, 4, 0}, {4.2f, 4, 0}, false, false, 6, {},
     true, ""},
    {"HexagonFront", kMultigonTool, kFrontPlane, {0, 0, 0}, {10, 0, 0}, false, false, 6,
     {{5, -8.66f, 0}, {-5, -8.66f, 0}, {-10, 0, 0}, {-5, 8.66f, 0}, {5, 8.66f, 0}, {10, 0, 0}}, true, "Multigon"},
    {"MultigonIgnoresShiftAndCentre", kMultigonTool, kFrontPlane, {0, 0, 0}, {10, 0, 0}, true, true, 4,
     {{0, -10, 0}, {-10, 0, 0}, {0, 10, 0}, {10, 0, 0}}, true, "Multigon"},
    {"MultigonOfNoSidesIsATriangle", kMultigonTool, kFrontPlane, {0, 0, 0}, {10, 0, 0}, false, false, 0,
     {{-5, -8.66f, 0}, {-5, 8.66f, 0}, {10, 0, 0}}, true, "Multigon"},
    {"MultigonOfTwoSidesIsATriangle", kMultigonTool, kFrontPlane, {0, 0, 0}, {10, 0, 0}, false, false, 2,
     {{-5, -8.66f, 0}, {-5, 8.66f, 0}, {10, 0, 0}}, true, "Multigon"},
    {"SquareOnTheSidePlane", kMultigonTool, kSidePlane, {2, 0, 0}, {2, 0, 10}, false, false, 4,
     {{2, -10, 0}, {2, 0, -10}, {2, 10, 0}, {2, 0, 10}}, true, "Multigon"},
    {"SquareOnTheFloor", kMultigonTool, kFloorPlane, {0, -3, 0}, {0, -3, 10}, false, false, 4,
     {{10, -3, 0}, {0, -3, -10}, {-10, -3, 0}, {0, -3, 10}}, true, "Multigon"},
    {"LineShiftAlongU", kLineTool, kFrontPlane, {0, 0, 0}, {10, 4, 0}, true, false, 6, {{0, 0, 0}, {10, 0, 0}},
     false, "Line"},
    {"LineShiftEqualGoesAlongV", kLineTool, kFrontPlane, {0, 0, 0}, {4, 4, 0}, true, false, 6,
     {{0, 0, 0}, {0, 4, 0}}, false, "Line"},
    {"LineFromCentre", kLineTool, kFrontPlane, {0, 0, 0}, {10, 0, 0}, false, true, 6, {{-10, 0, 0}, {10, 0, 0}},
     false, "Line"},
    {"LineKeepsTheStartLevel", kLineTool, kFloorPlane, {1, -6, 2}, {7, 0, 9}, false, false, 6,
     {{1, -6, 2}, {7, -6, 9}}, false, "Line"},
};

INSTANTIATE_TEST_SUITE_P(Tools, ShapeOutlinesTest, testing::ValuesIn(kOutlineCases),
                         [](const testing::TestParamInfo<OutlineCase>& info) { return info.param.name; });

TEST_F(ShapeToolsTest, OvalIsFourCurvedPointsInTheBoxAndWithShiftACircleAroundThePress) {
    DesignSettings* s = CurrentSettings();
    s->drawingPlane = kFrontPlane;
    g_Workshop.use3DTools = false;
    CurrentToolId = kOvalTool;
    struct Case {
        bool shift;
        bool fromCentre;
        float to[3];
        float centre[2];
        float radii[2];
    };
    // With Shift the circle is centred on the press whatever the centre option.
    const Case cases[] = {
        {true, false, {3, 4, 0}, {0, 0}, {5, 5}},
        {true, true, {3, 4, 0}, {0, 0}, {5, 5}},
        {false, false, {10, 6, 0}, {5, 3}, {5, 3}},
        {false, true, {10, 6, 0}, {0, 0}, {10, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "shift " << c.shift << " centre " << c.fromCentre);
        s->drawFromCenter = c.fromCentre ? 1 : 0;
        g_ToolModifiers = c.shift ? kShiftModifier : 0;
        for (int i = 0; i < 3; i++) {
            g_ToolDrag.start[i] = 0.0f;
            g_ToolDrag.end[i] = c.to[i];
        }
        DispatchToolMouse(0, 0, c.to[0], c.to[1], c.to[2], kToolRelease);
        const std::vector<PlanObject*> shapes = LayerShapes();
        ASSERT_FALSE(shapes.empty());
        const PlanObject* oval = shapes.back();
        EXPECT_EQ(oval->kind, kShapeClosedPath);
        const std::vector<const PathPoint*> points = Points(oval);
        ASSERT_EQ(points.size(), 4u);
        float box[6];
        for (int i = 0; i < 6; i++) {
            box[i] = oval->extent3D[i];  // min y, min x, min z, max y, max x, max z (curves sampled)
        }
        EXPECT_NEAR((box[1] + box[4]) / 2, c.centre[0], 0.05f);
        EXPECT_NEAR((box[0] + box[3]) / 2, c.centre[1], 0.05f);
        EXPECT_NEAR((box[4] - box[1]) / 2, c.radii[0], 0.05f);
        EXPECT_NEAR((box[3] - box[0]) / 2, c.radii[1], 0.05f);
        for (const PathPoint* p : points) {
            const float ru = (p->x - c.centre[0]) / c.radii[0];
            const float rv = (p->y - c.centre[1]) / c.radii[1];
            EXPECT_NEAR(ru * ru + rv * rv, 1.0f, 0.001f);  // on the ellipse
            EXPECT_NE(p->curveA[0] * p->curveA[0] + p->curveA[1] * p->curveA[1], 0.0f);
            EXPECT_NE(p->curveB[0] * p->curveB[0] + p->curveB[1] * p->curveB[1], 0.0f);
        }
        EXPECT_EQ(LastUndoCaption(), "Oval/Circle");
    }
}

TEST_F(ShapeToolsTest, ANewShapeTakesTheSlidersWorkingElevationOnlyWhileTheSliderIsShownAndEnabled) {
    DesignSettings* s = CurrentSettings();
    s->drawingPlane = kFloorPlane;
    g_Workshop.use3DTools = false;
    struct Case {
        const char* name;
        bool shown;
        bool enabled;
        int16_t unit;
        float twelfths;   // the slider's value
        float elevation;  // display units above the floor; 0 also for a shape left where drawn
    };
    const Case cases[] = {
        {"FootSteps", true, true, kStepFeet, 24, 2},
        {"InchSteps", true, true, kStepInches, 30, 2.5f},
        {"DecimetreSteps", true, true, kStepDecimetres, 36, 3},
        {"CentimetreSteps", true, true, kStepCentimetres, 120, 1},
        {"MetreSteps", true, true, kStepMetres, 12, 10},
        {"NotEnabled", true, false, kStepFeet, 24, 0},
        {"SliderHidden", false, true, kStepFeet, 24, 0},
        {"UnknownUnit", true, true, 1099, 24, 0},
    };
    const bool keptShown = g_Frame.elevationPaneShown;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreeLayerShapes(CurrentDocument->CurrentLayer);
        g_Frame.elevationPaneShown = c.shown;
        g_Workshop.workingElevationEnabled = c.enabled ? 1 : 0;
        g_Workshop.elevationIncrement = c.unit;
        g_CurrentElevation = c.twelfths;
        CurrentToolId = kRectangleTool;
        const float from[3] = {0, 0, 0}, to[3] = {10, 0, 5};
        for (int i = 0; i < 3; i++) {
            g_ToolDrag.start[i] = from[i];
            g_ToolDrag.end[i] = to[i];
        }
        DispatchToolMouse(0, 0, from[0], from[1], from[2], kToolPress);
        DispatchToolMouse(0, 0, to[0], to[1], to[2], kToolRelease);
        const std::vector<PlanObject*> shapes = LayerShapes();
        ASSERT_EQ(shapes.size(), 1u);
        for (const PathPoint* p : Points(shapes[0])) {
            // Heights grow towards negative y.
            EXPECT_NEAR(p->y, -PlanUnitsToDisplay(c.elevation, s, false), 0.01f);
        }
        EXPECT_EQ(LastUndoCaption(), "Rectangle");
    }
    g_Frame.elevationPaneShown = keptShown;
    g_CurrentElevation = 0.0f;
}

TEST_F(ShapeToolsTest, GridPatchIsAnOpenShapeOfRowsOfPointsCentredOnTheDrawingPlane) {
    DesignSettings* s = CurrentSettings();
    s->drawingPlane = kFrontPlane;
    // A cell of 10 design units in plan units, whatever the design's unit.
    const float ten = 10.0f / PlanUnitsToDisplay(1.0f, s, false);
    PlanObject* patch = MakeGridPatchShape(2, 1, ten, ten);
    ASSERT_NE(patch, nullptr);
    EXPECT_EQ(patch->kind, kShapeOpenPath);
    EXPECT_EQ(patch->closed, 0);
    EXPECT_EQ(patch->pointRows, 2);
    const float expected[6][2] = {{-10, -5}, {0, -5}, {10, -5}, {-10, 5}, {0, 5}, {10, 5}};
    const std::vector<const PathPoint*> points = Points(patch);
    ASSERT_EQ(points.size(), 6u);
    for (size_t i = 0; i < 6; i++) {
        EXPECT_NEAR(points[i]->x, expected[i][0], 0.01f);
        EXPECT_NEAR(points[i]->y, expected[i][1], 0.01f);
        EXPECT_FLOAT_EQ(points[i]->z, 0.0f);
        EXPECT_TRUE(points[i]->selected);
    }
}

} // namespace
} // namespace workshop_test
