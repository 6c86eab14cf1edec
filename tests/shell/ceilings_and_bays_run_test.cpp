// Ceilings, floors and bays in the running program: the wall panel's "Ceiling/Floor" button builds a
// floor slab under a selected room's wall as one undo step, saved and undone; the Bay Wall tool,
// chosen from its flyout and dragged with the real mouse (xdotool), pushes a bay out of a 20-foot
// section and refuses a short one; custom ceilings of every shape shown in 3D. Every wait is
// bounded.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "building/panels/panel_ids.h"
#include "building/panels/property_panel.h"
#include "building/rooms/ceiling_builder_ids.h"
#include "building/rooms/custom_ceilings.h"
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
#include "core/units/measurement.h"
#include "dialog_driver.h"
#include "plan_run_test.h"
#include "shell/shell_windows.h"
#include "support/message_box_script.h"
#include "support/test_windows.h"
#include "tool_test_support.h"

namespace {

class CeilingsAndBaysRunTest : public PlanRunTest {
protected:
    void SetUp() override {
        PlanRunTest::SetUp();
        g_App.currentDocument->settings->PlanZoom = 1.0f;
    }
    static int CountKind(const Layer* floor, int16_t kind) {
        int n = 0;
        for (const PlanObject* obj = floor ? floor->FirstObject : nullptr; obj; obj = obj->Next) {
            n += obj->Kind == kind;
        }
        return n;
    }
    static std::string Length(float inches) {
        char text[kMeasureTextSize] = "";
        FormatLength(inches, text);
        return text;
    }
    static std::vector<std::pair<float, float>> PointsOf(const PlanObject* obj) {
        std::vector<std::pair<float, float>> points;
        for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
            points.push_back({p->X, p->Y});
        }
        return points;
    }
};

// The slabs of a floor, in its order.
std::vector<const PlanObject*> Slabs(const Layer* floor) {
    std::vector<const PlanObject*> slabs;
    for (const PlanObject* obj = floor ? floor->FirstObject : nullptr; obj; obj = obj->Next) {
        if (obj->Kind == ObjectKind::Floor) {
            slabs.push_back(obj);
        }
    }
    return slabs;
}

TEST_F(CeilingsAndBaysRunTest, TheWallPanelsBuilderMakesAFloorSlabThatIsSavedAndUndone) {
    PlanObject* wall = AddWall(true, {{120, 120}, {600, 120}, {600, 480}, {120, 480}});
    const float base = wall->Elevation;
    Command(IDM_EDIT_SELECT_ALL);
    PumpMessagesUntilIdle();
    UpdatePropertyPanel(1);
    PumpMessagesUntilIdle();
    HWND panel = PropertyPanelWindow();
    ASSERT_NE(nullptr, panel);
    HWND button = GetDlgItem(panel, IDC_WALL_CEILING_FLOOR);
    ASSERT_NE(nullptr, button);
    const int slabsBefore = CountKind(Floor(), ObjectKind::Floor);

    std::vector<std::string> offered;
    std::vector<std::string> options;
    DialogDriver dialogs;
    dialogs.Expect("Ceiling/Floor Builder", [&](HWND dialog) {
        for (int option : {IDC_BUILD_FLOOR, IDC_BUILD_CEILING, IDC_BUILD_SOFFITS}) {
            char text[64] = "";
            GetDlgItemTextA(dialog, option, text, sizeof text);
            options.push_back(text);
            for (int i = 1; i <= 3; i++) {
                GetDlgItemTextA(dialog, option + i, text, sizeof text);
                offered.push_back(text);
            }
        }
        if (IsDlgButtonChecked(dialog, IDC_BUILD_FLOOR) != BST_CHECKED) {
            SendDlgItemMessageA(dialog, IDC_BUILD_FLOOR, BM_CLICK, 0, 0);
        }
        PostMessageA(dialog, WM_COMMAND, IDOK, (LPARAM)GetDlgItem(dialog, IDOK));
    });
    SendMessageA(button, BM_CLICK, 0, 0);
    PumpMessagesUntilIdle();
    ASSERT_EQ(1u, dialogs.Seen().size());
    EXPECT_EQ((std::vector<std::string>{"Build Floor", "Build Ceiling", "Build Soffits"}), options);
    ASSERT_EQ(9u, offered.size());
    EXPECT_EQ(Length(12.0f), offered[0]) << "the floor's thickness";
    EXPECT_EQ(Length(96.0f + base), offered[4]) << "the ceiling at the wall's top";
    EXPECT_EQ(Length(18.0f), offered[8]) << "the soffits' reach";

    const auto expectSlab = [&](const Layer* floor) {
        const std::vector<const PlanObject*> slabs = Slabs(floor);
        ASSERT_EQ((size_t)slabsBefore + 1, slabs.size());
        const PlanObject* slab = slabs.back();
        EXPECT_EQ(1, slab->Closed);
        EXPECT_EQ(1700, slab->Material2);
        EXPECT_EQ(1700, slab->FirstPoint->Material);
        EXPECT_FLOAT_EQ(base, slab->Elevation);
    };
    expectSlab(Floor());
    EXPECT_EQ("Build Ceiling/Floor", LastStepCaption());
    CheckSavedFloor("Slab.QRO", expectSlab);

    Command(IDM_EDIT_UNDO);
    PumpMessagesUntilIdle();
    EXPECT_EQ(slabsBefore, CountKind(Floor(), ObjectKind::Floor));
}

