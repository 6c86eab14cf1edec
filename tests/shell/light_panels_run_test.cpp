// The light panels in the running program under real mouse input: the Fixture Light tool shows
// its panel with the next fixture's style and places a fixture where the plan is clicked; the
// fixture, clicked with the Select tool, shows the fixtures' panel, whose Beam box, dimmer arrow and Apply, clicked, reach the fixture and the saved file; the
// Flood Light tool shows the flood lights' panel.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "building/panels/light_panel.h"
#include "building/panels/panel_ids.h"
#include "core/app/app_state.h"
#include "core/ids/command_ids.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/needs/needs_panels.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/view/plan_zoom.h"
#include "io/symbol_codes.h"
#include "plan_run_test.h"
#include "room_walls.h"
#include "shell/shell_windows.h"
#include "support/message_box_script.h"
#include "support/test_windows.h"

namespace {

class LightPanelsRunTest : public PlanRunTest {
protected:
    // A wall from (-240, 0) to (240, 0) saved and opened again with PlanZoom 1, the plan centred
    // on it and the content list's first row open.
    void OpenWall() {
        path_ = folder_ + "\\Lights.QRO";
        g_App.currentDocument->settings->PlanZoom = 1.0f;
        AddKeyedWall(Floor(), {{-240, 0}, {240, 0}}, false);
        SaveAndStartOn(path_);
        view_ = g_Windows.planViewWindow;
        SetPlanViewOrigin(view_, g_App.currentDocument->settings, 0.5f, 0.5f, true);
        PumpMessagesUntilIdle();
        ASSERT_TRUE(OpenPropertiesRow());
    }
    static HWND Shown(int kind) {
        PumpMessagesUntilIdle();
        HWND panel = PropertyPanelWindow();
        EXPECT_NE(nullptr, panel) << "kind " << kind;
        if (panel) {
            EXPECT_EQ(kind, (int)GetWindowLongPtrA(panel, DWLP_USER));
            EXPECT_TRUE(IsWindowVisible(panel));
        }
        return panel;
    }
    static PlanObject* FirstFixture(const Layer* floor) {
        for (PlanObject* obj = floor ? floor->FirstObject : nullptr; obj; obj = obj->Next) {
            if (obj->Kind == ObjectKind::Group && IsFixtureLightCode(obj->Material)) {
                return obj;
            }
        }
        return nullptr;
    }
    // A member of the fixture: the panel writes the light's values to the group and every member.
    static const PlanObject* LightMember(const PlanObject* group) { return group ? group->FirstChild : nullptr; }
    // A click on the right arrow of a panel's scroll bar.
    bool ClickRightArrow(HWND panel, int bar) {
        RECT r = {};
        GetWindowRect(GetDlgItem(panel, bar), &r);
        return Click({r.right - 4, (r.top + r.bottom) / 2});
    }

