// The room and perimeter panels on real panels over rooms detected from walls, and the
// auto-foundation framing dialog the perimeter panel opens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "building/panels/auto_foundation_dialog.h"
#include "building/panels/panel_ids.h"
#include "building/panels/property_panel.h"
#include "building/rooms/room_detection.h"
#include "building/rooms/room_sets.h"
#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/needs/needs_panels.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/settings/framing_defaults.h"
#include "panel_fixture.h"

namespace {

// Lays out real walls, detects rooms from them, opens the property panel or the framing dialog
// over the result, and drives the controls with window messages before comparing control states
// with the room records. The base fixture holds the helpers; the two fixtures derived from it
// reuse them for perimeters, which are the regions of a room set, and for the modeless dialog.
// Records and selected flags are written first and the window is opened or refreshed afterwards,
// because its contents are taken from the records at that moment. Room references point into the
// layer's current set, so they are good only until that set is rebuilt.
class RoomPanelTest : public PanelTest {
protected:
    // Two rooms side by side, 240 by 240 each, inside one perimeter.
    RoomSet* TwoRooms() {
        Wall(true, {{0, 0}, {480, 0}, {480, 240}, {0, 240}});
        // The partition at x = 240 runs from one long side to the other, so the 480 by 240 outline
        // splits into two equal rooms.
        Wall(false, {{240, 0}, {240, 240}});
        Layer* floor = Floor(0);
        // The layer's old set is released before its pointer is overwritten. Any Room reference
        // taken from that set is dead after this line.
        FreeRoomSet(floor->Rooms);
        floor->Rooms = BuildRoomSet(floor);
        // EXPECT is used because an ASSERT cannot appear in a function that returns a value. The
        // test therefore runs on after a failure here, and the conditional below keeps a null set
        // from being dereferenced for its count.
        EXPECT_NE(nullptr, floor->Rooms);
        EXPECT_EQ(2, floor->Rooms ? floor->Rooms->roomCount : 0);
        return floor->Rooms;
    }
    static void Name(Room& room, const char* name) {
        // The room owns its name, so the old text is freed before the new copy goes in. A null
        // name leaves the room unnamed, and the next call then passes that null to FreeRecord.
        FreeRecord(room.name);
        room.name = name ? CopyText(name, "RoomName") : nullptr;
    }
    void Show() {
        UpdatePropertyPanel(1);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_NE(nullptr, Panel());
    }
    // BM_CLICK makes the button act as if the user had clicked it, so the box changes state and
    // the panel gets its notification.
    void Click(int id) { SendDlgItemMessageA(Panel(), id, BM_CLICK, 0, 0); }
    void Scroll(int code, int position = 0) {
        // The message goes straight to the panel with the bar as its sender. It does not move the
        // bar by itself, so a changed BarPosition shows that the panel moved it. The position
        // travels in the high word and matters only for the thumb codes.
        SendMessageA(Panel(), WM_HSCROLL, MAKEWPARAM(code, position),
                     (LPARAM)GetDlgItem(Panel(), IDC_ROOM_REFLECTIVITY));
    }
    // SB_CTL says that the handle is itself a scroll bar control, not a window with a standard
    // bar.
    int BarPosition() { return GetScrollPos(GetDlgItem(Panel(), IDC_ROOM_REFLECTIVITY), SB_CTL); }
};

TEST_F(RoomPanelTest, TheNameFieldShowsANameOnlyWhileEverySelectedRoomHasIt) {
    RoomSet* set = TwoRooms();
    const struct {
        const char* first;
        const char* second;
        const char* shown;
    } cases[] = {
        {"Kitchen", "Den", ""}, {"Den", "Den", "Den"}, {nullptr, "Den", ""}, {"Den", nullptr, ""},
        {nullptr, nullptr, ""},
    };
    // The same two rooms serve all the cases. A named room beside an unnamed one counts as a
    // difference, whichever of them comes first, and leaves the field empty.
    for (const auto& c : cases) {
        Name(set->rooms[0], c.first);
        Name(set->rooms[1], c.second);
        set->rooms[0].selected = set->rooms[1].selected = 1;
        Show();
        EXPECT_EQ(kRoomPanelKind, PanelKindShown());
        EXPECT_EQ(c.shown, Text(Panel(), IDC_ROOM_NAME))
            << (c.first ? c.first : "(none)") << " + " << (c.second ? c.second : "(none)");
    }
}

TEST_F(RoomPanelTest, BoxesStayCheckedOnlyWhenEveryRoomHasTheSetting) {
    RoomSet* set = TwoRooms();
    Room& a = set->rooms[0];
    Room& b = set->rooms[1];
    a.showName = b.showName = 1;
    // Area and floor are on only in the first room and dimensions only in the second, so a panel
    // that looked at just one of the rooms would get at least one box wrong.
    a.showArea = 1, b.showArea = 0;
    a.showDimensions = 0, b.showDimensions = 1;
    a.showCeiling = b.showCeiling = 1;
    a.showFloor = 1, b.showFloor = 0;
    a.floorDepth = b.floorDepth = 6.0f;
    a.selected = b.selected = 1;
    Show();
    const struct {
        int id;
        UINT state;
    } boxes[] = {
        {IDC_ROOM_SHOW_NAME, BST_CHECKED},      {IDC_ROOM_SHOW_AREA, BST_UNCHECKED},
        {IDC_ROOM_SHOW_DIMENSIONS, BST_UNCHECKED}, {IDC_ROOM_SHOW_CEILING, BST_CHECKED},
        {IDC_ROOM_SHOW_FLOOR, BST_UNCHECKED},
    };
    for (const auto& box : boxes) {
        // A mixed setting is expected as plain unchecked, not as the indeterminate state that the
        // framing dialog uses.
        EXPECT_EQ(box.state, IsDlgButtonChecked(Panel(), box.id)) << "box " << box.id;
    }
    EXPECT_EQ(Length(6.0f), Text(Panel(), IDC_ROOM_FLOOR_DEPTH));
    b.floorDepth = 8.0f;
    // The depth was written straight to the record, so the panel has to be refreshed before it can
    // notice that 6 and 8 differ.
    Show();
    EXPECT_EQ("", Text(Panel(), IDC_ROOM_FLOOR_DEPTH)) << "depths differ";
}

TEST_F(RoomPanelTest, ShowCeilingAndShowFloorRebuildEverySelectedRoom) {
    RoomSet* set = TwoRooms();
    for (int i = 0; i < 2; i++) {
        set->rooms[i].selected = 1;
        // Both surfaces must exist beforehand, or the null checks after the clicks would prove
        // nothing.
        ASSERT_NE(nullptr, set->rooms[i].ceiling);
        ASSERT_NE(nullptr, set->rooms[i].floorSurface);
    }
    Show();
    // Both boxes start checked because both rooms have the settings on, so one click on each turns
    // them off and the surfaces are removed along with the flags.
    Click(IDC_ROOM_SHOW_CEILING);
    Click(IDC_ROOM_SHOW_FLOOR);
    for (int i = 0; i < 2; i++) {
        EXPECT_EQ(0, set->rooms[i].showCeiling);
        EXPECT_EQ(nullptr, set->rooms[i].ceiling) << "room " << i;
        EXPECT_EQ(0, set->rooms[i].showFloor);
        EXPECT_EQ(nullptr, set->rooms[i].floorSurface) << "room " << i;
    }
    // A second click on the same box builds the ceiling again, which shows that the removal can be
    // undone from the panel.
    Click(IDC_ROOM_SHOW_CEILING);
    EXPECT_EQ(1, set->rooms[0].showCeiling);
    EXPECT_NE(nullptr, set->rooms[0].ceiling);
}

TEST_F(RoomPanelTest, FloorDepthBoundsAndTheSelectedRoomsTakeIt) {
    RoomSet* set = TwoRooms();
    set->rooms[0].selected = 1;
    set->rooms[0].floorDepth = 6.0f;
    set->rooms[1].floorDepth = 6.0f;
    Show();
    // The field is reformatted in the design's sixteenths of an inch before it is checked, so
    // 0.06 arrives as 1/16.
    const struct {
        // The trailing tab ends the entry, which makes the panel check and store it.
        const char* typed;
        float stored;          // what the selected room holds after the entry
        bool accepted;
    } cases[] = {
        {"0.0625\t", 0.0625f, true}, {"144\t", 144.0f, true}, {"0.06\t", 0.0625f, true},
        {"145\t", 0.0625f, false},    {"0\t", 0.0625f, false}, {"10\t", 10.0f, true},
    };
    // The cases build on each other: 145 and 0 are refused, so they leave the 0.0625 that the
    // third case stored. That value comes from 0.06, which is 0.96 sixteenths and rounds to one.
    for (const auto& c : cases) {
        const std::string before = Text(Panel(), IDC_ROOM_FLOOR_DEPTH);
        Type(IDC_ROOM_FLOOR_DEPTH, c.typed);
        EXPECT_EQ(c.stored, set->rooms[0].floorDepth) << c.typed;
        // An accepted entry is shown again as a formatted length, while a refused one gives way to
        // the text that stood there before.
        EXPECT_EQ(c.accepted ? Length(c.stored) : before, Text(Panel(), IDC_ROOM_FLOOR_DEPTH)) << c.typed;
    }
    EXPECT_EQ(6.0f, set->rooms[1].floorDepth) << "not selected";
}

TEST_F(RoomPanelTest, ANameTypedGoesToEverySelectedRoomAndItsLabel) {
    RoomSet* set = TwoRooms();
    set->rooms[0].selected = set->rooms[1].selected = 1;
    set->rooms[0].showName = set->rooms[1].showName = 1;
    Show();
    Type(IDC_ROOM_NAME, "Hall\t");
    for (int i = 0; i < 2; i++) {
        ASSERT_NE(nullptr, set->rooms[i].name);
        EXPECT_STREQ("Hall", set->rooms[i].name);
    }
    // Enter on a full field commits what it holds: the first 59 characters are kept.
    const std::string long_(70, 'x');
    HWND field = ClickInto(IDC_ROOM_NAME);
    // SetWindowTextA is not held to an edit control's typing limit, so the field can hold all 70
    // characters. The limit notification is then sent by hand in the next line.
    SetWindowTextA(field, long_.c_str());
    SendMessageA(Panel(), WM_COMMAND, MAKEWPARAM(IDC_ROOM_NAME, EN_MAXTEXT), (LPARAM)field);
    EXPECT_EQ(std::string(59, 'x'), set->rooms[0].name);
}

TEST_F(RoomPanelTest, TheReflectivityBarMovesEveryRoomAndMarksTheDesignChanged) {
    RoomSet* set = TwoRooms();
    set->rooms[0].reflectivity = 10.0f;
    set->rooms[1].reflectivity = 20.0f;
    set->rooms[0].selected = set->rooms[1].selected = 1;
    Show();
    // With 10 and 20 the rooms have no common value, so the bar rests at 0 and the moves below
    // count from there, not from either room's own value.
    EXPECT_EQ(0, BarPosition());
    EXPECT_EQ("", Text(Panel(), IDC_ROOM_REFLECTIVITY_VALUE)) << "the rooms differ";
    // The test takes growth of this counter as the sign that the document was changed.
    const int32_t changesBefore = doc_.redoCount;
    const struct {
        int code;
        int position;
        float value;
    } moves[] = {
        {SB_LINERIGHT, 0, 1.0f}, {SB_PAGERIGHT, 0, 11.0f}, {SB_LINELEFT, 0, 10.0f},
        {SB_PAGELEFT, 0, 0.0f},  {SB_PAGELEFT, 0, 0.0f},   {SB_THUMBPOSITION, 95, 95.0f},
        {SB_PAGERIGHT, 0, 100.0f}, {SB_ENDSCROLL, 0, 100.0f},
    };
    // Starting at 0, a line step adds 1 and a page step adds 10, giving 1, 11, 10 and 0. A further
    // page left stays at 0. From the thumb position 95 a page right would reach 105 and is held at
    // 100, and the end of scrolling changes nothing.
    for (const auto& m : moves) {
        Scroll(m.code, m.position);
        EXPECT_EQ(m.value, set->rooms[0].reflectivity) << "code " << m.code;
        EXPECT_EQ(m.value, set->rooms[1].reflectivity) << "code " << m.code;
        EXPECT_EQ((int)m.value, BarPosition());
        EXPECT_EQ(std::to_string((int)m.value), Text(Panel(), IDC_ROOM_REFLECTIVITY_VALUE));
        // A room may have no floor surface; where there is one, it has to carry the same value as
        // its room.
        if (set->rooms[0].floorSurface) {
            EXPECT_EQ(m.value, set->rooms[0].floorSurface->Reflectivity);
        }
    }
    EXPECT_GT(doc_.redoCount, changesBefore) << "closing asks to save";
}

class PerimeterPanelTest : public RoomPanelTest {
protected:
    // The region is looked up on each call, so the reference comes from whichever set the layer
    // holds at that time.
    Room& Perimeter() { return Floor(0)->Rooms->regions[0]; }
};

TEST_F(PerimeterPanelTest, SlabHeightBoundsAndSlabFramingNeedsASlab) {
    RoomSet* set = TwoRooms();
    ASSERT_EQ(1, set->regionCount);
    Perimeter().selected = 1;
    Perimeter().slabHeight = 6.0f;
    Show();
    EXPECT_EQ(kPerimeterPanelKind, PanelKindShown());
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(Panel(), IDC_PERIMETER_SLAB_FRAMING)));
    // Without a floor surface the 0 is only a filler, since the comparison after the loop is
    // skipped under the same condition.
    const float floorBefore = set->rooms[0].floorSurface ? set->rooms[0].floorSurface->Elevation : 0.0f;
    const struct {
        const char* typed;
        float stored;
        bool framing;
    } cases[] = {
        {"0\t", 0.0f, false}, {"144\t", 144.0f, true}, {"144.01\t", 144.0f, true}, {"-1\t", 144.0f, true},
        {"12\t", 12.0f, true},
    };
    // A height of 0 is accepted and means no slab, which turns the framing button off. The case of
    // 144.01 ends at 144 whether it is refused or rounded to a sixteenth, and -1 leaves that 144
    // in place.
    for (const auto& c : cases) {
        Type(IDC_PERIMETER_SLAB_HEIGHT, c.typed);
        EXPECT_EQ(c.stored, Perimeter().slabHeight) << c.typed;
        EXPECT_EQ(c.framing, IsWindowEnabled(GetDlgItem(Panel(), IDC_PERIMETER_SLAB_FRAMING)) != FALSE) << c.typed;
    }
    if (set->rooms[0].floorSurface) {
        // The slab went from 6 to 12 over the whole loop, so the floor cannot still be at its
        // first elevation.
        EXPECT_NE(floorBefore, set->rooms[0].floorSurface->Elevation) << "the floor stands on the new slab";
    }
    Type(IDC_PERIMETER_FOUNDATION_WIDTH, "20\t");
    EXPECT_EQ(20.0f, Perimeter().foundationWidth);
    // 145 is refused, so the record keeps 20 and the field goes back to showing it.
    Type(IDC_PERIMETER_FOUNDATION_WIDTH, "145\t");
    EXPECT_EQ(20.0f, Perimeter().foundationWidth);
    EXPECT_EQ(Length(20.0f), Text(Panel(), IDC_PERIMETER_FOUNDATION_WIDTH));
}

