// The shape constructors' point lists, and the flattening of curved spans.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../member_fixture.h"
#include "core/base/memory.h"
#include "core/geometry/angles.h"
#include "core/geometry/curve_flattening.h"
#include "core/geometry/plane_geometry.h"
#include "core/geometry/shape_constructors.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"

namespace {


// Builds shapes with the constructors and checks the resulting point lists against coordinates
// worked out by hand. The constructors take their pen, plan bits, smoothing tension and view plane
// from doc_.settings, so a test sets the fields it relies on before the call. The points are then
// read along the FirstPoint and Next links. An object made without a layer belongs to the test,
// which frees it, while one given Floor(0) is linked into that floor. The flattening tests further
// down derive from this fixture and use its arcs as curved input.
class ShapeConstructorsTest : public MemberTest {
protected:
    // Collects the pointers, not copies, so two lists taken before and after an operation show
    // which points survived and where new ones came in.
    static std::vector<PathPoint*> Points(const PlanObject* obj) {
        std::vector<PathPoint*> points;
        for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
            points.push_back(p);
        }
        return points;
    }
    // The screen angle (degrees, 0 to 360) of a point seen from a centre in X and Height.
    static float AngleOf(const PathPoint* p, float cx, float cy) {
        float length;
        // The angle comes back in radians and is divided into degrees; the length is required by
        // the call but dropped here. Angles grow upwards on the screen, where Height gets smaller,
        // so 90 degrees lies above the centre.
        return VectorAngleAndLength(cx, cy, p->X, p->Height, &length) / kRadiansPerDegreeF;
    }
};

TEST_F(ShapeConstructorsTest, ArcsRunFromTheFarEndBackToTheStartInEqualSpans) {
    const struct {
        float sweep;
        float maxStep;
        size_t points;
        float firstAngle;   // of the first point; the last is at the start angle 30
    } kCases[] = {
        {360, 90, 5, 30},
        {100, 90, 3, 130},    // two spans of 50 degrees
        {-90, 90, 2, 300},    // one span from 30 - 90 back to 30
        {45, 90, 2, 75},
    };
    for (const auto& c : kCases) {
        // The box from -10 to 10 puts the centre at the origin with radius 10, which keeps the
        // expected distances and angles simple. The 7 is the coordinate across the drawing plane
        // and comes back in Y for plane 1.
        PlanObject* arc = CreateArcObject(-10, -10, 10, 10, 30, c.sweep, 7, 1, c.maxStep);
        ASSERT_NE(nullptr, arc) << c.sweep;
        EXPECT_EQ(ObjectKind::Arc, arc->Kind);
        EXPECT_EQ(nullptr, arc->Layer);
        std::vector<PathPoint*> points = Points(arc);
        ASSERT_EQ(c.points, points.size()) << c.sweep;
        EXPECT_NEAR(c.firstAngle, AngleOf(points.front(), 0, 0), 1e-2f) << c.sweep;
        EXPECT_NEAR(30.0f, AngleOf(points.back(), 0, 0), 1e-2f) << c.sweep;
        // The step keeps the sign of the sweep: 360 / 4 = 90, 100 / 2 = 50, -90 / 1 = -90. The
        // tangent length below needs its size without the sign.
        const float step = c.sweep / (float)(c.points - 1);
        for (size_t i = 0; i < points.size(); i++) {
            PathPoint* p = points[i];
            EXPECT_NEAR(10.0f, Distance2D(0, 0, p->X, p->Height), 1e-3f);
            EXPECT_EQ(7.0f, p->Y);
            EXPECT_EQ(5, p->SegmentKind);
            EXPECT_EQ(1, p->Selected);
            // Both tangents are the same, 4 r tan(step / 4) long, along the way back to the start.
            EXPECT_EQ(p->ControlA[0], p->ControlB[0]);
            float length;
            const float direction =
                VectorAngleAndLength(0, 0, p->ControlB[0], p->ControlB[1], &length) / kRadiansPerDegreeF;
            // This is the Hermite tangent that makes a cubic follow a circle closely. For a 90
            // degree step it is 40 * tan(22.5 degrees), about 16.57; for 50 degrees it is 40 *
            // tan(12.5 degrees), about 8.87.
            EXPECT_NEAR(4 * 10 * std::tan(std::fabs(step) / 4 * kRadiansPerDegreeF), length, 1e-3f)
                << c.sweep;
            // A tangent is at right angles to the radius. The points run against the sweep, so a
            // positive sweep turns by -90: at 30 degrees the direction is 30 - 90 + 720 = 660,
            // which is 300 after fmod. Adding 720 keeps the operand positive, since fmod keeps the
            // sign.
            const float expected = std::fmod(AngleOf(p, 0, 0) + (c.sweep > 0 ? -90.0f : 90.0f) + 720.0f, 360.0f);
            // The remainder brings the difference into -180 to 180, so directions of 359.99 and
            // 0.01 count as 0.02 apart rather than almost a full turn.
            EXPECT_NEAR(0.0f, std::remainder(direction - expected, 360.0f), 1e-2f) << c.sweep << " point " << i;
        }
        FreePlanObject(arc);
    }
    // The arcs were asked for in plane 1 while the design is set to plane 2; a constructor that
    // left its own plane behind would change how later objects are laid out.
    EXPECT_EQ(2, doc_.settings->ViewPlane) << "the view plane is restored";
}

