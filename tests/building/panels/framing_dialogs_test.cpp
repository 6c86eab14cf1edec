// The Framing Properties dialogs, run modeless over their procedure so the test can look at them:
// what the selected objects fill in, what they disagree on, and what OK writes to the objects, the
// wall segments and the defaults, with the rebuilds while framing is shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "building/panels/framing_dialogs.h"
#include "building/panels/panel_ids.h"
#include "core/app/app_state.h"
#include "core/ids/object_kinds.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/settings/framing_defaults.h"
#include "core/win32/dialog_fields.h"
#include "panel_fixture.h"

namespace {

// Fixture for the framing dialogs. A test selects objects with Framed, calls Open, reads or edits
// the controls, and finishes with Ok to apply or Close to discard. One dialog is held at a time in
// dialog_, and it belongs to this fixture.
class FramingDialogTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        previousResources_ = g_App.resourceModule;
        g_App.resourceModule = GetModuleHandleA(nullptr);
        // Framing starts hidden, so that generated parts of a deck are not rebuilt unless a test
        // turns it on.
        S()->ShowFraming = 0;
    }
    void TearDown() override {
        // Comes first, while the resource module and the document are still in place. A test may
        // end with its dialog open, as the one on floors of different materials does.
        Close();
        g_App.resourceModule = previousResources_;
        PanelTest::TearDown();
    }
    static DesignSettings* S() {
        return g_App.currentDocument->settings;
    }
    void Open(int16_t kind) {
        // Pairs the kind's number, written as text, with its dialog template. The template ids are
        // string pointers, so both columns can share one array type, and the kind is turned into
        // text for the comparison.
        const char* names[][2] = {{"51", IDD_FRAMING_DECK},     {"14", IDD_FRAMING_ROOF},   {"57", IDD_FRAMING_ROOF_PANEL},
                                  {"13", IDD_FRAMING_FLOOR},    {"38", IDD_FRAMING_STAIRS}, {"12", IDD_FRAMING_WALL},
                                  {"48", IDD_FRAMING_CUTOUT}};
        for (const auto& n : names) {
            if (std::to_string(kind) == n[0]) {
                // Creating the dialog modeless returns as soon as it is filled, where a modal one
                // would block the test. The kind travels as the initialisation parameter, from
                // which the shared procedure learns what it is editing.
                dialog_ = CreateDialogParamA(g_App.resourceModule, n[1], nullptr, FramingDialogProc, kind);
            }
        }
        ASSERT_NE(nullptr, dialog_) << kind;
    }
    void Close() {
        // The handle is cleared after destruction, so a second call, such as the one from TearDown
        // after Ok, does nothing.
        if (dialog_) {
            DestroyWindow(dialog_);
            dialog_ = nullptr;
        }
    }
    void Ok() {
        // The message is what a click on OK sends. SendMessageA returns after the procedure has
        // handled it, so a test can check the written values straight away.
        SendMessageA(dialog_, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        Close();
    }
    std::string Field(int id) const {
        return Text(dialog_, id);
    }
    UINT State(int id) const {
        return IsDlgButtonChecked(dialog_, id);
    }
    // The checked material button (40 + index), 0 when none is.
    int Material() const {
        for (int id = 40; id <= 44; id++) {
            // The dialogs do not share one number of material buttons, so a button is looked up
            // before its state is read.
            if (GetDlgItem(dialog_, id) && State(id) == BST_CHECKED) {
                return id;
            }
        }
        return 0;
    }
    void Check(int id, UINT state) {
        // Sets the state without sending a click, so a test sees what the procedure reads from the
        // controls on OK, not what it does on a notification.
        CheckDlgButton(dialog_, id, state);
    }
    void Radio(int id, int first, int last) {
        // Checks one button and clears the others from first to last. The range must cover the
        // whole group, or an old choice could stay checked beside the new one.
        CheckRadioButton(dialog_, first, last, id);
    }
    // A selected object of the kind, a square of ten feet, with the flags and framing values.
    PlanObject* Framed(int16_t kind, uint32_t flags, std::vector<float> values = {}) {
        PlanObject* obj = Outline(kind, true, {{0, 0, 0}, {240, 0, 0}, {240, 0, 240}, {0, 0, 240}});
        obj->FramingFlags = (int32_t)flags;
        // Framing values count from one, so the first vector entry goes to value 1. A shorter
        // vector leaves the remaining values as the outline was made.
        for (size_t i = 0; i < values.size(); i++) {
            *FramingValue(obj, (int)i + 1) = values[i];
        }
        SelectAll(obj);
        return obj;
    }

    HWND dialog_ = nullptr;

private:
    HMODULE previousResources_ = nullptr;
};

