// What counts as selected, and selecting whole objects.
#include <gtest/gtest.h>

#include "building/rooms/room_sets.h"
#include "core/app/app_state.h"
#include "core/app/library_bar_state.h"
#include "core/edits/selection.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "support/test_design.h"

namespace {

// Builds small trees of objects on the default floors and checks how the Selected flags of their
// points add up to a selected object, and how the selecting functions spread over a tree. Points
// hold the state: queries such as IsObjectSelected derive their answer from them and from the kind
// of object, and SetObjectSelected changes them by mode. The last argument of AddObject and
// AddMember is the number of points. Tests pass 0 for redraw unless an effect depends on it, and
// the results also follow the current tool and the dragging flag in g_App, so each test starts
// with the Select tool.
class SelectionStateTest : public DesignTest {
protected:
    void SetUp() override {
        DesignTest::SetUp();
        AddDefaultFloors();
        // The Select tool is current, as in the running program: groups are selected whole.
        g_App.currentToolId = kSelectObjectsTool;
    }
};

TEST_F(SelectionStateTest, MembersSelectGroupsButNeverTheirHosts) {
    Layer* floor = doc_.firstLayer;
    PlanObject* group = AddObject(floor, ObjectKind::Group, 0);
    PlanObject* member = AddMember(group, ObjectKind::Polygon, 2);
    PlanObject* wall = AddObject(floor, ObjectKind::Wall, 2);
    PlanObject* door = AddMember(wall, ObjectKind::Door, 2);
    EXPECT_FALSE(IsObjectSelected(group));
    // The flags are written directly, so this test judges the query alone and not the functions
    // that select.
    member->FirstPoint->Selected = 1;
    door->FirstPoint->Selected = 1;
    EXPECT_TRUE(IsObjectSelected(group));
    EXPECT_TRUE(IsObjectSelected(door));
    // A group is selected through its members, but a door says nothing about its wall. One point
    // of the wall itself is enough, as the next lines show.
    EXPECT_FALSE(IsObjectSelected(wall));
    wall->FirstPoint->Next->Selected = 1;
    EXPECT_TRUE(IsObjectSelected(wall));
    EXPECT_FALSE(IsObjectSelected(nullptr));
}

TEST_F(SelectionStateTest, SelectDeselectAndToggleWorkOnTheWholeTree) {
    Layer* floor = doc_.firstLayer;
    PlanObject* group = AddObject(floor, ObjectKind::Group, 1);
    PlanObject* member = AddMember(group, ObjectKind::Polygon, 2);
    SetObjectSelected(group, kSelectObjects, 0);
    EXPECT_EQ(1, member->FirstPoint->Next->Selected);
    // The group is selected, so toggling clears the whole tree; toggling again selects it.
    SetObjectSelected(group, kToggleSelection, 0);
    EXPECT_EQ(0, group->FirstPoint->Selected);
    EXPECT_EQ(0, member->FirstPoint->Selected);
    SetObjectSelected(group, kToggleSelection, 0);
    EXPECT_EQ(1, member->FirstPoint->Selected);
    SetObjectSelected(group, kDeselectObjects, 0);
    EXPECT_FALSE(IsObjectSelected(group));
    // A point that may not be selected keeps the whole object from being selected.
    member->FirstPoint->Selectable = 0;
    SetObjectSelected(group, kSelectObjects, 0);
    EXPECT_FALSE(IsObjectSelected(group));
    SetSelectionOnFloor(floor, kSelectObjects, 0);
    EXPECT_FALSE(IsObjectSelected(group));
    member->FirstPoint->Selectable = 1;
    SetSelectionOnFloor(floor, kSelectObjects, 0);
    EXPECT_TRUE(IsObjectSelected(group));
    // A null object is accepted and ignored; the call passes if it returns.
    SetObjectSelected(nullptr, kSelectObjects, 0);
}

TEST_F(SelectionStateTest, FlagModesMakePointsSelectableAndMarkTheSelection) {
    Layer* floor = doc_.firstLayer;
    PlanObject* group = AddObject(floor, ObjectKind::Group, 0);
    PlanObject* member = AddMember(group, ObjectKind::Polygon, 3);
    // With one point blocked, the first select has no effect. kMakeSelectable lifts the block
    // without selecting anything, so the select has to follow it.
    member->FirstPoint->Selectable = 0;
    SetObjectSelected(group, kSelectObjects, 0);
    EXPECT_FALSE(IsObjectSelected(group));
    SetObjectSelected(group, kMakeSelectable, 0);
    SetObjectSelected(group, kSelectObjects, 0);
    EXPECT_TRUE(AllPointsSelectedDeep(group));
    SetObjectSelected(group, kSetPointFlag8, 0);
    EXPECT_EQ(1, member->FirstPoint->Next->Flag8);
    SetObjectSelected(group, kClearPointFlag8, 0);
    EXPECT_EQ(0, member->FirstPoint->Next->Flag8);
    // Mode 5 leaves a selected object deselected and beyond selection.
    SetObjectSelected(group, kDeselectUnselectable, 0);
    EXPECT_FALSE(IsObjectSelected(group));
    // The points are now blocked, so this select is refused, which tells mode 5 from a plain
    // deselect.
    SetObjectSelected(group, kSelectObjects, 0);
    EXPECT_FALSE(IsObjectSelected(group));
    // A mode above 8 does nothing; a negative mode selects.
    SetObjectSelected(group, kMakeSelectable, 0);
    SetObjectSelected(group, 9, 0);
    EXPECT_FALSE(IsObjectSelected(group));
    SetObjectSelected(group, -1, 0);
    EXPECT_TRUE(IsObjectSelected(group));
}

TEST_F(SelectionStateTest, RoofsKeepTheirSkylightsOutOfTheirSelection) {
    Layer* floor = doc_.firstLayer;
    PlanObject* roof = AddObject(floor, ObjectKind::Roof, 4);
    PlanObject* skylight = AddMember(roof, ObjectKind::Skylight, 4);
    SetObjectSelected(roof, kSelectObjects, 0);
    // Tests the roof's own points, since selecting it leaves its skylight alone.
    EXPECT_TRUE(AllPointsSelected(roof));
    EXPECT_FALSE(IsObjectSelected(skylight));
    // Deselecting does not mirror selecting: the skylight, selected by itself here, is cleared
    // when its roof is deselected.
    SetObjectSelected(skylight, kSelectObjects, 0);
    SetObjectSelected(roof, kDeselectObjects, 0);
    EXPECT_FALSE(IsObjectSelected(skylight));
    // Only while a press drags does a selected skylight take its roof along.
    SetObjectSelected(skylight, kSelectObjects, 0);
    EXPECT_FALSE(IsObjectSelected(roof));
    g_App.toolDragging = 1;
    EXPECT_TRUE(IsObjectSelected(roof));
    // Reset at once, since the rest of the test expects the rule that applies without a drag.
    g_App.toolDragging = 0;
    // A freehand roof passes a select on to its skylights.
    PlanObject* freehand = AddObject(floor, ObjectKind::FreehandRoof, 4);
    PlanObject* opening = AddMember(freehand, ObjectKind::Skylight, 4);
    SetObjectSelected(freehand, kSelectObjects, 0);
    EXPECT_TRUE(IsObjectSelected(opening));
}

TEST_F(SelectionStateTest, WallCabinetsAndWallItemsFollowTheirOwnRules) {
    Layer* floor = doc_.firstLayer;
    PlanObject* wall = AddObject(floor, ObjectKind::Wall, 2);
    PlanObject* door = AddMember(wall, ObjectKind::Door, 2);
    PlanObject* cabinet = AddMember(wall, ObjectKind::WallCabinet, 2);
    // Selecting a wall selects its items' points, but a wall cabinet's only with its handles.
    SetObjectSelected(wall, kSelectObjects, 0);
    EXPECT_TRUE(AllPointsSelected(door));
    EXPECT_FALSE(IsObjectSelected(cabinet));
    // With this subkind a plain select is refused, and the same call with the last argument at 1
    // succeeds.
    cabinet->Subkind = kSubkindCabinetGroup;
    SetObjectSelected(cabinet, kSelectObjects, 0);
    EXPECT_FALSE(IsObjectSelected(cabinet));
    SetObjectSelected(cabinet, kSelectObjects, 1);
    EXPECT_TRUE(IsObjectSelected(cabinet));
    cabinet->Subkind = 0;
    // With the subkind cleared, deselecting works without that argument.
    SetObjectSelected(cabinet, kDeselectObjects, 0);
    EXPECT_FALSE(IsObjectSelected(cabinet));
    // Toggling a wall turns each of its points over by itself.
    SetObjectSelected(wall, kDeselectObjects, 0);
    // The wall starts with its first point on and its second off and ends the other way round. A
    // group in the same mixed state would be cleared or selected as one.
    wall->FirstPoint->Selected = 1;
    SetObjectSelected(wall, kToggleSelection, 0);
    EXPECT_EQ(0, wall->FirstPoint->Selected);
    EXPECT_EQ(1, wall->FirstPoint->Next->Selected);
}

TEST_F(SelectionStateTest, PickingAnOpeningAnewForgetsTheDoorAndWindowLibrariesEntries) {
    Layer* floor = doc_.firstLayer;
    PlanObject* wall = AddObject(floor, ObjectKind::Wall, 2);
    // The entries are forgotten when the kind is a door, window or cabinet group, the redraw
    // argument is 1 and the tool is not the Skylight tool. Each of the last three rows breaks one
    // of these conditions.
    const struct {
        int16_t kind;
        int16_t tool;
        uint8_t redraw;
        bool forgets;
    } cases[] = {
        {ObjectKind::Door, 200, 1, true},       {ObjectKind::Window, 200, 1, true},
        {ObjectKind::WallCabinet, 200, 1, true}, {ObjectKind::Door, 200, 0, false},
        {ObjectKind::Door, kSkylightTool, 1, false}, {ObjectKind::Accessory, 200, 1, false},
    };
    for (const auto& c : cases) {
        PlanObject* item = AddMember(wall, c.kind, 2);
        if (c.kind == ObjectKind::WallCabinet) {
            item->Subkind = kSubkindCabinetGroup;   // only a cabinet group is picked with its handles
        }
        g_App.currentToolId = c.tool;
        // Set again for each row, because an earlier row may have left -1. The three values differ
        // so that a mix-up between libraries would show.
        g_App.libraryBar.rememberedEntry[kBarModeWindows] = 3;
        g_App.libraryBar.rememberedEntry[kBarModeDoors] = 4;
        g_App.libraryBar.rememberedEntry[kBarModeObjects] = 5;
        SetObjectSelected(item, kSelectObjects, c.redraw);
        // Any of the three kinds clears both the window and the door entry, whichever it is, and
        // leaves that of the objects alone.
        EXPECT_EQ(c.forgets ? -1 : 3, g_App.libraryBar.rememberedEntry[kBarModeWindows]) << c.kind;
        EXPECT_EQ(c.forgets ? -1 : 4, g_App.libraryBar.rememberedEntry[kBarModeDoors]) << c.kind;
        EXPECT_EQ(5, g_App.libraryBar.rememberedEntry[kBarModeObjects]) << c.kind;
    }
}

TEST_F(SelectionStateTest, AHitSelectsThePointTheObjectOrItsOutermostGroup) {
    Layer* floor = doc_.firstLayer;
    PlanObject* outer = AddObject(floor, ObjectKind::Group, 0);
    PlanObject* inner = AddMember(outer, ObjectKind::Group, 0);
    PlanObject* shape = AddMember(inner, ObjectKind::Polygon, 3);
    PlanObject* wall = AddObject(floor, ObjectKind::Wall, 3);
    PlanObject* roof = AddObject(floor, ObjectKind::Roof, 4);
    PlanObject* skylight = AddMember(roof, ObjectKind::Skylight, 4);
    // The shape sits two groups deep, and the hit climbs to the outer one and selects everything
    // below it.
    SelectAtHit(shape->FirstPoint, shape, kSelectObjects, 0);
    EXPECT_TRUE(AllPointsSelectedDeep(outer));
    // Walls are the exception to whole selection: the hit takes its own point and leaves the
    // neighbours.
    SelectAtHit(wall->FirstPoint->Next, wall, kSelectObjects, 0);
    EXPECT_EQ(1, wall->FirstPoint->Next->Selected);
    EXPECT_EQ(0, wall->FirstPoint->Selected);
    SelectAtHit(roof->FirstPoint, roof, kSelectObjects, 0);
    EXPECT_TRUE(AllPointsSelected(roof));
    // Clears what the point hits selected, so the segment checks below cannot pass on leftovers.
    SetSelectionOnFloors(doc_.firstLayer, kDeselectObjects, 0);
    // A segment of a wall takes both its points; a skylight's segment the skylight, not its roof.
    SelectObjectOrGroup(wall->FirstPoint, wall->FirstPoint->Next, wall, kSelectObjects, 0);
    EXPECT_EQ(1, wall->FirstPoint->Selected);
    EXPECT_EQ(0, wall->FirstPoint->Next->Next->Selected);
    SelectObjectOrGroup(skylight->FirstPoint, skylight->FirstPoint->Next, skylight, kSelectObjects, 0);
    EXPECT_TRUE(AllPointsSelected(skylight));
    EXPECT_FALSE(HasSelectedPoint(roof));
    SelectObjectOrGroup(shape->FirstPoint, shape->FirstPoint->Next, shape, kSelectObjects, 0);
    EXPECT_TRUE(AllPointsSelectedDeep(outer));
    // The Resize Segment tool takes no whole objects; without a tool nothing is taken.
    SetSelectionOnFloors(doc_.firstLayer, kDeselectObjects, 0);
    g_App.currentToolId = kResizeSegmentTool;
    SelectObjectOrGroup(shape->FirstPoint, shape->FirstPoint->Next, shape, kSelectObjects, 0);
    EXPECT_FALSE(IsObjectSelected(outer));
    // A value of -1 means no tool. The group was already clear, so an unwanted selection would
    // show.
    g_App.currentToolId = -1;
    SelectAtHit(shape->FirstPoint, shape, kSelectObjects, 0);
    EXPECT_FALSE(IsObjectSelected(outer));
}

TEST_F(SelectionStateTest, QueriesFindTheSelectionOfTheActiveFloor) {
    Layer* floor = doc_.firstLayer;
    // The queries look at the active layer, which has to be set before they can find anything.
    doc_.activeLayer = floor;
    PlanObject* first = AddObject(floor, ObjectKind::Polygon, 3);
    PlanObject* second = AddObject(floor, ObjectKind::Polygon, 3);
    second->Subkind = 7;
    PlanObject* mesh = AddObject(floor, ObjectKind::Group, 0);
    mesh->Subkind = kSubkindImportedMesh;
    AddMember(mesh, ObjectKind::Polygon, 2);
    EXPECT_EQ(nullptr, FindFirstSelectedObject());
    SetSelectionOnFloor(floor, kSelectObjects, 0);
    EXPECT_EQ(first, FindFirstSelectedObject());
    // An argument of -1 for the subkind matches any, and the last argument is the object to leave
    // out.
    EXPECT_EQ(second, FindOtherSelectedObject(ObjectKind::Polygon, -1, -1, first));
    // The other polygon has subkind 7, so asking for 3 finds nothing although it is selected.
    EXPECT_EQ(nullptr, FindOtherSelectedObject(ObjectKind::Polygon, 3, -1, first));
    // For the kind, -1 is not a wildcard: nothing is found with every object on the floor
    // selected.
    EXPECT_EQ(nullptr, FindOtherSelectedObject(-1, -1, -1, nullptr));
    // The flag decides whether the imported mesh is looked for. With false the answer is null,
    // even though two polygons are selected as well.
    EXPECT_EQ(mesh, FindSelectedOnActiveFloor(true));
    EXPECT_EQ(nullptr, FindSelectedOnActiveFloor(false));
}

TEST_F(SelectionStateTest, APartlySelectedMemberIsCompletedWhole) {
    Layer* floor = doc_.firstLayer;
    PlanObject* group = AddObject(floor, ObjectKind::Group, 0);
    PlanObject* inner = AddMember(group, ObjectKind::Group, 0);
    PlanObject* member = AddMember(inner, ObjectKind::Polygon, 3);
    // One of three points is selected, two levels down. Completing from the outer group has to
    // reach through the inner one and fill in the rest.
    member->FirstPoint->Selected = 1;
    CompleteChildSelection(group);
    EXPECT_TRUE(AllPointsSelectedDeep(inner));
}

TEST_F(SelectionStateTest, DeselectingEverythingWithRedrawClearsTheRoomSelection) {
    Layer* floor = doc_.firstLayer;
    floor->Rooms = CreateRoomSet(floor);
    ASSERT_NE(nullptr, floor->Rooms);
    Room* room = GrowRoomTable(&floor->Rooms->rooms, &floor->Rooms->roomCount, "Room");
    Room* region = GrowRoomTable(&floor->Rooms->regions, &floor->Rooms->regionCount, "Room");
    // Stops the test if either table could not grow, because the next line writes through both
    // pointers.
    ASSERT_TRUE(room && region);
    room->selected = region->selected = 1;
    // Clearing the rooms takes both the deselect mode and the redraw argument. The first two calls
    // each lack one of them and must leave the flag at 1; the call that clears it comes last,
    // since it ends the state the others need.
    SetSelectionOnFloors(doc_.firstLayer, kDeselectObjects, 0);
    EXPECT_EQ(1, floor->Rooms->rooms[0].selected);
    SetSelectionOnFloors(doc_.firstLayer, kSelectObjects, 1);
    EXPECT_EQ(1, floor->Rooms->rooms[0].selected);
    SetSelectionOnFloors(doc_.firstLayer, kDeselectObjects, 1);
    EXPECT_EQ(0, floor->Rooms->rooms[0].selected);
    EXPECT_EQ(0, floor->Rooms->regions[0].selected);
}

} // namespace
