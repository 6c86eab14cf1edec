// The menu bar as it opens: an item whose command has no work behind it yet is greyed, so that no
// live item silently does nothing.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/app/app_state.h"
#include "core/edits/selection.h"
#include "core/ids/command_ids.h"
#include "core/ids/object_kinds.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "design_run_test.h"
#include "shell/command_families.h"
#include "shell/shell_windows.h"

namespace {

using MenuStateTest = DesignRunTest;

// The lookup is by command id and searches the submenus too, so callers need not know where an
// item sits. Either flag counts as greyed. GetMenuState returns all bits set for an id the bar
// does not hold, so a missing item reads as greyed and fails a test that expects it live.
bool Greyed(UINT id) {
    return (GetMenuState(g_Windows.mainMenu, id, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED)) != 0;
}

// The same lookup as Greyed, so an id missing from the bar reads as checked.
bool Checked(UINT id) {
    return (GetMenuState(g_Windows.mainMenu, id, MF_BYCOMMAND) & MF_CHECKED) != 0;
}

// Gives an empty string when the id is not found. The text is cut at 127 characters, which leaves
// room for the terminator.
std::string Caption(UINT id) {
    char text[128] = "";
    GetMenuStringA(g_Windows.mainMenu, id, text, sizeof text, MF_BYCOMMAND);
    return text;
}

// The captions of a popup of the bar, in order.
std::vector<std::string> Captions(HMENU menu) {
    std::vector<std::string> captions;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        // Cleared for each item, so one without text, such as a separator, adds an empty string
        // and the indexes of the result still match the menu positions.
        char text[128] = "";
        GetMenuStringA(menu, (UINT)i, text, sizeof text, MF_BYPOSITION);
        captions.push_back(text);
    }
    return captions;
}

// Positions count from 0 on a bar of seven items. A longer bar is taken to have one extra item in
// front, so position 4 is read at index 5 when there are eight items and at index 4 when there are
// seven.
HMENU Popup(int position) {
    const int offset = GetMenuItemCount(g_Windows.mainMenu) > 7 ? 1 : 0;
    return GetSubMenu(g_Windows.mainMenu, position + offset);
}

TEST_F(MenuStateTest, ItemsOfBuiltCommandsAreNotGreyed) {
    LeaveQuickStart();
    // Sent straight to the frame, so the item states are refreshed before the call returns and no
    // popup has to be shown.
    SendMessageA(frame_, WM_INITMENU, reinterpret_cast<WPARAM>(g_Windows.mainMenu), 0);
    const struct {
        UINT id;
        bool greyed;
    } items[] = {
        {IDM_FILE_IMPORT_OBJECT_FILE, false},   // import and export
        {IDM_FILE_PRINT_PREVIEW, false},        // plan printing
        {IDM_3D_ADJUST_LIGHTING_TO_DAYTIME, false},  // the lighting presets
        {IDM_3D_FOLDARI_PAPER_MODEL_SHOW_FOLDARI, false},  // the paper model
        {IDM_2D_GRID_VISIBLE, false},            // the plan view's display
        {IDM_3D_WALK_THROUGH, false},            // 3D navigation
        {IDM_3D_LIGHTING, false},                // its dialog
        {IDM_HELP_ABOUT, false},                // the help commands
        {IDM_FILE_SAVE_AS, false},               // the design files
        {IDM_EDIT_SELECT_ALL, false},            // editing
    };
    for (const auto& item : items) {
        EXPECT_EQ(item.greyed, Greyed(item.id)) << item.id;
        EXPECT_EQ(item.greyed, IsStandInCommand((WORD)item.id)) << item.id;
    }
}

// Call this after each change of program state and before reading the menu, since the tests expect
// the items to match the state at the latest opening.
void OpenMenu(HWND frame) {
    SendMessageA(frame, WM_INITMENU, reinterpret_cast<WPARAM>(g_Windows.mainMenu), 0);
}

TEST_F(MenuStateTest, FloorItemsFollowTheWorkingFloorAndItsNeighbours) {
    LeaveQuickStart();
    Document* doc = g_App.currentDocument;
    Layer* first = FindLayerByName(kFirstFloorName);
    Layer* second = FindLayerByName(kSecondFloorName);
    Layer* third = FindLayerByName(kThirdFloorName);
    ASSERT_TRUE(first && second && third);
    // The shape exists to be selected, because the floor items need a selection as well as a
    // neighbouring floor. Its last two points get the same coordinates.
    PlanObject* shape = CreatePlanObject(ObjectKind::Polygon, 0, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle, 0,
                                         nullptr, nullptr, nullptr, nullptr, first, nullptr);
    ASSERT_NE(nullptr, shape);
    for (float x : {0.0f, 10.0f, 10.0f}) {
        AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, x, 0, x, nullptr, nullptr, shape), shape);
    }
    AddObjectToLayer(shape, first);
    SetObjectSelected(shape, kSelectObjects, 0);

    // The first floor has nothing below it and the third nothing above, so each greys one
    // direction. The second has both neighbours and greys neither.
    const struct {
        Layer* working;
        bool lowerGreyed, upperGreyed;
    } floors[] = {{first, true, false}, {second, false, false}, {third, false, true}};
    for (const auto& floor : floors) {
        // Only the working floor changes between rounds. The shape stays selected on the first
        // floor.
        doc->activeLayer = floor.working;
        OpenMenu(frame_);
        for (UINT lower : {IDM_EDIT_COPY_TO_FLOOR_LOWER_FLOOR, IDM_EDIT_MOVE_TO_FLOOR_LOWER_FLOOR}) {
            EXPECT_EQ("Lower Floor", Caption(lower));
            EXPECT_EQ(floor.lowerGreyed, Greyed(lower)) << floor.working->Name;
        }
        for (UINT upper : {IDM_EDIT_COPY_TO_FLOOR_UPPER_FLOOR, IDM_EDIT_MOVE_TO_FLOOR_UPPER_FLOOR}) {
            EXPECT_EQ("Upper Floor", Caption(upper));
            EXPECT_EQ(floor.upperGreyed, Greyed(upper)) << floor.working->Name;
        }
    }
    doc->activeLayer = first;

    // With nothing selected every floor item is greyed, and so is Copy.
    SetObjectSelected(shape, kDeselectObjects, 0);
    // The second floor has a neighbour on both sides, so greying here can come only from the empty
    // selection.
    doc->activeLayer = second;
    OpenMenu(frame_);
    EXPECT_TRUE(Greyed(IDM_EDIT_COPY_TO_FLOOR_UPPER_FLOOR));
    EXPECT_TRUE(Greyed(IDM_EDIT_COPY));
    doc->activeLayer = first;
}

