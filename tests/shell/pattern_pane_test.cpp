// The line-weight and pattern pane in the running program: the pattern shown pressed, a fill
// pattern given to the selection and to the design, the two menus and their checks, the hover.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "core/app/app_state.h"
#include "core/edits/selection.h"
#include "core/edits/shared_attributes.h"
#include "core/ids/command_ids.h"
#include "core/ids/object_kinds.h"
#include "core/ids/selection_modes.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/view/plan_zoom.h"
#include "core/win32/popup_menus.h"
#include "design_run_test.h"
#include "shell/pattern_pane.h"
#include "shell/shell_windows.h"
#include "shell/tool_catalogue.h"
#include "shell/tool_panes.h"
#include "support/test_windows.h"
#include "tool_test_support.h"

namespace {

struct MenuItemSeen {
    UINT command;
    std::string text;
    bool checked;
};

std::vector<MenuItemSeen> ItemsOf(HMENU menu) {
    std::vector<MenuItemSeen> items;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        char text[64] = {};
        GetMenuStringA(menu, (UINT)i, text, sizeof text, MF_BYPOSITION);
        items.push_back({GetMenuItemID(menu, i), text, (GetMenuState(menu, (UINT)i, MF_BYPOSITION) & MF_CHECKED) != 0});
    }
    return items;
}

// The commands of the checked items.
std::vector<UINT> Checked(HMENU menu) {
    std::vector<UINT> checked;
    for (const MenuItemSeen& item : ItemsOf(menu)) {
        if (item.checked) {
            checked.push_back(item.command);
        }
    }
    return checked;
}

UINT g_choice = 0;
std::vector<MenuItemSeen> g_menuSeen;
int ChooseScripted(HMENU menu, UINT, int, int, HWND) {
    g_menuSeen = ItemsOf(menu);
    return (int)g_choice;
}

class PatternPaneTest : public DesignRunTest {
protected:
    void SetUp() override {
        DesignRunTest::SetUp();
        LeaveQuickStart();
        g_App.appActive = 1;
        PumpMessagesUntilIdle();
    }
    void TearDown() override {
        CurrentPatternIndex = 0;
        DesignRunTest::TearDown();
    }
    static DesignSettings* Settings() { return g_App.currentDocument->settings; }
    static HWND Button(int16_t id) {
        for (HWND b = GetWindow(g_Windows.toolWindows[kPatternPaneKind], GW_CHILD); b; b = GetWindow(b, GW_HWNDNEXT)) {
            const ToolButton* record = ToolButtonOf(b);
            if (record && record->toolId == id) {
                return b;
            }
        }
        return nullptr;
    }
    static bool ShownPressed(int16_t id) {
        HWND button = Button(id);
        HDC dc = GetWindowDC(button);
        const bool pressed = DrawPatternButton(dc, ToolButtonOf(button), button);
        ReleaseDC(button, dc);
        return pressed;
    }
    static void Click(int16_t id) { SendMessageA(Button(id), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 20)); }
    static PlanObject* AddRectangle() {
        Layer* floor = g_App.currentDocument->activeLayer;
        PlanObject* obj = CreatePlanObject(ObjectKind::DetailObject, 1, 1, nullptr, nullptr, 1.0f, 6, 0, nullptr,
                                           nullptr, nullptr, nullptr, floor, nullptr);
        obj->Subkind = 1;
        obj->PlanBits = (int32_t)Settings()->CurrentPlanBits;
        const float corners[3][2] = {{0, 0}, {100, 0}, {100, 60}};
        for (const auto& p : corners) {
            AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, p[0], 0.0f, p[1], nullptr, nullptr, obj), obj);
        }
        AddObjectToLayer(obj, floor);
        return obj;
    }
    // A detail line from (x, y) to (x + length, y) in a line style, width 1, open as the line tool
    // leaves it (closed, the way back would fill the gaps of the way out).
    static PlanObject* AddLine(float x, float y, float length, int16_t style) {
        Layer* floor = g_App.currentDocument->activeLayer;
        PlanObject* obj = CreatePlanObject(ObjectKind::DetailObject, 0, 1, nullptr, nullptr, 1.0f, 6, 0, nullptr,
                                           nullptr, nullptr, nullptr, floor, nullptr);
        obj->Subkind = 1;
        obj->PlanBits = (int32_t)Settings()->CurrentPlanBits;
        obj->LineStyle = style;
        obj->LineWidth = 1;
        AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, x, 0.0f, y, nullptr, nullptr, obj), obj);
        AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, x + length, 0.0f, y, nullptr, nullptr, obj), obj);
        AddObjectToLayer(obj, floor);
        return obj;
    }
};

