// The line, polygon, curve, quarter-arc and multigon tools through the drag loop in a real plan
// view: their geometry as tables, the shapes they save and the shortest drag.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "../../press_fixture.h"
#include "../../tool_step_script.h"
#include "core/app/app_state.h"
#include "core/edits/point_editing.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "plan/tools/drafting/drawing_tools.h"
#include "plan/tools/drafting/shape_tools.h"
#include "plan/tools/tool_drag.h"
#include "plan/tools/tool_track.h"

namespace {

// Without a segment the start is the press itself. With one, the foot of the current point
// replaces the press, so (80, 120) over the line y = 50 gives (80, 50). From the centre, that
// point is mirrored across: 2 * 50 - 120 = -20.
TEST(DrawingGeometryTest, ALineStartsAtThePressOnTheSegmentOrMirroredFromItsCentre) {
    const float segment[4] = {0, 50, 200, 50};
    const struct {
        float press[2], current[2];
        const float* segment;
        bool fromCentre;
        float start[2];
    } cases[] = {
        {{0, 0}, {10, 0}, nullptr, false, {0, 0}},
        {{0, 0}, {10, 0}, nullptr, true, {-10, 0}},
        {{30, 48}, {80, 120}, segment, false, {80, 50}},   // the foot below the current point
        {{30, 48}, {80, 120}, segment, true, {80, -20}},
    };
    for (const auto& c : cases) {
        float start[2];
        LineStartPoint(c.press, c.current, c.segment, c.fromCentre, start);
        EXPECT_NEAR(c.start[0], start[0], 0.001f);
        EXPECT_NEAR(c.start[1], start[1], 0.001f);
    }
}

// The box is that of a whole ellipse whose half sizes are the drag's width and height. A drag from
// (100, 100) to (160, 140) has its corner at (160, 100), so x runs 160 -/+ 60 and y runs 100 -/+
// 40. The start angle alone picks the quarter, one value for each direction of the drag.
TEST(DrawingGeometryTest, AQuarterArcsBoxIsCentredOnTheCornerAndItsStartFollowsTheDrag) {
    const float press[2] = {100, 100};
    const struct {
        float current[2];
        float rect[4];   // first y, first x, second y, second x
        float start;
    } cases[] = {
        {{160, 140}, {60, 100, 140, 220}, -90.0f},
        {{160, 60}, {60, 100, 140, 220}, -180.0f},
        {{40, 140}, {60, -20, 140, 100}, 0.0f},
        {{40, 60}, {60, -20, 140, 100}, 90.0f},
    };
    for (const auto& c : cases) {
        float rect[4], start;
        QuarterArcBox(press, c.current, rect, &start);
        for (int i = 0; i < 4; ++i) {
            EXPECT_FLOAT_EQ(c.rect[i], rect[i]) << c.current[0] << "," << c.current[1] << " [" << i << "]";
        }
        EXPECT_FLOAT_EQ(c.start, start);
    }
}

TEST(DrawingGeometryTest, AMultigonsLastVertexIsTheCornerAndTheOthersAreEvenlySpaced) {
    for (int32_t sides : {3, 6, 100}) {
        // Vertices are x, y pairs, so the last one sits at 2 * (sides - 1) and 2 * sides - 1.
        std::vector<float> v(2 * sides);
        MultigonVertices(10, 20, 60, 20, sides, v.data());
        EXPECT_FLOAT_EQ(60.0f, v[2 * (sides - 1)]);
        EXPECT_FLOAT_EQ(20.0f, v[2 * sides - 1]);
        const double step = 6.283185307179586 / sides;
        for (int32_t k = 0; k < sides; ++k) {
            EXPECT_NEAR(50.0, std::hypot(v[2 * k] - 10.0, v[2 * k + 1] - 20.0), 0.001) << sides;
            // Vertex k lies k + 1 steps round from the corner, which brings the last one a full
            // turn back to it. With 3 sides the first is at 120 degrees, x = 10 - 25. The cosine
            // is the same for either direction of turning, so only the spacing is fixed here.
            EXPECT_NEAR(50.0 * std::cos(step * (k + 1)), v[2 * k] - 10.0, 0.001) << sides << " " << k;
        }
    }
}

// Runs each tool through RunToolDrag with scripted input, then reads the result from the active
// layer's object list and the undo captions.
class DrawingToolsTest : public PressTest {
  public:
    void SetUp() override {
        PressTest::SetUp();
        // The tool options are globals that the tests change, such as lineFromCentre, so they
        // start from defaults here and are put back in TearDown. The step script needs view_,
        // hence the base set-up first.
        g_DrawingMethods = DrawingToolMethods{};
        g_ShapeToggles = ShapeToolToggles{};
        steps_.Install(view_);
    }
    void TearDown() override {
        steps_.Remove();
        g_DrawingMethods = DrawingToolMethods{};
        g_ShapeToggles = ShapeToolToggles{};
        PressTest::TearDown();
    }

