// The deck panels: which panel each deck, deck step and Deck tool shows, the limits of their
// fields, what the check boxes and buttons change on the selected sides, points and steps, the
// undo steps they store, and the Deck tools' drawing methods.
#include <gtest/gtest.h>

#include <cstdlib>

#include <string>
#include <vector>

#include "building/panels/panel_ids.h"
#include "building/panels/property_panel.h"
#include "core/app/app_state.h"
#include "core/app/deck_drawing.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/needs/needs_panels.h"
#include "core/needs/needs_roofs.h"
#include "core/records/document.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "core/win32/message_box.h"
#include "core/win32/popup_menus.h"
#include "io/undo_ring.h"
#include "panel_fixture.h"

namespace {

// The hooks are plain functions with no access to the fixture, so what they record is kept at file
// scope and SetUp empties the messages before each test.
std::vector<std::string> g_messages;
int RecordMessage(HWND, const char* text, const char*, UINT) {
    g_messages.push_back(text);
    return IDOK;
}

// The items of the last menu opened, and whether each showed its picture.
int16_t g_menuChoice = 0;
std::vector<int> g_menuItems;
bool g_menuAllPictures = false;
// Stands in for the user at an open menu: it notes the items and returns g_menuChoice as the
// chosen command, with 0 meaning the menu was closed. Items with id 0, the separators, are left
// out. The picture flag starts true and one item without a bitmap clears it, so an empty menu also
// leaves it true; the tests check the items as well.
int ChooseFromMenu(HMENU menu, UINT, int, int, HWND) {
    g_menuItems.clear();
    g_menuAllPictures = true;
    for (int i = 0; i < GetMenuItemCount(menu); i++) {
        const UINT id = GetMenuItemID(menu, i);
        if (id != 0) {
            g_menuItems.push_back((int)id);
            MENUITEMINFOA info = {sizeof info, MIIM_FTYPE};
            GetMenuItemInfoA(menu, (UINT)i, TRUE, &info);
            g_menuAllPictures = g_menuAllPictures && (info.fType & MFT_BITMAP) != 0;
        }
    }
    return g_menuChoice;
}

// Both hooks and the resource module are global, so SetUp keeps the previous ones and TearDown
// puts them back before the base class tears down. Without that, later tests would run with this
// fixture's message box and menu functions.
class DeckPanelTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        previousBox_ = SetMessageBoxHook(RecordMessage);
        previousMenu_ = SetPopupMenuHook(ChooseFromMenu);
        previousResources_ = g_App.resourceModule;
        // The running test program becomes the source of resources such as the button and menu
        // pictures that the tests ask for.
        g_App.resourceModule = GetModuleHandleA(nullptr);
        g_messages.clear();
        DesignSettings* s = g_App.currentDocument->settings;
        // The tests rely on these numbers: panels opened from a tool show them, and a step added
        // by AddDeckStep is expected to come out 60 wide and 24 high with its handrails on.
        s->DeckHeight = 24.0f, s->DeckHandrailHeight = 36.0f, s->DeckBalusterSpacing = 6.0f;
        s->DeckHandrails = 1, s->DeckSkirting = 1, s->DeckOpenSteps = 0, s->MultigonSides = 6;
        s->DeckStepWidth = 60.0f, s->DeckStepHeight = 24.0f;
        s->DeckStepLeftHandrail = s->DeckStepRightHandrail = 1;
    }
    void TearDown() override {
        SetMessageBoxHook(previousBox_);
        SetPopupMenuHook(previousMenu_);
        g_App.resourceModule = previousResources_;
        // The drawing choices are global too, and the tool panel test changes the method and the
        // ways, so they are reset for whichever test follows.
        ResetDeckDrawing();
        PanelTest::TearDown();
    }
    static DesignSettings* S() {
        return g_App.currentDocument->settings;
    }
    // A closed, selected deck w by h plan units with its fields as a new deck has them: height
    // and handrail height `rail`, every side railed, skirted and posted.
    PlanObject* Deck(float w, float h, float rail = 36.0f) {
        PlanObject* deck = Outline(ObjectKind::Deck, true, {{0, 0, 0}, {w, 0, 0}, {w, 0, h}, {0, 0, h}});
        // Params[0] is the deck's height and Params[1] its baluster spacing, both as typed. The
        // handrail height is kept on each point instead, in SegmentParams[0].
        deck->Params[0] = 24.0f;
        deck->Params[1] = 6.0f;
        deck->Age = 1.0f;
        for (PathPoint* p = deck->FirstPoint; p; p = p->Next) {
            // A point stores the deck height converted and negated, so 24 in Params[0] goes with
            // -PlanUnitsToDisplay(24) here. The two have to agree, and the height field is
            // expected to update both.
            p->Height = -PlanUnitsToDisplay(24.0f, S(), false);
            // The flags on a point describe the side that starts there and the point's own post: 1
            // is the handrail, 4 the skirting and 32 the post.
            p->SegmentFlags = 1 | 4 | 32;
            p->SegmentParams[0] = rail;
        }
        SelectAll(deck);
        return deck;
    }
    // Empties the undo ring and stores one baseline state, so earlier steps are forgotten and
    // UndoSteps() starts again at 0. Call it once the objects are built and before the action
    // whose steps are to be counted.
    void RecordUndoSteps() {
        Document* doc = g_App.currentDocument;
        doc->undoOldest = doc->undoNewest = doc->undoCurrent = -1;
        g_App.userDataFolder = nullptr;
        g_App.undoDisabled = 0;
        g_App.undoSuspended = 0;
        g_App.undoLevels = 25;
        StoreUndoState(" ");
    }
    // The baseline is not counted: undoCurrent at 2 means one step since RecordUndoSteps(), and
    // anything below 1 gives 0 rather than a negative count.
    static int UndoSteps() {
        const Document* doc = g_App.currentDocument;
        return doc->undoCurrent < 1 ? 0 : doc->undoCurrent - 1;
    }
    static std::string LastUndoCaption() {
        const Document* doc = g_App.currentDocument;
        // With one step stored undoCurrent is 2, so its caption is read from undoLabels[0]; the
        // index trails by two. An empty string is returned when there is no step, which keeps the
        // index from going below zero.
        return UndoSteps() < 1 ? std::string() : std::string(doc->undoLabels[doc->undoCurrent - 2]);
    }
    // Steps are children of their deck, mixed with whatever other children it has, so they are
    // picked out by kind. The pointers still belong to the deck.
    static std::vector<PlanObject*> Steps(PlanObject* deck) {
        std::vector<PlanObject*> steps;
        for (PlanObject* child = deck->FirstChild; child; child = child->Next) {
            if (child->Kind == ObjectKind::DeckStep) {
                steps.push_back(child);
            }
        }
        return steps;
    }

    MessageBoxHook previousBox_ = nullptr;
    PopupMenuHook previousMenu_ = nullptr;
    HMODULE previousResources_ = nullptr;
};