TEST_F(FramingDialogTest, EachDialogShowsItsFirstObject) {
    struct Case {
        int16_t kind;
        uint32_t flags;
        std::vector<float> values;
        std::vector<std::pair<int, float>> lengths;   // field, inches
        std::vector<int> checked;                      // boxes and radios checked
        std::vector<int> unchecked;
        int material;
    };
    // For the deck, fields 21, 20, 10, 30 and 31 show values 1 to 5. An object without a material
    // bit still gets a button, and which one depends on the kind: the roof panel with flags 0
    // shows 41, as steel does, and the floor with just joists shows 42.
    const Case cases[] = {
        {ObjectKind::Deck, FramingFlag::Steel | FramingFlag::Decking | FramingFlag::RimJoist,
         {16, 8, 6, 12, 36, 0.25f, 90, 0},
         {{21, 16}, {20, 8}, {10, 6}, {30, 12}, {31, 36}}, {52, 51}, {50}, 41},
        {ObjectKind::Roof, FramingFlag::Wood | FramingFlag::Rafters, {6, 16, 24}, {{21, 6}, {20, 16}, {30, 24}},
         {10}, {11}, 40},
        {ObjectKind::Roof, FramingFlag::Steel, {6, 16, 24}, {}, {11}, {10}, 41},
        {ObjectKind::FreehandRoof, 0, {4, 12}, {{21, 4}, {20, 12}}, {}, {}, 41},
        {ObjectKind::Floor, FramingFlag::Joists, {24}, {{20, 24}}, {50}, {51}, 42},
        {ObjectKind::Floor, FramingFlag::Steel | FramingFlag::RimJoist, {16}, {{20, 16}}, {51}, {50}, 41},
        {ObjectKind::Stairway, FramingFlag::Wood, {}, {}, {}, {}, 40},
        {ObjectKind::Cutout, FramingFlag::Steel, {}, {}, {}, {}, 41},
    };
    for (const Case& c : cases) {
        PlanObject* obj = Framed(c.kind, c.flags, c.values);
        Open(c.kind);
        for (const auto& f : c.lengths) {
            EXPECT_EQ(Length(f.second), Field(f.first)) << c.kind << " field " << f.first;
        }
        for (int id : c.checked) {
            EXPECT_EQ((UINT)BST_CHECKED, State(id)) << c.kind << " " << id;
        }
        for (int id : c.unchecked) {
            EXPECT_EQ((UINT)BST_UNCHECKED, State(id)) << c.kind << " " << id;
        }
        EXPECT_EQ(c.material, Material()) << c.kind;
        // The dialog and the selection are both cleared, since the next case may open the same
        // kind again and should meet one object.
        Close();
        SelectAll(obj, false);
    }
}

TEST_F(FramingDialogTest, WhatTwoDecksDisagreeOnShowsEmptyAndOkKeepsItForEach) {
    PlanObject* a = Framed(ObjectKind::Deck, FramingFlag::Wood | FramingFlag::RimJoist, {16, 8, 6, 12, 36, 0, 45, 0});
    PlanObject* b = Framed(ObjectKind::Deck, FramingFlag::Wood, {24, 8, 6, 12, 36, 0, 45, 0});
    RecordUndoSteps();
    Open(ObjectKind::Deck);
    // The decks have spacings of 16 and 24 and share the other lengths, so this field is empty
    // while the next one shows 8. The rim joist box takes its third state for the same reason.
    EXPECT_EQ("", Field(21));
    EXPECT_EQ(Length(8), Field(20));
    EXPECT_EQ((UINT)BST_INDETERMINATE, State(51));
    EXPECT_EQ(40, Material());
    SetDlgItemTextA(dialog_, 20, "10");
    Check(52, BST_CHECKED);
    // The decks agree on wood, and choosing steel has to clear the wood bit as well as set the new
    // one.
    Radio(41, 40, 41);
    Ok();
    // An empty field means no change, so each deck keeps its own spacing instead of both receiving
    // a common one. The box left in its third state works the same way for the rim joist bit.
    EXPECT_FLOAT_EQ(16.0f, *FramingValue(a, 1));
    EXPECT_FLOAT_EQ(24.0f, *FramingValue(b, 1));
    for (PlanObject* deck : {a, b}) {
        EXPECT_FLOAT_EQ(10.0f, *FramingValue(deck, 2));
        EXPECT_TRUE(deck->FramingFlags & FramingFlag::Decking);
        EXPECT_TRUE(deck->FramingFlags & FramingFlag::Steel);
        EXPECT_FALSE(deck->FramingFlags & FramingFlag::Wood);
    }
    EXPECT_TRUE(a->FramingFlags & FramingFlag::RimJoist);
    EXPECT_FALSE(b->FramingFlags & FramingFlag::RimJoist);
    // The defaults took what was written; the empty spacing left its default.
    EXPECT_FLOAT_EQ(10.0f, S()->DeckFraming.Values[1]);
    // The stored defaults count from zero, so framing value 2 is entry 1 above. The material is
    // kept as flags, as in the deck.
    EXPECT_TRUE(S()->DeckFraming.Material & FramingFlag::Steel);
    // One OK makes one undo step, however many decks it changes.
    EXPECT_EQ(1, UndoSteps());
    EXPECT_EQ("Deck Framing Properties", LastUndoCaption());
}

