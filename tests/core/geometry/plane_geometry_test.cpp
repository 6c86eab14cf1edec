// Distances, plan angles, slopes and line crossings.
#include <gtest/gtest.h>

#include <cmath>

#include "core/geometry/plane_geometry.h"
#include "core/geometry/angles.h"

namespace {


// Runs the plane helpers on small literal coordinates whose results can be worked out by hand. Y
// grows downwards as on a screen, so the point (0, -10) lies straight up from the origin. The
// slope and line tests set tolerant functions against their Exact counterparts on nearly
// degenerate input. A line with no usable slope, or a pair with no crossing, is reported through a
// sentinel value.
TEST(PlaneGeometryTest, AnglesGrowCounterClockwiseOnAScreenWhoseYGrowsDown) {
    static const struct {
        float x2, y2;
        float angle, length;
    } kCases[] = {{10, 0, 0, 10}, {0, -10, kPiF / 2, 10}, {-10, 0, kPiF, 10}, {0, 10, 3 * kPiF / 2, 10},
                  {3, -4, 0.9272952f, 5}, {0, 0, 0, 0}};
    for (const auto& c : kCases) {
        float length = -1;
        float angle = VectorAngleAndLength(0, 0, c.x2, c.y2, &length);
        EXPECT_NEAR(c.angle, angle, 1e-5f) << c.x2 << "," << c.y2;
        EXPECT_FLOAT_EQ(c.length, length);
        // PolarOffset undoes it: adding the offset to point 1 gives point 2.
        float dx = 0, dy = 0;
        PolarOffset(angle, length, &dx, &dy);
        EXPECT_NEAR(c.x2, dx, 1e-4f);
        EXPECT_NEAR(c.y2, dy, 1e-4f);
    }
    // A null length yields 0 in place of the direction, which for (5, 5) would be 7 * pi / 4.
    EXPECT_EQ(0.0f, VectorAngleAndLength(0, 0, 5, 5, nullptr));
}

TEST(PlaneGeometryTest, CompassDegreesTurnClockwiseFromUp) {
    static const struct {
        float angle;
        int16_t degrees;
    } kCases[] = {{0, 90},          {kPiF / 2, 0},          {kPiF, 270}, {3 * kPiF / 2, 180},
                  {-kPiF / 2, 180}, {2 * kPiF - 0.001f, 90}};
    for (const auto& c : kCases) {
        // The result is 90 minus the angle in degrees, wrapped round to stay non-negative: pi
        // gives 90 - 180 = -90, which becomes 270.
        int16_t degrees = -1;
        EXPECT_EQ(c.degrees, AngleToCompassDegrees(c.angle, &degrees)) << c.angle;
        EXPECT_EQ(c.degrees, degrees);
    }
    EXPECT_EQ(0, AngleToCompassDegrees(1.0f, nullptr));
}

TEST(PlaneGeometryTest, TolerantSlopesTakeNearlyVerticalLinesAsVertical) {
    // The tolerance is lopsided: a run of -1.2 still counts as vertical, while 0.6 already has a
    // slope.
    EXPECT_EQ(kVerticalSlope, LineSlope(0, 0, -1.2f, 10));
    EXPECT_FLOAT_EQ(10 / 0.6f, LineSlope(0, 0, 0.6f, 10));
    EXPECT_EQ(kVerticalSlope, LineSlope(0, 0, 0.4f, 10));
    EXPECT_FLOAT_EQ(10 / -1.2f, LineSlopeExact(0, 0, -1.2f, 10));
    EXPECT_EQ(kVerticalSlope, LineSlopeExact(3, 0, 3, 10));
    EXPECT_EQ(kVerticalSlope, LineSlope(0, 0, 65536.0f, 1));  // a 16-bit coordinate wraps to 0
    EXPECT_FLOAT_EQ(-4.0f, LineIntercept(2, 2, 3));
}

TEST(PlaneGeometryTest, LinesCrossOrReportNoIntersection) {
    float x = 0, y = 0;
    IntersectLines(0, 5, 10, 5, 3, 0, 3, 10, &x, &y);  // horizontal and vertical
    EXPECT_FLOAT_EQ(3, x);
    EXPECT_FLOAT_EQ(5, y);
    IntersectLines(3, 0, 3, 10, 0, 5, 10, 5, &x, &y);  // vertical first
    EXPECT_FLOAT_EQ(3, x);
    EXPECT_FLOAT_EQ(5, y);
    IntersectLines(0, 0, 10, 10, 0, 10, 10, 0, &x, &y);
    EXPECT_FLOAT_EQ(5, x);
    EXPECT_FLOAT_EQ(5, y);
    // These lines do meet, where x = 1 + 0.9995x, so at x = 2000. The tolerant function takes them
    // as parallel; the exact one below must report a crossing.
    IntersectLines(0, 0, 1000, 1000, 0, 1, 1000, 1000.5f, &x, &y);  // slopes 1 and 0.9995
    EXPECT_EQ(kNoIntersection, x);
    EXPECT_EQ(kNoIntersection, y);
    IntersectLinesExact(0, 0, 1000, 1000, 0, 1, 1000, 1000.5f, &x, &y);
    EXPECT_NE(kNoIntersection, x);
    IntersectLinesExact(0, 0, 1, 1, 0, 1, 1, 2, &x, &y);
    EXPECT_EQ(kNoIntersection, x);
}

TEST(PlaneGeometryTest, PerpendicularFeetKeepTheFreeCoordinate) {
    float x = 0, y = 0;
    PerpendicularFoot(4, 0, 4, 10, 20, 7, &x, &y);
    EXPECT_FLOAT_EQ(4, x);
    EXPECT_FLOAT_EQ(7, y);
    PerpendicularFoot(0, 2, 10, 2, 6, 9, &x, &y);
    EXPECT_FLOAT_EQ(6, x);
    EXPECT_FLOAT_EQ(2, y);
    PerpendicularFootExact(0, 0, 10, 10, 10, 0, &x, &y);
    EXPECT_FLOAT_EQ(5, x);
    EXPECT_FLOAT_EQ(5, y);
    // The foot lies near (3.99, -0.2); an x of exactly 4 would mean the line had been taken as
    // vertical.
    PerpendicularFootExact(4, 0, 4.5f, 10, 0, 0, &x, &y);  // not vertical for the exact test
    EXPECT_NE(4.0f, x);
}

TEST(PlaneGeometryTest, CollinearOnlyWhenExactlySo) {
    EXPECT_TRUE(ArePointsCollinear(0, 0, 0, 1, 1, 1, 2, 2, 2));
    EXPECT_TRUE(ArePointsCollinear(0, 0, 0, 0, 0, 0, 5, 1, 2));
    EXPECT_FALSE(ArePointsCollinear(0, 0, 0, 1, 0, 0, 0, 0, 1));
    // The cross product is only about 1e-7 here, so a tolerance of 1e-6 on it would wrongly accept
    // these points.
    EXPECT_FALSE(ArePointsCollinear(0, 0, 0, 0.1f, 0, 0.3f, 0.3f, 0, 0.9f + 1e-6f));
    EXPECT_FLOAT_EQ(5.0f, Distance2D(1, 1, 4, 5));
    EXPECT_FLOAT_EQ(3.0f, Distance3D(0, 0, 0, 1, 2, 2));
}

} // namespace
