// "Automatic Roof Options" run modeless over its procedure on two wall perimeters side by side, so
// the test can look at the dialog between steps.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "building/panels/auto_roof_options.h"
#include "building/panels/panel_ids.h"
#include "building/rooms/room_detection.h"
#include "building/rooms/room_sets.h"
#include "core/app/app_state.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/settings/design_settings.h"
#include "core/settings/framing_defaults.h"
#include "panel_fixture.h"

namespace {

// Lays out two separate wall perimeters, opens the roof options dialog over them and checks what
// it shows, how it limits entries and what OK writes back to the rooms. TwoPerimeters gives both
// rooms equal values, and a test then makes them differ or moves the pitch before calling Open,
// since the dialog is filled when it opens. Enter imitates focus coming and going, because the
// fields apply their limits when they are left. Press(IDOK) or Press(IDCANCEL) does not clear
// dialog_, so the window is dropped by Close, which Open and TearDown call first.
class AutoRoofOptionsTest : public PanelTest {
protected:
    // Two rooms 240 square, 480 apart: two perimeters, both selected, each with the same roof.
    RoomSet* TwoPerimeters() {
        Wall(true, {{0, 0}, {240, 0}, {240, 240}, {0, 240}});
        Wall(true, {{720, 0}, {960, 0}, {960, 240}, {720, 240}});
        Layer* floor = Floor(0);
        // The old set is freed before its pointer is overwritten; the floor owns the new one, so
        // callers must not free the result.
        FreeRoomSet(floor->Rooms);
        floor->Rooms = BuildRoomSet(floor);
        EXPECT_NE(nullptr, floor->Rooms);
        RoomSet* set = floor->Rooms;
        EXPECT_EQ(2, set ? set->regionCount : 0);
        // Googletest's fatal assertions cannot be used in a function that returns a value, so a
        // null set is reported above and this loop guards itself against it.
        for (int32_t i = 0; set && i < set->regionCount; i++) {
            Room& r = set->regions[i];
            EXPECT_TRUE(r.outermost);
            r.selected = 1;
            r.roofPitch = 6.0f;
            r.soffitDepth = 18.0f;
            r.autoRoof = 0;
            r.eaves = 1;
            r.roofFraming.flags = (int32_t)FramingFlag::Wood;
            // The first value is the rafter size and the second the rafter spacing, as the
            // dialog's fields show below.
            r.roofFraming.values[0] = 6.0f;
            r.roofFraming.values[1] = 24.0f;
        }
        return set;
    }
    void Open() {
        Close();
        dialog_ = CreateDialogParamA(g_App.resourceModule, IDD_AUTO_ROOF_OPTIONS, nullptr, AutoRoofOptionsDialogProc, 0);
        ASSERT_NE(nullptr, dialog_);
    }
    void Close() {
        if (dialog_) {
            DestroyWindow(dialog_);
            dialog_ = nullptr;
        }
    }
    void TearDown() override {
        Close();
        // The entry mode is a global that outlasts the dialog. It goes back to the ratio so that
        // the next test does not open in angle mode.
        g_AutoRoofPitchEntry = IDC_AUTO_ROOF_BY_RATIO;
        PanelTest::TearDown();
    }
    UINT Checked(int id) { return IsDlgButtonChecked(dialog_, id); }
    void Press(int id) { SendDlgItemMessageA(dialog_, id, BM_CLICK, 0, 0); }
    // Sends the command a control sends its parent, with the id and code in one word pair and its
    // window handle beside them. The dialog reacts as if the focus had moved, though it never
    // really does.
    void Notify(int id, int code) {
        SendMessageA(dialog_, WM_COMMAND, MAKEWPARAM(id, code), (LPARAM)GetDlgItem(dialog_, id));
    }
    // The user types into the field and leaves it.
    void Enter(int id, const char* text) {
        Notify(id, EN_SETFOCUS);
        SetDlgItemTextA(dialog_, id, text);
        Notify(id, EN_KILLFOCUS);
    }
    std::string Field(int id) { return Text(dialog_, id); }

