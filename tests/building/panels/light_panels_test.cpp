// The light panels on real panels: what each fixture code leaves enabled, what the sliders do for
// every scroll request, selections that differ, the boxes, the Fixture Light tool's style menu and
// the flood lights on a wall.
#include <gtest/gtest.h>

#include <string>

#include "building/panels/light_panel.h"
#include "building/panels/panel_ids.h"
#include "building/panels/property_panel.h"
#include "core/app/app_state.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/needs/needs_panels.h"
#include "core/records/document.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/win32/popup_menus.h"
#include "io/symbol_codes.h"
#include "panel_fixture.h"

namespace {

// What the menu hook and the tests exchange: a test sets the choice before the click and reads the
// number of items after it. They are globals because the hook is a plain function with no object
// to keep them in.
int g_choice = 0;
int g_items = 0;
UINT g_checked = 0;

// Takes the place of showing the popup menu, which would wait for a user. It inspects the menu it
// is given and returns the id in g_choice as the item picked.
int ChooseFromMenu(HMENU menu, UINT, int, int, HWND) {
    g_items = 0;
    g_checked = 0;
    for (int i = 0; i < GetMenuItemCount(menu); i++) {
        const UINT id = GetMenuItemID(menu, i);
        // A separator has the id 0 and an item that opens a submenu reports -1. Neither is a
        // choice, so they are not counted.
        if (id != 0 && id != (UINT)-1) {
            g_items++;
            if (GetMenuState(menu, id, MF_BYCOMMAND) & MF_CHECKED) {
                g_checked = id;
            }
        }
    }
    return g_choice;
}

// Fixture for the light panels. Fixture and SetLight prepare lights, Show fills the panel for a
// selection and TakeTool for a tool's defaults, and the remaining helpers click, scroll and read
// the real controls.
class LightPanelTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        previousResources_ = g_App.resourceModule;
        g_App.resourceModule = GetModuleHandleA(nullptr);
        s_ = g_App.currentDocument->settings;
    }
    void TearDown() override {
        // The hook outlives the test that sets it unless it is removed here, and later menus would
        // then be answered by ChooseFromMenu.
        SetPopupMenuHook(nullptr);
        PanelTest::TearDown();
        g_App.resourceModule = previousResources_;
    }
    // A fixture as the Fixture Light tool leaves it: a group keeping the code, one member of the
    // code's kind with the light's values, its points selected.
    PlanObject* Fixture(int16_t code, float x, int32_t dimmer = 63, float radius = 80.0f) {
        PlanObject* group = Outline(ObjectKind::Group, false, {});
        group->Material = code;
        // The x offset keeps two fixtures of one test apart. The light is the group's first child,
        // which is how the tests reach it again from the returned group.
        PlanObject* light = Member(group, code, true, {{x, 0, 0}, {x + 10, 0, 0}, {x + 10, 0, 10}, {x, 0, 10}});
        // The values go into the light and not into the group, so a value found in the group later
        // was put there by the panel.
        SetLight(light, dimmer, radius);
        SelectAll(light);
        return group;
    }
    // A light switched on with its glow, and the tools' other defaults.
    static void SetLight(PlanObject* light, int32_t dimmer = 63, float radius = 80.0f) {
        // The light's switches are stored inverted: 0 here means on and 1 off, and an Age of 0
        // means the glow is on and 1 that it is off.
        light->IntParams[0] = 0;
        light->Age = 0.0f;
        // The stored numbers are not those shown. The dimmer shows 255 less its value, so 63 reads
        // 192, the radius shows its value less 60, so 80 reads 20, and the falloff shows 4 less
        // its value. The two glow values are shown as they are.
        light->IntParams[1] = dimmer;
        light->Params[1] = radius;
        light->Params[2] = 2.0f;
        light->Params[3] = 75.0f;
        light->Params[4] = 25.0f;
    }
    void Show() {
        UpdatePropertyPanel(1);
        ASSERT_NE(nullptr, Panel());
    }
    void TakeTool(int16_t tool) {
        // The tool has to be current before the update, since with nothing selected it decides
        // which panel appears. Callers deselect their lights first.
        g_App.currentToolId = tool;
        UpdatePropertyPanel(0);
        ASSERT_NE(nullptr, Panel());
    }
    void Click(int id) { SendDlgItemMessageA(Panel(), id, BM_CLICK, 0, 0); }
    void Scroll(int bar, int code, int position = 0) {
        // Builds the message a scroll bar sends its parent: the request in the low word, the thumb
        // position in the high word and the bar's handle in lParam. The position matters for the
        // thumb requests.
        SendMessageA(Panel(), WM_HSCROLL, MAKEWPARAM(code, position), (LPARAM)GetDlgItem(Panel(), bar));
    }
    int Position(int bar) { return GetScrollPos(GetDlgItem(Panel(), bar), SB_CTL); }
    bool Enabled(int id) { return IsWindowEnabled(GetDlgItem(Panel(), id)) != FALSE; }
    bool Checked(int id) { return IsDlgButtonChecked(Panel(), id) == BST_CHECKED; }
    // Which of radius and falloff, ambient, glow and the glow groups the panel leaves enabled.
    std::string Enabling() {
        // Gives one character per control group, in a fixed order, with a dash for a disabled one.
        // A path light yields "R-Gg": ambient is disabled and the rest enabled. A letter for two
        // controls needs both of them enabled.
        std::string shown;
        shown += Enabled(IDC_LIGHT_RADIUS) && Enabled(IDC_LIGHT_FALLOFF_VALUE) ? "R" : "-";
        shown += Enabled(IDC_LIGHT_AMBIENT) ? "A" : "-";
        shown += Enabled(IDC_LIGHT_GLOW) ? "G" : "-";
        shown += Enabled(IDC_LIGHT_GLOW_SIZE) && Enabled(IDC_LIGHT_GLOW_DIMMER_GROUP) ? "g" : "-";
        return shown;
    }
    DesignSettings* s_ = nullptr;
    HMODULE previousResources_ = nullptr;
};

