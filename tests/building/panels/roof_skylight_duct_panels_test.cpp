// The roof panel's pitches (presets, custom, angle), the skylight panel's sizes and styles and the
// duct panel's sizes, on real panels.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "building/panels/panel_ids.h"
#include "building/panels/property_panel.h"
#include "building/panels/roof_panel.h"
#include "building/roofs/roof_attachment_placement.h"
#include "building/roofs/roof_plane_regeneration.h"
#include "building/roofs/roof_regeneration.h"
#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/needs/needs_panels.h"
#include "core/records/layers.h"
#include "core/records/object_lookups.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/records/roof_opening_record.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "core/win32/popup_menus.h"
#include "panel_fixture.h"

namespace {

// Gives the id of the first checked button in the run from the first preset to Custom, or 0 when
// none is checked, which is how roofs of different pitches show. It relies on the ids being
// consecutive.
int16_t CheckedRoofRadio(HWND panel) {
    for (int16_t id = IDC_ROOF_FIRST_PRESET; id <= IDC_ROOF_CUSTOM; id++) {
        if (IsDlgButtonChecked(panel, id) == BST_CHECKED) {
            return id;
        }
    }
    return 0;
}

class RoofPanelTest : public PanelTest {
protected:
    PlanObject* Roof(float pitch) {
        PlanObject* roof = Outline(ObjectKind::Roof, true, {{0, 0, 0}, {480, 0, 0}, {480, 0, 240}, {0, 0, 240}});
        roof->Material = kRoofShapeHip;
        // The pitch is kept in LineWidth as the rise per 12. It and the shape must be set before
        // RegenerateRoof, which builds the planes from them.
        roof->LineWidth = pitch;
        RegenerateRoof(roof);
        return roof;
    }
    void Show(std::initializer_list<PlanObject*> selected) {
        // This only adds to the selection. A roof shown earlier in the test stays selected until
        // it is deselected, and would then count as a second roof in the panel.
        for (PlanObject* obj : selected) {
            SelectAll(obj);
        }
        UpdatePropertyPanel(1);
        ASSERT_NE(nullptr, Panel());
    }
    void Click(int id) { SendDlgItemMessageA(Panel(), id, BM_CLICK, 0, 0); }
};

TEST(RoofPresets, MetricPresetsAreExactFloatsAndOthersAreCustom) {
    // A metric preset is a rise per 10 but is stored per 12: 6 : 10 becomes 6 * 12 / 10 = 7.2. The
    // match is exact, so 7.2000003, the next float above 7.2f, is already custom. The same pitch
    // can change its button with the units: 8 is preset 10 in imperial designs and custom in
    // metric ones.
    const struct {
        float pitch;
        bool metric;
        int16_t radio;
    } cases[] = {
        {8.0f, false, 10}, {7.0f, false, 13}, {12.0f, false, 12}, {7.2f, true, 10},
        {7.2000003f, true, 13}, {8.0f, true, 13}, {12.0f, true, 12}, {2.4f, true, 8},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.radio, RoofPresetRadio(c.pitch, c.metric)) << c.pitch << (c.metric ? " metric" : "");
    }
    // Button 11 stands for 8 : 10 in metric designs, stored as 8 * 1.2 = 9.6, and for 10 : 12 in
    // imperial ones.
    EXPECT_EQ(9.6f, RoofPresetPitch(11, true));
    EXPECT_EQ(10.0f, RoofPresetPitch(11, false));
}

TEST_F(RoofPanelTest, TheFillChecksTheRoofsPresetOrCustom) {
    PlanObject* eight = Roof(8.0f);
    Show({eight});
    EXPECT_EQ(10, CheckedRoofRadio(Panel()));
    EXPECT_EQ(" 8 : 12", Text(Panel(), 10));
    // Without this the next Show would find pitches 8 and 7 together and check no button.
    SelectAll(eight, false);

    PlanObject* seven = Roof(7.0f);
    Show({seven});
    EXPECT_EQ(IDC_ROOF_CUSTOM, CheckedRoofRadio(Panel()));
    EXPECT_EQ("7", Text(Panel(), IDC_ROOF_CUSTOM_PITCH));
    SelectAll(seven, false);

    Show({Roof(4.0f), Roof(6.0f)});
    EXPECT_EQ(0, CheckedRoofRadio(Panel())) << "two roofs of different pitches";
}

