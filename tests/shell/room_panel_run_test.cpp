// The room and perimeter panels in the running program: a click into a room shows the room panel
// in the content list's first row, its boxes and typed depth reach the saved file, a depth out of
// range changes nothing, and Undo takes the depth back; the perimeter panel's slab height rebuilds
// the floors, walls and roofs over it, Generate Roof builds the roof and "Options..." sets its
// pitch; the Bay Wall and Animation Path tools show their panels.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "building/panels/panel_ids.h"
#include "building/panels/property_panel.h"
#include "building/rooms/room_detection.h"
#include "building/rooms/room_sets.h"
#include "content/content_list.h"
#include "content/content_list_layout.h"
#include "core/app/app_state.h"
#include "core/ids/command_ids.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/needs/needs_panels.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/measurement.h"
#include "design_run_test.h"
#include "dialog_driver.h"
#include "plan_screen_points.h"
#include "room_walls.h"
#include "shell/shell_windows.h"
#include "support/message_box_script.h"
#include "support/test_windows.h"
#include "tool_test_support.h"

namespace {

class RoomPanelRunTest : public DesignRunTest {
protected:
    // Opens a saved design with one room 20 by 15 feet (480 by 360 plan units), its rooms found
    // as room detection leaves them, with the content list's first row open.
    void OpenRoom() {
        path_ = folder_ + "\\One Room.QRO";
        LeaveQuickStart();
        Layer* floor = FindLayerByName(kFirstFloorName);
        AddKeyedWall(floor, {{0, 0}, {480, 0}, {480, 360}, {0, 360}}, true);
        FreeRoomSet(floor->Rooms);
        floor->Rooms = BuildRoomSet(floor);
        ASSERT_NE(nullptr, floor->Rooms);
        SaveAndStartOn(path_);
        HWND list = g_Windows.contentPaneWindow;
        ASSERT_NE(nullptr, list);
        ShowContentList(list, true);
        CollapseContentList();
        PumpMessagesUntilIdle();
        RECT client = {};
        GetClientRect(list, &client);
        const int y = ContentHeaderClickY(1, OpenContentRow(), kContentRowCount, client.bottom);
        SendMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, y));
        SendMessageA(list, WM_LBUTTONUP, 0, MAKELPARAM(10, y));
        PumpMessagesUntilIdle();
        ASSERT_EQ(1, OpenContentRow());
    }
    static RoomSet* Rooms() { return FindLayerByName(kFirstFloorName)->Rooms; }
    static POINT Plan(float x, float y) {
        HWND view = g_Windows.planViewWindow;
        const POINT p = PlanPointOnScreen(view, x, y);
        RECT shown;
        GetWindowRect(view, &shown);
        EXPECT_TRUE(PtInRect(&shown, p)) << "plan point " << x << ", " << y << " is off the plan view";
        return p;
    }
    static bool Click(POINT p) { return RunXdotoolToTheEnd("sleep 0.6 mousemove " + At(p) + " sleep 0.3 click 1"); }
    static std::string At(POINT p) { return std::to_string(p.x) + " " + std::to_string(p.y); }
    // The user clicks the field and types, key by key; '\r' is Enter.
    static void TypeInto(int id, const char* keys) {
        HWND field = GetDlgItem(PropertyPanelWindow(), id);
        SetFocus(field);
        SendMessageA(field, EM_SETSEL, 0, -1);
        for (const char* k = keys; *k; k++) {
            SendMessageA(field, WM_CHAR, (WPARAM)(unsigned char)*k, 0);
        }
        PumpMessagesUntilIdle();
    }
    static std::string FieldText(int id) {
        char text[64] = "";
        GetDlgItemTextA(PropertyPanelWindow(), id, text, sizeof text);
        return text;
    }
    static std::string Length(float inches) {
        char text[64] = "";
        FormatLength(inches, text);
        return text;
    }

    std::string path_;
};

