// The site and foundation tools in the running program under real mouse input (xdotool): a fence
// clicked out point by point in the Landscape plan, the Gate tool refused on a property line, and
// a stiffener beam dragged at 37 degrees in the Foundation plan; each saved and read back; a
// property line entered as survey legs after a double-click on its tool. Each action is bounded
// by a time-out.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <cmath>
#include <string>

#include "building/panels/panel_ids.h"
#include "building/panels/property_panel.h"
#include "building/site/fence_regeneration.h"
#include "building/site/site_regeneration.h"
#include "core/app/app_state.h"
#include "core/ids/command_ids.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/needs/needs_panels.h"
#include "core/needs/needs_scene.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/win32/dialog_fields.h"
#include "dialog_driver.h"
#include "plan_run_test.h"
#include "shell/shell_windows.h"
#include "support/message_box_script.h"
#include "support/test_windows.h"
#include "tool_test_support.h"

namespace {

class SiteToolsRunTest : public PlanRunTest {
protected:
    // The tool made current as its button (or, for the Gate tool, its flyout entry) makes it, and
    // the panel brought up to date as a tool change does.
    static void UseWithPanel(int16_t tool) {
        Use(tool);
        UpdatePropertyPanel(0);
        PumpMessagesUntilIdle();
    }
    static int Points(const PlanObject* obj) {
        int n = 0;
        for (const PathPoint* p = obj ? obj->FirstPoint : nullptr; p; p = p->Next) {
            n++;
        }
        return n;
    }
};

void ExpectDrawnFence(const PlanObject* fence) {
    ASSERT_NE(nullptr, fence);
    EXPECT_EQ(3, fence->PointCount);
    EXPECT_EQ(kPrivacyFence, fence->Material);
    EXPECT_EQ(128, fence->PlanBits);
    const float values[5] = {72, 72, 72, 24, 72};
    for (int i = 0; i < 5; i++) {
        EXPECT_FLOAT_EQ(values[i], fence->Params[i]) << i;
    }
    for (const PathPoint* p = fence->FirstPoint; p; p = p->Next) {
        EXPECT_EQ(2212, p->Material);
    }
}

void ExpectGatedFence(const PlanObject* fence) {
    ASSERT_NE(nullptr, fence);
    ASSERT_EQ(5, fence->PointCount);
    const PathPoint* gate = fence->FirstPoint->Next;
    EXPECT_EQ(kGateSegmentKind, gate->SegmentKind);
    EXPECT_NEAR(72.0f, std::hypot(gate->Next->X - gate->X, gate->Next->Y - gate->Y), 0.01f);
}

TEST_F(SiteToolsRunTest, AFenceClickedOutIsSavedAndABeamTurnsToThirtyDegrees) {
    g_App.currentDocument->settings->PlanZoom = 1.0f;
    Command(IDM_DESIGN_WORK_ON_PLAN_LANDSCAPE);
    PumpMessagesUntilIdle();
    ClickToolButton(kFenceTool);
    const POINT a = Screen(120, 120), b = Screen(360, 120), c = Screen(360, 312);
    ASSERT_TRUE(RunXdotoolToTheEnd("sleep 0.6 mousemove " + At(a) + " sleep 0.3 click 1 sleep 0.6 mousemove " +
                                   At(b) + " sleep 0.3 click 1 sleep 0.6 mousemove " + At(c) +
                                   " sleep 0.3 click 1 sleep 0.6 click 3"));
    const PlanObject* drawn = FirstOfKind(Floor(), ObjectKind::Fence);
    ExpectDrawnFence(drawn);
    EXPECT_EQ("Fence Tool", LastStepCaption());
    CheckSavedFloor("Fence.QRO", [](const Layer* floor) { ExpectDrawnFence(FirstOfKind(floor, ObjectKind::Fence)); });
    // The saved copy's window opened on the Floor plan and the program stays there once it closes
    // (the current plan is the program's, not the design's): the Landscape plan is chosen again, or
    // the fence is neither shown nor pressed.
    Command(IDM_DESIGN_WORK_ON_PLAN_LANDSCAPE);
    PumpMessagesUntilIdle();
    SaveScreenshot(view_, "fence_tool_three_points");

    Use(kGateTool);
    // A gate pressed on a property line is explained and changes nothing.
    PlanObject* line = CreatePlanObject(ObjectKind::PropertyLine, 0, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle,
                                        0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    for (float x : {120.0f, 360.0f}) {
        AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, x, 0.0f, 480.0f, nullptr, nullptr, line), line);
    }
    line->PlanBits = 128;
    UpdateObjectBoundsAll(line);
    AddObjectToLayer(line, Floor());
    RedrawDesignViews();
    PumpMessagesUntilIdle();
    {
        MessageBoxScript boxes;
        boxes.AnswerAllWith(IDOK);
        ASSERT_TRUE(DragOncePressIsTaken(Screen(200, 480), Screen(260, 480)));
        ASSERT_FALSE(boxes.Shown().empty());
        EXPECT_EQ("Please click-and-drag on a fence section to place this gate.", boxes.Shown().back().text);
    }
    EXPECT_FLOAT_EQ(1.0f, line->LineWidth);

