// The objects the arc tools make of a swept arc: an open detail arc, a sprinkler's sector, a
// curved contour.
#include <gtest/gtest.h>

#include <cmath>

#include "../../generated_parts_fixture.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "plan/tools/drafting/arc_tools.h"

namespace {

// Makes arc objects directly from a centre, a radius of 50 and a signed sweep, with no window or
// drag involved. Make first works out the arc's points and then hands them, with the same centre
// and sweep, to the code that builds the object for a tool. The tests read back the kind, the
// closing and the points, whose number follows from the sweep.
class ArcToolsTest : public GeneratedPartsTest {
protected:
    // The order is X, height, Y: the middle value comes back as a point's Height.
    const float centre_[3] = {100, -5, 100};

    PlanObject* Make(int16_t tool, float sweep) {
        const ArcPoints arc = BuildToolArcPoints(centre_, 30.0f, 50.0f, sweep);
        return CreateArcToolObject(tool, arc, centre_, sweep, Floor(0), doc_.settings);
    }
    static const PathPoint* Last(const PlanObject* obj) {
        const PathPoint* p = obj->FirstPoint;
        while (p && p->Next) {
            p = p->Next;
        }
        return p;
    }
};

TEST_F(ArcToolsTest, ASprinklerHeadIsAClosedSectorWithItsSprayAngle) {
    // Both directions must give the same sector size, so a sweep of -90 still stores 90.
    for (float sweep : {90.0f, -90.0f}) {
        SCOPED_TRACE(testing::Message() << "sweep " << sweep);
        PlanObject* head = Make(kSprinklerHeadTool, sweep);
        ASSERT_NE(nullptr, head);
        EXPECT_EQ(ObjectKind::SprinklerHead, head->Kind);
        EXPECT_EQ(1, head->Closed);
        EXPECT_EQ(128, head->PlanBits);
        EXPECT_FLOAT_EQ(90.0f, head->Params[0]) << "the spray angle is the sweep's size";
        // A quarter turn is one span with two ends, and the centre follows as the third point.
        ASSERT_EQ(3, head->PointCount);
        const PathPoint* last = Last(head);
        EXPECT_FLOAT_EQ(100.0f, last->X);
        EXPECT_FLOAT_EQ(100.0f, last->Y);
        const PathPoint* a = head->FirstPoint;
        const PathPoint* b = a->Next;
        EXPECT_NEAR(50.0f, Distance2D(a->X, a->Y, 100, 100), 1e-3);
        EXPECT_NEAR(50.0f, Distance2D(b->X, b->Y, 100, 100), 1e-3);
        // A quarter turn between the arc's ends.
        EXPECT_NEAR(50.0f * std::sqrt(2.0f), Distance2D(a->X, a->Y, b->X, b->Y), 1e-2);
        EXPECT_FLOAT_EQ(-5.0f, a->Height);
        FreePlanObject(head);
    }
}

TEST_F(ArcToolsTest, AFullCircleArcStaysOpenWithItsEndsMeeting) {
    PlanObject* arc = Make(kCircularArcTool, 360.0f);
    ASSERT_NE(nullptr, arc);
    EXPECT_EQ(ObjectKind::DetailObject, arc->Kind);
    EXPECT_EQ(5, arc->Subkind);
    EXPECT_EQ(0, arc->Closed);
    EXPECT_EQ((int32_t)doc_.settings->CurrentPlanBits, arc->PlanBits);
    EXPECT_FLOAT_EQ(-1.0f, arc->LineWidth);
    EXPECT_EQ(1, arc->IntParams[0] & 1);
    ASSERT_EQ(5, arc->PointCount) << "four spans of 90 degrees";
    const PathPoint* first = arc->FirstPoint;
    const PathPoint* last = Last(arc);
    EXPECT_NEAR(first->X, last->X, 1e-3);
    EXPECT_NEAR(first->Y, last->Y, 1e-3);
    // ControlB leads towards the next point and ControlA back to the one before. The ends meet in
    // place but are not joined, so the outer handle at each end stays zero.
    for (int axis = 0; axis < 3; axis++) {
        EXPECT_EQ(0.0f, first->ControlA[axis]);
        EXPECT_EQ(0.0f, last->ControlB[axis]);
    }
    EXPECT_NE(0.0f, std::fabs(first->ControlB[0]) + std::fabs(first->ControlB[2])) << "the arc is curved";
}

TEST_F(ArcToolsTest, ACurvedContourLiesAtTheContourElevationAndOtherToolsMakeNothing) {
    // Set before Make, which passes these settings on to the new object.
    doc_.settings->TopoElevation = 42.0f;
    PlanObject* contour = Make(kCurvedTopographyTool, 120.0f);
    ASSERT_NE(nullptr, contour);
    EXPECT_EQ(ObjectKind::Topography, contour->Kind);
    EXPECT_EQ(0, contour->Closed);
    EXPECT_FLOAT_EQ(42.0f, contour->Elevation);
    EXPECT_EQ(1, contour->IntParams[1]);
    // 120 degrees is more than one 90 degree span can hold, so it takes two spans and three
    // points, with no centre added.
    EXPECT_EQ(3, contour->PointCount);
    EXPECT_EQ(nullptr, Make(7704, 90.0f));
}

} // namespace