    std::string path_;
};

TEST_F(LightPanelsRunTest, ASelectedFixtureTakesItsClickedBeamDimmerAndApplyIntoTheFile) {
    MessageBoxScript script;
    OpenWall();
    DesignSettings* s = g_App.currentDocument->settings;
    ASSERT_EQ(SymbolCode::RecessedLight, s->SymbolValues[0]);

    Use(kFixtureLightTool);
    UpdatePropertyPanel(0);
    HWND panel = Shown(kFixtureLightTool);
    ASSERT_NE(nullptr, panel);
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(panel, IDC_LIGHT_STYLE)));
    EXPECT_NE(0, SendDlgItemMessageA(panel, IDC_LIGHT_STYLE, BM_GETIMAGE, IMAGE_BITMAP, 0)) << "the can light's picture";
    EXPECT_EQ(551, g_LightStyleBitmapShown);
    SaveScreenshot(frame_, "light_tool_panel");

    // The tool places a fixture where the plan is clicked.
    ASSERT_TRUE(Click(OnView(96.0f, 96.0f)));
    PumpMessagesUntilIdle();
    PlanObject* fixture = FirstFixture(Floor());
    ASSERT_NE(nullptr, fixture) << "the Fixture Light tool placed nothing";
    ASSERT_NE(nullptr, LightMember(fixture));
    EXPECT_EQ(SymbolCode::RecessedLight, fixture->Material);

    // With the Select tool, a click beside it drops the selection and a click on it selects it.
    Use(kSelectObjectsTool);
    ASSERT_TRUE(Click(OnView(360.0f, 240.0f)));
    PumpMessagesUntilIdle();
    EXPECT_FALSE(IsObjectSelected(fixture));
    ASSERT_TRUE(Click(OnView(96.0f, 96.0f)));
    PumpMessagesUntilIdle();
    EXPECT_TRUE(IsObjectSelected(fixture)) << "a click on the fixture selects it";
    panel = Shown(SymbolCode::RecessedLight);
    ASSERT_NE(nullptr, panel);
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(panel, IDC_LIGHT_STYLE)));
    EXPECT_EQ((UINT)BST_CHECKED, IsDlgButtonChecked(panel, IDC_LIGHT_SWITCH));
    char text[16] = "";
    GetDlgItemTextA(panel, IDC_LIGHT_DIMMER_VALUE, text, sizeof text);
    EXPECT_STREQ("192", text) << "dimmer 63";
    SaveScreenshot(frame_, "light_panel");

    ASSERT_TRUE(Click(ScreenCentre(GetDlgItem(panel, IDC_LIGHT_SWITCH))));
    EXPECT_EQ(1, LightMember(fixture)->IntParams[0]);
    EXPECT_EQ(1, fixture->IntParams[0]);
    EXPECT_EQ(0, s->LightSwitchOn);
    EXPECT_EQ("Light Switch On/Off", LastStepCaption());

    ASSERT_TRUE(ClickRightArrow(panel, IDC_LIGHT_DIMMER));
    ASSERT_TRUE(ClickRightArrow(panel, IDC_LIGHT_DIMMER));
    PumpMessagesUntilIdle();
    EXPECT_EQ(61, LightMember(fixture)->IntParams[1]);
    EXPECT_EQ(61, s->SymbolValues[1]);
    GetDlgItemTextA(panel, IDC_LIGHT_DIMMER_VALUE, text, sizeof text);
    EXPECT_STREQ("194", text);
    EXPECT_EQ("Light Switch On/Off", LastStepCaption()) << "slider moves store no step";

    ASSERT_TRUE(Click(ScreenCentre(GetDlgItem(panel, IDC_LIGHT_APPLY))));
    EXPECT_EQ("Light Properties", LastStepCaption());

    CheckSavedFloor("Lights Saved.QRO", [](const Layer* floor) {
        const PlanObject* saved = LightMember(FirstFixture(floor));
        ASSERT_NE(nullptr, saved);
        EXPECT_EQ(1, saved->IntParams[0]);
        EXPECT_EQ(61, saved->IntParams[1]);
        EXPECT_EQ(0.0f, saved->Age) << "glow on";
    });
    EXPECT_TRUE(script.Shown().empty());
}

TEST_F(LightPanelsRunTest, TheFloodLightToolShowsItsPanelWithTheDefaults) {
    MessageBoxScript script;
    OpenWall();
    Use(kFloodLightTool);
    UpdatePropertyPanel(0);
    HWND panel = Shown(SymbolCode::FloodLight);
    ASSERT_NE(nullptr, panel);
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(panel, IDC_LIGHT_APPLY))) << "the tool has nothing to apply to";
    EXPECT_EQ(nullptr, GetDlgItem(panel, IDC_LIGHT_AMBIENT));
    EXPECT_EQ((UINT)BST_CHECKED, IsDlgButtonChecked(panel, IDC_LIGHT_SWITCH));
    SaveScreenshot(frame_, "flood_light_tool_panel");

    // Beams off with the tool: the next lights start switched off.
    ASSERT_TRUE(Click(ScreenCentre(GetDlgItem(panel, IDC_LIGHT_SWITCH))));
    EXPECT_EQ(0, g_App.currentDocument->settings->LightSwitchOn);
    EXPECT_TRUE(script.Shown().empty());
}

} // namespace
