// The door and window panels on real panels: what they show of one item, of several and of the
// tools' defaults; typed sizes, swings, hardware places and elevations applied to every selected
// item and fitted on its wall; the style, hardware and blend texture menus; the window's grills.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "building/panels/door_panel.h"
#include "building/panels/panel_ids.h"
#include "building/panels/property_panel.h"
#include "building/panels/window_panel.h"
#include "core/app/app_state.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/needs/needs_panels.h"
#include "core/records/document.h"
#include "core/records/opening_part_lists.h"
#include "core/records/path_points.h"
#include "core/records/opening_record.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "core/win32/message_box.h"
#include "core/win32/popup_menus.h"
#include "panel_fixture.h"
#include "support/message_box_script.h"
#include "support/test_files.h"

namespace {

// Swings are stored in radians but typed and shown in whole degrees, so this constant converts
// between the two: kPi / 2 in a record shows as "90".
constexpr float kPi = 3.14159265f;

// The menus the panel opened (their item ids, separators left out) and the commands to choose.
std::vector<std::vector<UINT>> g_menus;
// Choices are used up from the front, one per menu opened. A test that opens two menus with one
// click each lists both answers in order beforehand.
std::vector<int> g_choices;

// Stands in for the popup menu while a test runs. It carries no state of its own, so what it saw
// and what it will answer live in the two globals above, which the fixture clears before each
// test.
int ScriptedMenu(HMENU menu, UINT, int, int, HWND) {
    std::vector<UINT> ids;
    for (int i = 0; i < GetMenuItemCount(menu); i++) {
        // Separators are skipped, so the size of a recorded list is the number of entries one
        // could choose.
        if (!(GetMenuState(menu, (UINT)i, MF_BYPOSITION) & MF_SEPARATOR)) {
            ids.push_back(GetMenuItemID(menu, i));
        }
    }
    // The menu is recorded before any answer is looked up, so a dismissed menu still counts in
    // g_menus.
    g_menus.push_back(ids);
    // With no choice left the answer is 0, which the panels take as a dismissed menu. A test
    // dismisses a menu simply by clicking without filling g_choices first.
    if (g_choices.empty()) {
        return 0;
    }
    const int choice = g_choices.front();
    g_choices.erase(g_choices.begin());
    return choice;
}

// Checks the style tables in both directions. Style and picture numbers don't run in step (501 is
// picture 453, 510 is 458), so each row gives both, with the groups of controls the style needs.
TEST(DoorStyles, PicturesStylesAndGroups) {
    const struct {
        int16_t style;
        int picture;
        uint8_t groups;
    } rows[] = {
        {500, 450, 0},
        {505, 452, 0},
        {501, 453, kDoorSwingGroup | kDoorFlipGroup | kDoorHardwareGroup},
        {509, 457, kDoorSwingGroup | kDoorFlipGroup | kDoorHardwareGroup},
        {510, 458, kDoorFlipGroup | kDoorHardwareGroup},
        {502, 460, kDoorFlipGroup | kDoorHardwareGroup},
        {503, 461, kDoorFlipGroup | kDoorHardwareGroup},
        {512, 462, kDoorSwingGroup | kDoorFlipGroup | kDoorHardwareGroup | kDoorCatalogGroup},
        {513, 463, kDoorSwingGroup | kDoorFlipGroup | kDoorHardwareGroup | kDoorBlendGroup},
        {600, kMixedDoorPicture, 0},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.picture, DoorStylePicture(row.style)) << row.style;
        EXPECT_EQ(row.groups, DoorStyleGroups(row.style)) << row.style;
        // The mixed picture stands for no single style, so only the other pictures are turned back
        // into the style they came from.
        if (row.picture != kMixedDoorPicture) {
            EXPECT_EQ(row.style, DoorStyleOfPicture(row.picture));
        }
    }
    EXPECT_EQ(500, DoorStyleOfPicture(464)) << "a picture outside the menu counts as the plain opening";
    EXPECT_EQ(500, DoorStyleOfPicture(299));
}

// The side code depends on the sign as well as the angle: 0 to 180 gives 4 and 181 to 360 gives 0,
// while -1 to -180 gives 0 and -181 to -359 gives 4. A full turn gives 0 either way, although 0
// degrees itself gives 4.
TEST(DoorStyles, SwingSidesAndStylesThatStartSwinging) {
    const std::pair<int32_t, int16_t> sides[] = {{0, 4},   {90, 4},    {180, 4},  {181, 0},   {360, 0},
                                                 {-1, 0},  {-180, 0},  {-181, 4}, {-359, 4},  {-360, 0}};
    for (const auto& side : sides) {
        EXPECT_EQ(side.second, DoorSwingSideCode(side.first)) << side.first;
    }
    // A door starts swinging when a style that doesn't swing (500, 502, 510) becomes a hinged one
    // (501, 512, 513). A change from hinged to hinged returns false, so the angle the user set
    // survives it.
    EXPECT_TRUE(DoorStyleStartsSwinging(500, 501));
    EXPECT_TRUE(DoorStyleStartsSwinging(510, 513));
    EXPECT_TRUE(DoorStyleStartsSwinging(502, 512));
    EXPECT_FALSE(DoorStyleStartsSwinging(501, 508)) << "already hinged";
    EXPECT_FALSE(DoorStyleStartsSwinging(501, 510)) << "to a sliding door";
    EXPECT_FALSE(DoorStyleStartsSwinging(500, 504));
}