    // Everything the drag reads has to be scripted before RunToolDrag is called, as the call
    // returns only when the shape is finished. The pointer passes the midpoint and then the end;
    // the steps in after serve tools that go on taking clicks once the first drag is over.
    void Use(int16_t tool, POINT from, POINT to, const std::vector<StepInput>& after = {}) {
        g_App.currentToolId = tool;
        steps_.Script(after);
        ScriptReadings({{(from.x + to.x) / 2, (from.y + to.y) / 2}, to}, to);
        HDC dc = GetDC(view_);
        RunToolDrag(dc, view_, from.x, from.y);
        ReleaseDC(view_, dc);
        EXPECT_FALSE(steps_.RanOut());
    }
    // Keeps the layer's own order. The tests take the last entry as the newest shape, so they
    // depend on new objects being added at the end of the list.
    std::vector<PlanObject*> Objects() const {
        std::vector<PlanObject*> found;
        for (PlanObject* obj = doc_.activeLayer->FirstObject; obj; obj = obj->Next) {
            found.push_back(obj);
        }
        return found;
    }
    static std::vector<std::array<float, 2>> Points(const PlanObject* obj) {
        std::vector<std::array<float, 2>> points;
        for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
            points.push_back({p->X, p->Y});
        }
        return points;
    }

    ToolStepScript steps_;
};

// The tool is given by number, and automatic dimensions are switched off first because Option is
// expected to be 0. The points are compared exactly, without a tolerance.
TEST_F(DrawingToolsTest, ALineDragSavesAHairlineDetailLine) {
    doc_.settings->ObjectAutoDimensions = 0;
    Use(7702, {100, 100}, {300, 100});
    auto objects = Objects();
    ASSERT_EQ(1u, objects.size());
    const PlanObject* line = objects[0];
    EXPECT_EQ(ObjectKind::DetailObject, line->Kind);
    EXPECT_EQ(6, line->Subkind);
    EXPECT_FALSE(line->Closed);
    EXPECT_EQ(0, line->Option);
    EXPECT_FLOAT_EQ(-1.0f, line->LineWidth);
    const std::vector<std::array<float, 2>> expected = {{100, 100}, {300, 100}};
    EXPECT_EQ(expected, Points(line));
    EXPECT_EQ("Line Tool", LastUndoCaption());

    // From its centre, on the line button of another pane.
    g_DrawingMethods.lineFromCentre = 1;
    // The press is now the middle: 2 * 200 - 260 = 140, so the line runs from (140, 200) to the
    // release. This button leaves a single blank as its undo caption, not the tool's name.
    Use(7141, {200, 200}, {260, 200});
    // Read again, since the earlier vector was filled before this second line existed.
    objects = Objects();
    ASSERT_EQ(2u, objects.size());
    const std::vector<std::array<float, 2>> mirrored = {{140, 200}, {260, 200}};
    EXPECT_EQ(mirrored, Points(objects[1]));
    EXPECT_EQ(" ", LastUndoCaption());
}

TEST_F(DrawingToolsTest, ADragUnderTwentyMakesNoLineArcOrMultigon) {
    for (int16_t tool : {kLineTool, kArcTool, kMultigonTool}) {
        const int undoSteps = UndoSteps();
        // 13 across and 13 down is a drag of about 18.4, just below the limit of 20. The undo
        // count must stay put as well, so a dropped drag leaves no empty step behind.
        Use(tool, {100, 100}, {113, 113});
        EXPECT_TRUE(Objects().empty()) << tool;
        EXPECT_EQ(undoSteps, UndoSteps()) << tool;
    }
}

TEST_F(DrawingToolsTest, AMultigonHasAVertexOnTheDragAtTheDragDistance) {
    // Set explicitly because the tool takes its number of sides from the design settings.
    doc_.settings->MultigonSides = 6;
    // Along a 5-degree step, which the multigon's snapping keeps.
    Use(7706, {200, 200}, {300, 200});
    const auto objects = Objects();
    ASSERT_EQ(1u, objects.size());
    const PlanObject* m = objects[0];
    EXPECT_EQ(ObjectKind::DetailObject, m->Kind);
    EXPECT_EQ(4, m->Subkind);
    EXPECT_TRUE(m->Closed);
    const auto points = Points(m);
    // Six points for six sides: the closed outline does not repeat its first point at the end.
    ASSERT_EQ(6u, points.size());
    // Counts the vertices that coincide with the release. Exactly one is expected, while the loop
    // also holds all six to a distance of 100 from the press, which is the centre.
    int onDrag = 0;
    for (const auto& p : points) {
        EXPECT_NEAR(100.0f, std::hypot(p[0] - 200.0f, p[1] - 200.0f), 0.01f);
        onDrag += std::fabs(p[0] - 300.0f) < 0.01f && std::fabs(p[1] - 200.0f) < 0.01f;
    }
    EXPECT_EQ(1, onDrag);
    EXPECT_EQ("Multigon Tool", LastUndoCaption());
}

