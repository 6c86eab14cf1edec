// Offset outlines with mitred corners, bands, the side of an outline's region and reversal.
#include <gtest/gtest.h>
#include <windows.h>

#include <cmath>
#include <vector>

#include "../outline_fixture.h"
#include "core/base/memory.h"
#include "core/geometry/curves.h"
#include "core/geometry/outline_offsets.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"

namespace {

// Checks outlines moved sideways, bands built from lines, the side on which an outline's region
// lies, and the reversal of points. Tests build source outlines on a floor or free of any floor,
// call one operation and compare the plan points, the floor's object list and its links. Results
// come in two forms: those linked in behind their source stay on the floor, while unlinked ones
// belong to the test and are freed by it. The region tests compare the answer with one taken from
// the window system, in two view planes.
class OutlineOffsetsTest : public OutlineTest {};

// Each entry is x, height, y, the order in which outlines are written in these tests; index 2 is
// therefore the plan y. The values are copied and stay usable after the object is freed.
std::vector<Point3> PointsOf(const PlanObject* obj) {
    std::vector<Point3> points;
    for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        points.push_back({p->X, p->Height, p->Y});
    }
    return points;
}

// Compares x and y only, so tests that care about heights check them separately. The size check
// comes first and leaves this helper on a mismatch, which keeps the index inside the list.
void ExpectPlanPoints(const PlanObject* obj, std::initializer_list<std::pair<float, float>> expected) {
    std::vector<Point3> points = PointsOf(obj);
    ASSERT_EQ(expected.size(), points.size());
    size_t i = 0;
    for (const auto& e : expected) {
        EXPECT_NEAR(e.first, points[i][0], 1e-3f) << "point " << i;
        EXPECT_NEAR(e.second, points[i][2], 1e-3f) << "point " << i;
        i++;
    }
}

TEST_F(OutlineOffsetsTest, ClosedSquareCornersMeetWhereTheMovedSidesCross) {
    // Right, down, left, up on the screen: side 8 (the right of travel) lies inside.
    PlanObject* square = Outline(ObjectKind::Polygon, true, {{0, 1, 0}, {10, 2, 0}, {10, 3, 10}, {0, 4, 10}});
    square->LineWidth = 3;
    // The last argument says whether the result is linked in behind its source. With 0 it is on no
    // floor, and the test has to free it.
    PlanObject* inner = OffsetOutline(square, kOffsetRight, 1, 0);
    ASSERT_NE(nullptr, inner);
    ExpectPlanPoints(inner, {{1, 1}, {9, 1}, {9, 9}, {1, 9}});
    // Each corner takes the height of the source point before it.
    std::vector<Point3> points = PointsOf(inner);
    // The first corner wraps round and takes height 4 from the last source point; the second takes
    // height 1 from the first.
    EXPECT_EQ(4.0f, points[0][1]);
    EXPECT_EQ(1.0f, points[1][1]);
    EXPECT_EQ(3.0f, inner->LineWidth);
    EXPECT_EQ(1, inner->Closed);
    EXPECT_EQ(1, inner->FirstPoint->Selected);
    // The highest x of the stored extent shows that the extent was worked out for the moved points
    // and not copied from the square, where it would be 10.
    EXPECT_NEAR(9, inner->Extent3D[4], 1e-3f);
    // Only the square is on the floor, so the unlinked result left the list alone.
    EXPECT_EQ(1, CountList(Floor(0)->FirstObject));
    FreePlanObject(inner);
    PlanObject* outer = OffsetOutline(square, kOffsetLeft, 1, 1);
    ExpectPlanPoints(outer, {{-1, -1}, {11, -1}, {11, 11}, {-1, 11}});
    EXPECT_EQ(outer, square->Next);
    EXPECT_EQ("", CheckLayerLinks(Floor(0)));
    // Any side code but 8 is the left.
    PlanObject* other = OffsetOutline(square, 3, 1, 0);
    ExpectPlanPoints(other, {{-1, -1}, {11, -1}, {11, 11}, {-1, 11}});
    FreePlanObject(other);
}

