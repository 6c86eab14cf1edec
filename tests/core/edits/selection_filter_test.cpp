// The selection filter: which option decides an object, when Ctrl-clicks are filtered, terrain
// outside the Landscape plan, and the dialog that checks the options.
#include <gtest/gtest.h>

#include <windows.h>

#include "core/base/memory.h"
#include "core/edits/selection_filter.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/records/layers.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "support/ctrl_key_script.h"
#include "support/test_design.h"
#include "support/test_windows.h"

namespace {

// Checks which option of the selection filter lets an object be picked, and the dialog that edits
// those options. The fixture holds Ctrl down and picks the Select Objects tool, since otherwise
// the filter lets ordinary objects through and a refusal could not be seen. Tests set entries of
// the global SelectionFilterFlags through Option and then ask IsAllowedBySelectionFilter; they
// count on the options being clear at the start. The dialog tests add a window whose boxes are
// filled from the same flags when it opens and written back on OK.
class SelectionFilterTest : public DesignTest {
protected:
    // The base setup runs first, because the floors are added to the design it prepares.
    void SetUp() override {
        DesignTest::SetUp();
        AddDefaultFloors();
        ctrl_.Hold(true);
        g_App.currentToolId = kSelectObjectsTool;
    }
    // The anchor is global, so it is emptied here to keep a later dialog from being placed by it.
    void TearDown() override {
        g_App.selectionFilterAnchor = {};
        DesignTest::TearDown();
    }

    // Returns a reference, so a test can both read and set the flag. The id is also the id of the
    // option's check box in the dialog, and it must lie between the first and the last filter id,
    // as the index is not checked.
    static uint8_t& Option(int id) { return SelectionFilterFlags[id - kSelectionFilterFirstId]; }

