// Point rows: extrusion and revolution, planar texture projection, row lengths and facing.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "../outline_fixture.h"
#include "core/base/memory.h"
#include "core/geometry/point_rows.h"
#include "core/ids/object_kinds.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"

namespace {

// Builds small outlines, runs one row operation on each and reads the results back from the linked
// points. Extrusion and revolution append moved copies of the first row to the same chain, so the
// row count, the point count and the links must grow together, or all stay as they were when the
// operation cannot finish. The measuring functions then divide that chain into rows by PointRows,
// which some tests set by hand. Texture projection and facing write their results into the object,
// and projection into its points as well. View plane and curve settings come from the shared
// document, so a test that changes them affects its own later calls.
class PointRowsTest : public OutlineTest {
protected:
    // Points are given as X, height, Y. The corners run along X first and then along Y, and this
    // direction decides the sign that the facing test compares.
    PlanObject* Square(float side, float height = 0) {
        return Outline(ObjectKind::Polygon, true,
                       {{0, height, 0}, {side, height, 0}, {side, height, side}, {0, height, side}});
    }
};

// Follows the links and ignores PointCount, so a chain that disagrees with the stored count shows
// up.
int32_t CountPoints(const PlanObject* obj) {
    int32_t count = 0;
    for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        count++;
    }
    return count;
}

TEST_F(PointRowsTest, FlatRectangleIsMappedInThePlan) {
    PlanObject* rectangle = Outline(ObjectKind::Polygon, true, {{0, 3, 0}, {10, 3, 0}, {10, 3, 5}, {0, 3, 5}});
    UpdateTextureProjection(rectangle);
    EXPECT_EQ(2, rectangle->TextureProjection);
    const float frame[8] = {0, 0, 5, 10, 0, 0, 5, 10};  // min v, min u, max v, max u, twice
    for (int i = 0; i < 8; i++) {
        EXPECT_EQ(frame[i], rectangle->TextureFrame[i]) << i;
    }
    // Each value is the distance from the minimum divided by the span, u along X and v along Y:
    // the third point (10, 5) gives 10 / 10 and 5 / 5.
    const float coords[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    int i = 0;
    for (const PathPoint* p = rectangle->FirstPoint; p; p = p->Next, i++) {
        EXPECT_EQ(coords[i][0], p->TextureCoords[0]) << i;
        EXPECT_EQ(coords[i][1], p->TextureCoords[1]) << i;
        EXPECT_EQ(2, p->ProjectionCode);
        EXPECT_EQ(10.0f, p->TextureBounds[3]);
    }
}

TEST_F(PointRowsTest, ProjectionFollowsTheFaceOfEachShape) {
    const struct {
        int16_t kind;
        std::initializer_list<Point3> outline;
        int16_t code;
        const char* what;
    } kCases[] = {
        {ObjectKind::Polygon, {{0, 0, 0}, {10, 0, 0}, {10, 8, 0}, {0, 8, 0}}, 1, "upright along x"},
        {ObjectKind::Polygon, {{0, 0, 0}, {0, 0, 10}, {0, 8, 10}, {0, 8, 0}}, 3, "upright along y"},
        {ObjectKind::Polygon, {{0, 0, 0}, {10, 1, 0}, {10, 2, 10}, {0, 1, 10}}, 2, "gently sloped"},
        // Two points: the spans decide. X 0.003 and Y 0.004 count as no span at all.
        {ObjectKind::Polyline, {{0, 0, 0}, {0.003f, 7, 0.004f}}, 1, "spans of 0.004 or less"},
        {ObjectKind::Polyline, {{0, 0, 0}, {10, 0, 0}}, 2, "a line in the plan"},
        {ObjectKind::Polyline, {{0, 0, 0}, {0, 0, 0}}, 2, "a point"},
        {35, {{0, 0, 0}, {10, 0, 0}, {10, 0, 4}}, 1, "kind 35 along x"},
        {39, {{0, 0, 0}, {4, 0, 0}, {4, 0, 10}}, 3, "kind 39 along y"},
        {ObjectKind::Polygon, {{0, 0, 0}}, 2, "a lone point"},
    };
    for (const auto& c : kCases) {
        // Code 1 maps X against height, 2 maps the plan and 3 maps Y against height. Kinds 35 and
        // 39 go by the longer plan span even when flat: spans of 10 in X and 4 in Y give 1, and
        // the reverse gives 3.
        PlanObject* obj = Outline(c.kind, true, c.outline);
        UpdateTextureProjection(obj);
        EXPECT_EQ(c.code, obj->TextureProjection) << c.what;
        for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
            // An outline that is a single point has no span to divide by. A NaN from 0 / 0 would
            // fail these comparisons too, so the range check also covers that case.
            EXPECT_TRUE(p->TextureCoords[0] >= 0 && p->TextureCoords[0] <= 1) << c.what;
            EXPECT_TRUE(p->TextureCoords[1] >= 0 && p->TextureCoords[1] <= 1) << c.what;
        }
    }
}

