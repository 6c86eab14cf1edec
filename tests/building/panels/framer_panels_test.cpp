// The framer panels: which panel each framing member and framing tool shows, the limits of their
// fields, how a selection of members of different materials shows, and what the material buttons
// and the rim joist box change on the selected members and in the defaults.
#include <gtest/gtest.h>

#include <string>

#include "building/panels/panel_ids.h"
#include "building/panels/property_panel.h"
#include "core/app/app_state.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/needs/needs_panels.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/settings/framing_defaults.h"
#include "panel_fixture.h"

namespace {

// Fixture for the framer panel tests. SetUp gives the settings known framing defaults, Member
// builds and selects an object, and the tests then act on the panel through the base fixture's
// helpers. The current document has to exist before S() is used, so PanelTest::SetUp runs first.
class FramerPanelTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        previousResources_ = g_App.resourceModule;
        // The null name yields the module of the running test executable, which serves as the
        // resource module until TearDown puts the saved one back.
        g_App.resourceModule = GetModuleHandleA(nullptr);
        DesignSettings* s = S();
        // These defaults differ from the 24 and 30 that the tests put in members, so a field
        // filled from the wrong source shows the wrong number. The joist tool is later expected to
        // show 16, the beam tool 12 as depth and the column tool 96 as height.
        s->JoistAngle = 0, s->JoistSpacing = 16.0f, s->JoistSize = 10.0f, s->JoistMaterial = FramingFlag::Wood;
        s->BeamWidth = 8.0f, s->BeamDepth = 12.0f, s->BeamMaterial = FramingFlag::BeamSolidWood;
        s->ColumnHeight = 96.0f, s->ColumnDiameter = 6.0f, s->ColumnMaterial = FramingFlag::ColumnWood;
    }
    void TearDown() override {
        g_App.resourceModule = previousResources_;
        PanelTest::TearDown();
    }
    static DesignSettings* S() {
        return g_App.currentDocument->settings;
    }
    // A selected member of the kind along 240 plan units with framing values 1 and 2 and the flags;
    // a column stands on a square of four points.
    PlanObject* Member(int16_t kind, float value1, float value2, uint32_t flags) {
        // Two plan units make an inch here, so the line of 240 units is ten feet long and the
        // column's square has sides of 6 inches. The outline is closed for a column and open for
        // the other kinds.
        PlanObject* obj = kind == ObjectKind::FramingColumn
                              ? Outline(kind, true, {{0, 0, 0}, {12, 0, 0}, {12, 0, 12}, {0, 0, 12}})
                              : Outline(kind, false, {{0, 0, 0}, {240, 0, 0}});
        *FramingValue(obj, 1) = value1;
        *FramingValue(obj, 2) = value2;
        // The flag constants are unsigned while the member stores them signed, hence this cast and
        // the casts back to uint32_t wherever a test compares them.
        obj->FramingFlags = (int32_t)flags;
        // The new member joins whatever is selected already. Tests use this to build selections of
        // several members, and have to deselect them again before the next case.
        SelectAll(obj);
        return obj;
    }
    // The material button checked, -1 when none is.
    static int CheckedMaterial(int count) {
        // The material buttons have consecutive ids, so the result is an offset from the first
        // one. The caller passes how many its panel has: 6 for beams, 2 for joists and columns.
        // Were two checked, the higher index would be returned.
        int found = -1;
        for (int i = 0; i < count; i++) {
            if (Checked(IDC_FRAMER_MATERIAL_FIRST + i)) {
                found = i;
            }
        }
        return found;
    }

private:
    HMODULE previousResources_ = nullptr;
};

