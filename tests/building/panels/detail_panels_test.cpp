// The detail shapes' panel and its Convert To menu, the shape tools' panels, the foundation beam
// and pier panels and the receptacle and switch tools' style panels, on real panels.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "building/panels/detail_panels.h"
#include "building/panels/panel_entries.h"
#include "building/panels/panel_ids.h"
#include "building/panels/property_panel.h"
#include "building/panels/symbol_style_panels.h"
#include "core/app/app_state.h"
#include "core/edits/point_editing.h"
#include "core/edits/selection.h"
#include "core/ids/command_ids.h"
#include "core/ids/object_kinds.h"
#include "core/ids/object_subkinds.h"
#include "core/ids/tool_ids.h"
#include "core/needs/needs_panels.h"
#include "core/needs/needs_plan_tools.h"
#include "core/needs/needs_plan_view.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/win32/popup_menus.h"
#include "panel_fixture.h"

namespace {

int g_menuChoice = 0;
// Separators are recorded as 0 here, so a test can check where they stand as well as which
// commands are listed.
std::vector<int> g_menuItems;
int ChooseFromMenu(HMENU menu, UINT, int, int, HWND) {
    g_menuItems.clear();
    for (int i = 0; i < GetMenuItemCount(menu); i++) {
        g_menuItems.push_back((int)GetMenuItemID(menu, i));
    }
    return g_menuChoice;
}

bool Offers(const std::vector<int32_t>& items, int32_t command) {
    return std::find(items.begin(), items.end(), command) != items.end();
}

// The popup menu hook and the resource module are global: SetUp replaces them and TearDown
// restores them before the base class tears down. The recorded choice and items are cleared as
// well, so a test that sets no choice behaves as if the menu had been closed.
class DetailPanelTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        previousMenu_ = SetPopupMenuHook(ChooseFromMenu);
        previousResources_ = g_App.resourceModule;
        g_App.resourceModule = GetModuleHandleA(nullptr);
        g_menuChoice = 0;
        g_menuItems.clear();
    }
    void TearDown() override {
        SetPopupMenuHook(previousMenu_);
        g_App.resourceModule = previousResources_;
        PanelTest::TearDown();
    }
    static DesignSettings* S() { return g_App.currentDocument->settings; }

    // A detail shape on the first floor; curved shapes carry a tangent on every point.
    PlanObject* Shape(int32_t subkind, bool closed, std::initializer_list<Point3> points, bool curved = false) {
        PlanObject* shape = Outline(ObjectKind::DetailObject, closed, points);
        shape->Subkind = subkind;
        // The loop runs only for curved shapes. One non-zero ControlB component on each point is
        // enough for the shape to count as curved.
        for (PathPoint* p = shape->FirstPoint; p && curved; p = p->Next) {
            p->ControlB[0] = 5.0f;
        }
        return shape;
    }
    PlanObject* Rectangle() {
        return Shape(kSubkindDetailRectangle, true, {{0, 0, 0}, {100, 0, 0}, {100, 0, 60}, {0, 0, 60}});
    }
    // Adds the shapes to whatever is already selected and clears nothing, so a test that moves on
    // to another kind has to deselect the first. A failed ASSERT ends this helper but not the test
    // that called it.
    void Show(std::initializer_list<PlanObject*> selected, int kind) {
        for (PlanObject* obj : selected) {
            SelectAll(obj);
        }
        ShowSelection();
        ASSERT_NE(nullptr, Panel());
        ASSERT_EQ(kind, PanelKindShown());
    }
    // Searches the floor afresh, so a test can see what a conversion left there without relying on
    // a pointer from before it.
    std::vector<PlanObject*> OfKind(int16_t kind) {
        std::vector<PlanObject*> found;
        for (PlanObject* obj = Floor(0)->FirstObject; obj; obj = obj->Next) {
            if (obj->Kind == kind) {
                found.push_back(obj);
            }
        }
        return found;
    }

    PopupMenuHook previousMenu_ = nullptr;
    HMODULE previousResources_ = nullptr;
};