TEST_F(PatternPaneTest, ANewDesignShowsTheWhiteFillPressedAndAClickedPatternGoesToTheSelection) {
    ASSERT_NE(nullptr, Button(910));
    // Settings whose pattern is not set (a file may hold them so) show the white fill pressed; the
    // settings of a design made here take the pane's current pattern, 0 at start.
    Settings()->PropertyTemplate.patternSame = 0;
    for (int16_t id = 900; id <= 910; ++id) {
        EXPECT_EQ(id == 903, ShownPressed(id)) << id;
    }
    // Nothing selected: the design and new objects take the pattern, and no step is stored.
    const std::string before = LastStepCaption();
    Click(905);
    EXPECT_EQ(3, Settings()->PropertyTemplate.pattern);
    EXPECT_EQ(1, Settings()->PropertyTemplate.patternSame);
    EXPECT_EQ(3, CurrentPatternIndex);
    EXPECT_EQ(before, LastStepCaption());
    EXPECT_TRUE(ShownPressed(905));
    EXPECT_FALSE(ShownPressed(903));
    // A selected rectangle takes the next pattern, in one step.
    PlanObject* shape = AddRectangle();
    SetObjectSelected(shape, kSelectObjects, 0);
    Click(908);
    EXPECT_EQ(6, shape->Option);
    EXPECT_EQ(6, Settings()->PropertyTemplate.pattern);
    EXPECT_EQ("Fill Pattern", LastStepCaption());
}

TEST_F(PatternPaneTest, TheMenusCheckTheShownWeightAndStyleAndTheirChoiceReachesTheFrame) {
    DesignSettings* s = Settings();
    SharedAttributes& shown = s->PropertyTemplate;
    shown.lineWidthSame = 1;
    const struct {
        int16_t shownWeight, customWeight;
        std::vector<UINT> checked;
        const char* customText;
    } kWeights[] = {
        {3, 3, {IDM_LINE_THICKNESS_CUSTOM}, "3 pt"},
        {3, 5, {}, "5 pt"},
        {4, 4, {IDM_LINE_THICKNESS_1PT + 2}, "4 pt"},  // a preset showing it wins over the custom item
        {-1, -1, {IDM_LINE_THICKNESS_HAIRLINE}, "Hairline"},
        {0, 10, {IDM_LINE_THICKNESS_NONE}, "10 pt"},
    };
    for (const auto& c : kWeights) {
        shown.lineWidth = c.shownWeight;
        s->CustomLineWeight = c.customWeight;
        HMENU menu = BuildLineWeightMenu();
        EXPECT_EQ(c.checked, Checked(menu)) << c.shownWeight << " custom " << c.customWeight;
        const std::vector<MenuItemSeen> items = ItemsOf(menu);
        ASSERT_EQ(10u, items.size());
        EXPECT_EQ(c.customText, items[8].text);
        EXPECT_EQ("Other...", items[9].text);
        DestroyMenu(menu);
    }
    shown.lineStyleSame = 1;
    const struct {
        int16_t style;
        int checkedPosition;  // -1: none
    } kStyles[] = {{6, 0}, {9, 3}, {13, 5}, {14, 6}, {12, 7}, {11, -1}};
    for (const auto& c : kStyles) {
        shown.lineStyle = c.style;
        HMENU menu = BuildLineStyleMenu();
        const std::vector<MenuItemSeen> items = ItemsOf(menu);
        ASSERT_EQ(8u, items.size());
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(i == c.checkedPosition, items[i].checked) << "style " << c.style << " item " << i;
        }
        DestroyMenu(menu);
    }
    shown.lineStyleSame = 0;
    shown.lineStyle = 9;
    HMENU unset = BuildLineStyleMenu();
    EXPECT_TRUE(Checked(unset).empty());
    DestroyMenu(unset);

    // Button 901 opens the style menu through the popup seam; the choice is the frame's command.
    PlanObject* shape = AddRectangle();
    SetObjectSelected(shape, kSelectObjects, 0);
    g_choice = IDM_LINE_STYLE_PRESET_FIRST + 3;
    const PopupMenuHook previous = SetPopupMenuHook(ChooseScripted);
    Click(901);
    SetPopupMenuHook(previous);
    ASSERT_EQ(8u, g_menuSeen.size());
    EXPECT_EQ(9, shape->LineStyle);
    EXPECT_EQ(9, s->LineStyle);
    EXPECT_EQ("Line Style", LastStepCaption());
}

