// Aiming the walk-through eye by a drag in the plan: the aim itself, and the tool pressed and
// dragged in the plan view.
#include <gtest/gtest.h>

#include <cmath>

#include "../press_fixture.h"
#include "core/app/app_state.h"
#include "core/settings/design_settings.h"
#include "plan/tools/viewpoint_tool.h"
#include "plan/view/plan_view_state.h"
#include "shell/shell_windows.h"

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

class ViewpointPressTest : public PressTest {};

TEST_F(ViewpointPressTest, ADragStandsTheEyeAtThePressLookingAlongItAndAClickGivesTheToolUp) {
    AddToolButtons(205);
    DesignSettings* s = doc_.settings;
    s->EyePosition[0] = 45.0f;
    // Due east in the window: the eye at the press, looking east (heading 270), no undo step.
    ScriptReadings({{130, 100}, {160, 101}, {200, 100}}, {200, 100});
    g_PlanView.mouseCaptured = 1;
    Press(100, 100);
    EXPECT_FLOAT_EQ(100.0f, s->EyePosition[1]);
    EXPECT_FLOAT_EQ(100.0f, s->EyePosition[2]);
    EXPECT_NEAR(270.0f, s->EyePosition[0], 1e-3);
    EXPECT_EQ(205, g_App.currentToolId);
    EXPECT_EQ(0, UndoSteps());
    EXPECT_EQ(0, g_PlanView.mouseCaptured);
    EXPECT_EQ(0, g_App.outlineOnlyPass) << "the 3D view leaves its fast frames";
    EXPECT_EQ(1, g_App.view3DFrameStale);

    // A click, or a drag under 5 units: the eye moves to the press, keeps its heading, and the
    // Select tool is current.
    ScriptReadings({{153, 152}}, {153, 152});
    Press(150, 150);
    EXPECT_FLOAT_EQ(150.0f, s->EyePosition[1]);
    EXPECT_FLOAT_EQ(150.0f, s->EyePosition[2]);
    EXPECT_NEAR(270.0f, s->EyePosition[0], 1e-3);
    EXPECT_EQ(200, g_App.currentToolId);
    EXPECT_EQ(selectButton_, g_Windows.currentToolButton);
    EXPECT_EQ(0, UndoSteps());
}

} // namespace