    // A gate dragged along A-B goes into that section: two new points, the first a gate point.
    {
        MessageBoxScript boxes;
        boxes.AnswerAllWith(IDOK);
        ASSERT_TRUE(DragOncePressIsTaken(Screen(180, 120), Screen(260, 120)));
        EXPECT_TRUE(boxes.Shown().empty()) << (boxes.Shown().empty() ? "" : boxes.Shown().back().text);
    }
    SaveScreenshot(view_, "gate_in_fence");
    ExpectGatedFence(FirstOfKind(Floor(), ObjectKind::Fence));
    CheckSavedFloor("Gate.QRO", [](const Layer* floor) { ExpectGatedFence(FirstOfKind(floor, ObjectKind::Fence)); });

    // A stiffener beam dragged 200 pixels at 37 degrees lies at 30.
    Command(IDM_DESIGN_WORK_ON_PLAN_FOUNDATION);
    PumpMessagesUntilIdle();
    ClickToolButton(kStiffenerBeamTool);
    // A press on a grid point: the grid snap then keeps the drag near its 37 degrees.
    const POINT from = Screen(600, 288);
    const int dx = (int)std::lround(200 * std::cos(37 * 3.14159265 / 180));
    const int dy = -(int)std::lround(200 * std::sin(37 * 3.14159265 / 180));
    ASSERT_TRUE(Drag(from, dx, dy));
    const PlanObject* beam = FirstOfKind(Floor(), ObjectKind::StiffenerBeam);
    ASSERT_NE(nullptr, beam);
    const PathPoint* p = beam->FirstPoint;
    const float degrees = std::atan2(-(p->Next->Y - p->Y), p->Next->X - p->X) * 180.0f / 3.14159265f;
    EXPECT_NEAR(30.0f, degrees, 0.01f);
    EXPECT_FLOAT_EQ(12.0f, beam->Params[2]);
    EXPECT_FLOAT_EQ(12.0f, beam->Params[3]);
    CheckSavedFloor("Beam.QRO", [](const Layer* floor) {
        const PlanObject* saved = FirstOfKind(floor, ObjectKind::StiffenerBeam);
        ASSERT_NE(nullptr, saved);
        EXPECT_FLOAT_EQ(12.0f, saved->Params[2]);
        EXPECT_FLOAT_EQ(12.0f, saved->Params[3]);
    });
}

