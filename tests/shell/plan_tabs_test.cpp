// Plan tabs on the real frame: a press on the strip switches the plan, its pane and its mask; the
// current-plan tab's popup toggles a plan for the current plan only; Detail brings the pattern
// pane; the quick-start screen keeps the plan panes hidden.
#include <gtest/gtest.h>

#include <windows.h>

#include "core/app/app_state.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "design_run_test.h"
#include "shell/plan_tabs.h"
#include "shell/screen_colours.h"
#include "shell/shell_windows.h"
#include "shell/tool_catalogue.h"
#include "support/test_windows.h"
#include "tool_test_support.h"

namespace {

class PlanTabTest : public DesignRunTest {
protected:
    void SetUp() override {
        DesignRunTest::SetUp();
        LeaveQuickStart();
        settings_ = g_App.currentDocument->settings;
        // Every plan remembers a mask of its own.
        for (int plan = 0; plan < kPlanCount; ++plan) {
            *SavedPlanMask(settings_, plan) = (1u << plan) | 0x100u;
        }
        // The current plan outlives a run of the program: each test starts on the Floor plan.
        SetCurrentPlan(1);
        PumpMessagesUntilIdle();
    }

    static void PressStrip(int plan) {
        HandlePlanTabClick(g_Windows.planTabWindow, WM_LBUTTONDOWN, {plan * kPlanTabWidth + 40, 12});
    }

    static RECT MarkerInFrame() {
        RECT r;
        GetWindowRect(g_Windows.planTabMarkerWindow, &r);
        MapWindowPoints(nullptr, g_Windows.frameWindow, reinterpret_cast<POINT*>(&r), 2);
        return r;
    }

    DesignSettings* settings_ = nullptr;
};

TEST_F(PlanTabTest, TheStripSwitchesPlanPaneMaskAndTab) {
    PressStrip(3);
    EXPECT_EQ(g_App.currentPlan, 3);
    EXPECT_TRUE(IsWindowVisible(g_Windows.toolWindows[13]));
    EXPECT_FALSE(IsWindowVisible(g_Windows.toolWindows[11]));
    EXPECT_EQ(settings_->VisiblePlans, 0x108u);
    EXPECT_EQ(settings_->CurrentPlanBits, 8u);
    RECT marker = MarkerInFrame();
    EXPECT_EQ(marker.left, 1 + 3 * kPlanTabWidth);
    EXPECT_EQ(marker.top, 0);
    EXPECT_EQ(marker.right - marker.left, 96);
    EXPECT_EQ(marker.bottom - marker.top, 23);

    // The current plan's tab on the strip does nothing; only the overlaid tab opens the popup.
    settings_->VisiblePlans = 0x1234;
    PressStrip(3);
    EXPECT_EQ(settings_->VisiblePlans, 0x1234u);
    // A press beyond the last tab does nothing either.
    PressStrip(kPlanCount);
    EXPECT_EQ(g_App.currentPlan, 3);

    // The Framing plan keeps its mask apart from the other nine.
    PressStrip(9);
    EXPECT_EQ(settings_->VisiblePlans, settings_->FramingPlanVisibility);
    EXPECT_TRUE(IsWindowVisible(g_Windows.toolWindows[kFramingPaneKind]));
    EXPECT_FALSE(IsWindowVisible(g_Windows.toolWindows[13]));
}

TEST_F(PlanTabTest, ThePopupTogglesAPlanForTheCurrentPlanOnly) {
    FrameCommandRecorder commands(frame_);
    PressStrip(3);
    PopupMenuScript menus;
    menus.Choose(kFirstPlanItem + 1);
    HandlePlanTabClick(g_Windows.planTabMarkerWindow, WM_LBUTTONDOWN, {30, 12});
    ASSERT_EQ(menus.Shown().size(), 1u);
    // The current plan's own item is checked and cannot be chosen; the others follow the mask.
    const PopupMenuScript::Item* own = menus.LastItem(kFirstPlanItem + 3);
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->checked);
    EXPECT_TRUE(own->grayed);
    EXPECT_FALSE(menus.LastItem(kFirstPlanItem + 1)->checked);
    EXPECT_TRUE(menus.LastItem(kFirstPlanItem + 8)->checked);
    EXPECT_EQ(menus.LastItem(kPlanColourItem)->text, "Plumbing Plan Color...");
    EXPECT_EQ(menus.LastItem(kInteriorFillColourItem), nullptr);
    EXPECT_EQ(g_App.planTabPressed, 0);

    EXPECT_EQ(settings_->VisiblePlans, 0x10Au);
    EXPECT_EQ(settings_->PlanVisibility[3], 0x10Au);
    EXPECT_EQ(settings_->PlanVisibility[1], 0x102u);