TEST_F(RoomPanelRunTest, AClickedRoomTakesCeilingAndDepthFromItsPanelIntoTheFile) {
    MessageBoxScript script;
    OpenRoom();
    ASSERT_EQ(1, Rooms()->roomCount);
    const float depthBefore = Rooms()->rooms[0].floorDepth;
    ASSERT_NE(10.0f, depthBefore);
    ASSERT_EQ(1, Rooms()->rooms[0].showCeiling);

    ASSERT_TRUE(Click(Plan(240, 180)));
    PumpMessagesUntilIdle();
    EXPECT_EQ(1, Rooms()->rooms[0].selected);
    HWND panel = PropertyPanelWindow();
    ASSERT_NE(nullptr, panel);
    EXPECT_EQ(kRoomPanelKind, (int)GetWindowLongPtrA(panel, DWLP_USER));
    EXPECT_TRUE(IsWindowVisible(panel));
    EXPECT_EQ(g_Windows.contentPaneWindow, GetParent(panel));
    EXPECT_EQ(Length(depthBefore), FieldText(IDC_ROOM_FLOOR_DEPTH));
    EXPECT_EQ((UINT)BST_CHECKED, IsDlgButtonChecked(panel, IDC_ROOM_SHOW_CEILING));
    SaveScreenshot(frame_, "room_panel");

    ASSERT_TRUE(Click(ScreenCentre(GetDlgItem(panel, IDC_ROOM_SHOW_CEILING))));
    EXPECT_EQ(0, Rooms()->rooms[0].showCeiling);
    EXPECT_EQ(nullptr, Rooms()->rooms[0].ceiling);
    EXPECT_EQ("Show/Hide Room Ceiling", LastStepCaption());

    TypeInto(IDC_ROOM_FLOOR_DEPTH, "10\r");
    EXPECT_EQ(10.0f, Rooms()->rooms[0].floorDepth);
    EXPECT_EQ(Length(10.0f), FieldText(IDC_ROOM_FLOOR_DEPTH));
    EXPECT_EQ("Room Floor Depth", LastStepCaption());
    Command(IDM_FILE_SAVE);

    // Out of range: the old text comes back and nothing changes, not even in the file.
    TypeInto(IDC_ROOM_FLOOR_DEPTH, "200\r");
    EXPECT_EQ(Length(10.0f), FieldText(IDC_ROOM_FLOOR_DEPTH));
    EXPECT_EQ(10.0f, Rooms()->rooms[0].floorDepth);
    EXPECT_EQ("Room Floor Depth", LastStepCaption()) << "no step of its own";
    Command(IDM_FILE_SAVE);

    Command(IDM_EDIT_UNDO);
    PumpMessagesUntilIdle();
    ASSERT_NE(nullptr, Rooms());
    EXPECT_EQ(depthBefore, Rooms()->rooms[0].floorDepth) << "Undo takes the depth back";
    EXPECT_EQ(0, Rooms()->rooms[0].showCeiling) << "the ceiling step stays";

    OpenNamed(path_);
    ASSERT_NE(nullptr, Rooms());
    ASSERT_EQ(1, Rooms()->roomCount);
    EXPECT_EQ(10.0f, Rooms()->rooms[0].floorDepth);
    EXPECT_EQ(0, Rooms()->rooms[0].showCeiling);
    EXPECT_TRUE(script.Shown().empty());
}

TEST_F(RoomPanelRunTest, ASlabUnderThePerimeterRaisesItsFloorAndGenerateRoofBuildsTheRoof) {
    MessageBoxScript script;
    OpenRoom();
    ASSERT_EQ(1, Rooms()->regionCount);
    const PlanObject* floorSurface = Rooms()->rooms[0].floorSurface;
    ASSERT_NE(nullptr, floorSurface);
    const float floorBefore = floorSurface->Elevation;

    // Outside the room, inside the perimeter's band round the walls.
    ASSERT_TRUE(Click(Plan(-24, 180)));
    PumpMessagesUntilIdle();
    EXPECT_EQ(1, Rooms()->regions[0].selected);
    HWND panel = PropertyPanelWindow();
    ASSERT_NE(nullptr, panel);
    EXPECT_EQ(kPerimeterPanelKind, (int)GetWindowLongPtrA(panel, DWLP_USER));
    EXPECT_TRUE(IsWindowVisible(panel));
    SaveScreenshot(frame_, "perimeter_panel");

    TypeInto(IDC_PERIMETER_SLAB_HEIGHT, "12\r");
    EXPECT_EQ(12.0f, Rooms()->regions[0].slabHeight);
    EXPECT_EQ("Perimeter Slab Height", LastStepCaption());
    ASSERT_NE(nullptr, Rooms()->rooms[0].floorSurface);
    EXPECT_NE(floorBefore, Rooms()->rooms[0].floorSurface->Elevation) << "the floor stands on the slab";
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(panel, IDC_PERIMETER_SLAB_FRAMING)));

    ASSERT_TRUE(Click(ScreenCentre(GetDlgItem(panel, IDC_PERIMETER_GENERATE_ROOF))));
    EXPECT_EQ("Automatic Roof Generation", LastStepCaption());
    EXPECT_GT(Rooms()->regions[0].roofSerialCount, 0) << "the perimeter has its roof";
    Command(IDM_FILE_SAVE);
    OpenNamed(path_);
    EXPECT_EQ(12.0f, Rooms()->regions[0].slabHeight);
    EXPECT_TRUE(script.Shown().empty());
}