TEST_F(DeckPanelTest, DecksStepsAndEachDeckToolShowTheirOwnControls) {
    struct Case {
        int16_t tool;          // 0: a selected deck
        int shownKind;
        std::vector<int> present, absent, hidden;
    };
    const std::vector<int> handrailFields = {IDC_DECK_HANDRAIL_GROUP, IDC_DECK_HANDRAIL_HEIGHT,
                                             IDC_DECK_BALUSTER_SPACING};
    const Case cases[] = {
        {0, ObjectKind::Deck, {IDC_DECK_INSERT_STEPS, IDC_DECK_POST, IDC_DECK_HANDRAILS, IDC_REFLECTIVITY},
         {IDC_DECK_METHOD, IDC_DECK_SIDES}, {IDC_DECK_AREA}},
        {kDeckTool, kDeckTool, {IDC_DECK_METHOD, IDC_DECK_SIDES, IDC_DECK_HANDRAIL_HEIGHT},
         {IDC_DECK_HANDRAILS, IDC_DECK_INSERT_STEPS, IDC_DECK_POST}, {IDC_DECK_SUB_METHOD}},
        {kDeckWithoutRailingTool, kDeckWithoutRailingTool, {IDC_DECK_METHOD}, {IDC_DECK_HANDRAILS},
         handrailFields},
        // The wall-trace panel: only height, skirting and "Include" remain in sight.
        {kDeckWallTraceTool, kDeckWallTraceTool, {IDC_DECK_HANDRAILS, IDC_DECK_SKIRTING, IDC_DECK_HEIGHT},
         {IDC_DECK_METHOD, IDC_DECK_INSERT_STEPS}, handrailFields},
        {kCustomDeckWallTraceTool, kCustomDeckWallTraceTool, {IDC_DECK_HANDRAILS}, {IDC_DECK_METHOD},
         handrailFields},
    };
    PlanObject* deck = Deck(240, 120);
    for (const Case& c : cases) {
        // One deck serves all the cases. It is selected for the case with tool 0 and deselected
        // for the others, so that a tool's panel is not confused with a selection's.
        SelectAll(deck, c.tool == 0);
        if (c.tool == 0) {
            ShowSelection();
        } else {
            ChooseTool(c.tool);
        }
        ASSERT_NE(nullptr, Panel()) << c.tool;
        EXPECT_EQ(c.shownKind, PanelKindShown()) << c.tool;
        // The three lists ask different things: present controls must be visible, absent ones must
        // not exist in the dialog at all, and hidden ones just must not be visible.
        for (int id : c.present) {
            EXPECT_TRUE(Visible(id)) << c.tool << " " << id;
        }
        for (int id : c.absent) {
            EXPECT_EQ(nullptr, GetDlgItem(Panel(), id)) << c.tool << " " << id;
        }
        for (int id : c.hidden) {
            EXPECT_FALSE(Visible(id)) << c.tool << " " << id;
        }
    }
    // These two checks read the panel left by the last case, the custom wall-trace tool, whose
    // values come from the defaults given in SetUp.
    EXPECT_TRUE(Checked(IDC_DECK_HANDRAILS)) << "the trace panel shows the default it sets";
    EXPECT_EQ(Length(24.0f), Text(Panel(), IDC_DECK_HEIGHT));

    // A deck step selected on its own shows the steps' panel with its record's values.
    AddDeckStep(deck, deck->FirstPoint, deck->FirstPoint->Next);
    SelectAll(deck, false);
    // at() makes the test fail with an exception if no step was added, where an index would read
    // past the end of an empty list.
    PlanObject* step = Steps(deck).at(0);
    SelectAll(step);
    ShowSelection();
    ASSERT_EQ(ObjectKind::DeckStep, PanelKindShown());
    EXPECT_EQ(Length(60.0f), Text(Panel(), IDC_DECK_STEP_WIDTH));
    EXPECT_EQ(Length(24.0f), Text(Panel(), IDC_DECK_STEP_HEIGHT));
    EXPECT_TRUE(Checked(IDC_DECK_STEP_LEFT));
}

