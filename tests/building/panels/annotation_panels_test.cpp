// The panels of plants, picture boards, texts, wall dimensions and library objects on real panels.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <set>
#include <string>

#include "building/panels/panel_entries.h"
#include "building/panels/panel_ids.h"
#include "building/panels/property_panel.h"
#include "building/panels/vistalux_panel.h"
#include "core/app/app_state.h"
#include "core/edits/selection.h"
#include "core/geometry/object_sizes.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/needs/needs_library_shell.h"
#include "core/needs/needs_panels.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "io/file_dialogs.h"
#include "panel_fixture.h"

namespace {

// Puts plants, picture boards, texts, wall dimensions and library objects on a real panel and
// checks that entries reach the selected objects, the defaults where there are any, and the undo
// caption. Show selects the objects, brings up the panel and stops at a wrong kind; the test then
// commits texts or clicks controls and reads the objects back. The picture board helpers are also
// tested alone, without a panel. Library objects have a fixture of their own, because the geometry
// and the selection sit in a group's member while angle, shadow and smoothing are read from the
// group.
class AnnotationPanelTest : public PanelTest {
protected:
    static DesignSettings* S() { return g_App.currentDocument->settings; }
    // Adds the given objects to whatever is already selected, so a later call in the same test
    // widens the selection.
    void Show(std::initializer_list<PlanObject*> selected, int kind) {
        for (PlanObject* obj : selected) {
            SelectAll(obj);
        }
        ShowSelection();
        ASSERT_NE(nullptr, Panel());
        ASSERT_EQ(kind, PanelKindShown());
    }
    float In(float inches) const { return PlanUnitsToDisplay(inches, S(), false); }
};

// --- Plants --------------------------------------------------------------------------------------

TEST_F(AnnotationPanelTest, APlantIsPlantedAtNoughtToTwentyYears) {
    RecordUndoSteps();
    PlanObject* plant = Outline(ObjectKind::Plant, false, {{100, 0, 100}});
    plant->Option = 3;
    Show({plant}, ObjectKind::Plant);
    EXPECT_EQ("3", Text(Panel(), IDC_PLANT_AGE));
    // The refused ages lie one outside each limit, and the loop below takes the limits themselves,
    // 0 and 20.
    for (const char* refused : {"21", "-1"}) {
        Commit(IDC_PLANT_AGE, refused);
        EXPECT_EQ(3, plant->Option) << refused;
    }
    for (int taken : {0, 20}) {
        Commit(IDC_PLANT_AGE, std::to_string(taken).c_str());
        EXPECT_EQ(taken, plant->Option);
        EXPECT_EQ(taken, g_DefaultPlantingAge);
    }
    EXPECT_EQ("Age Planted", LastUndoCaption());
    // The default age is a global that the entries above left at 20; it is put back so that later
    // tests do not start from it.
    g_DefaultPlantingAge = 0;

    PlanObject* younger = Outline(ObjectKind::Plant, false, {{200, 0, 100}});
    younger->Option = 2;
    // The first plant now stands at 20 and the second at 2, so the field has no common age to
    // show.
    Show({plant, younger}, ObjectKind::Plant);
    EXPECT_EQ("", Text(Panel(), IDC_PLANT_AGE)) << "two ages";
}

// --- Picture boards ------------------------------------------------------------------------------

TEST(PictureBoards, ANewWidthKeepsTheMiddleAndTheDirection) {
    const struct {
        float line[4];
        float width;
        float expected[4];
    } cases[] = {
        {{0, 0, 100, 0}, 60, {20, 0, 80, 0}},
        {{10, 10, 10, 50}, 80, {10, -10, 10, 70}},
        {{0, 0, 30, 40}, 100, {-15, -20, 45, 60}},
    };
    // Each end lies half the new width from the old middle, along the old direction. In the last
    // row the middle is (15, 20), the length 50 and the direction (0.6, 0.8); half of 100 along it
    // is (30, 40), giving (-15, -20) and (45, 60).
    for (const auto& c : cases) {
        float line[4];
        // WidenBoardLine changes the line in place, and the table row is const, so it works on a
        // copy.
        std::memcpy(line, c.line, sizeof line);
        WidenBoardLine(line, c.width);
        for (int i = 0; i < 4; i++) {
            EXPECT_NEAR(c.expected[i], line[i], 1e-3f) << c.width << " at " << i;
        }
    }
}

TEST(PictureBoards, ThePreviewShowsThePictureTheBoardsShare) {
    // Starts as true so that the first check proves the function writes false and does not just
    // leave the flag alone.
    bool mixed = true;
    // A board without a picture is passed over and letter case is ignored, so these three share
    // one picture, returned in the first spelling.
    EXPECT_STREQ("a.bmp", SharedBoardPicture({nullptr, "a.bmp", "A.BMP"}, &mixed));
    EXPECT_FALSE(mixed);
    EXPECT_EQ(nullptr, SharedBoardPicture({"a.bmp", "b.bmp"}, &mixed));
    EXPECT_TRUE(mixed);
    EXPECT_EQ(nullptr, SharedBoardPicture({nullptr, nullptr}, &mixed));
    EXPECT_FALSE(mixed) << "no picture at all draws nothing";
}

const char kChosenPicture[] = "C:\\pictures\\board.bmp";
// Stands in for the file dialog, so no window waits for a user. It copies the path into the
// caller's buffer within nMaxFile, and returning true reports that a file was chosen.
bool ChooseBoardPicture(bool, OPENFILENAMEA* record) {
    lstrcpynA(record->lpstrFile, kChosenPicture, (int)record->nMaxFile);
    return true;
}

TEST_F(AnnotationPanelTest, EachBoardTakesThePictureUnderATextureIdOfItsOwn) {
    RecordUndoSteps();
    PlanObject* boards[3];
    for (int i = 0; i < 3; i++) {
        boards[i] = Outline(ObjectKind::VistaluxImage, false, {{i * 100.0f, 0, 0}, {i * 100.0f + 60, 0, 0}});
        boards[i]->Params[0] = In(48);
    }
    Show({boards[0], boards[1], boards[2]}, ObjectKind::VistaluxImage);
    EXPECT_FALSE(Visible(IDC_BOARD_INFO)) << "the information names one picture";
    const FileDialogHook previous = SetFileDialogHook(ChooseBoardPicture);
    Click(IDC_BOARD_SET_IMAGE);
    // Restored right after the click and before the ASSERT in the loop, which could leave the test
    // early with the hook still in place.
    SetFileDialogHook(previous);
    std::set<int32_t> ids;
    for (PlanObject* board : boards) {
        ASSERT_NE(nullptr, board->OwnedRecord);
        EXPECT_STREQ(kChosenPicture, static_cast<const char*>(board->OwnedRecord));
        EXPECT_GE(board->Material2, 20000);
        // The board and its first point must carry the same texture id.
        EXPECT_EQ(board->Material2, board->FirstPoint->Material);
        ids.insert(board->Material2);
    }
    // A set drops duplicates, so a size of 3 proves that no two boards share an id, even with the
    // same picture.
    EXPECT_EQ(3u, ids.size());
    EXPECT_EQ("Set Vistalux Image", LastUndoCaption());
}

TEST_F(AnnotationPanelTest, BoardsTakeWidthHeightShadowAndFlip) {
    RecordUndoSteps();
    PlanObject* board = Outline(ObjectKind::VistaluxImage, false, {{100, 0, 40}, {160, 0, 40}});
    board->Params[0] = In(48);
    Show({board}, ObjectKind::VistaluxImage);
    EXPECT_TRUE(Visible(IDC_BOARD_INFO));
    // The board runs from 100 to 160, and those 60 units are shown as 30 inches: two units to the
    // inch here. A width of 40 is therefore 80 units, and around the middle at 130 the ends move
    // to 90 and 170.
    EXPECT_EQ(Length(30), Text(Panel(), IDC_BOARD_WIDTH));
    EXPECT_EQ(Length(48), Text(Panel(), IDC_BOARD_HEIGHT));
    Commit(IDC_BOARD_WIDTH, "40");
    EXPECT_NEAR(90.0f, board->FirstPoint->X, 1e-3f);
    EXPECT_NEAR(170.0f, board->FirstPoint->Next->X, 1e-3f);
    EXPECT_EQ("Vistalux Width", LastUndoCaption());
    Commit(IDC_BOARD_HEIGHT, "10000");
    EXPECT_EQ(In(48), board->Params[0]) << "10000 is refused";
    EXPECT_TRUE(Checked(IDC_BOARD_SHADOW));
    Click(IDC_BOARD_SHADOW);
    // The flag is stored the other way round from the box: 1 means no shadow, so clearing the box
    // sets it.
    EXPECT_EQ(1, board->AccentColour.Green);
    Click(IDC_BOARD_FLIP);
    EXPECT_EQ(1.0f, board->Params[1]);
    EXPECT_EQ("Flip Vistalux Image", LastUndoCaption());
}

// --- Texts and wall dimensions -------------------------------------------------------------------

TEST_F(AnnotationPanelTest, TextsShareAnAlignmentOnlyWhenTheyAgree) {
    RecordUndoSteps();
    PlanObject* left = Outline(ObjectKind::MultiLineText, true, {{0, 0, 0}, {80, 0, 0}, {80, 0, 20}, {0, 0, 20}});
    PlanObject* centred =
        Outline(ObjectKind::MultiLineText, true, {{0, 0, 50}, {80, 0, 50}, {80, 0, 70}, {0, 0, 70}});
    // Alignments are 0 for left, 1 for centre and 2 for right. The two texts differ here, so none
    // of the three buttons may be checked.
    centred->IntParams[0] = 1;
    Show({left, centred}, ObjectKind::MultiLineText);
    for (int id : {IDC_TEXT_LEFT, IDC_TEXT_CENTER, IDC_TEXT_RIGHT}) {
        EXPECT_FALSE(Checked(id)) << id;
    }
    Click(IDC_TEXT_RIGHT);
    EXPECT_EQ(2, left->IntParams[0]);
    EXPECT_EQ(2, centred->IntParams[0]);
    // The choice also becomes the document's default alignment.
    EXPECT_EQ(2, S()->TextOption);
    EXPECT_EQ("Text Alignment", LastUndoCaption());
}

TEST_F(AnnotationPanelTest, TheDimensionToolSetsTheMethodWithNothingSelected) {
    RecordUndoSteps();
    // Set before the tool is chosen, so that the panel opens with the centres button checked and
    // the click on surfaces is a real change.
    S()->WallDimensionMethod = 0;
    ChooseTool(kDimensionWallTool);
    ASSERT_NE(nullptr, Panel());
    EXPECT_TRUE(Checked(IDC_WALL_DIMENSION_CENTERS));
    Click(IDC_WALL_DIMENSION_SURFACES);
    EXPECT_EQ(1, S()->WallDimensionMethod);
    EXPECT_EQ("Wall Dimension Method", LastUndoCaption());
}

// --- Library objects -----------------------------------------------------------------------------

class LibraryObjectPanelTest : public AnnotationPanelTest {
protected:
    // A library-object instance `size` inches square and high, its member's points selected.
    PlanObject* Instance(float size, float x = 100) {
        PlanObject* group = Outline(ObjectKind::Group, false, {});
        const float half = In(size) / 2;
        // The four points span a box on opposite corners: X and Z run half the size either side of
        // the centre, Y from 0 to the full size. Four points are thus enough to give the instance
        // width, height and depth.
        PlanObject* member = Member(group, ObjectKind::LibraryObject, true,
                                    {{x - half, 0, 50 - half}, {x + half, 0, 50 - half},
                                     {x + half, In(size), 50 + half}, {x - half, In(size), 50 + half}});
        // The member's points are selected but the group is returned, since the tests read the
        // edited values from the group.
        SelectAll(member);
        return group;
    }
    // Measures the instance without its rotation and converts back to inches, so results compare
    // directly with the typed numbers.
    float Width(PlanObject* group) {
        float w = 0, h = 0, d = 0;
        GetUnrotatedObjectSize(group, &w, &h, &d);
        return DisplayUnitsToPlan(w, S(), false);
    }
    void ShowInstance() {
        ShowSelection();
        ASSERT_NE(nullptr, Panel());
        ASSERT_EQ(ObjectKind::LibraryObject, PanelKindShown());
    }
};

TEST_F(LibraryObjectPanelTest, PerCentSizesFollowThePresentSizeAndComeBackAsAHundred) {
    RecordUndoSteps();
    PlanObject* group = Instance(6);
    ShowInstance();
    EXPECT_EQ(Length(6), Text(Panel(), IDC_LIBRARY_WIDTH));
    EXPECT_EQ("100.00", Text(Panel(), IDC_LIBRARY_WIDTH_PERCENT));
    Commit(IDC_LIBRARY_WIDTH_PERCENT, "50");
    EXPECT_NEAR(3.0f, Width(group), 1e-3f);
    // Per cent counts from the present size, so once 6 has become 3, that 3 is the new hundred.
    EXPECT_EQ("100.00", Text(Panel(), IDC_LIBRARY_WIDTH_PERCENT));
    EXPECT_EQ(Length(3), Text(Panel(), IDC_LIBRARY_WIDTH));
    EXPECT_EQ("Workshop Object Width", LastUndoCaption());

    Commit(IDC_LIBRARY_WIDTH, "6");
    EXPECT_NEAR(6.0f, Width(group), 1e-3f);
    // This entry is accepted and then held: 0.5 per cent of 6 is 0.03, which is raised to the
    // smallest span. The 0.01 further down is refused by the field itself and stores no step.
    Commit(IDC_LIBRARY_WIDTH_PERCENT, "0.5");
    EXPECT_NEAR(kSmallestResizedSpan, Width(group), 1e-4f) << "0.03 is below the smallest span";
    const int steps = UndoSteps();
    Commit(IDC_LIBRARY_WIDTH_PERCENT, "0.01");
    EXPECT_EQ(steps, UndoSteps()) << "0.01 is refused";
}

TEST_F(LibraryObjectPanelTest, AFullTurnIsStoredAsNoneAndAnAngleTurnsTheInstance) {
    PlanObject* group = Instance(6);
    group->Params[4] = 360.0f;
    // Filling the panel already changes the object: the 360 set above must be stored as 0 before
    // anything is typed.
    ShowInstance();
    EXPECT_EQ(0.0f, group->Params[4]);
    Commit(IDC_LIBRARY_ANGLE, "30");
    EXPECT_NEAR(30.0f, group->Params[4], 1e-3f);
    // The field holds an absolute angle. If the entry were added to the present one, the second 30
    // would give 60.
    Commit(IDC_LIBRARY_ANGLE, "30");
    EXPECT_NEAR(30.0f, group->Params[4], 1e-3f) << "typed twice, turned once";
    EXPECT_TRUE(Checked(IDC_LIBRARY_SHADOW));
    Click(IDC_LIBRARY_SHADOW);
    EXPECT_EQ(1, group->AccentColour.Green);
    // The shadow flag must reach the member as well as the group.
    EXPECT_EQ(1, group->FirstChild->AccentColour.Green);
    Click(IDC_LIBRARY_SMOOTH);
    EXPECT_EQ(1, group->SpareValue) << "faceted";
}

} // namespace