TEST_F(RoofPanelTest, APresetRebuildsTheSelectedRoofsAndSkylightsFollow) {
    PlanObject* roof = Roof(6.0f);
    Show({roof});
    // The id 12 is a button, and only by coincidence also its pitch: button 10 stands for 8 and
    // button 9 for 6.
    Click(12);
    EXPECT_EQ(12.0f, roof->LineWidth);
    EXPECT_EQ(12.0f, doc_.settings->RoofPitch);
    EXPECT_EQ(12, CheckedRoofRadio(Panel()));
    // The rebuilt first eave plane rises 12 over 12 from C0's top at -12.
    const PlanObject* face = roof->GeneratedParts;
    while (face && !(face->Kind == ObjectKind::RoofPlane && face->Subkind == kRoofSideFirstEave)) {
        face = face->Next;
    }
    ASSERT_NE(nullptr, face);
    // Heights grow downwards. The ridge lies halfway across the depth of 240, so the run is 120
    // and the rise at 12 over 12 is 120 as well: -12 - 120 = -132.
    EXPECT_EQ(-132.0f, face->FirstPoint->Next->Height);
}

TEST_F(RoofPanelTest, MetricPresetsAndCustomPitchesAreStoredPerTwelve) {
    // Set before the panel is shown, since the captions and the run label are written for the
    // design's units.
    doc_.settings->UnitSystem = kUnitSystemMetric;
    PlanObject* roof = Roof(6.0f);
    Show({roof});
    EXPECT_EQ(" 6 : 10", Text(Panel(), 10));
    EXPECT_EQ(": 10", Text(Panel(), IDC_ROOF_CUSTOM_RUN));
    Click(10);
    EXPECT_EQ(7.2f, roof->LineWidth) << "the exact float";
    // The user types the rise per 10, so 5 is stored as 5 * 1.2 = 6. The settings keep the custom
    // pitch in RoofOverhang, apart from RoofPitch.
    Type(IDC_ROOF_CUSTOM_PITCH, "5\t");
    EXPECT_EQ(6.0f, roof->LineWidth);
    EXPECT_EQ(6.0f, doc_.settings->RoofOverhang) << "the custom pitch";
    EXPECT_EQ(IDC_ROOF_CUSTOM, CheckedRoofRadio(Panel()));
}

TEST_F(RoofPanelTest, CustomAndAnglePitchesInImperialDesigns) {
    PlanObject* roof = Roof(6.0f);
    Show({roof});
    Type(IDC_ROOF_CUSTOM_PITCH, "-6\t");
    EXPECT_EQ(6.0f, roof->LineWidth) << "taken by its absolute value";
    Type(IDC_ROOF_CUSTOM_PITCH, "1001\t");
    EXPECT_EQ(6.0f, roof->LineWidth) << "refused";
    // The Custom button with that pitch still in the field: neither the roof nor the default takes it.
    const float defaultPitch = doc_.settings->RoofPitch;
    Click(IDC_ROOF_CUSTOM);
    EXPECT_EQ(6.0f, roof->LineWidth);
    EXPECT_EQ(defaultPitch, doc_.settings->RoofPitch);

    // The pitch is 12 times the tangent of the angle, so 45 degrees gives 12 and the preset button
    // is checked instead of Custom.
    Type(IDC_ROOF_PITCH_ANGLE, "45\t");
    EXPECT_NEAR(12.0f, roof->LineWidth, 1e-4);
    EXPECT_EQ(12, CheckedRoofRadio(Panel()));
    // The tangent climbs steeply here: 89.4 degrees would be a pitch of about 1146, which is
    // refused, while 89.3125 below comes to about 1000 and is still taken.
    Type(IDC_ROOF_PITCH_ANGLE, "89.4\t");
    EXPECT_NEAR(12.0f, roof->LineWidth, 1e-4) << "89.4 degrees is refused";
    Type(IDC_ROOF_PITCH_ANGLE, "89.3125\t");
    EXPECT_GT(roof->LineWidth, 900.0f);
    EXPECT_EQ(IDC_ROOF_CUSTOM, CheckedRoofRadio(Panel()));
}