TEST_F(FramerPanelTest, EachMemberAndFramingToolShowsItsPanelWithItsValues) {
    struct Case {
        int16_t kind;   // 0: the tool's defaults
        int16_t tool;
        int shownKind;
        int field;
        float inches;   // what the field shows
    };
    const Case cases[] = {
        {ObjectKind::FloorJoist, 0, ObjectKind::FloorJoist, IDC_FRAMER_JOIST_SPACING, 24.0f},
        {ObjectKind::FramingBeam, 0, ObjectKind::FramingBeam, IDC_FRAMER_WIDTH, 24.0f},
        {ObjectKind::FramingColumn, 0, ObjectKind::FramingColumn, IDC_FRAMER_DIAMETER, 24.0f},
        {0, kFramingJoistTool, ObjectKind::FloorJoist, IDC_FRAMER_JOIST_SPACING, 16.0f},
        {0, kFramingBeamTool, ObjectKind::FramingBeam, IDC_FRAMER_DEPTH, 12.0f},
        {0, kFramingColumnTool, ObjectKind::FramingColumn, IDC_FRAMER_HEIGHT, 96.0f},
    };
    for (const Case& c : cases) {
        // Stays null for the tool cases, which read the defaults and leave nothing to deselect at
        // the end of the pass.
        PlanObject* obj = nullptr;
        if (c.kind != 0) {
            // Value 1 is the joist spacing, the beam width or the column diameter, so 24 is what
            // those fields must show. The 30 in value 2 would reveal a field reading the wrong
            // slot.
            obj = Member(c.kind, 24.0f, 30.0f, 0);
            ShowSelection();
        } else {
            ChooseTool(c.tool);
        }
        // Fatal on failure, because the checks below read controls of this panel.
        ASSERT_NE(nullptr, Panel()) << c.kind << "/" << c.tool;
        EXPECT_EQ(c.shownKind, PanelKindShown()) << c.kind << "/" << c.tool;
        EXPECT_EQ(Length(c.inches), Text(Panel(), c.field)) << c.kind << "/" << c.tool;
        if (obj) {
            // Without this the next case would start with two selected members, and a tool case
            // would not be showing defaults alone.
            SelectAll(obj, false);
        }
    }
}

TEST_F(FramerPanelTest, FieldsTakeValuesWithinTheirBoundsIntoMembersAndDefaults) {
    struct Case {
        int16_t kind;
        int field;
        const char* text;
        bool taken;
        int value;        // framing value written
        float expected;   // inches or degrees when taken
        const char* undo;
    };
    // The pairs sit on either side of a limit: a spacing of 6 is taken and 5 7/8 is refused, a
    // size of 1/4 is taken and 0 refused. Angles have no upper limit at 360, since 400 is stored
    // as it is, but -5 is refused. A depth of 834' is 10008 inches and too much, while a height of
    // 10' is stored as 120.
    const Case cases[] = {
        {ObjectKind::FloorJoist, IDC_FRAMER_JOIST_SPACING, "6", true, 1, 6.0f, "Joists Spacing"},
        {ObjectKind::FloorJoist, IDC_FRAMER_JOIST_SPACING, "5 7/8", false, 1, 0, nullptr},
        {ObjectKind::FloorJoist, IDC_FRAMER_JOIST_SIZE, "1/4", true, 2, 0.25f, "Joists Size"},
        {ObjectKind::FloorJoist, IDC_FRAMER_JOIST_SIZE, "0", false, 2, 0, nullptr},
        {ObjectKind::FloorJoist, IDC_FRAMER_JOIST_ANGLE, "0", true, 7, 0.0f, "Joists Angle"},
        {ObjectKind::FloorJoist, IDC_FRAMER_JOIST_ANGLE, "400", true, 7, 400.0f, "Joists Angle"},
        {ObjectKind::FloorJoist, IDC_FRAMER_JOIST_ANGLE, "-5", false, 7, 0, nullptr},
        {ObjectKind::FramingBeam, IDC_FRAMER_WIDTH, "6", true, 1, 6.0f, "Beam Width"},
        {ObjectKind::FramingBeam, IDC_FRAMER_WIDTH, "5", false, 1, 0, nullptr},
        {ObjectKind::FramingBeam, IDC_FRAMER_DEPTH, "834'", false, 2, 0, nullptr},
        {ObjectKind::FramingBeam, IDC_FRAMER_DEPTH, "18", true, 2, 18.0f, "Beam Depth"},
        {ObjectKind::FramingColumn, IDC_FRAMER_HEIGHT, "10'", true, 2, 120.0f, "Column Height"},
        {ObjectKind::FramingColumn, IDC_FRAMER_DIAMETER, "4", true, 1, 4.0f, "Column Diameter"},
        {ObjectKind::FramingColumn, IDC_FRAMER_DIAMETER, "0", false, 1, 0, nullptr},
    };
    for (const Case& c : cases) {
        PlanObject* obj = Member(c.kind, 24.0f, 30.0f, 0);
        *FramingValue(obj, 7) = 45.0f;
        // Slot 7 holds the joist angle. It was set to 45 so that taking "0" is a visible change
        // and refusing "-5" has a value to preserve.
        const float before = *FramingValue(obj, c.value);
        ShowSelection();
        // Called again for each case, after the panel is filled, so the count below covers this
        // commit alone: one step for a taken value and none for a refused one.
        RecordUndoSteps();
        Commit(c.field, c.text);
        const std::string where = std::to_string(c.kind) + " " + std::to_string(c.field) + " " + c.text;
        EXPECT_FLOAT_EQ(c.taken ? c.expected : before, *FramingValue(obj, c.value)) << where;
        EXPECT_EQ(c.taken ? 1 : 0, UndoSteps()) << where;
        if (c.undo) {
            EXPECT_EQ(c.undo, LastUndoCaption()) << where;
        }
        SelectAll(obj, false);
    }
    // Each taken value became its default.
    EXPECT_FLOAT_EQ(6.0f, S()->JoistSpacing);
    // The defaults hold the last value taken for each field. The angle, for example, went to 0,
    // then to 400, and the refused -5 left it there.
    EXPECT_FLOAT_EQ(0.25f, S()->JoistSize);
    EXPECT_EQ(400, S()->JoistAngle);
    EXPECT_FLOAT_EQ(6.0f, S()->BeamWidth);
    EXPECT_FLOAT_EQ(18.0f, S()->BeamDepth);
    EXPECT_FLOAT_EQ(120.0f, S()->ColumnHeight);
    EXPECT_FLOAT_EQ(4.0f, S()->ColumnDiameter);
}

