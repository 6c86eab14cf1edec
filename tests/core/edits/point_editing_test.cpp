// Inserting and removing outline points, with the members of wall segments and the messages.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "../member_fixture.h"
#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/edits/point_editing.h"
#include "core/ids/object_kinds.h"
#include "core/ids/snap_modes.h"
#include "core/needs/needs_selection.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "support/message_box_script.h"

namespace {

// Builds small outlines in a test design, then inserts or removes their points and reads the
// result back from the records. Insertions at a cursor go through InsertAt and deletions through
// Delete, which supply the press and the selection mark the edited functions expect; a few tests
// call those functions directly to reach the refusals. Where a message is expected, a
// MessageBoxScript must exist before the deletion, because it supplies the answer and keeps the
// text for the checks that follow. CheckLayerLinks returns an empty string when the layer's links
// are still consistent.
class PointEditingTest : public MemberTest {
protected:
    // The index names the point that starts the segment to split, not the place of the new point.
    // A refused insertion comes back as null.
    PathPoint* InsertAt(PlanObject* obj, int index, long x, long y) {
        const POINT press = {x, y};
        return InsertPointAtCursor(obj, PointAt(obj, index), doc_.settings, &press);
    }
    // The mark is set first because DeleteSelectedPoint leaves an unselected point alone. The
    // index must name an existing point, since the result is used unchecked.
    bool Delete(PlanObject* obj, int index) {
        PathPoint* p = PointAt(obj, index);
        p->Selected = 1;
        return DeleteSelectedPoint(obj, p, doc_.settings);
    }
};

TEST_F(PointEditingTest, AnObjectAtItsMinimumKeepsItsPointsAndSaysHowManyItNeeds) {
    // The points and the minimum are equal in every row, so each object stands exactly at its
    // limit. The subkind matters: topography 197 needs three points and topography 0 two, detail
    // object 1 needs four and detail object 6 two.
    const struct {
        int16_t kind;
        int32_t subkind;
        int points;
        int minimum;
    } kCases[] = {
        {ObjectKind::Fence, 0, 2, 2},          {ObjectKind::Floor, 0, 3, 3},
        {ObjectKind::Topography, 197, 3, 3},   {ObjectKind::Topography, 0, 2, 2},
        {ObjectKind::DetailObject, 1, 4, 4},   {ObjectKind::DetailObject, 6, 2, 2},
        {ObjectKind::DormerCutout, 0, 3, 3},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " subkind " << c.subkind);
        PlanObject* obj = Outline(c.kind, false, {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}});
        obj->Subkind = c.subkind;
        // Each outline starts with four points and is cut back from its end, twice for a two-point
        // case. UnlinkPoint is used because it applies no minimum and opens no message.
        while (obj->PointCount > c.points) {
            UnlinkPoint(obj, PointAt(obj, obj->PointCount - 1));
        }
        EXPECT_EQ(c.minimum, MinimumPointCount(obj));
        EXPECT_FALSE(CanDeletePoint(obj));
        MessageBoxScript script;
        script.AnswerAllWith(IDOK);
        EXPECT_FALSE(Delete(obj, 0));
        EXPECT_EQ(c.points, obj->PointCount);
        // This must stop the test on failure, because the next checks read the first entry of the
        // list.
        ASSERT_EQ(1u, script.Shown().size());
        EXPECT_EQ("Cannot Delete Point. This object must contain at least " + std::to_string(c.minimum) + " points.",
                  script.Shown()[0].text);
        EXPECT_EQ((UINT)(MB_OK | MB_ICONINFORMATION | MB_TASKMODAL), script.Shown()[0].type);
        FreePlanObject(obj);
    }
}

TEST_F(PointEditingTest, AFloorLosesPointsDownToThree) {
    PlanObject* floor = Outline(ObjectKind::Floor, true, {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}});
    EXPECT_TRUE(CanDeletePoint(floor));
    EXPECT_TRUE(Delete(floor, 0));
    // The former second point now leads the outline, so the x values start at 10.
    EXPECT_EQ((std::vector<float>{10, 10, 0}), Xs(floor));
    EXPECT_EQ("", CheckLayerLinks(Floor(0)));
    MessageBoxScript script;
    script.AnswerAllWith(IDOK);
    // Three points are left, which is a floor's minimum, so this second deletion is refused. The
    // script is set up just before it, as the first deletion should open no box.
    EXPECT_FALSE(Delete(floor, 1));
    EXPECT_EQ(3, floor->PointCount);
}

