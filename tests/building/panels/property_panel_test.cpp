// Which panel the selection or the current tool gets, and when it is hidden or destroyed.
#include <gtest/gtest.h>

#include "building/panels/panel_ids.h"
#include "building/panels/property_panel.h"
#include "building/panels/wall_panel.h"
#include "core/app/app_state.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/needs/needs_panels.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "panel_fixture.h"

namespace {

PlanObject Object(int16_t kind, int32_t subkind = 0) {
    PlanObject obj = {};
    obj.Kind = kind;
    obj.Subkind = subkind;
    return obj;
}

TEST(PanelKinds, WhichObjectsHaveAPanel) {
    PlanObject group = Object(1000);
    PlanObject cabinetGroup = Object(1000, 213);
    PlanObject partsGroup = Object(1000, 136);
    struct Case {
        PlanObject obj;
        PlanObject* parent;
        bool hasPanel;
    };
    // Not const, because the loop links each object to its parent before asking. The same library
    // object gets a panel or not depending on that parent: none without a group, one in a plain
    // group or in subkind 213, none in subkind 136.
    Case cases[] = {
        {Object(ObjectKind::Wall), nullptr, true},
        {Object(ObjectKind::Floor), nullptr, true},
        {Object(ObjectKind::Cutout), nullptr, true},
        {Object(ObjectKind::Stairway), nullptr, true},
        {Object(ObjectKind::Railing), nullptr, true},
        {Object(1000), nullptr, false},                        // a group
        {Object(201), nullptr, false},                         // a dimension
        {Object(ObjectKind::WallSymbol, 83), nullptr, true},   // flood light
        {Object(ObjectKind::WallSymbol, 138), nullptr, true},  // wall dimension
        {Object(ObjectKind::WallSymbol, 84), nullptr, false},
        {Object(ObjectKind::DetailObject, 112), nullptr, false},
        {Object(ObjectKind::DetailObject, 3), nullptr, true},
        {Object(ObjectKind::LibraryObject), nullptr, false},   // in no group
        {Object(ObjectKind::LibraryObject), &group, true},
        {Object(ObjectKind::LibraryObject), &cabinetGroup, true},
        {Object(ObjectKind::LibraryObject), &partsGroup, false},
        {Object(7404), nullptr, true},                         // codes that count, without a template
        {Object(7300), nullptr, false},
    };
    for (Case& c : cases) {
        c.obj.Parent = c.parent;
        EXPECT_EQ(c.hasPanel, ObjectHasPropertyPanel(&c.obj)) << c.obj.Kind << "/" << c.obj.Subkind;
    }
}

TEST(PanelKinds, WhichKindsShowTogether) {
    struct Case {
        PanelKind a, b;
        bool together;
    };
    // A kind goes with itself, and a few different kinds go together as well. Close numbers mean
    // nothing here: 91 and 92 stay apart while 79 and 152 share a panel. The pair 13 and 48 is
    // asked both ways round, as the order of the selection must not matter.
    const Case cases[] = {
        {13, 48, true}, {48, 13, true}, {12, 12, true}, {12, 16, false}, {79, 152, true}, {146, 82, true},
        {91, 92, false}, {13, 12, false}, {79, 83, false}, {kRoomPanelKind, kRoomPanelKind, true},
        {kRoomPanelKind, 12, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.together, PanelKindsCompatible(c.a, c.b)) << c.a << " " << c.b;
    }
}

TEST(PanelKinds, WhatEachToolShows) {
    struct Case {
        int16_t tool;
        PanelKind kind;
    };
    // Many tools lead to one kind, as the three wall tools do to 12, while others are their own
    // kind, such as 92. The result 0 means that the tool has no panel.
    const Case cases[] = {
        {kWallTool, 12},
        {kCurvedWallTool, 12},
        {kRetainingWallTool, 12},
        {kDoorTool, 16},
        {kWindowTool, 17},
        {kStraightStairwayTool, 38},
        {kCurvedDeckStairTool, 38},
        {kStraightRailingTool, 45},
        {kDeckCurvedRailingTool, 45},
        {kFloorTool, 13},
        {kPatioTool, 13},
        {kDeckCutoutTool, 13},
        {kCabinetTool, 213},
        {kFreehandRoofTool, 57},
        {kFurnaceTool, 121},
        {kHeatPumpTool, 123},
        {kSingleSinkTool, 91},
        {kSinkTool, 94},
        {kBathTubTool, 95},
        {kWaterHeaterTool, 98},
        {kStraightEdgeTopographyTool, kTopographyTool},
        {kFramingBeamTool, 221},
        {208, 138},
        {kFloorReceptacle220Tool, kFloorReceptacle110Tool},
        {kBayWallTool, kBayWallTool},
        {kCustomDeckWallTraceTool, kCustomDeckWallTraceTool},
        {kPolygonTool, kPolygonTool},
        {92, 92},
        {kSelectObjectsTool, 0},
        {kRotateTool, 0},
    };
    for (const Case& c : cases) {
        // Cleared before each call, so the check below proves that this call set it. It is set
        // even for the tools that give 0, so the flag alone does not tell that a panel exists.
        PanelState().panelFromTool = false;
        EXPECT_EQ(c.kind, ToolToPanelKind(c.tool)) << c.tool;
        EXPECT_TRUE(PanelState().panelFromTool);
    }
}

using PropertyPanelTest = PanelTest;


TEST_F(PropertyPanelTest, SelectedWallsShowWhatTheirSegmentsShare) {
    // The closed outline has four points and so four segments, the last one running back to the
    // first point. All of them have the same height, which is why the field shows a value.
    PlanObject* rectangle = Wall(true, {{0, 0}, {200, 0}, {200, 100}, {0, 100}});
    SelectAll(rectangle);
    UpdatePropertyPanel(1);
    ASSERT_NE(nullptr, Panel());
    EXPECT_EQ(ObjectKind::Wall, PanelKindShown());
    EXPECT_EQ(4, PanelState().panelItemCount) << "one per selected segment";
    EXPECT_EQ(Length(96.0f), Text(Panel(), IDC_WALL_BASE_HEIGHT));

    // A second wall of another height and top shape: the height is empty, the shape mixed.
    PlanObject* other = Wall(false, {{0, 300}, {200, 300}});
    // A segment keeps its values in the point it starts from. The height 100 against the
    // rectangle's 96 is enough to empty the field, and the other SegmentInt makes the shape come
    // back as -1.
    other->FirstPoint->SegmentParams[0] = 100.0f;
    other->FirstPoint->SegmentInt = 4;
    SelectAll(other);
    HWND before = Panel();
    UpdatePropertyPanel(1);
    EXPECT_EQ(before, Panel()) << "a panel of the same kind is reused";
    // The rectangle's four segments plus one: an open wall of two points has a single segment,
    // although both points are selected.
    EXPECT_EQ(5, PanelState().panelItemCount);
    EXPECT_EQ("", Text(Panel(), IDC_WALL_BASE_HEIGHT));
    EXPECT_EQ(-1, ShownWallTopShape());
}

TEST_F(PropertyPanelTest, AMixedSelectionHidesThePanel) {
    PlanObject* wall = Wall(false, {{0, 0}, {200, 0}});
    PlanObject* door = Hang(wall, ObjectKind::Door, 0, 0, 100, 30);
    SelectAll(wall);
    UpdatePropertyPanel(1);
    ASSERT_NE(nullptr, Panel());
    // The wall stays selected, so kinds 12 and 16 now meet, and these two do not show together.
    // The item count falls to 0 rather than keeping the wall's segment.
    SelectAll(door);
    UpdatePropertyPanel(1);
    ASSERT_NE(nullptr, Panel()) << "the hidden panel stays alive";
    EXPECT_FALSE(IsWindowVisible(Panel()));
    EXPECT_EQ(0, PanelState().panelItemCount);
    EXPECT_EQ(-1, g_App.libraryCategory);
}

TEST_F(PropertyPanelTest, WithNothingSelectedTheToolDecides) {
    g_App.currentToolId = kWallTool;
    // Set before the update, because the panel is filled from the settings when no object supplies
    // the values. A height other than the usual 96 shows that the text really comes from there.
    doc_.settings->WallHeight = 104.0f;
    UpdatePropertyPanel(1);
    ASSERT_NE(nullptr, Panel());
    EXPECT_EQ(ObjectKind::Wall, PanelKindShown());
    EXPECT_TRUE(PanelState().panelFromTool);
    EXPECT_EQ(Length(104.0f), Text(Panel(), IDC_WALL_BASE_HEIGHT));
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(Panel(), IDC_WALL_CURVED_LENGTH)));

    // Both wall tools give kind 12, so the kind alone cannot tell them apart; the update has to
    // set the curved length field for the current tool each time.
    g_App.currentToolId = kCurvedWallTool;
    UpdatePropertyPanel(1);
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(Panel(), IDC_WALL_CURVED_LENGTH))) << "the curved wall tool's own field";

    // A wall with only one end selected shows nothing of its own: the tool's panel stays.
    PlanObject* wall = Wall(false, {{0, 0}, {200, 0}});
    wall->FirstPoint->Selected = 1;
    UpdatePropertyPanel(1);
    EXPECT_TRUE(PanelState().panelFromTool);

    g_App.currentToolId = kSelectObjectsTool;
    // The argument 1 matters: with it a tool without a panel gets the old one destroyed and the
    // handle cleared, whereas 0 only hides it.
    UpdatePropertyPanel(1);
    EXPECT_EQ(nullptr, Panel()) << "the Select tool has no panel";
    EXPECT_EQ(nullptr, PanelState().panelWindow);
}