    CtrlKeyScript ctrl_;
};

// Objects and the option that decides them: refused with every option clear, let through once it
// is checked.
TEST_F(SelectionFilterTest, EachKindIsDecidedByItsOption) {
    // One object to build and the option expected to decide it. The code counts for groups; other
    // kinds have 0 there.
    struct Case {
        int16_t kind;
        int32_t subkind;
        int32_t code;       // a group's symbol code
        int option;
    };
    // Several rows share an option on purpose: a cabinet and a cabinet group both fall under 113,
    // and a cutout whose subkind is the deck kind falls under 136 like a deck step. Wall symbols
    // are told apart by subkind, plain groups by code, so symbol 70 and group code 71 both lead to
    // 115.
    const Case kCases[] = {
        {ObjectKind::Wall, 0, 0, 100},         {ObjectKind::Door, 0, 0, 101},
        {ObjectKind::Cabinet, 0, 0, 113},      {ObjectKind::Group, kSubkindCabinetGroup, 0, 113},
        {ObjectKind::Floor, 0, 0, 106},        {ObjectKind::Floor, kSubkindPatio, 0, 153},
        {ObjectKind::Cutout, 0, 0, 107},       {ObjectKind::Cutout, ObjectKind::Deck, 0, 136},
        {ObjectKind::DeckStep, 0, 0, 136},     {ObjectKind::Group, 111, 0, 148},
        {ObjectKind::Plant, 0, 0, 142},        {153, 0, 0, 142},
        {ObjectKind::DimensionLine, 0, 0, 146}, {105, 0, 0, 146},
        {ObjectKind::WallSymbol, 138, 0, 146}, {ObjectKind::WallSymbol, 70, 0, 115},
        {ObjectKind::WallSymbol, 83, 0, 118},  {ObjectKind::WallSymbol, 95, 0, 131},
        {ObjectKind::Group, 0, 71, 115},       {ObjectKind::Group, 0, 150, 118},
        {ObjectKind::Group, 0, 121, 127},      {ObjectKind::Group, 0, 98, 132},
        {72, 0, 0, 115},                       {124, 0, 0, 128},
        {117, 0, 0, 125},                      {110, 0, 0, 134},
        {ObjectKind::DetailObject, 3, 0, 135}, {ObjectKind::DetailObject, 112, 0, 123},
        {ObjectKind::Skylight, 0, 0, 124},     {ObjectKind::Dormer, 0, 0, 124},
        {ObjectKind::MultiLineText, 0, 0, 147}, {ObjectKind::Group, 15, 0, 150},
        {ObjectKind::VistaluxImage, 0, 0, 114}, {ObjectKind::AnimationPath, 0, 0, 154},
        {ObjectKind::LibraryObject, 0, 0, 112},
    };
    for (const Case& c : kCases) {
        PlanObject* obj = AddObject(doc_.firstLayer, c.kind, 2);
        obj->Subkind = c.subkind;
        // A group's symbol code is kept in its Material field.
        obj->Material = c.code;
        EXPECT_EQ(0, IsAllowedBySelectionFilter(obj)) << c.kind << "/" << c.subkind << "/" << c.code;
        Option(c.option) = 1;
        EXPECT_EQ(1, IsAllowedBySelectionFilter(obj)) << c.kind << "/" << c.subkind << "/" << c.code;
        // Cleared again so the next row starts with no option set; otherwise 113, set for the
        // cabinet, would let the cabinet group through at once.
        Option(c.option) = 0;
    }
    // Kinds, wall symbols and groups that no option names pass.
    for (int16_t kind : {ObjectKind::Polygon, ObjectKind::Line}) {
        EXPECT_EQ(1, IsAllowedBySelectionFilter(AddObject(doc_.firstLayer, kind, 2)));
    }
    PlanObject* symbol = AddObject(doc_.firstLayer, ObjectKind::WallSymbol, 2);
    // No option names subkind 200, so the symbol passes with every option clear.
    symbol->Subkind = 200;
    EXPECT_EQ(1, IsAllowedBySelectionFilter(symbol));
    EXPECT_EQ(1, IsAllowedBySelectionFilter(AddObject(doc_.firstLayer, ObjectKind::Group, 0)));
}

TEST_F(SelectionFilterTest, GroupsAreDecidedBySubkindCodeAddOnAndFirstMember) {
    PlanObject* group = AddObject(doc_.firstLayer, ObjectKind::Group, 0);
    // The group has neither a subkind nor a code, so its first member, a library object, decides
    // it.
    PlanObject* member = AddMember(group, ObjectKind::LibraryObject, 2);
    // A member is judged by its outermost group: the workshop objects decide this one.
    EXPECT_EQ(0, IsAllowedBySelectionFilter(member));
    Option(112) = 1;
    EXPECT_EQ(1, IsAllowedBySelectionFilter(member));
    // The add-on code outranks the first member: option 112 is still set, yet the group is refused
    // until 149 is set too.
    group->GroupCode = 117;   // an add-on made it
    EXPECT_EQ(0, IsAllowedBySelectionFilter(member));
    Option(149) = 1;
    EXPECT_EQ(1, IsAllowedBySelectionFilter(group));
    // The subkind comes before the add-on: a cabinet group of an add-on is a cabinet.
    group->Subkind = kSubkindCabinetGroup;
    // Options 112 and 149 are both set here, but the cabinet option 113 is clear.
    EXPECT_EQ(0, IsAllowedBySelectionFilter(member));
    // Items on a wall are judged by themselves, anything else on it by the wall.
    PlanObject* wall = AddObject(doc_.firstLayer, ObjectKind::Wall, 2);
    PlanObject* window = AddMember(wall, ObjectKind::Window, 2);
    PlanObject* cabinet = AddMember(wall, ObjectKind::WallCabinet, 2);
    // The wall's own option 100 stays clear. The window passes by its own option, while the
    // cabinet follows the wall and is refused.
    Option(102) = 1;
    EXPECT_EQ(1, IsAllowedBySelectionFilter(window));
    EXPECT_EQ(0, IsAllowedBySelectionFilter(cabinet));
}

TEST_F(SelectionFilterTest, OnlyCtrlClicksOfTheSelectingToolsAreFiltered) {
    PlanObject* wall = AddObject(doc_.firstLayer, ObjectKind::Wall, 2);
    EXPECT_EQ(0, IsAllowedBySelectionFilter(wall));
    ctrl_.Hold(false);
    EXPECT_EQ(1, IsAllowedBySelectionFilter(wall));
    ctrl_.Hold(true);
    // Selecting everything bypasses the options even while Ctrl is down.
    g_App.selectingAll = 1;
    EXPECT_EQ(1, IsAllowedBySelectionFilter(wall));
    g_App.selectingAll = 0;
    for (int16_t tool : {201, 202, 7900, 7901, 7910, 7911, 7912}) {
        g_App.currentToolId = tool;
        EXPECT_EQ(0, IsAllowedBySelectionFilter(wall)) << tool;
    }
    g_App.currentToolId = kWallTool;
    EXPECT_EQ(1, IsAllowedBySelectionFilter(wall));
    // Dragging is filtered only for Select Objects and Rotate.
    g_App.toolDragging = 1;
    g_App.currentToolId = kResizeSegmentTool;
    EXPECT_EQ(1, IsAllowedBySelectionFilter(wall));
    // The same drag that passed with the resize tool is filtered with Rotate.
    g_App.currentToolId = kRotateTool;
    EXPECT_EQ(0, IsAllowedBySelectionFilter(wall));
    g_App.toolDragging = 0;
    EXPECT_EQ(1, IsAllowedBySelectionFilter(nullptr));
    EXPECT_EQ(0, AreRoomsSelectable());
    Option(151) = 1;
    EXPECT_EQ(1, AreRoomsSelectable());
    // Option 151 covers rooms but not wall perimeters, which stay refused until Ctrl is released.
    EXPECT_EQ(0, AreWallPerimetersSelectable());
    ctrl_.Hold(false);
    EXPECT_EQ(1, AreWallPerimetersSelectable());
}

TEST_F(SelectionFilterTest, TerrainIsTakenOnlyInTheLandscapePlan) {
    ctrl_.Hold(false);
    // With Ctrl up and every option set, just the current plan can refuse the terrain.
    SetAllSelectionFilterFlags(1);
    for (int16_t kind : {ObjectKind::Topography, ObjectKind::SlopeLot, ObjectKind::SlopeSection}) {
        PlanObject* terrain = AddObject(doc_.firstLayer, kind, 2);
        doc_.settings->CurrentPlanBits = 2;
        EXPECT_EQ(0, IsAllowedBySelectionFilter(terrain)) << kind;
        // Selecting everything bypasses the options but not the plan check, so terrain is still
        // refused.
        g_App.selectingAll = 1;
        EXPECT_EQ(0, IsAllowedBySelectionFilter(terrain)) << kind;
        g_App.selectingAll = 0;
        doc_.settings->CurrentPlanBits = 128;
        EXPECT_EQ(1, IsAllowedBySelectionFilter(terrain)) << kind;
    }
    FreeRecord(doc_.settings);
    doc_.settings = nullptr;
    // A null object passes while there are settings, but without settings the answer is a refusal.
    EXPECT_EQ(0, IsAllowedBySelectionFilter(nullptr));
    // The design gets settings again before TearDown runs.
    doc_.settings = CreateDesignSettings();
}

// The dialog, opened modeless so the test can work its controls.
class SelectionFilterDialogTest : public SelectionFilterTest {
protected:
    // The window is destroyed before the base class takes the design down.
    void TearDown() override {
        if (dialog_) {
            DestroyWindow(dialog_);
        }
        SelectionFilterTest::TearDown();
    }
    // Options must be set before this call, because the boxes are filled while the dialog opens. A
    // failed assertion leaves this function but not the calling test.
    void Open() {
        dialog_ = CreateDialogParamA(GetModuleHandleA(nullptr), "SELECT_OPTIONS", nullptr, SelectionFilterDlgProc, 0);
        ASSERT_NE(nullptr, dialog_);
        PumpMessagesUntilIdle(20, 1000);
    }
    // Sends the notification straight to the dialog procedure, which has handled it when the call
    // returns. It does not toggle a check box, as a real click would.
    void Click(int id) { SendMessageA(dialog_, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), (LPARAM)GetDlgItem(dialog_, id)); }
    bool Checked(int id) { return IsDlgButtonChecked(dialog_, id) == BST_CHECKED; }