TEST_F(CeilingsAndBaysRunTest, TheBayToolChosenFromItsFlyoutPushesABayOutOfALongSectionAndRefusesAShortOne) {
    // A 20-foot section (480 units) and, below it, one of 100 units.
    PlanObject* wall = AddWall(false, {{120, 200}, {600, 200}});
    PlanObject* shortWall = AddWall(false, {{120, 330}, {220, 330}});
    Command(IDM_DESIGN_WORK_ON_PLAN_FLOOR);
    PumpMessagesUntilIdle();

    // The Bay Wall button clicked in the curved wall button's flyout.
    HWND curved = ToolButton(kCurvedWallTool);
    ASSERT_NE(nullptr, curved);
    const POINT at = ScreenCentre(curved);
    // A quick click first takes the button's own tool, as a user reaches for the button.
    ASSERT_TRUE(Click(at));
    ASSERT_EQ(kCurvedWallTool, g_App.currentToolId);
    // Its flyout opened as a hold opens it (the hold itself is the tool buttons' test).
    OpenToolFlyoutForButton(curved);
    PumpMessagesUntilIdle();
    ASSERT_NE(nullptr, g_Windows.openFlyout);
    HWND bay = nullptr;
    for (HWND b = GetWindow(g_Windows.openFlyout, GW_CHILD); b; b = GetWindow(b, GW_HWNDNEXT)) {
        const ::ToolButton* record = ToolButtonOf(b);
        if (record && record->toolId == kBayWallTool) {
            bay = b;
        }
    }
    ASSERT_NE(nullptr, bay);
    ASSERT_TRUE(Click(ScreenCentre(bay)));
    ASSERT_EQ(kBayWallTool, g_App.currentToolId);
    SaveScreenshot(frame_, "bay_wall_tool_chosen");

    // Pressed on the section, dragged a little below it and released at x 360: an angled bay of 90
    // by 36 inches (180 by 72 units) centred there, its front 60 units wide.
    {
        MessageBoxScript boxes;
        boxes.AnswerAllWith(IDOK);
        ASSERT_TRUE(DragOncePressIsTaken(Screen(330, 200), Screen(360, 216)));
        EXPECT_TRUE(boxes.Shown().empty()) << (boxes.Shown().empty() ? "" : boxes.Shown().back().text);
    }
    const std::vector<std::pair<float, float>> points = PointsOf(wall);
    ASSERT_EQ(6u, points.size());
    EXPECT_NEAR(270.0f, points[1].first, 0.5f);
    EXPECT_NEAR(450.0f, points[4].first, 0.5f);
    EXPECT_NEAR(72.0f, std::fabs(points[2].second - 200.0f), 0.5f) << "72 units out";
    EXPECT_NEAR(72.0f, std::fabs(points[3].second - 200.0f), 0.5f);
    EXPECT_NEAR(60.0f, std::fabs(points[3].first - points[2].first), 0.5f) << "the front";
    EXPECT_EQ("Bay Wall Tool", LastStepCaption());
    SaveScreenshot(view_, "bay_in_a_twenty_foot_section");

    // The short section: refused with the message, no point, no step.
    HWND button = ToolButton(kBayWallTool);
    ASSERT_NE(nullptr, button) << "the flyout's choice stays on the pane's button";
    ASSERT_TRUE(Click(ScreenCentre(button)));
    ASSERT_EQ(kBayWallTool, g_App.currentToolId);
    {
        MessageBoxScript boxes;
        boxes.AnswerAllWith(IDOK);
        // The press itself is refused: no drag follows it.
        ASSERT_TRUE(Drag(Screen(160, 330), Screen(170, 346)));
        ASSERT_EQ(1u, boxes.Shown().size());
        EXPECT_EQ("The wall section is not wide enough for this bay insert.", boxes.Shown()[0].text);
    }
    EXPECT_EQ(2, shortWall->PointCount);
    EXPECT_EQ("Bay Wall Tool", LastStepCaption());
}