TEST_F(PointEditingTest, KindsWithoutAMinimumRefuseSilently) {
    PlanObject* polygon = Outline(ObjectKind::Polygon, true, {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}});
    PlanObject* detail = Outline(ObjectKind::DetailObject, true, {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}});
    // Subkind 8 has no minimum, unlike subkinds 1 and 6 in the first test.
    detail->Subkind = 8;
    // A minimum of -1 means that points may not be deleted at all, not that there is no lower
    // limit.
    EXPECT_EQ(-1, MinimumPointCount(polygon));
    EXPECT_FALSE(CanDeletePoint(polygon));
    EXPECT_FALSE(Delete(polygon, 1));
    EXPECT_FALSE(Delete(detail, 1));
    EXPECT_EQ(4, polygon->PointCount);
    EXPECT_EQ(3, detail->PointCount);
    // An unselected point is not removed either.
    PlanObject* fence = Outline(ObjectKind::Fence, false, {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}});
    // The fence has three points and needs two, so the missing selection mark alone causes this
    // refusal.
    EXPECT_FALSE(DeleteSelectedPoint(fence, fence->FirstPoint, doc_.settings));
    EXPECT_FALSE(DeleteSelectedPoint(fence, fence->FirstPoint, nullptr));
    EXPECT_EQ(3, fence->PointCount);
}

TEST_F(PointEditingTest, RemovingAPointBesideAWindowAsksFirst) {
    for (int answer : {IDNO, IDYES}) {
        SCOPED_TRACE(answer == IDYES ? "yes" : "no");
        PlanObject* wall = Outline(ObjectKind::Wall, true, {{0, 0, 0}, {100, 0, 0}, {100, 0, 100}, {0, 0, 100}});
        Attach(wall, ObjectKind::Window, 3, 50, 20);  // on the closing segment, from the last point
        // The door sits on the segment from (100, 0) to (100, 100), which does not touch the first
        // point and so must survive.
        PlanObject* door = Attach(wall, ObjectKind::Door, 1, 50, 30);
        MessageBoxScript script;
        script.Answer(answer);
        // The first point is also the end of the closing segment, so the window there is affected
        // although its segment starts at the last point.
        EXPECT_EQ(answer == IDYES, Delete(wall, 0));
        ASSERT_EQ(1u, script.Shown().size());
        EXPECT_EQ("The wall segment contains one or more attached components that will be deleted.  Would you "
                  "like to continue?",
                  script.Shown()[0].text);
        EXPECT_EQ((UINT)(MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL), script.Shown()[0].type);
        if (answer == IDYES) {
            EXPECT_EQ(3, wall->PointCount);
            // The door being first with nothing after it shows that the window has left the list
            // of children.
            EXPECT_EQ(door, wall->FirstChild);
            EXPECT_EQ(nullptr, door->Next);
        } else {
            EXPECT_EQ(4, wall->PointCount);
            EXPECT_EQ(2, CountList(wall->FirstChild));
        }
        FreePlanObject(wall);
    }
}

TEST_F(PointEditingTest, AWallLeftWithTwoPointsIsNoLongerClosed) {
    PlanObject* wall = Outline(ObjectKind::Wall, true, {{0, 0, 0}, {100, 0, 0}, {100, 0, 100}});
    EXPECT_TRUE(Delete(wall, 2));
    // Two points cannot enclose an area, so the removal also clears the closed flag.
    EXPECT_EQ(0, wall->Closed);
    PlanObject* edging = Outline(ObjectKind::Edging, false, {{0, 0, 0}, {50, 0, 0}, {100, 0, 0}});
    // This bends the segment that leaves the first point. Removing the middle point must reset it,
    // so that the joined segment runs straight.
    edging->FirstPoint->ControlB[kAxisY] = 4;
    EXPECT_TRUE(Delete(edging, 1));
    EXPECT_FLOAT_EQ(0.0f, edging->FirstPoint->ControlB[kAxisY]);
}

TEST_F(PointEditingTest, CursorInsertionIsRefusedOnCurvesInPointSnapModesAndForOtherKinds) {
    PlanObject* fence = Outline(ObjectKind::Fence, false, {{0, 0, 0}, {100, 0, 0}});
    fence->FirstPoint->ControlB[kAxisX] = 5;
    EXPECT_EQ(nullptr, InsertAt(fence, 0, 50, 0));
    // The segment is straight again, so the refusals below come from the snap mode and not from
    // the curve.
    fence->FirstPoint->ControlB[kAxisX] = 0;
    for (int16_t mode : {501, 503, 504}) {
        g_App.snapMode = mode;
        EXPECT_EQ(nullptr, InsertAt(fence, 0, 50, 0));
        // An explicit position does not get round the snap mode: both ways of inserting are
        // refused.
        EXPECT_EQ(nullptr, InsertPointAfter(fence, fence->FirstPoint, fence->FirstPoint->Next, 5, 0, 0));
    }
    // With snapping off, the polygon's refusal can be put down to its kind.
    g_App.snapMode = kNoSnap;
    PlanObject* polygon = Outline(ObjectKind::Polygon, true, {{0, 0, 0}, {100, 0, 0}, {100, 0, 100}});
    EXPECT_EQ(nullptr, InsertAt(polygon, 0, 50, 0));
    EXPECT_EQ(2, fence->PointCount);
    EXPECT_EQ(3, polygon->PointCount);
    // Any kind takes a point at a given position.
    EXPECT_NE(nullptr, InsertPointAfter(polygon, polygon->FirstPoint, polygon->FirstPoint->Next, 50, 0, 0));
    EXPECT_EQ(4, polygon->PointCount);
}

