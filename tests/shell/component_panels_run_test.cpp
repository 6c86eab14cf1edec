// The tub panel in the running program under real mouse input: the Tub tool shows its panel with
// the tubs of the catalog's first folder listed under it; the second tub, pressed, is placed by a
// click on the wall as a custom component sized from its information file.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "building/panels/panel_ids.h"
#include "content/library_entries.h"
#include "core/app/app_state.h"
#include "core/app/library_bar_state.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/needs/needs_panels.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/opening_record.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "core/view/plan_zoom.h"
#include "plan_run_test.h"
#include "room_walls.h"
#include "shell/shell_windows.h"
#include "support/message_box_script.h"
#include "support/test_windows.h"

namespace {

class ComponentPanelsRunTest : public PlanRunTest {};

TEST_F(ComponentPanelsRunTest, TheTubToolListsTheTubsAndAClickOnTheWallPlacesThePressedOne) {
    MessageBoxScript script;
    const std::string path = folder_ + "\\Tubs.QRO";
    g_App.currentDocument->settings->PlanZoom = 1.0f;
    AddKeyedWall(Floor(), {{-240, 0}, {240, 0}}, false);
    SaveAndStartOn(path);
    view_ = g_Windows.planViewWindow;
    SetPlanViewOrigin(view_, g_App.currentDocument->settings, 0.5f, 0.5f, true);
    PumpMessagesUntilIdle();
    ASSERT_TRUE(OpenPropertiesRow());

    Use(kBathTubTool);
    UpdatePropertyPanel(0);
    PumpMessagesUntilIdle();
    HWND panel = PropertyPanelWindow();
    ASSERT_NE(nullptr, panel);
    EXPECT_EQ(95, (int)GetWindowLongPtrA(panel, DWLP_USER));
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(panel, IDC_COMPONENT_CATALOG)));
    EXPECT_NE(0, SendDlgItemMessageA(panel, IDC_COMPONENT_CATALOG, BM_GETIMAGE, IMAGE_BITMAP, 0)) << "the Tubs face";
    HWND bar = LibraryBarWindow();
    ASSERT_NE(nullptr, bar);
    EXPECT_TRUE(IsWindowVisible(bar));
    EXPECT_EQ(20, g_App.libraryBar.mode);
    ASSERT_GE(g_App.libraryBar.entryCount, 2) << "the Tub catalog's first folder";
    SaveScreenshot(frame_, "tub_tool_panel");

    HWND second = GetDlgItem(bar, 2);
    ASSERT_NE(nullptr, second);
    const LibraryEntry* entry = GetLibraryEntry(second);
    ASSERT_NE(nullptr, entry);
    ASSERT_NE(nullptr, entry->infoPath);
    const std::string info = entry->infoPath;
    ASSERT_TRUE(Click(ScreenCentre(second)));
    PumpMessagesUntilIdle();
    EXPECT_EQ(2, g_App.libraryBar.rememberedEntry[20]);

    ASSERT_TRUE(Click(OnView(0.0f, 0.0f)));
    PumpMessagesUntilIdle();
    PlanObject* tub = nullptr;
    for (PlanObject* wall = Floor()->FirstObject; wall && !tub; wall = wall->Next) {
        for (PlanObject* item = wall->FirstChild; item; item = item->Next) {
            if (item->Kind == ObjectKind::WallSymbol && item->Subkind == 95) {
                tub = item;
            }
        }
    }
    ASSERT_NE(nullptr, tub) << "the click on the wall placed no tub";
    const OpeningRecord* record = OpeningRecordOf(tub);
    ASSERT_NE(nullptr, record);
    EXPECT_EQ(196, record->style);
    const DesignSettings* s = g_App.currentDocument->settings;
    const float width = (float)GetPrivateProfileIntA("Description", "Width", 0, info.c_str());
    const float depth = (float)GetPrivateProfileIntA("Description", "Depth", 0, info.c_str());
    EXPECT_FLOAT_EQ(PlanUnitsToDisplay(width, s, false), record->width);
    EXPECT_FLOAT_EQ(PlanUnitsToDisplay(depth, s, false), record->height);
    EXPECT_NE(nullptr, tub->GeneratedParts);
    EXPECT_NE(nullptr, tub->ComponentParts);
    SaveScreenshot(frame_, "custom_tub_placed");
}

} // namespace
