// The property panel beside the plan in the running program: a selected rectangle of walls shows
// the wall panel in the content list's first row, a base height typed into it goes to every
// segment, into the saved file and away again with Undo; a wall with a door shows no panel; the
// wall tool shows the wall defaults and the Select tool none.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "building/panels/panel_ids.h"
#include "building/panels/property_panel.h"
#include "content/content_list.h"
#include "content/content_list_layout.h"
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
#include "core/units/measurement.h"
#include "design_run_test.h"
#include "room_walls.h"
#include "shell/shell_windows.h"
#include "support/message_box_script.h"
#include "support/test_windows.h"
#include "tool_test_support.h"

namespace {

// Drives the panel as a user would, through commands and key messages, and checks the result in
// the panel's window and in the design's records. OpenRectangle must come first, as the other
// helpers rely on its wall and on the opened row. The wall and the panel window are looked up
// again at each use, since commands, Undo and opening a file can replace them. Messages are pumped
// after a change, before the panel is examined.
class PropertyPanelRunTest : public DesignRunTest {
protected:
    // Opens a saved design holding one closed rectangle of four walls, 96 high, with the content
    // list's first row open.
    void OpenRectangle() {
        path_ = folder_ + "\\Panel Walls.QRO";
        LeaveQuickStart();
        AddKeyedWall(FindLayerByName(kFirstFloorName), {{0, 0}, {480, 0}, {480, 360}, {0, 360}}, true);
        SaveAndStartOn(path_);
        ASSERT_TRUE(OpenPropertiesRow());
    }
    // Gives the first wall in the floor's list, or null if there is none; the callers use the
    // result unchecked.
    static PlanObject* TheWall() {
        for (PlanObject* obj = FindLayerByName(kFirstFloorName)->FirstObject; obj; obj = obj->Next) {
            if (obj->Kind == ObjectKind::Wall) {
                return obj;
            }
        }
        return nullptr;
    }
    // Gives one height for each path point. The closed rectangle has four points and four
    // segments, so comparing with a vector of four checks the count as well as the values.
    static std::vector<float> BaseHeights() {
        std::vector<float> heights;
        for (PathPoint* p = TheWall()->FirstPoint; p; p = p->Next) {
            heights.push_back(p->SegmentParams[0]);
        }
        return heights;
    }
    // The user clicks field 50 and types, key by key.
    static void TypeIntoBaseHeight(const char* keys) {
        HWND field = GetDlgItem(PropertyPanelWindow(), IDC_WALL_BASE_HEIGHT);
        SetFocus(field);
        // Selects the whole text, so the first key typed replaces the old height.
        SendMessageA(field, EM_SETSEL, 0, -1);
        for (const char* k = keys; *k; k++) {
            // The cast to unsigned char keeps a character above 127 from being sign-extended in
            // the message.
            SendMessageA(field, WM_CHAR, (WPARAM)(unsigned char)*k, 0);
        }
        PumpMessagesUntilIdle();
    }
    // x and y are client coordinates of the panel, and the pixel is read from the screen contents,
    // so the panel must be visible and painted.
    static COLORREF PanelPixel(int x, int y) {
        HDC dc = GetDC(PropertyPanelWindow());
        const COLORREF colour = GetPixel(dc, x, y);
        ReleaseDC(PropertyPanelWindow(), dc);
        return colour;
    }
    // Uses the program's own formatting, so the checks do not depend on how a length is spelled.
    static std::string Length(float inches) {
        char text[64] = "";
        FormatLength(inches, text);
        return text;
    }

