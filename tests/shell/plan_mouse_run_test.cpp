// The plan view of the running program under real mouse input (xdotool): clicks that select and
// deselect a filled detail rectangle, the glow while hovering over it, the Rectangle tool dragged
// across the plan with its undo step, and the line, multigon, dimension and text tools in the
// detail plan, saved and opened again. Each action is bounded by a time-out.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/app/app_state.h"
#include "core/edits/selection.h"
#include "core/geometry/object_bounds.h"
#include "core/ids/command_ids.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/needs/needs_plan_view.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/view/plan_zoom.h"
#include "io/undo_ring.h"
#include "plan/drawing/plan_primitives.h"
#include "plan_run_test.h"
#include "shell/shell_windows.h"
#include "shell/tool_buttons.h"
#include "shell/tool_catalogue.h"
#include "shell/tool_panes.h"
#include "support/test_windows.h"
#include "tool_test_support.h"

namespace {

constexpr WORD kUndo = IDM_EDIT_UNDO;
constexpr int16_t kRectangleToolId = kRectangleTool;

class PlanMouseRunTest : public PlanRunTest {};

TEST_F(PlanMouseRunTest, ClicksSelectAndDeselectAFilledRectangleThatGlowsUnderThePointer) {
    PlanObject* rect = AddRectangle(100.0f, 100.0f, 300.0f, 220.0f);
    const POINT inside = Screen(200.0f, 160.0f);

    // Hovering over it unselected: the glow's two blues.
    ASSERT_TRUE(RunXdotool("mousemove " + At(inside)));
    ASSERT_TRUE(PumpUntil([&] { return ViewShows(inside, 2, RGB(85, 217, 255)); }, 5000));
    POINT rim = Screen(200.0f, 100.0f);
    rim.y -= 3;
    EXPECT_TRUE(ViewShows(rim, 1, RGB(191, 241, 255)));
    SaveScreenshot(view_, "plan_hover_glow");

    // A click inside selects it, every point of it. (A design opened again starts with nothing
    // selected, so the selection is checked here, where the user sees it.)
    ASSERT_TRUE(Click(inside));
    EXPECT_TRUE(AllSelected(rect));
    SaveScreenshot(view_, "plan_rectangle_selected");

    // Shift and a click deselect it.
    ASSERT_TRUE(Click(inside, true));
    EXPECT_FALSE(IsObjectSelected(rect));
}

TEST_F(PlanMouseRunTest, AClickOnEmptyPlanDeselectsEverything) {
    PlanObject* a = AddRectangle(100.0f, 100.0f, 300.0f, 220.0f);
    PlanObject* b = AddRectangle(350.0f, 100.0f, 450.0f, 220.0f);
    SetObjectSelected(a, kSelectObjects, 0);
    SetObjectSelected(b, kSelectObjects, 0);
    ASSERT_TRUE(Click(Screen(600.0f, 450.0f)));
    EXPECT_FALSE(IsObjectSelected(a));
    EXPECT_FALSE(IsObjectSelected(b));
}

TEST_F(PlanMouseRunTest, TheRectangleToolDrawsARectangleThatUndoTakesAway) {
    HWND button = ToolButton(kRectangleToolId);
    ASSERT_NE(nullptr, button);
    SelectTool(ToolButtonOf(button), button, WM_LBUTTONDOWN, {0, 0});
    ASSERT_EQ(kRectangleToolId, g_App.currentToolId);
    const int before = CountObjects();
    const POINT from = Screen(100.0f, 100.0f);

    ASSERT_TRUE(Drag(from, 200, 120));
    ASSERT_EQ(before + 1, CountObjects());
    PlanObject* made = Floor()->FirstObject;
    while (made->Next) {
        made = made->Next;
    }
    EXPECT_EQ(ObjectKind::DetailObject, made->Kind);
    EXPECT_EQ(1, made->Subkind);
    EXPECT_TRUE(made->Closed);
    EXPECT_EQ(4, made->PointCount);
    // 200 by 120 pixels of the view, in plan units, each side to within one grid step.
    const float zoom = ScaleFloatByPrintScale(1.0f);
    const float width = std::fabs(made->FirstPoint->X - made->FirstPoint->Next->Next->X);
    const float depth = std::fabs(made->FirstPoint->Y - made->FirstPoint->Next->Y);
    const float step = 2.0f * 12.0f;
    EXPECT_NEAR(200.0f / zoom, width, step);
    EXPECT_NEAR(120.0f / zoom, depth, step);
    EXPECT_EQ("Rectangle Tool", LastStepCaption());
    CheckSavedDetailShape("Rectangle.QRO", [](const PlanObject* saved) {
        ASSERT_NE(nullptr, saved);
        EXPECT_EQ(1, saved->Subkind);
        EXPECT_TRUE(saved->Closed);
        EXPECT_EQ(4, saved->PointCount);
    });

    // A drag of 10 pixels makes nothing and leaves the undo steps as they were.
    if (g_App.currentToolId != kRectangleToolId) {
        SelectTool(ToolButtonOf(button), button, WM_LBUTTONDOWN, {0, 0});
    }
    ASSERT_TRUE(Drag(Screen(400.0f, 300.0f), 10, 0));
    EXPECT_EQ(before + 1, CountObjects());
    EXPECT_EQ("Rectangle Tool", LastStepCaption());

    SaveScreenshot(view_, "plan_rectangle_tool");
    Command(kUndo);
    EXPECT_EQ(before, CountObjects());
}

TEST_F(PlanMouseRunTest, DraggingTheSelectedRectangleMovesItAndUndoPutsItBack) {
    PlanObject* rect = AddRectangle(100.0f, 100.0f, 300.0f, 220.0f);
    // The design with the rectangle is the state undo goes back to.
    StoreUndoState("Rectangle Tool");
    ASSERT_TRUE(Click(Screen(200.0f, 160.0f)));
    ASSERT_TRUE(AllSelected(rect));
    const float left = rect->FirstPoint->Next->Next->X, top = rect->FirstPoint->Next->Y;

    ASSERT_TRUE(Drag(Screen(200.0f, 160.0f), 120, 0));
    const float zoom = ScaleFloatByPrintScale(1.0f);
    const float step = 2.0f * 12.0f;
    EXPECT_NEAR(left + 120.0f / zoom, rect->FirstPoint->Next->Next->X, step);
    EXPECT_FLOAT_EQ(top, rect->FirstPoint->Next->Y);
    EXPECT_EQ("Move/Resize", LastStepCaption());
    SaveScreenshot(view_, "plan_rectangle_moved");

    Command(kUndo);
    // Undo puts back a copy of the design as it stood: find the rectangle again.
    PlanObject* back = Floor()->FirstObject;
    while (back && back->Kind != ObjectKind::DetailObject) {
        back = back->Next;
    }
    ASSERT_NE(nullptr, back);
    EXPECT_FLOAT_EQ(left, back->FirstPoint->Next->Next->X);
}

// Types "Kitchen" into the text editor the Text tool opens and presses OK.
LRESULT CALLBACK TypeKitchen(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE) {
        HWND dialog = (HWND)wParam;
        if (GetDlgItem(dialog, 3) && GetDlgItem(dialog, 4)) {
            SetDlgItemTextA(dialog, 3, "Kitchen");
            PostMessageA(dialog, WM_COMMAND, IDOK, (LPARAM)GetDlgItem(dialog, IDOK));
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}


// Lines, multigons, dimensions and a text drawn with the mouse in the detail plan, saved, opened
// again and checked there; Undo then takes away the text alone.
TEST_F(PlanMouseRunTest, TheDrawingToolsMakeLinesMultigonsDimensionsAndTextsInTheDetailPlan) {
    Command(IDM_DESIGN_WORK_ON_PLAN_DETAIL);
    PumpMessagesUntilIdle();
    const int32_t detailPlan = (int32_t)g_App.currentDocument->settings->CurrentPlanBits;
    auto use = [&](int16_t tool) {
        if (HWND button = ToolButton(tool)) {
            SelectTool(ToolButtonOf(button), button, WM_LBUTTONDOWN, {0, 0});
        }
        g_App.currentToolId = tool;
    };
    auto newest = [&]() {
        PlanObject* last = Floor()->FirstObject;
        while (last && last->Next) {
            last = last->Next;
        }
        return last;
    };
    const float zoom = ScaleFloatByPrintScale(1.0f);
    // Press and release points snap to the grid: plan lengths hold to within a grid step.
    const float step = 2.0f * 12.0f;

    // A 200-pixel Line drag: a detail line of hairline width in the detail plan.
    use(kLineTool);
    const int count = CountObjects();
    ASSERT_TRUE(Drag(Screen(100.0f, 100.0f), 200, 0));
    ASSERT_EQ(count + 1, CountObjects());
    EXPECT_EQ(ObjectKind::DetailObject, newest()->Kind);
    EXPECT_EQ("Line Tool", LastStepCaption());

    // 19 pixels make nothing and give the Select tool back.
    use(kLineTool);
    ASSERT_TRUE(Drag(Screen(100.0f, 300.0f), 19, 0));
    EXPECT_EQ(count + 1, CountObjects());
    EXPECT_EQ(kSelectObjectsTool, g_App.currentToolId);

    // A Multigon drag from its centre along +x (the screen's +x is the plan's).
    use(kMultigonTool);
    const float multigonReach = 120.0f / zoom;
    ASSERT_TRUE(Drag(Screen(400.0f, 200.0f), 120, 0));
    ASSERT_EQ(count + 2, CountObjects());
    // Six closed points round the press point, one of them on the drag's direction at its length.
    auto checkMultigon = [&](const PlanObject* multigon) {
        ASSERT_NE(nullptr, multigon);
        EXPECT_TRUE(multigon->Closed);
        ASSERT_EQ(6, multigon->PointCount);
        float cx = 0.0f, cy = 0.0f;
        for (const PathPoint* p = multigon->FirstPoint; p; p = p->Next) {
            cx += p->X / 6.0f, cy += p->Y / 6.0f;
        }
        EXPECT_NEAR(400.0f, cx, step);
        EXPECT_NEAR(200.0f, cy, step);
        int onTheDrag = 0;
        for (const PathPoint* p = multigon->FirstPoint; p; p = p->Next) {
            EXPECT_NEAR(multigonReach, std::hypot(p->X - cx, p->Y - cy), step);
            onTheDrag += std::hypot(p->X - (cx + multigonReach), p->Y - cy) < step ? 1 : 0;
        }
        EXPECT_EQ(1, onTheDrag);
    };
    checkMultigon(newest());

    // A Zero-Offset dimension drag.
    use(kZeroOffsetDimensionTool);
    ASSERT_TRUE(Drag(Screen(100.0f, 500.0f), 160, 0));
    ASSERT_EQ(count + 3, CountObjects());
    EXPECT_EQ(ObjectKind::DimensionLine, newest()->Kind);

    // A Length dimension drag from A along +x to B, then a click 80 units above the line (the
    // plan's y grows down the screen): the offset follows the pointer until that click.
    use(kLengthDimensionTool);
    const float lengthReach = 200.0f / zoom;
    const POINT above = Screen(700.0f + lengthReach / 2.0f, 20.0f);
    ASSERT_TRUE(DragThenClick(Screen(700.0f, 100.0f), 200, 0, above));
    ASSERT_EQ(count + 4, CountObjects());
    // B, B + o, A + o, A, with o at right angles to the line, reaching to the clicked side.
    auto checkLength = [&](const PlanObject* dimension) {
        ASSERT_NE(nullptr, dimension);
        ASSERT_EQ(4, dimension->PointCount);
        const PathPoint* b = dimension->FirstPoint;
        const PathPoint* bo = b->Next;
        const PathPoint* ao = bo->Next;
        const PathPoint* a = ao->Next;
        EXPECT_NEAR(700.0f, a->X, step);
        EXPECT_NEAR(100.0f, a->Y, step);
        EXPECT_NEAR(700.0f + lengthReach, b->X, step);
        EXPECT_NEAR(100.0f, b->Y, step);
        const float ox = bo->X - b->X, oy = bo->Y - b->Y;
        EXPECT_NEAR(ox, ao->X - a->X, 0.01f);
        EXPECT_NEAR(oy, ao->Y - a->Y, 0.01f);
        const float along = std::hypot(b->X - a->X, b->Y - a->Y), across = std::hypot(ox, oy);
        EXPECT_NEAR(0.0f, (ox * (b->X - a->X) + oy * (b->Y - a->Y)) / (along * across), 1e-3f);
        EXPECT_NEAR(-80.0f, oy, step);
    };
    checkLength(newest());

    // A Text click with "Kitchen" typed.
    use(kTextTool);
    HHOOK hook = SetWindowsHookExA(WH_CBT, TypeKitchen, nullptr, GetCurrentThreadId());
    ASSERT_TRUE(Click(Screen(300.0f, 400.0f)));
    UnhookWindowsHookEx(hook);
    ASSERT_EQ(count + 5, CountObjects());
    SaveScreenshot(view_, "plan_drawing_tools");

    CheckSavedFloor("DetailDrawing.QRO", [&](const Layer* floor) {
        const PlanObject* line = FirstOfKind(floor, ObjectKind::DetailObject, 6);
        ASSERT_NE(nullptr, line);
        EXPECT_FLOAT_EQ(-1.0f, line->LineWidth);
        EXPECT_EQ(detailPlan, line->PlanBits);
        EXPECT_EQ(2, line->PointCount);
        EXPECT_NEAR(200.0f / zoom, std::fabs(line->FirstPoint->Next->X - line->FirstPoint->X), step);
        checkMultigon(FirstOfKind(floor, ObjectKind::DetailObject, 4));
        const PlanObject* zero = FirstOfKind(floor, ObjectKind::DimensionLine);
        ASSERT_NE(nullptr, zero);
        EXPECT_EQ(detailPlan, zero->PlanBits);
        EXPECT_EQ(2, zero->PointCount);
        EXPECT_NEAR(160.0f / zoom, std::fabs(zero->FirstPoint->Next->X - zero->FirstPoint->X), step);
        checkLength(FirstOfKind(floor, ObjectKind::LengthDimension));
        // The text's outline starts at the click.
        const PlanObject* text = FirstOfKind(floor, ObjectKind::MultiLineText);
        ASSERT_NE(nullptr, text);
        EXPECT_TRUE(text->Closed);
        EXPECT_EQ(4, text->PointCount);
        EXPECT_STREQ("Kitchen", static_cast<const char*>(text->KindData));
        EXPECT_NEAR(300.0f, text->FirstPoint->X, step);
        EXPECT_NEAR(400.0f, text->FirstPoint->Y, step);
    });

    // Undo takes the text away and nothing else.
    Command(kUndo);
    PumpMessagesUntilIdle();
    EXPECT_EQ(count + 4, CountObjects());
    EXPECT_EQ(nullptr, FirstOfKind(Floor(), ObjectKind::MultiLineText));
    EXPECT_NE(nullptr, FirstOfKind(Floor(), ObjectKind::LengthDimension));
    EXPECT_NE(nullptr, FirstOfKind(Floor(), ObjectKind::DimensionLine));
    EXPECT_NE(nullptr, FirstOfKind(Floor(), ObjectKind::DetailObject, 4));
    EXPECT_NE(nullptr, FirstOfKind(Floor(), ObjectKind::DetailObject, 6));
}

} // namespace
