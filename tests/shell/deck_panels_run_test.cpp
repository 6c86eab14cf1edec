// Decks in the running program under real mouse input (xdotool): the Deck tools' panel, the Custom
// Deck Wall Trace chosen from its flyout with its own panel, its entry loop dragged off a wall and
// clicked round to a right click, the deck's panel reached by a click on the deck with its "Insert
// New" button pressed for the clicked side, the deck steps' panel, and the deck with its step saved
// and read back; a deck dragged out from a wall with Deck Wall Trace, taken whole by a marquee and
// given a step on each side by "Insert New". Each action is bounded by a time-out.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "building/panels/panel_ids.h"
#include "building/panels/property_panel.h"
#include "core/app/app_state.h"
#include "core/edits/selection.h"
#include "core/ids/command_ids.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/needs/needs_panels.h"
#include "core/needs/needs_plan_view.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "plan_run_test.h"
#include "shell/shell_windows.h"
#include "support/message_box_script.h"
#include "support/test_windows.h"
#include "tool_test_support.h"

namespace {

// The deck's steps, in the order they were added.
std::vector<const PlanObject*> StepsOf(const PlanObject* deck) {
    std::vector<const PlanObject*> steps;
    for (const PlanObject* child = deck ? deck->FirstChild : nullptr; child; child = child->Next) {
        if (child->Kind == ObjectKind::DeckStep) {
            steps.push_back(child);
        }
    }
    return steps;
}

class DeckPanelsRunTest : public PlanRunTest {
protected:
    void SetUp() override {
        PlanRunTest::SetUp();
        g_App.currentDocument->settings->PlanZoom = 1.0f;
    }
    static int PanelKind() {
        HWND panel = PropertyPanelWindow();
        return panel ? (int)GetWindowLongPtrA(panel, DWLP_USER) : 0;
    }
    // The button of the tool in the open flyout; null when it has none.
    static HWND FlyoutButton(int16_t tool) {
        for (HWND b = g_Windows.openFlyout ? GetWindow(g_Windows.openFlyout, GW_CHILD) : nullptr; b;
             b = GetWindow(b, GW_HWNDNEXT)) {
            const ::ToolButton* record = ToolButtonOf(b);
            if (record && record->toolId == tool) {
                return b;
            }
        }
        return nullptr;
    }
};

// The deck expected from the trace below: pressed on the wall at x 200, the wall's corner at
// (600, 200) clicked, then two points above the wall: four corners, the side along the wall with
// neither rail nor skirting.
void ExpectTracedDeck(const PlanObject* deck) {
    ASSERT_NE(nullptr, deck);
    const float corners[4][2] = {{200, 200}, {600, 200}, {600, 80}, {200, 80}};
    ASSERT_EQ(4, deck->PointCount);
    int i = 0;
    for (const PathPoint* p = deck->FirstPoint; p && i < 4; p = p->Next, i++) {
        EXPECT_NEAR(corners[i][0], p->X, 1.0f) << "corner " << i;
        EXPECT_NEAR(corners[i][1], p->Y, 1.0f) << "corner " << i;
    }
    EXPECT_EQ(0, deck->FirstPoint->SegmentFlags) << "the side along the wall";
}

// A step on the deck's far side (y 80), centred at x 400.
void ExpectStepOnFarSide(const PlanObject* step) {
    ASSERT_EQ(2, step->PointCount);
    const PathPoint* a = step->FirstPoint;
    const PathPoint* b = a->Next;
    EXPECT_NEAR(80.0f, a->Y, 0.5f);
    EXPECT_NEAR(80.0f, b->Y, 0.5f);
    EXPECT_NEAR(400.0f, (a->X + b->X) / 2, 0.5f);
}

TEST_F(DeckPanelsRunTest, ACustomWallTraceIsClickedOutAndTheDeckPanelInsertsItsSteps) {
    AddWall(false, {{120, 200}, {600, 200}, {600, 440}});
    Command(IDM_DESIGN_WORK_ON_PLAN_DECK);
    PumpMessagesUntilIdle();

    // The Deck tool's panel: the defaults and the drawing method's picture.
    ClickToolButton(kDeckTool);
    ASSERT_EQ(kDeckTool, PanelKind());
    HWND panel = PropertyPanelWindow();
    EXPECT_NE(nullptr, (HANDLE)SendDlgItemMessageA(panel, IDC_DECK_METHOD, BM_GETIMAGE, IMAGE_BITMAP, 0));
    SaveScreenshot(panel, "deck_tool_panel");

    // The Custom Deck Wall Trace from the Deck Wall Trace button's flyout, and its panel.
    HWND trace = ToolButton(kDeckWallTraceTool);
    ASSERT_NE(nullptr, trace);
    ASSERT_TRUE(Click(ScreenCentre(trace)));
    ASSERT_EQ(kDeckWallTraceTool, g_App.currentToolId);
    EXPECT_EQ(kDeckWallTraceTool, PanelKind());
    OpenToolFlyoutForButton(trace);
    PumpMessagesUntilIdle();
    HWND custom = FlyoutButton(kCustomDeckWallTraceTool);
    ASSERT_NE(nullptr, custom);
    ASSERT_TRUE(Click(ScreenCentre(custom)));
    ASSERT_EQ(kCustomDeckWallTraceTool, g_App.currentToolId);
    ASSERT_EQ(kCustomDeckWallTraceTool, PanelKind());
    panel = PropertyPanelWindow();
    EXPECT_EQ(BST_CHECKED, IsDlgButtonChecked(panel, IDC_DECK_HANDRAILS));
    SaveScreenshot(panel, "deck_trace_tool_panel");

    // Pressed on the wall, dragged along it towards its corner, released: the entry loop takes the
    // corner, two points above the wall and ends at a right click.
    {
        MessageBoxScript boxes;
        boxes.AnswerAllWith(IDOK);
        std::string clicks;
        for (POINT p : {Screen(600, 200), Screen(600, 80), Screen(200, 80)}) {
            clicks += " sleep 0.6 mousemove " + At(p) + " sleep 0.3 click 1";
        }
        const std::string drag = DragSteps(Screen(200, 200), Screen(300, 200));
        ASSERT_TRUE(RunXdotoolToTheEnd(drag + clicks + " sleep 0.6 click 3"));
        EXPECT_TRUE(boxes.Shown().empty()) << (boxes.Shown().empty() ? "" : boxes.Shown().back().text);
    }
    PlanObject* deck = const_cast<PlanObject*>(FirstOfKind(Floor(), ObjectKind::Deck));
    ExpectTracedDeck(deck);
    SaveScreenshot(view_, "deck_custom_wall_trace");

    // The new deck is left selected; cleared, a click on its far side selects that side and shows
    // the deck's panel; "Insert New" puts one step on the side, centred on it.
    Use(kSelectObjectsTool);
    SetSelectionOnFloors(g_App.currentDocument->firstLayer, kDeselectObjects, 1);
    UpdatePropertyPanel(1);
    RedrawDesignViews();
    PumpMessagesUntilIdle();
    ASSERT_TRUE(Click(Screen(400, 80)));
    EXPECT_TRUE(IsObjectSelected(deck));
    ASSERT_EQ(ObjectKind::Deck, PanelKind());
    panel = PropertyPanelWindow();
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(panel, IDC_DECK_AREA)));
    SaveScreenshot(panel, "deck_panel");
    {
        MessageBoxScript boxes;
        boxes.AnswerAllWith(IDOK);
        ASSERT_TRUE(Click(ScreenCentre(GetDlgItem(panel, IDC_DECK_INSERT_STEPS))));
        EXPECT_TRUE(boxes.Shown().empty()) << (boxes.Shown().empty() ? "" : boxes.Shown().back().text);
    }
    ASSERT_EQ(1u, StepsOf(deck).size());
    ExpectStepOnFarSide(StepsOf(deck)[0]);
    EXPECT_EQ("Insert Deck Steps", LastStepCaption());
    SaveScreenshot(view_, "deck_steps_inserted");

    // One step selected on its own shows the steps' panel.
    SetSelectionOnFloors(g_App.currentDocument->firstLayer, kDeselectObjects, 1);
    PlanObject* step = const_cast<PlanObject*>(StepsOf(deck).at(0));
    for (PathPoint* p = step->FirstPoint; p; p = p->Next) {
        p->Selected = 1;
    }
    UpdatePropertyPanel(1);
    PumpMessagesUntilIdle();
    ASSERT_EQ(ObjectKind::DeckStep, PanelKind());
    SaveScreenshot(PropertyPanelWindow(), "deck_stairs_panel");

    CheckSavedFloor("DeckTrace.QRO", [](const Layer* floor) {
        const PlanObject* saved = FirstOfKind(floor, ObjectKind::Deck);
        ExpectTracedDeck(saved);
        ASSERT_EQ(1u, StepsOf(saved).size());
        ExpectStepOnFarSide(StepsOf(saved)[0]);
    });
}

