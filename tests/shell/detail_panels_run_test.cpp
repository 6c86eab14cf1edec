// The detail shapes' and symbol tools' panels and "Construction Material" in the running program:
// a rectangle clicked on the plan is turned into a floor by its panel's Convert To menu, undone and
// saved; a 5-way switch chosen in the switch tool's panel is placed on a wall; the material's
// thickness is set by a preset and shown at actual size.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "building/panels/panel_ids.h"
#include "core/app/app_state.h"
#include "core/ids/command_ids.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/needs/needs_panels.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/view/plan_zoom.h"
#include "core/win32/popup_menus.h"
#include "io/undo_ring.h"
#include "plan/dialogs/construction_material.h"
#include "plan_run_test.h"
#include "room_walls.h"
#include "shell/command_families.h"
#include "shell/shell_windows.h"
#include "support/message_box_script.h"
#include "support/test_windows.h"

namespace {

// The command id ChooseFromMenu gives back in place of a real popup menu, which would wait for the
// user. The tests share it and it is not reset between them, so set it before the click that opens
// a menu.
int g_menuChoice = 0;
int ChooseFromMenu(HMENU, UINT, int, int, HWND) {
    return g_menuChoice;
}

// Walks only the floor's own object list; what hangs on a wall as a child is not found. The
// pointers belong to the design, so collect them again after reopening it.
std::vector<PlanObject*> OfKind(const Layer* floor, int16_t kind) {
    std::vector<PlanObject*> found;
    for (PlanObject* obj = floor->FirstObject; obj; obj = obj->Next) {
        if (obj->Kind == kind) {
            found.push_back(obj);
        }
    }
    return found;
}

class DetailPanelsRunTest : public PlanRunTest {
protected:
    void SetUp() override {
        PlanRunTest::SetUp();
        previousMenu_ = SetPopupMenuHook(ChooseFromMenu);
    }
    void TearDown() override {
        SetPopupMenuHook(previousMenu_);
        PlanRunTest::TearDown();
    }
    void ShowPlanAt(float zoom) {
        g_App.currentDocument->settings->PlanZoom = zoom;
        view_ = g_Windows.planViewWindow;
        SetPlanViewOrigin(view_, g_App.currentDocument->settings, 0.5f, 0.5f, true);
        RedrawDesignViews();
        PumpMessagesUntilIdle();
    }
    PopupMenuHook previousMenu_ = nullptr;
};

TEST_F(DetailPanelsRunTest, AClickedRectangleBecomesAFloorThroughConvertTo) {
    MessageBoxScript boxes;
    ShowPlanAt(1.0f);
    ASSERT_TRUE(OpenPropertiesRow());
    AddRectangle(-100, -60, 100, 60);
    // As the rectangle tool leaves it: one step Undo goes back to.
    StoreUndoState("Rectangle");
    Use(kSelectObjectsTool);
    // The sides lie at x -100 and 100 and at y -60 and 60, so (100, 0) is the middle of the right
    // side, clear of both corners.
    ASSERT_TRUE(Click(OnView(100, 0))) << "a click on the rectangle's right side";
    PumpMessagesUntilIdle();
    HWND panel = PropertyPanelWindow();
    ASSERT_NE(nullptr, panel) << "the click showed no panel";
    EXPECT_EQ(ObjectKind::DetailObject, (int)GetWindowLongPtrA(panel, DWLP_USER));
    EXPECT_TRUE(IsWindowVisible(panel));
    SaveScreenshot(frame_, "detail_panel");

    // Set before the click: BM_CLICK is sent, so the button's handler can ask the menu hook before
    // the call returns.
    g_menuChoice = IDM_CONVERT_TO_FLOOR;
    SendDlgItemMessageA(panel, IDC_DETAIL_CONVERT, BM_CLICK, 0, 0);
    PumpMessagesUntilIdle();
    std::vector<PlanObject*> floors = OfKind(Floor(), ObjectKind::Floor);
    ASSERT_EQ(1u, floors.size());
    EXPECT_TRUE(OfKind(Floor(), ObjectKind::DetailObject).empty());

    Command(IDM_EDIT_UNDO);
    PumpMessagesUntilIdle();
    EXPECT_TRUE(OfKind(Floor(), ObjectKind::Floor).empty());
    ASSERT_EQ(1u, OfKind(Floor(), ObjectKind::DetailObject).size()) << "Undo gives the rectangle back";
    // Without the redo the file saved next would hold the rectangle, and the floor check after
    // reopening would fail.
    Command(IDM_EDIT_REDO);
    PumpMessagesUntilIdle();

    SaveAndStartOn(folder_ + "\\Converted.QRO");
    floors = OfKind(Floor(), ObjectKind::Floor);
    ASSERT_EQ(1u, floors.size()) << "the saved design keeps one floor";
    std::vector<std::pair<float, float>> corners;
    for (const PathPoint* p = floors[0]->FirstPoint; p; p = p->Next) {
        corners.emplace_back(p->X, p->Y);
    }
    // Order and values must both match exactly; whole numbers this small are held exactly by a
    // float. Four points are expected, with no repeat of the first to close the outline.
    const std::vector<std::pair<float, float>> expected = {{100, 60}, {100, -60}, {-100, -60}, {-100, 60}};
    EXPECT_EQ(expected, corners);
}

TEST_F(DetailPanelsRunTest, AFiveWaySwitchChosenInThePanelIsPlacedOnAWall) {
    MessageBoxScript boxes;
    AddKeyedWall(Floor(), {{-240, 0}, {240, 0}}, false);
    ShowPlanAt(1.0f);
    ASSERT_TRUE(OpenPropertiesRow());
    Use(kMultiWaySwitchTool);
    UpdatePropertyPanel(0);
    PumpMessagesUntilIdle();
    HWND panel = PropertyPanelWindow();
    ASSERT_NE(nullptr, panel);
    EXPECT_NE(0, SendDlgItemMessageA(panel, IDC_SYMBOL_STYLE, BM_GETIMAGE, IMAGE_BITMAP, 0)) << "the 3-way picture";
    g_menuChoice = 657;
    SendDlgItemMessageA(panel, IDC_SYMBOL_STYLE, BM_CLICK, 0, 0);
    PumpMessagesUntilIdle();
    SaveScreenshot(frame_, "switch_style_panel");
    ASSERT_TRUE(Click(OnView(0.0f, 0.0f)));
    PumpMessagesUntilIdle();

    SaveAndStartOn(folder_ + "\\Switch.QRO");
    int32_t code = 0;
    // The switch is a child of the wall, so the search goes one level below the floor's list. If
    // none is found, code stays 0 and the check against 76 fails.
    for (PlanObject* wall = Floor()->FirstObject; wall; wall = wall->Next) {
        for (PlanObject* item = wall->FirstChild; item; item = item->Next) {
            if (item->Kind == ObjectKind::WallSymbol) {
                code = item->Subkind;
            }
        }
    }
    EXPECT_EQ(76, code) << "a 5-way switch";
}

// What the scripted "Construction Material" dialog saw.
struct MaterialVisit {
    int press = IDOK;            // the preset pressed before OK (0: none)
    // Control id of the preset button clicked first; 0 skips the click.
    int preset = 0;
    bool found = false;
    std::string caption, previewLabel, thicknessLabel;
    int scrollPosition = -1;
    int redWidth = 0;
};
// A timer callback gets no pointer of the test's own, so orders and findings pass through this
// global. Each visit resets it first, or an earlier found would hide a dialog that did not open.
MaterialVisit g_visit;

std::string ItemText(HWND dialog, int id) {
    char text[128] = "";
    GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
}

// The widest run of pure red along the preview's middle row.
int RedWidth(HWND dialog) {
    HWND preview = GetDlgItem(dialog, 29);
    RECT r = {};
    GetClientRect(preview, &r);
    HDC dc = GetDC(preview);
    int widest = 0, run = 0;
    for (int x = 0; x < r.right; x++) {
        // A pixel of another colour ends the run: red runs of 3 and 5 pixels give 5. GetPixel's
        // failure value, masked to 0xFFFFFF, does not count as red.
        run = (GetPixel(dc, x, r.bottom / 2) & 0xFFFFFF) == RGB(255, 0, 0) ? run + 1 : 0;
        widest = run > widest ? run : widest;
    }
    ReleaseDC(preview, dc);
    return widest;
}

// The timer is dispatched by whichever message loop is running, so it reaches the dialog while the
// test waits for it to close. Until the dialog exists a tick does nothing and the next one tries
// again.
void CALLBACK DriveMaterialDialog(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND dialog = FindWindowA("#32770", "Construction Material");
    if (!dialog) {
        return;
    }
    // Stopped at once, so later ticks cannot drive this dialog, or the next one, a second time.
    KillTimer(nullptr, timer);
    g_visit.found = true;
    g_visit.previewLabel = ItemText(dialog, 100);
    g_visit.thicknessLabel = ItemText(dialog, 101);
    // Read before the preset is clicked, so this is the position the dialog opened with: 18 on the
    // first visit, although the preset then makes the thickness 45.
    g_visit.scrollPosition = GetScrollPos(GetDlgItem(dialog, 26), SB_CTL);
    if (g_visit.preset != 0) {
        SendDlgItemMessageA(dialog, g_visit.preset, BM_CLICK, 0, 0);
    }
    UpdateWindow(dialog);
    g_visit.redWidth = RedWidth(dialog);
    SaveScreenshot(dialog, g_visit.preset ? "construction_material_preset" : "construction_material_again");
    // Posted, not sent, so this callback can finish before the dialog handles the command that
    // closes it.
    PostMessageA(dialog, WM_COMMAND, g_visit.press, 0);
}

TEST_F(DetailPanelsRunTest, ConstructionMaterialKeepsAPresetAndShowsItAtActualSize) {
    MessageBoxScript boxes;
    LeaveQuickStart();
    EXPECT_FALSE(IsStandInCommand(IDM_CONSTRUCTION_MATERIAL));
    // A known start: at 72 units an inch, 18 is 1/4 inch and the preset's 45 is 5/8 inch.
    g_MaterialThickness = 18.0f;

    g_visit = {};
    g_visit.preset = 204;
    SetTimer(nullptr, 0, 100, DriveMaterialDialog);
    Command(IDM_CONSTRUCTION_MATERIAL);
    PumpMessagesUntilIdle();
    ASSERT_TRUE(g_visit.found) << "the command opened no dialog";
    EXPECT_EQ("Preview (Actual Size)", g_visit.previewLabel);
    EXPECT_EQ("Material Thickness", g_visit.thicknessLabel);
    EXPECT_EQ(18, g_visit.scrollPosition);
    EXPECT_EQ(45.0f, g_MaterialThickness);

    // With preset back at 0 nothing is clicked, so the position and the red bar show what the
    // first visit's OK stored.
    g_visit = {};
    g_visit.press = IDCANCEL;
    SetTimer(nullptr, 0, 100, DriveMaterialDialog);
    Command(IDM_CONSTRUCTION_MATERIAL);
    PumpMessagesUntilIdle();
    ASSERT_TRUE(g_visit.found);
    EXPECT_EQ(45, g_visit.scrollPosition);
    EXPECT_EQ(45, g_visit.redWidth) << "a 5/8 inch bar at 72 pixels an inch";
    EXPECT_EQ(45.0f, g_MaterialThickness) << "Cancel keeps it";
    g_MaterialThickness = 18.0f;
}

} // namespace