TEST_F(PointRowsTest, TurnedShapesAreMappedAlongTheirOwnDirection) {
    // A 10 by 5 rectangle turned 30 degrees in the plan.
    const float c = std::cos(0.5235988f), s = std::sin(0.5235988f);
    // The long edge ends at about (8.66, -5): with Y growing down, the negative Y makes this a
    // counter-clockwise turn on the screen.
    PlanObject* turned = Outline(43, true, {{0, 0, 0}, {10 * c, 0, -10 * s}, {10 * c + 5 * s, 0, -10 * s + 5 * c},
                                            {5 * s, 0, 5 * c}});
    const float x2 = turned->FirstPoint->Next->Next->X;
    UpdateTextureProjection(turned);
    EXPECT_EQ(2, turned->TextureProjection);
    const float coords[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    int i = 0;
    for (const PathPoint* p = turned->FirstPoint; p; p = p->Next, i++) {
        EXPECT_NEAR(coords[i][0], p->TextureCoords[0], 1e-4f) << i;
        EXPECT_NEAR(coords[i][1], p->TextureCoords[1], 1e-4f) << i;
    }
    // A box along the plan axes would be 10 * 0.866 + 5 * 0.5 = 11.16 wide, so a width of 10 shows
    // that the frame was measured along the rectangle's own edge.
    EXPECT_NEAR(10, turned->TextureFrame[3] - turned->TextureFrame[1], 1e-3f);
    EXPECT_NEAR(x2, turned->FirstPoint->Next->Next->X, 1e-2f);  // turned back where it was

    // A shape handed over for its subkind without a rule of its own follows its shape.
    PlanObject* other = Outline(ObjectKind::Polygon, true, {{0, 0, 0}, {10, 0, 0}, {10, 8, 0}, {0, 8, 0}});
    other->Subkind = kSubkindGableCeiling;
    UpdateTextureProjection(other);
    EXPECT_EQ(1, other->TextureProjection);
}

TEST_F(PointRowsTest, ExtrudedSquareHasRowLengthsAndDistancesAlongItsFirstRow) {
    PlanObject* square = Square(10);
    ExtrudeOutlineRow(square, 8);  // the plan: up in height
    ASSERT_EQ(2, square->PointRows);
    ASSERT_EQ(8, square->PointCount);
    EXPECT_EQ(8, CountPoints(square));
    // The distance starts again at 0 in the second row, while RowLength holds the full closed
    // perimeter, 4 * 10, at every point.
    const float distances[] = {0, 10, 20, 30, 0, 10, 20, 30};
    int i = 0;
    for (const PathPoint* p = square->FirstPoint; p; p = p->Next, i++) {
        EXPECT_FLOAT_EQ(40, p->RowLength) << i;
        EXPECT_FLOAT_EQ(distances[i], p->DistanceAlongRow) << i;
        EXPECT_EQ(i < 4 ? 0.0f : 8.0f, p->Height) << i;
    }
    // The plan spans are 10, so an 8 here can only come from the height of the new row.
    EXPECT_FLOAT_EQ(8, square->Extent3D[3]);
    EXPECT_FLOAT_EQ(40, MeasureRowLength(square, 0));
    // Point 2 is reached after two sides of 10. An index beyond the row, such as 9, gives the
    // whole length with the closing side included.
    EXPECT_FLOAT_EQ(20, MeasureRowLengthToPoint(square, 2, 0));
    EXPECT_FLOAT_EQ(40, MeasureRowLengthToPoint(square, 9, 0));
    EXPECT_EQ(0, MeasureRowLengthToPoint(square, 0, 0));
    // A second extrusion is refused: the object has rows already.
    ExtrudeOutlineRow(square, 8);
    EXPECT_EQ(8, square->PointCount);
}

TEST_F(PointRowsTest, ExtrusionFollowsTheViewPlaneAndLeavesNothingWhenMemoryRunsOut) {
    const struct {
        int16_t plane;
        Point3 moved;
    } kCases[] = {{1, {1, 2, 8}}, {3, {6, 2, 3}}};
    for (const auto& c : kCases) {
        // The offset of 5 goes to the axis the view plane leaves out: plane 1 moves Y from 3 to 8,
        // plane 3 moves X from 1 to 6.
        doc_.settings->ViewPlane = c.plane;
        PlanObject* dot = Outline(ObjectKind::Polyline, false, {{1, 2, 3}});
        ExtrudeOutlineRow(dot, 5);
        const PathPoint* copy = dot->FirstPoint->Next;
        ASSERT_NE(nullptr, copy);
        EXPECT_EQ(c.moved[0], copy->X);
        EXPECT_EQ(c.moved[1], copy->Height);
        EXPECT_EQ(c.moved[2], copy->Y);
    }
    // The loop leaves plane 3 set, so the plan has to be chosen again before the next extrusion.
    doc_.settings->ViewPlane = 2;
    PlanObject* square = Square(10);
    // The square needs four copies, and memory gives out during the extrusion. Copies made before
    // the failure must not stay in the chain, which has to end up with its four points in one row.
    FailAllocationAfter(3);
    ExtrudeOutlineRow(square, 8);
    FailAllocationAfter(0);
    EXPECT_EQ(1, square->PointRows);
    EXPECT_EQ(4, square->PointCount);
    EXPECT_EQ(4, CountPoints(square));
    EXPECT_EQ("", CheckLayerLinks(Floor(0)));
}

TEST_F(PointRowsTest, RevolutionMakesEightRowsPerBegunQuarterTurn) {
    const struct {
        float sweep;
        int16_t rows;
        const char* what;
    } kCases[] = {
        {0.7853982f, 9, "45 degrees"},
        {-0.7853982f, 9, "45 degrees back"},
        {1.7453293f, 17, "100 degrees"},
        {1.5707964f, 17, "the 32-bit quarter turn is 90.0000025 degrees"},
        {1.5707962f, 9, "just under a quarter turn"},
        {0.0f, 9, "no sweep: one quarter's rows"},
        {6.2831855f, 41, "the 32-bit full turn is a hair over 360 degrees"},
    };
    // The row count is the original row plus eight for each quarter begun: 100 degrees begins two
    // quarters, so 1 + 2 * 8 = 17. A full turn rounded slightly up begins a fifth quarter and
    // gives 41.
    for (const auto& c : kCases) {
        PlanObject* profile = Outline(ObjectKind::Polyline, false, {{10, 0, 0}, {20, 5, 0}});
        RevolveRecord record = {};
        record.startAngle = 0.25f;
        record.sweepAngle = c.sweep;
        RevolveOutlineRow(profile, &record);
        EXPECT_EQ(c.rows, profile->PointRows) << c.what;
        EXPECT_EQ(2 * c.rows, profile->PointCount) << c.what;
        EXPECT_EQ(2 * c.rows, CountPoints(profile)) << c.what;
        // The record is also an output: currentAngle ends at the start plus the sweep, with its
        // sign kept, so -45 degrees from 0.25 ends near -0.535.
        EXPECT_NEAR(0.25f + c.sweep, record.currentAngle, 1e-5f) << c.what;
    }
}

TEST_F(PointRowsTest, RevolutionTurnsCopiesAboutTheCentreInTheViewPlane) {
    // The point lies 10 to the right of the centre set below, so a quarter turn must bring it to X
    // 100 and Y -10.
    PlanObject* profile = Outline(ObjectKind::Polyline, false, {{110, 7, 0}});
    profile->FirstPoint->ControlB[kAxisX] = 5;
    profile->FirstPoint->Material = 42;
    RevolveRecord record = {};
    record.sweepAngle = 1.5707962f;  // a hair under 90 degrees: one quarter, eight steps
    record.centre[kAxisX] = 100;
    RevolveOutlineRow(profile, &record);
    ASSERT_EQ(9, profile->PointRows);
    const PathPoint* last = profile->FirstPoint;
    while (last->Next) {
        last = last->Next;
    }
    // A quarter turn counter-clockwise on the screen takes +x to -y.
    EXPECT_NEAR(100, last->X, 1e-3f);
    EXPECT_NEAR(-10, last->Y, 1e-3f);
    EXPECT_EQ(7.0f, last->Height);
    // Control values are vectors relative to their point, so they turn without the centre: (5, 0)
    // becomes (0, -5). Turned as a position about X 100, the result would have a Y of 95.
    EXPECT_NEAR(-5, last->ControlB[kAxisY], 1e-4f);
    EXPECT_EQ(42, last->Material);
    // The copy takes over the material but needs a serial of its own.
    EXPECT_NE(profile->FirstPoint->Serial, last->Serial);
    EXPECT_LT(profile->Extent3D[2], -9.99f);  // the bounds take in the new rows
}

TEST_F(PointRowsTest, RevolutionsThatCannotBeHeldLeaveTheObjectAsItWas) {
    PlanObject* profile = Outline(ObjectKind::Polyline, false, {{10, 0, 0}, {20, 5, 0}});
    // NaN and infinity have no finite number of quarters. A sweep of 1e6 radians would need about
    // 636,620 quarters, or five million rows, far beyond what an int16_t can count.
    const float sweeps[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), 1e6f};
    for (float sweep : sweeps) {
        RevolveRecord record = {};
        record.sweepAngle = sweep;
        RevolveOutlineRow(profile, &record);
        EXPECT_EQ(1, profile->PointRows) << sweep;
        EXPECT_EQ(2, CountPoints(profile)) << sweep;
    }
    RevolveRecord record = {};
    // One radian begins a single quarter, which asks for 8 * 2 = 16 new points. Memory runs out
    // before they are all made, and the object must return to its two points.
    record.sweepAngle = 1;
    FailAllocationAfter(5);
    RevolveOutlineRow(profile, &record);
    FailAllocationAfter(0);
    EXPECT_EQ(1, profile->PointRows);
    EXPECT_EQ(2, profile->PointCount);
    EXPECT_EQ(2, CountPoints(profile));
    RevolveOutlineRow(profile, nullptr);
}