// Deck Wall Trace pressed on the middle of a straight wall at (400, 200) and dragged to
// (500, 300): a deck as wide as twice the drag across, as deep as the drag out, its side along the
// wall without rail or skirting.
void ExpectDraggedOutDeck(const PlanObject* deck) {
    ASSERT_NE(nullptr, deck);
    const float corners[4][2] = {{300, 300}, {300, 200}, {500, 200}, {500, 300}};
    const int32_t flags[4] = {37, 0, 5, 37};
    ASSERT_EQ(4, deck->PointCount);
    int i = 0;
    for (const PathPoint* p = deck->FirstPoint; p && i < 4; p = p->Next, i++) {
        EXPECT_NEAR(corners[i][0], p->X, 0.5f) << "corner " << i;
        EXPECT_NEAR(corners[i][1], p->Y, 0.5f) << "corner " << i;
        EXPECT_EQ(flags[i], p->SegmentFlags) << "corner " << i;
    }
}

// One step on each side of that deck, in the order of its sides: a side of 100 leaves 5 free, a
// side of 200 takes the default 60 inches (120 units); each lies on its side, centred on it.
void ExpectStepOnEachSide(const PlanObject* deck) {
    const std::vector<const PlanObject*> steps = StepsOf(deck);
    ASSERT_EQ(4u, steps.size());
    std::vector<const PathPoint*> corners;
    for (const PathPoint* p = deck->FirstPoint; p; p = p->Next) {
        corners.push_back(p);
    }
    ASSERT_EQ(4u, corners.size());
    const float widths[4] = {95, 120, 95, 120};
    for (size_t i = 0; i < 4; i++) {
        SCOPED_TRACE(testing::Message() << "side " << i);
        const PathPoint* a = corners[i];
        const PathPoint* b = corners[(i + 1) % 4];
        const PlanObject* step = steps[i];
        ASSERT_EQ(2, step->PointCount);
        const PathPoint* s = step->FirstPoint;
        const PathPoint* e = s->Next;
        const auto* record = static_cast<const OpeningRecord*>(step->KindData);
        ASSERT_NE(nullptr, record);
        EXPECT_NEAR(widths[i], record->width, 0.01f);
        EXPECT_NEAR(widths[i], std::hypot(e->X - s->X, e->Y - s->Y), 0.01f);
        EXPECT_NEAR((a->X + b->X) / 2, (s->X + e->X) / 2, 0.01f);
        EXPECT_NEAR((a->Y + b->Y) / 2, (s->Y + e->Y) / 2, 0.01f);
        // On the side: each end's cross product with the side is zero.
        for (const PathPoint* end : {s, e}) {
            EXPECT_NEAR(0.0f, (b->X - a->X) * (end->Y - a->Y) - (b->Y - a->Y) * (end->X - a->X), 0.5f);
        }
        EXPECT_NEAR(record->offset, record->offsetEnd, 0.01f);
    }
}