// Each case starts from the values the case before left, so a refusal is compared with a copy
// taken just before the commit and not with the starting numbers. The pairs close in on the
// limits: a spacing of 72.5 is taken but 73 is not, and a height of 9999 is taken but 10000 and 0
// are not.
TEST_F(DeckPanelTest, FieldsOutsideTheirLimitsAreRefusedAndTakenValuesReachEveryPoint) {
    struct Case {
        int id;
        const char* text;
        bool taken;
    };
    const Case cases[] = {
        {IDC_DECK_BALUSTER_SPACING, "73", false}, {IDC_DECK_BALUSTER_SPACING, "0.01", false},
        {IDC_DECK_BALUSTER_SPACING, "72.5", true}, {IDC_DECK_HEIGHT, "10000", false},
        {IDC_DECK_HEIGHT, "0", false},            {IDC_DECK_HEIGHT, "9999", true},
        {IDC_DECK_HANDRAIL_HEIGHT, "10000", false}, {IDC_DECK_HANDRAIL_HEIGHT, "40", true},
    };
    PlanObject* deck = Deck(240, 120);
    for (const Case& c : cases) {
        ShowSelection();
        const DesignSettings before = *S();
        const float height = deck->Params[0], spacing = deck->Params[1];
        Commit(c.id, c.text);
        if (!c.taken) {
            EXPECT_EQ(height, deck->Params[0]) << c.id << " " << c.text;
            EXPECT_EQ(spacing, deck->Params[1]) << c.id << " " << c.text;
            EXPECT_EQ(before.DeckHeight, S()->DeckHeight) << c.text;
            EXPECT_EQ(before.DeckBalusterSpacing, S()->DeckBalusterSpacing) << c.text;
            continue;
        }
        // The typed number is expected unchanged in the deck's parameters and the defaults. Only
        // the points' Height is converted and negated, so 9999 is looked for there as
        // -PlanUnitsToDisplay(9999).
        const float v = (float)atof(c.text);
        if (c.id == IDC_DECK_HEIGHT) {
            EXPECT_FLOAT_EQ(v, deck->Params[0]);
            EXPECT_FLOAT_EQ(v, S()->DeckHeight);
            for (PathPoint* p = deck->FirstPoint; p; p = p->Next) {
                EXPECT_FLOAT_EQ(-PlanUnitsToDisplay(v, S(), false), p->Height);
            }
        } else if (c.id == IDC_DECK_BALUSTER_SPACING) {
            EXPECT_FLOAT_EQ(v, deck->Params[1]);
            EXPECT_FLOAT_EQ(v, S()->DeckBalusterSpacing);
        } else {
            for (PathPoint* p = deck->FirstPoint; p; p = p->Next) {
                EXPECT_FLOAT_EQ(v, p->SegmentParams[0]);
            }
            EXPECT_FLOAT_EQ(v, S()->DeckHandrailHeight);
        }
    }
}