// "Options..." opens the automatic roof options over the clicked perimeter; the pitch typed there
// and OK rebuild its roof with one undo step, and the file keeps the pitch.
TEST_F(RoomPanelRunTest, ThePerimetersOptionsSetItsRoofPitch) {
    MessageBoxScript script;
    OpenRoom();
    ASSERT_EQ(1, Rooms()->regionCount);
    ASSERT_TRUE(Click(Plan(-24, 180)));
    PumpMessagesUntilIdle();
    HWND panel = PropertyPanelWindow();
    ASSERT_NE(nullptr, panel);
    ASSERT_EQ(kPerimeterPanelKind, (int)GetWindowLongPtrA(panel, DWLP_USER));
    const float pitchBefore = Rooms()->regions[0].roofPitch;
    ASSERT_NE(8.0f, pitchBefore);

    std::string shownPitch;
    bool pictureShown = false;
    DialogDriver dialogs;
    dialogs.Expect("Automatic Roof Options", [&](HWND shown) { ActWhenShown(shown, [&](HWND dialog) {
        char text[32] = "";
        GetDlgItemTextA(dialog, IDC_AUTO_ROOF_RATIO, text, sizeof text);
        shownPitch = text;
        pictureShown = SendDlgItemMessageA(dialog, IDC_AUTO_ROOF_PICTURE, STM_GETIMAGE, IMAGE_BITMAP, 0) != 0;
        UpdateWindow(dialog);
        SaveScreenshot(dialog, "auto_roof_options");
        // Typed into the ratio field, which has the focus; OK settles it before reading.
        SetDlgItemTextA(dialog, IDC_AUTO_ROOF_RATIO, "8");
        CheckDlgButton(dialog, IDC_AUTO_ROOF_GENERATE, BST_CHECKED);
        PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    }); });
    ASSERT_TRUE(Click(ScreenCentre(GetDlgItem(panel, IDC_PERIMETER_ROOF_OPTIONS))));
    PumpMessagesUntilIdle();
    ASSERT_EQ(1u, dialogs.Seen().size());
    char expected[32] = "";
    FormatPitch(pitchBefore, expected);
    EXPECT_EQ(expected, shownPitch);
    EXPECT_TRUE(pictureShown) << "the focused ratio shows its picture";
    EXPECT_EQ(8.0f, Rooms()->regions[0].roofPitch);
    EXPECT_EQ(1, Rooms()->regions[0].autoRoof);
    EXPECT_GT(Rooms()->regions[0].roofSerialCount, 0) << "the roof is built at the new pitch";
    EXPECT_EQ("Automatic Roof Properties", LastStepCaption());
    Command(IDM_FILE_SAVE);
    OpenNamed(path_);
    ASSERT_NE(nullptr, Rooms());
    EXPECT_EQ(8.0f, Rooms()->regions[0].roofPitch);
    EXPECT_TRUE(script.Shown().empty());
}

// The Bay Wall and Animation Path tools show their panels in the first row while they are taken.
TEST_F(RoomPanelRunTest, TheBayWallAndAnimationPathToolsShowTheirPanels) {
    MessageBoxScript script;
    OpenRoom();
    const struct {
        int16_t tool;
        int kind;
        int field;
        const char* screenshot;
    } tools[] = {
        {kBayWallTool, kBayWallTool, IDC_BAY_WIDTH, "bay_wall_panel"},
        {kAnimationPathTool, ObjectKind::AnimationPath, IDC_ANIMATION_SEGMENT_TIME, "animation_panel"},
    };
    for (const auto& t : tools) {
        g_App.currentToolId = t.tool;
        UpdatePropertyPanel(0);
        PumpMessagesUntilIdle();
        HWND panel = PropertyPanelWindow();
        ASSERT_NE(nullptr, panel) << t.screenshot;
        EXPECT_EQ(t.kind, (int)GetWindowLongPtrA(panel, DWLP_USER));
        EXPECT_TRUE(IsWindowVisible(panel)) << t.screenshot;
        EXPECT_NE("", FieldText(t.field)) << t.screenshot;
        SaveScreenshot(frame_, t.screenshot);
    }
    EXPECT_TRUE(script.Shown().empty());
}

} // namespace