// Per code: a selected fixture of that code, the tool panel with that style as the default, and
// the tool panel's style menu choosing it all leave the same controls enabled.
TEST_F(LightPanelTest, EachFixtureCodeEnablesItsControlsWhereverItIsShown) {
    const struct {
        int16_t code;
        int32_t picture;
        const char* enabled;     // radius/falloff, ambient, glow box, glow groups
    } cases[] = {
        {SymbolCode::FixtureLight, 550, "--Gg"},
        {SymbolCode::RecessedLight, 551, "RAGg"},
        {SymbolCode::RecessedUpLight, 552, "RAGg"},
        {SymbolCode::HeatVentLight, 553, "RAGg"},
        {SymbolCode::VentLight, 554, "RAGg"},
        {SymbolCode::PathLight, 555, "R-Gg"},
        {SymbolCode::LandscapeLightUp, 556, "R---"},
        {SymbolCode::LandscapeLightDown, 557, "R---"},
        {SymbolCode::PointLight, 558, "RAGg"},
        {SymbolCode::PointLightUp, 559, "RAGg"},
        {SymbolCode::PointLightDown, 560, "RAGg"},
    };
    // Installed before the loop because the last part of each case clicks the style button, which
    // opens the menu.
    SetPopupMenuHook(ChooseFromMenu);
    for (const auto& c : cases) {
        const std::string want = c.enabled;
        EXPECT_EQ(c.picture, LightStylePicture(c.code));
        // Checks the way back as well, so the code and picture tables cannot drift apart.
        EXPECT_EQ(c.code, LightStyleCode(c.picture));

        PlanObject* group = Fixture(c.code, 0.0f);
        g_App.currentToolId = kSelectObjectsTool;
        Show();
        EXPECT_EQ(c.code, PanelKindShown());
        EXPECT_EQ(want, Enabling()) << "selected " << c.code;
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(Panel(), IDC_LIGHT_STYLE))) << "PROP_LIGHT keeps its style button hidden";
        // The member is what was selected, not the group, so it is the one to deselect before the
        // tool's defaults can show.
        SelectAll(group->FirstChild, false);

        s_->SymbolValues[0] = c.code;
        TakeTool(kFixtureLightTool);
        EXPECT_EQ(want, Enabling()) << "tool default " << c.code;
        EXPECT_EQ(c.picture, g_LightStyleBitmapShown);
        EXPECT_EQ(nullptr, GetDlgItem(Panel(), IDC_LIGHT_APPLY)) << "the tool's panel has no Apply";

        // From another style, the menu gives this one.
        s_->SymbolValues[0] = c.code == SymbolCode::RecessedLight ? SymbolCode::FixtureLight : SymbolCode::RecessedLight;
        // Shows the other style first. Without a real change, the checks after the menu choice
        // would pass even if the choice did nothing.
        UpdatePropertyPanel(0);
        g_choice = c.picture;
        Click(IDC_LIGHT_STYLE);
        // One item for each row of the table above.
        EXPECT_EQ(11, g_items);
        EXPECT_EQ(c.code, s_->SymbolValues[0]);
        EXPECT_EQ(c.picture, g_LightStyleBitmapShown);
        EXPECT_EQ(want, Enabling()) << "chosen " << c.code;
        g_App.currentToolId = kSelectObjectsTool;
    }
    // Both lookups have a fallback: picture 299 for a code outside the styles, and the plain
    // fixture light for a picture that no style has.
    EXPECT_EQ(299, LightStylePicture(SymbolCode::FloodLight)) << "a code without a style picture";
    EXPECT_EQ(SymbolCode::FixtureLight, LightStyleCode(700));
}