// Custom ceilings of every shape side by side at 8 feet, seen in 3D from the south: a person looks at
// the screenshot.
TEST_F(CeilingsAndBaysRunTest, CustomCeilingsOfEveryShapeShowIn3D) {
    const struct {
        int32_t shape;
        float x;
    } ceilings[] = {{kBarrelCeiling, 0}, {kDomeCeiling, 260}, {kTrayCeiling, 520},
                    {kGableCeiling, 780}, {kHipCeiling, 1040}, {kBeamCeiling, 1300}};
    for (const auto& c : ceilings) {
        PlanObject* ceiling = CreatePlanObject(ObjectKind::CustomCeiling, 1, 1, nullptr, nullptr, 6.0f,
                                               kInsideFrameLineStyle, 0, nullptr, nullptr, nullptr, nullptr, Floor(),
                                               nullptr);
        const float corners[4][2] = {{c.x, 0}, {c.x + 220, 0}, {c.x + 220, 160}, {c.x, 160}};
        for (const auto& xy : corners) {
            AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, xy[0], 0.0f, xy[1], nullptr, nullptr, ceiling),
                            ceiling);
        }
        ceiling->Subkind = c.shape;
        ceiling->PointRows = 1;
        ceiling->PlanBits = 2;
        ceiling->Elevation = 96.0f;
        ceiling->Material2 = ceiling->Material3 = ceiling->Material4 = ceiling->Material5 = 1700;
        // Unset colours: the surfaces show their texture's own.
        const RGB16 unset = {0xFFFF, 0xFFFF, 0xFFFF};
        ceiling->Colour2 = ceiling->Colour3 = ceiling->Colour4 = ceiling->Colour5 = unset;
        ceiling->Params[0] = c.shape == kBeamCeiling ? 2.0f : 12.0f;
        ceiling->Params[2] = c.shape == kBeamCeiling ? 8.0f : 24.0f;
        ceiling->Params[3] = c.shape == kBeamCeiling ? 6.0f : 1.0f;
        AddObjectToLayer(ceiling, Floor());
        RegenerateCustomCeiling(ceiling);
        RebuildObject3D(ceiling);
    }
    // From the south with the eye low, below their level, as one sees them from a room.
    ShowFrom(760.0f, 80.0f, 1300.0f, 270.0f, 3.0f);
    ASSERT_NE(nullptr, g_Windows.view3DWindow);
    ASSERT_TRUE(IsWindowVisible(g_Windows.view3DWindow));
    SaveScreenshot(g_Windows.view3DWindow, "custom_ceilings_3d");
}

} // namespace