// The name becomes one folder level under the door hardware, so separators, a drive colon and an
// empty name are refused. Two dots are refused wherever they stand, which is why "x..y" fails too.
TEST(DoorStyles, HardwareFolderNamesMustBePlain) {
    const std::pair<const char*, bool> names[] = {
        {"DoorKnobs", true}, {"Levers 2", true},     {"..", false},   {"..\\Cabinet", false},
        {"a\\b", false},     {"a/b", false},         {"C:x", false},  {"", false},
        {"x..y", false},
    };
    for (const auto& name : names) {
        EXPECT_EQ(name.second, IsPlainHardwareFolderName(name.first)) << name.first;
    }
    EXPECT_FALSE(IsPlainHardwareFolderName(nullptr));
}

// Fixture for both panels; the window tests derive from it. It routes popup menus to ScriptedMenu,
// hangs doors on walls in inches, and builds a hardware library on disk only for the tests that
// ask for one.
class DoorPanelTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        previousResources_ = g_App.resourceModule;
        // The null module name means the running executable, so resources are looked up in the
        // test program itself.
        g_App.resourceModule = GetModuleHandleA(nullptr);
        previousMenu_ = SetPopupMenuHook(ScriptedMenu);
        g_menus.clear();
        g_choices.clear();
        // Read after the base SetUp, from the document that is current by then. P() needs this
        // pointer, so no door or wall can be made earlier.
        s_ = g_App.currentDocument->settings;
    }
    void TearDown() override {
        SetPopupMenuHook(previousMenu_);
        PanelTest::TearDown();
        g_App.resourceModule = previousResources_;
        // This pointer leads into the buffer of library_, which dies with the fixture. It has to
        // be cleared here or it would dangle into the next test.
        g_App.sharedDataFolder = nullptr;
        if (!library_.empty()) {
            RemoveFolderTree(library_);
        }
    }

    // Turns inches into the units that records and points hold, two to the inch in these tests:
    // P(20) is 40. The design settings keep their defaults in plain inches, so they are compared
    // without it.
    float P(float inches) const { return PlanUnitsToDisplay(inches, s_, false); }

    // A door of the style on the wall's first section, centred `offset` inches along it, its
    // width and height in inches, swinging a right angle, selected.
    PlanObject* Door(PlanObject* wall, float offset, float width, int16_t style = 501, float height = 80) {
        // The new door is added to the selection and earlier ones stay selected, so calling this
        // twice gives a test two selected doors.
        PlanObject* door = Hang(wall, ObjectKind::Door, 0, 0, P(offset), P(width));
        OpeningRecord* r = RecordOf(door);
        r->style = style;
        r->height = P(height);
        r->swingOrOffset = kPi / 2;
        // The side code that belongs to a swing of +90 degrees, so that angle and side agree from
        // the start.
        r->optionA = 4;
        // Trim is held in inches, unlike the width and height, so it doesn't go through P().
        r->trimWidth = 3;
        // Params[0] is the height of the hardware and Params[1] its offset across the door. Half
        // the height and nine tenths of the width are also what the door tool shows by default: 40
        // and 27 for a door of 30 by 80.
        door->Params[0] = P(height / 2);
        door->Params[1] = P(width * 0.9f);
        SelectAll(door);
        return door;
    }
    // A wall `length` inches long along x.
    PlanObject* WallOf(float length) { return Wall(false, {{0, 0}, {P(length), 0}}); }

    // Refreshes the panel from the selection, or from the current tool when nothing is selected.
    // Tests that change a record directly call it again, since the panel doesn't see such a change
    // by itself. A failed assertion here leaves only this helper, not the test that called it.
    void Show() {
        UpdatePropertyPanel(1);
        ASSERT_NE(nullptr, Panel());
        ASSERT_EQ(ObjectKind::Door, PanelKindShown());
    }
    // The message is sent, not posted, so the button's handler and any menu it opens are finished
    // when this returns. Choices must therefore be set before the click.
    void Click(int id) { SendDlgItemMessageA(Panel(), id, BM_CLICK, 0, 0); }
    // Reads the control's own visible bit. IsWindowVisible would also ask whether each parent
    // window is visible, and so would depend on whether the panel itself is on screen.
    bool Shown(int id) { return (GetWindowLongA(GetDlgItem(Panel(), id), GWL_STYLE) & WS_VISIBLE) != 0; }
    // Compares addresses only and never reads through `door`, so it can be asked about a door that
    // has already been removed from the wall.
    static bool StillOn(PlanObject* wall, PlanObject* door) {
        for (PlanObject* child = wall->FirstChild; child; child = child->Next) {
            if (child == door) {
                return true;
            }
        }
        return false;
    }

    // The folder of door hardware `name` in a library made for the test, with its separator.
    std::string HardwareFolder(const char* name) {
        if (library_.empty()) {
            library_ = MakeTempFolder("doorhardware");
            // The application gets a pointer into the string's own buffer, so library_ must not be
            // assigned or grown after this. Paths below it are built as new strings.
            g_App.sharedDataFolder = &library_[0];
            // CreateDirectoryA makes one level at a time, so the parents come before their
            // children.
            for (const char* folder : {"\\Objects", "\\Objects\\Hardware", "\\Objects\\Hardware\\Door"}) {
                CreateDirectoryA((library_ + folder).c_str(), nullptr);
            }
        }
        const std::string folder = library_ + "\\Objects\\Hardware\\Door\\" + name;
        CreateDirectoryA(folder.c_str(), nullptr);
        return folder + "\\";
    }
    // An object file of the folder, with a 2 x 2 preview picture beside it when asked.
    static void WriteHardware(const std::string& folder, const char* name, bool preview) {
        static const unsigned char picture[] = {
            'B', 'M', 70, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 1, 0, 24, 0, 0, 0,
            0, 0, 16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 255, 0, 0, 255, 0, 0, 0, 0, 0, 255,
            0, 0, 255, 0, 0, 0};
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete on disk before the panel looks for it.
        std::ofstream(folder + name + ".QOB", std::ios::binary) << "x";
        if (preview) {
            std::ofstream(folder + name + ".QPV", std::ios::binary).write((const char*)picture, sizeof picture);
        }
    }

    DesignSettings* s_ = nullptr;
    HMODULE previousResources_ = nullptr;
    PopupMenuHook previousMenu_ = nullptr;
    std::string library_;
};