// A command is offered only if it suits all the shapes together. A closed and an open polygon can
// both become a floor, but closing suits just one of them and opening the other, so neither is
// offered; the open polygon alone does get the closing command.
TEST_F(DetailPanelTest, ConvertToOffersWhatEverySelectedShapeAllows) {
    PlanObject* line = Shape(kSubkindDetailLine, false, {{0, 0, 0}, {100, 0, 0}});
    PlanObject* closedPolygon = Shape(kSubkindDetailPolygon, true, {{0, 0, 0}, {50, 0, 0}, {50, 0, 50}});
    PlanObject* openPolygon = Shape(kSubkindDetailPolygon, false, {{0, 0, 90}, {50, 0, 90}, {50, 0, 140}});
    PlanObject* circle =
        Shape(kSubkindDetailCircle, true, {{0, 0, 0}, {20, 0, 20}, {0, 0, 40}, {-20, 0, 20}}, true);
    const std::vector<int32_t> beamAndDuct = {IDM_CONVERT_TO_STIFFENER_BEAM, IDM_CONVERT_TO_POST_TENSION_STRAND,
                                              IDM_CONVERT_TO_FOUNDATION_SLOPE, IDM_CONVERT_TO_AIR_DUCT};
    const struct Case {
        const char* name;
        std::vector<const PlanObject*> shapes;
        std::vector<int32_t> offered, withheld;
    } cases[] = {
        {"a straight 2-point line", {line},
         {IDM_CONVERT_TO_STIFFENER_BEAM, IDM_CONVERT_TO_POST_TENSION_STRAND, IDM_CONVERT_TO_FOUNDATION_SLOPE,
          IDM_CONVERT_TO_AIR_DUCT, IDM_CONVERT_TO_SWITCH_CONNECTOR, IDM_CONVERT_TO_FENCE, IDM_CONVERT_TO_PATHWAY},
         {IDM_CONVERT_TO_FLOOR, IDM_CONVERT_TO_DECK_WITH_RAILING, IDM_CONVERT_TO_OPEN_POLYGON,
          IDM_CONVERT_TO_CLOSED_POLYGON, IDM_CONVERT_TO_FOUNDATION_PIER}},
        {"a closed and an open polygon", {closedPolygon, openPolygon},
         {IDM_CONVERT_TO_FLOOR, IDM_CONVERT_TO_DECK_WITH_RAILING, IDM_CONVERT_TO_FENCE},
         {IDM_CONVERT_TO_OPEN_POLYGON, IDM_CONVERT_TO_CLOSED_POLYGON, IDM_CONVERT_TO_SWITCH_CONNECTOR,
          IDM_CONVERT_TO_PATHWAY, IDM_CONVERT_TO_STIFFENER_BEAM}},
        {"an open polygon alone", {openPolygon},
         {IDM_CONVERT_TO_CLOSED_POLYGON, IDM_CONVERT_TO_SWITCH_CONNECTOR, IDM_CONVERT_TO_PATHWAY},
         {IDM_CONVERT_TO_OPEN_POLYGON}},
        {"a closed 4-point curved circle", {circle},
         {IDM_CONVERT_TO_FOUNDATION_PIER, IDM_CONVERT_TO_FLOOR, IDM_CONVERT_TO_OPEN_POLYGON},
         {IDM_CONVERT_TO_FENCE, IDM_CONVERT_TO_CLOSED_POLYGON, IDM_CONVERT_TO_STIFFENER_BEAM}},
    };
    // The item list is built directly from the shapes, with no panel and no selection involved, so
    // a case can combine them freely.
    for (const Case& c : cases) {
        const std::vector<int32_t> items = ConvertMenuItems(ConvertConditionsOf(c.shapes));
        for (int32_t command : c.offered) {
            EXPECT_TRUE(Offers(items, command)) << c.name << " offers " << ConvertMenuText(command);
        }
        for (int32_t command : c.withheld) {
            EXPECT_FALSE(Offers(items, command)) << c.name << " withholds " << ConvertMenuText(command);
        }
        // Every item has its text, and the menu neither starts nor ends with a separator nor
        // shows two in a row.
        ASSERT_FALSE(items.empty());
        EXPECT_NE(0, items.front());
        EXPECT_NE(0, items.back());
        // A 0 in the list is a separator. Reading the item after it relies on the last item not
        // being one, as expected just above.
        for (size_t i = 0; i < items.size(); i++) {
            if (items[i] != 0) {
                EXPECT_NE(nullptr, ConvertMenuText(items[i])) << items[i];
            } else {
                EXPECT_NE(0, items[i + 1]) << c.name << ": two separators at " << i;
            }
        }
    }
}

