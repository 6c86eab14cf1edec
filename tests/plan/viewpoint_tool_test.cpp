// Aiming the walk-through eye by a drag in the plan.
#include <gtest/gtest.h>

#include <cmath>

#include "plan/viewpoint_tool.h"

namespace {

TEST(ViewpointToolTest, TheEyeLooksFromThePressTowardTheDrag) {
    struct Case {
        float cx, cy;
        float heading;
    } const cases[] = {
        {150, 100, 270},  // due east on the screen
        {50, 100, 90},    // west
        {100, 50, 360},   // up the screen: unreduced, as the view takes it
        {100, 150, 180},  // down the screen
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "drag to " << c.cx << ", " << c.cy);
        const ViewpointAim aim = AimViewpoint(100, 100, c.cx, c.cy);
        EXPECT_NEAR(c.heading, aim.heading, 1e-3);
        EXPECT_NEAR(50.0f, aim.length, 1e-3);
    }
}

TEST(ViewpointToolTest, TheWedgeOpensFromTheEyeAcrossTheCursor) {
    const ViewpointAim aim = AimViewpoint(100, 100, 150, 100);
    EXPECT_FLOAT_EQ(100.0f, aim.wedge[0][0]);
    EXPECT_FLOAT_EQ(100.0f, aim.wedge[0][1]);
    // 0.6 of the drag either side of the cursor, square to the drag.
    EXPECT_NEAR(150.0f, aim.wedge[1][0], 1e-3);
    EXPECT_NEAR(150.0f, aim.wedge[2][0], 1e-3);
    EXPECT_NEAR(30.0f, std::abs(aim.wedge[1][1] - 100.0f), 1e-3);
    EXPECT_NEAR(-(aim.wedge[1][1] - 100.0f), aim.wedge[2][1] - 100.0f, 1e-3);
    EXPECT_LT(AimViewpoint(100, 100, 103, 103).length, kLeastViewpointDrag) << "a click gives the tool up";
}

} // namespace