// Follows one door through four styles. The record is changed directly each time, so the
// differences come from the style's groups alone: 501 has swing, flip and hardware, 510 loses the
// swing, 513 adds the blend button, and 500 has no group at all.
TEST_F(DoorPanelTest, OneDoorShowsItsValuesAndItsStylesControls) {
    PlanObject* door = Door(WallOf(120), 60, 36);
    RecordOf(door)->elevation = P(2);
    Show();
    EXPECT_EQ(Length(36), Text(Panel(), IDC_DOOR_WIDTH));
    EXPECT_EQ(Length(80), Text(Panel(), IDC_DOOR_HEIGHT));
    EXPECT_EQ(Length(2), Text(Panel(), IDC_DOOR_ELEVATION));
    EXPECT_EQ(Length(3), Text(Panel(), IDC_DOOR_TRIM));
    EXPECT_EQ("90", Text(Panel(), IDC_DOOR_SWING));
    EXPECT_EQ(Length(40), Text(Panel(), IDC_DOOR_HARDWARE_HEIGHT));
    EXPECT_TRUE(Shown(IDC_DOOR_SWING));
    EXPECT_TRUE(Shown(IDC_DOOR_FLIP));
    EXPECT_TRUE(Shown(IDC_DOOR_HARDWARE));
    EXPECT_FALSE(Shown(IDC_DOOR_BLEND));
    EXPECT_FALSE(Shown(IDC_DOOR_CATALOG));

    // A sliding door has no swing; the textured door shows its blend button in the catalog's place.
    RecordOf(door)->style = 510;
    Show();
    EXPECT_FALSE(Shown(IDC_DOOR_SWING));
    EXPECT_TRUE(Shown(IDC_DOOR_FLIP));
    RecordOf(door)->style = 513;
    Show();
    EXPECT_TRUE(Shown(IDC_DOOR_BLEND));
    EXPECT_FALSE(Shown(IDC_DOOR_CATALOG));
    RecordOf(door)->style = 500;
    Show();
    EXPECT_FALSE(Shown(IDC_DOOR_FLIP));
    EXPECT_FALSE(Shown(IDC_DOOR_HARDWARE_HEIGHT));
}

TEST_F(DoorPanelTest, SeveralDoorsShowOnlyWhatTheyShareAndTypedValuesGoToAll) {
    PlanObject* wall = WallOf(240);
    PlanObject* a = Door(wall, 60, 30);
    PlanObject* b = Door(wall, 180, 36);
    RecordOf(b)->swingOrOffset = kPi / 4;
    Show();
    // The widths are 30 and 36, so the field is left empty, while the shared height of 80 is
    // shown.
    EXPECT_EQ("", Text(Panel(), IDC_DOOR_WIDTH));
    EXPECT_EQ(Length(80), Text(Panel(), IDC_DOOR_HEIGHT));
    EXPECT_EQ("", Text(Panel(), IDC_DOOR_SWING)) << "90 and 45 degrees";
    RecordOf(b)->swingOrOffset = kPi / 2;
    Show();
    EXPECT_EQ("90", Text(Panel(), IDC_DOOR_SWING));

    // The tab ends the entry and makes the panel take the value, here and in the other typed
    // fields.
    Type(IDC_DOOR_WIDTH, "32\t");
    EXPECT_EQ(P(32), RecordOf(a)->width);
    EXPECT_EQ(P(32), RecordOf(b)->width);
    EXPECT_EQ(32.0f, s_->DoorWidth) << "the next door's width";
    // Laid out again about its centre.
    EXPECT_FLOAT_EQ(P(60 - 16), a->FirstPoint->X);
    EXPECT_FLOAT_EQ(P(60 + 16), a->FirstPoint->Next->X);
}