// The conversion stores its own undo step, so the panel must not store another: the count is 1
// after the whole click. The rectangle is gone from the floor as a detail shape afterwards, so the
// results are looked up by kind.
TEST_F(DetailPanelTest, ConvertToTurnsTheSelectedShapesWithoutAnUndoStepOfItsOwn) {
    RecordUndoSteps();
    PlanObject* rectangle = Rectangle();
    Show({rectangle}, ObjectKind::DetailObject);
    EXPECT_TRUE(Visible(IDC_DETAIL_CONVERT));
    EXPECT_NE(nullptr, (HANDLE)SendDlgItemMessageA(Panel(), IDC_DETAIL_CONVERT, BM_GETIMAGE, IMAGE_BITMAP, 0))
        << "the button shows its picture";
    g_menuChoice = IDM_CONVERT_TO_FLOOR;
    Click(IDC_DETAIL_CONVERT);
    EXPECT_TRUE(Offers(std::vector<int32_t>(g_menuItems.begin(), g_menuItems.end()), IDM_CONVERT_TO_FLOOR));
    const std::vector<PlanObject*> floors = OfKind(ObjectKind::Floor);
    ASSERT_EQ(1u, floors.size());
    EXPECT_EQ(4, floors[0]->PointCount);
    EXPECT_TRUE(OfKind(ObjectKind::DetailObject).empty());
    EXPECT_EQ(1, UndoSteps()) << "the conversion's own step only";
}

TEST_F(DetailPanelTest, AClosedMenuChangesNothing) {
    PlanObject* rectangle = Rectangle();
    Show({rectangle}, ObjectKind::DetailObject);
    g_menuChoice = 0;
    Click(IDC_DETAIL_CONVERT);
    EXPECT_FALSE(g_menuItems.empty());
    EXPECT_EQ(ObjectKind::DetailObject, rectangle->Kind);
}

// The level is a flag on the shape and also a default in the settings, and the click has to set
// both. The selection must survive it with every point selected, because the shape is to be ready
// for editing its points at once.
TEST_F(DetailPanelTest, TheEditLevelKeepsTheShapeSelectedAndMakesItsPointsEditable) {
    RecordUndoSteps();
    PlanObject* rectangle = Rectangle();
    Show({rectangle}, ObjectKind::DetailObject);
    EXPECT_TRUE(Checked(IDC_DETAIL_EDIT_OBJECT));
    EXPECT_FALSE(IsPointEditMode(kSelectObjectsTool, rectangle));
    Click(IDC_DETAIL_EDIT_POINTS);
    EXPECT_EQ(1, PointEditFlag(rectangle));
    EXPECT_EQ(1, S()->ObjectEditLevel);
    EXPECT_TRUE(IsObjectSelected(rectangle));
    EXPECT_TRUE(AllPointsSelected(rectangle));
    EXPECT_TRUE(IsPointEditMode(kSelectObjectsTool, rectangle));
    EXPECT_EQ("Object Edit Level", LastUndoCaption());

    // A second shape at the other level leaves neither button marked.
    PlanObject* other = Rectangle();
    // Set outright to 0, so that the two selected shapes are sure to differ whatever level a new
    // shape starts with. The first one is still selected and at level 1.
    SetPointEditFlag(other, 0);
    Show({rectangle, other}, ObjectKind::DetailObject);
    EXPECT_FALSE(Checked(IDC_DETAIL_EDIT_OBJECT));
    EXPECT_FALSE(Checked(IDC_DETAIL_EDIT_POINTS));
}