TEST_F(MenuStateTest, FloorViewChecksFollowWhichFloorsAreVisible) {
    LeaveQuickStart();
    Layer* floors[] = {FindLayerByName(kFirstFloorName), FindLayerByName(kSecondFloorName),
                       FindLayerByName(kThirdFloorName)};
    for (Layer* floor : floors) {
        ASSERT_NE(nullptr, floor);
    }
    // Kept so that the visibility of each floor can be put back after the last case.
    const uint8_t kept[] = {floors[0]->Visible, floors[1]->Visible, floors[2]->Visible};
    // With the first floor as the working one, 1,1,1 checks the all-floors item and 1,0,0 the
    // working-floor item. The mix 1,1,0 fits neither, so both stay unchecked.
    const struct {
        uint8_t visible[3];
        bool all, workingOnly;
    } cases[] = {
        {{1, 1, 1}, true, false},
        {{1, 0, 0}, false, true},
        {{1, 1, 0}, false, false},
    };
    for (const auto& c : cases) {
        for (int i = 0; i < 3; ++i) {
            floors[i]->Visible = c.visible[i];
        }
        OpenMenu(frame_);
        EXPECT_EQ(c.all, Checked(IDM_2D_VIEW_ALL_FLOORS));
        EXPECT_EQ(c.workingOnly, Checked(IDM_2D_VIEW_WORKING_FLOOR_ONLY));
        // The working floor's own check must hold in every case, whichever floors are visible.
        EXPECT_TRUE(Checked(IDM_DESIGN_WORK_ON_FLOOR_FIRST_FLOOR));
    }
    for (int i = 0; i < 3; ++i) {
        floors[i]->Visible = kept[i];
    }
}

TEST_F(MenuStateTest, TheThreeDMenuShowsTheSubmenuOfTheRenderingModeAndHelpEndsWithAbout) {
    LeaveQuickStart();
    const int16_t mode = g_App.renderMode;
    // Compares whole captions, so a longer caption that contains the text does not count as a
    // match.
    auto has = [](const std::vector<std::string>& captions, const char* caption) {
        return std::find(captions.begin(), captions.end(), caption) != captions.end();
    };
    // The mode is held as the id of its menu command, so the same constant sets it here and finds
    // the checked item below.
    g_App.renderMode = IDM_3D_RENDERING_MODE_PHOTO_REALISTIC_RENDERING;
    OpenMenu(frame_);
    std::vector<std::string> captions = Captions(Popup(4));
    EXPECT_TRUE(has(captions, "Photo-Realistic Rendering"));
    EXPECT_FALSE(has(captions, "3D Rendering"));
    const auto mode3D = std::find(captions.begin(), captions.end(), "Rendering Mode");
    // Stops the test before the iterator is dereferenced if the item is not there.
    ASSERT_NE(captions.end(), mode3D);
    EXPECT_EQ("Photo-Realistic Rendering", *(mode3D + 1)) << "the submenu follows the mode item";
    EXPECT_TRUE(Checked(IDM_3D_RENDERING_MODE_PHOTO_REALISTIC_RENDERING));

    g_App.renderMode = IDM_3D_RENDERING_MODE_3D_RENDERING;
    OpenMenu(frame_);
    // Read again after the opening, because the earlier list is a copy of the texts and does not
    // follow the menu.
    captions = Captions(Popup(4));
    EXPECT_TRUE(has(captions, "3D Rendering"));
    EXPECT_FALSE(has(captions, "Photo-Realistic Rendering"));
    EXPECT_TRUE(Checked(IDM_3D_RENDERING_MODE_3D_RENDERING));
    g_App.renderMode = mode;

    // About is rebuilt last on every opening, named for the program.
    OpenMenu(frame_);
    // A second opening in a row shows that rebuilding About still leaves it as the last item.
    OpenMenu(frame_);
    HMENU help = Popup(6);
    const int last = GetMenuItemCount(help) - 1;
    EXPECT_EQ((UINT)IDM_HELP_ABOUT, GetMenuItemID(help, last));
    EXPECT_EQ(std::string("&About ") + g_App.menuCaption + "...", Caption(IDM_HELP_ABOUT));
    EXPECT_FALSE(Greyed(IDM_HELP_ABOUT));
}

} // namespace
