// Point turns, angle differences and pen widths.
#include <gtest/gtest.h>

#include <cmath>

#include "core/app/app_state.h"
#include "core/edits/object_transforms.h"
#include "core/geometry/angles.h"
#include "core/ids/object_kinds.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/view/object_display.h"
#include "support/test_design.h"

namespace {


// Checks the plain arithmetic behind turning points, comparing angles and choosing pen widths,
// mostly with tables of inputs and hand-worked results. The turn and angle tests need no design,
// while the pen widths also depend on the zoom in the design's settings and on the print state in
// g_App.
TEST(PointTurnTest, PointsTurnCounterClockwiseOnTheScreenAndKeepTheirDistance) {
    const struct {
        float a, b, ca, cb, turn;
        float expectedA, expectedB;
    } kCases[] = {
        {10, 0, 0, 0, 90 * kRadiansPerDegreeF, 0, -10},      // +x to up the screen (-y)
        {15, 5, 5, 5, 180 * kRadiansPerDegreeF, -5, 5},
        {5, 5, 5, 5, 1.0f, 5, 5},                 // the centre itself stays
        {0, -10, 0, 0, -90 * kRadiansPerDegreeF, 10, 0},     // clockwise: up the screen to +x
    };
    for (const auto& c : kCases) {
        float a = c.a, b = c.b;
        RotatePointAbout(&a, &b, c.ca, c.cb, c.turn);
        EXPECT_NEAR(c.expectedA, a, 1e-4f) << c.a << ", " << c.b;
        EXPECT_NEAR(c.expectedB, b, 1e-4f) << c.a << ", " << c.b;
    }
    // Null coordinates must be accepted; the test passes if the call returns.
    RotatePointAbout(nullptr, nullptr, 0, 0, 1);
}

// The result is the second angle less the first, brought into the short way round: 10 - 350 = -340
// becomes +20, and the reverse order gives -20.
TEST(PointTurnTest, AngleDifferenceTakesTheShortWayAcrossZero) {
    EXPECT_NEAR(20 * kRadiansPerDegreeF, AngleDifference(350 * kRadiansPerDegreeF, 10 * kRadiansPerDegreeF),
                1e-5f);
    EXPECT_NEAR(2 * kRadiansPerDegreeF, AngleDifference(359 * kRadiansPerDegreeF, 1 * kRadiansPerDegreeF),
                1e-5f);
    EXPECT_NEAR(-20 * kRadiansPerDegreeF, AngleDifference(10 * kRadiansPerDegreeF, 350 * kRadiansPerDegreeF),
                1e-5f);
    EXPECT_NEAR(30 * kRadiansPerDegreeF, AngleDifference(10 * kRadiansPerDegreeF, 40 * kRadiansPerDegreeF),
                1e-5f);
}

class PenWidthTest : public DesignTest {};

// Sizes are multiplied by the zoom only when scaled is set, so 2 at zoom 2 gives 4 or 2. Widths
// very near zero, such as -0.05, count as the cosmetic pen, and huge ones stop at the int16_t
// maximum.
TEST_F(PenWidthTest, PenWidthsInDevicePixels) {
    const struct {
        float lineWidth;
        float zoom;
        uint8_t scaled;
        uint8_t printing;
        int16_t pixels;
    } kCases[] = {
        {0, 1, 0, 0, 0},        // the cosmetic pen
        {-0.05f, 1, 0, 0, 0},
        {-0.2f, 1, 0, 0, 1},
        {0.3f, 1, 0, 0, 1},     // never thinner than a pixel
        {1.0f, 1, 0, 1, 3},     // 2.5 at the print scale, plus 0.5, truncated
        {2.0f, 2, 1, 0, 4},
        {2.0f, 2, 0, 0, 2},
        {1e9f, 1, 0, 0, 32767},
    };
    PlanObject obj = {};
    // Set for all cases, yet it may affect only the one that is printing.
    g_App.printScaleX = 2.5f;
    for (const auto& c : kCases) {
        obj.LineWidth = c.lineWidth;
        doc_.settings->PlanZoom = c.zoom;
        g_App.printMode = c.printing;
        EXPECT_EQ(c.pixels, GetObjectPenWidth(&obj, c.scaled)) << c.lineWidth;
    }
    // Without an object the width falls back to one pixel.
    EXPECT_EQ(1, GetObjectPenWidth(nullptr, 1));
}

} // namespace