TEST_F(FramingDialogTest, AnglesAreReadWithTheirDegreeSignAndAnEmptyAngleIsKept) {
    for (uint8_t metric : {0, 1}) {
        // Both unit systems are tried because the angle must come through unchanged whichever way
        // lengths are written.
        S()->UnitSystem = metric ? kUnitSystemMetric : 0;
        PlanObject* deck = Framed(ObjectKind::Deck, FramingFlag::Wood, {16, 8, 6, 12, 36, 0, 30, 60});
        Open(ObjectKind::Deck);
        // B0 is the degree sign in the Windows Western code page. Field 22 holds value 7 and field
        // 11 value 8, which starts at 60 and must stay there when the field is emptied.
        SetDlgItemTextA(dialog_, 22, "45\xB0");
        SetDlgItemTextA(dialog_, 11, "");
        Ok();
        EXPECT_FLOAT_EQ(45.0f, *FramingValue(deck, 7)) << (int)metric;
        EXPECT_FLOAT_EQ(60.0f, *FramingValue(deck, 8)) << (int)metric;
        // A field left as the dialog filled it keeps its angle.
        Open(ObjectKind::Deck);
        // Nothing is typed this time, so OK has to read back the text the dialog wrote itself and
        // still arrive at 45.
        Ok();
        EXPECT_FLOAT_EQ(45.0f, *FramingValue(deck, 7)) << (int)metric;
        SelectAll(deck, false);
    }
    S()->UnitSystem = 0;
}

TEST_F(FramingDialogTest, FloorsOfDifferentMaterialsShowNoneAndKeepTheirs) {
    PlanObject* wood = Framed(ObjectKind::Floor, FramingFlag::Wood, {16});
    PlanObject* concrete = Framed(ObjectKind::Floor, FramingFlag::Concrete, {16});
    Open(ObjectKind::Floor);
    EXPECT_EQ(0, Material());
    // Only the joists box is changed. With no material button checked, OK adds the joists bit and
    // leaves wood and concrete where they were.
    Check(50, BST_CHECKED);
    Ok();
    EXPECT_EQ(FramingFlag::Wood | FramingFlag::Joists, (uint32_t)wood->FramingFlags);
    EXPECT_EQ(FramingFlag::Concrete | FramingFlag::Joists, (uint32_t)concrete->FramingFlags);
    // A floor without a material before others leaves the group mixed too.
    wood->FramingFlags = 0;
    // A lone floor with no material bit shows button 42, but here it is followed by a concrete
    // one. The group must be empty, so the missing material counts as a difference.
    Open(ObjectKind::Floor);
    EXPECT_EQ(0, Material());
}

TEST_F(FramingDialogTest, WallSegmentsTakeTheSettingsTheClosingOneIncluded) {
    PlanObject* wall = Wall(true, {{0, 0}, {240, 0}, {240, 240}, {0, 240}});
    // The loop below takes one entry of the four materials per point, so another number of points
    // must stop the test here.
    ASSERT_EQ(4, wall->PointCount);
    const uint32_t materials[] = {FramingFlag::Wood, FramingFlag::Steel, FramingFlag::Block, FramingFlag::Foam};
    int i = 0;
    for (PathPoint* p = wall->FirstPoint; p; p = p->Next) {
        p->FramingFlags = (int32_t)materials[i++];
    }
    SelectAll(wall);
    Open(ObjectKind::Wall);
    EXPECT_EQ(0, Material());
    Check(50, BST_CHECKED);
    Check(51, BST_CHECKED);
    Ok();
    i = 0;
    for (PathPoint* p = wall->FirstPoint; p; p = p->Next) {
        // Each point carries the flags of the segment that starts at it, so the last point stands
        // for the closing one. All four keep their different materials and gain the two bits from
        // the boxes.
        EXPECT_EQ(materials[i++] | FramingFlag::LoadBearing | FramingFlag::Insulated, (uint32_t)p->FramingFlags);
    }

    // Only the first and last points selected: the closing segment alone.
    for (PathPoint* p = wall->FirstPoint; p; p = p->Next) {
        p->FramingFlags = (int32_t)FramingFlag::Wood;
        // A segment counts as selected when both its ends are. The first and last points are
        // neighbours across the closing side, and no other side has both of its ends selected.
        p->Selected = p == wall->FirstPoint || !p->Next;
    }
    Open(ObjectKind::Wall);
    EXPECT_EQ(40, Material());
    Radio(41, 40, 44);
    Check(50, BST_CHECKED);
    Ok();
    std::vector<uint32_t> flags;
    for (PathPoint* p = wall->FirstPoint; p; p = p->Next) {
        flags.push_back((uint32_t)p->FramingFlags);
    }
    // Just the fourth entry changes. The first point is selected too, but the side that starts at
    // it ends at an unselected point.
    EXPECT_EQ((std::vector<uint32_t>{FramingFlag::Wood, FramingFlag::Wood, FramingFlag::Wood,
                                     FramingFlag::Steel | FramingFlag::LoadBearing}),
              flags);
}