// With y pointing down, left of a line running right is smaller y, and left of a line running down
// is larger x. Moving the corner outline by 2 gives the lines y = -2 and x = 12, which cross at
// (12, -2).
TEST_F(OutlineOffsetsTest, OpenLinesMoveTheirEndsAndMitreTheirCorners) {
    const struct {
        std::initializer_list<Point3> source;
        std::initializer_list<std::pair<float, float>> moved;
        const char* what;
    } kCases[] = {
        {{{0, 0, 0}, {10, 0, 0}, {10, 0, 10}}, {{0, -2}, {12, -2}, {12, 10}}, "a corner"},
        {{{0, 0, 0}, {10, 0, 0}, {20, 0, 0}}, {{0, -2}, {10, -2}, {20, -2}}, "collinear: parallel lines"},
        {{{0, 0, 0}, {10, 0, 0}}, {{0, -2}, {10, -2}}, "one span"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        // Built without a floor, so both this line and its moved copy are freed at the end of each
        // pass.
        PlanObject* line = Outline(nullptr, ObjectKind::Polyline, false, c.source);
        PlanObject* moved = OffsetOutline(line, kOffsetLeft, 2, 0);
        ASSERT_NE(nullptr, moved);
        ExpectPlanPoints(moved, c.moved);
        FreePlanObject(moved);
        FreePlanObject(line);
    }
}

// A span between two equal points has no direction, and a corner next to it has no crossing to
// compute. Such input must still give a usable outline, with no infinite or undefined coordinates.
TEST_F(OutlineOffsetsTest, DegenerateOutlinesGiveFinitePoints) {
    const std::initializer_list<Point3> kOutlines[] = {
        {{5, 0, 5}},
        {{5, 0, 5}, {5, 0, 5}},
        {{0, 0, 0}, {10, 0, 0}, {10, 0, 0}, {10, 0, 10}},
    };
    for (const auto& outline : kOutlines) {
        for (bool closed : {false, true}) {
            PlanObject* source = Outline(nullptr, ObjectKind::Polyline, closed, outline);
            PlanObject* moved = OffsetOutline(source, kOffsetRight, 3, 0);
            ASSERT_NE(nullptr, moved);
            // The number of points is kept even where points coincide, so source and result can be
            // paired point by point.
            EXPECT_EQ(source->PointCount, moved->PointCount);
            for (const Point3& p : PointsOf(moved)) {
                EXPECT_TRUE(std::isfinite(p[0]) && std::isfinite(p[2]));
            }
            FreePlanObject(moved);
            FreePlanObject(source);
        }
    }
    PlanObject* empty = Outline(ObjectKind::Polyline, false, {});
    // Without any points there is nothing to move; the result is null even though linking was
    // asked for.
    EXPECT_EQ(nullptr, OffsetOutline(empty, kOffsetLeft, 1, 1));
    EXPECT_EQ(nullptr, OffsetOutline(nullptr, kOffsetLeft, 1, 1));
}

TEST_F(OutlineOffsetsTest, NeedleCornersFarOutsideTheDesignAreCut) {
    // Nearly folding back at (1000, 0): the moved lines cross thousands of units away.
    PlanObject* needle = Outline(ObjectKind::Polyline, false, {{0, 0, 0}, {1000, 0, 0}, {0, 0, 2}});
    // The first line moves to y = -10 and the returning one to about y = 10 at x 1000. The second
    // falls by only 0.002 per unit, so they meet some 10000 units further on, near x 11000.
    PlanObject* plain = OffsetOutline(needle, kOffsetLeft, 10, 0);
    EXPECT_GT(std::fabs(plain->FirstPoint->Next->X), 2500.0f);
    FreePlanObject(plain);
    PlanObject* cut = OffsetOutlineWithinBounds(needle, kOffsetLeft, 10);
    ASSERT_NE(nullptr, cut);
    // The variant with bounds keeps the corner at about x 1000 in place of the far crossing.
    EXPECT_NEAR(1000.0f, cut->FirstPoint->Next->X, 0.1f);
    // This variant has no link argument: its result is already on the floor behind the source and
    // is not freed here.
    EXPECT_EQ(cut, needle->Next);
}

TEST_F(OutlineOffsetsTest, DesignLengthOffsetsTakeOnlyTheirKindOfOutline) {
    PlanObject* open = Outline(ObjectKind::Polyline, false, {{0, 0, 0}, {10, 0, 0}});
    PlanObject* closed = Outline(ObjectKind::Polygon, true, {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}});
    // Each function refuses the other kind of outline with null. Distance and side also stand the
    // other way round here than in OffsetOutline, and the distance is in inches.
    EXPECT_EQ(nullptr, OffsetOpenOutline(closed, 1, kOffsetLeft));
    EXPECT_EQ(nullptr, OffsetClosedOutline(open, 1, kOffsetLeft));
    PlanObject* moved = OffsetOpenOutline(open, 1, kOffsetLeft);  // 1 inch: 2 display units
    ASSERT_NE(nullptr, moved);
    ExpectPlanPoints(moved, {{0, -2}, {10, -2}});
    EXPECT_NE(nullptr, OffsetClosedOutline(closed, 1, kOffsetRight));
    // Two sources and two results; the refused calls added nothing to the floor.
    EXPECT_EQ(4, CountList(Floor(0)->FirstObject));
}

