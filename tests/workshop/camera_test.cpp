// The shared view camera: view ids, the near-plane clip, and the steps of the fly-around and zoom
// drags.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "workshop/settings/settings_record.h"
#include "workshop/view/camera.h"
#include "workshop/view/navigation.h"
#include "workshop_fixture.h"

using namespace workshop;

namespace workshop_test {
namespace {

using CameraTest = WorkshopTest;

TEST_F(CameraTest, ViewIdsFollowTheAnglesToTheNearestDegree) {
    struct Case {
        float tilt, turn;
        bool perspective;
        float factor;
        int16_t id;
    };
    // The angles are rounded before they are compared: 89.6 counts as 90 and gives the top view,
    // 89.4 counts as 89 and gives the orthographic id. In perspective the factor decides instead:
    // at tilt 90, turn 0 a factor of 6 and one of 1 give two different ids, while factor 3 in the
    // last row gives 0.
    for (const Case c : {Case{90, 0, false, 6, kViewTop}, Case{89.6f, 0, false, 6, kViewTop},
                         Case{90, -0.4f, false, 6, kViewTop}, Case{89.4f, 0, false, 6, kViewOrthographic},
                         Case{270, 0, false, 6, kViewBottom}, Case{0, 270, false, 6, kViewLeft},
                         Case{0, 90, false, 6, kViewRight}, Case{0, 0, false, 6, kViewFront},
                         Case{0, 180, false, 6, kViewBack}, Case{90, 0, true, 6, kViewPerspective},
                         Case{90, 0, true, 1, kViewPerspectiveFlat}, Case{20, 330, false, 6, kViewOrthographic},
                         Case{20, 330, true, 3, 0}}) {
        g_Camera.ViewTilt = c.tilt;
        g_Camera.ViewTurn = c.turn;
        g_Camera.PerspectiveView = c.perspective;
        g_Camera.PerspectiveFactor = c.factor;
        EXPECT_EQ(GetCurrentViewId(), c.id) << c.tilt << " " << c.turn << " " << c.perspective;
        // The range test relies on the ids from kViewTop to kViewBack being consecutive, with the
        // perspective, orthographic and 0 ids outside them.
        EXPECT_EQ(IsTwoDView(), c.id >= kViewTop && c.id <= kViewBack) << c.tilt << " " << c.turn;
    }
    CurrentDocument = nullptr;
    // The last row left perspective on with factor 3, which gives 0 by itself. Switching it off
    // makes the missing document the reason for the 0 below.
    g_Camera.PerspectiveView = false;
    EXPECT_EQ(GetCurrentViewId(), 0);
    EXPECT_FALSE(IsTwoDView());
    CurrentDocument = doc();
}

TEST_F(CameraTest, FreeViewsClipSegmentsAtTheNearPlaneAndEveryViewClampsThem) {
    struct Case {
        float in[6];        // x1 y1 z1 x2 y2 z2, turned
        float out[6];
        bool firstClipped, secondClipped;
    };
    // Eye distance 600: the near plane lies at 599.
    const Case cases[] = {
        {{100, 10, 700, 0, 0, 499}, {100 * 100 / 201.0f, 10 * 100 / 201.0f, 599, 0, 0, 499}, true,
         false},
        {{0, 0, 499, 100, 10, 700}, {0, 0, 499, 100 * 100 / 201.0f, 10 * 100 / 201.0f, 599}, false,
         true},
        {{5, 5, 600, 6, 6, 900}, {0, 0, 0, 0, 0, 0}, true, true},
        {{50000, -50000, 0, -40000, 31999, 10}, {32000, -32000, 0, -32000, 31999, 10}, false, false},
    };
    g_Camera.PerspectiveView = true;
    g_Camera.PerspectiveFactor = 6.0f;
    for (const Case& c : cases) {
        float v[6];
        std::copy(c.in, c.in + 6, v);
        // Cleared before each call, so that a flag found set was set by this segment and not by
        // the one before.
        g_Camera.firstEndClipped = g_Camera.secondEndClipped = false;
        ClipSegmentToNearPlane(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5]);
        for (int i = 0; i < 6; i++) {
            EXPECT_NEAR(v[i], c.out[i], 0.01f) << "value " << i << " of the case at x " << c.in[0];
        }
        EXPECT_EQ(g_Camera.firstEndClipped, c.firstClipped) << c.in[0];
        EXPECT_EQ(g_Camera.secondEndClipped, c.secondClipped) << c.in[0];
    }
    // A 2D view does not clip, but still clamps.
    g_Camera.PerspectiveView = false;
    g_Camera.ViewTilt = 90.0f;
    g_Camera.ViewTurn = 0.0f;
    // Both depths lie beyond 599 and would be cut in perspective. Here they stay, and only x is
    // brought down from 40000 to 32000.
    float v[6] = {40000, 1, 900, 2, 3, 950};
    g_Camera.firstEndClipped = g_Camera.secondEndClipped = false;
    ClipSegmentToNearPlane(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5]);
    EXPECT_EQ(v[0], 32000.0f);
    EXPECT_EQ(v[2], 900.0f);
    EXPECT_EQ(v[5], 950.0f);
    EXPECT_FALSE(g_Camera.firstEndClipped || g_Camera.secondEndClipped);
}

