// The Bay Wall tool's panel: it shows while the tool is taken, its sizes take what the tool can
// place and refuse the rest, and its style menu chooses the next bay's style.
#include <gtest/gtest.h>

#include <string>

#include "building/panels/panel_ids.h"
#include "building/panels/property_panel.h"
#include "building/walls/bay_settings.h"
#include "core/app/app_state.h"
#include "core/ids/tool_ids.h"
#include "core/needs/needs_panels.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "core/win32/popup_menus.h"
#include "panel_fixture.h"

namespace {

// What the style menu offered and which item it had checked; the scripted choice.
int g_choice = 0;
int g_items = 0;
UINT g_checked = 0;

// Counts from zero at each call, so the globals describe the latest menu only. The return value
// stands in for the command TrackPopupMenu would report, and 0 means the menu was closed without a
// choice.
int ChooseFromMenu(HMENU menu, UINT, int, int, HWND) {
    g_items = 0;
    g_checked = 0;
    for (int i = 0; i < GetMenuItemCount(menu); i++) {
        const UINT id = GetMenuItemID(menu, i);
        // GetMenuItemID gives 0 for a separator and (UINT)-1 for an item that opens a submenu;
        // neither is a style.
        if (id != 0 && id != (UINT)-1) {
            g_items++;
            if (GetMenuState(menu, id, MF_BYCOMMAND) & MF_CHECKED) {
                g_checked = id;
            }
        }
    }
    return g_choice;
}

class BayWallPanelTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        // The style pictures are this program's own resources.
        previousResources_ = g_App.resourceModule;
        g_App.resourceModule = GetModuleHandleA(nullptr);
        saved_ = g_BayWall;
        // The settings go in before the panel is refreshed, because the tests expect its fields
        // and picture to show exactly these values.
        g_BayWall = {90.0f, 36.0f, BayStyle::kAngled};
        g_App.currentToolId = kBayWallTool;
        UpdatePropertyPanel(0);
    }
    // The hook and the saved settings are globals that outlive the test, so they are put back
    // here. The resource module is restored last, after the base fixture has finished with it.
    void TearDown() override {
        SetPopupMenuHook(nullptr);
        g_BayWall = saved_;
        PanelTest::TearDown();
        g_App.resourceModule = previousResources_;
    }
    HBITMAP ButtonPicture() {
        return (HBITMAP)SendDlgItemMessageA(Panel(), IDC_BAY_STYLE, BM_GETIMAGE, IMAGE_BITMAP, 0);
    }
    BayWallSettings saved_ = {};
    HMODULE previousResources_ = nullptr;
};

TEST_F(BayWallPanelTest, TakingTheToolShowsItsSettings) {
    ASSERT_NE(nullptr, Panel());
    EXPECT_EQ(kBayWallTool, PanelKindShown());
    EXPECT_EQ(Length(90.0f), Text(Panel(), IDC_BAY_WIDTH));
    EXPECT_EQ(Length(36.0f), Text(Panel(), IDC_BAY_DEPTH));
    EXPECT_NE(nullptr, ButtonPicture()) << "the angled bay's picture";
}

// The rows share one panel and run in order, so a row's expected sizes include the entries before
// it: after 120 is taken, -5 leaves the width at 120, and 4' makes the depth 48 inches, which
// 30000 then leaves alone.
TEST_F(BayWallPanelTest, SizesTakeWhatTheToolCanPlace) {
    ASSERT_NE(nullptr, Panel());
    const struct {
        int field;
        const char* typed;
        float width, depth;     // the tool's settings after the entry
    } cases[] = {
        {IDC_BAY_WIDTH, "120\t", 120.0f, 36.0f},
        {IDC_BAY_WIDTH, "-5\t", 120.0f, 36.0f},
        {IDC_BAY_DEPTH, "0\t", 120.0f, 36.0f},
        {IDC_BAY_DEPTH, "4'\t", 120.0f, 48.0f},
        {IDC_BAY_DEPTH, "30000\t", 120.0f, 48.0f},
    };
    for (const auto& c : cases) {
        Type(c.field, c.typed);
        EXPECT_EQ(c.width, g_BayWall.width) << c.typed;
        EXPECT_NEAR(c.depth, g_BayWall.depth, 0.01f) << c.typed;
    }
    EXPECT_EQ(Length(g_BayWall.depth), Text(Panel(), IDC_BAY_DEPTH)) << "the refused entry's old text";
}

TEST_F(BayWallPanelTest, TheStyleMenuChoosesTheNextBay) {
    ASSERT_NE(nullptr, Panel());
    SetPopupMenuHook(ChooseFromMenu);
    const HBITMAP angled = ButtonPicture();
    // A style's command is IDB_FIRST_BAY_STYLE plus its place in the menu, so + 1 picks the box
    // bay.
    g_choice = IDB_FIRST_BAY_STYLE + 1;
    SendDlgItemMessageA(Panel(), IDC_BAY_STYLE, BM_CLICK, 0, 0);
    EXPECT_EQ(2, g_items);
    EXPECT_EQ((UINT)IDB_FIRST_BAY_STYLE, g_checked) << "the angled bay is current";
    EXPECT_EQ(BayStyle::kBox, g_BayWall.style);
    EXPECT_NE(angled, ButtonPicture());

    g_choice = 0;
    SendDlgItemMessageA(Panel(), IDC_BAY_STYLE, BM_CLICK, 0, 0);
    // The check has moved to the second item, so the menu is marked from the current style each
    // time it opens.
    EXPECT_EQ((UINT)IDB_FIRST_BAY_STYLE + 1, g_checked);
    EXPECT_EQ(BayStyle::kBox, g_BayWall.style) << "closing the menu keeps the style";
}

} // namespace