// The stored bit means the opposite of the box: bit 1 set is off and bit 1 clear is on. With the
// flags at 1 and 0 the shapes disagree, so the box starts unchecked.
TEST_F(DetailPanelTest, AutoDimKeepsTheOptionInvertedOnShapesAndTheDefault) {
    RecordUndoSteps();
    S()->ObjectAutoDimensions = 1;
    PlanObject* a = Rectangle();
    PlanObject* b = Rectangle();
    SetDetailShapeFlags(a, 1);
    SetDetailShapeFlags(b, 0);
    Show({a, b}, ObjectKind::DetailObject);
    EXPECT_FALSE(Checked(IDC_DETAIL_AUTO_DIM)) << "on for one shape only";
    // This click checks the box, which means on, so the bit is cleared on both shapes and in the
    // default. The next click unchecks it and sets the bit again.
    Click(IDC_DETAIL_AUTO_DIM);
    EXPECT_EQ(0, DetailShapeFlags(a) & 1);
    EXPECT_EQ(0, DetailShapeFlags(b) & 1);
    EXPECT_EQ(0, S()->ObjectAutoDimensions & 1);
    EXPECT_EQ("Object Auto-Dimensions", LastUndoCaption());
    Click(IDC_DETAIL_AUTO_DIM);
    EXPECT_EQ(1, DetailShapeFlags(a) & 1);
    EXPECT_EQ(1, S()->ObjectAutoDimensions & 1);
}

// The open line is selected along with the square but has no area to add. The total comes from the
// 24 by 24 square alone, which is one square foot, and its field stays hidden until the button is
// pressed.
TEST_F(DetailPanelTest, CalcAreaSumsTheClosedShapes) {
    PlanObject* square = Shape(kSubkindDetailRectangle, true, {{0, 0, 0}, {24, 0, 0}, {24, 0, 24}, {0, 0, 24}});
    PlanObject* line = Shape(kSubkindDetailLine, false, {{0, 0, 50}, {100, 0, 50}});
    Show({square, line}, ObjectKind::DetailObject);
    EXPECT_FALSE(Visible(IDC_DETAIL_AREA));
    Click(IDC_DETAIL_CALC_AREA);
    EXPECT_TRUE(Visible(IDC_DETAIL_AREA));
    // 24 plan units at the default scale are a foot.
    EXPECT_EQ("1 sq.ft.(\xB1)", Text(Panel(), IDC_DETAIL_AREA));
}

