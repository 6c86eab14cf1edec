// Hermite spans, arcs, lengths along outlines, span boxes and patches.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "../current_design.h"
#include "core/geometry/curves.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/view/view_projection.h"

namespace {

// Checks the cubic Hermite routines on numbers that can be worked out by hand, from single spans
// up to outlines and patches. A span runs between two points, leaving along the first one's
// ControlB and arriving along the second one's ControlA; with both at zero it is a straight line.
// The first tests use loose points on the stack, while CurveObjectTest builds whole objects inside
// a current design, because lengths depend on the object's kind and on the settings. The box test
// changes the global view projection and puts it back.
PathPoint Point(float x, float height, float y) {
    PathPoint p = {};
    p.X = x;
    p.Height = height;
    p.Y = y;
    return p;
}

TEST(CurvesTest, StraightSpansRunAlongTheLineAndBothCoefficientOrdersAgree) {
    PathPoint p = Point(0, 10, 0), q = Point(100, 30, -50);
    float x, h, y;
    EvaluateCurvePoint(&p, &q, 0.5f, &x, &h, &y);
    EXPECT_FLOAT_EQ(50, x);
    EXPECT_FLOAT_EQ(20, h);
    EXPECT_FLOAT_EQ(-25, y);
    float a[4], b[4];
    HermiteCoefficients(1, 2, 3, 4, &a[0], &a[1], &a[2], &a[3]);
    // Both calls describe the same span: start 1 with tangent 2, end 3 with tangent 4. Only the
    // order of the arguments differs, giving the coefficients 2, -2, 2 and 1 in either case.
    HermiteCoefficientsEndsFirst(1, 3, 2, 4, &b[0], &b[1], &b[2], &b[3]);
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(a[i], b[i]);
    }
    // The derivative at the ends is the tangent.
    EXPECT_FLOAT_EQ(2, EvalCubicDerivative(a[0], a[1], a[2], 0, 0));
    EXPECT_FLOAT_EQ(4, EvalCubicDerivative(a[0], a[1], a[2], 1, 1));
    // At 1 the cubic is the sum of its coefficients, 2 - 2 + 2 + 1 = 3, which is the end value.
    EXPECT_FLOAT_EQ(3, EvalCubic(a[0], a[1], a[2], a[3], 1, 1, 1));
    float tangent = 0;
    // 0.5 x (8 - 2) = 3.
    ScaledDifference(2, 8, 0.5f, &tangent);
    EXPECT_FLOAT_EQ(3, tangent);
}

TEST(CurvesTest, HermiteArcOfAQuarterCircle) {
    float x[4], y[4];
    // Each set of four is start, start tangent, end tangent, end. The quarter circle lies evenly
    // about the x axis, so it runs from -45 to 45 degrees.
    ArcToHermite(3.14159265f / 2, 10, &x[0], &x[1], &x[2], &x[3], &y[0], &y[1], &y[2], &y[3]);
    EXPECT_NEAR(7.0711f, x[0], 1e-4f);
    EXPECT_NEAR(-7.0711f, y[0], 1e-4f);
    EXPECT_NEAR(7.0711f, x[3], 1e-4f);
    EXPECT_NEAR(7.0711f, y[3], 1e-4f);
    // The tangent length is 4 x radius x tan(angle / 4), here 40 x tan(22.5 degrees).
    EXPECT_NEAR(40 * std::tan(3.14159265f / 8), std::hypot(x[1], y[1]), 1e-3f);  // about 16.57
    EXPECT_NEAR(16.5685f, std::hypot(x[2], y[2]), 1e-3f);
    // Laid out as a span, the cubic stays within a hair of the circle.
    PathPoint p = Point(x[0], 0, y[0]), q = Point(x[3], 0, y[3]);
    p.ControlB[0] = x[1];
    p.ControlB[2] = y[1];
    q.ControlA[0] = x[2];
    q.ControlA[2] = y[2];
    for (float t : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
        float px, ph, py;
        EvaluateCurvePoint(&p, &q, t, &px, &ph, &py);
        EXPECT_NEAR(10, std::hypot(px, py), 0.01f) << "t " << t;
    }
}