TEST_F(PerimeterPanelTest, SlabFramingIsOfferedOnlyWhenEverySelectedPerimeterHasASlab) {
    Wall(true, {{0, 0}, {240, 0}, {240, 240}, {0, 240}});
    // A gap of 240 separates the two outlines, so each becomes a region of its own.
    Wall(true, {{480, 0}, {720, 0}, {720, 240}, {480, 240}});
    Layer* floor = Floor(0);
    FreeRoomSet(floor->Rooms);
    floor->Rooms = BuildRoomSet(floor);
    ASSERT_EQ(2, floor->Rooms->regionCount);
    const struct {
        float first, second;
        bool offered;
    } cases[] = {{6, 6, true}, {6, 0, false}, {0, 6, false}};
    // One region without a slab is enough to withdraw the button. Both orders are tried, so
    // checking only the first or only the last region would fail.
    for (const auto& c : cases) {
        floor->Rooms->regions[0].slabHeight = c.first;
        floor->Rooms->regions[1].slabHeight = c.second;
        floor->Rooms->regions[0].selected = floor->Rooms->regions[1].selected = 1;
        Show();
        EXPECT_EQ(c.offered, IsWindowEnabled(GetDlgItem(Panel(), IDC_PERIMETER_SLAB_FRAMING)) != FALSE)
            << c.first << " and " << c.second;
    }
}