// A freehand roof over (0, 0), (120, 0), (0, 60) sloping along x: at pitch 12 its plane's heights
// at the three points are -120, 0, -120 with the base as reference and 0, 120, 0 with the peak.
class FreehandRoofPanelTest : public RoofPanelTest {
protected:
    // The reference goes into SubOption, 0 for the base and 1 for the peak. It and the pitch must
    // be in place before RegenerateRoofAttachments, which makes the plane and the slope arrow from
    // them.
    PlanObject* Freehand(float pitch, int16_t reference) {
        PlanObject* roof = Outline(ObjectKind::FreehandRoof, true, {{0, 0, 0}, {120, 0, 0}, {0, 0, 60}});
        roof->LineWidth = pitch;
        roof->SubOption = reference;
        roof->Params[0] = 0.0f;
        RegenerateRoofAttachments(roof);
        return roof;
    }
    static std::vector<float> PlaneHeights(const PlanObject* roof) {
        std::vector<float> heights;
        for (const PlanObject* part = roof->GeneratedParts; part; part = part->Next) {
            if (part->Kind == ObjectKind::FreehandRoofPlane) {
                // Stops at three heights in all, enough to fix a plane. Without a generated plane
                // the list stays empty, and the size check in ExpectPlaneHeights fails before a
                // height is read.
                for (const PathPoint* p = part->FirstPoint; p && heights.size() < 3; p = p->Next) {
                    heights.push_back(p->Height);
                }
            }
        }
        return heights;
    }
    // Returns a number rather than a bool, so that a test can add two buttons and compare the sum
    // with 0.
    static int Checked(int id) { return IsDlgButtonChecked(Panel(), id) == BST_CHECKED ? 1 : 0; }
    static void ExpectPlaneHeights(const PlanObject* roof, std::vector<float> expected) {
        const std::vector<float> heights = PlaneHeights(roof);
        ASSERT_EQ(expected.size(), heights.size());
        for (size_t i = 0; i < heights.size(); i++) {
            EXPECT_NEAR(expected[i], heights[i], 0.01f) << "point " << i;
        }
    }
};

TEST_F(FreehandRoofPanelTest, APitchAndAReferenceRebuildThePlaneAndTheArrowTakesThePitch) {
    PlanObject* roof = Freehand(6.0f, 0);
    Show({roof});
    ASSERT_EQ(ObjectKind::FreehandRoof, PanelKindShown());
    EXPECT_EQ(9, CheckedRoofRadio(Panel()));
    EXPECT_EQ(1, Checked(IDC_ROOF_BASE));
    EXPECT_EQ(0, Checked(IDC_ROOF_PEAK));

    Click(12);
    EXPECT_EQ(12.0f, roof->LineWidth);
    ASSERT_NE(nullptr, FindSlopeArrowChild(roof));
    EXPECT_EQ(12.0f, FindSlopeArrowChild(roof)->LineWidth);
    ExpectPlaneHeights(roof, {-120, 0, -120});

    // Only the reference changes here, not the slope: each height moves by the full rise of 120,
    // from -120, 0, -120 to 0, 120, 0.
    Click(IDC_ROOF_PEAK);
    EXPECT_EQ(1, roof->SubOption);
    EXPECT_EQ(1, doc_.settings->RoofElevationMode) << "the default of new freehand roofs";
    EXPECT_EQ(1, Checked(IDC_ROOF_PEAK));
    EXPECT_EQ(0, Checked(IDC_ROOF_BASE));
    ExpectPlaneHeights(roof, {0, 120, 0});

    // A custom pitch typed: half the rise over the same run.
    Type(IDC_ROOF_CUSTOM_PITCH, "6\t");
    // The arrow is looked up again after the edit instead of keeping a pointer across the rebuild.
    EXPECT_EQ(6.0f, FindSlopeArrowChild(roof)->LineWidth);
    ExpectPlaneHeights(roof, {0, 60, 0});
}

