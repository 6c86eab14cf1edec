// Sweeps of dragged arcs and door swings, rectangles from corners, and regenerating every wall.
#include <gtest/gtest.h>

#include "../wall_fixture.h"
#include "building/walls/wall_regeneration.h"
#include "core/geometry/angles.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "plan/tools/shared_tool_operations.h"

namespace {


// Checks the geometry helpers behind the arc, door and rectangle tools, and the rebuild of all
// walls. The first three tests call plain functions with the pivot at the origin or with bare
// corners. The last one builds walls on two floors and compares their stored outlines after one
// rebuild.
class SharedToolOperationsTest : public WallTest {};

TEST_F(SharedToolOperationsTest, ArcSweepsRunCounterClockwiseOrTheOtherWayWithShift) {
    // The start direction points to +x; (0, -100) lies 90 degrees counter-clockwise on screen.
    struct Case {
        float x, y, startAngle;
        bool shift;
        float sweep;
    };
    // Y grows downwards, so (0, 100) is 270 degrees counter-clockwise, and Shift gives 270 - 360 =
    // -90. In the last case the point is at 0 and the start at 270, so -270 wraps to 90.
    const Case cases[] = {
        {0, -100, 0, false, 90},      {0, -100, 0, true, -270}, {0, 100, 0, false, 270},
        {0, 100, 0, true, -90},       {100, 0, 0, false, 0},    {100, 0, 3 * kQuarterTurnF, false, 90},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.sweep, ArcSweepDegrees(0, 0, c.x, c.y, c.startAngle, c.shift), 0.01f)
            << c.x << ", " << c.y << (c.shift ? " with Shift" : "");
    }
}

TEST_F(SharedToolOperationsTest, DoorSwingsStayWithinHalfATurnOrReport90) {
    EXPECT_NEAR(-90.0f, DoorSwingDegrees(0, 0, 0, 100, 0), 0.01f);
    EXPECT_NEAR(-45.0f, DoorSwingDegrees(0, 0, 100, 100, 0), 0.01f);
    EXPECT_NEAR(90.0f, DoorSwingDegrees(0, 0, 0, -100, 0), 0.01f) << "more than half a turn away";
    // Clockwise from +x this point is about 180.6 degrees round, just past half a turn, so the
    // fixed 90 is returned.
    EXPECT_NEAR(90.0f, DoorSwingDegrees(0, 0, -100, -1, 0), 0.01f);
}

TEST_F(SharedToolOperationsTest, RectanglesComeOutOrderedWhateverTheCorners) {
    RECT r;
    NormalizeRect16(&r, 30, -5, -10, 20);
    EXPECT_EQ(-10, r.left);
    EXPECT_EQ(-5, r.top);
    EXPECT_EQ(30, r.right);
    EXPECT_EQ(20, r.bottom);
    // Passes by returning: a null rectangle must not be written to.
    NormalizeRect16(nullptr, 0, 0, 1, 1);
}

TEST_F(SharedToolOperationsTest, EveryWallOfEveryVisibleFloorIsRegenerated) {
    PlanObject* shown = Wall(false, {{0, 0}, {100, 0}});
    PlanObject* hidden = AddTestWall(Floor(1), false, {{0, 0}, {100, 0}});
    // Hidden after the wall was added, so its outline still has the old half thickness of 4.
    Floor(1)->Visible = 0;
    shown->LineWidth = 8;
    hidden->LineWidth = 8;
    RegenerateAllWalls(Floor(0));
    EXPECT_EQ(8.0f, WallBandOutline(shown)->FirstPoint->Y) << "16 thick now";
    EXPECT_EQ(4.0f, WallBandOutline(hidden)->FirstPoint->Y) << "a hidden floor is left alone";
}

} // namespace
