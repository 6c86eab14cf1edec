// Exact orientation, ring direction and the small point types of the face finder.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "building/geometry/planar_geometry.h"

namespace {

TEST(PlanarGeometryTest, DeterminantSignsAreExact) {
    struct Case {
        double a, b, c, d;
        int sign;
    } cases[] = {
        {1, 2, 2, 4, 0},
        {2, 2, 3, 3, 0},
        {-2, -2, 3, 3, 0},
        {1, 0, 0, 1, 1},
        {0, 1, 1, 0, -1},
        {3, 1, 2, 1, 1},
        {2, 1, 3, 1, -1},
        {0, 0, 5, 7, 0},
        {0, 3, -2, 9, 1},
        {-4, 0, 2, 5, -1},
        {5, -3, 2, 7, 1},
        {-5, 3, 2, 7, -1},
        {-5, -3, -2, -7, 1},
        {7, 9, -7, -9, 0},
        {1e-300, 1, 1, 1e-300, -1},
        // Products near 2^54 that differ by 1 or 2 round to the same double.
        {134217729.0, 134217727.0, 134217728.0, 134217726.0, -1},
        {134217729.0, 134217728.0, 134217728.0, 134217727.0, -1},
        {134217728.0, 134217729.0, 134217727.0, 134217728.0, 1},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(k.sign, DeterminantSign(k.a, k.b, k.c, k.d))
            << k.a << " " << k.b << " " << k.c << " " << k.d;
    }
}

// For differences of single-precision coordinates both products are exact in double, so the
// rounded difference has the true sign to compare with.
TEST(PlanarGeometryTest, DeterminantSignAgreesWithExactProductsOfFloats) {
    std::mt19937 random(20240517u);
    std::uniform_int_distribution<int> coordinate(-3000, 3000);
    std::uniform_int_distribution<int> scale(0, 2);
    const float units[3] = {1.0f, 0.25f, 0.1f};
    for (int i = 0; i < 20000; i++) {
        float v[4];
        for (float& x : v) {
            x = (float)coordinate(random) * units[scale(random)];
        }
        // Half of the cases are made collinear on purpose.
        if (i % 2 == 0) {
            v[2] = v[0] * 3.0f;
            v[3] = v[1] * 3.0f;
        }
        const double exact = (double)v[0] * v[3] - (double)v[1] * v[2];
        const int expected = exact > 0 ? 1 : exact < 0 ? -1 : 0;
        ASSERT_EQ(expected, DeterminantSign(v[0], v[1], v[2], v[3]))
            << v[0] << " " << v[1] << " " << v[2] << " " << v[3];
    }
}

TEST(PlanarGeometryTest, OrientationTurnsLeftRightOrNotAtAll) {
    EXPECT_EQ(1, PointOrientation({0, 0}, {1, 0}, {1, 1}));
    EXPECT_EQ(-1, PointOrientation({0, 0}, {1, 0}, {1, -1}));
    EXPECT_EQ(0, PointOrientation({0, 0}, {1, 0}, {2, 0}));
}

TEST(PlanarGeometryTest, RingDirectionIsReadAtTheTopPoint) {
    const PlanarPointList square = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};
    const PlanarPointList backwards = {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}};
    EXPECT_TRUE(IsRingCounterClockwise(square));
    EXPECT_FALSE(IsRingCounterClockwise(backwards));
    // Points repeated in pairs, as the face finder's rings hold them, change nothing.
    const PlanarPointList doubled = {{0, 0}, {1, 0}, {1, 0}, {1, 1}, {1, 1}, {0, 1}, {0, 1}, {0, 0}};
    EXPECT_TRUE(IsRingCounterClockwise(doubled));
    const PlanarPointList triangle = {{0, 0}, {1, 0}, {1, 0}, {1, 1}, {1, 1}, {0, 0}};
    EXPECT_TRUE(IsRingCounterClockwise(triangle));
    // The top edge is flat: its first point in list order is the top, and the turn there decides.
    const PlanarPointList flatTop = {{1, 1}, {0, 1}, {0, 0}, {1, 0}, {1, 1}};
    EXPECT_TRUE(IsRingCounterClockwise(flatTop));
    // There and back along one line: collinear at the top, decided by the x of the neighbours.
    const PlanarPointList spike = {{0, 0}, {0, 2}, {0, 2}, {0, 0}};
    EXPECT_FALSE(IsRingCounterClockwise(spike));
    EXPECT_FALSE(IsRingCounterClockwise({}));
}

TEST(PlanarGeometryTest, SimplePolygonsLoseRepeatsAndTheClosingPoint) {
    const PlanarPointList repeated = {{0, 0}, {1, 0}, {1, 0}, {1, 1}, {1, 1}, {0, 0}};
    const PlanarPointList simple = MakeSimplePolygon(repeated);
    ASSERT_EQ(3u, simple.size());
    EXPECT_TRUE(PointsEqual(simple[0], {0, 0}));
    EXPECT_TRUE(PointsEqual(simple[1], {1, 0}));
    EXPECT_TRUE(PointsEqual(simple[2], {1, 1}));
    EXPECT_TRUE(MakeSimplePolygon({}).empty());
    EXPECT_TRUE(MakeSimplePolygon({{3, 4}}).empty());
    // An open list keeps its last point.
    EXPECT_EQ(2u, MakeSimplePolygon({{0, 0}, {1, 0}}).size());
}

TEST(PlanarGeometryTest, RingsAndPolylines) {
    EXPECT_TRUE(IsValidRing(PlanarRing({{0, 0}, {1, 0}, {1, 0}, {0, 0}})));
    EXPECT_FALSE(IsValidRing(PlanarRing({{0, 0}, {0, 0}})));
    EXPECT_FALSE(IsValidRing(PlanarRing({{0, 0}, {1, 0}, {1, 1}, {2, 2}})));
    EXPECT_TRUE(IsValidRing(PlanarRing({})));

    PlanarPolyline empty({});
    EXPECT_TRUE(empty.IsClosed());
    EXPECT_TRUE(PointsEqual({0, 0}, empty.PointAt(0)));
    PlanarPolyline segment({3, 4}, {-1, 6});
    EXPECT_TRUE(PointsEqual({0, 0}, segment.PointAt(2)));
    EXPECT_TRUE(PointsEqual({0, 0}, segment.PointAt(-1)));
    const PlanarBounds* box = segment.Bounds();
    EXPECT_EQ(box, segment.Bounds());
    EXPECT_EQ(-1.0, box->minX);
    EXPECT_EQ(4.0, box->minY);
    EXPECT_EQ(3.0, box->maxX);
    EXPECT_EQ(6.0, box->maxY);
    EXPECT_TRUE(IsEmptyBounds(*PlanarPolyline({}).Bounds()));

    EXPECT_EQ(-1, ComparePlanarPoints({5, 1}, {0, 2}));
    EXPECT_EQ(1, ComparePlanarPoints({1, 2}, {0, 2}));
    EXPECT_EQ(0, ComparePlanarPoints({1, 2}, {1, 2}));
}

} // namespace
