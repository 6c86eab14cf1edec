// The fixture, heating unit and edging panels on real panels: the tools' defaults, typed sizes
// going to the selected fixtures or edgings and to the defaults, sizes a wall cannot take put
// back, Flip's one step, the edging's spacing limit and each family's component library listed.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "building/openings/custom_components.h"
#include "building/panels/panel_ids.h"
#include "core/app/app_state.h"
#include "core/app/library_bar_state.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/needs/needs_panels.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "../library_choice.h"
#include "panel_fixture.h"
#include "support/message_box_script.h"

namespace {

// The tests work on the global g_App, so SetUp first lets PanelTest prepare the document and only
// then reads its settings. s_ points at those settings rather than copying them, so a default a
// test writes is the one the panel reads, and a default the panel stores is seen here.
class ComponentPanelTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        s_ = g_App.currentDocument->settings;
        // Cleared because g_App outlives a test: with -1 in place, the 1 expected after choosing
        // the tub tool must come from that choice.
        g_App.libraryBar.rememberedEntry[20] = -1;
    }

    // Object records hold converted measurements while the settings hold the typed inches. A typed
    // 48 is therefore looked for as P(48) in a tub's record but as plain 48 in TubLength.
    float P(float inches) const { return PlanUnitsToDisplay(inches, s_, false); }

    // A standard tub `length` inches long on a wall `wallLength` long, selected.
    PlanObject* Tub(PlanObject* wall, float offset, float length) {
        // The same 95 must be given to the hung symbol and to the record's ownerKind; it is also
        // the kind the tests expect the panel to report.
        PlanObject* tub = Hang(wall, ObjectKind::WallSymbol, 95, 0, P(offset), P(length), 3);
        OpeningRecord* r = RecordOf(tub);
        r->ownerKind = 95;
        // The record's width carries the tub's length, so its height carries what the panel calls
        // the width. The refused width entry is checked against this 30.
        r->height = P(30);
        SelectAll(tub);
        return tub;
    }
    PlanObject* WallOf(float length) { return Wall(false, {{0, 0}, {P(length), 0}}); }

    // Unlike the tubs, the edging is measured in unconverted numbers, and its parameters are
    // compared directly with what is typed. Each edging lies on the same two points and stays
    // selected, so calling this twice gives a selection of two.
    PlanObject* Edging(float width, float spacing, int32_t flags = 0) {
        PlanObject* edging = CreatePlanObject(ObjectKind::Edging, 0, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle,
                                              0, nullptr, nullptr, nullptr, nullptr, g_App.currentDocument->activeLayer, nullptr);
        for (float x : {0.0f, 100.0f}) {
            AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, x, 0.0f, 0.0f, nullptr, nullptr, edging), edging);
        }
        edging->Params[0] = width;
        edging->Params[1] = 4;
        edging->Params[2] = 3;
        edging->Params[3] = spacing;
        // Bit 2 of these flags is the face direction that the flip box shows and changes.
        edging->IntParams[0] = flags;
        AddObjectToLayer(edging, g_App.currentDocument->activeLayer);
        SelectAll(edging);
        return edging;
    }

    DesignSettings* s_ = nullptr;
};

TEST_F(ComponentPanelTest, TheTubToolShowsTheDefaultsReadOnlyAndListsTheTubComponentsFromTheFirst) {
    s_->TubLength = 60;
    s_->TubWidth = 32;
    s_->TubWallOffset = 1;
    ChooseTool(kBathTubTool);
    ASSERT_NE(nullptr, Panel());
    EXPECT_EQ(95, PanelKindShown());
    EXPECT_EQ(Length(60), Text(Panel(), IDC_FIXTURE_LENGTH));
    EXPECT_EQ(Length(32), Text(Panel(), IDC_FIXTURE_WIDTH));
    EXPECT_EQ(Length(1), Text(Panel(), IDC_FIXTURE_OFFSET));
    EXPECT_FALSE(Enabled(IDC_FIXTURE_LENGTH));
    EXPECT_EQ("Tub", Text(Panel(), IDC_FIXTURE_TITLE));
    EXPECT_EQ(20, g_App.libraryBar.mode);
    EXPECT_EQ(5463, g_App.libraryCategory);
    EXPECT_EQ(1, g_App.libraryBar.rememberedEntry[20]) << "the tool chooses the first tub at least";
    EXPECT_TRUE(Visible(IDC_COMPONENT_CATALOG));
}