TEST_F(FreehandRoofPanelTest, RoofsOfBothReferencesCheckNeitherAndTheToolShowsTheDefault) {
    // The pitches agree, so preset 9 stays checked; only the reference is mixed. The sum of 0
    // proves that neither button is checked.
    Show({Freehand(6.0f, 0), Freehand(6.0f, 1)});
    EXPECT_EQ(9, CheckedRoofRadio(Panel()));
    EXPECT_EQ(0, Checked(IDC_ROOF_BASE) + Checked(IDC_ROOF_PEAK));

    // The tools of freehand roofs show the panel with the defaults they draw with.
    for (PlanObject* obj = doc_.activeLayer->FirstObject; obj; obj = obj->Next) {
        // Any roof left selected would decide the panel, and the tool's defaults would not show.
        SelectAll(obj, false);
    }
    doc_.settings->RoofElevationMode = 1;
    // Differs from the pitch 6 of the roofs drawn above, so button 10 can only come from the
    // settings.
    doc_.settings->RoofPitch = 8.0f;
    for (int16_t tool : {kFreehandRoofTool, kFourPointRoofTool, kThreePointRoofTool}) {
        g_App.currentToolId = tool;
        UpdatePropertyPanel(0);
        ASSERT_EQ(ObjectKind::FreehandRoof, PanelKindShown()) << tool;
        EXPECT_EQ(10, CheckedRoofRadio(Panel())) << tool;
        EXPECT_EQ(1, Checked(IDC_ROOF_PEAK)) << tool;
    }
}

class DuctPanelTest : public PanelTest {};

TEST_F(DuctPanelTest, SizesGoToTheSelectedDuctsAndBecomeTheDefaults) {
    PlanObject* duct = Outline(ObjectKind::AirDuct, false, {{0, 0, 0}, {100, 0, 0}});
    // Params[2] is the duct's width and Params[3] its depth. The two differ, so that a mix-up of
    // the fields would show.
    duct->Params[2] = 12.0f;
    duct->Params[3] = 20.0f;
    SelectAll(duct);
    UpdatePropertyPanel(1);
    ASSERT_NE(nullptr, Panel());
    EXPECT_EQ(Length(12.0f), Text(Panel(), IDC_DUCT_WIDTH));
    EXPECT_EQ(Length(20.0f), Text(Panel(), IDC_DUCT_DEPTH));
    Type(IDC_DUCT_WIDTH, "0.01\t");
    EXPECT_EQ(12.0f, duct->Params[2]) << "a hundredth is refused";
    Type(IDC_DUCT_WIDTH, "14\t");
    EXPECT_EQ(14.0f, duct->Params[2]);
    // A commit goes both to the selected duct and to the default for new ones.
    EXPECT_EQ(14.0f, doc_.settings->DuctWidth);
    Type(IDC_DUCT_DEPTH, "30\t");
    EXPECT_EQ(30.0f, duct->Params[3]);
}

class SkylightPanelTest : public RoofPanelTest {
protected:
    // A rectangular skylight on the roof's first eave plane, its size in display units.
    PlanObject* Skylight(PlanObject* roof, float width, int16_t style = 800) {
        // Starts without points: the outline comes later, from Build, which needs the record and
        // the extent filled in here.
        PlanObject* skylight = Member(roof, ObjectKind::Skylight, true, {});
        auto* record = AllocRecordOf<RoofOpeningRecord>("RoofOpeningRecord");
        record->OpeningKind = ObjectKind::Skylight;
        record->Style = style;
        record->Frame[0] = width;
        record->Frame[1] = 40.0f;
        record->Frame[2] = 4.0f;
        record->Frame[3] = 90.0f;
        record->FrameOption = kRoofSideFirstEave;
        // Skylight and record point at each other, the record through RecordOwner and the skylight
        // through KindData.
        record->RecordOwner = skylight;
        skylight->KindData = record;
        // Entries 1 and 4 are the low and high ends in one direction, 2 and 5 in another. The
        // centre is what counts for Build: here (200 + 260) / 2 = 230 and (20 + 60) / 2 = 40.
        skylight->Extent3D[1] = 200.0f;
        skylight->Extent3D[4] = 260.0f;
        skylight->Extent3D[2] = 20.0f;
        skylight->Extent3D[5] = 60.0f;
        return skylight;
    }
    // Its outline built from its record about the centre of its extent.
    static void Build(PlanObject* skylight) {
        RefitRoofAttachment(skylight, skylight->Parent, false);
    }
    static int g_choice;
    // Takes the place of the popup menu and answers at once, so the test does not wait for a user.
    // The hook is a plain function without an object, hence the static g_choice.
    static int Choose(HMENU, UINT, int, int, HWND) { return g_choice; }
};
int SkylightPanelTest::g_choice = 0;