// The menu command and the stored drawing method are the same number, so 11303 chosen for the
// rectangle is read back as 11303. A choice of 0 marks the tools without a method button, whose
// menu steps are skipped.
TEST_F(DetailPanelTest, EachShapeToolShowsItsTemplateAndChoosesItsMethod) {
    const struct {
        int16_t tool;
        int16_t choice;
        bool method, sides, autoDim;
    } cases[] = {
        {kRectangleTool, 11303, true, false, true}, {kCircleTool, 11312, true, false, false},
        {kLineTool, 11321, true, false, true},      {kPolygonTool, 11331, true, false, true},
        {kArcTool, 11341, true, false, false},      {kCurveTool, 11351, true, false, false},
        {kCircularArcTool, 0, false, false, false}, {kMultigonTool, 0, false, true, true},
    };
    for (const auto& c : cases) {
        ChooseTool(c.tool);
        ASSERT_NE(nullptr, Panel()) << c.tool;
        EXPECT_EQ(c.tool, PanelKindShown());
        EXPECT_EQ(c.method, Visible(IDC_DETAIL_METHOD)) << c.tool;
        // The sides field is tested for existence, because the other tools' panels do not contain
        // it; the method and dimension controls are tested for visibility.
        EXPECT_EQ(c.sides, GetDlgItem(Panel(), IDC_DETAIL_SIDES) != nullptr) << c.tool;
        EXPECT_EQ(c.autoDim, Visible(IDC_DETAIL_AUTO_DIM)) << c.tool;
        if (c.choice == 0) {
            continue;
        }
        // The method stays with the tool after its panel is gone, so the first one is kept here
        // and put back at the end of the round. It also has to appear among the menu's items.
        const int16_t first = ShapeDrawMethod(c.tool);
        g_menuChoice = c.choice;
        Click(IDC_DETAIL_METHOD);
        EXPECT_EQ(c.choice, ShapeDrawMethod(c.tool)) << c.tool;
        EXPECT_NE(std::find(g_menuItems.begin(), g_menuItems.end(), first), g_menuItems.end());
        SetShapeDrawMethod(c.tool, first);
    }
}

TEST_F(DetailPanelTest, TheMultigonToolTakesThreeToAHundredSides) {
    S()->MultigonSides = 6;
    ChooseTool(kMultigonTool);
    EXPECT_EQ("6", Text(Panel(), IDC_DETAIL_SIDES));
    // Both refused values lie one step outside the range, and the default must still be 6 after
    // each. The upper limit itself, 100, is then accepted.
    for (const char* refused : {"2", "101"}) {
        Commit(IDC_DETAIL_SIDES, refused);
        EXPECT_EQ(6, S()->MultigonSides) << refused;
    }
    Commit(IDC_DETAIL_SIDES, "100");
    EXPECT_EQ(100, S()->MultigonSides);
}

// The same two fields serve both kinds but reach different parameters: on a beam the first goes to
// Params[3] and the second to Params[2], on a pier they go to Params[0] and Params[1]. The beam's
// width stops between 50.5 and 51, and for the pier 999 is taken while 1000 is not.
TEST_F(DetailPanelTest, BeamsAndPiersTakeSizesInsideTheirRanges) {
    RecordUndoSteps();
    PlanObject* beam = Outline(ObjectKind::StiffenerBeam, false, {{0, 0, 0}, {200, 0, 0}});
    beam->Params[2] = beam->Params[3] = 12.0f;
    Show({beam}, ObjectKind::StiffenerBeam);
    Commit(IDC_FOUNDATION_FIRST, "51");
    EXPECT_EQ(12.0f, beam->Params[3]) << "51 is refused";
    Commit(IDC_FOUNDATION_FIRST, "50.5");
    EXPECT_FLOAT_EQ(50.5f, beam->Params[3]);
    EXPECT_FLOAT_EQ(50.5f, S()->FoundationBeamWidth);
    EXPECT_EQ("Foundation Beam Width", LastUndoCaption());
    Commit(IDC_FOUNDATION_SECOND, "20");
    EXPECT_FLOAT_EQ(20.0f, beam->Params[2]);
    // Show() only adds to the selection, so the beam is deselected here; otherwise it would still
    // be selected when the pier's panel is asked for.
    SelectAll(beam, false);

    PlanObject* pier = Outline(ObjectKind::FoundationPier, false, {{300, 0, 300}});
    pier->Params[0] = 12.0f;
    pier->Params[1] = 36.0f;
    Show({pier}, ObjectKind::FoundationPier);
    Commit(IDC_FOUNDATION_FIRST, "1000");
    EXPECT_EQ(12.0f, pier->Params[0]) << "1000 is refused";
    Commit(IDC_FOUNDATION_SECOND, "999");
    EXPECT_FLOAT_EQ(999.0f, pier->Params[1]);
    EXPECT_FLOAT_EQ(999.0f, S()->FoundationPierDepth);
    EXPECT_EQ("Foundation Pier Depth", LastUndoCaption());
}