// With no door selected the panel falls back to the settings, which are in inches. The hardware
// fields are worked out from them: 80 / 2 = 40 and 30 * 0.9 = 27.
TEST_F(DoorPanelTest, TheDoorToolShowsTheDefaultsWithoutASwing) {
    s_->DoorWidth = 30;
    s_->DoorHeight = 80;
    g_App.currentToolId = kDoorTool;
    Show();
    EXPECT_EQ(Length(30), Text(Panel(), IDC_DOOR_WIDTH));
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(Panel(), IDC_DOOR_SWING)));
    EXPECT_EQ(Length(40), Text(Panel(), IDC_DOOR_HARDWARE_HEIGHT));
    EXPECT_EQ(Length(27), Text(Panel(), IDC_DOOR_HARDWARE_OFFSET));
}

TEST_F(DoorPanelTest, AWidthPastTheSectionsEndRemovesTheDoorWithTheWallsMessage) {
    // 36 wide, its centre 20 inches (40 units) from the end of a 120-inch section; a section has
    // room for 5 units past its end.
    PlanObject* wall = WallOf(120);
    PlanObject* door = Door(wall, 100, 36);
    Show();
    // Half of 38 inches is 38 units, inside the 40 up to the end. Half of 45 is 45 units, exactly
    // the 40 plus the 5 allowed, so it is the widest door that still fits; 46 is one unit too far.
    for (const char* kept : {"38\t", "45\t"}) {
        Type(IDC_DOOR_WIDTH, kept);
        ASSERT_TRUE(StillOn(wall, door)) << kept;
        EXPECT_EQ(P((float)atof(kept)), RecordOf(door)->width);
    }

    // The script must be in place before the width is typed, because the message opens while the
    // entry is being handled.
    MessageBoxScript script;
    script.Answer(IDOK);
    Type(IDC_DOOR_WIDTH, "46\t");
    EXPECT_FALSE(StillOn(wall, door));
    ASSERT_EQ(1u, script.Shown().size());
    EXPECT_NE(std::string::npos, script.Shown()[0].text.find("The wall is not long enough"));
    EXPECT_EQ(46.0f, s_->DoorWidth) << "the field took the value";
}

// The entries run in order on one door, and each is compared with what the one before left behind.
// An accepted value must therefore differ from the current one to show as a change: the swing goes
// from 90 to 180 to -180, and the trim from 3 to 0.
TEST_F(DoorPanelTest, SwingsElevationsAndTrimsWithinTheirRanges) {
    PlanObject* door = Door(WallOf(120), 60, 36);
    Show();
    const struct {
        int field;
        const char* text;
        bool taken;
    } entries[] = {
        {IDC_DOOR_SWING, "180\t", true},      {IDC_DOOR_SWING, "-180\t", true},   {IDC_DOOR_SWING, "361\t", false},
        {IDC_DOOR_SWING, "-361\t", false},    {IDC_DOOR_ELEVATION, "-1200\t", true},
        {IDC_DOOR_ELEVATION, "-1201\t", false}, {IDC_DOOR_TRIM, "0\t", true},     {IDC_DOOR_HEIGHT, "0\t", false},
    };
    for (const auto& entry : entries) {
        // This must be a copy, since `after` is a reference to the same record once it has been
        // changed.
        const OpeningRecord before = *RecordOf(door);
        Type(entry.field, entry.text);
        const OpeningRecord& after = *RecordOf(door);
        const bool changed = before.swingOrOffset != after.swingOrOffset || before.elevation != after.elevation ||
                             before.trimWidth != after.trimWidth || before.height != after.height ||
                             before.optionA != after.optionA;
        EXPECT_EQ(entry.taken, changed) << entry.field << " " << entry.text;
        if (entry.field == IDC_DOOR_SWING && entry.taken) {
            EXPECT_FLOAT_EQ(atoi(entry.text) * kPi / 180, after.swingOrOffset);
            EXPECT_EQ(DoorSwingSideCode(atoi(entry.text)), after.optionA);
        }
    }
    EXPECT_EQ(-1200.0f, s_->DoorElevation);
    EXPECT_EQ(0.0f, s_->DoorTrimWidth);
    EXPECT_EQ(0, RecordOf(door)->optionA) << "-180 opens the other way round";
}