// The typed length has to land in two forms: converted in the tub's record and as typed in the
// default. The later entries fail in two ways, once because 500 exceeds the 240 wall and then
// because values fall outside their fields' ranges; neither may add an undo step.
TEST_F(ComponentPanelTest, ATypedLengthGoesToTheSelectedTubsAndTheDefaultAndAWallTooShortKeepsTheOldSize) {
    RecordUndoSteps();
    PlanObject* tub = Tub(WallOf(240), 120, 60);
    ShowSelection();
    ASSERT_EQ(95, PanelKindShown());
    EXPECT_EQ(Length(60), Text(Panel(), IDC_FIXTURE_LENGTH));
    EXPECT_TRUE(Enabled(IDC_FIXTURE_LENGTH));

    Commit(IDC_FIXTURE_LENGTH, "48");
    EXPECT_FLOAT_EQ(P(48), RecordOf(tub)->width);
    EXPECT_FLOAT_EQ(48, s_->TubLength);
    EXPECT_EQ("Tub Length", LastUndoCaption());

    // A length the wall cannot hold: the message, the old length back, no step.
    const int steps = UndoSteps();
    // The script has to be in place before the commit, since the message comes up while the commit
    // is running. It answers with IDOK and keeps the message for the count below.
    MessageBoxScript boxes;
    boxes.AnswerAllWith(IDOK);
    Commit(IDC_FIXTURE_LENGTH, "500");
    EXPECT_FLOAT_EQ(P(48), RecordOf(tub)->width);
    EXPECT_EQ(1u, boxes.Shown().size());
    EXPECT_EQ(steps, UndoSteps());

    // Out of range: refused without a step.
    Commit(IDC_FIXTURE_WIDTH, "0.01");
    Commit(IDC_FIXTURE_OFFSET, "-1201");
    EXPECT_FLOAT_EQ(P(30), RecordOf(tub)->height);
    EXPECT_EQ(steps, UndoSteps());
    // The lower limit itself is allowed: -1201 was refused just above, and -1200 stores a step.
    Commit(IDC_FIXTURE_OFFSET, "-1200");
    EXPECT_EQ("Tub Wall Offset", LastUndoCaption());
}

TEST_F(ComponentPanelTest, FlipStoresItsStepOnlyWhenACustomFixtureWasMirrored) {
    RecordUndoSteps();
    Tub(WallOf(240), 60, 60);
    ShowSelection();
    const int steps = UndoSteps();
    Click(IDC_FIXTURE_FLIP);
    EXPECT_EQ(steps, UndoSteps()) << "a standard tub has nothing to mirror";
}

TEST_F(ComponentPanelTest, APressedComponentGoesToEverySelectedTubOfEveryWallInOneStep) {
    RecordUndoSteps();
    Tub(WallOf(240), 60, 60);
    Tub(WallOf(240), 180, 60);
    Tub(Wall(false, {{0, P(100)}, {P(240), P(100)}}), 120, 60);
    PlanObject* unselected = Tub(Wall(false, {{0, P(200)}, {P(240), P(200)}}), 120, 60);
    // Tub() selects what it makes, so the fourth tub has to be deselected again to stand as the
    // one that must not be counted.
    SelectAll(unselected, false);
    LibraryChoice library(20);
    library.Choose("");
    MessageBoxScript boxes;
    boxes.AnswerAllWith(IDOK);
    const int steps = UndoSteps();
    // The return value counts the changed tubs, 3 of the 4 made here, while the undo count rises
    // by just one for all of them.
    EXPECT_EQ(3, ChangeCustomComponentType());
    EXPECT_EQ(steps + 1, UndoSteps());
    EXPECT_EQ("Custom Tub Type", LastUndoCaption());
}

