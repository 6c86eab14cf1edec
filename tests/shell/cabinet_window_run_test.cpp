// The cabinet window in the running program: a click on an island shows its base page with the
// island's width; a width typed for it resizes the island as one undo step; every page is shown
// for an island and kept as a picture, in imperial and metric units.
#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <string>

#include "building/cabinets/cabinet_part_builders.h"
#include "building/panels/cabinet_window.h"
#include "building/panels/cabinet_window_ids.h"
#include "building/panels/property_panel.h"
#include "core/ids/tool_ids.h"
#include "core/needs/needs_panels.h"
#include "core/records/cabinet_record.h"
#include "core/win32/popup_menus.h"
#include "plan_run_test.h"

namespace {

int g_pageCommand = 0;

int ChoosePage(HMENU, UINT, int, int, HWND) {
    return g_pageCommand;
}

class CabinetWindowRunTest : public PlanRunTest {
protected:
    const PlanObject* Island() const { return FirstOfKind(Floor(), ObjectKind::IslandCabinet); }
    static HWND Page() { return CabinetWindow().pageWindow; }
    static std::string Text(HWND dialog, int id) {
        char text[64] = "";
        GetDlgItemTextA(dialog, id, text, sizeof text);
        return text;
    }
    // Typed into a field of the page and committed with Tab, as the keys would.
    static void Type(int id, const char* text) {
        HWND field = GetDlgItem(Page(), id);
        SendMessageA(Page(), WM_COMMAND, MAKEWPARAM(id, EN_SETFOCUS), (LPARAM)field);
        SetWindowTextA(field, text);
        SendMessageA(Page(), WM_COMMAND, MAKEWPARAM(id, EN_UPDATE), (LPARAM)field);
        PumpMessagesUntilIdle();
    }
    static void Press(HWND dialog, int id) {
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), (LPARAM)GetDlgItem(dialog, id));
        PumpMessagesUntilIdle();
    }
    // Every page chosen in turn with the part selector and kept as a picture.
    static void ShowEveryPage(const char* units) {
        const PopupMenuHook previous = SetPopupMenuHook(ChoosePage);
        for (int command = 4052; command <= 4059; command++) {
            g_pageCommand = command;
            Press(PropertyPanelWindow(), IDC_CABINET_PART);
            EXPECT_EQ(command + 26090, CabinetWindow().pageTemplate);
            const std::string name = "cabinet_window_" + std::to_string(command + 26090) + "_" + units;
            SaveScreenshot(PropertyPanelWindow(), name.c_str());
        }
        SetPopupMenuHook(previous);
        g_pageCommand = 4054;
        SetPopupMenuHook(ChoosePage);
        Press(PropertyPanelWindow(), IDC_CABINET_PART);
        SetPopupMenuHook(previous);
    }
};

TEST_F(CabinetWindowRunTest, AClickedIslandShowsItsWidthTakesATypedOneAsOneUndoStepAndEveryPageShows) {
    MessageBoxScript boxes;
    boxes.AnswerAllWith(IDOK);
    Use(kCabinetTool);
    ASSERT_TRUE(Click(Screen(200, 150)));
    ASSERT_NE(nullptr, Island()) << "no cabinet was set down";
    Use(kSelectObjectsTool);
    ASSERT_TRUE(Click(Screen(200, 150)));
    PumpMessagesUntilIdle();
    ASSERT_TRUE(IsObjectSelected(Island()));
    HWND window = PropertyPanelWindow();
    ASSERT_NE(nullptr, window) << "no cabinet window";
    ASSERT_NE(nullptr, Page());
    EXPECT_EQ(IDD_CABINET_BASE_PAGE, CabinetWindow().pageTemplate);
    EXPECT_EQ("4'-0\"", Text(Page(), 4301));

    Type(4301, "36\t");
    const CabinetRecord* r = CabinetRecordOf(Island());
    EXPECT_FLOAT_EQ(36.0f, r->cabLength);
    const PathPoint* p = Island()->FirstPoint;
    EXPECT_NEAR(72.0f, std::hypot(p->Next->X - p->X, p->Next->Y - p->Y), 0.01f);
    EXPECT_EQ("Cabinet Width", LastStepCaption());
    Type(4301, "480.01\t");
    EXPECT_FLOAT_EQ(36.0f, CabinetRecordOf(Island())->cabLength);
    Press(Page(), 4101);
    EXPECT_FLOAT_EQ(37.0f, CabinetRecordOf(Island())->cabLength);
    Command(IDM_EDIT_UNDO);
    PumpMessagesUntilIdle();
    ASSERT_NE(nullptr, Island());
    EXPECT_FLOAT_EQ(36.0f, CabinetRecordOf(Island())->cabLength);

    ShowEveryPage("imperial");
    g_App.currentDocument->settings->UnitSystem = kUnitSystemMetric;
    UpdatePropertyPanel(1);
    PumpMessagesUntilIdle();
    ShowEveryPage("metric");
}

} // namespace