// The dialog run modeless over the same procedure, so the test can look at it between steps.
class AutoFoundationTest : public RoomPanelTest {
protected:
    void Open() {
        // The dialog procedure fills the controls during this call, so selection and framing
        // values have to be in the records before Open. The call returns at once with the dialog
        // still up, where a modal one would wait for it to close.
        dialog_ = CreateDialogParamA(g_App.resourceModule, IDD_AUTO_FOUNDATION, nullptr,
                                     AutoFoundationFramingDialogProc, 0);
        ASSERT_NE(nullptr, dialog_);
    }
    void TearDown() override {
        // The dialog is destroyed before the base fixture is taken down. Tests that destroy it
        // themselves reset the handle to null, which skips this step.
        if (dialog_) {
            DestroyWindow(dialog_);
        }
        RoomPanelTest::TearDown();
    }
    // Two wall perimeters apart from each other, as the perimeter panel selects them.
    RoomSet* TwoPerimeters() {
        Wall(true, {{0, 0}, {240, 0}, {240, 240}, {0, 240}});
        Wall(true, {{480, 0}, {960, 0}, {960, 240}, {480, 240}});
        Layer* floor = Floor(0);
        FreeRoomSet(floor->Rooms);
        floor->Rooms = BuildRoomSet(floor);
        EXPECT_NE(nullptr, floor->Rooms);
        EXPECT_EQ(2, floor->Rooms ? floor->Rooms->regionCount : 0);
        return floor->Rooms;
    }
    bool Enabled(int id) { return IsWindowEnabled(GetDlgItem(dialog_, id)) != FALSE; }
    // The raw state is returned, not a bool, so that a caller can tell indeterminate from checked.
    UINT Checked(int id) { return IsDlgButtonChecked(dialog_, id); }
    void Press(int id) { SendDlgItemMessageA(dialog_, id, BM_CLICK, 0, 0); }
    // Which of the inputs (spacing, angle, the two joist boxes, the three radios) are enabled.
    std::vector<bool> InputsEnabled() {
        std::vector<bool> on;
        // The order of this list is the order of the expected vectors in the tests; changing one
        // means changing the others.
        for (int id : {IDC_FOUNDATION_SPACING, IDC_FOUNDATION_ANGLE, IDC_FOUNDATION_JOISTS, IDC_FOUNDATION_RIM_JOIST,
                       IDC_FOUNDATION_WOOD, IDC_FOUNDATION_STEEL, IDC_FOUNDATION_CONCRETE}) {
            on.push_back(Enabled(id));
        }
        return on;
    }
    HWND dialog_ = nullptr;
};