// Every scroll request on every bar, from the value the panel shows: the new value in the selected
// fixture (group and member), in the design default and in the value text.
TEST_F(LightPanelTest, SlidersStepClampAndWriteTheirValues) {
    // A line request moves by 1 and a page by 10, except on the radius and falloff bars, where
    // both move by 1. The dimmer and the falloff run against their bars: a step left raises the
    // stored dimmer from 63 to 64 and lowers the shown number to 191. Values stop at their ends,
    // so a glow size of 95 plus a page gives 100, not 105.
    const struct {
        int bar;
        int code;
        // Read for the two thumb requests. Releasing the dimmer's thumb at 200 stores 255 - 200 =
        // 55, while dragging it there stores nothing and the value stays 63.
        int thumb;
        int32_t start;       // the light's and the default's value before
        int32_t value;       // after
        const char* text;
    } cases[] = {
        {IDC_LIGHT_DIMMER, SB_LINELEFT, 0, 63, 64, "191"},
        {IDC_LIGHT_DIMMER, SB_LINERIGHT, 0, 63, 62, "193"},
        {IDC_LIGHT_DIMMER, SB_PAGELEFT, 0, 63, 73, "182"},
        {IDC_LIGHT_DIMMER, SB_PAGERIGHT, 0, 63, 53, "202"},
        {IDC_LIGHT_DIMMER, SB_PAGERIGHT, 0, 5, 0, "255"},
        {IDC_LIGHT_DIMMER, SB_PAGELEFT, 0, 250, 255, "0"},
        {IDC_LIGHT_DIMMER, SB_THUMBPOSITION, 200, 63, 55, "200"},
        {IDC_LIGHT_DIMMER, SB_THUMBTRACK, 200, 63, 63, "192"},
        {IDC_LIGHT_RADIUS, SB_LINELEFT, 0, 80, 79, "19"},
        {IDC_LIGHT_RADIUS, SB_PAGELEFT, 0, 80, 79, "19"},
        {IDC_LIGHT_RADIUS, SB_PAGERIGHT, 0, 80, 81, "21"},
        {IDC_LIGHT_RADIUS, SB_LINERIGHT, 0, 100, 100, "40"},
        {IDC_LIGHT_RADIUS, SB_LINELEFT, 0, 60, 60, "0"},
        {IDC_LIGHT_RADIUS, SB_THUMBPOSITION, 90, 80, 90, "30"},
        {IDC_LIGHT_FALLOFF, SB_LINELEFT, 0, 2, 3, "1"},
        {IDC_LIGHT_FALLOFF, SB_PAGERIGHT, 0, 2, 1, "3"},
        {IDC_LIGHT_FALLOFF, SB_LINERIGHT, 0, 0, 0, "4"},
        {IDC_LIGHT_FALLOFF, SB_THUMBPOSITION, 4, 2, 0, "4"},
        {IDC_LIGHT_GLOW_DIMMER, SB_LINELEFT, 0, 75, 74, "74"},
        {IDC_LIGHT_GLOW_DIMMER, SB_PAGERIGHT, 0, 75, 85, "85"},
        {IDC_LIGHT_GLOW_DIMMER, SB_PAGERIGHT, 0, 250, 255, "255"},
        {IDC_LIGHT_GLOW_SIZE, SB_PAGELEFT, 0, 25, 15, "15"},
        {IDC_LIGHT_GLOW_SIZE, SB_LINERIGHT, 0, 25, 26, "26"},
        {IDC_LIGHT_GLOW_SIZE, SB_PAGERIGHT, 0, 95, 100, "100"},
        {IDC_LIGHT_GLOW_SIZE, SB_THUMBTRACK, 40, 25, 25, "25"},
    };
    // Maps a bar to the slot that holds its value, for the light and the group alike. The float
    // values are whole numbers in these cases, so the conversion to int loses nothing.
    const auto lightValue = [](const PlanObject* light, int bar) -> int32_t {
        switch (bar) {
        case IDC_LIGHT_DIMMER:
            return light->IntParams[1];
        case IDC_LIGHT_RADIUS:
            return (int32_t)light->Params[1];
        case IDC_LIGHT_FALLOFF:
            return (int32_t)light->Params[2];
        case IDC_LIGHT_GLOW_DIMMER:
            return (int32_t)light->Params[3];
        default:
            return (int32_t)light->Params[4];
        }
    };
    // The same mapping for the defaults, which are split: dimmer, radius and falloff follow the
    // style code in SymbolValues, and the two glow values have an array of their own.
    const auto defaultValue = [this](int bar) -> int32_t {
        switch (bar) {
        case IDC_LIGHT_DIMMER:
            return s_->SymbolValues[1];
        case IDC_LIGHT_RADIUS:
            return s_->SymbolValues[2];
        case IDC_LIGHT_FALLOFF:
            return s_->SymbolValues[3];
        case IDC_LIGHT_GLOW_DIMMER:
            return (int32_t)s_->LightValues[0];
        default:
            return (int32_t)s_->LightValues[1];
        }
    };
    // A recessed light leaves every control group enabled, so all five bars can be tried on one
    // fixture.
    PlanObject* group = Fixture(SymbolCode::RecessedLight, 0.0f);
    PlanObject* light = group->FirstChild;
    for (const auto& c : cases) {
        const LightSliderBar* slider = FindLightSlider((int16_t)c.bar);
        ASSERT_NE(nullptr, slider);
        // The start value on the light, shown by a fresh fill.
        switch (c.bar) {
        case IDC_LIGHT_DIMMER:
            light->IntParams[1] = c.start;
            break;
        case IDC_LIGHT_RADIUS:
            light->Params[1] = (float)c.start;
            break;
        case IDC_LIGHT_FALLOFF:
            light->Params[2] = (float)c.start;
            break;
        case IDC_LIGHT_GLOW_DIMMER:
            light->Params[3] = (float)c.start;
            break;
        default:
            light->Params[4] = (float)c.start;
            break;
        }
        // The panel has to be filled again after the direct write, because a step starts from the
        // value the panel holds.
        Show();
        // Cleared just before the request, so that a 1 afterwards was set by this scroll and not
        // by an earlier row.
        group->Needs3DRebuild = 0;
        Scroll(c.bar, c.code, c.thumb);
        const std::string label = std::to_string(c.bar) + " code " + std::to_string(c.code);
        EXPECT_EQ(c.value, lightValue(light, c.bar)) << label;
        // The bar holds a position, not the stored value, and the two differ for the dimmer and
        // the falloff. The comparison therefore goes through the panel's own conversion.
        EXPECT_EQ(LightSliderPosition(*slider, c.value), Position(c.bar)) << label;
        EXPECT_EQ(c.text, Text(Panel(), slider->valueText)) << label;
        // Dragging must not write, so these checks are for the other requests. They also hold for
        // a step that is stopped at an end: the radius row starting at 100 follows one that left
        // 81 in the group, and the group must still become 100.
        if (c.code != SB_THUMBTRACK) {
            EXPECT_EQ(c.value, lightValue(group, c.bar)) << label << ": the group too";
            EXPECT_EQ(c.value, defaultValue(c.bar)) << label;
            EXPECT_EQ(1, group->Needs3DRebuild) << label;
        }
    }
}

