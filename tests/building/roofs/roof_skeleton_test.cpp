// Sloped rays and the roof skeleton: hips, ridges and valleys of outlines with known roofs.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "building/roofs/roof_skeleton.h"
#include "building/roofs/skeleton_geometry.h"
#include "core/base/memory.h"
#include "core/geometry/angles.h"

namespace {

// Outlines with roofs that can be worked out by hand are run through the ray helpers and then
// through the whole skeleton. The geometry tests call the intersection, comparison and bisector
// functions directly. The skeleton tests go through Skeletonise, which reverses the outline, runs
// and finishes the skeleton, and copies the ridge lines and one face per eave edge into plain
// vectors. ExpectSoundRoof then checks those faces against the outline, while HasRidge looks for
// one particular line. Plan positions lie in x and z, and y is the height.
constexpr double kRoofSlope = kPi / 4;  // a rise of 1 per unit run

// Takes the plan coordinates first and the height last, so outlines can be written as plain pairs
// at eave level. The struct itself stores the height in the middle.
SkeletonPoint P(double x, double z, double y = 0) {
    return {x, y, z};
}

// ---- geometry ------------------------------------------------------------------------------------

TEST(SkeletonGeometryTest, RaysMeetWhereTheirHeightsAgree) {
    // Both rays start at this point, so they already agree in position and height there. The
    // meeting point must be the origin itself, with its height of 1.5 kept.
    SkeletonPoint origin = P(2, 3, 1.5);
    SkeletonPoint met = IntersectRays(RayWithAngle(origin, 0.3, 0.5, kSlopedRay), RayWithAngle(origin, 2.0, 0.2, kSlopedRay));
    EXPECT_DOUBLE_EQ(2, met.x);
    EXPECT_DOUBLE_EQ(1.5, met.y);
    EXPECT_DOUBLE_EQ(3, met.z);

    // Two rays facing each other 8 apart meet where their heights are equal: heightA + tanA * x =
    // heightB + tanB * (8 - x). Tangents 1 and 3 give x = 3 * (8 - x), so x = 6. Heights 0 and 2
    // at equal slopes give x = 2 + 8 - x, so x = 5.
    struct HeadOn {
        const char* name;
        uint8_t kind;
        double slopeA, slopeB;
        double heightA, heightB;
        double expectedX;  // a at x 0, b at x 8, on the line z = 1
    };
    const HeadOn cases[] = {
        {"two eave rays meet halfway", kEaveRay, 0, 0, 0, 0, 4},
        {"equal slopes meet halfway", kSlopedRay, kPi / 4, kPi / 4, 0, 0, 4},
        {"tangents 1 and 3 meet three quarters along", kSlopedRay, std::atan(1.0), std::atan(3.0), 0, 0, 6},
        {"the lower ray first climbs to the other's height", kSlopedRay, kPi / 4, kPi / 4, 0, 2, 5},
        {"the higher ray waits for the other", kSlopedRay, kPi / 4, kPi / 4, 2, 0, 3},
    };
    for (const HeadOn& c : cases) {
        SCOPED_TRACE(c.name);
        SkeletonRay a = RayWithAngle(P(0, 1, c.heightA), 0, c.slopeA, c.kind);
        SkeletonRay b = RayWithAngle(P(8, 1, c.heightB), kPi, c.slopeB, c.kind);
        // The meeting point lies ahead of both origins, so the ray version and the line version
        // have to agree on it.
        for (SkeletonPoint m : {IntersectRays(a, b), IntersectSkeletonLines(a, b)}) {
            EXPECT_NEAR(c.expectedX, m.x, 1e-9);
            EXPECT_NEAR(1, m.z, 1e-9);
            // For head-on rays only the plan position is filled in: y is 0 even when an origin
            // stands at height 2. A caller that needs the height has to work it out separately.
            EXPECT_EQ(0, m.y);
        }
    }
}

TEST(SkeletonGeometryTest, RaysThatCrossBehindAnOriginDoNotMeetButTheirLinesDo) {
    SkeletonRay a = RayTowards(P(0, 0), P(1, 1), 0.5, kSlopedRay);
    SkeletonRay b = RayTowards(P(4, 0), P(5, 1), 0.5, kSlopedRay);
    EXPECT_TRUE(IsInfinitePoint(IntersectRays(a, b)));  // parallel
    SkeletonRay c = RayTowards(P(4, 0), P(5, -1), 0.5, kSlopedRay);  // their lines cross at (2, 2), behind c
    EXPECT_TRUE(IsInfinitePoint(IntersectRays(a, c)));
    // The line version ignores which way the rays run: z = x and z = 4 - x cross at (2, 2),
    // although c heads away from that point.
    SkeletonPoint crossing = IntersectSkeletonLines(a, c);
    EXPECT_NEAR(2, crossing.x, 1e-9);
    EXPECT_NEAR(2, crossing.z, 1e-9);
    SkeletonRay d = RayTowards(P(4, 0), P(3, 1), 0.5, kSlopedRay);  // ahead of both: (2, 2)
    SkeletonPoint ahead = IntersectRays(a, d);
    EXPECT_NEAR(2, ahead.x, 1e-9);
    EXPECT_NEAR(2, ahead.z, 1e-9);
}

TEST(SkeletonGeometryTest, ComparisonsAndAngles) {
    // Angles are compared as plain numbers, without wrapping, so the same direction written as -pi
    // and as pi counts as different. Angles have to be normalised before they are compared.
    EXPECT_FALSE(AnglesEqual(-kPi, kPi));
    EXPECT_FALSE(AnglesEqual(0.1, 0.1 + 0.00001));
    // The length tolerance lies between 0.00004 and 0.00006, while the angle check above already
    // tells 0.00001 apart. The two comparisons are not interchangeable.
    EXPECT_TRUE(NearlyEqual(1.0, 1.00004));
    EXPECT_FALSE(NearlyEqual(1.0, 1.00006));
    // Within the tolerance the order of the two numbers is ignored: a value 0.00004 too large
    // still passes as less or near, and one 0.00004 smaller is not clearly less.
    EXPECT_TRUE(LessOrNear(1.00004, 1.0));
    EXPECT_FALSE(ClearlyLess(0.99996, 1.0));
    EXPECT_TRUE(ClearlyGreater(1.0001, 1.0));
    // A half turn comes out as +pi and not -pi. The choice matters because AnglesEqual treats the
    // two as different.
    EXPECT_NEAR(kPi, NormalizeSkeletonAngle(3 * kPi), 1e-12);
    EXPECT_NEAR(-kPi / 2, NormalizeSkeletonAngle(3 * kPi / 2), 1e-12);
    // A ray whose slope is not level cannot run head-on into another along the eaves.
    SkeletonRay level = RayWithAngle(P(0, 0), 0, 0, kSlopedRay);
    SkeletonRay back = RayWithAngle(P(5, 0), kPi, 0.3, kSlopedRay);
    // The order of the arguments matters: with the level ray first the pair counts as opposed, and
    // swapping the same two rays gives the opposite answer.
    EXPECT_TRUE(AreRaysOpposed(level, back));
    EXPECT_FALSE(AreRaysOpposed(back, level));
    EXPECT_NEAR(3, DistanceToLine(RayWithAngle(P(1, 1), 0, 0, kEaveRay), P(7, 4)), 1e-12);
}

TEST(SkeletonGeometryTest, BisectorsPointIntoTheTurnAndLeanToTheSteeperEdge) {
    // The corner under test is the origin. previousSlope belongs to the edge arriving from
    // previous, ownSlope to the edge leaving for next.
    struct BisectorCase {
        const char* name;
        SkeletonPoint previous, next;
        double previousSlope, ownSlope;
        double angle, rise;  // expected plan direction and slope, radians
    };
    // One unit along the 45 degree bisector is only sin(45) = 0.707 away from either eave. With a
    // rise of 1 per unit the hip climbs 0.707, which is flatter than the planes it joins.
    const double rightCornerRise = std::atan(std::sin(kPi / 4));  // about 35.26 degrees
    const BisectorCase cases[] = {
        {"square corner", P(5, 0), P(0, 5), kPi / 4, kPi / 4, kPi / 4, rightCornerRise},
        {"reflex corner", P(5, 0), P(0, -5), kPi / 4, kPi / 4, 3 * kPi / 4, rightCornerRise},
        {"straight corner", P(5, 0), P(-5, 0), kPi / 4, kPi / 4, kPi / 2, kPi / 4},
        // Both planes reach one height where z = 3x: nearer the steeper edge (along z).
        {"unequal slopes", P(5, 0), P(0, 5), std::atan(1.0), std::atan(3.0), std::atan(3.0),
         std::atan(std::sin(std::atan(3.0)))},
    };
    for (const BisectorCase& c : cases) {
        SCOPED_TRACE(c.name);
        SkeletonRay ray = ComputeBisector(P(0, 0), c.previous, c.previousSlope, c.next, c.ownSlope);
        EXPECT_EQ(kSlopedRay, ray.kind);
        EXPECT_NEAR(c.angle, ray.angle, 1e-9);
        // Only the steepness is compared; the sign of the slope is left open here.
        EXPECT_NEAR(c.rise, std::fabs(ray.slope), 1e-9);
    }
}

// ---- skeletons -----------------------------------------------------------------------------------

struct Face {
    // Starts at the first corner of the eave edge, runs over the roof nodes and ends at the second
    // corner. The closing step from back to front is therefore the eave itself.
    std::vector<SkeletonPoint> points;
};

// Holds copies, so it stays usable after the skeleton is gone. A lineCount of 0 means no roof was
// made, and both vectors are then empty.
struct SkeletonRun {
    std::vector<Face> faces;  // one per eave edge, in outline order
    // Hips, valleys and level ridges alike, each stored with its lower end first.
    std::vector<std::pair<SkeletonPoint, SkeletonPoint>> ridges;  // the lines that are not eave edges
    int32_t lineCount = 0;
};

// Outlines are written counter-clockwise as seen with z up and reversed here, the way the roof
// code hands them over.
SkeletonRun Skeletonise(std::vector<SkeletonPoint> outline, std::vector<double> slopes = {}) {
    // slopes[i] belongs to the edge from outline[i] to outline[i + 1]; reversed, that edge leaves
    // the corner outline[i + 1].
    size_t n = outline.size();
    // The contour only points into this vector, so it must not grow or go away while the contour
    // is in use.
    std::vector<EaveVertex> corners;
    for (size_t i = n; i-- > 0;) {
        // With four corners, corner 3 takes slopes[2], the edge between corners 2 and 3, and
        // corner 0 takes slopes[3]. Adding n first keeps the unsigned index from wrapping below
        // zero at corner 0.
        corners.push_back({slopes.empty() ? kRoofSlope : slopes[(i + n - 1) % n], outline[i]});
    }
    EaveContour contour = {(int32_t)corners.size(), corners.data()};
    RoofSkeleton skeleton;
    RunSkeleton(&skeleton, &contour, 1);
    SkeletonRun run;
    run.lineCount = FinishSkeleton(&skeleton, &contour, 1);
    if (run.lineCount == 0) {
        return run;
    }
    for (int32_t i = 0; i < skeleton.lineCount; i++) {
        // Lines numbered below eaveEdgeNumber are the eave edges themselves, so they are skipped.
        if (skeleton.lines[i]->index >= skeleton.eaveEdgeNumber) {
            run.ridges.push_back({skeleton.lines[i]->lower->position, skeleton.lines[i]->higher->position});
        }
    }
    // Uses the contour's own count and not n, because repeated corners have been dropped from it
    // by now: five corners with one repeat give four faces.
    for (int32_t i = 0; i < contour.count; i++) {
        int32_t count = 0;
        SkeletonPoint* points = CollectEdgeFace(&skeleton, contour.vertices[i].position,
                                                contour.vertices[(i + 1) % contour.count].position, &count);
        Face face;
        face.points.assign(points, points + count);
        // The collected array belongs to the caller and is released once its points have been
        // copied.
        FreeRecord(points);
        // A face without points is still added. This keeps faces in step with the edges and lets
        // the out-of-memory test notice a face that could not be collected.
        run.faces.push_back(face);
    }
    return run;
}

// Shoelace sum with a sign: positive when the points turn from the x axis towards the z axis. (0,
// 0), (4, 0), (0, 4) gives 16 / 2 = 8, and the reverse order gives -8.
double FaceArea(const Face& face) {
    double sum = 0;
    size_t n = face.points.size();
    for (size_t i = 0; i < n; i++) {
        const SkeletonPoint& a = face.points[i];
        const SkeletonPoint& b = face.points[(i + 1) % n];
        sum += a.x * b.z - b.x * a.z;
    }
    return sum / 2;
}

// Drops the sign, since an outline may run in either direction.
double OutlineArea(const std::vector<SkeletonPoint>& outline) {
    Face face{outline};
    return std::fabs(FaceArea(face));
}

// Every face must be a plane standing on its eave edge: each node's height is its distance from
// the eave line times the rise, and the faces together cover the outline once.
void ExpectSoundRoof(const std::vector<SkeletonPoint>& outline, const SkeletonRun& run, double rise = 1.0) {
    ASSERT_GT(run.lineCount, 0);
    ASSERT_EQ(outline.size(), run.faces.size());
    double covered = 0;
    for (const Face& face : run.faces) {
        // Stops here before front and back are read from an empty face.
        ASSERT_GE(face.points.size(), 3u);
        const SkeletonPoint& a = face.points.front();
        const SkeletonPoint& b = face.points.back();
        SkeletonRay eave = RayTowards(a, b, 0, kEaveRay);
        for (const SkeletonPoint& p : face.points) {
            EXPECT_NEAR(DistanceToLine(eave, p) * rise, p.y, 1e-6) << "node (" << p.x << ", " << p.z << ")";
        }
        // Faces run against the outline: their areas are positive.
        EXPECT_GT(FaceArea(face), 0);
        // For the 10 by 6 rectangle the faces are two trapezoids of 21 and two triangles of 9,
        // which add up to the outline's 60.
        covered += FaceArea(face);
    }
    EXPECT_NEAR(OutlineArea(outline), covered, 1e-6);
}

// Accepts the ends in either order, because a level ridge has no lower end to put first. Only plan
// positions are compared, not heights.
bool HasRidge(const SkeletonRun& run, SkeletonPoint a, SkeletonPoint b) {
    for (const auto& line : run.ridges) {
        const SkeletonPoint& l = line.first;
        const SkeletonPoint& h = line.second;
        if ((SamePlanPosition(l, a) && SamePlanPosition(h, b)) || (SamePlanPosition(l, b) && SamePlanPosition(h, a))) {
            return true;
        }
    }
    return false;
}

TEST(RoofSkeletonTest, RectangleHasALevelRidgeBetweenTwoHips) {
    std::vector<SkeletonPoint> outline = {P(0, 0), P(10, 0), P(10, 6), P(0, 6)};
    SkeletonRun run = Skeletonise(outline);
    ExpectSoundRoof(outline, run);
    EXPECT_TRUE(HasRidge(run, P(3, 3), P(7, 3)));
    int triangles = 0;
    int trapezoids = 0;
    for (const Face& face : run.faces) {
        triangles += face.points.size() == 3;
        trapezoids += face.points.size() == 4;
        // Leaves out the first and last points, which are eave corners at height 0. The nodes
        // between them stand at 3, half the depth of 6.
        for (size_t i = 1; i + 1 < face.points.size(); i++) {
            EXPECT_NEAR(3, face.points[i].y, 1e-9);
        }
    }
    EXPECT_EQ(2, triangles);
    EXPECT_EQ(2, trapezoids);
}

TEST(RoofSkeletonTest, SquareHipsMeetAtTheCentre) {
    std::vector<SkeletonPoint> outline = {P(0, 0), P(8, 0), P(8, 8), P(0, 8)};
    SkeletonRun run = Skeletonise(outline);
    ExpectSoundRoof(outline, run);
    for (const Face& face : run.faces) {
        // Two eave corners with the apex between them at index 1, 4 away from each side and so 4
        // high.
        ASSERT_EQ(3u, face.points.size());
        EXPECT_NEAR(4, face.points[1].x, 1e-9);
        EXPECT_NEAR(4, face.points[1].z, 1e-9);
        EXPECT_NEAR(4, face.points[1].y, 1e-9);
    }
}

TEST(RoofSkeletonTest, ReflexCornerOfAnLBecomesAValley) {
    std::vector<SkeletonPoint> outline = {P(0, 0), P(20, 0), P(20, 8), P(8, 8), P(8, 20), P(0, 20)};
    SkeletonRun run = Skeletonise(outline);
    ExpectSoundRoof(outline, run);
    // The valley climbs from the inner corner at 45 degrees in plan to where the wings meet.
    EXPECT_TRUE(HasRidge(run, P(8, 8), P(4, 4)));
    // The two faces on either side of the inner corner share the valley (faces follow the outline
    // as handed over, reversed).
    const Face& before = run.faces[1];  // (8, 20) -> (8, 8)
    const Face& after = run.faces[2];   // (8, 8) -> (20, 8)
    // The face before the inner corner ends at (8, 8), so the valley's top is its last point but
    // one. The face after it starts there, so the top is its second point.
    EXPECT_TRUE(SamePlanPosition(before.points[before.points.size() - 2], P(4, 4)));
    EXPECT_TRUE(SamePlanPosition(after.points[1], P(4, 4)));
}

TEST(RoofSkeletonTest, StraightCornerSplitsItsSideIntoTwoFaces) {
    std::vector<SkeletonPoint> outline = {P(0, 0), P(5, 0), P(10, 0), P(10, 6), P(0, 6)};
    SkeletonRun run = Skeletonise(outline);
    ExpectSoundRoof(outline, run);
    EXPECT_EQ(5u, run.faces.size());
    // The dividing line runs square to the side, up to the main ridge at half the depth of 6.
    EXPECT_TRUE(HasRidge(run, P(5, 0), P(5, 3)));
}

TEST(RoofSkeletonTest, SteeperEaveMovesTheRidgeTowardsIt) {
    // Tangent 1 on the edge z = 0, tangent 3 on the edge z = 8; the ends are steep enough to stay
    // out of the way.
    std::vector<SkeletonPoint> outline = {P(0, 0), P(40, 0), P(40, 8), P(0, 8)};
    std::vector<double> slopes = {std::atan(1.0), std::atan(20.0), std::atan(3.0), std::atan(20.0)};
    SkeletonRun run = Skeletonise(outline, slopes);
    // ExpectSoundRoof is not used here because it takes one rise for all faces, and these edges
    // differ.
    ASSERT_GT(run.lineCount, 0);
    bool found = false;
    for (const auto& line : run.ridges) {
        const SkeletonPoint& l = line.first;
        const SkeletonPoint& h = line.second;
        // The planes meet where z = 3 * (8 - z), so at z = 6 and height 6. The ends, rising 20 per
        // unit, reach that height within 0.3 units. Only z is matched, as the ridge's ends in x
        // don't matter here.
        if (NearlyEqual(l.z, h.z) && NearlyEqual(l.z, 6)) {
            found = true;
            EXPECT_NEAR(6, l.y, 1e-6);
        }
    }
    EXPECT_TRUE(found);
}

TEST(RoofSkeletonTest, RepeatedCornersAreDroppedAndTooFewGiveNothing) {
    std::vector<SkeletonPoint> withRepeat = {P(0, 0), P(10, 0), P(10, 0.00001), P(10, 6), P(0, 6)};
    SkeletonRun run = Skeletonise(withRepeat);
    EXPECT_EQ(4u, run.faces.size());
    // Of the two, the one met first along the outline as handed over stays.
    ExpectSoundRoof({P(0, 0), P(10, 0.00001), P(10, 6), P(0, 6)}, run);

    EXPECT_EQ(0, Skeletonise({P(0, 0), P(10, 0)}).lineCount);
    // Three corners are given, but dropping the repeat leaves two, which enclose nothing.
    EXPECT_EQ(0, Skeletonise({P(0, 0), P(10, 0), P(10, 0)}).lineCount);
}

TEST(RoofSkeletonTest, RunningOutOfMemoryGivesNoLinesAndKeepsNothing) {
    std::vector<SkeletonPoint> outline = {P(0, 0), P(20, 0), P(20, 8), P(8, 8), P(8, 20), P(0, 20)};
    bool completed = false;
    // Each pass lets the run get one allocation further, until a run goes through whole. The limit
    // of 400 only keeps the loop from running on if that doesn't happen.
    for (long failAt = 1; failAt < 400 && !completed; failAt++) {
        long before = LiveRecordCount();
        FailAllocationAfter(failAt);
        SkeletonRun run = Skeletonise(outline);
        FailAllocationAfter(0);
        // Collecting the faces happens after the skeleton is finished and can fail by itself, so a
        // positive line count is not enough: every edge also needs a face with points.
        completed = run.lineCount > 0 && run.faces.size() == outline.size();
        for (const Face& face : run.faces) {
            completed = completed && !face.points.empty();
        }
        if (completed) {
            ExpectSoundRoof(outline, run);
        }
        // Checked after failed and completed passes alike, so a run cut short at any step has to
        // give back its records too.
        EXPECT_EQ(before, LiveRecordCount()) << "failing allocation " << failAt;
    }
    EXPECT_TRUE(completed);
}

// A spine with teeth standing on it, four corners per tooth in total. Comb(5, 10, 6, 14, 12) is 74
// wide and 26 deep, with 20 corners.
std::vector<SkeletonPoint> Comb(int teeth, double toothWidth, double gap, double depth, double spine) {
    std::vector<SkeletonPoint> outline = {P(0, 0)};
    double x = 0;
    for (int t = 0; t < teeth; t++) {
        outline.push_back(P(x, spine + depth));
        outline.push_back(P(x + toothWidth, spine + depth));
        // The last tooth has no gap after it, so the outline goes straight down its outer side.
        if (t + 1 < teeth) {
            outline.push_back(P(x + toothWidth, spine));
            outline.push_back(P(x + toothWidth + gap, spine));
        }
        x += toothWidth + gap;
    }
    // The loop has stepped past one gap too many: for five teeth of 10 with gaps of 6, x is 80 and
    // the right side lies at 74.
    outline.push_back(P(x - gap, 0));
    // Written clockwise with z up; the helper wants counter-clockwise.
    return std::vector<SkeletonPoint>(outline.rbegin(), outline.rend());
}

TEST(RoofSkeletonTest, HousesGetSoundRoofs) {
    struct Shape {
        const char* name;
        std::vector<SkeletonPoint> outline;
    };
    const Shape shapes[] = {
        {"T", {P(0, 0), P(30, 0), P(30, 10), P(20, 10), P(20, 25), P(10, 25), P(10, 10), P(0, 10)}},
        {"U", {P(0, 0), P(30, 0), P(30, 24), P(22, 24), P(22, 8), P(8, 8), P(8, 24), P(0, 24)}},
        {"plus", {P(10, 0), P(20, 0), P(20, 10), P(30, 10), P(30, 20), P(20, 20), P(20, 30), P(10, 30), P(10, 20),
                  P(0, 20), P(0, 10), P(10, 10)}},
        {"stepped", {P(0, 0), P(36, 0), P(36, 12), P(24, 12), P(24, 20), P(12, 20), P(12, 28), P(0, 28)}},
        {"bay", {P(0, 0), P(30, 0), P(30, 16), P(24, 22), P(6, 22), P(0, 16)}},
        {"rotated L", {P(0, 0), P(16, 12), P(11.2, 18.4), P(1.6, 11.2), P(-6.4, 21.6), P(-11.2, 15.2)}},
        {"hexagon", {P(10, 0), P(5, 8.66), P(-5, 8.66), P(-10, 0), P(-5, -8.66), P(5, -8.66)}},
        {"comb of 5 teeth", Comb(5, 10, 6, 14, 12)},
        {"comb of 50 teeth", Comb(50, 12, 8, 30, 24)},
    };
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        // These run at the default slope, whose rise of 1 matches the default that ExpectSoundRoof
        // checks against.
        ExpectSoundRoof(shape.outline, Skeletonise(shape.outline));
    }
}

} // namespace