TEST_F(OutlineOffsetsTest, CentredBandReplacesTheLineWithOneClosedOutline) {
    PlanObject* line = Outline(ObjectKind::Polyline, false, {{0, 0, 0}, {10, 0, 0}});
    PlanObject* band = BuildBandOutline(line, 2, 1);  // 4 display units wide
    ASSERT_NE(nullptr, band);
    // The points run along one side and back along the other, so they form a single ring. Half of
    // the 4 units lies on each side of the line, giving y 2 and y -2.
    ExpectPlanPoints(band, {{0, 2}, {10, 2}, {10, -2}, {0, -2}});
    EXPECT_EQ(1, band->Closed);
    EXPECT_EQ(1, band->PointRows);
    // The band now stands in the line's place on the floor, so the caller has to go on with the
    // returned object and drop the old pointer.
    EXPECT_EQ(band, Floor(0)->FirstObject);
    EXPECT_EQ(1, CountList(Floor(0)->FirstObject));
    EXPECT_EQ("", CheckLayerLinks(Floor(0)));
}

TEST_F(OutlineOffsetsTest, OneSidedBandOfAClosedOutlineIsTwoRings) {
    PlanObject* square = Outline(ObjectKind::Polygon, true, {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}});
    // With 1 in this field the band lies on one side of the outline and is not centred on it.
    square->IntParams[0] = 1;
    PlanObject* band = BuildBandOutline(square, 1, 1);
    // Unlike the open line above, the closed outline itself is rewritten and returned, so pointers
    // to it stay valid.
    EXPECT_EQ(square, band);
    ExpectPlanPoints(band, {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0},          // the square, closed
                            {-2, -2}, {-2, 12}, {12, 12}, {12, -2}, {-2, -2}});  // outside, run back
    // Each ring repeats its first point at the end to close itself: 4 + 1 points for the square
    // and 4 + 1 for the outside, which runs the opposite way round.
    EXPECT_EQ(10, band->PointCount);
    EXPECT_EQ(1, CountList(Floor(0)->FirstObject));
    EXPECT_EQ("", CheckLayerLinks(Floor(0)));
    square->IntParams[0] = 9;
    // With 9 in the field the call returns the same object, and its 10 points stay 10.
    EXPECT_EQ(square, BuildBandOutline(square, 1, 1));
    EXPECT_EQ(10, square->PointCount);
}

TEST_F(OutlineOffsetsTest, BandWithoutMemoryKeepsTheLineAndLeavesNothingBehind) {
    PlanObject* line = Outline(ObjectKind::Polyline, false, {{0, 0, 0}, {10, 0, 0}});
    FailAllocationAfter(1);
    PlanObject* band = BuildBandOutline(line, 2, 1);
    // The forced failure is switched off before the checks, so that it cannot reach any later
    // allocation.
    FailAllocationAfter(0);
    // On failure the line itself comes back and not null, still with its two points and alone on
    // the floor.
    EXPECT_EQ(line, band);
    EXPECT_EQ(2, line->PointCount);
    EXPECT_EQ(1, CountList(Floor(0)->FirstObject));
}

