// The accessory panel on a real panel: what it shows of an accessory, typed sizes and wall offsets
// within their ranges going to every selected accessory and to the tool's next accessory, the
// translucency slider, the flips and the AutoSize button.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "building/openings/accessory_settings.h"
#include "building/panels/panel_ids.h"
#include "core/app/app_state.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/needs/needs_panels.h"
#include "core/records/document.h"
#include "core/records/opening_record.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "panel_fixture.h"

namespace {

// Hangs accessories on a wall, opens the property panel over them and drives it as a user would,
// then compares the records, the tool's settings and the undo steps with what is expected.
// Accessory creates and selects in one go, so the panel that Show opens afterwards covers the
// accessories made before it. Typing, clicks and scrolls then reach both the selected records and
// the global g_AccessorySettings. Those settings outlive a test, which is why set-up and tear-down
// both reset them. Records hold their sizes converted by P, whereas the settings and the wall
// offset hold the number as typed.
class AccessoryPanelTest : public PanelTest {
protected:
    void SetUp() override {
        // The base set-up runs first so that s_ is taken from the document this test works on.
        PanelTest::SetUp();
        g_AccessorySettings = AccessorySettings{};
        s_ = g_App.currentDocument->settings;
    }
    void TearDown() override {
        PanelTest::TearDown();
        g_AccessorySettings = AccessorySettings{};
    }

    // Converts by the document's own settings, so expected values follow its units instead of a
    // fixed factor. It needs s_, so it can be called only after SetUp.
    float P(float inches) const { return PlanUnitsToDisplay(inches, s_, false); }

    // A 20 x 30 inch accessory at 60 inches, 2 inches off its wall, on a 240-inch wall's section,
    // centred `offset` inches along it; selected.
    PlanObject* Accessory(PlanObject* wall, float offset, float translucency = 0) {
        PlanObject* accessory = Hang(wall, ObjectKind::Accessory, ObjectKind::Accessory, 0, P(offset), P(20), 3);
        OpeningRecord* r = RecordOf(accessory);
        r->ownerKind = ObjectKind::Accessory;
        r->height = P(30);
        r->elevation = P(60);
        // Not passed through P like the sizes above: the panel shows this field as Length(2)
        // straight from the record.
        r->swingOrOffset = 2;
        r->optionB = 1;
        accessory->Params[kAccessoryTranslucencyParam] = translucency;
        // Adds to the selection instead of replacing it, so two calls leave both accessories
        // selected.
        SelectAll(accessory);
        return accessory;
    }
    PlanObject* WallOf(float length) { return Wall(false, {{0, 0}, {P(length), 0}}); }

    void Show() {
        UpdatePropertyPanel(1);
        ASSERT_NE(nullptr, Panel());
        ASSERT_EQ(ObjectKind::Accessory, PanelKindShown());
    }
    void Click(int id) { SendDlgItemMessageA(Panel(), id, BM_CLICK, 0, 0); }
    // Sends the panel the message a scroll bar sends its parent, with the request in the low word
    // and the position in the high word. The position matters only for the thumb requests; the
    // line and page requests step from the present value.
    void Scroll(int request, int position = 0) {
        SendMessageA(Panel(), WM_VSCROLL, MAKEWPARAM(request, position),
                     (LPARAM)GetDlgItem(Panel(), IDC_ACCESSORY_TRANSLUCENCY));
    }
    static int SliderAt() { return GetScrollPos(GetDlgItem(Panel(), IDC_ACCESSORY_TRANSLUCENCY), SB_CTL); }