TEST_F(LightPanelTest, LightsThatDifferShowNoValueAndTheFirstStepStartsFromNothing) {
    // The dimmers differ, 10 against 20, while the radii differ by less than the rounding to whole
    // numbers. One bar should therefore show nothing and the other a common value.
    PlanObject* a = Fixture(SymbolCode::RecessedLight, 0.0f, 10, 79.6f);
    PlanObject* b = Fixture(SymbolCode::PointLight, 50.0f, 20, 80.0f);
    Show();
    EXPECT_EQ(0, Position(IDC_LIGHT_DIMMER));
    EXPECT_EQ("", Text(Panel(), IDC_LIGHT_DIMMER_VALUE));
    // The value -1 marks a slider without a common value. It lies outside the dimmer's range of 0
    // to 255, so it cannot be mistaken for a real one.
    EXPECT_EQ(-1, g_LightSliders.dimmer);
    // 79.6 counts as 80, as the other radius.
    EXPECT_EQ(80, Position(IDC_LIGHT_RADIUS));
    EXPECT_EQ("20", Text(Panel(), IDC_LIGHT_RADIUS_VALUE));

    // This step lowers the dimmer by one. It starts from no value and stops at 0, so both lights
    // get the same 0 and not 9 and 19, and the text shows 255.
    Scroll(IDC_LIGHT_DIMMER, SB_LINERIGHT);
    for (PlanObject* group : {a, b}) {
        EXPECT_EQ(0, group->IntParams[1]);
        EXPECT_EQ(0, group->FirstChild->IntParams[1]);
    }
    EXPECT_EQ("255", Text(Panel(), IDC_LIGHT_DIMMER_VALUE));

    // Nothing selected: a slider changes the default only.
    SelectAll(a->FirstChild, false);
    SelectAll(b->FirstChild, false);
    TakeTool(kFixtureLightTool);
    Scroll(IDC_LIGHT_GLOW_SIZE, SB_PAGELEFT);
    // A page left takes 10 off the default of 25, while the deselected light keeps its own 25.
    EXPECT_EQ(15.0f, s_->LightValues[1]);
    EXPECT_EQ(25.0f, a->FirstChild->Params[4]);
}