TEST_F(FramerPanelTest, BeamsOfDifferentTypesShowNoTypeHoweverManyFollow) {
    struct Case {
        uint32_t first, second, third;
        int checked;   // -1: none
    };
    // The last column is the button's index: 0 for steel, 2 for built-up and 4 for LVL. In the
    // fourth case the third beam has no type bit and so reads as steel, like the second, yet the
    // solid wood of the first still leaves the group empty.
    const Case cases[] = {
        {FramingFlag::BeamSteel, FramingFlag::BeamSteel, FramingFlag::BeamSteel, 0},
        {FramingFlag::BeamLvl, FramingFlag::BeamLvl, FramingFlag::BeamLvl, 4},
        // A cleared group stays cleared: the third beam cannot make steel look common.
        {FramingFlag::BeamSolidWood, FramingFlag::BeamSteel, FramingFlag::BeamSteel, -1},
        {FramingFlag::BeamSolidWood, FramingFlag::BeamSteel, 0, -1},
        // No type bit reads as steel; built-up comes before solid wood.
        {0, FramingFlag::BeamSteel, FramingFlag::BeamSteel, 0},
        {FramingFlag::BeamBuiltUp | FramingFlag::BeamSolidWood, FramingFlag::BeamBuiltUp, FramingFlag::BeamBuiltUp, 2},
    };
    for (const Case& c : cases) {
        PlanObject* a = Member(ObjectKind::FramingBeam, 8, 12, c.first);
        PlanObject* b = Member(ObjectKind::FramingBeam, 8, 12, c.second);
        PlanObject* d = Member(ObjectKind::FramingBeam, 8, 12, c.third);
        ShowSelection();
        EXPECT_EQ(c.checked, CheckedMaterial(6)) << std::hex << c.first << " " << c.second << " " << c.third;
        // The next case needs a selection of its own three beams, so these leave it here.
        for (PlanObject* obj : {a, b, d}) {
            SelectAll(obj, false);
        }
    }
}

TEST_F(FramerPanelTest, JoistsAndColumnsOfDifferentMaterialsShowNone) {
    for (int16_t kind : {ObjectKind::FloorJoist, ObjectKind::FramingColumn}) {
        // The two kinds order their buttons differently: wood is button 0 and steel button 1 for
        // joists, the other way round for columns. The materials are picked so that the second one
        // is button 1 for both.
        const uint32_t first = kind == ObjectKind::FloorJoist ? FramingFlag::Wood : FramingFlag::ColumnSteel;
        const uint32_t second = kind == ObjectKind::FloorJoist ? FramingFlag::Steel : FramingFlag::ColumnWood;
        PlanObject* a = Member(kind, 16, 10, first);
        PlanObject* b = Member(kind, 16, 10, second);
        PlanObject* d = Member(kind, 16, 10, second);
        ShowSelection();
        EXPECT_EQ(-1, CheckedMaterial(2)) << kind;
        // With the odd one out deselected, the two left agree and their button shows again, so the
        // empty group came from the mixture and not from the material itself.
        SelectAll(a, false);
        ShowSelection();
        EXPECT_EQ(1, CheckedMaterial(2)) << kind;
        SelectAll(b, false);
        SelectAll(d, false);
    }
}