TEST_F(ShapeConstructorsTest, ArcSpecialCases) {
    // No sweep: the object without points.
    PlanObject* none = CreateArcObjectDefaultStep(0, 0, 10, 10, 0, 0, 0, 1);
    // An empty sweep and an empty box are different results: the first still returns an object,
    // which has to be freed, the second returns null.
    ASSERT_NE(nullptr, none);
    EXPECT_EQ(nullptr, none->FirstPoint);
    FreePlanObject(none);
    EXPECT_EQ(nullptr, CreateArcObjectDefaultStep(5, 5, 5, 5, 0, 90, 0, 1)) << "coinciding corners";

    // A box 40 wide and 20 high: radius 20, the height squeezed by half about the centre (20, 10).
    PlanObject* ellipse = CreateArcObjectDefaultStep(0, 0, 40, 20, 0, 360, 0, 1);
    ASSERT_NE(nullptr, ellipse);
    std::vector<PathPoint*> points = Points(ellipse);
    // Without a given step the full turn is cut at 90 degrees. The points therefore stand at 360,
    // 270, 180, 90 and 0 degrees, which is the order the indices below rely on.
    ASSERT_EQ(5u, points.size());
    EXPECT_NEAR(40.0f, points[0]->X, 1e-3f);
    EXPECT_NEAR(10.0f, points[0]->Height, 1e-3f);
    EXPECT_NEAR(20.0f, points[3]->X, 1e-3f);   // at 90 degrees, up on the screen
    // Point 1 is at 270 degrees, below the centre: 10 + 20 * 0.5 = 20.
    EXPECT_NEAR(20.0f, points[1]->Height, 1e-3f);
    EXPECT_NEAR(0.0f, points[3]->Height, 1e-3f);
    EXPECT_NEAR(points[0]->X, points[4]->X, 1e-3f);
    FreePlanObject(ellipse);

    // Into the plan: height and y exchange.
    PlanObject* plan = CreateArcObjectDefaultStep(-10, -10, 10, 10, 0, 90, 3, 2);
    ASSERT_NE(nullptr, plan);
    // The list begins at the far end, here 90 degrees. That point is 10 above the centre on the
    // screen, and in plane 2 this -10 is stored in Y while the 3 goes to Height.
    EXPECT_NEAR(-10.0f, plan->FirstPoint->Y, 1e-3f);
    EXPECT_EQ(3.0f, plan->FirstPoint->Height);
    FreePlanObject(plan);

    // The pointer is kept and put back after an EXPECT, which lets the test run on when it fails,
    // so the design gets its settings back either way.
    DesignSettings* settings = doc_.settings;
    doc_.settings = nullptr;
    EXPECT_EQ(nullptr, CreateArcObjectDefaultStep(0, 0, 10, 10, 0, 90, 0, 1));
    doc_.settings = settings;
}

TEST_F(ShapeConstructorsTest, RegularPolygonsEndAtTheGivenCorner) {
    PlanObject* hexagon = CreateRegularPolygonObject(0, 0, 10, 0, Floor(0), 6, 0, 4);
    ASSERT_NE(nullptr, hexagon);
    EXPECT_EQ(4, hexagon->Kind);
    EXPECT_EQ(Floor(0), hexagon->Layer);
    std::vector<PathPoint*> points = Points(hexagon);
    ASSERT_EQ(6u, points.size());
    // The corners are 360 / 6 = 60 degrees apart and start one step past the given corner, so the
    // sixth one lands on (10, 0) itself.
    EXPECT_NEAR(60.0f, AngleOf(points[0], 0, 0), 1e-2f);
    EXPECT_NEAR(10.0f, points[5]->X, 1e-4f);
    EXPECT_NEAR(0.0f, points[5]->Height, 1e-4f);
    EXPECT_EQ(4.0f, points[5]->Y);
    // The bounds are the box of the circle, top, left, bottom, right, each coordinate plus a half
    // truncated toward zero.
    EXPECT_EQ((std::vector<float>{-9, -9, 10, 10}),
              std::vector<float>(hexagon->Bounds2D, hexagon->Bounds2D + 4));
    // Unlike the arcs, which are handed out without a layer, a polygon needs one and is refused
    // without it.
    EXPECT_EQ(nullptr, CreateRegularPolygonObject(0, 0, 10, 0, nullptr, 6, 0, 0));
}