TEST_F(AutoFoundationTest, InputsFollowAutomaticUpdateMaterialAndJoists) {
    RoomSet* set = TwoPerimeters();
    Room& room = set->regions[0];
    room.selected = 1;
    const struct {
        uint32_t flags;
        std::vector<bool> enabled;   // spacing, angle, joists, rim, wood, steel, concrete
    } cases[] = {
        {FramingFlag::Wood | FramingFlag::Joists, {false, false, false, false, false, false, false}},
        {FramingFlag::AutoUpdate | FramingFlag::Concrete | FramingFlag::Joists,
         {false, false, false, false, true, true, true}},
        {FramingFlag::AutoUpdate | FramingFlag::Steel, {false, false, true, true, true, true, true}},
        {FramingFlag::AutoUpdate | FramingFlag::Wood | FramingFlag::Joists, {true, true, true, true, true, true, true}},
    };
    // Without automatic update everything is off. Concrete leaves only the materials, steel
    // without floor joists adds the two joist boxes, and wood with floor joists also enables
    // spacing and angle.
    for (const auto& c : cases) {
        room.floorFraming.flags = (int32_t)c.flags;
        Open();
        EXPECT_EQ(c.enabled, InputsEnabled()) << std::hex << c.flags;
        DestroyWindow(dialog_);
        dialog_ = nullptr;
    }

    // Without automatic update, checking it enables the materials and, unless concrete, the joists.
    room.floorFraming.flags = (int32_t)(FramingFlag::Wood | FramingFlag::Joists);
    Open();
    // OK is not pressed in these steps, so what is checked is how the open dialog reacts to
    // clicks, not what it stores.
    Press(IDC_FOUNDATION_AUTO_UPDATE);
    EXPECT_EQ(std::vector<bool>(7, true), InputsEnabled());
    // Concrete has no joists; wood brings them back, the spacing only with floor joists framed.
    Press(IDC_FOUNDATION_CONCRETE);
    EXPECT_EQ((std::vector<bool>{false, false, false, false, true, true, true}), InputsEnabled());
    Press(IDC_FOUNDATION_WOOD);
    EXPECT_EQ(std::vector<bool>(7, true), InputsEnabled());
    // The box was checked from the flags, so this click clears it. Spacing and angle go off, while
    // the joist boxes and materials stay on.
    Press(IDC_FOUNDATION_JOISTS);
    EXPECT_EQ((std::vector<bool>{false, false, true, true, true, true, true}), InputsEnabled());
}