TEST_F(OutlineOffsetsTest, RegionLiesLeftOfACounterClockwiseOutline) {
    PlanObject* clockwise = Outline(ObjectKind::Polygon, true, {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}});
    PlanObject* counter = Outline(ObjectKind::Polygon, true, {{0, 0, 0}, {0, 0, 10}, {10, 0, 10}, {10, 0, 0}});
    // The first segment runs right along y 0, so its left is above the square and outside: -1. The
    // counterclockwise square starts downwards along x 0, where left is towards larger x and
    // inside: 1.
    EXPECT_EQ(-1, ObjectRegionContains(clockwise));
    EXPECT_EQ(1, ObjectRegionContains(counter));
    // The return value tells how the outline ran before the call, and the second argument allows a
    // reversal. With 0 the clockwise square only answers 0; with 1 it answers 0 as well but is
    // turned round.
    EXPECT_EQ(1, OrientOutline(counter, 1));
    EXPECT_EQ(0, OrientOutline(clockwise, 0));
    EXPECT_EQ(-1, ObjectRegionContains(clockwise));
    EXPECT_EQ(0, OrientOutline(clockwise, 1));
    EXPECT_EQ(1, ObjectRegionContains(clockwise));
    ExpectPlanPoints(clockwise, {{0, 10}, {10, 10}, {10, 0}, {0, 0}});

    PlanObject* point = Outline(ObjectKind::Polygon, true, {{0, 0, 0}});
    // One point has no segment to take a side from, and a null object has none either; both get
    // the default answer 1.
    EXPECT_EQ(1, ObjectRegionContains(point));
    EXPECT_EQ(1, ObjectRegionContains(nullptr));
    FailAllocationAfter(1);  // asked without building anything
    EXPECT_EQ(1, ObjectRegionContains(counter));
    FailAllocationAfter(0);
    doc_.settings->ViewPlane = 1;  // the same outline seen from the front is a line
    // In this view only x and height count. All heights are 0, so the square collapses and has no
    // inside to find.
    EXPECT_NE(1, ObjectRegionContains(counter));
    DesignSettings* settings = doc_.settings;
    doc_.settings = nullptr;
    // Without settings the view plane is unknown and the answer is 0, which is neither of the two
    // sides.
    EXPECT_EQ(0, ObjectRegionContains(counter));
    doc_.settings = settings;
}

// The window system's own region of the first row, rounded to whole units, asked for the point 2
// units left of the first segment's middle: how the side of an outline was found before it was
// worked out edge by edge, and what that must still answer.
int16_t RegionOfTheWindowSystemHolds(const PlanObject* obj, int first, int second) {
    // Only the first row is measured, so a solid of 8 points in 2 rows gives 4. A row count below
    // 1 is taken as 1, which avoids a division by zero.
    const int32_t count = obj->PointCount / (obj->PointRows < 1 ? 1 : obj->PointRows);
    std::vector<POINT> points;
    const PathPoint* p = obj->FirstPoint;
    for (int32_t i = 0; i < count; i++, p = p->Next) {
        points.push_back(POINT{RoundToInt16(PointCoordinate(p, first)), RoundToInt16(PointCoordinate(p, second))});
    }
    // The winding rule also fills parts that the outline goes round more than once, which matters
    // for outlines that cross themselves. If no region can be made, the answer is 0.
    HRGN region = CreatePolygonRgn(points.data(), count, WINDING);
    if (!region) {
        return 0;
    }
    const PathPoint* a = obj->FirstPoint;
    // The second point is read without a check, so this helper needs outlines of at least two
    // points.
    const PathPoint* b = a->Next;
    const float ax = PointCoordinate(a, first), ay = PointCoordinate(a, second);
    const float bx = PointCoordinate(b, first), by = PointCoordinate(b, second);
    float length, dx, dy;
    // A quarter turn is added to the segment's direction to point to its left. The length is only
    // collected because the call wants a place for it.
    const float angle = (float)(VectorAngleAndLength(ax, ay, bx, by, &length) + 1.5707963267948966);
    PolarOffset(angle, 2.0f, &dx, &dy);
    // The middle and the 2 unit step are added before rounding. Rounding them one by one could
    // land on a neighbouring pixel and change the answer near an edge.
    const int16_t result =
        PtInRegion(region, RoundToInt16((ax + bx) / 2 + dx), RoundToInt16((ay + by) / 2 + dy)) ? 1 : -1;
    // The region handle belongs to this helper, and the test asks for hundreds of regions.
    DeleteObject(region);
    return result;
}