    HWND dialog_ = nullptr;
};

TEST_F(AutoRoofOptionsTest, PerimetersThatDisagreeShowBlanksAndOkKeepsEachOnesOwn) {
    RoomSet* set = TwoPerimeters();
    // References into the set: the checks after OK see the new values because the rooms are edited
    // in place.
    Room& a = set->regions[0];
    Room& b = set->regions[1];
    b.roofPitch = 8.0f;
    b.autoRoof = 1;
    b.roofFraming.flags = (int32_t)(FramingFlag::Steel | FramingFlag::Rafters);
    b.roofFraming.values[1] = 16.0f;
    Open();
    EXPECT_EQ("", Field(IDC_AUTO_ROOF_RATIO));
    EXPECT_EQ("", Field(IDC_AUTO_ROOF_ANGLE));
    EXPECT_EQ(Length(18.0f), Field(IDC_AUTO_ROOF_SOFFIT)) << "the soffits agree";
    EXPECT_EQ(Length(6.0f), Field(IDC_AUTO_ROOF_RAFTER_SIZE));
    EXPECT_EQ("", Field(IDC_AUTO_ROOF_RAFTER_SPACING));
    // One room generates its roof and the other does not, so the box takes its third state. OK
    // must then leave both rooms' values as they are.
    EXPECT_EQ((UINT)BST_INDETERMINATE, Checked(IDC_AUTO_ROOF_GENERATE));
    EXPECT_EQ((UINT)BST_CHECKED, Checked(IDC_AUTO_ROOF_EAVES));
    EXPECT_EQ((UINT)BST_UNCHECKED, Checked(IDC_AUTO_ROOF_WOOD)) << "wood and steel: no material";
    EXPECT_EQ((UINT)BST_UNCHECKED, Checked(IDC_AUTO_ROOF_STEEL));
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog_, IDC_AUTO_ROOF_CLIP_LOWER))) << "no floor under the first";

    RecordUndoSteps();
    Enter(IDC_AUTO_ROOF_SOFFIT, "12");
    // The box was checked for both rooms, so one press clears it, and OK writes 0 to both.
    Press(IDC_AUTO_ROOF_EAVES);
    Press(IDOK);
    for (const Room* r : {&a, &b}) {
        EXPECT_EQ(12.0f, r->soffitDepth);
        EXPECT_EQ(0, r->eaves);
        EXPECT_EQ(6.0f, r->roofFraming.values[0]);
    }
    EXPECT_EQ(6.0f, a.roofPitch) << "a blank pitch keeps each one's";
    EXPECT_EQ(8.0f, b.roofPitch);
    EXPECT_EQ(0, a.autoRoof) << "an undecided box keeps each one's";
    EXPECT_EQ(1, b.autoRoof);
    EXPECT_EQ(24.0f, a.roofFraming.values[1]);
    EXPECT_EQ(16.0f, b.roofFraming.values[1]);
    EXPECT_EQ(FramingFlag::Wood, (uint32_t)a.roofFraming.flags) << "no material checked keeps each one's";
    EXPECT_EQ(FramingFlag::Steel | FramingFlag::Rafters, (uint32_t)b.roofFraming.flags);
    EXPECT_EQ(0, a.roofSerialCount) << "no roof for a perimeter that generates none";
    EXPECT_GT(b.roofSerialCount, 0) << "the generating perimeter's roof is built again";
    // Both perimeters change under a single undo step.
    EXPECT_EQ(1, UndoSteps());
    EXPECT_EQ("Automatic Roof Properties", LastUndoCaption());
}