TEST_F(DeckPanelTest, SelectionsShowSharedValuesAndBoxesActOnSelectedSidesOnly) {
    PlanObject* a = Deck(240, 120, 36.0f);
    PlanObject* b = Deck(120, 120, 42.0f);
    b->Reflectivity = 30.0f;
    ShowSelection();
    EXPECT_EQ("", Text(Panel(), IDC_DECK_HANDRAIL_HEIGHT)) << "handrail heights differ";
    EXPECT_EQ(Length(24.0f), Text(Panel(), IDC_DECK_HEIGHT));
    EXPECT_EQ("", Text(Panel(), IDC_REFLECTIVITY_VALUE)) << "reflectivities differ";
    EXPECT_EQ(0, GetScrollPos(GetDlgItem(Panel(), IDC_REFLECTIVITY), SB_CTL));
    // A line right gives every selected deck 1, without an undo step.
    RecordUndoSteps();
    // Sent the way a scroll bar control reports to its parent, with the bar's handle in lParam.
    // The bar stands at 0 because the reflectivities differ, so one line right makes 1, and that
    // replaces the second deck's 30 as well.
    SendMessageA(Panel(), WM_HSCROLL, SB_LINERIGHT, (LPARAM)GetDlgItem(Panel(), IDC_REFLECTIVITY));
    EXPECT_EQ(1.0f, a->Reflectivity);
    EXPECT_EQ(1.0f, b->Reflectivity);
    EXPECT_EQ("1", Text(Panel(), IDC_REFLECTIVITY_VALUE));
    EXPECT_EQ(0, UndoSteps());

    // "Include" on decks whose sides are not selected: no side changes and no step, but the
    // default is set and the handrail fields follow the box.
    for (PlanObject* deck : {a, b}) {
        SelectAll(deck, false);
        // A side counts as selected when both its ends are, so one selected point per deck gives
        // the post box something to act on and the side boxes nothing.
        deck->FirstPoint->Selected = 1;  // a point, no side
    }
    ShowSelection();
    Click(IDC_DECK_HANDRAILS);
    // The box is read after the click instead of assuming its state, because the default and the
    // enabled field only have to agree with it, whichever way it went.
    const bool on = Checked(IDC_DECK_HANDRAILS);
    EXPECT_EQ(on ? 1 : 0, S()->DeckHandrails);
    EXPECT_EQ(on, Enabled(IDC_DECK_HANDRAIL_HEIGHT));
    for (PathPoint* p = a->FirstPoint; p; p = p->Next) {
        EXPECT_EQ(1, p->SegmentFlags & 1);
    }
    EXPECT_EQ(0, UndoSteps());
    // "Skirting" stores its step even when no side changed.
    Click(IDC_DECK_SKIRTING);
    EXPECT_EQ("Deck Skirting", LastUndoCaption());
    // "Post" clears the post of the selected point only.
    ASSERT_TRUE(Checked(IDC_DECK_POST));
    // The first point is still the selected one, so its bit 32 goes, and its neighbour keeps the
    // bit to show that the post belongs to a single point.
    Click(IDC_DECK_POST);
    EXPECT_EQ(0, a->FirstPoint->SegmentFlags & 32);
    EXPECT_EQ(32, a->FirstPoint->Next->SegmentFlags & 32);
    EXPECT_EQ("Deck Post", LastUndoCaption());

    // The closing side of the first deck, (last point, first point), selected: Include off
    // clears the rail of its first point, the last one, only.
    SelectAll(b, false);
    // The deck has four points, so this is the fourth. The first point is still selected from
    // above, and together they select the side that closes the outline.
    PathPoint* last = a->FirstPoint->Next->Next->Next;
    last->Selected = 1;
    ShowSelection();
    // What is wanted is a click that turns the box off. If the box shows off, an extra click turns
    // it on first, so the next one always goes from on to off.
    if (Checked(IDC_DECK_HANDRAILS) != true) {
        Click(IDC_DECK_HANDRAILS);
    }
    Click(IDC_DECK_HANDRAILS);
    EXPECT_EQ(0, last->SegmentFlags & 1);
    EXPECT_EQ(1, a->FirstPoint->SegmentFlags & 1);
    EXPECT_EQ("Deck Handrails", LastUndoCaption());
}