TEST_F(PointRowsTest, ThirdRowOfAThreeRowObjectHasALengthOfItsOwn) {
    PlanObject* rows = Outline(ObjectKind::Polygon, true,
                               {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10},
                                {0, 5, 0}, {10, 5, 0}, {10, 5, 10}, {0, 5, 10},
                                {0, 9, 0}, {20, 9, 0}, {20, 9, 20}, {0, 9, 20}});
    // The outline arrives as one run of 12 points; setting three rows makes it 4 points per row.
    rows->PointRows = 3;
    // The second argument is no row index: 0 measures the first row and 1 the third. The middle
    // row is also 40 long, so the 80 below can only belong to the third.
    EXPECT_FLOAT_EQ(40, MeasureRowLength(rows, 0));
    // The third row closes onto its own first point.
    EXPECT_FLOAT_EQ(80, MeasureRowLength(rows, 1));
    AssignRowLengths(rows);
    const float lengths[] = {40, 40, 40, 40, 40, 40, 40, 40, 80, 80, 80, 80};
    const float distances[] = {0, 10, 20, 30, 0, 10, 20, 30, 0, 20, 40, 60};
    int i = 0;
    for (const PathPoint* p = rows->FirstPoint; p; p = p->Next, i++) {
        EXPECT_FLOAT_EQ(lengths[i], p->RowLength) << i;
        EXPECT_FLOAT_EQ(distances[i], p->DistanceAlongRow) << i;
    }
    // Open rows have no closing span; single rows and single points measure nothing.
    rows->Closed = 0;
    // Without the closing side, three sides of 10 remain.
    EXPECT_FLOAT_EQ(30, MeasureRowLength(rows, 0));
    rows->PointRows = 1;
    EXPECT_EQ(0, MeasureRowLength(rows, 0));
    // Twelve rows of twelve points leave one point per row, hence no span to measure.
    rows->PointRows = 12;
    EXPECT_EQ(0, MeasureRowLength(rows, 0));
    EXPECT_EQ(0, MeasureRowLength(nullptr, 0));
}