TEST_F(PatternPaneTest, TheHoverMovesFromButtonToButton) {
    // The pane shows beside the Detail plan.
    Command(IDM_DESIGN_WORK_ON_PLAN_DETAIL);
    PumpMessagesUntilIdle();
    EXPECT_TRUE(IsWindowVisible(g_Windows.toolWindows[kPatternPaneKind]));
    SendMessageA(Button(904), WM_MOUSEMOVE, 0, MAKELPARAM(5, 20));
    EXPECT_EQ(Button(904), g_Windows.hoveredToolButton);
    SendMessageA(Button(906), WM_MOUSEMOVE, 0, MAKELPARAM(5, 20));
    EXPECT_EQ(Button(906), g_Windows.hoveredToolButton);
    PumpMessagesUntilIdle();
    SaveScreenshot(g_Windows.toolWindows[kPatternPaneKind], "pattern_pane");
}

// Saved and opened again in the Detail plan: dashed lines of styles 9, 7 and 13 keep their styles
// (and show as dashes on the screen), and a pattern clicked for the selected shape stays with it
// and with the settings.
TEST_F(PatternPaneTest, SavedDashedLinesAndAClickedPatternComeBackFromTheFile) {
    Command(IDM_DESIGN_WORK_ON_PLAN_DETAIL);
    PumpMessagesUntilIdle();
    AddLine(-200, -60, 400, 9);
    AddLine(-200, 0, 400, 7);
    AddLine(-200, 60, 400, 13);
    PlanObject* shape = AddRectangle();
    SetObjectSelected(shape, kSelectObjects, 0);
    Click(905);
    EXPECT_EQ(3, shape->Option);

    SaveAndStartOn(folder_ + "\\Dashes.QRO");
    Command(IDM_DESIGN_WORK_ON_PLAN_DETAIL);
    PumpMessagesUntilIdle();
    std::vector<int16_t> styles;
    int16_t pattern = -1;
    for (PlanObject* obj = g_App.currentDocument->activeLayer->FirstObject; obj; obj = obj->Next) {
        if (obj->Kind != ObjectKind::DetailObject) {
            continue;
        }
        if (obj->PointCount == 2) {
            styles.push_back(obj->LineStyle);
        } else {
            pattern = obj->Option;
        }
    }
    EXPECT_EQ((std::vector<int16_t>{9, 7, 13}), styles);
    EXPECT_EQ(3, pattern);
    EXPECT_EQ(3, Settings()->PropertyTemplate.pattern);
    Settings()->PlanZoom = 1.0f;
    SetPlanViewOrigin(g_Windows.planViewWindow, Settings(), 1.0f, 1.0f, true);  // the lines in the middle
    RedrawWindow(g_Windows.planViewWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    PumpMessagesUntilIdle();
    SaveScreenshot(g_Windows.planViewWindow, "dashed_detail_lines");
}

} // namespace
