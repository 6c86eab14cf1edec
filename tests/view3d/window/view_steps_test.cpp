// One step of the view drags, apart from their loops: the Zoom tool's drag in the plain plan and
// in a turned projected view, the heading the camera marker turns to, and the 3D mouse's events on
// the 3D camera and on the plan.
#include <gtest/gtest.h>

#include <cmath>

#include "core/app/app_state.h"
#include "core/settings/design_settings.h"
#include "core/view/plan_zoom.h"
#include "core/view/view_projection.h"
#include "mouse3d/mouse3d_driver.h"
#include "support/test_design.h"
#include "view3d/window/mouse3d_navigation.h"
#include "view3d/window/plan_camera_drags.h"

namespace {

class ViewStepsTest : public DesignTest {
protected:
    void SetUp() override {
        DesignTest::SetUp();
        savedProjection_ = g_ViewProjection;
        s_ = doc_.settings;
        s_->BoundsMinX = -1000.0f, s_->BoundsMaxX = 1000.0f;
        s_->BoundsMinZ = -800.0f, s_->BoundsMaxZ = 800.0f;
    }
    void TearDown() override {
        g_ViewProjection = savedProjection_;
        DesignTest::TearDown();
    }

    static SiSpwEvent Motion(int tx, int ty, int tz, int rx, int ry, int rz) {
        SiSpwEvent e = {};
        e.type = kSiMotionEvent;
        const int axes[6] = {tx, ty, tz, rx, ry, rz};
        for (int i = 0; i < 6; i++) {
            e.motion[i] = axes[i];
        }
        return e;
    }