TEST_F(DrawingToolsTest, AnArcRunsFromThePressToTheReleaseAndShiftInvertsItsRoundness) {
    // Shift flips arcEven for the drag, so the two cancel in the third row. An even arc takes its
    // height from its width: 120 across from y = 100 ends at 220, and 60 across in an upward drag
    // ends at 40. The end's x is the release's in every row.
    const struct {
        uint8_t even;
        bool shift;
        POINT to;
        float endY;   // where the arc ends: the release, or squared on its width
    } cases[] = {
        {0, false, {220, 160}, 160.0f}, {0, true, {220, 160}, 220.0f}, {1, true, {220, 160}, 160.0f},
        {1, false, {40, 60}, 40.0f},
    };
    for (const auto& c : cases) {
        g_ShapeToggles.shapes.arcEven = c.even;
        HoldKeys(c.shift, false);
        // The arcs of earlier rows stay on the layer, so the count is compared with the one before
        // this drag and the new arc is the last object.
        const size_t before = Objects().size();
        Use(7704, {100, 100}, c.to);
        const auto objects = Objects();
        ASSERT_EQ(before + 1, objects.size());
        const PlanObject* arc = objects.back();
        EXPECT_EQ(5, arc->Subkind);
        EXPECT_FALSE(arc->Closed);
        EXPECT_EQ(1, DetailShapeFlags(arc) & 1) << "no automatic dimensions";
        const auto points = Points(arc);
        ASSERT_GE(points.size(), 2u);
        EXPECT_NEAR(100.0f, points.front()[0], 0.05f);
        EXPECT_NEAR(100.0f, points.front()[1], 0.05f);
        EXPECT_NEAR((float)c.to.x, points.back()[0], 0.05f);
        EXPECT_NEAR(c.endY, points.back()[1], 0.05f) << (int)c.even << c.shift;
    }
    EXPECT_EQ("Arc Tool", LastUndoCaption());
}

TEST_F(DrawingToolsTest, PolygonsAndCurvesAreEnteredClosedOrOpenByTheirMethod) {
    const struct {
        int16_t tool;
        uint8_t closedMethod;
        int32_t subkind;
    } cases[] = {{kPolygonTool, 1, 3}, {kPolygonTool, 0, 3}, {kCurveTool, 0, 7}};
    doc_.settings->ObjectAutoDimensions = 0;
    for (const auto& c : cases) {
        // Both flags get the same value, so the row need not say which of them its tool reads.
        g_DrawingMethods.polygonClosed = g_DrawingMethods.curveClosed = c.closedMethod;
        const size_t before = Objects().size();
        // The first press and release are at one point, and the two left clicks add the others.
        // The right click ends the shape on the spot of the last click and adds nothing, which is
        // why three points are expected below.
        Use(c.tool, {100, 100}, {100, 100},
            {{200, 100, WM_LBUTTONDOWN, 0}, {200, 200, WM_LBUTTONDOWN, 0}, {200, 200, WM_RBUTTONDOWN, 0}});
        const auto objects = Objects();
        ASSERT_EQ(before + 1, objects.size()) << c.tool;
        const PlanObject* shape = objects.back();
        EXPECT_EQ(ObjectKind::DetailObject, shape->Kind);
        EXPECT_EQ(c.subkind, shape->Subkind);
        EXPECT_EQ(c.closedMethod, shape->Closed) << c.tool;
        if (!c.closedMethod) {
            EXPECT_EQ(0, shape->Option);
        }
        // Bit 0 is expected on the curve but not on the polygons, although automatic dimensions
        // are off for all of them.
        EXPECT_EQ(c.subkind == 7 ? 1 : 0, DetailShapeFlags(shape) & 1) << c.tool;
        EXPECT_EQ(3u, Points(shape).size()) << c.tool;
    }
    EXPECT_EQ("Curve Tool", LastUndoCaption());
}

TEST_F(DrawingToolsTest, TheTopographyToolDrawsItsArcAsAContour) {
    // The topography tool has its own id and takes the shape to draw from this field. The drag is
    // that of the first arc case, but the result must be a Topography object, open and with Option
    // 0.
    g_ToolPress.topographyShapeTool = kArcTool;
    Use(7511, {100, 100}, {220, 160});
    const auto objects = Objects();
    ASSERT_EQ(1u, objects.size());
    EXPECT_EQ(ObjectKind::Topography, objects[0]->Kind);
    EXPECT_FALSE(objects[0]->Closed);
    EXPECT_EQ(0, objects[0]->Option);
}

} // namespace