TEST_F(DoorPanelTest, AHardwareHeightAboveADoorIsCappedAndCarriedOn) {
    PlanObject* wall = WallOf(240);
    // The lower door comes first on the wall, and the result depends on that: 70 is capped to 60
    // for it, and the capped value then reaches the 80-inch door, which had room for 70.
    PlanObject* low = Door(wall, 60, 30, 501, 60);
    PlanObject* tall = Door(wall, 180, 30, 501, 80);
    Show();
    Type(IDC_DOOR_HARDWARE_HEIGHT, "70\t");
    EXPECT_EQ(P(60), low->Params[0]);
    EXPECT_EQ(P(60), tall->Params[0]) << "the cap goes on to the following doors";
    EXPECT_EQ(Length(60), Text(Panel(), IDC_DOOR_HARDWARE_HEIGHT));
    Type(IDC_DOOR_HARDWARE_OFFSET, "12\t");
    EXPECT_EQ(P(12), low->Params[1]);
    EXPECT_EQ(P(12), tall->Params[1]);
    EXPECT_EQ(80.0f, s_->DoorHeight) << "hardware places are no defaults";
}

TEST_F(DoorPanelTest, TheStyleMenuRestylesAndOpensFormerOpeningsARightAngle) {
    PlanObject* wall = WallOf(240);
    PlanObject* opening = Door(wall, 60, 30, 500);
    RecordOf(opening)->swingOrOffset = 0;
    RecordOf(opening)->optionA = 0;
    PlanObject* hinged = Door(wall, 180, 30, 501);
    RecordOf(hinged)->swingOrOffset = 0.5f;
    Show();
    g_choices = {453};
    Click(IDC_DOOR_STYLE);
    ASSERT_EQ(1u, g_menus.size());
    std::vector<UINT> pictures;
    // The menu offers the pictures 450 to 463 in order, fourteen in all; 464 is the first number
    // past it.
    for (UINT id = 450; id <= 463; id++) {
        pictures.push_back(id);
    }
    EXPECT_EQ(pictures, g_menus[0]);
    EXPECT_EQ(501, RecordOf(opening)->style);
    EXPECT_FLOAT_EQ(kPi / 2, RecordOf(opening)->swingOrOffset);
    EXPECT_EQ(4, RecordOf(opening)->optionA);
    EXPECT_EQ(0.5f, RecordOf(hinged)->swingOrOffset) << "501 to 501 keeps the swing";
    EXPECT_EQ(501, s_->DoorStyle);

    g_choices = {456};
    Click(IDC_DOOR_STYLE);
    EXPECT_EQ(508, RecordOf(hinged)->style);
    EXPECT_EQ(0.5f, RecordOf(hinged)->swingOrOffset) << "501 to 508 keeps the swing";
    EXPECT_TRUE(Shown(IDC_DOOR_SWING));

    // A dismissed menu changes nothing.
    Click(IDC_DOOR_STYLE);
    EXPECT_EQ(508, RecordOf(hinged)->style);
}

// Each door is turned from its own state instead of all being set to one value, so two doors that
// differ before the click still differ after it.
TEST_F(DoorPanelTest, FlipTogglesEverySelectedDoor) {
    PlanObject* wall = WallOf(240);
    PlanObject* a = Door(wall, 60, 30);
    PlanObject* b = Door(wall, 180, 30);
    RecordOf(b)->flip = 1;
    Show();
    Click(IDC_DOOR_FLIP);
    EXPECT_EQ(1, RecordOf(a)->flip);
    EXPECT_EQ(0, RecordOf(b)->flip);
}

TEST_F(DoorPanelTest, BlendTexturesMarkTheDesignChangedWithoutAnUndoStep) {
    PlanObject* door = Door(WallOf(120), 60, 30, 513);
    Show();
    // Cleared first, so that the 1 found later must come from choosing a texture. The change count
    // is compared with its earlier value for the same reason.
    s_->Modified = 0;
    const int32_t changes = g_App.currentDocument->redoCount;
    g_choices = {2};
    Click(IDC_DOOR_BLEND);
    ASSERT_EQ(1u, g_menus.size());
    EXPECT_EQ(6u, g_menus[0].back()) << "No Blend Texture is always offered";
    EXPECT_EQ(14401, door->Material);
    EXPECT_EQ(1, s_->Modified);
    EXPECT_EQ(changes + 1, g_App.currentDocument->redoCount) << "closing the design asks to save it";
    g_choices = {6};
    Click(IDC_DOOR_BLEND);
    EXPECT_EQ(0, door->Material);
    Click(IDC_DOOR_BLEND);
    EXPECT_EQ(0, door->Material) << "dismissed";
}