// A pitch left in either field is held to 1 to 1000 and shown in both; OK stores it.
TEST_F(AutoRoofOptionsTest, APitchLeftIsHeldToItsLimitsInBothFields) {
    RoomSet* set = TwoPerimeters();
    // Ratios count per 12, and an angle becomes 12 times its tangent: 45 degrees is 12, and 89
    // degrees is about 687.48, within the 0.04 allowed around 687.5. A mixed number such as 9 1/2
    // is read as 9.5.
    const struct {
        int radio;
        const char* typed;
        float pitch;
    } cases[] = {
        {IDC_AUTO_ROOF_BY_RATIO, "0.5", 1.0f},     {IDC_AUTO_ROOF_BY_RATIO, "1500", 1000.0f},
        {IDC_AUTO_ROOF_BY_RATIO, "9 1/2", 9.5f},  {IDC_AUTO_ROOF_BY_ANGLE, "45", 12.0f},
        {IDC_AUTO_ROOF_BY_ANGLE, "89", 687.5f},   {IDC_AUTO_ROOF_BY_ANGLE, "89.5", 1.0f},
    };
    for (const auto& c : cases) {
        Open();
        // Choosing the mode enables its field and disables the other, so it must come before the
        // text is entered.
        Press(c.radio);
        const int field = c.radio == IDC_AUTO_ROOF_BY_RATIO ? IDC_AUTO_ROOF_RATIO : IDC_AUTO_ROOF_ANGLE;
        const int other = field == IDC_AUTO_ROOF_RATIO ? IDC_AUTO_ROOF_ANGLE : IDC_AUTO_ROOF_RATIO;
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog_, field))) << c.typed;
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog_, other))) << c.typed;
        EXPECT_EQ(c.radio == IDC_AUTO_ROOF_BY_RATIO, IsWindowEnabled(GetDlgItem(dialog_, IDC_AUTO_ROOF_RATIO_BASE)) != 0);
        Enter(field, c.typed);
        Press(IDOK);
        for (int32_t i = 0; i < set->regionCount; i++) {
            EXPECT_NEAR(c.pitch, set->regions[i].roofPitch, 0.04f) << c.typed;
        }
        // Opening again proves that the mode and the stored pitch both survive into a new dialog.
        Open();
        EXPECT_EQ(c.radio, Checked(IDC_AUTO_ROOF_BY_RATIO) == BST_CHECKED ? IDC_AUTO_ROOF_BY_RATIO
                                                                          : IDC_AUTO_ROOF_BY_ANGLE)
            << "the entry mode is kept";
        char angle[32] = "";
        GetDlgItemTextA(dialog_, IDC_AUTO_ROOF_ANGLE, angle, sizeof angle);
        // The angle is worked out from the stored pitch whichever field was typed into: 9.5 per 12
        // is about 38.4 degrees.
        EXPECT_NEAR(std::atan(c.pitch / 12.0f) * 57.29578f, atof(angle), 0.05) << c.typed;
        Press(IDCANCEL);
        Close();
    }
}

TEST_F(AutoRoofOptionsTest, SoffitIsHeldToTwelveFeetAndCancelChangesNothing) {
    RoomSet* set = TwoPerimeters();
    const struct {
        const char* typed;
        float soffit;
    } cases[] = {{"-3", 0.0f}, {"150", 144.0f}, {"24", 24.0f}};
    // The limits are 0 and 144 inches: -3 rises to 0, 150 falls to 144 and 24 passes unchanged.
    for (const auto& c : cases) {
        Open();
        Enter(IDC_AUTO_ROOF_SOFFIT, c.typed);
        // Read before any button is pressed, so it is leaving the field that corrects the text,
        // not OK.
        EXPECT_EQ(Length(c.soffit), Field(IDC_AUTO_ROOF_SOFFIT)) << c.typed;
        Press(IDCANCEL);
        EXPECT_EQ(18.0f, set->regions[0].soffitDepth) << "cancelled";
        Close();
    }
}

// Each field shows its picture while it has the focus; a metric design counts the pitch per 10.
TEST_F(AutoRoofOptionsTest, FieldsShowTheirPicturesAndMetricPitchesCountPerTen) {
    TwoPerimeters();
    for (const bool metric : {false, true}) {
        // Set before Open, as the dialog takes its units when it is filled.
        g_App.currentDocument->settings->UnitSystem = metric ? kUnitSystemMetric : kUnitSystemImperial;
        // Rooms store the pitch per 12 in either unit system, so the same 12 reads as 12 in an
        // imperial design and as 12 × 10 / 12 = 10 in a metric one.
        for (Room* r = Floor(0)->Rooms->regions; r < Floor(0)->Rooms->regions + 2; r++) {
            r->roofPitch = 12.0f;
        }
        Open();
        EXPECT_EQ(metric ? ": 10" : ": 12", Field(IDC_AUTO_ROOF_RATIO_BASE));
        EXPECT_EQ(metric ? "10" : "12", Field(IDC_AUTO_ROOF_RATIO));
        for (int id : {IDC_AUTO_ROOF_RATIO, IDC_AUTO_ROOF_ANGLE, IDC_AUTO_ROOF_SOFFIT}) {
            Notify(id, EN_SETFOCUS);
            // Asks the picture control for its bitmap after each focus message. The check proves
            // only that there is one, not that the three fields show different pictures.
            HANDLE picture = (HANDLE)SendDlgItemMessageA(dialog_, IDC_AUTO_ROOF_PICTURE, STM_GETIMAGE, IMAGE_BITMAP, 0);
            EXPECT_NE(nullptr, picture) << "field " << id << (metric ? " metric" : "");
        }
        Close();
    }
}

} // namespace