TEST_F(ShapeConstructorsTest, RectanglesAndArraysAndTheirRows) {
    PlanObject* rectangle = CreateRectangleObject(0, 0, 20, 10, Floor(0), 0);
    ASSERT_NE(nullptr, rectangle);
    EXPECT_EQ((std::vector<float>{0, 20, 20, 0}), Xs(rectangle));
    // Index 2 is the corner opposite the first, at X 20 and Height 10. If both corners are the
    // same point there is no rectangle and the result is null.
    EXPECT_EQ(10.0f, PointAt(rectangle, 2)->Height);
    EXPECT_EQ(nullptr, CreateRectangleObject(3, 3, 3, 3, Floor(0), 0));

    // The design pen: the design's colours, weight, style and the pane's pattern.
    doc_.settings->LineWeight = 3;
    doc_.settings->LineStyle = 8;
    doc_.settings->ShapeLineColor = {1, 2, 3};
    // Each array holds three points as x, height, y triples, nine floats in all. The second one
    // repeats the points 5 higher and becomes a second row, so the polygon has 2 * 3 = 6 points.
    const float positions[] = {0, 0, 0, 10, 0, 0, 10, 0, 10};
    const float second[] = {0, 5, 0, 10, 5, 0, 10, 5, 10};
    const float zeros[9] = {};
    PlanObject* polygon = CreatePolygonObject(positions, second, zeros, zeros, zeros, zeros, 3, Floor(0), 1);
    ASSERT_NE(nullptr, polygon);
    EXPECT_EQ(2, polygon->PointRows);
    EXPECT_EQ(6, polygon->PointCount);
    EXPECT_EQ(3.0f, polygon->LineWidth);
    EXPECT_EQ(8, polygon->LineStyle);
    EXPECT_EQ(3, polygon->LineColour.Blue);
    EXPECT_EQ(1, polygon->Closed);
    PlanObject* polyline = CreatePolylineObject(positions, nullptr, zeros, zeros, nullptr, nullptr, 3, Floor(0), 0);
    ASSERT_NE(nullptr, polyline);
    EXPECT_EQ(1, polyline->PointRows);
    EXPECT_EQ(3, polyline->PointCount);
    EXPECT_EQ(1.0f, polyline->LineWidth);
    EXPECT_EQ(0, polyline->Closed);
    // A null second array merely means a single row, as the polyline above shows, but a null third
    // array is refused.
    EXPECT_EQ(nullptr, CreatePolylineObject(positions, nullptr, nullptr, zeros, nullptr, nullptr, 3, Floor(0), 0));
    EXPECT_EQ("", CheckLayerLinks(Floor(0)));
}

TEST_F(ShapeConstructorsTest, StagedPolylinesGrowClickByClick) {
    doc_.settings->CurrentPlanBits = 64;
    // The number before the last argument is the stage: 1 makes the object and links it to the
    // floor, 2 adds a point, 3 finishes. The plan bits are taken from the settings here, so they
    // are set beforehand.
    PlanObject* line = BuildPolylineStep(nullptr, 0, 0, 0, Floor(0), 1, 0);
    ASSERT_NE(nullptr, line);
    EXPECT_EQ(Floor(0)->FirstObject, line);
    EXPECT_EQ(64, line->PlanBits);
    EXPECT_EQ(line, BuildPolylineStep(line, 10, 0, 5, Floor(0), 2, 0));
    EXPECT_EQ(0, PointAt(line, 1)->Selected);
    EXPECT_EQ(line, BuildPolylineStep(line, 0, 0, 0, Floor(0), 3, 0));
    // Stage 3 does not add its coordinates as a point: the count stays at the two points from
    // stages 1 and 2.
    EXPECT_EQ(2, line->PointCount);
    EXPECT_EQ(1, PointAt(line, 1)->Selected) << "the finished polyline is selected";
    // Stage 2 needs the object that stage 1 returned, and a stage past 3 is unknown; both give
    // null.
    EXPECT_EQ(nullptr, BuildPolylineStep(nullptr, 0, 0, 0, Floor(0), 2, 0));
    EXPECT_EQ(nullptr, BuildPolylineStep(line, 0, 0, 0, Floor(0), 4, 0));

    PlanObject* curve = BuildCurveStep(nullptr, 0, 0, 0, Floor(0), 1, 0, 2);
    ASSERT_NE(nullptr, curve);
    EXPECT_NE(64, curve->PlanBits);
    BuildCurveStep(curve, 10, 0, 10, Floor(0), 2, 0, 2);
    BuildCurveStep(curve, 20, 0, 0, Floor(0), 2, 0, 2);
    // The tension is read when the curve is finished, so it has to be set before the stage 3 call.
    // The points placed until then are corners at (0, 0), (10, 10) and (20, 0).
    doc_.settings->SmoothTension = 5;
    BuildCurveStep(curve, 0, 0, 0, Floor(0), 3, 0, 2);
    EXPECT_NE(0.0f, PointAt(curve, 1)->ControlB[0]) << "stage 3 fits smooth tangents";
}

