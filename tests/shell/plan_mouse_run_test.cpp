// The plan view of the running program under real mouse input (xdotool): clicks that select and
// deselect a filled detail rectangle, the glow while hovering over it, and the Rectangle tool
// dragged across the plan with its undo step. Each action is bounded by a time-out.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/app_state.h"
#include "core/design_settings.h"
#include "core/document.h"
#include "core/layers.h"
#include "core/needs_plan_view.h"
#include "core/object_bounds.h"
#include "core/object_kinds.h"
#include "core/path_points.h"
#include "core/plan_object.h"
#include "core/plan_zoom.h"
#include "core/selection.h"
#include "design_run_test.h"
#include "io/undo_ring.h"
#include "plan/plan_primitives.h"
#include "shell/shell_windows.h"
#include "shell/tool_buttons.h"
#include "shell/tool_catalogue.h"
#include "shell/tool_panes.h"
#include "support/message_box_script.h"
#include "support/test_windows.h"
#include "tool_test_support.h"

namespace {

constexpr WORD kSaveAs = 6, kOpen = 3, kClose = 4, kUndo = 5367;
constexpr int16_t kRectangleToolId = 7700;

class PlanMouseRunTest : public DesignRunTest {
protected:
    void SetUp() override {
        DesignRunTest::SetUp();
        LeaveQuickStart();
        g_App.appActive = 1;
        PumpMessagesUntilIdle();
        view_ = g_Windows.planViewWindow;
        ASSERT_NE(nullptr, view_);
    }

    Layer* Floor() const { return g_App.currentDocument->activeLayer; }

    // A solid-filled detail rectangle between two plan corners, in the current plan.
    PlanObject* AddRectangle(float left, float top, float right, float bottom) {
        DesignSettings* s = g_App.currentDocument->settings;
        PlanObject* obj = CreatePlanObject(ObjectKind::DetailObject, 1, 1, &s->ForegroundColor, &s->ShapeLineColor,
                                           1.0f, kInsideFrameLineStyle, 2, nullptr, nullptr, nullptr, nullptr,
                                           nullptr, nullptr);
        const float corners[4][2] = {{right, bottom}, {right, top}, {left, top}, {left, bottom}};
        for (const auto& c : corners) {
            AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, c[0], 0.0f, c[1], nullptr, nullptr, obj), obj);
        }
        obj->Subkind = 1;
        obj->PlanBits = (int32_t)s->CurrentPlanBits;
        // Its extent, as the shape tools leave it: the hit tests look there first.
        UpdateObjectBoundsAll(obj);
        AddObjectToLayer(obj, Floor());
        RedrawDesignViews();
        PumpMessagesUntilIdle();
        return obj;
    }

    // The screen point of a plan point.
    POINT Screen(float x, float y) const {
        float at[2];
        ProjectPlanPoint(x, 0.0f, y, true, at);
        POINT p = {(LONG)std::lround(at[0]), (LONG)std::lround(at[1])};
        HDC dc = GetDC(view_);
        LPtoDP(dc, &p, 1);
        ReleaseDC(view_, dc);
        ClientToScreen(view_, &p);
        return p;
    }

    static std::string At(POINT p) { return std::to_string(p.x) + " " + std::to_string(p.y); }

    // A click at the screen point, with Shift held when asked; then the pointer goes away.
    bool Click(POINT p, bool shift = false) {
        std::string keys = shift ? "keydown shift sleep 0.2 " : "";
        std::string up = shift ? " sleep 0.2 keyup shift" : "";
        // The pause before the click keeps two clicks in a row from making a double click.
        return RunXdotoolToTheEnd("sleep 0.6 mousemove " + At(p) + " sleep 0.3 " + keys + "click 1" + up);
    }

    // A drag with the left button from `from` by (dx, dy) screen pixels in a few steps.
    bool Drag(POINT from, int dx, int dy) {
        std::string steps;
        for (int i = 1; i <= 4; ++i) {
            steps += " mousemove " + At({from.x + dx * i / 4, from.y + dy * i / 4}) + " sleep 0.1";
        }
        return RunXdotoolToTheEnd("sleep 0.6 mousemove " + At(from) + " sleep 0.3 mousedown 1 sleep 0.2" + steps +
                                  " sleep 0.2 mouseup 1");
    }

    // Saves the design under `name`, opens the saved file in a window of its own, hands `check`
    // the file's first detail shape (null when it has none), and closes that window again.
    template <typename Check> void CheckSavedDetailShape(const char* name, Check check) {
        FileDialogScript dialogs;
        MessageBoxScript boxes;
        const std::string path = folder_ + "\\" + name;
        dialogs.Choose(path);
        Command(kSaveAs);
        dialogs.Choose(path);
        Command(kOpen);
        PlanObject* saved = g_App.currentDocument->activeLayer->FirstObject;
        while (saved && saved->Kind != ObjectKind::DetailObject) {
            saved = saved->Next;
        }
        check(saved);
        boxes.Answer(IDNO);
        Command(kClose);
        PumpMessagesUntilIdle();
    }

    static bool AllSelected(const PlanObject* obj) {
        for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
            if (!p->Selected) {
                return false;
            }
        }
        return obj->FirstPoint != nullptr;
    }

    int CountObjects() const {
        int n = 0;
        for (PlanObject* obj = Floor()->FirstObject; obj; obj = obj->Next) {
            ++n;
        }
        return n;
    }

    static HWND ToolButton(int16_t toolId) {
        for (HWND pane : g_Windows.toolWindows) {
            for (HWND b = pane ? GetWindow(pane, GW_CHILD) : nullptr; b; b = GetWindow(b, GW_HWNDNEXT)) {
                const ::ToolButton* record = ToolButtonOf(b);
                if (record && record->toolId == toolId) {
                    return b;
                }
            }
        }
        return nullptr;
    }

    // Whether the view shows the colour in a square around a screen point (read from the view's
    // own context: the screen itself reads back black under Wine).
    bool ViewShows(POINT centre, int reach, COLORREF colour) const {
        ScreenToClient(view_, &centre);
        HDC dc = GetDC(view_);
        POINT origin = {0, 0};
        DPtoLP(dc, &origin, 1);
        bool found = false;
        for (int dy = -reach; dy <= reach && !found; ++dy) {
            for (int dx = -reach; dx <= reach && !found; ++dx) {
                found = (GetPixel(dc, origin.x + centre.x + dx, origin.y + centre.y + dy) & 0xFFFFFF) == colour;
            }
        }
        ReleaseDC(view_, dc);
        return found;
    }

    HWND view_ = nullptr;
};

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
    SetObjectSelected(a, 1, 0);
    SetObjectSelected(b, 1, 0);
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