class CurveObjectTest : public testing::Test {
protected:
    // Takes pairs of x and y at height 0. The object is remembered for TearDown, and a test can
    // make at most eight, as the array is not checked.
    PlanObject* Outline(int16_t kind, bool closed, std::initializer_list<std::pair<float, float>> points) {
        PlanObject* obj = CreatePlanObject(kind, closed, 1, nullptr, nullptr, 0, 0, 0, nullptr, nullptr, nullptr,
                                           nullptr, nullptr, nullptr);
        obj->PointRows = 1;
        for (const auto& point : points) {
            AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, point.first, 0, point.second, nullptr, nullptr, obj),
                            obj);
        }
        objects_[count_++] = obj;
        return obj;
    }
    // Runs before the members are destroyed, so the objects are freed while the current design
    // still exists.
    void TearDown() override {
        for (int i = 0; i < count_; i++) {
            FreePlanObject(objects_[i]);
        }
    }

    CurrentDesign design_;
    PlanObject* objects_[8] = {};
    int count_ = 0;
};

TEST_F(CurveObjectTest, PathLengthsCountTheClosingSideOfClosedOutlines) {
    PlanObject* wall = Outline(ObjectKind::Wall, true, {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    EXPECT_FLOAT_EQ(40, PathLength(wall));
    wall->Closed = 0;
    EXPECT_FLOAT_EQ(30, PathLength(wall));
    // A roof is not measured and gives 0, whatever its outline.
    EXPECT_FLOAT_EQ(0, PathLength(Outline(ObjectKind::Roof, true, {{0, 0}, {10, 0}, {10, 10}})));
    PlanObject* fence = Outline(ObjectKind::Fence, false, {{0, 0}, {3, 4}});
    // With two rows of points the length is 0, although the two points lie 5 apart.
    fence->PointRows = 2;
    EXPECT_FLOAT_EQ(0, PathLength(fence));
}

TEST_F(CurveObjectTest, CurvedSpansSumTheChordsOfTheCurveSegments) {
    PlanObject* wall = Outline(ObjectKind::Wall, false, {{0, 0}, {100, 0}});
    PathPoint* p = wall->FirstPoint;
    PathPoint* q = p->Next;
    // These tangents bow the span sideways by (60 + 60) / 8 = 15 at its middle.
    p->ControlB[2] = -60;
    q->ControlA[2] = 60;
    // If heights counted, the length would come out above 500.
    q->Height = 500;  // heights do not count
    design_.settings().CurveSegments = 10;
    float expected = 0, px = 0, py = 0;
    // Ten segments need eleven points; the first pass just records the start.
    for (int i = 0; i <= 10; i++) {
        float x, h, y;
        EvaluateCurvePoint(p, q, i / 10.0f, &x, &h, &y);
        if (i) {
            expected += Distance2D(px, py, x, y);
        }
        px = x, py = y;
    }
    EXPECT_NEAR(expected, SegmentLength(wall, p, q), 1e-3f);
    EXPECT_GT(SegmentLength(wall, p, q), 100.0f);
}

TEST_F(CurveObjectTest, PointsAtADistanceAlongStraightAndCurvedSpans) {
    PlanObject* line = Outline(ObjectKind::Polyline, false, {{0, 0}, {0, -100}});
    PathPoint* p = line->FirstPoint;
    PathPoint* q = p->Next;
    float point[2] = {};
    // A marker value that shows whether a call has written the global.
    SegmentOverrun = 7;
    // The distance equals the length of the span, and the end point still counts as on it.
    EXPECT_TRUE(PointAtDistanceOnSegment(p, q, point, 100));
    EXPECT_NEAR(0, point[0], 1e-4f);
    EXPECT_NEAR(-100, point[1], 1e-4f);
    EXPECT_FALSE(PointAtDistanceOnSegment(p, q, point, 100.5f));
    EXPECT_EQ(7, SegmentOverrun); // the straight case leaves it alone

    p->ControlB[0] = 50;
    q->ControlA[0] = -50;
    EXPECT_TRUE(PointAtDistanceOnSegment(p, q, point, 40));
    EXPECT_GT(point[0], 0.0f);
    // The curve is a little longer than 100, so slightly less than 900 of the distance is left
    // over, and that remainder goes to SegmentOverrun.
    EXPECT_FALSE(PointAtDistanceOnSegment(p, q, point, 1000));
    EXPECT_GT(SegmentOverrun, 800.0f);
    EXPECT_LT(SegmentOverrun, 900.0f);
}

TEST(CurvesTest, SpanBoxesAreProjectedAndClampedTo16Bits) {
    ViewProjection saved = g_ViewProjection;
    g_ViewProjection = InitialViewProjection();
    ViewProjection& v = g_ViewProjection;
    // A pitch of 90 looks straight down, so the box shows plan x and y and the height plays no
    // part.
    SetupViewRotation(90, 0, &v.CosPitch, &v.SinPitch, &v.CosYaw, &v.SinYaw, false);
    // x: p0 10, t0 30, t1 0, p1 20; height 0; y: p0 5, t0 0, t1 -40, p1 -10.
    const float span[12] = {10, 30, 0, 20, 0, 0, 0, 0, 5, 0, -40, -10};
    int32_t box[4];
    // The box encloses the start, the start plus its tangent, the end minus its tangent, and the
    // end. In x these are 10, 40, 20 and 20, in y 5, 5, 30 and -10.
    CurveBoundingPoints(span, box);
    EXPECT_EQ(10, box[0]);   // left
    EXPECT_EQ(-9, box[1]);   // top: -10 + 0.5 truncated toward zero
    EXPECT_EQ(40, box[2]);   // right: p0 + t0
    EXPECT_EQ(30, box[3]);   // bottom: p1 - t1
    const float distant[12] = {50000, 0, 0, 90000, 0, 0, 0, 0, -70000, 0, 0, 5};
    // The clamp comes before the rounding: -70000 becomes -32767 first, and adding 0.5 then gives
    // -32766.
    CurveBoundingPoints(distant, box);
    EXPECT_EQ(32767, box[0]);
    EXPECT_EQ(-32766, box[1]);  // -32767 + 0.5 truncated toward zero
    EXPECT_EQ(32767, box[2]);
    EXPECT_EQ(5, box[3]);
    g_ViewProjection = saved;
}

TEST(CurvesTest, PatchesPassThroughTheirCornersInBothLayouts) {
    PathPoint corners[4] = {Point(0, 0, 0), Point(10, 1, 0), Point(0, 2, 10), Point(10, 3, 10)};
    // Nonzero controls bend the patch between its corners, which must still be met exactly.
    corners[0].ControlB[1] = 4;
    corners[1].ControlA[1] = -4;
    corners[2].ControlC[0] = 2;
    float basis[16], transposed[16], scratch[16], gx[16], gh[16], gy[16], cx[16], ch[16], cy[16], s4[4], t4[4];
    InitHermiteBasis(basis);
    InitHermiteBasisTransposed(transposed);
    for (int i = 0; i < 4; i++) {
        for (int j = 0; j < 4; j++) {
            EXPECT_EQ(basis[i * 4 + j], transposed[j * 4 + i]);
        }
    }
    for (bool grid : {false, true}) {
        BuildHermitePatch(gx, gh, gy, basis, transposed, scratch, cx, ch, cy, &corners[0], &corners[1], &corners[2],
                          &corners[3], grid);
        // The second parameter runs from corner 0 to corner 1 and the first from corner 0 to
        // corner 2, in both layouts.
        static const float kCorner[4][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
        for (int i = 0; i < 4; i++) {
            float x, h, y;
            EvaluatePatchPoint(cx, ch, cy, s4, t4, kCorner[i][0], kCorner[i][1], &x, &h, &y);
            EXPECT_NEAR(corners[i].X, x, 1e-5f) << "corner " << i << (grid ? " grid" : " loop");
            EXPECT_NEAR(corners[i].Height, h, 1e-5f);
            EXPECT_NEAR(corners[i].Y, y, 1e-5f);
        }
    }
}

} // namespace