TEST_F(ShapeConstructorsTest, DimensionOutlines) {
    doc_.settings->CurrentPlanBits = 2;
    // A length dimension offset towards p; p on the line takes the clockwise side with offset 0.
    PlanObject* length = CreateKind143Object(0, 0, 100, 0, 50, -20, Floor(0));
    ASSERT_NE(nullptr, length);
    EXPECT_EQ(ObjectKind::LengthDimension, length->Kind);
    EXPECT_EQ(2, length->PlanBits);
    // The outline starts at the measured end, goes out to the dimension line, along it and back to
    // the measured start. Points 1 and 2 are therefore the ones moved sideways, to Y -20 where p
    // lies.
    const float lengthXs[] = {100, 100, 0, 0};
    for (int i = 0; i < 4; i++) {
        EXPECT_NEAR(lengthXs[i], PointAt(length, i)->X, 1e-4f);
    }
    EXPECT_NEAR(-20.0f, PointAt(length, 1)->Y, 1e-4f) << "laid into the plan";
    EXPECT_NEAR(-20.0f, PointAt(length, 2)->Y, 1e-4f);
    PlanObject* onLine = CreateKind143Object(0, 0, 100, 0, 50, 0, Floor(0));
    ASSERT_NE(nullptr, onLine);
    EXPECT_NEAR(0.0f, PointAt(onLine, 1)->Y, 1e-4f);
    EXPECT_EQ(nullptr, CreateKind143Object(5, 5, 5, 5, 0, 0, Floor(0)));

    PlanObject* corner = CreateCornerObject(0, 0, 10, 20, 30, 40, Floor(0), 1);
    ASSERT_NE(nullptr, corner);
    EXPECT_EQ(ObjectKind::OffsetDimension, corner->Kind);
    // With 1 as the last argument the outline goes out to X 30 of the third given point and
    // returns at Y 0. With 0, as in the next object, it goes out to Y 40 instead and keeps X 10
    // and 0.
    EXPECT_EQ((std::vector<float>{10, 30, 30, 0}), Xs(corner));
    EXPECT_EQ(0.0f, PointAt(corner, 2)->Y);
    PlanObject* alongX = CreateCornerObject(0, 0, 10, 20, 30, 40, Floor(0), 0);
    ASSERT_NE(nullptr, alongX);
    EXPECT_EQ(ObjectKind::OffsetDimensionAlongX, alongX->Kind);
    EXPECT_EQ((std::vector<float>{10, 10, 0, 0}), Xs(alongX));
    EXPECT_EQ(40.0f, PointAt(alongX, 2)->Y);

    PlanObject* leader = CreateKind108Object(0, 0, 5, 5, 9, 9, Floor(0));
    ASSERT_NE(nullptr, leader);
    EXPECT_EQ(108, leader->Subkind);
    EXPECT_EQ(3, leader->PointCount);
    PlanObject* diameter = CreateKind104Segment(0, 0, 5, 5, Floor(0), 99);
    ASSERT_NE(nullptr, diameter);
    EXPECT_EQ(104, diameter->Subkind);
    PlanObject* segment = CreateKind103Object(0, 0, 5, 0, 5, 5, 0, 5, 99, 99, Floor(0));
    ASSERT_NE(nullptr, segment);
    EXPECT_EQ(4, segment->PointCount);
    EXPECT_EQ(nullptr, CreateKind108Object(0, 0, 5, 5, 9, 9, nullptr));
}