TEST_F(LightPanelTest, TheBoxesSwitchTheSelectedLightsAndTheDefaults) {
    PlanObject* group = Fixture(SymbolCode::RecessedLight, 0.0f);
    PlanObject* other = Fixture(SymbolCode::RecessedLight, 50.0f);
    SelectAll(other->FirstChild, false);
    Show();
    // Fatal, because the clicks below toggle: starting from off, they would switch the light on
    // and the expected values would be reversed.
    ASSERT_TRUE(Checked(IDC_LIGHT_SWITCH));
    ASSERT_TRUE(Checked(IDC_LIGHT_GLOW));

    Click(IDC_LIGHT_SWITCH);
    EXPECT_EQ(1, group->IntParams[0]);
    EXPECT_EQ(1, group->FirstChild->IntParams[0]);
    EXPECT_EQ(0, other->FirstChild->IntParams[0]) << "an unselected light";
    // The default has the opposite sense of the light's own value: off is 0 here and 1 in the
    // light.
    EXPECT_EQ(0, s_->LightSwitchOn);

    Click(IDC_LIGHT_GLOW);
    EXPECT_EQ(1.0f, group->FirstChild->Age);
    EXPECT_EQ(0, s_->LightSwitchGlow);
    // Switching the glow off also disables the controls for its strength and size, at once and
    // without the panel being filled again.
    EXPECT_FALSE(Enabled(IDC_LIGHT_GLOW_DIMMER));
    EXPECT_FALSE(Enabled(IDC_LIGHT_GLOW_SIZE_VALUE));

    Click(IDC_LIGHT_AMBIENT);
    // Material means different things in the two objects. In the light it holds the ambient
    // setting, in the group the fixture code, so this box must not be copied to the group as the
    // switch is.
    EXPECT_EQ(1, group->FirstChild->Material);
    EXPECT_EQ(SymbolCode::RecessedLight, group->Material) << "the group keeps its code";
    EXPECT_EQ(1, s_->LightProperties);

    // Shown again: the boxes read the light back.
    Show();
    EXPECT_FALSE(Checked(IDC_LIGHT_SWITCH));
    EXPECT_FALSE(Checked(IDC_LIGHT_GLOW));
    EXPECT_TRUE(Checked(IDC_LIGHT_AMBIENT));
    EXPECT_FALSE(Enabled(IDC_LIGHT_GLOW_DIMMER)) << "glow off keeps its groups disabled";
}