    // Back on the Plumbing plan after another, its own mask comes back.
    PressStrip(1);
    EXPECT_EQ(settings_->VisiblePlans, 0x102u);
    PressStrip(3);
    EXPECT_EQ(settings_->VisiblePlans, 0x10Au);

    // The colour item sends the plan's colour command; the Floor plan adds the interior fill.
    // The chooser each opens is cancelled.
    ColourChooserHook previous = SetColourChooserHook([](CHOOSECOLORA*) -> BOOL { return FALSE; });
    menus.Choose(kPlanColourItem);
    HandlePlanTabClick(g_Windows.planTabMarkerWindow, WM_LBUTTONDOWN, {30, 12});
    EXPECT_TRUE(commands.Saw(5397));
    PressStrip(1);
    menus.Choose(kInteriorFillColourItem);
    HandlePlanTabClick(g_Windows.planTabMarkerWindow, WM_LBUTTONDOWN, {30, 12});
    EXPECT_NE(menus.LastItem(kInteriorFillColourItem), nullptr);
    EXPECT_TRUE(commands.Saw(5403));
    SetColourChooserHook(previous);
    // A press above the tab's face (its top 3 pixels) opens nothing.
    size_t shown = menus.Shown().size();
    HandlePlanTabClick(g_Windows.planTabMarkerWindow, WM_LBUTTONDOWN, {30, 1});
    EXPECT_EQ(menus.Shown().size(), shown);
}

TEST_F(PlanTabTest, DetailBringsThePatternPaneAndLeavingTakesItAway) {
    HWND pattern = g_Windows.toolWindows[kPatternPaneKind];
    settings_->PropertyTemplate.first = 0;
    PressStrip(kDetailPlan);
    EXPECT_TRUE(IsWindowVisible(pattern));
    EXPECT_TRUE(IsWindowVisible(g_Windows.toolWindows[18]));
    // The current line properties were captured into the design's property record.
    EXPECT_EQ(settings_->PropertyTemplate.first, 1);
    PressStrip(2);
    EXPECT_FALSE(IsWindowVisible(pattern));
    EXPECT_TRUE(IsWindowVisible(g_Windows.toolWindows[12]));
}

TEST_F(PlanTabTest, TheQuickStartScreenKeepsThePlanPanesHidden) {
    g_App.currentDocument->viewModeFlag = 1;
    SetCurrentPlan(2);
    EXPECT_EQ(MarkerInFrame().left, 1 + 2 * kPlanTabWidth);
    EXPECT_FALSE(IsWindowVisible(g_Windows.toolWindows[12]));
    // Setting the plan that is already current switches nothing.
    settings_->VisiblePlans = 0x55;
    SetCurrentPlan(2);
    EXPECT_EQ(settings_->VisiblePlans, 0x55u);
    g_App.currentDocument->viewModeFlag = 0;
}

TEST_F(PlanTabTest, TheActiveMaskComesFromTheCurrentPlan) {
    g_App.currentPlan = 9;
    SetActivePlanLayerMask();
    EXPECT_EQ(settings_->VisiblePlans, settings_->FramingPlanVisibility);
    EXPECT_EQ(settings_->CurrentPlanBits, 1u << 9);
    g_App.currentPlan = 4;
    SetActivePlanLayerMask();
    EXPECT_EQ(settings_->VisiblePlans, 0x110u);
    TogglePlanVisibilityBit(kFirstPlanItem + 4);
    TogglePlanVisibilityBit(kPlanColourItem);
    EXPECT_EQ(settings_->VisiblePlans, 0x100u);
}

TEST(PlanStripColours, ThemeColoursAreLightenedForTheStrip) {
    struct Case {
        COLORREF theme;
        COLORREF lightened;
    } cases[] = {
        // Greys keep no hue: the value rises by a third of the way to white.
        {RGB(150, 150, 150), RGB(185, 185, 185)},
        {RGB(242, 242, 242), RGB(246, 246, 246)},
        {RGB(0, 0, 0), RGB(85, 85, 85)},
        // A colour loses half its saturation as it lightens.
        {RGB(255, 0, 0), RGB(255, 127, 127)},
    };
    const COLORREF saved1 = g_App.themeColor1, saved2 = g_App.themeColor2;
    for (const Case& c : cases) {
        g_App.themeColor1 = c.theme;
        g_App.themeColor2 = c.theme;
        COLORREF top, bottom;
        PlanStripColours(&top, &bottom);
        EXPECT_EQ(top, c.lightened) << std::hex << c.theme;
    }
    g_App.themeColor1 = saved1;
    g_App.themeColor2 = saved2;
}

} // namespace