TEST_F(AutoFoundationTest, OkKeepsWhatTheSelectedRoomsDisagreeOn) {
    RoomSet* set = TwoPerimeters();
    Room& a = set->regions[0];
    Room& b = set->regions[1];
    a.selected = b.selected = 1;
    // The two rooms agree on automatic update and on the spacing, values[0]. They differ in rim
    // joist, floor joists, material and the angle, values[6].
    a.floorFraming.flags = (int32_t)(FramingFlag::AutoUpdate | FramingFlag::RimJoist | FramingFlag::Concrete);
    b.floorFraming.flags = (int32_t)(FramingFlag::AutoUpdate | FramingFlag::Steel | FramingFlag::Joists);
    a.floorFraming.values[0] = b.floorFraming.values[0] = 16.0f;
    a.floorFraming.values[6] = 0.0f;
    b.floorFraming.values[6] = 90.0f;
    Open();
    // Room a alone would have its joist inputs disabled because it is concrete; with two rooms
    // selected that rule is not applied.
    EXPECT_EQ(std::vector<bool>(7, true), InputsEnabled()) << "two rooms enable everything";
    EXPECT_EQ((UINT)BST_CHECKED, Checked(IDC_FOUNDATION_AUTO_UPDATE));
    EXPECT_EQ((UINT)BST_INDETERMINATE, Checked(IDC_FOUNDATION_RIM_JOIST));
    EXPECT_EQ((UINT)BST_INDETERMINATE, Checked(IDC_FOUNDATION_JOISTS));
    for (int id : {IDC_FOUNDATION_WOOD, IDC_FOUNDATION_STEEL, IDC_FOUNDATION_CONCRETE}) {
        EXPECT_EQ((UINT)BST_UNCHECKED, Checked(id)) << "concrete and steel: no material";
    }
    EXPECT_EQ(Length(16.0f), Text(dialog_, IDC_FOUNDATION_SPACING));
    EXPECT_EQ("", Text(dialog_, IDC_FOUNDATION_ANGLE)) << "angles differ";

    // The spacing is the only control touched, so any other change in the records would come from
    // OK writing back a setting the rooms do not share.
    SetDlgItemTextA(dialog_, IDC_FOUNDATION_SPACING, "24");
    Press(IDOK);
    EXPECT_EQ(24.0f, a.floorFraming.values[0]);
    EXPECT_EQ(24.0f, b.floorFraming.values[0]);
    EXPECT_EQ(0.0f, a.floorFraming.values[6]) << "the emptied angle keeps each room's";
    EXPECT_EQ(90.0f, b.floorFraming.values[6]);
    // Indeterminate boxes and an unmarked material group write nothing, so each room keeps its own
    // flags.
    EXPECT_EQ(FramingFlag::AutoUpdate | FramingFlag::RimJoist | FramingFlag::Concrete, (uint32_t)a.floorFraming.flags);
    EXPECT_EQ(FramingFlag::AutoUpdate | FramingFlag::Steel | FramingFlag::Joists, (uint32_t)b.floorFraming.flags);
}