// A square of half side `half` about (x, y), its corners in the order the railing members take
// them, turned by `angle`; or the other way round.
std::vector<Point3> TurnedSquare(float x, float y, float half, float angle, bool reversed) {
    float ux, uy, vx, vy;
    // One vector points along the angle and the other a quarter turn on, both of length half. Each
    // corner is the centre plus or minus both, so the sides are twice as long as half.
    PolarOffset(angle, half, &ux, &uy);
    PolarOffset(angle + 1.5707964f, half, &vx, &vy);
    const float signs[4][2] = {{1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
    std::vector<Point3> corners;
    for (int i = 0; i < 4; i++) {
        // Reading the same sign table from its end gives the same four corners the other way
        // round.
        const int k = reversed ? 3 - i : i;
        corners.push_back({x + signs[k][0] * ux + signs[k][1] * vx, 0.0f, y + signs[k][0] * uy + signs[k][1] * vy});
    }
    return corners;
}

TEST_F(OutlineOffsetsTest, RegionSideIsWhatTheWindowSystemsRegionGave) {
    std::vector<std::vector<Point3>> outlines = {
        {{0, 0, 0}, {40, 0, 0}},                                    // two points
        {{0, 0, 0}, {10, 0, 10}, {20, 0, 20}},                      // on one line
        {{5, 0, 5}, {5, 0, 5}, {5, 0, 5}},                          // one place
        {{0, 0, 0}, {0, 0, 0}, {10, 0, 0}, {10, 0, 10}},            // the first segment of no length
        {{0, 0, 0}, {10, 0, 10}, {10, 0, 0}, {0, 0, 10}},           // a bow tie
        {{0, 0, 0}, {1, 0, 0}, {1, 0, -20}, {20, 0, -20}, {20, 0, 20}, {0, 0, 20}},  // a notch 1 wide
        {{0.4f, 0, 0.4f}, {1.6f, 0, 0.4f}, {1.6f, 0, 2.6f}, {0.4f, 0, 2.6f}},  // rounds to 0..2
        {{40000, 0, 0}, {40100, 0, 0}, {40100, 0, 100}, {40000, 0, 100}},  // beyond whole screen units
        {{0, 0, 0}, {0, 0, 3}, {3, 0, 3}, {3, 0, 0}, {0, 0, 0}},    // closed on its first point
        // Test points on a half unit, or a hair beside one, where only the angle settles the pixel.
        {{0, 0, 3.5f}, {10, 0, 3.5f}, {10, 0, 1.5f}, {0, 0, 1.5f}},
        {{0, 0, 3.5f}, {10, 0, 3.5001f}, {10, 0, 1.5f}, {0, 0, 1.5f}},
        {{7.5f, 0, 0}, {7.5f, 0, 10}, {5.5f, 0, 10}, {5.5f, 0, 0}},
        {{7.5f, 0, 0}, {7.4999f, 0, 10}, {9.5f, 0, 10}, {9.5f, 0, 0}},
    };
    // Balusters (half side 1: the test point lands on the far side), posts and rails, turned by
    // sixteenths of a turn about whole and fractional centres, both ways round.
    for (int k = 0; k < 16; k++) {
        // The step is an eighth of pi, 22.5 degrees, so 16 steps make one full turn.
        const float angle = (float)k * 0.39269908f;
        for (float half : {1.0f, 4.0f}) {
            for (bool reversed : {false, true}) {
                outlines.push_back(TurnedSquare(10.0f, 20.0f, half, angle, reversed));
                outlines.push_back(TurnedSquare(-7.3f, 12.5f, half, angle, reversed));
            }
        }
        float ux, uy;
        PolarOffset(angle, 60.0f, &ux, &uy);
        std::vector<Point3> rail = TurnedSquare(0.0f, 0.0f, 2.0f, angle + 1.5707964f, false);
        rail[2] = {rail[1][0] + ux, 0.0f, rail[1][2] + uy};
        rail[3] = {rail[0][0] + ux, 0.0f, rail[0][2] + uy};
        outlines.push_back(rail);
    }
    int index = 0;
    for (const std::vector<Point3>& points : outlines) {
        // Starts empty and takes its points one by one, because the lists differ in length.
        PlanObject* obj = Outline(ObjectKind::Polygon, true, {});
        for (const Point3& p : points) {
            AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, p[0], p[1], p[2], nullptr, nullptr, obj), obj);
        }
        // Set again in each pass, since the second half of the pass leaves the view plane at 3.
        doc_.settings->ViewPlane = 2;
        EXPECT_EQ(RegionOfTheWindowSystemHolds(obj, kAxisX, kAxisY), ObjectRegionContains(obj)) << "outline " << index;
        // Seen from the side, the same outline stood up: its heights are its plan x.
        for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
            // View plane 3 compares y with height. Copying x into the height gives the side view
            // the same shape with its two axes exchanged, so the side may differ from the plan
            // view, but both methods must still agree on it.
            p->Height = p->X;
        }
        doc_.settings->ViewPlane = 3;
        EXPECT_EQ(RegionOfTheWindowSystemHolds(obj, kAxisY, kAxisHeight), ObjectRegionContains(obj))
            << "outline " << index << " from the side";
        index++;
    }
    doc_.settings->ViewPlane = 2;
    // Of a solid's two rows only the first is the outline.
    PlanObject* solid = Outline(ObjectKind::Polygon, true,
                                {{0, 0, 0}, {0, 0, 10}, {10, 0, 10}, {10, 0, 0}, {0, 9, 0}, {10, 9, 0}, {10, 9, 10}, {0, 9, 10}});
    // Without this the 8 points would be read as one ring through both heights. With two rows only
    // the first 4 count, and they run counterclockwise, so the answer is 1.
    solid->PointRows = 2;
    EXPECT_EQ(1, ObjectRegionContains(solid));
    EXPECT_EQ(RegionOfTheWindowSystemHolds(solid, kAxisX, kAxisY), ObjectRegionContains(solid));
}

