// The tool phases and the dispatcher: which handler each tool reaches, when a drag sample reaches
// it, the Resize tool for handle presses, the drag loop's readings and its undo step.
#include <gtest/gtest.h>

#include <string>

#include "../press_fixture.h"
#include "core/app/app_state.h"
#include "core/app/deck_drawing.h"
#include "core/edits/selection.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/records/document.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "plan/tools/tool_dispatch.h"
#include "plan/tools/tool_drag.h"
#include "plan/tools/tool_modifiers.h"
#include "plan/tools/tool_track.h"
#include "plan/view/plan_scrolling.h"
#include "plan/view/plan_view_state.h"

namespace {

class ToolDispatchTest : public PressTest {
public:
    // Runs one phase of the current tool at the window point (x, y) as the drag loop would.
    void Dispatch(int16_t phase) { DispatchToolPhase(10, 20, 10.0f, 0.0f, 20.0f, phase); }
};

TEST_F(ToolDispatchTest, EachToolReachesItsHandler) {
    const struct {
        int16_t tool;
        bool hit;
        int16_t subTool;       // the Topography or Deck tools' shape, or the library category of 7310
        const char* handler;   // null: no handler
        int16_t toolArgument;  // the tool id the handler receives, when it takes one
    } cases[] = {
        {kSelectObjectsTool, false, 0, "MarqueeSelectTool", 0},
        {kRotateTool, false, 0, "MarqueeSelectTool", 0},
        {kDimensionWallTool, false, 0, nullptr, 0},     {kAnimationPathTool, false, 0, "RecordedTool", 0},
        {kBayWallTool, false, 0, nullptr, 0},
        {kCasedOpeningTool, false, 0, nullptr, 0},                 {kReceptacle110Tool, false, 0, nullptr, 0},
        {kSmokeDetectorTool, false, 0, nullptr, 0},
        {kTripleSinkTool, false, 0, nullptr, 0},
        {kIrrigationControlPanelTool, false, 0, nullptr, 0},
        {kAccessoryTool, false, 0, nullptr, 0},                 {kBaseboardHeaterTool, false, 0, nullptr, 0},
        {kDeckTool, false, kCurveTool, nullptr, 0},
        {kDeckWithoutRailingTool, false, kLineTool, nullptr, 0},             {kSlopeLotTool, false, 0, nullptr, 0},
        {kFilletTool, true, 0, nullptr, 0},                 {kChamferTool, false, 0, "MarqueeSelectTool", 0},
        {kWalkThroughTool, false, 0, nullptr, 0},
    };
    // The marquee from the press at the origin to the dispatched point encloses this shape.
    PlanObject* enclosed = DetailRectangle(3, 3, 8, 18);
    for (const auto& c : cases) {
        calls.clear();
        SetSelectionOnFloors(doc_.firstLayer, kDeselectObjects, 0);
        g_ToolTrack.pressPoint[0] = g_ToolTrack.pressPoint[1] = g_ToolTrack.pressPoint[2] = 0.0f;
        g_App.currentToolId = c.tool;
        g_PressHit = HitRecord{};
        g_PressHit.hit = c.hit ? 1 : 0;
        g_ToolPress.topographyShapeTool = c.subTool;
        g_DeckDrawing.method = c.subTool;
        g_App.libraryCategory = c.subTool;
        g_PlanView.mouseCaptured = 1;
        Dispatch(3);
        if (c.handler && std::string(c.handler) == "MarqueeSelectTool") {
            EXPECT_TRUE(IsObjectSelected(enclosed)) << c.tool;
            EXPECT_EQ(0, g_PlanView.mouseCaptured) << c.tool;
            continue;
        }
        if (!c.handler) {
            // A tool without a stand-in handler (none, or its own work, tested with it) only gives up
            // the capture at the release; a sub-tool without one not even that.
            EXPECT_TRUE(calls.empty()) << c.tool;
            EXPECT_EQ(c.subTool == 0 ? 0 : 1, g_PlanView.mouseCaptured) << c.tool;
            continue;
        }
        const auto reached = CallsOf(c.handler);
        ASSERT_EQ(1u, reached.size()) << c.tool << " " << c.handler;
        EXPECT_EQ(3, reached[0].handler.phase) << c.tool;
        EXPECT_EQ(c.toolArgument, reached[0].handler.toolId) << c.tool;
    }
    g_DeckDrawing.method = kPolygonTool;
    // A press that hit something goes to the Select tool's own drag, never to the marquee.
    for (int16_t tool : {200, 216}) {
        calls.clear();
        g_App.currentToolId = tool;
        g_PressHit = HitRecord{};
        g_PressHit.hit = 1;
        g_App.dragRedrawActive = 0;
        Dispatch(2);
        EXPECT_EQ(1, g_App.dragRedrawActive) << tool;
        SetSelectionOnFloors(doc_.firstLayer, kDeselectObjects, 0);
        Dispatch(3);
        EXPECT_FALSE(IsObjectSelected(enclosed)) << tool;
    }
    g_App.dragRedrawActive = 0;
    // The drag roofs tell their roof shape.
    g_App.currentToolId = kShedRoofTool;
    Dispatch(1);
    EXPECT_EQ(7, g_ToolPress.dragRoofShape);
    g_App.currentToolId = kHipRoofTool;
    Dispatch(1);
    EXPECT_EQ(1, g_ToolPress.dragRoofShape);
}

TEST_F(ToolDispatchTest, AHandlePressResizesUnlessTheObjectOnlyMoves) {
    const struct {
        int16_t kind;
        int32_t subkind;
        int16_t memberKind;   // a group's first member (0: no group)
        int32_t addonId;
        int16_t expected;
    } cases[] = {
        {ObjectKind::Polygon, 0, 0, 0, 215},
        {ObjectKind::Plant, 0, 0, 0, 200},
        {ObjectKind::Line, 0, 0, 0, 200},
        {ObjectKind::FoundationPier, 0, 0, 0, 200},
        {ObjectKind::Group, 0, ObjectKind::Polygon, 0, 215},
        {ObjectKind::Group, 0, ObjectKind::Plant, 0, 200},
        {ObjectKind::Group, 194, ObjectKind::Polygon, 0, 200},   // an imported mesh is one piece
        {ObjectKind::Group, 136, ObjectKind::Polygon, 0, 200},   // a cabinet group too
        {ObjectKind::Group, 0, ObjectKind::Polygon, 117, 200},   // an add-on's group only moves
        {ObjectKind::Polygon, 89, 0, 0, 200},
    };
    g_App.currentToolId = kSelectObjectsTool;
    for (const auto& c : cases) {
        PlanObject* obj = Outline(c.kind, true, {{0, 0, 0}, {50, 0, 0}, {50, 0, 50}});
        obj->Subkind = c.subkind;
        obj->GroupCode = c.addonId;
        if (c.memberKind) {
            Member(obj, c.memberKind, true, {{0, 0, 0}, {50, 0, 0}, {50, 0, 50}});
        }
        g_PressHit = HitRecord{};
        g_PressHit.hit = 1;
        g_PressHit.onHandle = 1;
        g_PressHit.object = obj;
        EXPECT_EQ(c.expected, EffectiveToolId(200)) << c.kind << "/" << c.subkind << "/" << c.memberKind;
        g_PressHit.onHandle = 0;
        EXPECT_EQ(200, EffectiveToolId(200));
    }
    // A roof's point dragged with the Select tool reshapes the roof through the Resize tool; the
    // Rotate tool rotates it.
    PlanObject* roof = Outline(ObjectKind::Roof, true, {{0, 0, 0}, {50, 0, 0}, {50, 0, 50}});
    g_PressHit = HitRecord{};
    g_PressHit.hit = g_PressHit.onPoint = 1;
    g_PressHit.point = roof->FirstPoint;
    g_PressHit.object = roof;
    EXPECT_EQ(215, EffectiveToolId(200));
    EXPECT_EQ(215, EffectiveToolId(201));
    EXPECT_EQ(202, EffectiveToolId(202));
    // Neither phase reaches the Select tool's move, which would raise the drag-redraw flag.
    g_App.dragRedrawActive = 0;
    g_App.currentToolId = kRotateTool;
    Dispatch(2);
    g_App.currentToolId = kSelectObjectsTool;
    Dispatch(2);
    EXPECT_EQ(0, g_App.dragRedrawActive);
}

TEST_F(ToolDispatchTest, ADragSampleCountsOnlyWhenSomethingChanged) {
    g_App.currentToolId = kAnimationPathTool;
    const char* handler = "RecordedTool";
    ToolMouseDown(100, 100);
    ASSERT_EQ(1, CountOf(handler));
    // At rest: no handler call, whatever the loop reads.
    ToolMouseDrag(100, 100, 100, 100);
    EXPECT_EQ(1, CountOf(handler));
    EXPECT_EQ(1, g_App.toolDragging);
    // Moved: the handler runs with the new point.
    ToolMouseDrag(130, 90, 100, 100);
    ASSERT_EQ(2, CountOf(handler));
    EXPECT_FLOAT_EQ(130.0f, CallsOf(handler)[1].handler.x);
    EXPECT_EQ(1, g_ToolTrack.moved);
    // Shift held while the mouse rests reaches no handler when it does not move the point.
    HoldKeys(true, false);
    g_ToolTrack.previousModifiers = g_ToolModifiers;
    ToolMouseDrag(130, 90, 130, 90);
    g_ToolTrack.previousModifiers = g_ToolModifiers;
    ToolMouseDrag(130, 90, 130, 90);
    EXPECT_EQ(2, CountOf(handler));
    HoldKeys(false, false);
    // A sample after one that scrolled the view counts although the point stayed.
    g_ToolTrack.autoScrolled = 1;
    g_ToolTrack.previousModifiers = g_ToolModifiers;
    ToolMouseDrag(130, 90, 130, 90);
    EXPECT_EQ(3, CountOf(handler));
    EXPECT_EQ(0, g_ToolTrack.autoScrolled);
    // The release works on the last point seen with the button held.
    ToolMouseUp(400, 300, 140, 95);
    const auto released = CallsOf(handler).back();
    EXPECT_EQ(3, released.handler.phase);
    EXPECT_FLOAT_EQ(140.0f, released.handler.x);
    EXPECT_EQ(140, g_ToolTrack.releaseWindowPoint[0]);
    EXPECT_FLOAT_EQ(140.0f, g_ToolTrack.endPoint[0]);
    EXPECT_FLOAT_EQ(95.0f, g_ToolTrack.currentPoint[2]) << "the current point takes the release's place";
}

TEST_F(ToolDispatchTest, PressingShiftAtRestCountsWhenItSquaresTheRectangle) {
    g_App.currentToolId = kRectangleTool;
    ToolMouseDown(100, 100);
    ToolMouseDrag(200, 150, 100, 100);
    EXPECT_FLOAT_EQ(150.0f, g_ToolTrack.currentPoint[2]);
    HoldKeys(true, false);
    g_ToolTrack.previousModifiers = g_ToolModifiers;
    ToolMouseDrag(200, 150, 200, 150);
    EXPECT_FLOAT_EQ(200.0f, g_ToolTrack.currentPoint[2]) << "the square measured on the width";
}

TEST_F(ToolDispatchTest, TheDragLoopReadsUntilTheButtonGoesUp) {
    g_App.currentToolId = kAnimationPathTool;
    ScriptReadings({{110, 100}, {110, 100}, {120, 105}, {130, 110}}, {300, 300});
    HDC dc = GetDC(view_);
    RunToolDrag(dc, view_, 100, 100);
    const auto phases = CallsOf("RecordedTool");
    ASSERT_EQ(5u, phases.size()) << "press, three samples that moved, release";
    const float xs[] = {100, 110, 120, 130, 130};
    for (size_t i = 0; i < phases.size(); ++i) {
        EXPECT_FLOAT_EQ(xs[i], phases[i].handler.x) << i;
    }
    EXPECT_EQ(3, phases.back().handler.phase);
    EXPECT_EQ(0, g_App.toolDragging);
    EXPECT_EQ(0, g_DragLoopActive);
    EXPECT_EQ("Animation Tool", LastUndoCaption());

    // A button that never goes up ends at the time limit.
    SetDragReader([](HWND) { return DragReading{true, 50, 50}; });
    SetPlanDragTimeLimit(200);
    const DWORD started = GetTickCount();
    RunToolDrag(dc, view_, 40, 40);
    EXPECT_LT(GetTickCount() - started, 2000u);
    ReleaseDC(view_, dc);
}

TEST_F(ToolDispatchTest, TheCaptionsOfTheTools) {
    const struct {
        int16_t tool;
        const char* caption;
    } cases[] = {
        {kSelectObjectsTool, "Move/Resize"},
        {kTextTool, "Multi-Line Text Tool"},
        {kZeroOffsetDimensionTool, "Dimension Tool"},
        {kResizeTool, "Resize"},
        {kWallToolNoSnap, "Wall Tool"},
        {kSpecialReceptacle110Tool, "110v Receptacle Tool"},
        {kDormerCutoutTool, "Dormer Cutout"},
        {kSkylightTool, "Skylight"},
        {kGroundFillTool, "Ground Fill Region Tool"},
        {kTopographyTool, "Curved Topography Tool"},
        {kRectangleTool, "Rectangle Tool"},
        {kCircleTool, "Circle/Oval Tool"},
        {kFramingColumnTool, "Framing Column Tool"},
        {kZoomTool, nullptr},
        {214, nullptr},
        {kWorkshopObjectTool, nullptr},
        {7514, nullptr},
        {kDeckWallTraceTool, nullptr},
        {150, nullptr},
        {kFindAppliedTool, nullptr},
    };
    for (const auto& c : cases) {
        const char* caption = ToolUndoCaption(c.tool);
        if (c.caption) {
            ASSERT_NE(nullptr, caption) << c.tool;
            EXPECT_STREQ(c.caption, caption) << c.tool;
        } else {
            EXPECT_EQ(nullptr, caption) << c.tool;
        }
    }
    // The corner tools store their step only when a corner was made; the select family only
    // when the press hit something.
    g_PressHit = HitRecord{};
    StoreToolUndoStep(202);
    StoreToolUndoStep(7912);
    EXPECT_EQ(0, UndoSteps());
    g_ToolPress.filletApplied = 1;
    StoreToolUndoStep(7911);
    EXPECT_EQ("Inverted Fillet Tool", LastUndoCaption());
    g_PressHit.hit = 1;
    StoreToolUndoStep(202);
    EXPECT_EQ("Rotate", LastUndoCaption());
}

TEST_F(ToolDispatchTest, AConstraintKeyCountsWhenItDiffersFromThePress) {
    const struct {
        uint16_t recorded;
        bool shift, ctrl;
        bool changed;
    } cases[] = {
        {0, false, false, false},
        {kShiftModifier, true, false, false},
        {kShiftModifier | kCtrlModifier, true, true, false},
        {0, true, false, true},
        {kShiftModifier, false, false, true},
        {0, false, true, true},
        {kCtrlModifier, true, true, true},
    };
    for (const auto& c : cases) {
        g_ToolModifiers = c.recorded;
        HoldKeys(c.shift, c.ctrl);
        EXPECT_EQ(c.changed, GetConstraintKeyState()) << c.recorded << " " << c.shift << c.ctrl;
    }
}

TEST_F(ToolDispatchTest, AnInvertedFilletLastsOnePress) {
    // A press on nothing draws the marquee, which takes the shape it encloses at the release.
    PlanObject* enclosed = DetailRectangle(3, 3, 8, 18);
    g_ToolTrack.pressPoint[0] = g_ToolTrack.pressPoint[1] = g_ToolTrack.pressPoint[2] = 0.0f;
    g_App.currentToolId = kInvertedFilletTool;
    g_PressHit = HitRecord{};
    Dispatch(1);
    EXPECT_EQ(1, g_ToolPress.invertedFillet);
    Dispatch(3);
    EXPECT_EQ(0, g_ToolPress.invertedFillet);
    EXPECT_TRUE(IsObjectSelected(enclosed));
}

} // namespace