TEST_F(PointRowsTest, CurvedSpansAreMeasuredAlongTheirChords) {
    PlanObject* line = Outline(ObjectKind::Polyline, false, {{0, 0, 0}, {10, 0, 0}});
    PathPoint* p = line->FirstPoint;
    PathPoint* q = p->Next;
    // Tangents equal to the chord: the curve is the straight line itself.
    p->ControlB[kAxisX] = 10;
    q->ControlA[kAxisX] = 10;
    EXPECT_NEAR(10, CurvedSegmentLength(p, q), 1e-4f);
    // A bulge of 25 in y makes the span longer.
    p->ControlB[kAxisY] = 100;
    // With these tangents Y follows 100 * t * (1 - t), which peaks at 25 halfway.
    q->ControlA[kAxisY] = -100;
    const float bulged = CurvedSegmentLength(p, q);
    // Y alone travels 25 out and 25 back, and the advance of 10 in X makes the path longer than
    // 50.
    EXPECT_GT(bulged, 50);
    doc_.settings->CurveSegments = 0;  // damaged: measured as 10
    // The chord sum depends on the number of segments, so exact equality shows that both calls
    // used the same count.
    EXPECT_EQ(bulged, CurvedSegmentLength(p, q));
    EXPECT_EQ(0, CurvedSegmentLength(p, nullptr));
}

