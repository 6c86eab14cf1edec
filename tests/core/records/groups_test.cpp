// Groups (roots, the group test, building and dissolving), stored bounds and design centring.
#include <gtest/gtest.h>

#include "../outline_fixture.h"
#include "core/app/app_state.h"
#include "core/geometry/extents.h"
#include "core/geometry/object_bounds.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_shell.h"
#include "core/records/groups.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"

namespace {

// Checks how objects are grouped and ungrouped, how their stored boxes are refreshed and how the
// design is centred. Most tests build small trees with Outline and Member, call one operation and
// inspect the links or boxes it leaves. Extent3D holds the smallest height, x and y followed by
// the largest, and Bounds2D holds top, left, bottom and right. Several tests fill these boxes with
// 99 first, so that a skipped refresh can be told from a performed one.
class GroupsTest : public OutlineTest {};

TEST_F(GroupsTest, RootIsTheOutermostGroupOrTheHost) {
    PlanObject* outer = Outline(ObjectKind::Group, false, {});
    PlanObject* inner = Member(outer, ObjectKind::Group, false, {});
    PlanObject* shape = Member(inner, ObjectKind::Polygon, true, {{0, 0, 0}});
    PlanObject* wall = Outline(ObjectKind::Wall, false, {{0, 0, 0}, {100, 0, 0}});
    PlanObject* door = Member(wall, ObjectKind::Door, false, {{10, 0, 0}});
    PlanObject* loose = Outline(ObjectKind::Polygon, true, {{0, 0, 0}});
    EXPECT_EQ(outer, GetRootObject(shape));
    EXPECT_EQ(outer, GetRootObject(inner));
    // A door's parent is a wall rather than a group, yet the climb goes through it in the same
    // way.
    EXPECT_EQ(wall, GetRootObject(door));
    EXPECT_EQ(loose, GetRootObject(loose));
    EXPECT_EQ(nullptr, GetRootObject(static_cast<PlanObject*>(nullptr)));
}

TEST_F(GroupsTest, AttachedItemsAndTheirHostsAreNotGroups) {
    PlanObject* wall = Outline(ObjectKind::Wall, false, {{0, 0, 0}, {100, 0, 0}});
    PlanObject* door = Member(wall, ObjectKind::Door, false, {{10, 0, 0}});
    PlanObject* deck = Outline(ObjectKind::Deck, true, {{0, 0, 0}});
    PlanObject* step = Member(deck, ObjectKind::DeckStep, false, {{0, 0, 0}});
    PlanObject* group = Outline(ObjectKind::Group, false, {});
    PlanObject* grouped = Member(group, ObjectKind::Polygon, true, {{0, 0, 0}});
    // A roof with a skylight does count as a group, unlike the wall and the deck with their
    // attached items, which is why its row below expects 1.
    PlanObject* roof = Outline(ObjectKind::Roof, true, {{0, 0, 0}});
    Member(roof, ObjectKind::Skylight, true, {{0, 0, 0}});
    PlanObject* loose = Outline(ObjectKind::Polygon, true, {{0, 0, 0}});
    const struct {
        const PlanObject* obj;
        uint8_t grouped;
    } kCases[] = {{wall, 0}, {door, 0}, {deck, 0}, {step, 0}, {group, 1}, {grouped, 1},
                  {roof, 1}, {loose, 0}, {nullptr, 0}};
    for (const auto& c : kCases) {
        EXPECT_EQ(c.grouped, IsPartOfGroup(c.obj)) << (c.obj ? c.obj->Kind : -1);
    }
}

TEST_F(GroupsTest, ObjectsJoinTheGroupBeingBuiltInOrder) {
    PlanObject* group = Outline(ObjectKind::Group, false, {});
    PlanObject* a = Outline(ObjectKind::Polygon, true, {{0, 0, 0}});
    PlanObject* b = Outline(Floor(1), ObjectKind::Polyline, false, {{5, 0, 5}});
    AddObjectToNewGroup(a);  // no group being built
    EXPECT_EQ(nullptr, a->Parent);
    // Until this is set the call changes nothing, as the first attempt with a showed. From here on
    // an object is taken off its own floor and appended to the group.
    g_App.groupBeingBuilt = group;
    AddObjectToNewGroup(a);
    AddObjectToNewGroup(b);
    // Neither the group itself nor null may be added: a group that became its own child would make
    // the tree circular.
    AddObjectToNewGroup(group);
    AddObjectToNewGroup(nullptr);
    EXPECT_EQ(a, group->FirstChild);
    EXPECT_EQ(b, a->Next);
    EXPECT_EQ(group, b->Parent);
    // Only the group is left on the first floor, and the second is empty because b came from
    // there.
    EXPECT_EQ(1, CountList(Floor(0)->FirstObject));
    EXPECT_EQ(nullptr, Floor(1)->FirstObject);
    EXPECT_EQ("", CheckLayerLinks(Floor(0)));
}

TEST_F(GroupsTest, UngroupingPutsTheMembersAtTheEndOfTheGroupsFloorDeselected) {
    Layer* second = Floor(1);
    PlanObject* before = Outline(second, ObjectKind::Polyline, false, {{0, 0, 0}});
    PlanObject* group = Outline(second, ObjectKind::Group, false, {});
    PlanObject* a = Member(group, ObjectKind::Polygon, true, {{1, 2, 3}, {4, 5, 6}});
    PlanObject* b = Member(group, ObjectKind::Polyline, false, {{7, 0, 8}});
    // Selected beforehand so that the deselection can be seen at the end.
    a->FirstPoint->Selected = 1;
    b->FirstPoint->Selected = 1;
    UngroupObject(before);  // not a group
    UngroupObject(group);
    EXPECT_EQ(before, second->FirstObject);
    EXPECT_EQ(a, before->Next);
    EXPECT_EQ(b, a->Next);
    // The count of three is before, a and b; the group has left the list.
    EXPECT_EQ(3, CountList(second->FirstObject));
    EXPECT_EQ("", CheckLayerLinks(second));
    EXPECT_EQ(0, a->FirstPoint->Selected);
    EXPECT_EQ(0, b->FirstPoint->Selected);
    // Index 5 is the largest y, 6 from the second point of a; index 1 in the next line is the
    // smallest x, 7 for b.
    EXPECT_FLOAT_EQ(6, a->Extent3D[5]);
    EXPECT_FLOAT_EQ(7, b->Extent3D[1]);
}

TEST_F(GroupsTest, BoundsAreRecomputedFromEmptyBoxes) {
    PlanObject* shape = Outline(ObjectKind::Polygon, true, {{0, 1, 0}, {10, 2, 20}});
    shape->FirstPoint->Next->Selected = 1;
    // With 1 as the second argument the screen box takes selected points only, here (10, 20), so
    // top is 20 and left is 10. The 3D extent ignores the selection and still begins at x 0.
    UpdateObjectBounds(shape, 1, 0);
    EXPECT_NEAR(20, shape->Bounds2D[0], 1e-3f);  // only the selected point on screen
    EXPECT_NEAR(10, shape->Bounds2D[1], 1e-3f);
    EXPECT_FLOAT_EQ(0, shape->Extent3D[1]);     // every point in 3D
    EXPECT_FLOAT_EQ(20, shape->Extent3D[5]);
    UpdateObjectBoundsAll(shape);
    EXPECT_NEAR(0, shape->Bounds2D[0], 1e-3f);
    UpdateObjectBoundsAll(nullptr);
}

TEST_F(GroupsTest, AnExtentOnlyRefreshGivesTheSame3DExtentAndAnEmptyScreenBox) {
    PlanObject* shape = Outline(ObjectKind::Polygon, true, {{0, 1, 0}, {10, 2, 20}, {-5, -3, 7}});
    shape->FirstPoint->ControlB[0] = 12.0f;  // a curved span, sampled in 3D as well
    UpdateObjectBoundsAll(shape);
    float extent[6];
    for (int i = 0; i < 6; i++) {
        extent[i] = shape->Extent3D[i];
        // Overwritten after being saved, so the comparison below fails if the refresh does not
        // write each value.
        shape->Extent3D[i] = 99.0f;
    }
    UpdateObjectExtentOnly(shape);
    for (int i = 0; i < 6; i++) {
        EXPECT_EQ(extent[i], shape->Extent3D[i]) << i;
    }
    EXPECT_TRUE(IsEmptyScreenBox(shape->Bounds2D));
    UpdateObjectExtentOnly(nullptr);
}

TEST_F(GroupsTest, HiddenFloorKeepsItsGroupsBounds) {
    PlanObject* shown = Outline(ObjectKind::Group, false, {});
    Member(shown, ObjectKind::Polygon, true, {{1, 0, 1}, {2, 0, 2}});
    PlanObject* hidden = Outline(Floor(1), ObjectKind::Group, false, {});
    Member(hidden, ObjectKind::Polygon, true, {{1, 0, 1}, {2, 0, 2}});
    Floor(1)->Visible = 0;
    for (PlanObject* group : {shown, hidden}) {
        for (float& value : group->Extent3D) {
            value = 99;
        }
    }
    // The last argument 1 limits the refresh to selected groups, and none is selected, so the 99
    // stays. With 0 in the next call the shown floor is refreshed and the hidden one is still
    // passed over.
    UpdateGroupBoundsOnAllFloors(doc_.firstLayer, 0, 0, 1);  // neither group is selected
    EXPECT_EQ(99, shown->Extent3D[1]);
    UpdateGroupBoundsOnAllFloors(doc_.firstLayer, 0, 0, 0);
    EXPECT_FLOAT_EQ(1, shown->Extent3D[1]);
    EXPECT_FLOAT_EQ(2, shown->Extent3D[4]);
    EXPECT_EQ(99, hidden->Extent3D[1]);
}

TEST(DesignCentringTest, DesignCentreIsTakenInSixteenBitIntegers) {
    DesignSettings settings = {};
    // The smallest values are above the largest, which marks an extent without points; it shifts
    // nothing, so dx and dy are then the centre of the bounds alone.
    const float empty[6] = {32000, 32000, 32000, -32000, -32000, -32000};
    const float square[6] = {0, 10, 20, 0, 30, 60};  // x 10 to 30, y 20 to 60
    const struct {
        float minX, maxX, minZ, maxZ;
        const float* extent;
        // The shift is the centre of the bounds minus the centre of the extent, (20, 40) for the
        // square. Bounds of -2400 and 2400 become -2399 and 2400 after adding a half and
        // truncating; -2399 + 4799 / 2 is 0, so dx is 0 - 20.
        float dx, dy;
    } kCases[] = {
        {-3, 4, -3, 4, empty, 1, 1},            // -2 and 4: centre 1, not 0.5
        {-3, 4, 0, 0, square, 1 - 20, 0 - 40},
        {-2400, 2400, -2400, 2400, square, -20, -40},
        {-7.6f, 0, -1, 0, empty, -4, 0},          // -7.1 truncates to -7; -7 + 7 / 2 = -7 + 3
        {0, 40000, 0, 0, empty, 16383, 0},        // held at 32767, not wrapped
    };
    for (const auto& c : kCases) {
        settings.BoundsMinX = c.minX;
        settings.BoundsMaxX = c.maxX;
        settings.BoundsMinZ = c.minZ;
        settings.BoundsMaxZ = c.maxZ;
        float dx = 0, dy = 0;
        DesignCentringShift(&settings, c.extent, &dx, &dy);
        EXPECT_FLOAT_EQ(c.dx, dx) << c.minX << " " << c.maxX;
        EXPECT_FLOAT_EQ(c.dy, dy) << c.minZ << " " << c.maxZ;
    }
}

TEST_F(GroupsTest, CentringNeedsAPlanViewAndReportsTheExtentAfterTheMove) {
    Outline(ObjectKind::Polygon, true, {{10, 0, 20}, {30, 0, 60}});
    // Filled with 5 so that the zeros written without a plan view can be recognised.
    float out[4] = {5, 5, 5, 5};
    CenterDesignInBounds(0, out);
    for (float value : out) {
        EXPECT_EQ(0.0f, value);
    }
    // The desktop window stands in as the plan view, since centring needs a window to be set
    // before it does any work.
    SetPlanViewWindow(GetDesktopWindow());
    CenterDesign(0, out);
    float now[4];
    // The floors' extents are added to what the box already holds, so it has to start empty. It is
    // measured after the move, which is the state the reported values must match.
    SetEmptyScreenBox(now);
    AddAllFloorsExtent(doc_.firstLayer, 0, now, 1, 0);
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(now[i], out[i]);
    }
    CenterDesignInBounds(0, nullptr);
}

} // namespace