TEST_F(PlanMouseRunTest, TheDrawingToolsMakeLinesMultigonsDimensionsAndTextsInTheDetailPlan) {
    Command(5390);
    PumpMessagesUntilIdle();
    const uint32_t detailPlan = g_App.currentDocument->settings->CurrentPlanBits;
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

    // A 200-pixel Line drag: a detail line of hairline width in the detail plan.
    use(7702);
    int count = CountObjects();
    ASSERT_TRUE(Drag(Screen(100.0f, 100.0f), 200, 0));
    ASSERT_EQ(count + 1, CountObjects());
    const PlanObject* line = newest();
    EXPECT_EQ(ObjectKind::DetailObject, line->Kind);
    EXPECT_EQ(6, line->Subkind);
    EXPECT_FLOAT_EQ(-1.0f, line->LineWidth);
    EXPECT_EQ((int32_t)detailPlan, line->PlanBits);
    EXPECT_EQ("Line Tool", LastStepCaption());

    // 19 pixels make nothing and give the Select tool back.
    use(7702);
    ASSERT_TRUE(Drag(Screen(100.0f, 300.0f), 19, 0));
    EXPECT_EQ(count + 1, CountObjects());
    EXPECT_EQ(200, g_App.currentToolId);

    // A Multigon drag: six closed points, one at the drag's end.
    use(7706);
    ASSERT_TRUE(Drag(Screen(400.0f, 200.0f), 120, 0));
    ASSERT_EQ(count + 2, CountObjects());
    const PlanObject* multigon = newest();
    EXPECT_EQ(4, multigon->Subkind);
    EXPECT_TRUE(multigon->Closed);
    EXPECT_EQ(6, multigon->PointCount);
    float farthest = 0.0f;
    for (const PathPoint* p = multigon->FirstPoint; p; p = p->Next) {
        farthest = std::fmax(farthest, std::hypot(p->X - 400.0f, p->Y - 200.0f));
    }
    EXPECT_NEAR(120.0f / zoom, farthest, 2.0f * 12.0f);

    // A Zero-Offset dimension drag.
    use(209);
    ASSERT_TRUE(Drag(Screen(100.0f, 500.0f), 160, 0));
    ASSERT_EQ(count + 3, CountObjects());
    EXPECT_EQ(ObjectKind::DimensionLine, newest()->Kind);

    // A Text click with "Kitchen" typed: a closed four-point text from the click, which Undo
    // alone takes away.
    use(206);
    HHOOK hook = SetWindowsHookExA(WH_CBT, TypeKitchen, nullptr, GetCurrentThreadId());
    ASSERT_TRUE(Click(Screen(300.0f, 400.0f)));
    UnhookWindowsHookEx(hook);
    ASSERT_EQ(count + 4, CountObjects());
    const PlanObject* text = newest();
    EXPECT_EQ(ObjectKind::MultiLineText, text->Kind);
    EXPECT_TRUE(text->Closed);
    EXPECT_EQ(4, text->PointCount);
    EXPECT_STREQ("Kitchen", static_cast<const char*>(text->KindData));
    EXPECT_NEAR(300.0f, text->FirstPoint->X, 2.0f * 12.0f);
    SaveScreenshot(view_, "plan_drawing_tools");
    Command(kUndo);
    PumpMessagesUntilIdle();
    EXPECT_EQ(count + 3, CountObjects());
    EXPECT_EQ(ObjectKind::DimensionLine, newest()->Kind);
}

} // namespace