TEST_F(PointRowsTest, FacingFlipsWithTheWindingAndReachesMembers) {
    PlanObject* box = Square(10);
    ExtrudeOutlineRow(box, 8);
    // These corners run along Y first, the reverse of the box, so the member must come out with
    // the opposite sign.
    PlanObject* member = Member(box, ObjectKind::Polygon, true, {{0, 0, 0}, {0, 0, 10}, {10, 0, 10}, {10, 0, 0}});
    // The row count is raised by hand because an object with a single row is skipped, as the flat
    // square below shows.
    member->PointRows = 2;
    member->PointCount = 4;
    // Only the box is passed in; the member gets its value through its owner.
    UpdateObjectFacing(box);
    EXPECT_NE(0, box->SubOption);
    EXPECT_EQ(-box->SubOption, member->SubOption);
    // One row, or rows not closed: left alone.
    PlanObject* flat = Square(10);
    // The preset 5 would be overwritten if the single-row object were processed.
    flat->SubOption = 5;
    UpdateObjectFacing(flat);
    EXPECT_EQ(5, flat->SubOption);
    PlanObject* wall = Outline(ObjectKind::Wall, false, {{0, 0, 0}, {10, 0, 0}});
    UpdateObjectFacing(wall);  // no outline object yet
    UpdateObjectFacing(nullptr);
}

} // namespace