TEST_F(DeckPanelTest, InsertNewPutsAStepOnEverySelectedSideAndStopsAtACurvedOne) {
    PlanObject* a = Deck(240, 120);
    PlanObject* b = Deck(240, 120);
    // The second deck's third point bends the side it ends: a step goes on its first side, then
    // the insertion stops with the message, and nothing of a later side or deck is touched.
    PathPoint* third = b->FirstPoint->Next->Next;
    third->ControlB[0] = 12.0f;
    PlanObject* c = Deck(120, 120);
    ShowSelection();
    RecordUndoSteps();
    Click(IDC_DECK_INSERT_STEPS);
    // The selected decks are taken in the order they were made: four sides of the first get a
    // step, the second gets one before its bent side stops the run, and the third gets none. The
    // steps already placed stay and share one undo step.
    EXPECT_EQ(4u, Steps(a).size());
    EXPECT_EQ(1u, Steps(b).size());
    EXPECT_EQ(0u, Steps(c).size());
    ASSERT_EQ(1u, g_messages.size());
    EXPECT_EQ("Steps cannot be inserted into curved deck segments.", g_messages[0]);
    EXPECT_EQ("Insert Deck Steps", LastUndoCaption());
    EXPECT_EQ(1, UndoSteps());

    // "Adjust..." refuses sides that carry a step.
    ShowSelection();
    Click(IDC_CURVE_ADJUST);
    // The messages are not cleared in between, so the count goes from 1 to 2 and the new text is
    // at index 1.
    ASSERT_EQ(2u, g_messages.size());
    EXPECT_EQ("One or more segments containing a selected point has a step.  "
              "Segments containing steps cannot be curved.",
              g_messages[1]);
}