TEST_F(FramerPanelTest, MaterialButtonsSetTheBitOnSelectedMembersAndInTheDefault) {
    PlanObject* beam = Member(ObjectKind::FramingBeam, 8, 12, FramingFlag::BeamSteel | FramingFlag::RimJoist);
    PlanObject* other = Member(ObjectKind::FramingBeam, 8, 12, FramingFlag::BeamSteel);
    // Deselected but kept, to show that the click reaches selected members and no others.
    SelectAll(other, false);
    ShowSelection();
    RecordUndoSteps();
    Click(IDC_FRAMER_MATERIAL_FIRST + 3);
    // The new type replaces the steel bit instead of joining it, and the rim joist bit, which is
    // stored in the same flags, survives.
    EXPECT_EQ(FramingFlag::BeamLaminated | FramingFlag::RimJoist, (uint32_t)beam->FramingFlags);
    EXPECT_EQ(FramingFlag::BeamSteel, (uint32_t)other->FramingFlags);
    // The default takes the type alone. The beam's rim joist bit is not copied into it.
    EXPECT_EQ(FramingFlag::BeamLaminated, S()->BeamMaterial);
    EXPECT_EQ("Joists Framing Material", LastUndoCaption());

    // A column is rebuilt with its new material; with nothing selected only the default changes.
    PlanObject* column = Member(ObjectKind::FramingColumn, 6, 96, FramingFlag::ColumnWood);
    // The column was added to a selection that still held the beam, so the beam has to go before
    // the panel is filled, or the two kinds would be selected together.
    SelectAll(beam, false);
    ShowSelection();
    Click(IDC_FRAMER_MATERIAL_FIRST);
    EXPECT_EQ(FramingFlag::ColumnSteel, (uint32_t)column->FramingFlags);
    // The member was made without generated parts, so having some now is the sign that the click
    // rebuilt it.
    EXPECT_NE(nullptr, column->GeneratedParts);
    SelectAll(column, false);
    ChooseTool(kFramingJoistTool);
    // Taken before the click, since a change to the default with nothing selected must not add an
    // undo step.
    const int steps = UndoSteps();
    Click(IDC_FRAMER_MATERIAL_FIRST + 1);
    EXPECT_EQ(FramingFlag::Steel, S()->JoistMaterial);
    EXPECT_EQ(steps, UndoSteps());
}

TEST_F(FramerPanelTest, TheRimJoistBoxSetsSelectedJoistsAndTheDefaultAlsoWithNoneSelected) {
    PlanObject* joist = Member(ObjectKind::FloorJoist, 16, 10, FramingFlag::Wood);
    ShowSelection();
    EXPECT_FALSE(Checked(IDC_FRAMER_RIM_JOIST));
    RecordUndoSteps();
    Click(IDC_FRAMER_RIM_JOIST);
    EXPECT_EQ(FramingFlag::Wood | FramingFlag::RimJoist, (uint32_t)joist->FramingFlags);
    // The joist default keeps its rim joist bit in the same word as its material, so the box has
    // to change one bit and leave wood in place.
    EXPECT_EQ(FramingFlag::Wood | FramingFlag::RimJoist, S()->JoistMaterial);
    EXPECT_EQ("Rim Joist On/Off", LastUndoCaption());

    SelectAll(joist, false);
    ChooseTool(kFramingJoistTool);
    // With the joist deselected the box is filled from the default, which the first click switched
    // on.
    EXPECT_TRUE(Checked(IDC_FRAMER_RIM_JOIST));
    Click(IDC_FRAMER_RIM_JOIST);
    EXPECT_EQ(FramingFlag::Wood, S()->JoistMaterial);
    // The second click clears the bit in the default, while the deselected joist keeps the one it
    // was given.
    EXPECT_EQ(FramingFlag::Wood | FramingFlag::RimJoist, (uint32_t)joist->FramingFlags);
}

} // namespace