    HWND dialog_ = nullptr;
};

TEST_F(SelectionFilterDialogTest, HoldsItsOptionsInNineGroups) {
    Option(100) = 1;
    Option(155) = 1;
    Open();
    char caption[128] = "";
    GetWindowTextA(dialog_, caption, sizeof caption);
    EXPECT_STREQ("Selection Filter Options - \"CTRL\" Key Options", caption);
    int boxes = 0;
    for (int id = kSelectionFilterFirstId; id <= kSelectionFilterLastId; ++id) {
        // Some ids in the range have no box, so this counts the controls that exist.
        boxes += GetDlgItem(dialog_, id) ? 1 : 0;
    }
    EXPECT_EQ(54, boxes);
    EXPECT_TRUE(Checked(100));
    EXPECT_TRUE(Checked(155));
    EXPECT_FALSE(Checked(101));
    RECT units = {0, 0, 409, 282}, client;
    // Converts dialog units to pixels with the dialog's own font, so the size check holds for
    // different fonts and screen scales.
    MapDialogRect(dialog_, &units);
    GetClientRect(dialog_, &client);
    EXPECT_EQ(units.right, client.right);
    EXPECT_EQ(units.bottom, client.bottom);
}

TEST_F(SelectionFilterDialogTest, OkTakesTheBoxesAndCancelNothing) {
    Option(104) = 1;
    Open();
    Click(2101);   // Uncheck All
    EXPECT_FALSE(Checked(104));
    // The button changes the boxes alone; the flag keeps its value until OK.
    EXPECT_EQ(1, Option(104));
    Click(IDCANCEL);
    EXPECT_EQ(1, Option(104));
    Click(2100);   // Check All
    // The state is set directly, because Click would only notify the dialog. The window still
    // works after Cancel, so the test goes on with it.
    SendDlgItemMessageA(dialog_, 146, BM_SETCHECK, BST_UNCHECKED, 0);
    Click(IDOK);
    int set = 0;
    for (int id = kSelectionFilterFirstId; id <= kSelectionFilterLastId; ++id) {
        // The range includes both ends and so holds last - first + 1 ids; with one cleared, the
        // sum is last - first.
        set += Option(id);
    }
    EXPECT_EQ(0, Option(146));
    EXPECT_EQ(1, Option(104));
    // Every option is set, the ids without a box too, and the one unchecked box is clear.
    EXPECT_EQ(kSelectionFilterLastId - kSelectionFilterFirstId, set);
}

TEST_F(SelectionFilterDialogTest, OpensAboveTheStatusStripOrInTheMiddle) {
    g_App.selectionFilterAnchor = {300, 500, 600, 520};
    Open();
    RECT placed;
    GetWindowRect(dialog_, &placed);
    EXPECT_EQ(300, placed.left);
    // The dialog's bottom edge rests on the anchor's top, 500, and its left edge lines up with the
    // anchor's left, 300.
    EXPECT_EQ(500, placed.bottom);
    // Open overwrites the handle and TearDown destroys just the latest window, so the first one
    // must go here.
    DestroyWindow(dialog_);
    g_App.selectionFilterAnchor = {};
    Open();
    GetWindowRect(dialog_, &placed);
    // An empty anchor centres the dialog; one pixel of tolerance covers the halving of odd widths.
    EXPECT_NEAR(GetSystemMetrics(SM_CXSCREEN) / 2, (placed.left + placed.right) / 2, 1);
}

} // namespace