TEST_F(DeckPanelTest, TheDeckToolPanelChoosesMethodsWaysAndTheMultigonsSides) {
    // Set before the tool is chosen, because the panel takes its controls' state from the method
    // when it is built. The number of sides can be edited for the multigon alone.
    g_DeckDrawing.method = kMultigonTool;
    ChooseTool(kDeckTool);
    EXPECT_TRUE(Enabled(IDC_DECK_SIDES));
    EXPECT_EQ("6", Text(Panel(), IDC_DECK_SIDES));
    EXPECT_FALSE(Visible(IDC_DECK_SUB_METHOD));
    EXPECT_TRUE(Visible(IDC_DECK_SUB_METHOD_FRAME));
    const struct {
        const char* text;
        int16_t sides;
    } sides[] = {{"2", 6}, {"101", 6}, {"3", 3}, {"100", 100}};
    // The refused 2 and 101 come first, while the default is still 6, so an unchanged 6 shows the
    // refusal. Then 3 and 100 are taken, which makes both limits inclusive.
    for (const auto& c : sides) {
        Commit(IDC_DECK_SIDES, c.text);
        EXPECT_EQ(c.sides, S()->MultigonSides) << c.text;
    }
    EXPECT_NE(nullptr, (HANDLE)SendDlgItemMessageA(Panel(), IDC_DECK_METHOD, BM_GETIMAGE, IMAGE_BITMAP, 0))
        << "the multigon's picture";

    // The method menu lists the five methods in their order; the rectangle chosen shows its way.
    g_menuChoice = kRectangleTool;
    Click(IDC_DECK_METHOD);
    EXPECT_EQ((std::vector<int>{kRectangleTool, kCircleTool, kCircularArcTool, kPolygonTool, kMultigonTool}),
              g_menuItems);
    EXPECT_TRUE(g_menuAllPictures);
    EXPECT_EQ(kRectangleTool, g_DeckDrawing.method);
    EXPECT_FALSE(Enabled(IDC_DECK_SIDES));
    EXPECT_TRUE(Visible(IDC_DECK_SUB_METHOD));
    EXPECT_FALSE(Visible(IDC_DECK_SUB_METHOD_FRAME));

    // Each way sets the two choices it stands for.
    const struct {
        // A way is stored as itself and as two flags: shape is 1 for a square or circle and 0 for
        // a rectangle or oval, and centre is 1 when drawing starts from the centre. For example,
        // kDeckSquareFromCorner gives square 1 and rectangleFromCentre 0.
        int16_t method, way;
        uint8_t shape, centre;
    } ways[] = {
        {kRectangleTool, kDeckSquareFromCentre, 1, 1}, {kRectangleTool, kDeckRectangleFromCentre, 0, 1},
        {kRectangleTool, kDeckSquareFromCorner, 1, 0}, {kCircleTool, kDeckCircleFromCorner, 1, 0},
        {kCircleTool, kDeckOvalFromCentre, 0, 1},
    };
    for (const auto& c : ways) {
        g_DeckDrawing.method = c.method;
        // Choosing the tool again rebuilds the panel for the method just set, so the button opens
        // that method's four ways.
        ChooseTool(kDeckTool);
        g_menuChoice = c.way;
        Click(IDC_DECK_SUB_METHOD);
        EXPECT_EQ(4u, g_menuItems.size()) << c.way;
        EXPECT_TRUE(g_menuAllPictures) << c.way;
        const bool rect = c.method == kRectangleTool;
        // Rectangles and ovals keep separate choices, so the method decides which set of fields
        // the result is read from.
        EXPECT_EQ(c.way, rect ? g_DeckDrawing.rectangleWay : g_DeckDrawing.ovalWay);
        EXPECT_EQ(c.shape, rect ? g_DeckDrawing.square : g_DeckDrawing.circle) << c.way;
        EXPECT_EQ(c.centre, rect ? g_DeckDrawing.rectangleFromCentre : g_DeckDrawing.ovalFromCentre) << c.way;
    }
    // A menu closed without a choice changes nothing.
    g_menuChoice = 0;
    Click(IDC_DECK_METHOD);
    // The last row of the table left the circle as the method, and a closed menu has to keep it.
    EXPECT_EQ(kCircleTool, g_DeckDrawing.method);
}

TEST_F(DeckPanelTest, TheStepsPanelSizesEveryStepWithASelectedPoint) {
    PlanObject* deck = Deck(240, 240);
    AddDeckStep(deck, deck->FirstPoint, deck->FirstPoint->Next);
    AddDeckStep(deck, deck->FirstPoint->Next, deck->FirstPoint->Next->Next);
    SelectAll(deck, false);
    std::vector<PlanObject*> steps = Steps(deck);
    ASSERT_EQ(2u, steps.size());
    // Only the first step is selected, and the second serves as the one that must keep its width
    // and handrail.
    for (PlanObject* step : steps) {
        SelectAll(step, step == steps[0]);
    }
    ShowSelection();
    ASSERT_EQ(ObjectKind::DeckStep, PanelKindShown());
    RecordUndoSteps();
    Commit(IDC_DECK_STEP_WIDTH, "48");
    const auto* first = static_cast<const OpeningRecord*>(steps[0]->KindData);
    const auto* second = static_cast<const OpeningRecord*>(steps[1]->KindData);
    // The record holds the width converted and the default holds it as typed, so the same 48 is
    // checked in both forms. The unselected step keeps the 60 it was created with.
    EXPECT_FLOAT_EQ(PlanUnitsToDisplay(48.0f, S(), false), first->width);
    EXPECT_FLOAT_EQ(PlanUnitsToDisplay(60.0f, S(), false), second->width);
    EXPECT_FLOAT_EQ(48.0f, S()->DeckStepWidth);
    EXPECT_EQ("Step Width", LastUndoCaption());
    // Both steps begin with the right handrail on, so one click turns it off, in optionC of the
    // selected step and in the default for new steps.
    Click(IDC_DECK_STEP_RIGHT);
    EXPECT_EQ(0, first->optionC);
    EXPECT_EQ(1, second->optionC);
    EXPECT_EQ(0, S()->DeckStepRightHandrail);
    EXPECT_EQ("Right Handrails", LastUndoCaption());
}

} // namespace