// Menu ids run on from 4051 and the entry that removes the hardware follows the last object. With
// one object that has a preview it is 4052; a second preview would push it to 4053.
TEST_F(DoorPanelTest, TheHardwareMenuOffersTheKnobsWithPreviewsAndNoHardwareTakesThemAway) {
    const std::string knobs = HardwareFolder("DoorKnobs");
    WriteHardware(knobs, "Knob", true);
    WriteHardware(knobs, "Bare", false);

    PlanObject* door = Door(WallOf(120), 60, 30);
    // Gives the door a hardware part to lose. The part is created under the door and also entered
    // in its part list, which is where the choice must clear it.
    PlanObject* group = CreatePlanObject(ObjectKind::ComponentGeometry, 1, 0, nullptr, nullptr, 1.0f, 0, 0, nullptr,
                                         nullptr, nullptr, door, door->Layer, nullptr);
    RecordOf(door)->customParts[kHardwarePartList] = group;
    Show();
    g_choices = {4052};
    Click(IDC_DOOR_HARDWARE);
    ASSERT_EQ(1u, g_menus.size());
    EXPECT_EQ((std::vector<UINT>{4051, 4052}), g_menus[0]) << "the knob without a preview is left out";
    EXPECT_EQ(nullptr, RecordOf(door)->customParts[kHardwarePartList]);
}

// The refused category comes right after Levers on purpose. Levers offers 2 objects plus "No
// Hardware", 3 in all, and DoorKnobs only 2, so a count that stays at 3 shows that the folder
// chosen before is still in use.
TEST_F(DoorPanelTest, TheHardwareCatalogChoosesTheFolderButRefusesOneOutsideTheDoorHardware) {
    WriteHardware(HardwareFolder("DoorKnobs"), "Knob", true);
    const std::string levers = HardwareFolder("Levers");
    WriteHardware(levers, "Lever", true);
    WriteHardware(levers, "Handle", true);
    std::ofstream(library_ + "\\HardwareCat.ini")
        << "[Door]\n1Door=Outside\n1DoorDirectory=..\\Cabinet\\Pulls\n2Door=Levers\n2DoorDirectory=Levers\n"
           "3Door=Door Knobs\n3DoorDirectory=DoorKnobs\n";
    Door(WallOf(120), 60, 30);
    Show();
    // The objects the hardware button offers after each choice of category: a folder holding ".."
    // leaves the one chosen before.
    const struct {
        int category;
        size_t offered;  // the objects with previews and "No Hardware"
    } steps[] = {{2, 3}, {1, 3}, {3, 2}};
    for (const auto& step : steps) {
        g_menus.clear();
        // The first answer goes to the category menu; the 0 dismisses the hardware menu, so its
        // entries are recorded and the door is left alone.
        g_choices = {step.category, 0};
        Click(IDC_DOOR_HARDWARE_FOLDER);
        Click(IDC_DOOR_HARDWARE);
        ASSERT_EQ(2u, g_menus.size()) << step.category;
        EXPECT_EQ(3u, g_menus[0].size()) << "the catalog's three door categories";
        EXPECT_EQ(step.offered, g_menus[1].size()) << step.category;
    }
}

// Styles 605 and 606 share picture 355, as 624 and 625 share 357, so a picture can't be turned
// back into every style. A style of 600 also needs its grill counts to find a picture: 0 and 1
// give 350, 2 and 1 give the grid, 351.
TEST(WindowStyles, PicturesStylesHeightsAndGrills) {
    const struct {
        int16_t style;
        int picture;
        bool fixed;
    } rows[] = {
        {601, 352, true},  {602, 356, true},  {603, 358, false}, {605, 355, false}, {606, 355, false},
        {609, 353, true},  {616, 364, true},  {618, 363, true},  {622, 367, true},  {623, 368, true},
        {624, 357, true},  {625, 357, true},  {626, 369, false}, {619, 365, false},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.picture, WindowStylePicture(row.style, 0, 0)) << row.style;
        EXPECT_EQ(row.fixed, WindowHeightIsFixed(row.style)) << row.style;
    }
    EXPECT_EQ(605, WindowStyleOfPicture(355)) << "a mirror pair chooses its first style";
    EXPECT_EQ(600, WindowStyleOfPicture(351));
    EXPECT_EQ(600, WindowStyleOfPicture(370));
    EXPECT_EQ(350, WindowStylePicture(600, 0, 1));
    EXPECT_EQ(351, WindowStylePicture(600, 2, 1));
    EXPECT_EQ(299, WindowStylePicture(500, 0, 1));

    const struct {
        int picture;
        int16_t vertical, horizontal, wantVertical, wantHorizontal;
    } grills[] = {
        {351, 0, 1, 2, 2}, {351, 3, 0, 3, 0}, {351, 0, 0, 0, 0}, {350, 3, 4, 0, 1}, {352, 3, 4, 3, 4},
    };
    for (const auto& g : grills) {
        // The counts are passed by address and changed in place, so each row works on copies.
        // Picture 351 turns only 0 and 1 into 2 and 2, 350 resets whatever it gets to 0 and 1, and
        // 352 leaves both alone.
        int16_t v = g.vertical, h = g.horizontal;
        GrillCountsForPicture(g.picture, &v, &h);
        EXPECT_EQ(g.wantVertical, v) << g.picture << " " << g.vertical << "," << g.horizontal;
        EXPECT_EQ(g.wantHorizontal, h) << g.picture << " " << g.vertical << "," << g.horizontal;
    }
}

