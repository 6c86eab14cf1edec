// A point inserted at the cursor goes through the plan's snapping to land on the segment's line.
#include <gtest/gtest.h>

#include <windows.h>

#include "core/edits/point_editing.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "member_fixture.h"

namespace {

class PointInsertionTest : public MemberTest {
protected:
    PathPoint* InsertAt(PlanObject* obj, int index, long x, long y) {
        const POINT press = {x, y};
        return InsertPointAtCursor(obj, PointAt(obj, index), doc_.settings, &press);
    }
};

TEST_F(PointInsertionTest, CursorPointsGoOnTheSegmentsLineAtTheCursorsDistance) {
    PlanObject* fence = Outline(ObjectKind::Fence, false, {{0, 0, 0}, {100, 0, 0}});
    fence->FirstPoint->Material = 33;
    fence->FirstPoint->Link1 = 9;
    // The cursor off the line, 50 from the first point: the point goes 50 along the segment.
    PathPoint* p = InsertAt(fence, 0, 30, 40);
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(p, fence->FirstPoint->Next);
    EXPECT_FLOAT_EQ(50.0f, p->X);
    EXPECT_NEAR(0.0f, p->Y, 1e-4);
    EXPECT_EQ(10, p->SegmentKind);
    EXPECT_EQ(33, p->Material);
    EXPECT_EQ(9, p->Link1);
    EXPECT_EQ(3, fence->PointCount);
    // Beyond the segment's end the point lies beyond its end point.
    PathPoint* beyond = InsertAt(fence, 1, 180, 0);
    ASSERT_NE(nullptr, beyond);
    EXPECT_FLOAT_EQ(180.0f, beyond->X);
    EXPECT_EQ("", CheckLayerLinks(Floor(0)));
}

} // namespace