class CurveFlatteningTest : public ShapeConstructorsTest {
protected:
    // A closed circle of radius 10 about the origin in the plan, four curved spans.
    PlanObject* Circle() {
        // The full turn gives five points at 90 degree steps, the fifth on top of the first. It
        // has no layer, so whoever calls Circle frees it.
        PlanObject* circle = CreateArcObjectDefaultStep(-10, -10, 10, 10, 0, 360, 0, 2);
        // The arc repeats its first point as its last: drop it and close the outline.
        PathPoint* last = LastPathPoint(circle);
        // The last point is unlinked and the count lowered before it is released. Closing the
        // outline then makes the span from the fourth point to the first the fourth curve; with
        // the duplicate left in, there would be an extra span of no length.
        last->Prev->Next = nullptr;
        circle->PointCount--;
        FreeRecord(last);
        circle->Closed = 1;
        return circle;
    }
};

TEST_F(CurveFlatteningTest, EveryCurvedSpanGetsItsPieces) {
    doc_.settings->CurveSegments = 10;
    PlanObject* circle = Circle();
    std::vector<PathPoint*> before = Points(circle);
    ASSERT_EQ(4u, before.size());
    FlattenObjectCurves(circle);
    std::vector<PathPoint*> after = Points(circle);
    ASSERT_EQ(40u, after.size());
    EXPECT_EQ(40, circle->PointCount);
    // New points are inserted between the old ones, so the four original pointers stand at 0, 10,
    // 20 and 30 in the new list of 4 * 10.
    for (size_t i = 0; i < 4; i++) {
        EXPECT_EQ(before[i], after[i * 10]) << "the points it had keep their places";
    }
    for (PathPoint* p : after) {
        EXPECT_EQ(9, p->SegmentKind);
        EXPECT_EQ(3, p->SegmentFlags & 3);
        // The tolerance is wider than in the arc test because the new points lie on the cubic,
        // which only approximates the circle between its ends.
        EXPECT_NEAR(10.0f, Distance2D(0, 0, p->X, p->Y), 0.05f);
        for (int axis = 0; axis < 3; axis++) {
            // Cleared tangents are what make a span straight, and the second call below finds
            // nothing to split for that reason.
            EXPECT_EQ(0.0f, p->ControlA[axis]);
            EXPECT_EQ(0.0f, p->ControlB[axis]);
        }
    }
    FlattenObjectCurves(circle);
    EXPECT_EQ(40, circle->PointCount) << "a flattened outline has no curve left";
    FreePlanObject(circle);
}

TEST_F(CurveFlatteningTest, FewSegmentsSplitEachSpanInTwoAndStraightSpansStay) {
    // Counts below two are raised to two, so four curved spans give 4 * 2 = 8 points for both
    // values.
    for (int16_t segments : {0, 1}) {
        doc_.settings->CurveSegments = segments;
        PlanObject* circle = Circle();
        FlattenObjectCurves(circle);
        EXPECT_EQ(8, circle->PointCount) << segments;
        FreePlanObject(circle);
    }
    // An open outline: its straight span and the way back to the first point are left alone.
    doc_.settings->CurveSegments = 4;
    PlanObject* open = Outline(ObjectKind::Polyline, false, {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}});
    PointAt(open, 2)->ControlB[0] = 5;     // the span from the last point to the first
    FlattenObjectCurves(open);
    EXPECT_EQ(3, open->PointCount);
    EXPECT_EQ(1, open->FirstPoint->SegmentKind);
    EXPECT_EQ(5.0f, PointAt(open, 2)->ControlB[0]);
    // One curved span: its middle point at t = 0.5 of the Hermite curve.
    PointAt(open, 1)->ControlA[2] = 8;
    doc_.settings->CurveSegments = 2;
    // A single span can be flattened directly. Two segments need one point in between, which takes
    // the outline from 3 to 4 points and shifts the later ones up by an index.
    FlattenCurveSpan(open, open->FirstPoint, PointAt(open, 1));
    ASSERT_EQ(4, open->PointCount);
    // X has no tangents, so only the 10 between the ends counts: 3 * 10 / 4 - 2 * 10 / 8 = 7.5 -
    // 2.5 = 5.
    EXPECT_NEAR(5.0f, PointAt(open, 1)->X, 1e-4f);
    EXPECT_NEAR(-1.0f, PointAt(open, 1)->Y, 1e-4f);   // B = -T1 = -8: -8/4 + 8/8
    EXPECT_EQ(0.0f, PointAt(open, 2)->ControlA[2]);
    // The custom-ceiling builder's mark.
    MarkFlattenedObjects = 1;
    PointAt(open, 3)->ControlA[2] = 8;
    FlattenCurveSpan(open, PointAt(open, 2), PointAt(open, 3));
    MarkFlattenedObjects = 0;
    EXPECT_EQ(1, open->AccentColour.Red);
}

} // namespace
