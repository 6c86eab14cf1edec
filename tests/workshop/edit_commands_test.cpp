// The Edit and Options commands on the selection in the running frame, posted as menus and keys
// post them: each one undo step; the dialogs of Revolve, Extrude, Duplicate Properties, Rotate and
// Curve Tension filled by a script; the Move To Layer menu.
#include <windows.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/dialog_script.h"
#include "support/message_box_script.h"
#include "support/test_files.h"
#include "support/test_windows.h"
#include "workshop/app/workshop_ids.h"
#include "workshop/app/workshop_state.h"
#include "workshop/commands/dispatcher.h"
#include "workshop/commands/edit_dialogs.h"
#include "workshop/commands/move_to_layer_menu.h"
#include "workshop/commands/solid_dialogs.h"
#include "workshop/edit/list_operations.h"
#include "workshop/files/object_files.h"
#include "workshop/files/undo_ring.h"
#include "workshop/model/document.h"
#include "workshop/model/records.h"
#include "workshop/model/selection.h"
#include "workshop/settings/settings_record.h"
#include "workshop_run_fixture.h"

using namespace workshop;

namespace workshop_test {

namespace {

// Adds an empty layer at the end of the current document's list. FirstLayer and the current layer
// stay as they were, so a test that wants to draw on the new layer must make it current itself.
Layer* AppendLayer(const char* name) {
    Layer* layer = CreateLayer(name, 1, 1, nullptr);
    AppendFloor(layer);
    return layer;
}

} // namespace

TEST_F(WorkshopRunTest, GroupAcrossLayersLandsOnTheActiveLayerAndUndoesToTheSameFile) {
    Document* doc = CurrentDocument;
    Layer* second = AppendLayer("Second");
    AddSquare(0.0f, 0.0f, 12.0f, false);
    PlanObject* profile = AddSquare(60.0f, 0.0f, 12.0f, false);
    profile->closed = 0; // a one-row profile beside the squares
    // From here on new shapes go to the second layer, which gives the selection members on both
    // layers.
    doc->CurrentLayer = second;
    AddSquare(30.0f, 0.0f, 12.0f, false);
    // The shapes were added directly to the model, with no undo step. This stores the state that
    // the single Undo below has to return to.
    PushUndoState("Squares");
    const std::string path = folder_ + "\\design.qob";
    // With a path set, Save writes there without opening a file dialog.
    SetDocumentPath(doc, path.c_str());
    MessageBoxScript boxes;
    boxes.AnswerAllWith(IDNO); // no 2D profile made on saving
    Post({IDM_WS_SAVE});
    // The whole file is compared byte for byte later, so everything that is saved takes part in
    // the undo check, not just the shapes looked at here.
    const std::string before = ReadFileBytes(path);
    ASSERT_FALSE(before.empty());

    Post({IDM_WS_SELECT_ALL, IDM_WS_GROUP, IDM_WS_SAVE});
    EXPECT_EQ(doc->FirstLayer->firstShape, nullptr);
    ASSERT_NE(second->firstShape, nullptr);
    EXPECT_EQ(second->firstShape->kind, kShapeGroup);
    EXPECT_EQ(second->firstShape->next, nullptr);
    // The group itself and its three members make 4.
    EXPECT_EQ(CountShapeTree(second->firstShape), 4);
    // Shows that the grouped design really saves differently. Without this, the equality after
    // Undo could hold just because nothing had been written.
    EXPECT_NE(ReadFileBytes(path), before);

    Post({IDM_WS_UNDO, IDM_WS_SAVE});
    EXPECT_EQ(ReadFileBytes(path), before);
}

TEST_F(WorkshopRunTest, DuplicateMirrorFlipAndNudgeFollowTheSettings) {
    DesignSettings* s = CurrentDocument->Settings;
    // On the floor plane horizontal offsets change x and vertical ones change z, which is what the
    // checks below read.
    s->drawingPlane = kFloorPlane;
    PlanObject* square = AddSquare(0.0f, 0.0f, 12.0f, false);
    SetDocumentPath(CurrentDocument, (folder_ + "\\copies.qob").c_str());
    MessageBoxScript boxes;
    boxes.AnswerAllWith(IDNO); // no 2D profile made on saving
    Post({IDM_WS_SELECT_ALL, IDM_WS_DUPLICATE, IDM_WS_SAVE});
    PlanObject* copy = square->next;
    ASSERT_NE(copy, nullptr);
    // A foot is 72 units, so the copy of a corner at 0, 0 lies at 72, -72.
    EXPECT_NEAR(copy->firstPoint->x, 72.0f, 1e-3) << "the default offsets are 1 ft and -1 ft";
    EXPECT_NEAR(copy->firstPoint->z, -72.0f, 1e-3);
    // The selection passes from the original to the copy, so the next command acts on the copy
    // alone.
    EXPECT_FALSE(HasSelectedPointDeep(square));
    EXPECT_TRUE(HasSelectedPointDeep(copy));
    EXPECT_FALSE(ReadFileBytes(folder_ + "\\copies.qob").empty());

    // The copy spans x 72..84: its mirror lands on the same span about the centre 78.
    Post({IDM_WS_MIRROR_HORIZONTAL});
    PlanObject* mirror = copy->next;
    ASSERT_NE(mirror, nullptr);
    // Mirroring maps x to 2 * 78 - x: the corner at 72 goes to 84 and the next one from 84 to 72.
    // The points keep their order, which is why the first one is now on the right.
    EXPECT_NEAR(mirror->firstPoint->x, 84.0f, 1e-3);
    EXPECT_NEAR(mirror->firstPoint->next->x, 72.0f, 1e-3);

    // Flip changes the selected shape in place, where Mirror made a new one. The corner at 84
    // returns to 156 - 84 = 72.
    Post({IDM_WS_FLIP_HORIZONTAL});
    EXPECT_NEAR(mirror->firstPoint->x, 72.0f, 1e-3) << "x' = 2c - x";

    // The arrow keys pressed on the design view: a quarter foot each.
    const float x = mirror->firstPoint->x;
    // Posted and not sent, so the key passes through the message loop as a typed one does.
    PostMessageA(Surface(), WM_KEYDOWN, VK_LEFT, 0);
    PumpMessagesUntilIdle(20, 2000);
    EXPECT_NEAR(mirror->firstPoint->x, x - 18.0f, 1e-3);
    PostMessageA(Surface(), WM_KEYDOWN, VK_RIGHT, 0);
    PostMessageA(Surface(), WM_KEYDOWN, VK_RIGHT, 0);
    PumpMessagesUntilIdle(20, 2000);
    // One step left and two right leave the shape a single step of 18 units to the right of x.
    EXPECT_NEAR(mirror->firstPoint->x, x + 18.0f, 1e-3);
}

TEST_F(WorkshopRunTest, SmoothLockAndHideDetectionActOnTheSelection) {
    PlanObject* square = AddSquare(0.0f, 0.0f, 12.0f, false);
    square->kind = kShapeRectangle;
    Post({IDM_WS_SELECT_ALL, IDM_WS_SMOOTH});
    // Smoothing turns the rectangle into a closed path, and its points receive curve handles.
    EXPECT_EQ(square->kind, kShapeClosedPath);
    EXPECT_NE(square->firstPoint->curveB[0], 0.0f);

    Post({IDM_WS_LOCK, IDM_WS_CLEAR});
    EXPECT_EQ(CurrentDocument->CurrentLayer->firstShape, square) << "a locked shape is not deleted";
    // The lock is taken off first, so that hidden detection alone accounts for Select All passing
    // the square over.
    Post({IDM_WS_UNLOCK, IDM_WS_HIDE_DETECTION, IDM_WS_SELECT_ALL});
    EXPECT_FALSE(HasSelectedPointDeep(square));
}

TEST_F(WorkshopRunTest, TheSolidDialogsRevolveAndExtrudeTheSelection) {
    DesignSettings* s = CurrentDocument->Settings;
    s->drawingPlane = kFrontPlane;
    PlanObject* revolved = AddSquare(0.0f, 0.0f, 12.0f, true);
    {
        DialogScript dialogs;
        // The first list types into the fields, the second names the buttons to press before the
        // dialog is accepted.
        dialogs.Fill({{IDC_WS_REVOLVE_ANGLE, "360"}, {IDC_WS_REVOLVE_RADIUS, "1"}}, {IDC_WS_REVOLVE_DEGREES});
        Post({IDM_WS_REVOLVE});
        ASSERT_EQ(dialogs.Opened().size(), 1u);
        EXPECT_EQ(dialogs.Opened()[0], "Revolve");
    }
    // The square starts with a single row of points and the full turn brings it to 17.
    EXPECT_EQ(revolved->pointRows, 17);
    EXPECT_EQ(s->drawingPlane, kFrontPlane) << "the plane of the turn is restored";
    // Deselects the revolved shape point by point, because Extrude acts on the whole selection and
    // should find only the next square there.
    for (PathPoint* p = revolved->firstPoint; p; p = p->next) {
        p->selected = 0;
    }

    PlanObject* extruded = AddSquare(40.0f, 0.0f, 12.0f, true);
    {
        MessageBoxScript boxes;
        boxes.AnswerAllWith(IDOK);
        DialogScript dialogs;
        // A negative count is refused with the same message as 0. Each attempt shows one box, and
        // the shape keeps its single row.
        for (const char* count : {"0", "-2"}) {
            dialogs.Fill({{IDC_WS_EXTRUDE_SEGMENTS, count}, {IDC_WS_EXTRUDE_SPACING, "1"}});
            Post({IDM_WS_EXTRUDE});
        }
        ASSERT_EQ(boxes.Shown().size(), 2u);
        EXPECT_EQ(boxes.Shown()[0].text, "Please re-enter the values (values must not be 0).");
    }
    EXPECT_EQ(extruded->pointRows, 1);
    {
        DialogScript dialogs;
        dialogs.Fill({{IDC_WS_EXTRUDE_SEGMENTS, "3"}, {IDC_WS_EXTRUDE_SPACING, "1"}});
        Post({IDM_WS_EXTRUDE});
    }
    // Three segments need four rows: the original one and one more for each segment.
    EXPECT_EQ(extruded->pointRows, 4);
    EXPECT_EQ(extruded->smooth, 1);
}

TEST_F(WorkshopRunTest, DuplicatePropertiesRotateAndCurveTensionWorkThroughTheirDialogs) {
    DesignSettings* s = CurrentDocument->Settings;
    s->drawingPlane = kFloorPlane;
    PlanObject* square = AddSquare(0.0f, 0.0f, 12.0f, false);
    {
        MessageBoxScript boxes;
        boxes.AnswerAllWith(IDOK);
        // Nothing has been selected yet, so the command stops at a message box and opens no
        // dialog.
        Post({IDM_WS_ROTATE});
        ASSERT_EQ(boxes.Shown().size(), 1u) << "no dialog without a selection";
        EXPECT_EQ(boxes.Shown()[0].text, "Nothing is selected.  Please select an object before choosing this option.");
    }

    // Two copies 2 ft across and 1 ft up the screen (z decreasing) each, typed as feet-inches.
    {
        DialogScript dialogs;
        dialogs.Fill(
            {{IDC_WS_DUPLICATE_HORIZONTAL, "2-0"}, {IDC_WS_DUPLICATE_VERTICAL, "1-0"}, {IDC_WS_DUPLICATE_COUNT, "2"}});
        Post({IDM_WS_SELECT_ALL, IDM_WS_DUPLICATE_PROPERTIES});
        ASSERT_EQ(dialogs.Shown().size(), 1u);
        // Shown holds the text each field had before the script typed into it, in the order of the
        // Fill list, so index 2 is the repetition count.
        EXPECT_EQ(dialogs.Shown()[0][2].second, "1") << "one repetition at first";
    }
    ASSERT_NE(square->next, nullptr);
    ASSERT_NE(square->next->next, nullptr);
    EXPECT_NEAR(square->next->firstPoint->x, 144.0f, 1e-3);
    EXPECT_NEAR(square->next->firstPoint->z, -72.0f, 1e-3);
    // The offset builds up from copy to copy: 2 ft is 144 units, so the second copy lies at 288,
    // and at -144 in depth.
    EXPECT_NEAR(square->next->next->firstPoint->x, 288.0f, 1e-3);
    EXPECT_NEAR(square->next->next->firstPoint->z, -144.0f, 1e-3);
    char caption[80];
    UndoMenuText(caption, sizeof caption);
    EXPECT_STREQ(caption, "&Undo Duplicate\tCtrl+Z");

    // A quarter turn about the selection's centre (the last copy alone, 288..300 by -144..-132).
    PlanObject* last = square->next->next;
    // Both copies are selected after the command. Dropping the first one keeps it out of the
    // rotation and moves the centre to the last copy's own middle.
    SelectShape(square->next, kDeselect, false);
    {
        DialogScript dialogs;
        dialogs.Fill({{IDC_WS_ROTATE_ANGLE, "90"}}, {IDC_WS_ROTATE_DEGREES});
        Post({IDM_WS_ROTATE});
    }
    // About the centre 294, -138 the corner at 288, -144 lies 6 left and 6 back. The quarter turn
    // brings it to 288, -132; a turn the other way would end at 300, -144, so the direction is
    // checked too.
    EXPECT_NEAR(last->firstPoint->x, 288.0f, 1e-3);
    EXPECT_NEAR(last->firstPoint->z, -132.0f, 1e-3);
    UndoMenuText(caption, sizeof caption);
    EXPECT_STREQ(caption, "&Undo Rotate\tCtrl+Z");

    // A tension out of range keeps the design's; OK smooths, Straighten unsmooths.
    {
        DialogScript dialogs;
        // The three fills are used by the three openings in turn: 51 is refused, 50 is the highest
        // value tried and is taken, and the last dialog is closed with Straighten instead of OK.
        dialogs.Fill({{IDC_WS_TENSION_VALUE, "51"}});
        dialogs.Fill({{IDC_WS_TENSION_VALUE, "50"}});
        dialogs.Fill({}, {}, IDC_WS_TENSION_STRAIGHTEN);
        Post({IDM_WS_CURVE_TENSION});
        // The refused 51 leaves the tension at 8, but the selection is smoothed with it all the
        // same.
        EXPECT_EQ(s->curveTension, 8);
        EXPECT_NE(last->firstPoint->curveB[0] + last->firstPoint->curveB[2], 0.0f) << "smoothed";
        Post({IDM_WS_CURVE_TENSION});
        EXPECT_EQ(s->curveTension, 50);
        Post({IDM_WS_CURVE_TENSION});
        EXPECT_EQ(dialogs.Opened().size(), 3u);
    }
    EXPECT_EQ(last->firstPoint->curveB[0], 0.0f) << "straightened";
    EXPECT_EQ(last->firstPoint->curveB[2], 0.0f);
}

TEST_F(WorkshopRunTest, TheMoveToLayerMenuNamesTheLayersAndMovesTheSelection) {
    Document* doc = CurrentDocument;
    Layer* second = AppendLayer("Second");
    EXPECT_EQ(CreateMoveToLayerMenu(), nullptr) << "no menu without a selection";
    PlanObject* square = AddSquare(0.0f, 0.0f, 12.0f, true);
    HMENU menu = CreateMoveToLayerMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(GetMenuItemCount(menu), 2);
    char name[64];
    // Item ids follow the layer order from IDM_WS_ACTIVE_LAYER_FIRST, so the second layer is found
    // at + 1. The same id is what the move below takes.
    GetMenuStringA(menu, IDM_WS_ACTIVE_LAYER_FIRST + 1, name, sizeof name, MF_BYCOMMAND);
    EXPECT_STREQ(name, "Second");
    // The check mark stands at the layer that is current, here the first, as AppendLayer did not
    // change it.
    EXPECT_EQ(GetMenuState(menu, IDM_WS_ACTIVE_LAYER_FIRST, MF_BYCOMMAND) & MF_CHECKED, static_cast<UINT>(MF_CHECKED));
    EXPECT_EQ(GetMenuState(menu, IDM_WS_ACTIVE_LAYER_FIRST + 1, MF_BYCOMMAND) & MF_CHECKED, 0u);
    // The menu belongs to the caller and is attached to no window, so it has to be destroyed here.
    DestroyMenu(menu);

    EXPECT_TRUE(MoveSelectionToChosenLayer(IDM_WS_ACTIVE_LAYER_FIRST + 1));
    EXPECT_EQ(doc->FirstLayer->firstShape, nullptr);
    // The same shape is linked into the other layer, not a copy of it, so pointers to it stay
    // valid. It ends up deselected.
    EXPECT_EQ(second->firstShape, square);
    EXPECT_FALSE(HasSelectedPointDeep(square));
    char caption[80];
    UndoMenuText(caption, sizeof caption);
    EXPECT_STREQ(caption, "&Undo Move To Layer\tCtrl+Z");
}

TEST_F(WorkshopRunTest, SkewShearsTheSelectionUnlessBothValuesAre0) {
    DesignSettings* s = CurrentDocument->Settings;
    s->drawingPlane = kFloorPlane;
    PlanObject* square = AddSquare(0.0f, 0.0f, 144.0f, false);
    {
        MessageBoxScript boxes;
        boxes.AnswerAllWith(IDOK);
        // The return value separates the two outcomes: 0 when no dialog could open, 1 when it was
        // accepted, even if the values then change nothing.
        EXPECT_EQ(RunSkewDialog(frame_), 0);
        ASSERT_EQ(boxes.Shown().size(), 1u) << "no dialog without a selection";
    }
    SelectShape(square, kSelect, false);
    // Lists x and z of each corner in turn, so even indexes are x and odd ones z. The four corners
    // give 8 values, with the first corner's x at 0 and the last one's at 6.
    auto corners = [square] {
        std::vector<float> xz;
        for (PathPoint* p = square->firstPoint; p; p = p->next) {
            xz.push_back(p->x);
            xz.push_back(p->z);
        }
        return xz;
    };
    const std::vector<float> before = corners();
    char caption[80];
    UndoMenuText(caption, sizeof caption);
    // Copied to a string because the buffer is filled again after the dialog, and the two captions
    // must be compared.
    const std::string undoBefore = caption;
    {
        DialogScript dialogs;
        dialogs.Fill({{IDC_WS_SKEW_HORIZONTAL, "0"}, {IDC_WS_SKEW_VERTICAL, "0"}});
        EXPECT_EQ(RunSkewDialog(frame_), 1);
        ASSERT_EQ(dialogs.Opened().size(), 1u);
        EXPECT_EQ(dialogs.Opened()[0], "Skew");
    }
    EXPECT_EQ(corners(), before) << "a skew of 0 and 0 changes nothing";
    UndoMenuText(caption, sizeof caption);
    EXPECT_EQ(caption, undoBefore) << "and stores no undo step";

    // One foot across (feet and inches): the back edge moves a foot right, the front edge a foot
    // left, the centre stays.
    {
        DialogScript dialogs;
        dialogs.Fill({{IDC_WS_SKEW_HORIZONTAL, "1-0"}, {IDC_WS_SKEW_VERTICAL, "0"}});
        EXPECT_EQ(RunSkewDialog(frame_), 1);
        EXPECT_EQ(dialogs.Shown()[0][0].second.substr(0, 1), "0") << "the last values are shown again";
    }
    const std::vector<float> after = corners();
    ASSERT_EQ(after.size(), 8u);
    // The square is 144 deep, so its edges lie 72 from the centre. There the shift equals the
    // typed foot, 72 units, with opposite signs at back and front.
    EXPECT_NEAR(after[0] - before[0], 72.0f, 1e-2) << "the back edge";
    EXPECT_NEAR(after[6] - before[6], -72.0f, 1e-2) << "the front edge";
    for (size_t i = 1; i < after.size(); i += 2) {
        EXPECT_NEAR(after[i], before[i], 1e-3) << "the depths stay";
    }
    UndoMenuText(caption, sizeof caption);
    EXPECT_STREQ(caption, "&Undo Skew\tCtrl+Z");
}

TEST_F(WorkshopRunTest, TranslucencyStartsFromTheLoneSelectedShapeAndWritesEverySelectedOne) {
    PlanObject* first = AddSquare(0.0f, 0.0f, 12.0f, true);
    PlanObject* second = AddSquare(40.0f, 0.0f, 12.0f, true);
    first->translucency = 128;
    second->translucency = 100;
    {
        // Two shapes share no value: the bar starts at none (opaque), and OK writes opaque to both.
        DialogScript dialogs;
        // The script leaves the bar where the dialog put it, so the value written by OK is the
        // dialog's own starting value.
        dialogs.Fill({{IDC_WS_TRANSLUCENCY_PERCENT, ""}});
        Post({IDM_WS_TRANSLUCENCY});
        ASSERT_EQ(dialogs.Shown().size(), 1u);
        EXPECT_EQ(dialogs.Shown()[0][0].second, "0%");
    }
    EXPECT_EQ(first->translucency, 255);
    EXPECT_EQ(second->translucency, 255);
    char caption[80];
    UndoMenuText(caption, sizeof caption);
    EXPECT_STREQ(caption, "&Undo Object Translucency\tCtrl+Z");

    // With one shape left in the selection the dialog can start from that shape's value. The
    // opacity is set to 128 again because the first OK made it 255.
    SelectShape(second, kDeselect, false);
    first->translucency = 128;
    EXPECT_EQ(SelectionOpacity(), 128);
    {
        DialogScript dialogs;
        dialogs.Fill({{IDC_WS_TRANSLUCENCY_PERCENT, ""}});
        Post({IDM_WS_TRANSLUCENCY});
        ASSERT_EQ(dialogs.Shown().size(), 1u);
        EXPECT_EQ(dialogs.Shown()[0][0].second, "49%") << "255 - 128 of 255, truncated";
    }
    // 49% worked back would give an opacity of about 130. Getting 128 shows that the value is not
    // rebuilt from the rounded percentage.
    EXPECT_EQ(first->translucency, 128) << "the unmoved bar writes the same opacity back";
    // The second shape is no longer selected and keeps the 255 from the first round.
    EXPECT_EQ(second->translucency, 255);
}

TEST_F(WorkshopRunTest, RevolveRefusesAnglesBeyondAFullTurnAndRadiiBeyond1000Units) {
    CurrentDocument->Settings->drawingPlane = kFrontPlane;
    CurrentDocument->Settings->displayPrecision = kPrecisionTwoDecimals; // lengths typed in decimal feet
    PlanObject* square = AddSquare(0.0f, 0.0f, 12.0f, true);
    const char* const kAngleRefused =
        "Please re-enter the Revolve Angle (value must be between -360 and +360 degrees, -6.28 and +6.28 radians).";
    const char* const kRadiusRefused = "Please re-enter the Revolve Radius (value must be between -1000 and +1000 units).";
    struct Case {
        const char* angle;
        int unit;
        const char* radius;
        const char* refusal; // null: taken
    } const cases[] = {
        {"361", IDC_WS_REVOLVE_DEGREES, "1", kAngleRefused},
        {"-361", IDC_WS_REVOLVE_DEGREES, "1", kAngleRefused},
        {"6.3", IDC_WS_REVOLVE_RADIANS, "1", kAngleRefused},
        {"300", IDC_WS_REVOLVE_DEGREES, "1001", kRadiusRefused},
        {"300", IDC_WS_REVOLVE_DEGREES, "-1001", kRadiusRefused},
        {"360", IDC_WS_REVOLVE_DEGREES, "1", nullptr},
    };
    for (const Case& c : cases) {
        // Both scripts are new for each row, so the counts of boxes and of dialogs left open start
        // from nothing.
        MessageBoxScript boxes;
        boxes.AnswerAllWith(IDOK);
        DialogScript dialogs;
        dialogs.Fill({{IDC_WS_REVOLVE_ANGLE, c.angle}, {IDC_WS_REVOLVE_RADIUS, c.radius}}, {c.unit});
        Post({IDM_WS_REVOLVE});
        // A refusal leaves the dialog open for another try, and an accepted value closes it.
        EXPECT_EQ(dialogs.StayedOpen(), c.refusal ? 1 : 0) << c.angle << " " << c.radius;
        if (c.refusal) {
            ASSERT_EQ(boxes.Shown().size(), 1u) << c.angle << " " << c.radius;
            EXPECT_EQ(boxes.Shown()[0].text, c.refusal);
            EXPECT_EQ(square->pointRows, 1) << "a refused revolution leaves the shape alone";
        } else {
            EXPECT_TRUE(boxes.Shown().empty());
            EXPECT_GT(square->pointRows, 1);
        }
    }
}

} // namespace workshop_test