TEST_F(PropertyPanelTest, TurningTheToolPageOnlyHidesThePanel) {
    g_App.currentToolId = kWallTool;
    UpdatePropertyPanel(1);
    ASSERT_NE(nullptr, Panel());
    ShowWindow(Panel(), SW_SHOWNA);
    g_App.currentToolId = kSelectObjectsTool;
    // The same change of tool as in the test above, but with the argument 0, so the window and its
    // handle must survive for later use.
    UpdatePropertyPanel(0);
    ASSERT_NE(nullptr, Panel());
    EXPECT_FALSE(IsWindowVisible(Panel()));
}

TEST_F(PropertyPanelTest, NothingChangesWhileALibraryRowOrTheQuickStartShows) {
    PlanObject* wall = Wall(false, {{0, 0}, {200, 0}});
    // The selected wall would get a panel by itself, so a missing panel below can only come from
    // the state being tested.
    SelectAll(wall);
    g_App.toolCategory = 2;
    UpdatePropertyPanel(1);
    EXPECT_EQ(nullptr, Panel());
    // Put back first, so that the second half depends on viewModeFlag alone.
    g_App.toolCategory = 0;
    doc_.viewModeFlag = 1;
    UpdatePropertyPanel(1);
    EXPECT_EQ(nullptr, Panel());
}

TEST_F(PropertyPanelTest, KindsWithoutATemplateShowNoPanel) {
    // A code that counts as having a panel but has no template.
    PlanObject* beam = AddObject(Floor(0), kCeilingFanTool, 2);
    SelectAll(beam);
    UpdatePropertyPanel(1);
    EXPECT_EQ(nullptr, Panel());
    // The count is not a sign that a window exists: here it is 1 while Panel() is null. Code that
    // needs the window must test the handle.
    EXPECT_EQ(1, PanelState().panelItemCount) << "counted as if shown";
}

} // namespace