TEST_F(OutlineOffsetsTest, RowsAreReversedInPlaceAndKeepTheirOrder) {
    PlanObject* rows = Outline(ObjectKind::Polygon, false,
                               {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}, {6, 0, 0}, {7, 0, 0}});
    rows->PointRows = 2;  // two rows of three; the seventh point is left over
    ReversePointRows(rows);
    std::vector<Point3> points = PointsOf(rows);
    // Seven points in two rows make rows of 7 / 2 = 3. Each row is reversed within itself, the
    // first row stays first, and the odd point keeps its place at the end.
    const float order[] = {3, 2, 1, 6, 5, 4, 7};
    for (size_t i = 0; i < points.size(); i++) {
        EXPECT_EQ(order[i], points[i][0]) << i;
    }
    EXPECT_EQ("", CheckLayerLinks(Floor(0)));
    PlanObject* railing = Outline(ObjectKind::Railing, false, {{1, 0, 0}, {2, 0, 0}});
    ReversePointRows(railing);
    // Railings are left as they are, so the first point still has x 1.
    EXPECT_EQ(1, railing->FirstPoint->X);
    rows->PointRows = 0;
    ReversePointRows(rows);
    // A row count of 0 must neither divide by zero nor reverse anything; the order from the first
    // call stays.
    EXPECT_EQ(3, rows->FirstPoint->X);
    rows->PointRows = 7;  // rows of one point each
    ReversePointRows(rows);
    // A row of one point reads the same both ways, so again nothing moves.
    EXPECT_EQ(3, rows->FirstPoint->X);
    EXPECT_EQ("", CheckLayerLinks(Floor(0)));
}