// A style is stored as 8, 9 or 10 and shown as a picture number that depends on the tool: 9 is
// picture 651 for the special receptacle but 656 for the multi-way switch. The functions need no
// panel, so this test does without the fixture.
TEST(SymbolStyles, PicturesAndStoredValuesMatch) {
    const struct {
        int16_t tool;
        int16_t picture;
        int32_t stored;
    } cases[] = {
        {kSpecialReceptacle110Tool, 650, 8}, {kSpecialReceptacle110Tool, 651, 9}, {kSpecialReceptacle110Tool, 652, 10},
        {kFloorReceptacle110Tool, 653, 8},   {kFloorReceptacle220Tool, 654, 9},   {kMultiWaySwitchTool, 655, 8},
        {kMultiWaySwitchTool, 656, 9},       {kMultiWaySwitchTool, 657, 10},      {kDimmerSwitchTool, 658, 8},
        {kDimmerSwitchTool, 659, 9},
    };
    // Each row is checked in both directions, so a picture and its stored value cannot drift
    // apart.
    for (const auto& c : cases) {
        EXPECT_EQ(c.stored, SymbolStyleValue(c.tool, c.picture)) << c.picture;
        EXPECT_EQ(c.picture, SymbolStylePicture(c.tool, c.stored)) << c.tool << " " << c.stored;
    }
    // Anything but 9 or 10 shows the first picture; the two-choice panels have no third.
    EXPECT_EQ(650, SymbolStylePicture(kSpecialReceptacle110Tool, 7));
    EXPECT_EQ(658, SymbolStylePicture(kDimmerSwitchTool, 10));
    // A tool without styles gives 0 instead of some picture.
    EXPECT_EQ(0, SymbolStylePicture(kSelectObjectsTool, 8));
    EXPECT_EQ(664, SymbolStyleValue(kGangSwitchTool, 664)) << "the gang switch keeps the picture itself";
}

TEST_F(DetailPanelTest, StylePanelsChooseTheNextSymbolForTheirToolOnly) {
    S()->SectionSymbolValues[kMultiWaySwitchSlot] = 8;
    ChooseTool(kMultiWaySwitchTool);
    ASSERT_NE(nullptr, Panel());
    // Picture 657 is the third of this tool's pictures, so the value stored in its slot changes
    // from 8 to 10.
    g_menuChoice = 657;
    Click(IDC_SYMBOL_STYLE);
    EXPECT_EQ((std::vector<int>{655, 0, 656, 0, 657}), g_menuItems) << "a separator between the pictures";
    EXPECT_EQ(10, S()->SectionSymbolValues[kMultiWaySwitchSlot]);
    g_menuChoice = 0;
    Click(IDC_SYMBOL_STYLE);
    EXPECT_EQ(10, S()->SectionSymbolValues[kMultiWaySwitchSlot]) << "a closed menu changes nothing";

    ChooseTool(kGangSwitchTool);
    g_menuChoice = 665;
    Click(IDC_SYMBOL_STYLE);
    EXPECT_EQ(665, g_GangSwitchPicture);
    // The gang switch's picture is kept in a global and not in the document's settings, so it is
    // set to 662 again for the tests that follow.
    g_GangSwitchPicture = 662;

    // The gang switch tool is still chosen at this point, so it is this flag that says the panel
    // is not being opened for a tool. Each of the five functions must then return no window.
    PanelState().panelFromTool = false;
    for (HWND (*create)() : {CreateReceptacleStylePanel, CreateFloorCeilingReceptaclePanel, CreateMultiWaySwitchPanel,
                             CreateDimmerSwitchPanel, CreateGangSwitchPanel}) {
        EXPECT_EQ(nullptr, create()) << "no panel outside its tool";
    }
}

} // namespace