// The site panels as a user meets them: a fence or property line clicked with the Select tool
// shows its panel; the Fence, Gate and Pathway tools show the defaults they draw with, in a metric
// design in centimetres (the gate's 90 cm default taken).
TEST_F(SiteToolsRunTest, SitePanelsShowForClickedObjectsAndTheirTools) {
    DesignSettings* s = g_App.currentDocument->settings;
    s->PlanZoom = 1.0f;
    Command(IDM_DESIGN_WORK_ON_PLAN_LANDSCAPE);
    PumpMessagesUntilIdle();
    auto addLine = [&](int16_t kind, float y) {
        PlanObject* obj = CreatePlanObject(kind, 0, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle, 0, nullptr,
                                           nullptr, nullptr, nullptr, nullptr, nullptr);
        for (float x : {120.0f, 360.0f}) {
            AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, x, 0.0f, y, nullptr, nullptr, obj), obj);
        }
        obj->PlanBits = 128;
        obj->Material = kPicketFence;
        UpdateObjectBoundsAll(obj);
        AddObjectToLayer(obj, Floor());
        if (kind == ObjectKind::Fence) {
            RegenerateFence(obj);
        }
        return obj;
    };
    addLine(ObjectKind::Fence, 120.0f);
    addLine(ObjectKind::PropertyLine, 480.0f);
    RedrawDesignViews();
    PumpMessagesUntilIdle();
    Use(kSelectObjectsTool);
    ASSERT_TRUE(Click(Screen(240, 120)));
    HWND panel = PropertyPanelWindow();
    ASSERT_NE(nullptr, panel);
    EXPECT_EQ(ObjectKind::Fence, (int)GetWindowLongPtrA(panel, DWLP_USER));
    EXPECT_EQ(BST_CHECKED, IsDlgButtonChecked(panel, IDC_FENCE_PICKET));
    SaveScreenshot(panel, "fence_panel_picket_selected");
    ASSERT_TRUE(Click(Screen(240, 480)));
    panel = PropertyPanelWindow();
    ASSERT_NE(nullptr, panel);
    EXPECT_EQ(ObjectKind::PropertyLine, (int)GetWindowLongPtrA(panel, DWLP_USER));
    SendDlgItemMessageA(panel, IDC_SITE_CALC_AREA, BM_CLICK, 0, 0);
    PumpMessagesUntilIdle();
    SaveScreenshot(panel, "region_panel_property_line");

    // With nothing selected a tool shows the defaults it draws with.
    ASSERT_TRUE(Click(Screen(600, 300)));
    UseWithPanel(kGateTool);
    panel = PropertyPanelWindow();
    ASSERT_NE(nullptr, panel);
    EXPECT_EQ(kGateTool, (int)GetWindowLongPtrA(panel, DWLP_USER));
    EXPECT_FLOAT_EQ(36.0f, ParseLengthFromDialogItem(panel, IDC_GATE_WIDTH));
    SaveScreenshot(panel, "gate_panel");

    // A metric design: the defaults in centimetres, the gate's 90 cm taken as it is.
    s->UnitSystem = kUnitSystemMetric;
    ApplyMetricDefaults(s);
    s->FenceStyle = kCustomFence;
    UseWithPanel(kFenceTool);
    panel = PropertyPanelWindow();
    ASSERT_NE(nullptr, panel);
    EXPECT_EQ(BST_CHECKED, IsDlgButtonChecked(panel, IDC_FENCE_CUSTOM));
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(panel, IDC_FENCE_GATE_HEIGHT)));
    SaveScreenshot(panel, "fence_panel_custom_metric");
    UseWithPanel(kPathwayTool);
    SaveScreenshot(PropertyPanelWindow(), "pathway_panel_metric");
    UseWithPanel(kGateTool);
    panel = PropertyPanelWindow();
    ASSERT_NE(nullptr, panel);
    EXPECT_NEAR(35.4331f, ParseLengthFromDialogItem(panel, IDC_GATE_WIDTH), 0.01f);
    SaveScreenshot(panel, "gate_panel_metric");
}

// A picket fence of two sections seen in 3D from the south: its posts, rails and boards stand on
// the ground (a person looks at the screenshot).
TEST_F(SiteToolsRunTest, AFenceShowsItsBoardsIn3D) {
    PlanObject* fence = CreatePlanObject(ObjectKind::Fence, 0, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle, 0,
                                         nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    for (float x : {120.0f, 264.0f, 408.0f}) {
        AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, x, 0.0f, 240.0f, nullptr, nullptr, fence), fence);
    }
    fence->PlanBits = 128;
    fence->Material = kPicketFence;
    const float values[5] = {72, 48, 54, 4, 48};
    for (int i = 0; i < 5; i++) {
        fence->Params[i] = values[i];
    }
    UpdateObjectBoundsAll(fence);
    AddObjectToLayer(fence, Floor());
    RegenerateFence(fence);
    RebuildObject3D(fence);
    ASSERT_NE(nullptr, fence->GeneratedParts) << "the fence's parts";
    ShowFromTheSouth(264.0f, 240.0f, 700.0f);
    ASSERT_NE(nullptr, g_Windows.view3DWindow);
    ASSERT_TRUE(IsWindowVisible(g_Windows.view3DWindow));
    SaveScreenshot(g_Windows.view3DWindow, "picket_fence_3d");
}

// The property line of two survey legs, 0 degrees by 100 feet then 90 degrees by 50 feet: three
// points, 2400 then 1200 units apart (two to the inch), the second leg square to the first.
void ExpectSurveyedLine(const PlanObject* line) {
    ASSERT_NE(nullptr, line);
    ASSERT_EQ(3, line->PointCount);
    const PathPoint* a = line->FirstPoint;
    const PathPoint* b = a->Next;
    const PathPoint* c = b->Next;
    EXPECT_NEAR(2400.0f, std::hypot(b->X - a->X, b->Y - a->Y), 0.05f);
    EXPECT_NEAR(1200.0f, std::hypot(c->X - b->X, c->Y - b->Y), 0.05f);
    EXPECT_NEAR(0.0f, (b->X - a->X) * (c->X - b->X) + (b->Y - a->Y) * (c->Y - b->Y), 1.0f);
    EXPECT_EQ(0, line->Closed);
}