TEST_F(DeckPanelsRunTest, ADeckDraggedOutFromAWallTakesAStepCentredOnEachSideFromInsertNew) {
    AddWall(false, {{160, 200}, {640, 200}});
    Command(IDM_DESIGN_WORK_ON_PLAN_DECK);
    PumpMessagesUntilIdle();
    ClickToolButton(kDeckWallTraceTool);
    {
        MessageBoxScript boxes;
        boxes.AnswerAllWith(IDOK);
        ASSERT_TRUE(DragOncePressIsTaken(Screen(400, 200), Screen(500, 300)));
        EXPECT_TRUE(boxes.Shown().empty()) << (boxes.Shown().empty() ? "" : boxes.Shown().back().text);
    }
    PlanObject* deck = const_cast<PlanObject*>(FirstOfKind(Floor(), ObjectKind::Deck));
    ExpectDraggedOutDeck(deck);
    EXPECT_EQ(kSelectObjectsTool, g_App.currentToolId);

    // Nothing selected, then a marquee round the deck (the wall's ends lie outside it) takes the
    // whole deck: every side is selected and the deck's panel shows.
    SetSelectionOnFloors(g_App.currentDocument->firstLayer, kDeselectObjects, 1);
    UpdatePropertyPanel(1);
    RedrawDesignViews();
    PumpMessagesUntilIdle();
    ASSERT_TRUE(RunXdotoolToTheEnd(DragSteps(Screen(260, 340), Screen(540, 160))));
    ASSERT_TRUE(AllSelected(deck));
    EXPECT_FALSE(IsObjectSelected(Walls().at(0))) << "the marquee took the wall";
    ASSERT_EQ(ObjectKind::Deck, PanelKind());
    HWND panel = PropertyPanelWindow();
    {
        MessageBoxScript boxes;
        boxes.AnswerAllWith(IDOK);
        ASSERT_TRUE(Click(ScreenCentre(GetDlgItem(panel, IDC_DECK_INSERT_STEPS))));
        EXPECT_TRUE(boxes.Shown().empty()) << (boxes.Shown().empty() ? "" : boxes.Shown().back().text);
    }
    ExpectStepOnEachSide(deck);
    EXPECT_EQ("Insert Deck Steps", LastStepCaption());
    SaveScreenshot(view_, "deck_step_on_each_side");

    CheckSavedFloor("DeckSteps.QRO", [](const Layer* floor) {
        const PlanObject* saved = FirstOfKind(floor, ObjectKind::Deck);
        ExpectDraggedOutDeck(saved);
        ExpectStepOnEachSide(saved);
    });
}

} // namespace