TEST_F(LightPanelTest, FloodLightsOnAWallTakeTheBeamsBoxAndTheirToolShowsTheDefaults) {
    PlanObject* wall = Wall(false, {{0, 0}, {240, 0}});
    PlanObject* flood = Hang(wall, ObjectKind::WallSymbol, SymbolCode::FloodLight, 0, 120.0f, 10.0f);
    PlanObject* other = Hang(wall, ObjectKind::WallSymbol, SymbolCode::FloodLight, 0, 40.0f, 10.0f);
    SetLight(flood);
    SetLight(other);
    // Off for both lights, with the default off too, so one click can be seen to change the
    // selected light and the default and to leave the other light alone.
    flood->IntParams[0] = other->IntParams[0] = 1;
    flood->Age = 1.0f;
    s_->LightSwitchOn = 0;
    SelectAll(flood);
    Show();
    EXPECT_EQ(SymbolCode::FloodLight, PanelKindShown());
    // IsWindowVisible is also false for a visible control in a hidden parent, so the button's own
    // state can be judged this way only while the panel itself is visible.
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(Panel(), IDC_LIGHT_APPLY)) || !IsWindowVisible(Panel()));
    EXPECT_EQ(nullptr, GetDlgItem(Panel(), IDC_LIGHT_AMBIENT));
    EXPECT_FALSE(Checked(IDC_LIGHT_SWITCH));
    EXPECT_FALSE(Checked(IDC_LIGHT_GLOW));

    // A flood light hangs on a wall and has no group, so the request for a rebuild is expected on
    // the wall.
    wall->Needs3DRebuild = 0;
    Click(IDC_LIGHT_SWITCH);
    EXPECT_EQ(0, flood->IntParams[0]);
    EXPECT_EQ(1, other->IntParams[0]);
    EXPECT_EQ(1, s_->LightSwitchOn) << "new lights start switched on";
    EXPECT_EQ(1, wall->Needs3DRebuild);
    Scroll(IDC_LIGHT_RADIUS, SB_LINERIGHT);
    EXPECT_EQ(81.0f, flood->Params[1]);

    SelectAll(flood, false);
    TakeTool(kFloodLightTool);
    EXPECT_EQ(SymbolCode::FloodLight, PanelKindShown());
    // Reads the style bit instead of calling IsWindowVisible, so the answer does not depend on
    // whether the panel is visible.
    EXPECT_EQ(0, GetWindowLongA(GetDlgItem(Panel(), IDC_LIGHT_APPLY), GWL_STYLE) & WS_VISIBLE);
    EXPECT_TRUE(Checked(IDC_LIGHT_SWITCH));
    // The scroll on the selected light also moved the default from 80 to 81, which shows as 81 -
    // 60 = 21 with nothing selected.
    EXPECT_EQ("21", Text(Panel(), IDC_LIGHT_RADIUS_VALUE));
}

} // namespace