    ViewProjection savedProjection_ = {};
    DesignSettings* s_ = nullptr;
};

TEST_F(ViewStepsTest, TheZoomDragZoomsThePlainPlanAndPansATurnedProjectedView) {
    g_ViewProjection.Perspective = 0;
    g_ViewProjection.PerspectiveScale = 6.0f;
    g_ViewProjection.EyeX = 40.0f, g_ViewProjection.EyeY = -20.0f;
    s_->PlanZoom = 1.0f;
    const float largest = GetMaximumZoom();
    ASSERT_GE(largest, 2.0f);
    ZoomDragStart start = BeginZoomDrag(s_);
    ApplyZoomDragStep(s_, start, 500, 300);
    EXPECT_FLOAT_EQ(2.0f, s_->PlanZoom) << "200 pixels up: one more";
    EXPECT_FLOAT_EQ(80.0f, g_ViewProjection.EyeX) << "the offsets follow the zoom";
    EXPECT_FLOAT_EQ(-40.0f, g_ViewProjection.EyeY);
    ApplyZoomDragStep(s_, start, 300, 300 + 200 * 40);
    EXPECT_FLOAT_EQ(GetMinimumZoom(), s_->PlanZoom) << "far down: the smallest zoom";

    // A projected view of another factor pans by its angle and keeps its zoom.
    struct Case {
        float angle;
        float eyeX, eyeY;  // after a drag 10 pixels up from (0, 0)
    } const cases[] = {{0.0f, 0.0f, -10.0f}, {90.0f, -10.0f, 0.0f}, {180.0f, 0.0f, 10.0f},
                       {270.0f, 10.0f, 0.0f}, {330.0f, 0.0f, -10.0f}};
    g_ViewProjection.Perspective = 1;
    s_->PlanZoom = 1.5f;
    for (const Case& c : cases) {
        g_ViewProjection.Yaw = c.angle;
        g_ViewProjection.EyeX = g_ViewProjection.EyeY = 0.0f;
        start = BeginZoomDrag(s_);
        ApplyZoomDragStep(s_, start, 100, 90);
        EXPECT_FLOAT_EQ(c.eyeX, g_ViewProjection.EyeX) << "angle " << c.angle;
        EXPECT_FLOAT_EQ(c.eyeY, g_ViewProjection.EyeY) << "angle " << c.angle;
        EXPECT_FLOAT_EQ(1.5f, s_->PlanZoom);
    }
}

TEST_F(ViewStepsTest, TheMarkerTurnsTowardsTheCursor) {
    // Window y runs down: straight up the window is heading 0, to the right 270.
    EXPECT_NEAR(0.0f, MarkerHeadingTowards({100, 100}, {100, 50}), 0.01f);
    EXPECT_NEAR(270.0f, MarkerHeadingTowards({100, 100}, {150, 100}), 0.01f);
    EXPECT_NEAR(90.0f, MarkerHeadingTowards({100, 100}, {50, 100}), 0.01f);
    EXPECT_NEAR(180.0f, MarkerHeadingTowards({100, 100}, {100, 150}), 0.01f);
}

TEST_F(ViewStepsTest, The3DMouseTurnsEachModeAtItsOwnRate) {
    struct Case {
        int16_t mode;
        float heading;   // walk heading, or the orbit azimuth
    } const cases[] = {{2, 100.0f - 0.015f * 200}, {1, 100.0f + 0.01f * 200}, {3, 100.0f - 0.015f * 200}};
    for (const Case& c : cases) {
        s_->NavigationMode = c.mode;
        s_->EyePosition[0] = s_->CameraHeading = s_->ViewHeading = 100.0f;
        Mouse3DCamera camera = TakeMouse3DCamera(s_);
        ASSERT_TRUE(Apply3DMouseMotion(s_, &camera, Motion(0, 0, 0, 0, 200, 0)));
        const float shown = c.mode == 1 ? s_->EyePosition[0] : (c.mode == 3 ? s_->ViewHeading : s_->CameraHeading);
        EXPECT_NEAR(c.heading, shown, 1e-3f) << "mode " << c.mode;
    }
    // Nothing moves for an empty event.
    Mouse3DCamera camera = TakeMouse3DCamera(s_);
    EXPECT_FALSE(Apply3DMouseMotion(s_, &camera, Motion(0, 0, 0, 0, 0, 0)));
}

TEST_F(ViewStepsTest, The3DMouseKeepsTheOrbitWithinItsLimits) {
    s_->NavigationMode = 2;
    s_->CameraTilt = 10.0f;
    s_->FlyAroundDistance = 1000.0f;
    Mouse3DCamera camera = TakeMouse3DCamera(s_);
    Apply3DMouseMotion(s_, &camera, Motion(0, 100000, 0, 100000, 0, 0));
    EXPECT_FLOAT_EQ(3.0f, s_->CameraTilt);
    EXPECT_FLOAT_EQ(10000.0f, s_->FlyAroundDistance);
    Apply3DMouseMotion(s_, &camera, Motion(0, -100000, 0, -100000, 0, 0));
    EXPECT_FLOAT_EQ(25.0f, s_->CameraTilt);
    EXPECT_FLOAT_EQ(200.0f, s_->FlyAroundDistance);
    // A push along the azimuth moves the target, which stays over the design.
    s_->CameraHeading = 0.0f;
    s_->CameraOffset[0] = s_->CameraOffset[1] = 0.0f;
    camera = TakeMouse3DCamera(s_);
    Apply3DMouseMotion(s_, &camera, Motion(0, 0, 100, 0, 0, 0));
    EXPECT_NEAR(10.0f, s_->CameraOffset[0], 1e-4f);
    EXPECT_NEAR(0.0f, s_->CameraOffset[1], 1e-4f);
    Apply3DMouseMotion(s_, &camera, Motion(0, 0, 1000000, 0, 0, 0));
    EXPECT_FLOAT_EQ(1000.0f, s_->CameraOffset[0]);
}

TEST_F(ViewStepsTest, The3DMouseWalksAndTiltsTheWalkThrough) {
    s_->NavigationMode = 1;
    s_->EyePosition[0] = 0.0f;
    s_->EyePosition[1] = s_->EyePosition[2] = 0.0f;
    s_->EyeTilt = 0.0f;
    s_->WalkthroughElevation = 60.0f;
    Mouse3DCamera camera = TakeMouse3DCamera(s_);
    // TZ -200 walks 10 along dir(heading + 90), (0, -1) at heading 0, so the eye goes to z = 10;
    // TY lifts it.
    Apply3DMouseMotion(s_, &camera, Motion(0, 500, -200, 0, 0, 0));
    EXPECT_NEAR(0.0f, s_->EyePosition[1], 1e-4f);
    EXPECT_NEAR(10.0f, s_->EyePosition[2], 1e-4f);
    EXPECT_FLOAT_EQ(64.0f, s_->WalkthroughElevation);
    Apply3DMouseMotion(s_, &camera, Motion(0, 0, 0, -100000, 0, 0));
    EXPECT_FLOAT_EQ(35.0f, s_->EyeTilt);
}

TEST_F(ViewStepsTest, The3DMouseZoomsThePlanAndItsRememberedScale) {
    s_->PlanZoom = s_->PrintZoom = 1.0f;
    EXPECT_TRUE(Apply3DMousePanZoom(s_, Motion(0, -2000, 0, 0, 0, 0)));
    EXPECT_FLOAT_EQ(1.2f, s_->PlanZoom);
    EXPECT_FLOAT_EQ(1.2f, s_->PrintZoom);
    EXPECT_FALSE(Apply3DMousePanZoom(s_, Motion(0, 0, 0, 0, 300, 0))) << "turns do nothing on the plan";
}

} // namespace