TEST_F(AutoFoundationTest, OkWritesTheCheckedSettingsAndRefusesASpacingOutOfRange) {
    RoomSet* set = TwoPerimeters();
    Room& room = set->regions[0];
    room.selected = 1;
    room.floorFraming.flags = (int32_t)(FramingFlag::AutoUpdate | FramingFlag::Wood);
    room.floorFraming.values[0] = 16.0f;
    // The second region is not selected; its flags are saved here to show at the end that OK left
    // them alone.
    const int32_t otherFlags = set->regions[1].floorFraming.flags;
    const struct {
        const char* spacing;
        float kept;
    } cases[] = {{"0", 16.0f}, {"", 16.0f}, {"12", 12.0f}};
    // Zero and an empty field both leave the 16 that was there, and 12 replaces it. The dialog is
    // opened afresh for each case, so it starts from the stored value.
    for (const auto& c : cases) {
        Open();
        SetDlgItemTextA(dialog_, IDC_FOUNDATION_SPACING, c.spacing);
        Press(IDOK);
        EXPECT_EQ(c.kept, room.floorFraming.values[0]) << "\"" << c.spacing << "\"";
        DestroyWindow(dialog_);
        // Clearing the handle keeps TearDown from destroying the same window twice.
        dialog_ = nullptr;
    }
    Open();
    // The room starts with automatic update and wood only, so the first two clicks check empty
    // boxes. Checking floor joists also enables the angle field that is filled in below.
    Press(IDC_FOUNDATION_JOISTS);
    Press(IDC_FOUNDATION_RIM_JOIST);
    Press(IDC_FOUNDATION_STEEL);
    SetDlgItemTextA(dialog_, IDC_FOUNDATION_ANGLE, "45");
    Press(IDOK);
    // Wood is gone from the flags because the materials are exclusive: choosing steel replaces it.
    EXPECT_EQ(FramingFlag::AutoUpdate | FramingFlag::Joists | FramingFlag::RimJoist | FramingFlag::Steel,
              (uint32_t)room.floorFraming.flags);
    EXPECT_EQ(45.0f, room.floorFraming.values[6]);
    EXPECT_EQ(otherFlags, set->regions[1].floorFraming.flags) << "not selected";
}

} // namespace