TEST_F(FramingDialogTest, RebuildsWaitForFramingToBeShownButTheDefaultsDoNot) {
    for (uint8_t shown : {0, 1}) {
        S()->ShowFraming = shown;
        PlanObject* deck = Framed(ObjectKind::Deck, FramingFlag::Wood, {16, 8, 6, 12, 36, 0, 0, 0});
        deck->Params[0] = 24.0f;   // its height and baluster spacing
        deck->Params[1] = 6.0f;
        // A part the deck's rebuild frees.
        PlanObject* mark = Outline(nullptr, ObjectKind::Deck, false, {{0, 0, 0}});
        // The pointer serves as a marker. A rebuild frees the part and puts something else here,
        // so afterwards it may be compared but not followed.
        deck->GeneratedParts = mark;
        PlanObject* floor = Framed(ObjectKind::Floor, FramingFlag::Wood, {16});
        floor->Params[2] = 6.0f;   // its depth, which its side strips take
        // Deck and floor are selected together, and each dialog must write to its own kind: the
        // deck's spacing is still 12 after the floor's dialog has applied 20.
        Open(ObjectKind::Deck);
        SetDlgItemTextA(dialog_, 21, "12");
        Ok();
        Open(ObjectKind::Floor);
        SetDlgItemTextA(dialog_, 20, "20");
        Ok();
        EXPECT_FLOAT_EQ(12.0f, *FramingValue(deck, 1)) << (int)shown;
        EXPECT_FLOAT_EQ(12.0f, S()->DeckFraming.Values[0]) << (int)shown;
        EXPECT_FLOAT_EQ(20.0f, S()->FloorFraming.Spacing) << (int)shown;
        // The marker is gone exactly when framing is shown. With it hidden the new spacing is
        // stored and the parts wait.
        EXPECT_EQ(shown != 0, deck->GeneratedParts != mark) << (int)shown;
        // A floor's side strips follow its framing either way.
        EXPECT_NE(nullptr, floor->GeneratedParts) << (int)shown;
        SelectAll(deck, false);
        SelectAll(floor, false);
    }
}

TEST_F(FramingDialogTest, ARoofPanelSetsTheRafterDefaultsRoofsUse) {
    PlanObject* panel = Framed(ObjectKind::FreehandRoof, FramingFlag::Wood, {6, 16});
    Open(ObjectKind::FreehandRoof);
    SetDlgItemTextA(dialog_, 21, "8");
    // An empty field keeps the panel's 16, while the 8 in field 21 goes to value 1 and to the
    // first roof default.
    SetDlgItemTextA(dialog_, 20, "");
    Ok();
    EXPECT_FLOAT_EQ(8.0f, *FramingValue(panel, 1));
    EXPECT_FLOAT_EQ(16.0f, *FramingValue(panel, 2));
    EXPECT_FLOAT_EQ(8.0f, S()->RoofFraming.Values[0]);
    SelectAll(panel, false);
    // This roof is given no framing values, so the 8 it ends with can come only from the default
    // that the roof panel's dialog wrote.
    PlanObject* roof = Framed(ObjectKind::Roof, 0, {});
    ApplyFramingDefaults(roof, nullptr);
    EXPECT_FLOAT_EQ(8.0f, *FramingValue(roof, 1));
}

TEST_F(FramingDialogTest, WithNothingSelectedOkChangesNothing) {
    RecordUndoSteps();
    const int32_t before = S()->StairFraming;
    Open(ObjectKind::Stairway);
    EXPECT_EQ(0, Material());
    // A choice is made so that OK has something it could write. Unlike the framer panel's material
    // buttons, which change the default with nothing selected, the dialog then leaves the default
    // alone.
    Radio(41, 40, 41);
    Ok();
    EXPECT_EQ(0, UndoSteps());
    EXPECT_EQ(before, S()->StairFraming);
}

} // namespace