TEST_F(SkylightPanelTest, TheStyleShowsOrHidesTheHeight) {
    PlanObject* roof = Roof(6.0f);
    Build(Skylight(roof, 48.0f, 802));
    // The skylights are children of the roof. The roof itself is not selected, so the panel is
    // theirs and not the roof's.
    for (PlanObject* c = roof->FirstChild; c; c = c->Next) {
        SelectAll(c);
    }
    UpdatePropertyPanel(1);
    ASSERT_NE(nullptr, Panel());
    EXPECT_EQ(0, GetWindowLongA(GetDlgItem(Panel(), IDC_SKYLIGHT_HEIGHT), GWL_STYLE) & WS_VISIBLE)
        << "a round skylight has no height";
    // Must be set before the click: SendDlgItemMessageA returns only after the button's handler
    // has run, and the menu is asked for within it. The answer 10 picks style 800.
    g_choice = 10;
    PopupMenuHook previous = SetPopupMenuHook(Choose);
    SendDlgItemMessageA(Panel(), IDC_SKYLIGHT_STYLE, BM_CLICK, 0, 0);
    // Put back right after the click, so that later tests do not get this answer from their menus.
    SetPopupMenuHook(previous);
    EXPECT_EQ(800, doc_.settings->SkylightStyle);
    EXPECT_NE(0, GetWindowLongA(GetDlgItem(Panel(), IDC_SKYLIGHT_HEIGHT), GWL_STYLE) & WS_VISIBLE);
}

TEST_F(SkylightPanelTest, SkylightsOfDifferentWidthsBlankTheFieldAndOnlyTheOtherChanges) {
    PlanObject* roof = Roof(6.0f);
    // The record holds the width in display units, so the 24 and 30 are converted before they are
    // stored or compared.
    const float w24 = PlanUnitsToDisplay(24.0f, doc_.settings, false);
    const float w30 = PlanUnitsToDisplay(30.0f, doc_.settings, false);
    PlanObject* first = Skylight(roof, w24);
    PlanObject* second = Skylight(roof, w30);
    // Moves the second skylight's centre from 40 to 90, clear of the first, whose extent ends at
    // 60.
    second->Extent3D[2] = 70.0f;
    second->Extent3D[5] = 110.0f;
    Build(first);
    Build(second);
    // Remembered before the edit. A rebuild makes new points, so the same address afterwards shows
    // that the outline was left alone.
    const PathPoint* kept = second->FirstPoint;
    SelectAll(first);
    SelectAll(second);
    UpdatePropertyPanel(1);
    ASSERT_NE(nullptr, Panel());
    EXPECT_EQ("", Text(Panel(), IDC_SKYLIGHT_WIDTH));
    // Typing into the blank field gives both skylights one width, but only the first differs from
    // it and needs rebuilding.
    Type(IDC_SKYLIGHT_WIDTH, "30\t");
    EXPECT_EQ(w30, RoofOpeningRecordOf(first)->Frame[0]);
    EXPECT_EQ(w30, first->FirstPoint->Next->X - first->FirstPoint->X) << "rebuilt at its new width";
    EXPECT_EQ(kept, second->FirstPoint) << "already 30 wide: not rebuilt";
}

} // namespace