// Turning the direction round has to exchange the two handles of each point as well as the order,
// because a span is shaped by ControlB of its start and ControlA of its end.
TEST_F(OutlineOffsetsTest, ReversedDirectionKeepsEveryCurveAndTwiceRestoresAll) {
    PlanObject* path = Outline(ObjectKind::Stairway, false, {{0, 0, 0}, {10, 0, 0}, {20, 0, 10}});
    PathPoint* a = path->FirstPoint;
    PathPoint* b = a->Next;
    a->ControlB[kAxisY] = 30;
    b->ControlA[kAxisX] = 4, b->ControlA[kAxisY] = -6;
    b->ControlB[kAxisX] = 9;
    float before[3], after[3];
    // Taken at a quarter and not at the middle, since t = 0.5 maps onto itself and would hide a
    // curve that runs the wrong way.
    EvaluateCurvePoint(a, b, 0.25f, &before[0], &before[1], &before[2]);
    ReverseObjectDirection(path);
    ASSERT_EQ(b, path->FirstPoint->Next);
    EXPECT_EQ(a, b->Next);
    // Travelled backwards, the span b to a passes the same points: t = 0.25 forward is 0.75 back.
    EvaluateCurvePoint(b, a, 0.75f, &after[0], &after[1], &after[2]);
    for (int i = 0; i < 3; i++) {
        EXPECT_NEAR(before[i], after[i], 1e-4f) << i;
    }
    ReverseObjectDirection(path);
    EXPECT_EQ(a, path->FirstPoint);
    // After two reversals the handles are back with their signs, so the operation loses nothing.
    EXPECT_EQ(30.0f, a->ControlB[kAxisY]);
    EXPECT_EQ(-6.0f, b->ControlA[kAxisY]);
    EXPECT_EQ(9.0f, b->ControlB[kAxisX]);
    EXPECT_EQ("", CheckLayerLinks(Floor(0)));
}

// The plain counterpart of the reversal above: only the order of the points changes. The handles
// stay where they were, so a curved span will in general not keep its shape.
TEST_F(OutlineOffsetsTest, ReversedPointsKeepTheirHandles) {
    PlanObject* path = Outline(ObjectKind::Stairway, false, {{0, 0, 0}, {10, 0, 0}, {20, 0, 10}});
    PathPoint* a = path->FirstPoint;
    PathPoint* b = a->Next;
    PathPoint* c = b->Next;
    a->ControlB[kAxisY] = 30;
    b->ControlA[kAxisX] = 4;
    ReverseObjectPoints(path);
    EXPECT_EQ(c, path->FirstPoint);
    EXPECT_EQ(b, c->Next);
    EXPECT_EQ(a, b->Next);
    EXPECT_EQ(nullptr, a->Next);
    EXPECT_EQ(30.0f, a->ControlB[kAxisY]);
    EXPECT_EQ(4.0f, b->ControlA[kAxisX]);
    // The handle of 30 was not carried over to the other side of the point, which is the
    // difference from ReverseObjectDirection.
    EXPECT_EQ(0.0f, a->ControlA[kAxisY]);
    EXPECT_EQ(3, path->PointCount);
    EXPECT_EQ("", CheckLayerLinks(Floor(0)));
    ReverseObjectPoints(path);
    EXPECT_EQ(a, path->FirstPoint);
    EXPECT_EQ(c, LastPathPoint(path));
}

TEST_F(OutlineOffsetsTest, PointRunsAreRelinkedBackwards) {
    PlanObject* line = Outline(ObjectKind::Polyline, false, {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}});
    PathPoint* first = line->FirstPoint;
    PathPoint* fourth = first->Next->Next->Next;
    EXPECT_EQ(nullptr, ReversePointRun(nullptr, 3));
    // The last point of a list has nothing behind it to exchange with, so the answer is null, as
    // it is for a null start.
    EXPECT_EQ(nullptr, ReversePointRun(fourth, 3));  // no successor
    PathPoint* run = ReversePointRun(first, 3);
    EXPECT_EQ(3.0f, run->X);
    // The run comes back cut off at both ends: nothing before its new first point 3 and nothing
    // after its new last point 1. Point 4 is then reached only through the pointer saved before
    // the call.
    EXPECT_EQ(nullptr, run->Prev);
    EXPECT_EQ(first, run->Next->Next);
    EXPECT_EQ(nullptr, first->Next);
    // The caller links the run back in.
    first->Next = fourth;
    fourth->Prev = first;
    // The object still names point 1 as its first, so this has to be set too; the two links above
    // alone would lose points 3 and 2.
    line->FirstPoint = run;
    EXPECT_EQ("", CheckLayerLinks(Floor(0)));
}

} // namespace