TEST_F(PointEditingTest, DetailShapesBecomePointEditedAndOthersTakeTheSnappedHeight) {
    PlanObject* shape = Outline(ObjectKind::DetailObject, true, {{0, 0, 0}, {100, 0, 0}, {100, 0, 100}});
    shape->Subkind = 3;
    ASSERT_NE(nullptr, InsertAt(shape, 0, 40, 0));
    // The insertion sets this parameter for subkind 3, while subkind 8 below keeps 0.
    EXPECT_EQ(1, shape->IntParams[1]);
    PlanObject* other = Outline(ObjectKind::DetailObject, false, {{0, 0, 0}, {100, 0, 0}});
    other->Subkind = 8;
    PathPoint* p = InsertAt(other, 0, 40, 0);
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(0, other->IntParams[1]);
    float x, height, y;
    // The expected height comes from the same snap at the same cursor position, so the test does
    // not depend on a fixed value.
    SnapCursorToPlan(40, 0, &x, &height, &y, 1, nullptr, 1);
    EXPECT_FLOAT_EQ(height, p->Height);
    EXPECT_FALSE(CanDeletePoint(other));
}

TEST_F(PointEditingTest, APointInsertedIntoAWallSplitsTheSegmentsWindowsAndSideKeys) {
    PlanObject* wall = Outline(ObjectKind::Wall, false, {{0, 0, 0}, {200, 0, 0}});
    wall->FirstPoint->Link1 = 5;
    wall->FirstPoint->Link2 = 6;
    PlanObject* window = Attach(wall, ObjectKind::Window, 0, 150, 20);
    PathPoint* p = InsertPointAfter(wall, wall->FirstPoint, wall->FirstPoint->Next, 100, 0, 0);
    ASSERT_NE(nullptr, p);
    // The new segment takes the new point's own serial as its first key and 0 as its second, while
    // the first segment keeps its key 5.
    EXPECT_EQ((int32_t)p->Serial, p->Link1);
    EXPECT_EQ(0, p->Link2);
    EXPECT_EQ(5, wall->FirstPoint->Link1);
    // The split lies at 100 and the window at 150, so the window moves to the second half and its
    // offset becomes 150 - 100 = 50.
    EXPECT_EQ(p, RecordOf(window)->segmentStart);
    EXPECT_FLOAT_EQ(50.0f, RecordOf(window)->offset);
}

TEST_F(PointEditingTest, UnlinkingTheOnlyPointLeavesNoFirstPoint) {
    PlanObject* obj = Outline(ObjectKind::Polyline, false, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    UnlinkPoint(obj, PointAt(obj, 1));
    EXPECT_EQ((std::vector<float>{0, 2}), Xs(obj));
    // Unlinking the first point must move FirstPoint on to the next one, here the point at x 2.
    UnlinkPoint(obj, obj->FirstPoint);
    EXPECT_EQ((std::vector<float>{2}), Xs(obj));
    UnlinkPoint(obj, obj->FirstPoint);
    EXPECT_EQ(nullptr, obj->FirstPoint);
    EXPECT_EQ(0, obj->PointCount);
    EXPECT_EQ("", CheckLayerLinks(Floor(0)));
    // A null point and a null object are both accepted and do nothing.
    UnlinkPoint(obj, nullptr);
    UnlinkPoint(nullptr, nullptr);
}

TEST_F(PointEditingTest, OnlyWallPointsAreFreedByFreeWallPoint) {
    PlanObject* wall = Outline(ObjectKind::Wall, false, {});
    PlanObject* fence = Outline(ObjectKind::Fence, false, {});
    PathPoint* a = CreatePathPoint(1, 0, 0, nullptr, 0, 0, 0, nullptr, nullptr, wall);
    PathPoint* b = CreatePathPoint(1, 0, 0, nullptr, 0, 0, 0, nullptr, nullptr, fence);
    // Counted after both points exist, so that just the two calls below can change it.
    const long before = LiveRecordCount("PathPoint");
    FreeWallPoint(wall, a);
    FreeWallPoint(fence, b);
    EXPECT_EQ(before - 1, LiveRecordCount("PathPoint"));
    // The fence's point was left alive by FreeWallPoint, so the test has to free it itself.
    FreeRecord(b);
}

} // namespace