// The preview drawn into a 40 x 30 bitmap: cyan crossed by the bars, or only the frame when the
// windows differ.
TEST(WindowStyles, TheGrillPreviewCrossesCyanWithItsBars) {
    HDC dc = CreateCompatibleDC(nullptr);
    BITMAPINFO info = {};
    // The negative height makes the bitmap run from the top down, so its rows lie in the same
    // order as the y values used below.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), 40, -30, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(dc, bitmap);
    const RECT area = {0, 0, 40, 30};
    FillRect(dc, &area, (HBRUSH)GetStockObject(WHITE_BRUSH));
    // Bars divide the area evenly: two across 40 pixels fall at 40/3 and 80/3, rounded to 13 and
    // 27, and one across 30 falls at 15. The cyan points are picked between them.
    DrawGrillPreview(dc, area, 2, 1);
    const COLORREF cyan = RGB(0, 255, 255), black = RGB(0, 0, 0);
    EXPECT_EQ(cyan, GetPixel(dc, 5, 5));
    EXPECT_EQ(black, GetPixel(dc, 0, 10)) << "the frame";
    // Two vertical bars at 13 and 27, one horizontal at 15.
    EXPECT_EQ(black, GetPixel(dc, 13, 5));
    EXPECT_EQ(black, GetPixel(dc, 27, 25));
    EXPECT_EQ(black, GetPixel(dc, 5, 15));
    EXPECT_EQ(cyan, GetPixel(dc, 20, 8));

    FillRect(dc, &area, (HBRUSH)GetStockObject(WHITE_BRUSH));
    // Counts of -1 stand for windows that don't agree. The area was painted white again first, so
    // a missing fill can be told from a cyan one.
    DrawGrillPreview(dc, area, -1, -1);
    EXPECT_EQ(RGB(255, 255, 255), GetPixel(dc, 13, 5)) << "no fill and no bars";
    EXPECT_EQ(black, GetPixel(dc, 0, 10));
    // A bitmap can't be deleted while it is selected into a device context, so the old one goes
    // back first.
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
}

// Reuses the door fixture's menu script, units and clicks. In a window's record optionB counts the
// vertical bars and optionC the horizontal ones, while optionA holds the upright flip, not a swing
// side.
class WindowPanelTest : public DoorPanelTest {
protected:
    // A window of the style on the wall's first section, centred `offset` inches along it, with
    // the grill counts, selected.
    PlanObject* Window(PlanObject* wall, float offset, float width, int16_t style = 600, int16_t vertical = 0,
                       int16_t horizontal = 1) {
        PlanObject* window = Hang(wall, ObjectKind::Window, 0, 0, P(offset), P(width));
        OpeningRecord* r = RecordOf(window);
        r->style = style;
        r->height = P(48);
        r->elevation = P(24);
        r->trimWidth = 3;
        r->optionB = vertical;
        r->optionC = horizontal;
        SelectAll(window);
        return window;
    }
    void ShowWindows() {
        UpdatePropertyPanel(1);
        ASSERT_NE(nullptr, Panel());
        ASSERT_EQ(ObjectKind::Window, PanelKindShown());
    }
    // A scroll bar control reports to its parent, so the message goes to the panel with the bar's
    // handle beside it. The count of vertical bars is set with the horizontal scroll bar, hence
    // WM_HSCROLL for it.
    void Scroll(int bar, int request) {
        HWND control = GetDlgItem(Panel(), bar);
        SendMessageA(Panel(), bar == IDC_WINDOW_GRILL_VERTICAL ? WM_HSCROLL : WM_VSCROLL, MAKEWPARAM(request, 0),
                     (LPARAM)control);
    }
    int BarAt(int bar) { return GetScrollPos(GetDlgItem(Panel(), bar), SB_CTL); }
};