    DesignSettings* s_ = nullptr;
};

TEST_F(AccessoryPanelTest, AnAccessoryShowsItsSizesAndTranslucencyAndAFillDisarmsAutoSize) {
    Accessory(WallOf(240), 120, 51);
    // Armed before the panel opens, so the 0 expected below can only come from filling the panel.
    g_AccessorySettings.autoSize = 1;
    Show();
    EXPECT_EQ(Length(20), Text(Panel(), IDC_ACCESSORY_WIDTH));
    EXPECT_EQ(Length(30), Text(Panel(), IDC_ACCESSORY_HEIGHT));
    EXPECT_EQ(Length(60), Text(Panel(), IDC_ACCESSORY_ELEVATION));
    EXPECT_EQ(Length(2), Text(Panel(), IDC_ACCESSORY_WALL_OFFSET)) << "kept as typed";
    // The slider runs upside down: its position is 255 less the translucency. Here 51 puts it at
    // 204, and 51 / 255 gives the 20% shown beside it.
    EXPECT_EQ(255 - 51, SliderAt());
    EXPECT_EQ("20%", Text(Panel(), IDC_ACCESSORY_PERCENT));
    EXPECT_EQ(0, g_AccessorySettings.autoSize);
    EXPECT_EQ(BST_UNCHECKED, IsDlgButtonChecked(Panel(), IDC_ACCESSORY_AUTOSIZE));
}

TEST_F(AccessoryPanelTest, TypedValuesWithinTheirRangesGoToEverySelectedAccessoryAndTheTool) {
    PlanObject* wall = WallOf(240);
    PlanObject* a = Accessory(wall, 60);
    PlanObject* b = Accessory(wall, 180);
    Show();
    RecordUndoSteps();
    // Each field has its refused row before its taken row, so the refusal is checked against the
    // value Accessory gave. The rows also mark the limits: an elevation of 0 is taken, but a wall
    // offset of 0 is not.
    const struct {
        int field;
        const char* text;
        bool taken;
        // A pointer to member lets the one loop read whichever record field the row edits.
        float OpeningRecord::*value;
        float stored;  // in the record when taken
        const char* caption;
    } entries[] = {
        {IDC_ACCESSORY_WIDTH, "0.01\t", false, &OpeningRecord::width, 0, ""},
        {IDC_ACCESSORY_WIDTH, "24\t", true, &OpeningRecord::width, P(24), "Accessory Width"},
        {IDC_ACCESSORY_HEIGHT, "10000\t", false, &OpeningRecord::height, 0, ""},
        {IDC_ACCESSORY_HEIGHT, "36\t", true, &OpeningRecord::height, P(36), "Accessory Height"},
        {IDC_ACCESSORY_ELEVATION, "-1\t", false, &OpeningRecord::elevation, 0, ""},
        {IDC_ACCESSORY_ELEVATION, "0\t", true, &OpeningRecord::elevation, 0, "Accessory Elevation"},
        {IDC_ACCESSORY_WALL_OFFSET, "0\t", false, &OpeningRecord::swingOrOffset, 0, ""},
        {IDC_ACCESSORY_WALL_OFFSET, "3\t", true, &OpeningRecord::swingOrOffset, 3, "Accessory Wall Offset"},
    };
    for (const auto& e : entries) {
        // Both accessories start with equal values and change together, so the value of the first
        // stands for both.
        const float before = RecordOf(a)->*e.value;
        const int steps = UndoSteps();
        Type(e.field, e.text);
        for (PlanObject* accessory : {a, b}) {
            EXPECT_EQ(e.taken ? e.stored : before, RecordOf(accessory)->*e.value) << e.text;
        }
        // One entry makes one undo step however many accessories it changes, and a refused entry
        // makes none.
        EXPECT_EQ(steps + (e.taken ? 1 : 0), UndoSteps()) << e.text;
        if (e.taken) {
            EXPECT_EQ(e.caption, LastUndoCaption());
        } else {
            // The record's size is divided by P(1) to get back to inches: a refused height of
            // 10000 must show 30 again. The wall offset is stored unconverted, so its 2 is used
            // directly.
            EXPECT_EQ(Length(e.field == IDC_ACCESSORY_WALL_OFFSET ? 2 : before / P(1)), Text(Panel(), e.field))
                << e.text << " is refused and the field shows its value again";
        }
    }
    // The settings keep plain inches, 24, where the records above hold P(24).
    EXPECT_EQ(24.0f, g_AccessorySettings.width) << "the next accessory's size";
    EXPECT_EQ(36.0f, g_AccessorySettings.height);
    EXPECT_EQ(0.0f, g_AccessorySettings.elevation);
}

TEST_F(AccessoryPanelTest, AWidthTypedForTheToolAloneIsTheNextAccessorysWidthAndAStep) {
    PlanObject* accessory = Accessory(WallOf(240), 120);
    // Accessory selected it, so it is deselected here; the tool chosen on the next line is then
    // the only reason for the panel to appear.
    SelectAll(accessory, false);
    g_App.currentToolId = kAccessoryTool;
    Show();
    RecordUndoSteps();
    Type(IDC_ACCESSORY_WIDTH, "18\t");
    EXPECT_EQ(18.0f, g_AccessorySettings.width);
    EXPECT_EQ(P(20), RecordOf(accessory)->width) << "not selected";
    EXPECT_EQ("Accessory Width", LastUndoCaption());
}

TEST_F(AccessoryPanelTest, TheSliderStepsTheTranslucencyOfTheSelectedAccessoriesWithOneStepEach) {
    PlanObject* wall = WallOf(240);
    PlanObject* a = Accessory(wall, 60);
    PlanObject* b = Accessory(wall, 180);
    Show();
    EXPECT_EQ(255, SliderAt()) << "opaque at the bottom";
    EXPECT_EQ("0%", Text(Panel(), IDC_ACCESSORY_PERCENT));
    RecordUndoSteps();
    // The rows build on each other, so their order matters. A line or a page moves by 1, and a
    // step at either end changes nothing yet still stores an undo step (4 to 5 at 0, 6 to 7 at
    // 255). Dragging and the end of a scroll are ignored; only the released thumb counts, and
    // position 128 gives 255 - 128 = 127. The percentage is cut off, not rounded: 127 / 255 is
    // 49.8 and shows as 49%.
    const struct {
        int request, position;
        int32_t translucency;
        int steps;  // undo steps stored so far
        const char* percent;
    } moves[] = {
        {SB_LINEUP, 0, 1, 1, "0%"},          {SB_PAGEUP, 0, 2, 2, "0%"},
        {SB_LINEDOWN, 0, 1, 3, "0%"},        {SB_PAGEDOWN, 0, 0, 4, "0%"},
        {SB_LINEDOWN, 0, 0, 5, "0%"},        {SB_THUMBTRACK, 10, 0, 5, "0%"},
        {SB_THUMBPOSITION, 0, 255, 6, "100%"}, {SB_LINEUP, 0, 255, 7, "100%"},
        {SB_THUMBPOSITION, 128, 127, 8, "49%"}, {SB_ENDSCROLL, 0, 127, 8, "49%"},
    };
    for (const auto& m : moves) {
        Scroll(m.request, m.position);
        EXPECT_EQ(m.translucency, g_AccessorySettings.translucency) << m.request;
        EXPECT_EQ(255 - m.translucency, SliderAt()) << m.request;
        EXPECT_EQ(m.percent, Text(Panel(), IDC_ACCESSORY_PERCENT)) << m.request;
        for (PlanObject* accessory : {a, b}) {
            // Settings and record must agree after each move, though one holds an integer and the
            // other a float.
            EXPECT_EQ((float)m.translucency, accessory->Params[kAccessoryTranslucencyParam]) << m.request;
        }
        EXPECT_EQ(m.steps, UndoSteps()) << m.request;
    }
    EXPECT_EQ("Accessory Transparency", LastUndoCaption());

    // Nothing selected: only the slider's value moves.
    SelectAll(a, false);
    SelectAll(b, false);
    // One line up takes the settings from 127 to 128, while the records stay at 127 and the undo
    // count at 8.
    Scroll(SB_LINEUP);
    EXPECT_EQ(128, g_AccessorySettings.translucency);
    EXPECT_EQ(127.0f, a->Params[kAccessoryTranslucencyParam]);
    EXPECT_EQ(8, UndoSteps());
}

TEST_F(AccessoryPanelTest, TwoAccessoriesShowTheLastOnesTranslucencyAndTheSliderStepsOnFromIt) {
    PlanObject* wall = WallOf(240);
    Accessory(wall, 60, 10);
    PlanObject* b = Accessory(wall, 180, 200);
    Show();
    EXPECT_EQ(255 - 200, SliderAt());
    // The step starts from the 200 that filling the panel took from the last accessory, so it
    // gives 201; a step from a fresh setting would not.
    Scroll(SB_LINEUP);
    EXPECT_EQ(201.0f, b->Params[kAccessoryTranslucencyParam]);
}

TEST_F(AccessoryPanelTest, FlipsToggleEverySelectedAccessoryAndAutoSizeArmsTheNextClick) {
    PlanObject* wall = WallOf(240);
    PlanObject* a = Accessory(wall, 60);
    PlanObject* b = Accessory(wall, 180);
    // The two start out opposite, which shows that the button inverts each accessory's own flip
    // and does not set one common value.
    RecordOf(b)->flip = 1;
    Show();
    RecordUndoSteps();
    Click(IDC_ACCESSORY_FLIP_ACROSS);
    EXPECT_EQ(1, RecordOf(a)->flip);
    EXPECT_EQ(0, RecordOf(b)->flip);
    EXPECT_EQ("Flip Accessory Horizontally", LastUndoCaption());
    Click(IDC_ACCESSORY_FLIP_UPRIGHT);
    EXPECT_EQ(1, RecordOf(a)->optionA);
    EXPECT_EQ(1, RecordOf(b)->optionA);
    EXPECT_EQ("Flip Accessory Vertically", LastUndoCaption());

    Click(IDC_ACCESSORY_AUTOSIZE);
    EXPECT_EQ(1, g_AccessorySettings.autoSize);
    Click(IDC_ACCESSORY_AUTOSIZE);
    EXPECT_EQ(0, g_AccessorySettings.autoSize) << "unchecked again";
}

} // namespace