// A double-click on the Property Line tool (the Landscape pane's first button) opens Survey
// Coordinates; each leg goes in through the nested leg editor, the second shown again in relative
// lengths; OK makes the line, one undo step, kept in the file.
TEST_F(SiteToolsRunTest, ADoubleClickOnThePropertyLineToolTakesSurveyLegs) {
    g_App.currentDocument->settings->PlanZoom = 1.0f;
    Command(IDM_DESIGN_WORK_ON_PLAN_LANDSCAPE);
    PumpMessagesUntilIdle();
    HWND button = ToolButton(kPropertyLineTool);
    ASSERT_NE(nullptr, button);
    ASSERT_NE(nullptr, ToolPaneOf(GetParent(button)));
    EXPECT_EQ(ToolPaneOf(GetParent(button))->baseId, GetDlgCtrlID(button)) << "the pane's first button";
    ASSERT_EQ(nullptr, FirstOfKind(Floor(), ObjectKind::PropertyLine));

    const auto press = [](int id) {
        return [id](HWND dialog) { PostMessageA(dialog, WM_COMMAND, id, (LPARAM)GetDlgItem(dialog, id)); };
    };
    const auto leg = [press](const char* angle, const char* length, const char* picture) {
        return [=](HWND shown) {
            ActWhenShown(shown, [=](HWND dialog) {
                SetDlgItemTextA(dialog, 12, angle);
                SetDlgItemTextA(dialog, 17, length);
                if (picture) {
                    SaveScreenshot(dialog, picture);
                }
                press(IDOK)(dialog);
            });
        };
    };
    std::vector<std::string> rows;
    float horizontal = -1.0f, vertical = -1.0f;
    {
        DialogDriver dialogs;
        dialogs.Expect("Survey Coordinates", press(12));
        dialogs.Expect("Add Survey Coordinate", leg("0", "100'", "survey_leg_editor"));
        dialogs.ExpectBack("Survey Coordinates", press(12));
        dialogs.Expect("Add Survey Coordinate", leg("90", "50'", nullptr));
        // Both legs listed; in relative mode the second opens in the relative editor.
        dialogs.ExpectBack("Survey Coordinates", [&](HWND shown) {
            ActWhenShown(shown, [&](HWND dialog) {
                HWND list = GetDlgItem(dialog, 10);
                for (int row = 0; row < ListView_GetItemCount(list); row++) {
                    rows.push_back(DialogDriver::ListText(list, row, 1) + " " + DialogDriver::ListText(list, row, 2));
                }
                SaveScreenshot(dialog, "survey_coordinates");
                SendDlgItemMessageA(dialog, 11, CB_SETCURSEL, 2, 0);
                SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(11, CBN_SELCHANGE), (LPARAM)GetDlgItem(dialog, 11));
                ListView_SetItemState(list, 1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
                press(14)(dialog);
            });
        });
        dialogs.Expect("Edit Survey Coordinate", [&](HWND shown) {
            ActWhenShown(shown, [&](HWND dialog) {
                horizontal = ParseLengthFromDialogItem(dialog, 12);
                vertical = ParseLengthFromDialogItem(dialog, 13);
                SaveScreenshot(dialog, "survey_relative_leg_editor");
                press(IDCANCEL)(dialog);
            });
        });
        dialogs.ExpectBack("Survey Coordinates", [&](HWND dialog) {
            // The mode outlives the dialog: azimuths again, as a later dialog expects them.
            SendDlgItemMessageA(dialog, 11, CB_SETCURSEL, 0, 0);
            SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(11, CBN_SELCHANGE), (LPARAM)GetDlgItem(dialog, 11));
            press(IDOK)(dialog);
        });
        ASSERT_TRUE(RunXdotoolToTheEnd("sleep 0.6 mousemove " + At(ScreenCentre(button)) +
                                       " sleep 0.3 click --repeat 2 --delay 80 1 sleep 0.5"));
        PumpUntil([&] { return FirstOfKind(Floor(), ObjectKind::PropertyLine) != nullptr; }, 5000);
        EXPECT_EQ(7u, dialogs.Seen().size());
    }
    ASSERT_EQ(2u, rows.size());
    EXPECT_NEAR(600.0f, horizontal, 0.5f) << "50 feet across the meridian";
    EXPECT_NEAR(0.0f, vertical, 0.5f);
    ExpectSurveyedLine(FirstOfKind(Floor(), ObjectKind::PropertyLine));
    EXPECT_EQ("Property Line Tool", LastStepCaption());
    CheckSavedFloor("Survey.QRO",
                    [](const Layer* floor) { ExpectSurveyedLine(FirstOfKind(floor, ObjectKind::PropertyLine)); });
}

} // namespace
