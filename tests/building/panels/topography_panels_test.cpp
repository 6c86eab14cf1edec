// The slope and topography panels: the slope's angle bounds and end elevation, the lines' edit
// level and building pads, and the topography tools' draw methods and variants.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "building/panels/panel_ids.h"
#include "building/panels/property_panel.h"
#include "core/app/app_state.h"
#include "core/edits/point_editing.h"
#include "core/edits/selection.h"
#include "core/ids/object_kinds.h"
#include "core/ids/object_subkinds.h"
#include "core/ids/tool_ids.h"
#include "core/needs/needs_panels.h"
#include "core/needs/needs_plan_view.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/win32/message_box.h"
#include "core/win32/popup_menus.h"
#include "panel_fixture.h"
#include "plan/tools/drafting/drawing_tools.h"
#include "plan/tools/drafting/shape_tools.h"

namespace {

// Drives the slope and topography panels through typed entries and clicks, then checks the plan
// objects, the document's defaults, the undo captions and the global drawing choices. Message
// boxes and popup menus go through hooks: RecordMessage stores each text in g_messages, and
// ChooseFromMenu stores the offered commands in g_menuItems and answers with g_menuChoice. A test
// therefore sets g_menuChoice before the click that opens the menu. Slope and Line build selected
// objects, and ShowSelection has to follow before the panel is read. The fixture puts the hooks
// and the shared drawing state back after a test, since they outlive the document.
std::vector<std::string> g_messages;
// Answers IDOK at once in place of a modal box, which would otherwise wait for a user and stall
// the run.
int RecordMessage(HWND, const char* text, const char*, UINT) {
    g_messages.push_back(text);
    return IDOK;
}

int16_t g_menuChoice = 0;
std::vector<int> g_menuItems;
// Clears the list first, so g_menuItems describes just the latest menu. The choice is returned
// whether or not the menu contains it, which is why the variant test also looks it up in the list.
int ChooseFromMenu(HMENU menu, UINT, int, int, HWND) {
    g_menuItems.clear();
    for (int i = 0; i < GetMenuItemCount(menu); i++) {
        const UINT id = GetMenuItemID(menu, i);
        // Separators have the id 0 and are left out, so tests can compare plain lists of commands.
        if (id != 0) {
            g_menuItems.push_back((int)id);
        }
    }
    return g_menuChoice;
}

class TopographyPanelTest : public PanelTest {
protected:
    // PanelTest::SetUp comes first because S() reaches the settings through g_App.currentDocument.
    // The defaults set at the end are the starting values that the tests expect to see kept after
    // a refused entry.
    void SetUp() override {
        PanelTest::SetUp();
        previousBox_ = SetMessageBoxHook(RecordMessage);
        previousMenu_ = SetPopupMenuHook(ChooseFromMenu);
        previousResources_ = g_App.resourceModule;
        // A null name gives the module of the running test program, so the panel's resources are
        // looked up there.
        g_App.resourceModule = GetModuleHandleA(nullptr);
        g_messages.clear();
        S()->TopoSlopeAngle = 5.0f;
        S()->TopoElevation = 0.0f;
        S()->MultigonSides = 6;
        S()->ObjectEditLevel = 0;
    }
    // The draw method, shape toggles and closed flags are globals. Left as a test set them, they
    // would change the method and variant the next test starts from, so they are reset before the
    // base class tears down.
    void TearDown() override {
        SetMessageBoxHook(previousBox_);
        SetPopupMenuHook(previousMenu_);
        g_App.resourceModule = previousResources_;
        SetTopographyDrawMethod(0);
        g_ShapeToggles.topography = {};
        g_DrawingMethods.topographyStraightClosed = g_DrawingMethods.topographyCurvedClosed = 1;
        PanelTest::TearDown();
    }
    static DesignSettings* S() {
        return g_App.currentDocument->settings;
    }
    // A selected slope from (0, 0) to (240, 0) plan units (ten feet), its points at the angle.
    PlanObject* Slope(float angle, float start, bool onePoint = false) {
        // One point leaves the slope without a segment, the case in which no end elevation can be
        // worked out.
        PlanObject* slope = onePoint ? Outline(ObjectKind::SlopeLot, false, {{0, 0, 0}})
                                     : Outline(ObjectKind::SlopeLot, false, {{0, 0, 0}, {240, 0, 0}});
        slope->Elevation = start;
        for (PathPoint* p = slope->FirstPoint; p; p = p->Next) {
            p->SegmentParams[0] = angle;
        }
        // Adds to the selection, so a test that builds several slopes deselects the old one itself
        // with SelectAll(slope, false).
        SelectAll(slope);
        return slope;
    }
    // A selected contour (or pad) with `points` points.
    PlanObject* Line(int points, int32_t subkind = 0) {
        // Only a count of 2 is told apart, giving an open line; any other count gives the closed
        // square of four corners.
        PlanObject* line = points == 2 ? Outline(ObjectKind::Topography, false, {{0, 0, 0}, {240, 0, 0}})
                                       : Outline(ObjectKind::Topography, true,
                                                 {{0, 0, 0}, {240, 0, 0}, {240, 0, 240}, {0, 0, 240}});
        line->Subkind = subkind;
        SelectAll(line);
        return line;
    }

private:
    // Whatever was installed before SetUp, kept so that TearDown can put it back.
    MessageBoxHook previousBox_ = nullptr;
    PopupMenuHook previousMenu_ = nullptr;
    HMODULE previousResources_ = nullptr;
};

TEST_F(TopographyPanelTest, TheDescentAngleIsTakenBetweenItsBoundsByEveryPointAndTheDefault) {
    struct Case {
        const char* text;
        bool taken;
        float degrees;
    };
    // 60.1 typed is the float just below 60.1, which the bound compares in double precision.
    const Case cases[] = {{"0.01", false, 0}, {"0.02", true, 0.02f}, {"60.09", true, 60.09f},
                          {"60.1", true, 60.1f}, {"60.2", false, 0}, {"-5", false, 0}};
    for (const Case& c : cases) {
        PlanObject* slope = Slope(10.0f, 0.0f);
        // The default starts at 5 and the slope at 10, so a refused entry shows that each kept its
        // own value and neither was copied from the other.
        S()->TopoSlopeAngle = 5.0f;
        ShowSelection();
        ASSERT_EQ(ObjectKind::SlopeLot, PanelKindShown());
        // Recording starts again for each case; a refused angle must then leave the caption empty,
        // as no undo step was made.
        RecordUndoSteps();
        Commit(IDC_TOPO_SLOPE_ANGLE, c.text);
        const float expected = c.taken ? c.degrees : 10.0f;
        EXPECT_FLOAT_EQ(expected, slope->FirstPoint->SegmentParams[0]) << c.text;
        EXPECT_FLOAT_EQ(expected, slope->FirstPoint->Next->SegmentParams[0]) << c.text;
        EXPECT_FLOAT_EQ(c.taken ? c.degrees : 5.0f, S()->TopoSlopeAngle) << c.text;
        EXPECT_EQ(c.taken ? "Topo Slope Angle" : "", LastUndoCaption()) << c.text;
        // Without this the next case would have two slopes selected, the old one still holding the
        // last angle.
        SelectAll(slope, false);
    }
}

TEST_F(TopographyPanelTest, ASlopeShowsItsEndElevationFromItsFirstSegment) {
    // Ten feet at 45 degrees drop ten feet.
    PlanObject* slope = Slope(45.0f, 24.0f);
    ShowSelection();
    EXPECT_EQ(Length(24.0f), Text(Panel(), IDC_TOPO_START_ELEVATION));
    // Plan lengths run at 24 units a foot but elevations at 12: the 240-unit run is ten feet,
    // which at 45 degrees drops 120. From 24 the end lies at -96.
    EXPECT_EQ(Length(24.0f - 120.0f), Text(Panel(), IDC_TOPO_END_ELEVATION));
    // A new start elevation moves the end with it.
    Commit(IDC_TOPO_START_ELEVATION, "10'");
    EXPECT_FLOAT_EQ(120.0f, slope->Elevation);
    EXPECT_FLOAT_EQ(120.0f, S()->TopoElevation);
    EXPECT_EQ(Length(0.0f), Text(Panel(), IDC_TOPO_END_ELEVATION));
    // 834 feet would be 10008 in elevation units. The entry is refused and the slope keeps the 120
    // of the entry before.
    Commit(IDC_TOPO_START_ELEVATION, "834'");
    EXPECT_FLOAT_EQ(120.0f, slope->Elevation);
    SelectAll(slope, false);
    // A slope of one point has no end.
    Slope(45.0f, 24.0f, true);
    ShowSelection();
    EXPECT_EQ("", Text(Panel(), IDC_TOPO_END_ELEVATION));
}

TEST_F(TopographyPanelTest, MultigonSidesAreTakenFromThreeToAHundred) {
    // The method is set before the tool is chosen, so the panel already opens with the sides field
    // enabled.
    SetTopographyDrawMethod(kMultigonTool);
    ChooseTool(kTopographyTool);
    ASSERT_EQ(kTopographyTool, PanelKindShown());
    EXPECT_EQ("6", Text(Panel(), IDC_TOPO_SIDES));
    EXPECT_TRUE(Enabled(IDC_TOPO_SIDES));
    struct Case {
        const char* text;
        int16_t sides;   // after the entry
    };
    // The entries build on one another: 2 leaves the starting 6, 3 and 100 are taken as the two
    // bounds, and 101 leaves the 100 just entered.
    for (const Case& c : {Case{"2", 6}, Case{"3", 3}, Case{"100", 100}, Case{"101", 100}}) {
        Commit(IDC_TOPO_SIDES, c.text);
        EXPECT_EQ(c.sides, S()->MultigonSides) << c.text;
    }
}

TEST_F(TopographyPanelTest, EachVariantSetsTheShapeChoicesTheToolsRead) {
    struct Case {
        int16_t method;
        int16_t variant;
        uint8_t square, rectangleFromCentre, round, ovalFromCentre, arcEven, straightClosed, curvedClosed;
    };
    // Shape and starting point are separate flags, so 11303 sets both square and
    // rectangleFromCentre, and 11313 both round and ovalFromCentre. Row order matters for the
    // closed flags, which carry over from row to row: 11331 clears straightClosed and 11330 has to
    // set it again for the arc rows after it to hold.
    const Case cases[] = {
        {kRectangleTool, 11300, 0, 0, 0, 0, 0, 1, 1}, {kRectangleTool, 11301, 0, 1, 0, 0, 0, 1, 1},
        {kRectangleTool, 11302, 1, 0, 0, 0, 0, 1, 1}, {kRectangleTool, 11303, 1, 1, 0, 0, 0, 1, 1},
        {kCircleTool, 11310, 0, 0, 0, 0, 0, 1, 1},    {kCircleTool, 11311, 0, 0, 0, 1, 0, 1, 1},
        {kCircleTool, 11312, 0, 0, 1, 0, 0, 1, 1},    {kCircleTool, 11313, 0, 0, 1, 1, 0, 1, 1},
        {kPolygonTool, 11331, 0, 0, 0, 0, 0, 0, 1},   {kPolygonTool, 11330, 0, 0, 0, 0, 0, 1, 1},
        {kArcTool, 11341, 0, 0, 0, 0, 1, 1, 1},       {kArcTool, 11340, 0, 0, 0, 0, 0, 1, 1},
        {kCurveTool, 11351, 0, 0, 0, 0, 0, 1, 0},     {kCurveTool, 11350, 0, 0, 0, 0, 0, 1, 1},
    };
    for (const Case& c : cases) {
        // Clears the toggles between rows, so a flag found set was set by this row's choice. The
        // closed flags are not part of this record.
        g_ShapeToggles.topography = {};
        SetTopographyDrawMethod(c.method);
        ChooseTool(kTopographyTool);
        ASSERT_TRUE(Visible(IDC_TOPO_VARIANT)) << c.variant;
        g_menuChoice = c.variant;
        Click(IDC_TOPO_VARIANT);
        const ShapeToggles& t = g_ShapeToggles.topography;
        const std::string where = std::to_string(c.variant);
        EXPECT_EQ(c.square, t.square) << where;
        EXPECT_EQ(c.rectangleFromCentre, t.rectangleFromCentre) << where;
        EXPECT_EQ(c.round, t.round) << where;
        EXPECT_EQ(c.ovalFromCentre, t.ovalFromCentre) << where;
        EXPECT_EQ(c.arcEven, t.arcEven) << where;
        EXPECT_EQ(c.straightClosed, g_DrawingMethods.topographyStraightClosed) << where;
        EXPECT_EQ(c.curvedClosed, g_DrawingMethods.topographyCurvedClosed) << where;
        // Reads the flags back into a command id, so the setting and the reading of a variant must
        // agree for every row.
        EXPECT_EQ(c.variant, TopographyDrawVariant()) << where;
        // The menu offered the method's variants, the chosen one among them.
        EXPECT_NE(g_menuItems.end(), std::find(g_menuItems.begin(), g_menuItems.end(), c.variant)) << where;
    }
}

TEST_F(TopographyPanelTest, TheMethodMenuOffersSevenMethodsAndArcsAndMultigonsHaveNoVariant) {
    ChooseTool(kTopographyTool);
    // No method has been chosen in this test yet, so this is the tool's starting method.
    EXPECT_EQ(kPolygonTool, TopographyDrawMethod());
    struct Case {
        int16_t method;
        bool variants;
    };
    // It is the circular arc that has no variants; kArcTool has two, 11340 and 11341.
    for (const Case& c : {Case{kCircularArcTool, false}, Case{kMultigonTool, false}, Case{kCurveTool, true},
                          Case{kRectangleTool, true}}) {
        g_menuChoice = c.method;
        Click(IDC_TOPO_METHOD);
        EXPECT_EQ((std::vector<int>{kRectangleTool, kCircleTool, kArcTool, kCircularArcTool, kPolygonTool, kCurveTool,
                                    kMultigonTool}),
                  g_menuItems);
        EXPECT_EQ(c.method, TopographyDrawMethod());
        EXPECT_EQ(c.variants, Visible(IDC_TOPO_VARIANT)) << c.method;
        // The frame takes the place of the variant button: exactly one of the two is visible for
        // each method tried.
        EXPECT_EQ(!c.variants, Visible(IDC_TOPO_VARIANT_FRAME)) << c.method;
        EXPECT_EQ(c.method == kMultigonTool, Enabled(IDC_TOPO_SIDES)) << c.method;
        EXPECT_NE(nullptr, (HANDLE)SendDlgItemMessageA(Panel(), IDC_TOPO_METHOD, BM_GETIMAGE, IMAGE_BITMAP, 0));
    }
}

TEST_F(TopographyPanelTest, ConvertingRefusesShortContoursWithOneMessageAndClosesPads) {
    PlanObject* shortA = Line(2);
    PlanObject* shortB = Line(2);
    PlanObject* four = Line(4);
    // Opened on purpose, so that the check after the click shows the conversion closing the
    // outline.
    four->Closed = 0;
    ShowSelection();
    ASSERT_EQ(ObjectKind::Topography, PanelKindShown());
    EXPECT_EQ("Convert To Build Pad", Text(Panel(), IDC_TOPO_CONVERT));
    RecordUndoSteps();
    // One click handles all three lines. The two short ones are refused with a single message
    // between them, and the refusal does not stop the four-point line from being converted.
    Click(IDC_TOPO_CONVERT);
    ASSERT_EQ(1u, g_messages.size());
    // A find result of 0 means the message begins with this text; what follows it is not checked.
    EXPECT_EQ(0u, g_messages[0].find("Topography Contours must have at least 3 points"));
    EXPECT_EQ(0, shortA->Subkind);
    EXPECT_EQ(0, shortB->Subkind);
    EXPECT_EQ(kSubkindBuildingPad, four->Subkind);
    EXPECT_EQ(1, four->Closed);
    EXPECT_EQ("Convert Topography", LastUndoCaption());
    EXPECT_TRUE(IsObjectSelected(four));

    // A pad with contours: neither the sharp slopes nor the conversion apply to all.
    ShowSelection();
    EXPECT_TRUE(Visible(IDC_TOPO_SHARP_SLOPES));
    // Sharp slopes apply to pads. With contours also selected the box stays in view, because a pad
    // is there, but cannot be used.
    EXPECT_FALSE(Enabled(IDC_TOPO_SHARP_SLOPES));
    EXPECT_FALSE(Enabled(IDC_TOPO_CONVERT));
    // The pad alone converts back.
    SelectAll(shortA, false);
    SelectAll(shortB, false);
    ShowSelection();
    EXPECT_EQ("Convert To Contour", Text(Panel(), IDC_TOPO_CONVERT));
    // A pad is kept closed, so the choice between open and closed is not offered for it.
    EXPECT_FALSE(Enabled(IDC_TOPO_CLOSED));
    Click(IDC_TOPO_SHARP_SLOPES);
    EXPECT_FLOAT_EQ(22.2f, four->Params[0]);
    // Emptied so that the next check speaks for the conversion back alone, not for the message of
    // the first one.
    g_messages.clear();
    Click(IDC_TOPO_CONVERT);
    EXPECT_TRUE(g_messages.empty());
    EXPECT_EQ(0, four->Subkind);
}

TEST_F(TopographyPanelTest, TheEditLevelDecidesWhetherALineIsEditedPointByPoint) {
    PlanObject* a = Line(4);
    PlanObject* b = Line(4);
    // One line edited by points and one as a whole: the selection has no common level, so neither
    // box is checked.
    SetPointEditFlag(b, 1);
    ShowSelection();
    EXPECT_FALSE(Checked(IDC_TOPO_EDIT_OBJECT));
    EXPECT_FALSE(Checked(IDC_TOPO_EDIT_POINTS));
    RecordUndoSteps();
    // The choice goes to both lines and becomes the default. The first line's flag is the one
    // checked, since it was the one that had to change.
    Click(IDC_TOPO_EDIT_POINTS);
    EXPECT_EQ(1, PointEditFlag(a));
    EXPECT_EQ(1, S()->ObjectEditLevel);
    EXPECT_TRUE(IsPointEditMode(kSelectObjectsTool, a));
    EXPECT_EQ("Object Edit Level", LastUndoCaption());
    Click(IDC_TOPO_EDIT_OBJECT);
    EXPECT_EQ(0, PointEditFlag(b));
    EXPECT_FALSE(IsPointEditMode(kSelectObjectsTool, b));
    // The lines stay selected as wholes.
    EXPECT_TRUE(IsObjectSelected(a));
    EXPECT_TRUE(IsObjectSelected(b));
    // Line(4) made the outline closed, so a Closed of 0 can only come from this click.
    Click(IDC_TOPO_OPEN);
    EXPECT_EQ(0, a->Closed);
    EXPECT_EQ("Object Open/Closed", LastUndoCaption());
}

} // namespace