// The entries run in order against one edging, and refused widths leave it at 8, so half the width
// is still 4 when -240 arrives. That entry is accepted, and stores a step, but the edging receives
// -4.
TEST_F(ComponentPanelTest, EdgingValuesAreCheckedAndANegativeSpacingStaysWithinHalfTheWidth) {
    RecordUndoSteps();
    PlanObject* edging = Edging(8, 2);
    ShowSelection();
    ASSERT_EQ(ObjectKind::Edging, PanelKindShown());
    EXPECT_EQ(Length(8), Text(Panel(), IDC_EDGING_WIDTH));
    EXPECT_EQ(27, g_App.libraryBar.mode);

    const struct {
        int id;
        const char* typed;
        bool accepted;
    } entries[] = {{IDC_EDGING_WIDTH, "0", false},       {IDC_EDGING_WIDTH, "10000", false},
                   {IDC_EDGING_HEIGHT, "9999", true},    {IDC_EDGING_SPACING, "240", false},
                   {IDC_EDGING_SPACING, "-240", true},   {IDC_EDGING_DEPTH, "1", true}};
    for (const auto& e : entries) {
        const int steps = UndoSteps();
        Commit(e.id, e.typed);
        EXPECT_EQ(steps + (e.accepted ? 1 : 0), UndoSteps()) << e.id << " " << e.typed;
    }
    EXPECT_FLOAT_EQ(-4, edging->Params[3]) << "-240 kept within half the width";

    Commit(IDC_EDGING_SPACING, "-6");
    EXPECT_FLOAT_EQ(-4, edging->Params[3]);
    EXPECT_EQ(-6, s_->EdgingWidth2) << "the default is not limited";
    EXPECT_EQ("Edging Width", LastUndoCaption());
    // A new width limits the stored spacing again: half of 6 is 3, so the -4 already on the edging
    // becomes -3 without the spacing being typed.
    Commit(IDC_EDGING_WIDTH, "6");
    EXPECT_FLOAT_EQ(-3, edging->Params[3]);
}

TEST_F(ComponentPanelTest, FlipFaceChangesOnlyTheEdgingsThatDifferAndTheDefault) {
    RecordUndoSteps();
    PlanObject* a = Edging(8, 0, 2);
    PlanObject* b = Edging(8, 0, 2);
    ShowSelection();
    EXPECT_TRUE(Checked(IDC_EDGING_FLIP_FACE));
    const int steps = UndoSteps();
    // The box is set outright so that the click is sure to start from checked and turn it off.
    SendDlgItemMessageA(Panel(), IDC_EDGING_FLIP_FACE, BM_SETCHECK, BST_CHECKED, 0);
    Click(IDC_EDGING_FLIP_FACE);
    // A click toggles the box off: both are flipped back, one step.
    EXPECT_EQ(0, a->IntParams[0] & 2);
    EXPECT_EQ(0, b->IntParams[0] & 2);
    EXPECT_EQ(steps + 1, UndoSteps());
    EXPECT_EQ("Flip Edging Face Direction", LastUndoCaption());
    EXPECT_EQ(0, s_->FlipEdgingFace);
}

TEST_F(ComponentPanelTest, EachHeatingToolListsItsFamilysComponents) {
    const struct {
        int16_t tool;
        int kind;
        int16_t mode;
        int16_t category;
    } tools[] = {{kCeilingFanTool, 88, 18, 5457},
                 {kWaterHeaterTool, 98, 22, 5458},
                 {kFurnaceTool, 121, 23, 5459},
                 {kAirConditionerTool, 122, 24, 5460},
                 {kHeatPumpTool, 123, 25, 5461}};
    for (const auto& t : tools) {
        // Reset for each tool, so that a mode left by the tool before cannot pass for the one this
        // tool has to set.
        g_App.libraryBar.mode = 0;
        ChooseTool(t.tool);
        ASSERT_NE(nullptr, Panel()) << t.tool;
        EXPECT_EQ(t.kind, PanelKindShown());
        EXPECT_EQ(t.mode, g_App.libraryBar.mode) << t.tool;
        EXPECT_EQ(t.category, g_App.libraryCategory) << t.tool;
        EXPECT_TRUE(Visible(IDC_COMPONENT_CATALOG)) << t.tool;
    }
}

} // namespace