TEST_F(WindowPanelTest, TwoWindowsWithOtherGrillsShowNoneUntilABarMovesBoth) {
    PlanObject* wall = WallOf(240);
    PlanObject* a = Window(wall, 60, 30, 600, 0, 1);
    PlanObject* b = Window(wall, 180, 30, 600, 3, 2);
    ShowWindows();
    EXPECT_TRUE(Shown(IDC_WINDOW_GRILL_PREVIEW));
    EXPECT_FALSE(Shown(IDC_WINDOW_FLIP_ACROSS));
    EXPECT_EQ(0, BarAt(IDC_WINDOW_GRILL_VERTICAL));
    EXPECT_EQ(0, BarAt(IDC_WINDOW_GRILL_HORIZONTAL));

    s_->Modified = 0;
    const int32_t changes = g_App.currentDocument->redoCount;
    // Moving one bar writes both counts to both windows. The bars stood at 0 because the windows
    // differed, so one step gives 1 vertical and 0 horizontal, and the earlier 1 and 2 horizontal
    // bars are gone.
    Scroll(IDC_WINDOW_GRILL_VERTICAL, SB_LINERIGHT);
    EXPECT_EQ(changes + 1, g_App.currentDocument->redoCount) << "closing the design asks to save it";
    for (PlanObject* w : {a, b}) {
        EXPECT_EQ(1, RecordOf(w)->optionB);
        EXPECT_EQ(0, RecordOf(w)->optionC);
    }
    // A page moves by one bar, just like a line. The two steps left that follow take the vertical
    // count from 1 to 0 and then try to go below it.
    Scroll(IDC_WINDOW_GRILL_HORIZONTAL, SB_PAGEDOWN);
    Scroll(IDC_WINDOW_GRILL_VERTICAL, SB_LINELEFT);
    Scroll(IDC_WINDOW_GRILL_VERTICAL, SB_LINELEFT);
    EXPECT_EQ(0, RecordOf(a)->optionB) << "kept at 0";
    EXPECT_EQ(1, RecordOf(a)->optionC);
    // The settings' letters are one off from the record's: WindowOptionA is the default for
    // optionB, and WindowOptionB the default for optionC.
    EXPECT_EQ(0, s_->WindowOptionA);
    EXPECT_EQ(1, s_->WindowOptionB);
    EXPECT_EQ(1, s_->Modified);
    // Six steps from 1 would reach 7, so the count must have stopped at its limit.
    for (int i = 0; i < 6; i++) {
        Scroll(IDC_WINDOW_GRILL_HORIZONTAL, SB_LINEDOWN);
    }
    EXPECT_EQ(4, RecordOf(b)->optionC) << "at most 4";
}

TEST_F(WindowPanelTest, AFixedHeightStyleTakesTheWidthAndTheGridPictureTurnsOneBarIntoTwoByTwo) {
    PlanObject* wall = WallOf(240);
    PlanObject* circle = Window(wall, 60, 30);
    ShowWindows();
    g_choices = {368};
    Click(IDC_WINDOW_STYLE);
    ASSERT_EQ(1u, g_menus.size());
    EXPECT_EQ(20u, g_menus[0].size());
    EXPECT_EQ(623, RecordOf(circle)->style);
    // The window was 48 high; style 623 has a fixed height, so it takes the width of 30 and its
    // height field is disabled.
    EXPECT_EQ(P(30), RecordOf(circle)->height);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(Panel(), IDC_WINDOW_HEIGHT)));
    EXPECT_TRUE(Shown(IDC_WINDOW_FLIP_ACROSS));
    EXPECT_FALSE(Shown(IDC_WINDOW_GRILL_PREVIEW));
    // Takes the first window out of the selection, so the second part restyles only the new one.
    SelectAll(circle, false);

    PlanObject* oneBar = Window(wall, 180, 30, 600, 0, 1);
    ShowWindows();
    g_choices = {351};
    Click(IDC_WINDOW_STYLE);
    EXPECT_EQ(2, RecordOf(oneBar)->optionB);
    EXPECT_EQ(2, RecordOf(oneBar)->optionC);
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(Panel(), IDC_WINDOW_HEIGHT)));
    // The same picture chosen again with 3 and 0 must not become a 2 by 2 grid; only the
    // single-bar pair of 0 and 1 is replaced.
    RecordOf(oneBar)->optionB = 3;
    RecordOf(oneBar)->optionC = 0;
    g_choices = {351};
    Click(IDC_WINDOW_STYLE);
    EXPECT_EQ(3, RecordOf(oneBar)->optionB) << "other counts are kept";
    EXPECT_EQ(0, RecordOf(oneBar)->optionC);
}

// A refused entry leaves the value accepted before it, so the elevation stays at -1200 after
// -1201. The two flips are separate flags that toggle: one click across leaves 1, and two clicks
// upright return to 0.
TEST_F(WindowPanelTest, SizesFlipsAndRanges) {
    PlanObject* window = Window(WallOf(240), 60, 30, 611);
    ShowWindows();
    EXPECT_EQ(Length(30), Text(Panel(), IDC_WINDOW_WIDTH));
    EXPECT_EQ(Length(48), Text(Panel(), IDC_WINDOW_HEIGHT));
    Type(IDC_WINDOW_ELEVATION, "-1200\t");
    EXPECT_EQ(P(-1200), RecordOf(window)->elevation);
    Type(IDC_WINDOW_ELEVATION, "-1201\t");
    EXPECT_EQ(P(-1200), RecordOf(window)->elevation);
    Type(IDC_WINDOW_TRIM, "0\t");
    EXPECT_EQ(0.0f, RecordOf(window)->trimWidth);
    Type(IDC_WINDOW_WIDTH, "40\t");
    EXPECT_EQ(P(40), RecordOf(window)->width);
    EXPECT_EQ(40.0f, s_->WindowWidth);
    Click(IDC_WINDOW_FLIP_ACROSS);
    Click(IDC_WINDOW_FLIP_UPRIGHT);
    EXPECT_EQ(1, RecordOf(window)->flip);
    EXPECT_EQ(1, RecordOf(window)->optionA);
    Click(IDC_WINDOW_FLIP_UPRIGHT);
    EXPECT_EQ(0, RecordOf(window)->optionA);
}

} // namespace
