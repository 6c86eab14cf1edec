// What counts as selected, and selecting whole objects.
#include <gtest/gtest.h>

#include "core/layers.h"
#include "core/object_kinds.h"
#include "core/path_points.h"
#include "core/plan_object.h"
#include "core/selection.h"
#include "support/test_design.h"

namespace {

// Checks that selection lives in the Selected flags of the points: an object counts as selected
// through its own points and a group also through its members, while a wall takes nothing from the
// door inside it. The tests build small trees on the first floor, change them by flag or through
// SetObjectSelected and SetSelectionOnFloor, and read the result back from the flags or
// IsObjectSelected.
class SelectionStateTest : public DesignTest {
protected:
    void SetUp() override {
        DesignTest::SetUp();
        AddDefaultFloors();
        // The Select tool is current, as in the running program: groups are selected whole.
        g_App.currentToolId = 200;
    }
};

TEST_F(SelectionStateTest, MembersSelectGroupsButNeverTheirHosts) {
    Layer* floor = doc_.firstLayer;
    PlanObject* group = AddObject(floor, ObjectKind::Group, 0);
    PlanObject* member = AddMember(group, ObjectKind::Polygon, 2);
    PlanObject* wall = AddObject(floor, ObjectKind::Wall, 2);
    PlanObject* door = AddMember(wall, ObjectKind::Door, 2);
    EXPECT_FALSE(IsObjectSelected(group));
    member->FirstPoint->Selected = 1;
    door->FirstPoint->Selected = 1;
    EXPECT_TRUE(IsObjectSelected(group));
    EXPECT_TRUE(IsObjectSelected(door));
    EXPECT_FALSE(IsObjectSelected(wall));
    // One selected point is enough, and it need not be the first.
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
    // Mode 3 toggles: this call clears the group and its member, the next one selects them again.
    SetObjectSelected(group, 3, 0);
    EXPECT_EQ(0, group->FirstPoint->Selected);
    EXPECT_EQ(0, member->FirstPoint->Selected);
    SetObjectSelected(group, 3, 0);
    EXPECT_EQ(1, member->FirstPoint->Selected);
    SetObjectSelected(group, kDeselectObjects, 0);
    EXPECT_FALSE(IsObjectSelected(group));
    // A point that may not be selected keeps the whole object from being selected.
    member->FirstPoint->Selectable = 0;
    SetObjectSelected(group, kSelectObjects, 0);
    EXPECT_FALSE(IsObjectSelected(group));
    // The call for a whole floor keeps the same rule: the member's one unselectable point holds
    // back the group until it is made selectable again.
    SetSelectionOnFloor(floor, kSelectObjects, 0);
    EXPECT_FALSE(IsObjectSelected(group));
    member->FirstPoint->Selectable = 1;
    SetSelectionOnFloor(floor, kSelectObjects, 0);
    EXPECT_TRUE(IsObjectSelected(group));
    // Nothing is checked afterwards; a null object only has to let the call return.
    SetObjectSelected(nullptr, 1, 0);
}

} // namespace
