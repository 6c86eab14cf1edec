// The roof tools used as a person does: a press in the plan view's window, the drag the loop
// reads, the release, through the press routing and the tool dispatcher; what they make, the
// undo steps they store, and the Select tool a click gives back.
#include <gtest/gtest.h>

#include <vector>

#include "../../press_fixture.h"
#include "core/app/app_state.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "plan/view/plan_view_state.h"
#include "shell/shell_windows.h"
#include "support/message_box_script.h"

namespace {

// The plan view in the roofing plan, with the Select tool's button to give back.
class RoofToolPressTest : public PressTest {
protected:
    void SetUp() override {
        PressTest::SetUp();
        doc_.settings->CurrentPlanBits = 16;
        doc_.settings->RoofPitch = 6.0f;
        doc_.settings->AutoDimensions = 0;
        for (uint8_t& soffit : doc_.settings->RoofToolSoffits) {
            soffit = 0;
        }
        AddToolButtons(7300);
    }
    // Pressed at `from`, dragged through the middle to `to` and let go there.
    void Drag(POINT from, POINT to) {
        ScriptReadings({{(from.x + to.x) / 2, (from.y + to.y) / 2}, to}, to);
        g_PlanView.mouseCaptured = 0;
        Press(from.x, from.y);
    }
    std::vector<PlanObject*> Objects(int16_t kind) {
        std::vector<PlanObject*> found;
        for (PlanObject* obj = Floor(0)->FirstObject; obj; obj = obj->Next) {
            if (obj->Kind == kind) {
                found.push_back(obj);
            }
        }
        return found;
    }

};

TEST_F(RoofToolPressTest, TheGableRoofToolDragsOutAClosedRoofAndAClickGivesSelectBack) {
    g_App.currentToolId = kGableRoofTool;
    Drag({100, 80}, {300, 180});
    std::vector<PlanObject*> roofs = Objects(ObjectKind::Roof);
    ASSERT_EQ(1u, roofs.size());
    const PlanObject* roof = roofs[0];
    EXPECT_EQ(1, roof->Closed);
    EXPECT_EQ(16, roof->PlanBits);
    EXPECT_EQ(2, roof->Material) << "the gable shape";
    EXPECT_FLOAT_EQ(6.0f, roof->LineWidth);
    ASSERT_EQ(4, roof->PointCount);
    const PathPoint* first = roof->FirstPoint;
    EXPECT_FLOAT_EQ(100.0f, first->X);
    EXPECT_FLOAT_EQ(80.0f, first->Y);
    EXPECT_FLOAT_EQ(300.0f, first->Next->X) << "the first edge runs along x, the long side";
    EXPECT_FLOAT_EQ(80.0f, first->Next->Y);
    EXPECT_EQ(1286, first->Material);
    EXPECT_EQ("Gable Roof Tool", LastUndoCaption());
    EXPECT_EQ(0, g_PlanView.mouseCaptured);
    EXPECT_EQ(200, g_App.currentToolId) << "the drag roof tools give Select back after a use";
    const int steps = UndoSteps();

    // 19 pixels: nothing is made, nothing stored, and the Select tool is current again.
    g_App.currentToolId = kGableRoofTool;
    g_Windows.currentToolButton = toolButton_;
    Drag({100, 250}, {119, 250});
    EXPECT_EQ(1u, Objects(ObjectKind::Roof).size());
    EXPECT_EQ(200, g_App.currentToolId);
    EXPECT_EQ(selectButton_, g_Windows.currentToolButton);
    EXPECT_EQ(steps, UndoSteps());
}

TEST_F(RoofToolPressTest, EachDragRoofToolMakesItsOwnShape) {
    const struct {
        int16_t tool, shape;
        const char* caption;
    } cases[] = {
        {kHipRoofTool, 1, "Hip Roof Tool"},
        {kHipGableRoofTool, 3, "Hip/Gable Roof Tool"},
        {kGableConnectorRoofTool, 4, "Gable Roof Connector Tool"},
        {kHipConnectorRoofTool, 5, "Hip Roof Connector Tool"},
        {kCrossConnectorRoofTool, 6, "Cross Roof Connector Tool"},
        {kShedRoofTool, 7, "Shed Roof Tool"},
    };
    // Side by side, far enough apart that no press snaps to the roof before.
    int32_t x = 20;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tool);
        g_App.currentToolId = c.tool;
        // Taller than wide: the first edge runs along y, from the release's y.
        Drag({x, 100}, {x + 40, 160});
        const PlanObject* roof = Objects(ObjectKind::Roof).back();
        EXPECT_EQ(c.shape, roof->Material);
        EXPECT_FLOAT_EQ((float)x, roof->FirstPoint->X);
        EXPECT_FLOAT_EQ(160.0f, roof->FirstPoint->Y);
        EXPECT_FLOAT_EQ(100.0f, roof->FirstPoint->Next->Y);
        EXPECT_EQ(c.caption, LastUndoCaption());
        x += 75;
    }
    EXPECT_EQ(6u, Objects(ObjectKind::Roof).size());
}

TEST_F(RoofToolPressTest, TheWallAssistToolsBuildASectionOutFromThePressedWallSegment) {
    PlanObject* wall = Outline(ObjectKind::Wall, false, {{100, 0, 50}, {300, 0, 50}});
    PathPoint* s = wall->FirstPoint;
    s->SegmentParams[0] = DisplayUnitsToPlan(96.0f, doc_.settings, false);
    const struct {
        int16_t tool;
        int32_t points;
        const char* caption;
    } cases[] = {
        {kFourPointRoofTool, 4, "Four-Point Freehand Roof Tool"},
        {kThreePointRoofTool, 3, "Three-Point Freehand Roof Tool"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tool);
        g_App.currentToolId = c.tool;
        HitSegment(wall, s, s->Next);
        Drag({200, 50}, {200, 150});
        const PlanObject* roof = Objects(ObjectKind::FreehandRoof).back();
        ASSERT_EQ(c.points, roof->PointCount);
        EXPECT_EQ(16, roof->PlanBits);
        // The far side (or the apex) lies as far out as the release.
        EXPECT_FLOAT_EQ(150.0f, roof->FirstPoint->Y);
        EXPECT_EQ(c.caption, LastUndoCaption());
        EXPECT_EQ(0, g_PlanView.mouseCaptured);
        EXPECT_EQ(c.tool, g_App.currentToolId) << "these tools stay current for the next section";
    }

    // Pressed on a roof outline: the message once, nothing made, nothing stored.
    PlanObject* roof = Objects(ObjectKind::FreehandRoof).back();
    MessageBoxScript boxes;
    boxes.AnswerAllWith(IDOK);
    const int steps = UndoSteps();
    g_App.currentToolId = kFourPointRoofTool;
    HitSegment(roof, roof->FirstPoint, roof->FirstPoint->Next);
    Drag({200, 150}, {200, 250});
    ASSERT_EQ(1u, boxes.Shown().size());
    EXPECT_EQ("Please click-and-drag outward on a wall segment, to create this roof section.", boxes.Shown()[0].text);
    EXPECT_EQ(2u, Objects(ObjectKind::FreehandRoof).size());
    EXPECT_EQ(steps, UndoSteps());

    // A drag of 19 pixels from the wall is a click: nothing, and Select even for a tool that stays.
    HitSegment(wall, s, s->Next);
    Drag({200, 50}, {200, 69});
    EXPECT_EQ(2u, Objects(ObjectKind::FreehandRoof).size());
    EXPECT_EQ(steps, UndoSteps());
    EXPECT_EQ(200, g_App.currentToolId);
}

} // namespace