    std::string path_;
};

TEST_F(PropertyPanelRunTest, SelectAllShowsTheWallPanelAndABaseHeightGoesToEverySegment) {
    MessageBoxScript script;
    OpenRectangle();
    Command(IDM_EDIT_SELECT_ALL);
    PumpMessagesUntilIdle();
    HWND panel = PropertyPanelWindow();
    ASSERT_NE(nullptr, panel);
    EXPECT_TRUE(IsWindowVisible(panel));
    EXPECT_EQ(g_Windows.contentPaneWindow, GetParent(panel));
    EXPECT_EQ(4, PanelState().panelItemCount);
    // RDW_UPDATENOW paints before the call returns; the pixels read next would otherwise be
    // uncertain.
    RedrawWindow(panel, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    EXPECT_EQ(RGB(245, 245, 245), PanelPixel(3, 3));
    RECT field = {};
    GetWindowRect(GetDlgItem(panel, IDC_WALL_BASE_HEIGHT), &field);
    // The rectangle arrives in screen coordinates. Its two corners are converted as two points to
    // match PanelPixel.
    MapWindowPoints(nullptr, panel, reinterpret_cast<POINT*>(&field), 2);
    const int middle = (field.top + field.bottom) / 2;
    // The blue mark beside the field covers the columns 8 and 7 pixels left of it; 9 and 6 must
    // show the background.
    EXPECT_EQ(RGB(0, 0, 255), PanelPixel(field.left - 8, middle));
    EXPECT_EQ(RGB(0, 0, 255), PanelPixel(field.left - 7, middle));
    EXPECT_EQ(RGB(245, 245, 245), PanelPixel(field.left - 9, middle)) << "two pixels wide";
    EXPECT_EQ(RGB(245, 245, 245), PanelPixel(field.left - 6, middle));
    char text[64] = "";
    GetDlgItemTextA(panel, IDC_WALL_BASE_HEIGHT, text, sizeof text);
    EXPECT_EQ(Length(96.0f), text);
    SaveScreenshot(frame_, "wall_panel_select_all");

    // The Tab at the end leaves the field, which is when the height is taken over.
    TypeIntoBaseHeight("120\t");
    Command(IDM_FILE_SAVE);
    EXPECT_EQ(std::vector<float>(4, 120.0f), BaseHeights());
    // The typed height also becomes the design's own wall height, not just that of the selected
    // segments.
    EXPECT_EQ(120.0f, g_App.currentDocument->settings->WallHeight);
    EXPECT_EQ("Wall Base Height", LastStepCaption());

    Command(IDM_EDIT_UNDO);
    // Replaces the file saved with 120, so the reopening at the end can tell whether the undone
    // height was stored.
    Command(IDM_FILE_SAVE);
    EXPECT_EQ(std::vector<float>(4, 96.0f), BaseHeights());

    Command(IDM_EDIT_SELECT_ALL);
    PumpMessagesUntilIdle();
    // Kept for comparison: a refused height must leave the newest undo step as it is.
    const std::string before = LastStepCaption();
    // 20000 is refused: the segments stay at 96 and the field goes back to showing 96.
    TypeIntoBaseHeight("20000\t");
    EXPECT_EQ(std::vector<float>(4, 96.0f), BaseHeights());
    EXPECT_EQ(before, LastStepCaption()) << "no undo step";
    GetDlgItemTextA(PropertyPanelWindow(), IDC_WALL_BASE_HEIGHT, text, sizeof text);
    EXPECT_EQ(Length(96.0f), text);

    // What the file holds: the 96 saved after the Undo.
    OpenNamed(path_);
    EXPECT_EQ(std::vector<float>(4, 96.0f), BaseHeights());
    // The refusal is silent too; no message box came up during the whole test.
    EXPECT_TRUE(script.Shown().empty());
}

TEST_F(PropertyPanelRunTest, AWallWithADoorShowsNoPanelAndTheToolsDecide) {
    MessageBoxScript script;
    OpenRectangle();
    Command(IDM_EDIT_SELECT_ALL);
    PumpMessagesUntilIdle();
    ASSERT_NE(nullptr, PropertyPanelWindow());

    // A door selected with the wall.
    PlanObject* door = CreatePlanObject(ObjectKind::Door, 0, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle, 0,
                                        nullptr, nullptr, nullptr, TheWall(), TheWall()->Layer, nullptr);
    AppendPathPoint(CreatePathPoint(1, 1, 0, nullptr, 100, 0, 0, nullptr, nullptr, door), door);
    // The door becomes a child of the wall, not an object of the layer's own list.
    AppendObjectToList(&TheWall()->FirstChild, door);
    // The door was added straight to the records, with no command to refresh the panel, so the
    // update is called by hand.
    UpdatePropertyPanel(1);
    PumpMessagesUntilIdle();
    // Either outcome counts as no panel: the window is gone or merely hidden.
    EXPECT_TRUE(PropertyPanelWindow() == nullptr || !IsWindowVisible(PropertyPanelWindow()));
    EXPECT_FALSE(IsWindowVisible(g_Windows.libraryBarWindow));

    // Nothing selected.
    for (PathPoint* p = TheWall()->FirstPoint; p; p = p->Next) {
        // Selection is held by each path point, so all the wall's points and the door's must be
        // cleared before nothing counts as selected.
        p->Selected = 0;
    }
    door->FirstPoint->Selected = 0;
    g_App.currentToolId = kWallTool;
    // 100 differs from the 96 of the drawn wall, so the field shows whether the panel took the
    // default or the wall's height.
    g_App.currentDocument->settings->WallHeight = 100.0f;
    UpdatePropertyPanel(1);
    PumpMessagesUntilIdle();
    ASSERT_NE(nullptr, PropertyPanelWindow());
    EXPECT_TRUE(IsWindowVisible(PropertyPanelWindow()));
    char text[64] = "";
    GetDlgItemTextA(PropertyPanelWindow(), IDC_WALL_BASE_HEIGHT, text, sizeof text);
    EXPECT_EQ(Length(100.0f), text);
    SaveScreenshot(frame_, "wall_panel_wall_tool");

    g_App.currentToolId = kSelectObjectsTool;
    UpdatePropertyPanel(1);
    PumpMessagesUntilIdle();
    // Here the window itself must be gone; being hidden is not enough.
    EXPECT_EQ(nullptr, PropertyPanelWindow());
}

} // namespace
