// Selection through points, the shared elevation of the selection and the walks over floors.
#include <gtest/gtest.h>

#include <algorithm>

#include "design_fixture.h"
#include "scaler/object_walks.h"
#include "scaler/plan_objects.h"
#include "scaler/scaler_command_ids.h"
#include "scaler/scaler_state.h"
#include "scaler/selection.h"

using namespace scaler;

namespace {

using SelectionTest = ScalerDesignTest;

// Checks how selection marks on single points add up to selected objects, and how the walks over
// floors use them. An object counts as selected through its points and a group through its
// members, so most tests write firstPoint->selected directly and then ask the function under test.
// The walks that gather elevations, set selections or measure extents start from floors or objects
// and pass over hidden floors. Extent boxes hold height, x and z, first the three minima and then
// the three maxima.
TEST_F(SelectionTest, PointsThatCannotBeSelectedCanStillBeDeselected) {
    PlanObject* obj = AddObject(Floor(0), 10, {0, 0, 0});
    PathPoint* point = obj->firstPoint;
    struct Case {
        uint8_t selectable;
        uint8_t before;
        int8_t mode;
        uint8_t after;
    } cases[] = {
        {1, 0, kSelect, 1}, {1, 1, kDeselect, 0}, {0, 0, kSelect, 0}, {0, 1, kDeselect, 0}, {0, 1, kSelect, 1},
    };
    // The last row is the subtle one: selecting a point that cannot be selected is refused, but
    // the mark it already has stays at 1.
    for (const Case& c : cases) {
        point->flag7 = c.selectable;
        point->selected = c.before;
        SetPointSelected(point, c.mode, 0);
        EXPECT_EQ(c.after, point->selected) << "selectable " << (int)c.selectable << " mode " << (int)c.mode;
    }
}

// The groups have no points of their own, so the answer has to come from a descent through both
// levels. Only the innermost member is marked; clearing its one point makes the whole group
// unselected again.
TEST_F(SelectionTest, AGroupIsSelectedThroughAnyMemberAtAnyDepth) {
    PlanObject* group = AddObject(Floor(0), Kind::Group, {});
    PlanObject* inner = AddMember(group, Kind::Group, {});
    PlanObject* member = AddMember(inner, 10, {0, 0, 0});
    EXPECT_FALSE(IsObjectSelected(group));
    member->firstPoint->selected = 1;
    EXPECT_TRUE(IsObjectSelected(group));
    EXPECT_TRUE(FindSelectedDescendant(group));
    member->firstPoint->selected = 0;
    EXPECT_FALSE(FindSelectedDescendant(group));
}

// True means the object is picked point by point, false that it is taken as a whole. Groups and
// dimensions are whole only under the selection tool: the same group gives true for tool 0. A
// detail object of subkind 3 is whole until it has a parameter record, while subkind 6 is point by
// point without one.
TEST_F(SelectionTest, WholeObjectKindsAndDetailShapesByTheirRecord) {
    PlanObject* obj = AddObject(Floor(0), 10, {});
    struct Case {
        int16_t kind;
        int32_t subkind;
        bool attached;
        int16_t tool;
        bool pointByPoint;
    } cases[] = {
        {10, 0, false, kSelectionTool, true},
        {Kind::VistaluxImage, 0, false, kSelectionTool, true},
        {Kind::Group, 0, false, kSelectionTool, false},
        {Kind::Dimension, 0, false, kSelectionTool, false},
        {Kind::Group, 0, false, 0, true},
        {Kind::DetailObject, 3, false, kSelectionTool, false},
        {Kind::DetailObject, 3, true, kSelectionTool, true},
        {Kind::DetailObject, 6, false, kSelectionTool, true},
    };
    // Only the address matters: it makes paramRecord non-null, and the value is never set to
    // anything else.
    int dummy = 0;
    for (const Case& c : cases) {
        obj->kind = c.kind;
        obj->subkind = c.subkind;
        obj->paramRecord = c.attached ? &dummy : nullptr;
        EXPECT_EQ(c.pointByPoint, IsKindSelectable(c.tool, obj)) << "kind " << c.kind << " subkind " << c.subkind;
    }
    // Cleared before `dummy` goes out of scope, so the object keeps no pointer to the stack; the
    // kind returns to the one it was made with.
    obj->paramRecord = nullptr;
    obj->kind = 10;
}

TEST_F(SelectionTest, FoldingElevationsKeepsTheFirstAndNotesADifference) {
    PlanObject* a = AddObject(Floor(0), 10, {});
    PlanObject* b = AddObject(Floor(0), 10, {});
    PlanObject* c = AddObject(Floor(0), 10, {});
    a->elevation = 12.0f;
    b->elevation = 12.0f;
    c->elevation = 30.0f;
    // The starting state is first = 1, same = 1. The fold of a stores 12 and clears first, b
    // agrees and changes nothing, and c with 30 clears same while the value stays 12.
    SharedElevation record = {1, 1, 0.0f};
    FoldSelectionElevation(&record, a);
    FoldSelectionElevation(&record, b);
    EXPECT_EQ(0, record.first);
    EXPECT_EQ(1, record.same);
    EXPECT_FLOAT_EQ(12.0f, record.value);
    FoldSelectionElevation(&record, c);
    EXPECT_EQ(0, record.same);
    EXPECT_FLOAT_EQ(12.0f, record.value);
}

TEST_F(SelectionTest, TheGatherCommandFoldsTheSelectionOfVisibleFloorsOnly) {
    PlanObject* shown = AddObject(Floor(0), 10, {0, 0, 0});
    PlanObject* hidden = AddObject(Floor(1), 10, {0, 0, 0});
    shown->elevation = 8.0f;
    hidden->elevation = 99.0f;
    // The only selected point lies on a hidden floor; if the walk took it, 99 would land in the
    // record and first would drop to 0.
    hidden->firstPoint->selected = 1;
    Floor(1)->visible = 0;
    DesignSettings* settings = doc_->settings;
    settings->WorkingElevationShown = {1, 1, 0.0f};
    ApplyDuplicateOperation(doc_->firstFloor, IDM_SCALER_GATHER_ELEVATION, settings);
    EXPECT_EQ(1, settings->WorkingElevationShown.first) << "nothing selected on a visible floor";
    shown->firstPoint->selected = 1;
    // Without settings there is no record to fold into, so the call must leave the document's own
    // settings as they are.
    ApplyDuplicateOperation(doc_->firstFloor, IDM_SCALER_GATHER_ELEVATION, nullptr);
    EXPECT_EQ(1, settings->WorkingElevationShown.first) << "no settings given";
    ApplyDuplicateOperation(doc_->firstFloor, IDM_SCALER_GATHER_ELEVATION, settings);
    EXPECT_EQ(0, settings->WorkingElevationShown.first);
    EXPECT_FLOAT_EQ(8.0f, settings->WorkingElevationShown.value);
}

TEST_F(SelectionTest, FloorSelectionSkipsHiddenAndInactiveFloorsAndNeedsAView) {
    PlanObject* first = AddObject(Floor(0), 10, {0, 0, 0});
    PlanObject* second = AddObject(Floor(1), 10, {0, 0, 0});
    PlanObject* third = AddObject(Floor(2), 10, {0, 0, 0});
    // Without a plan window the walk selects nothing, even on a visible, active floor.
    SetSelectionOnFloors(doc_->firstFloor, kSelect, 0);
    EXPECT_EQ(0, first->firstPoint->selected) << "no plan window";
    GiveViewWindow();
    Floor(1)->visible = 0;
    Floor(2)->active = 0;
    SetSelectionOnFloors(doc_->firstFloor, kSelect, 0);
    EXPECT_EQ(1, first->firstPoint->selected);
    EXPECT_EQ(0, second->firstPoint->selected);
    EXPECT_EQ(0, third->firstPoint->selected);
}

TEST_F(SelectionTest, ExtentWalkTakesWallsByTheirOutlineAndSkipsHiddenFloors) {
    // An inverted box is the empty extent: its minima lie above and its maxima below the
    // coordinates used here, so the first point taken in sets both sides.
    const float empty[6] = {32000, 32000, 32000, -32000, -32000, -32000};
    PlanObject* wall = AddObject(Floor(0), Kind::Wall, {0, 0, 0});
    PlanObject* outline = AddMember(wall, 10, {-50, 0, 0, 50, -96, 10});
    // AddMember linked the outline as an ordinary child. It is taken out and its parent cleared so
    // that the wall reaches it through extra alone.
    UnlinkPlanObject(outline);
    outline->parent = nullptr;
    wall->extra = outline;  // a wall reaches as far as its generated outline
    PlanObject* line = AddObject(Floor(0), 10, {5, 0, 7, 6, -2, 8});
    float box[6];
    std::copy(empty, empty + 6, box);
    // The second argument limits the walk to selected objects; with 0 the same wall counts further
    // down.
    ExtendObjectExtent3D(wall, 1, box, 0);
    EXPECT_TRUE(std::equal(empty, empty + 6, box)) << "an unselected wall is left out";
    ExtendObjectExtent3D(line, 0, box, 0);
    EXPECT_FLOAT_EQ(5.0f, box[1]);
    EXPECT_FLOAT_EQ(-2.0f, box[0]);
    EXPECT_FLOAT_EQ(8.0f, box[5]);
    // The box already holds the line, so it only grows: the lowest x goes from 5 to -50, the
    // highest z from 8 to 10.
    ExtendObjectExtent3D(wall, 0, box, 0);
    EXPECT_FLOAT_EQ(-50.0f, box[1]) << "a wall reaches as far as its outline";
    EXPECT_FLOAT_EQ(50.0f, box[4]);
    EXPECT_FLOAT_EQ(-96.0f, box[0]);
    EXPECT_FLOAT_EQ(10.0f, box[5]);

    float floorBox[6];
    std::copy(empty, empty + 6, floorBox);
    Floor(0)->visible = 0;
    ExtendFloorExtent3D(Floor(0), 0, floorBox, 0);
    ExtendFloorExtent3D(Floor(1), 0, floorBox, 0);
    EXPECT_TRUE(std::equal(empty, empty + 6, floorBox)) << "hidden and empty floors leave the box as it was";
    // The outline is no longer in any child list, so the test frees it, after detaching it so that
    // the wall does not point at freed memory.
    wall->extra = nullptr;
    FreePlanObject(outline);
}

TEST_F(SelectionTest, CurvedSpansCountWithTheirBulge) {
    // A span from (0, 0) to (10, 0) whose tangents bulge it to y = 5 half way.
    PlanObject* curve = AddObject(Floor(0), 10, {0, 0, 0, 10, 0, 0});
    // Read as Hermite tangents, 20 and -20 weigh 1/8 and -1/8 half way: 2.5 + 2.5 = 5. Both end
    // points have z = 0, so a walk over points alone would miss it.
    curve->firstPoint->curveB[2] = 20.0f;
    curve->firstPoint->next->curveA[2] = -20.0f;
    float box[6] = {32000, 32000, 32000, -32000, -32000, -32000};
    ExtendExtentsByOutline3D(curve, 0, box, 0);
    EXPECT_NEAR(5.0f, box[5], 0.01f);
    float straight[6] = {32000, 32000, 32000, -32000, -32000, -32000};
    // A last argument of 1 measures the span as a straight line and ignores the tangents.
    ExtendExtentsByOutline3D(curve, 0, straight, 1);
    EXPECT_FLOAT_EQ(0.0f, straight[5]);
}

} // namespace
