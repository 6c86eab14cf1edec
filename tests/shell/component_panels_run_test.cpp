// The tub panel in the running program under real mouse input: the Tub tool shows its panel with
// the tubs of the catalog's first folder listed under it; the second tub, pressed, is placed by a
// click on the wall as a custom component sized from its information file.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>

#include "building/panels/panel_ids.h"
#include "content/library_entries.h"
#include "core/app/app_state.h"
#include "content/library_catalogs.h"
#include "core/app/library_bar_state.h"
#include "core/edits/selection.h"
#include "core/ids/selection_modes.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/needs/needs_panels.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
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

// The floor's first tub, whichever wall holds it; null when there is none.
PlanObject* TubOf(Layer* floor) {
    for (PlanObject* wall = floor->FirstObject; wall; wall = wall->Next) {
        for (PlanObject* item = wall->FirstChild; item; item = item->Next) {
            if (item->Kind == ObjectKind::WallSymbol && item->Subkind == 95) {
                return item;
            }
        }
    }
    return nullptr;
}

// How far the placed parts reach along x, the run of a wall drawn along x.
float PartsLengthAlongX(const PlanObject* item) {
    float least = 1e9f, most = -1e9f;
    for (const PlanObject* part = item->GeneratedParts; part; part = part->Next) {
        for (const PathPoint* p = part->FirstPoint; p; p = p->Next) {
            least = std::min(least, p->X);
            most = std::max(most, p->X);
        }
    }
    return most - least;
}

class ComponentPanelsRunTest : public PlanRunTest {
protected:
    // The program started on a design of one wall along x through the origin, the plan at full
    // zoom round it, the properties row open and the Tub tool current with its panel shown.
    void StartWithTheTubTool(const char* name) {
        g_App.currentDocument->settings->PlanZoom = 1.0f;
        AddKeyedWall(Floor(), {{-240, 0}, {240, 0}}, false);
        SaveAndStartOn(folder_ + "\\" + name);
        view_ = g_Windows.planViewWindow;
        SetPlanViewOrigin(view_, g_App.currentDocument->settings, 0.5f, 0.5f, true);
        PumpMessagesUntilIdle();
        ASSERT_TRUE(OpenPropertiesRow());
        Use(kBathTubTool);
        UpdatePropertyPanel(0);
        PumpMessagesUntilIdle();
    }
};

TEST_F(ComponentPanelsRunTest, TheTubToolListsTheTubsAndAClickOnTheWallPlacesThePressedOne) {
    MessageBoxScript script;
    ASSERT_NO_FATAL_FAILURE(StartWithTheTubTool("Tubs.QRO"));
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

    // The file keeps the tub as the custom component it became.
    CheckSavedFloor("CustomTub.QRO", [&](const Layer* floor) {
        const PlanObject* saved = nullptr;
        for (const PlanObject* wall = floor->FirstObject; wall && !saved; wall = wall->Next) {
            for (const PlanObject* item = wall->FirstChild; item; item = item->Next) {
                if (item->Kind == ObjectKind::WallSymbol && item->Subkind == 95) {
                    saved = item;
                }
            }
        }
        ASSERT_NE(nullptr, saved);
        const OpeningRecord* kept = OpeningRecordOf(saved);
        ASSERT_NE(nullptr, kept);
        EXPECT_EQ(196, kept->style);
        EXPECT_FLOAT_EQ(record->width, kept->width);
        EXPECT_NE(nullptr, saved->ComponentParts);
    });
    // One Undo takes the placement back.
    Command(IDM_EDIT_UNDO);
    PumpMessagesUntilIdle();
    EXPECT_EQ(nullptr, TubOf(Floor()));
}

TEST_F(ComponentPanelsRunTest, TheCatalogMenuListsTheSecondFolderAndATypedLengthScalesThePlacedTub) {
    MessageBoxScript script;
    ASSERT_NO_FATAL_FAILURE(StartWithTheTubTool("TubLength.QRO"));
    const int16_t tubs = g_App.libraryCategory;

    // Button 200's menu: Down, Down, Enter chooses the catalog's second folder.
    HWND panel = PropertyPanelWindow();
    ASSERT_NE(nullptr, panel);
    HWND catalog = GetDlgItem(panel, IDC_COMPONENT_CATALOG);
    ASSERT_TRUE(IsWindowVisible(catalog));
    RECT button = {};
    GetWindowRect(catalog, &button);
    ASSERT_TRUE(RunXdotoolToTheEnd("sleep 0.6 mousemove " + At({(button.left + button.right) / 2,
                                                                  (button.top + button.bottom) / 2}) +
                                   " sleep 0.3 click 1 sleep 0.8 key Down sleep 0.2 key Down sleep 0.2 key Return "
                                   "sleep 0.5"));
    PumpMessagesUntilIdle();
    // The menu filled the table of the folders it listed, in its order.
    char** folders = CatalogFolderTable(tubs);
    ASSERT_NE(nullptr, folders);
    ASSERT_NE(nullptr, folders[1]) << "the Tub catalog has a second folder";
    const std::string wanted = folders[1];
    EXPECT_EQ(wanted, CurrentCatalogFolder(tubs)) << "first folder " << (folders[0] ? folders[0] : "none");
    ASSERT_GE(g_App.libraryBar.entryCount, 1);
    const LibraryEntry* listed = GetLibraryEntry(GetDlgItem(LibraryBarWindow(), 1));
    ASSERT_NE(nullptr, listed);
    ASSERT_NE(nullptr, listed->infoPath);
    EXPECT_NE(std::string::npos, std::string(listed->infoPath).find("\\" + wanted + "\\"))
        << listed->infoPath << " is not in " << wanted;
    SaveScreenshot(frame_, "tub_second_folder");

    // The second folder's first tub, placed on the wall.
    ASSERT_TRUE(Click(ScreenCentre(GetDlgItem(LibraryBarWindow(), 1))));
    ASSERT_TRUE(Click(OnView(0.0f, 0.0f)));
    PumpMessagesUntilIdle();
    PlanObject* tub = TubOf(Floor());
    ASSERT_NE(nullptr, tub);
    ASSERT_NE(nullptr, tub->GeneratedParts);
    const float before = PartsLengthAlongX(tub);

    // The tub selected, its panel takes a typed length.
    ClickToolButton(kSelectObjectsTool);
    SetSelectionOnFloor(Floor(), kDeselectObjects, 1);
    SetObjectSelected(tub, kSelectObjects, 1);
    UpdatePropertyPanel(0);
    PumpMessagesUntilIdle();
    panel = PropertyPanelWindow();
    ASSERT_NE(nullptr, panel);
    ASSERT_EQ(95, (int)GetWindowLongPtrA(panel, DWLP_USER));
    TypeInto(panel, IDC_FIXTURE_LENGTH, "60\r");
    const DesignSettings* s = g_App.currentDocument->settings;
    EXPECT_FLOAT_EQ(PlanUnitsToDisplay(60, s, false), OpeningRecordOf(tub)->width);
    EXPECT_EQ("Tub Length", LastStepCaption());
    EXPECT_NEAR(PlanUnitsToDisplay(60, s, false), PartsLengthAlongX(tub), 0.05f) << "the parts were " << before
                                                                                   << " long";
}

} // namespace