TEST_F(CameraTest, OrbitingWrapsEachAngleOnce) {
    struct Case {
        float tilt, turn, dx, dy, wantTilt, wantTurn;
    };
    // Each pixel turns the view half a degree: dy is added to the tilt and dx is taken from the
    // turn. In the first row 20 + 3 gives 23 and 330 - 2 gives 328. The wrap takes off or adds 360
    // once, so a tilt of 359.5 becomes -0.5 and a turn of -1 becomes 359, while exactly 359 stays.
    for (const Case c : {Case{20, 330, 4, 6, 23, 328}, Case{358.5f, 1, 4, 2, -0.5f, 359},
                         Case{359, 0.5f, 3, 0, 359, 359}, Case{1, 359, -2, -4, 359, 0},
                         Case{0, 0, -1, 1, 0.5f, 0.5f}}) {
        g_Camera.ViewTilt = c.tilt;
        g_Camera.ViewTurn = c.turn;
        OrbitViewBy(c.dx, c.dy);
        EXPECT_FLOAT_EQ(g_Camera.ViewTilt, c.wantTilt) << c.tilt << " by " << c.dy;
        EXPECT_FLOAT_EQ(g_Camera.ViewTurn, c.wantTurn) << c.turn << " by " << c.dx;
    }
    g_Camera.ViewTilt = 359.0f;
    OrbitViewBy(0, 1);  // 359.5 is above 359
    EXPECT_FLOAT_EQ(g_Camera.ViewTilt, -0.5f);
    // The stored sine must be refreshed together with the angle. One left over from 359 degrees
    // would be about -0.0175 instead of -0.0087.
    EXPECT_NEAR(g_Camera.sinTilt, std::sin(-0.5f * 0.017453292f), 1e-6f);
}

TEST_F(CameraTest, ZoomDragsStepByTheZoomsBandOrMoveThePerspectiveEye) {
    struct Band {
        float zoom, divisor;
    };
    // A band begins at its lower limit: 0.99 still divides by 400 and 1 already by 300. A larger
    // divisor means a finer step for the same mouse movement.
    for (const Band b : {Band{0.02f, 2000}, Band{0.04f, 500}, Band{0.05f, 400}, Band{0.99f, 400}, Band{1, 300},
                         Band{2, 200}, Band{3, 100}, Band{3.99f, 100}, Band{4, 50}, Band{9, 50}}) {
        EXPECT_EQ(ZoomDivisor(b.zoom), b.divisor) << b.zoom;
    }
    DesignSettings* s = doc()->Settings;
    const float origin[3] = {10, -20, 30};
    g_Camera.PerspectiveView = false;
    s->zoom = 1.0f;
    ASSERT_TRUE(ZoomViewBy(100, 70, 0, origin));  // up 30 pixels at 300 a unit
    EXPECT_FLOAT_EQ(s->zoom, 1.1f);
    // The rotation origin is scaled with the zoom, from the origin passed in: -20 times 1.1 is
    // -22.
    EXPECT_FLOAT_EQ(g_Camera.RotationOrigin[1], -22.0f);
    // Out of range either way: nothing changes.
    s->zoom = 0.02f;
    EXPECT_FALSE(ZoomViewBy(100, 120, 0, origin));  // 0.01 is not above 0.01
    EXPECT_FLOAT_EQ(s->zoom, 0.02f);
    // This zoom lies in the band that divides by 50, so ten pixels up would add 0.2. The step is
    // refused as a whole, not cut down to a limit.
    s->zoom = 9.95f;
    EXPECT_FALSE(ZoomViewBy(100, 90, 0, origin));  // 10.15
    EXPECT_FLOAT_EQ(s->zoom, 9.95f);

    // The deep perspective walks the eye along the axis the view looked down when the drag began.
    g_Camera.PerspectiveView = true;
    g_Camera.PerspectiveFactor = 6.0f;
    struct Walk {
        float turn;
        int axis;
        float sign;
    };
    // The turn picks one of four quarters, each including its first degree: 45 to 134 walks along
    // +x, 135 to 224 along -z, 225 to 314 along -x, and the rest along +z.
    for (const Walk w : {Walk{-0.5f, 2, 1}, Walk{44, 2, 1}, Walk{45, 0, 1}, Walk{134, 0, 1}, Walk{135, 2, -1},
                         Walk{224, 2, -1}, Walk{225, 0, -1}, Walk{314, 0, -1}, Walk{315, 2, 1}}) {
        // The walk is added to these zeroed values, not to the origin passed in, whose 10 and 30
        // would otherwise show up in the results.
        g_Camera.RotationOrigin[0] = g_Camera.RotationOrigin[2] = 0.0f;
        s->zoom = 1.0f;
        ASSERT_TRUE(ZoomViewBy(100, 107, w.turn, origin));
        EXPECT_EQ(g_Camera.RotationOrigin[w.axis], 7.0f * w.sign) << w.turn;
        // 2 - axis swaps 0 and 2, so this checks that the other horizontal axis did not move.
        EXPECT_EQ(g_Camera.RotationOrigin[2 - w.axis], 0.0f) << w.turn;
        EXPECT_EQ(s->zoom, 1.0f);
    }
}

} // namespace
} // namespace workshop_test
