// The Freehand Roof, Foundation Perimeter and Fill Region tools in the running program under real
// mouse input (xdotool), and the Select tool turning a freehand roof's slope arrow: outlines clicked
// out corner by corner to a right click, an oval dragged, the arrow dragged round its roof; each
// result saved and read back. Each action is bounded by a time-out.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "building/panels/panel_ids.h"
#include "building/panels/property_panel.h"
#include "core/app/app_state.h"
#include "core/edits/selection.h"
#include "core/ids/command_ids.h"
#include "core/ids/object_kinds.h"
#include "core/ids/object_subkinds.h"
#include "core/ids/tool_ids.h"
#include "core/needs/needs_panels.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/object_lookups.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "plan_run_test.h"
#include "support/message_box_script.h"
#include "support/test_windows.h"
#include "tool_test_support.h"

namespace {

// The outline the closed tools are given: A, B, C, D clockwise on the screen.
const float kCorners[4][2] = {{120, 120}, {360, 120}, {360, 312}, {120, 312}};

class PointEntryToolsRunTest : public PlanRunTest {
protected:
    void SetUp() override {
        PlanRunTest::SetUp();
        g_App.currentDocument->settings->PlanZoom = 1.0f;
    }
    // Clicks at the first `count` corners, then a right click that ends the outline.
    bool ClickCornersThenRightClick(int count) {
        std::string steps;
        for (int i = 0; i < count; i++) {
            steps += "sleep 0.6 mousemove " + At(Screen(kCorners[i][0], kCorners[i][1])) + " sleep 0.3 click 1 ";
        }
        return RunXdotoolToTheEnd(steps + "sleep 0.6 click 3");
    }
    static int ObjectsOfKind(const Layer* floor, int16_t kind) {
        int n = 0;
        for (const PlanObject* obj = floor ? floor->FirstObject : nullptr; obj; obj = obj->Next) {
            n += obj->Kind == kind;
        }
        return n;
    }
};

void ExpectFreehandRoof(const PlanObject* roof, float pitch) {
    ASSERT_NE(nullptr, roof);
    EXPECT_EQ(4, roof->PointCount);
    EXPECT_EQ(1, roof->Closed);
    EXPECT_EQ(16, roof->PlanBits);
    EXPECT_FLOAT_EQ(pitch, roof->LineWidth);
    int corner = 0;
    for (const PathPoint* p = roof->FirstPoint; p && corner < 4; p = p->Next, corner++) {
        EXPECT_NEAR(kCorners[corner][0], p->X, 0.5f) << "corner " << corner;
        EXPECT_NEAR(kCorners[corner][1], p->Y, 0.5f) << "corner " << corner;
    }
    EXPECT_NE(nullptr, FindSlopeArrowChild(roof));
}

// A freehand roof clicked out in the Roofing plan is one undo step with its plane and slope arrow;
// the arrow's tail dragged due east of the roof's middle turns the slope there (0 degrees, from
// 270), in one step of its own.
TEST_F(PointEntryToolsRunTest, AFreehandRoofIsClickedOutAndItsSlopeArrowTurnedByADrag) {
    const float pitch = g_App.currentDocument->settings->RoofPitch;
    Command(IDM_DESIGN_WORK_ON_PLAN_ROOFING);
    PumpMessagesUntilIdle();
    ClickToolButton(kFreehandRoofTool);
    // The tool shows the freehand roof panel with the defaults it draws with.
    HWND panel = PropertyPanelWindow();
    ASSERT_NE(nullptr, panel);
    EXPECT_EQ(ObjectKind::FreehandRoof, (int)GetWindowLongPtrA(panel, DWLP_USER));
    EXPECT_EQ(BST_CHECKED, IsDlgButtonChecked(panel, IDC_ROOF_BASE));
    SaveScreenshot(panel, "freehand_roof_panel");
    ASSERT_TRUE(ClickCornersThenRightClick(4));
    PlanObject* roof = const_cast<PlanObject*>(FirstOfKind(Floor(), ObjectKind::FreehandRoof));
    ExpectFreehandRoof(roof, pitch);
    ASSERT_NE(nullptr, roof);
    EXPECT_FLOAT_EQ(270.0f, roof->Params[0]);
    EXPECT_EQ("Freehand Roof Tool", LastStepCaption());
    SaveScreenshot(view_, "freehand_roof_clicked_out");

    // With the Select tool the arrow's tail is clicked, which selects it, then dragged.
    Use(kSelectObjectsTool);
    SetSelectionOnFloors(g_App.currentDocument->firstLayer, kDeselectObjects, 1);
    RedrawDesignViews();
    PumpMessagesUntilIdle();
    PlanObject* arrow = FindSlopeArrowChild(roof);
    ASSERT_NE(nullptr, arrow);
    const PathPoint* tail = arrow->FirstPoint;
    ASSERT_TRUE(Click(Screen(tail->X, tail->Y)));
    ASSERT_TRUE(tail->Selected) << "the click took the arrow";
    // The roof's middle: the arrow turns about it.
    const float cx = (kCorners[0][0] + kCorners[1][0]) / 2, cy = (kCorners[0][1] + kCorners[2][1]) / 2;
    ASSERT_TRUE(DragOncePressIsTaken(Screen(tail->X, tail->Y), Screen(cx + 100.0f, cy)));
    EXPECT_NEAR(0.0f, std::remainder(roof->Params[0], 360.0f), 0.01f);
    arrow = FindSlopeArrowChild(roof);
    ASSERT_NE(nullptr, arrow);
    EXPECT_NEAR(arrow->FirstPoint->Y, arrow->FirstPoint->Next->Y, 0.01f) << "the arrow lies east-west";
    EXPECT_NE("Freehand Roof Tool", LastStepCaption()) << "the turn is a step of its own";
    SaveScreenshot(view_, "freehand_roof_slope_turned");

    CheckSavedFloor("FreehandRoof.QRO", [pitch](const Layer* floor) {
        const PlanObject* saved = FirstOfKind(floor, ObjectKind::FreehandRoof);
        ExpectFreehandRoof(saved, pitch);
        if (saved) {
            EXPECT_NEAR(0.0f, std::remainder(saved->Params[0], 360.0f), 0.01f);
        }
    });
}

// The Foundation Perimeter tool has no button of its own (the Foundation plan's pane offers the
// beam, pier, strand and slope tools): made current, it takes four corners as one closed exterior
// wall of the Foundation plan lying inside them; two corners are explained and make nothing.
TEST_F(PointEntryToolsRunTest, AFoundationPerimeterIsClickedOutAndTwoCornersAreExplained) {
    Command(IDM_DESIGN_WORK_ON_PLAN_FOUNDATION);
    PumpMessagesUntilIdle();
    Use(kFoundationPerimeterTool);
    {
        MessageBoxScript boxes;
        boxes.AnswerAllWith(IDOK);
        ASSERT_TRUE(ClickCornersThenRightClick(2));
        ASSERT_EQ(1u, boxes.Shown().size());
        EXPECT_EQ(0u, boxes.Shown()[0].text.find("The Foundation Perimeter tool is used to define the entire perimeter"));
    }
    EXPECT_EQ(0, ObjectsOfKind(Floor(), ObjectKind::Wall));

    Use(kFoundationPerimeterTool);
    ASSERT_TRUE(ClickCornersThenRightClick(4));
    const auto expectPerimeter = [](const PlanObject* wall) {
        ASSERT_NE(nullptr, wall);
        EXPECT_EQ(kSubkindExteriorWall, wall->Subkind);
        EXPECT_EQ(1, wall->PlanBits);
        EXPECT_EQ(1, wall->Closed);
        ASSERT_EQ(4, wall->PointCount);
        // Every corner half a wall inside the clicked one.
        for (const PathPoint* p = wall->FirstPoint; p; p = p->Next) {
            EXPECT_GT(p->X, kCorners[0][0]);
            EXPECT_LT(p->X, kCorners[1][0]);
            EXPECT_GT(p->Y, kCorners[0][1]);
            EXPECT_LT(p->Y, kCorners[2][1]);
        }
    };
    expectPerimeter(FirstOfKind(Floor(), ObjectKind::Wall));
    EXPECT_EQ("Foundation Perimeter Tool", LastStepCaption());
    SaveScreenshot(view_, "foundation_perimeter_clicked_out");
    CheckSavedFloor("Perimeter.QRO",
                    [&](const Layer* floor) { expectPerimeter(FirstOfKind(floor, ObjectKind::Wall)); });
}

// The Fill button of the Landscape plan: an oval dragged from corner to corner becomes a closed
// fill region of that plan, 3 above the ground.
TEST_F(PointEntryToolsRunTest, AnOvalDraggedWithTheFillToolBecomesAFillRegion) {
    Command(IDM_DESIGN_WORK_ON_PLAN_LANDSCAPE);
    PumpMessagesUntilIdle();
    ClickToolButton(kFillRegionTool);
    ASSERT_TRUE(Drag(Screen(kCorners[0][0], kCorners[0][1]), Screen(kCorners[2][0], kCorners[2][1])));
    const auto expectRegion = [](const PlanObject* region) {
        ASSERT_NE(nullptr, region);
        EXPECT_EQ(1, region->Closed);
        EXPECT_EQ(128, region->PlanBits);
        EXPECT_GE(region->PointCount, 4);
        float left = 1e9f, right = -1e9f;
        for (const PathPoint* p = region->FirstPoint; p; p = p->Next) {
            EXPECT_EQ(1115, p->Material);
            EXPECT_FLOAT_EQ(3.0f, p->Height);
            left = std::fmin(left, p->X);
            right = std::fmax(right, p->X);
        }
        EXPECT_GT(right - left, 200.0f) << "the oval spans the drag";
    };
    expectRegion(FirstOfKind(Floor(), ObjectKind::FillRegion));
    EXPECT_EQ("Fill Tool", LastStepCaption());
    SaveScreenshot(view_, "fill_region_dragged");
    CheckSavedFloor("FillRegion.QRO",
                    [&](const Layer* floor) { expectRegion(FirstOfKind(floor, ObjectKind::FillRegion)); });
}

} // namespace
