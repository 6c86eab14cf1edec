// The shape constructors: plan objects made from point arrays, rectangles, regular polygons, arcs,
// polylines built click by click, and the outlines of the dimension objects.
#include "core/geometry/shape_constructors.h"

#include <cmath>

#include "core/edits/object_transforms.h"
#include "core/edits/selection.h"
#include "core/edits/shared_attributes.h"
#include "core/geometry/angles.h"
#include "core/geometry/curve_controls.h"
#include "core/geometry/curves.h"
#include "core/geometry/object_bounds.h"
#include "core/geometry/outline_offsets.h"
#include "core/geometry/plane_geometry.h"
#include "core/geometry/point_rows.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"

namespace {

// Makes plan objects from corners, angles, point arrays or successive clicks. The common path is
// to check the arguments, choose a Pen, create an empty object with CreateWithPen, append its
// points, link it to the layer and refresh its bounds. Row-based shapes share BuildFromPoints,
// click-by-click ones StagedStep, and dimensions CreateDimensionObject. Pens and plan bits come
// from the current design settings, whose view plane the arc constructor changes for the time it
// works. Points have to be complete before bounds, row lengths, facing or texture projection are
// worked out from them.
constexpr int16_t kArcSegmentKind = 5;
// CreateArcObject makes no object when the sweep needs more spans than this, which also keeps its
// conversion of the span count to int32_t in range.
constexpr int32_t kMaxArcSpans = 32767;

// The drawing attributes of a new object as one value. CreateWithPen hands the two colours on by
// address, so a Pen has to live until that call returns.
struct Pen {
    RGB16 fill;
    RGB16 line;
    float width;
    int16_t style;
    int16_t option;
};

// Takes nothing from the design, so it can be used when none is open.
Pen FixedPen() {
    return {{65535, 65535, 65535}, {0, 0, 0}, 1.0f, kInsideFrameLineStyle, 0};
}

// A missing design falls back to the fixed pen just as a caller's refusal does, so shape
// constructors need no settings check of their own.
Pen ShapePen(uint8_t useDesignPen) {
    const DesignSettings* settings = CurrentDesignSettings();
    if (!useDesignPen || !settings) {
        return FixedPen();
    }
    return {settings->ForegroundColor, settings->ShapeLineColor, (float)settings->LineWeight,
            settings->LineStyle, CurrentPatternIndex};
}

// The pen of the dimension objects: the design's colours, a one-point inside-frame line.
Pen DimensionPen(const DesignSettings* settings, bool lengthDimension) {
    // Reads the settings without a test; CreateDimensionObject has checked them by then.
    return {settings->ForegroundColor, lengthDimension ? settings->DimensionColor : settings->ShapeLineColor, 1.0f,
            kInsideFrameLineStyle, 0};
}

// Null bounds stand for an all-zero box, which serves objects whose bounds are worked out after
// their points are in. Giving the layer here is separate from linking: callers run
// AddObjectToLayer themselves, and BuildPartFromPoints3D leaves that out.
PlanObject* CreateWithPen(int16_t kind, uint8_t closed, const Pen& pen, const float* bounds, Layer* layer) {
    static const float kZeroBounds[4] = {0, 0, 0, 0};
    return CreatePlanObject(kind, closed, 1, &pen.fill, &pen.line, pen.width, pen.style, pen.option,
                            bounds ? bounds : kZeroBounds, nullptr, nullptr, nullptr, layer, nullptr);
}

// The 16-bit rounding of a coordinate for the stored bounds: plus 0.5, truncated toward zero.
int32_t RoundCoordinate(float value) {
    // 2.6 becomes 3, but -2.6 becomes -2, because -2.1 is cut toward zero.
    return (int16_t)(int32_t)(value + 0.5f);
}

// Bounds (top, left, bottom, right) of the box between two corners, each coordinate rounded.
void RoundedBounds(float x1, float y1, float x2, float y2, float* bounds) {
    int32_t rect[4];
    NormalizeRect(RoundCoordinate(x1), RoundCoordinate(y1), RoundCoordinate(x2), RoundCoordinate(y2), rect);
    // The corners may come in either order, since NormalizeRect sorts them. It yields left, top,
    // right, bottom while the stored bounds begin with top, hence the crossed indices: corners
    // (10, 40) and (30, 20) give bounds 20, 10, 40, 30.
    bounds[0] = (float)rect[1];
    bounds[1] = (float)rect[0];
    bounds[2] = (float)rect[3];
    bounds[3] = (float)rect[2];
}

// The position goes in as x, height, y: front-plane shapes put their vertical coordinate second,
// plan shapes pass 0 there.
void AppendPoint(PlanObject* obj, int16_t segmentKind, uint8_t selected, const float* controlA, float x,
                 float height, float y, const float* controlB) {
    AppendPathPoint(CreatePathPoint(segmentKind, selected, 0, controlA, x, height, y, controlB, nullptr, obj), obj);
}

// Each of the three arrays must hold 3 * count floats, as point i starts at index 3 * i. The
// incoming tangent becomes the point's first control and the outgoing one its second.
void AppendRow(PlanObject* obj, const float* positions, const float* tangentsIn, const float* tangentsOut,
               int32_t count) {
    for (int32_t i = 0; i < count; i++) {
        const float* p = positions + 3 * i;
        AppendPoint(obj, 1, 1, tangentsIn + 3 * i, p[0], p[1], p[2], tangentsOut + 3 * i);
    }
}

// Expects points drawn in the front plane. Plane 2 turns (5, 7, 0) into (5, 0, 7) and plane 3
// turns it into (0, 7, 5); other codes leave the points alone. Bounds have to be refreshed
// afterwards, as the points move.
void LayIntoViewPlane(PlanObject* obj, int16_t plane) {
    if (plane == 2) {
        SwapPointHeightAndY(obj);
    } else if (plane == 3) {
        SwapPointXAndY(obj);
    }
}

// The comparison is exact, so corners that differ only in the last bit still count as two.
bool CornersCoincide(float x1, float y1, float x2, float y2) {
    return x1 == x2 && y1 == y2;
}

// The start of every dimension constructor: the object on the layer with the design's plan bits.
PlanObject* CreateDimensionObject(int16_t kind, float x1, float y1, float x2, float y2, Layer* layer,
                                  bool lengthDimension) {
    const DesignSettings* settings = CurrentDesignSettings();
    // Refused before anything is created, so a null result leaves nothing to release. A non-null
    // result also tells the callers that design settings exist.
    if (!layer || !settings || CornersCoincide(x1, y1, x2, y2)) {
        return nullptr;
    }
    PlanObject* obj = CreateWithPen(kind, 0, DimensionPen(settings, lengthDimension), nullptr, layer);
    if (obj) {
        obj->PlanBits = (int32_t)settings->CurrentPlanBits;
    }
    return obj;
}

// Called once the last point is in, because the bounds depend on the points. CreateKind143Object
// makes these two calls itself, since it has to turn the points into the view plane between them.
PlanObject* FinishDimension(PlanObject* obj, Layer* layer) {
    AddObjectToLayer(obj, layer);
    UpdateObjectBoundsAll(obj);
    return obj;
}

// Rotates the four vectors of the unit span about the origin by `degrees`.
void TurnSpan(float (*vectors)[2], float degrees) {
    // End points and tangents turn by the same angle, which keeps the shape of the span. They are
    // still relative to the origin here; the arc's centre is added only when a point is appended.
    const float turn = (float)(degrees * kRadiansPerDegree);
    for (int i = 0; i < 4; i++) {
        RotatePointAbout(&vectors[i][0], &vectors[i][1], 0.0f, 0.0f, turn);
    }
}

// One click of a line being drawn. Stage 1 creates the object with its first point, stage 2
// appends a point, and stage 3 appends nothing and ignores the coordinates, so the last point has
// to be placed by a stage 2 call. The caller passes the object from stage 1 back in each time.
PlanObject* StagedStep(PlanObject* obj, float x, float height, float y, Layer* layer, int16_t stage,
                       uint8_t useDesignPen, bool planBits) {
    if (!layer) {
        return nullptr;
    }
    if (stage == 1) {
        PlanObject* created = CreateWithPen(ObjectKind::Polyline, 0, ShapePen(useDesignPen), nullptr, layer);
        if (!created) {
            return nullptr;
        }
        AppendPoint(created, 1, 0, nullptr, x, height, y, nullptr);
        AddObjectToLayer(created, layer);
        created->PointRows = 1;
        const DesignSettings* settings = CurrentDesignSettings();
        // Asked for by BuildPolylineStep only; curves keep the plan bits they were created with.
        if (planBits && settings) {
            created->PlanBits = (int32_t)settings->CurrentPlanBits;
        }
        return created;
    }
    // Tested only here because stage 1 does not read obj. An unknown stage returns null and leaves
    // the object untouched.
    if (!obj || (stage != 2 && stage != 3)) {
        return nullptr;
    }
    if (stage == 2) {
        AppendPoint(obj, 1, 0, nullptr, x, height, y, nullptr);
    }
    UpdateObjectBoundsAll(obj);
    obj->PointRows = 1;
    return obj;
}

} // namespace

// The object comes back without points, with zero bounds and not yet linked to the layer; the
// caller completes it.
PlanObject* CreateObjectWithShapePen(int16_t kind, uint8_t closed, uint8_t useDesignPen, Layer* layer) {
    return CreateWithPen(kind, closed, ShapePen(useDesignPen), nullptr, layer);
}

namespace {

// BuildObjectFromPoints; without `screenBox` only the object's 3D extent is refreshed.
PlanObject* BuildFromPoints(const float* positions, const float* positions2, const float* tangentsIn,
                            const float* tangentsOut, const float* tangentsIn2, const float* tangentsOut2,
                            int32_t count, Layer* layer, uint8_t useDesignPen, int16_t kind, uint8_t closed,
                            uint8_t linkToLayer, bool screenBox) {
    // The layer is required even when the object will not be linked, and the first row's tangents
    // even for straight outlines, because AppendRow reads them for each point.
    if (!layer || !positions || !tangentsIn || !tangentsOut) {
        return nullptr;
    }
    PlanObject* obj = CreateWithPen(kind, closed, ShapePen(useDesignPen), nullptr, layer);
    if (!obj) {
        return nullptr;
    }
    AppendRow(obj, positions, tangentsIn, tangentsOut, count);
    // The second row comes whole or not at all; only then does the object have two rows.
    const bool secondRow = positions2 && tangentsIn2 && tangentsOut2;
    if (secondRow) {
        AppendRow(obj, positions2, tangentsIn2, tangentsOut2, count);
    }
    if (linkToLayer) {
        AddObjectToLayer(obj, layer);
    }
    // Set before the refresh and the orientation test below, which reads it. Both rows have count
    // points, so an object of two rows holds 2 * count.
    obj->PointRows = secondRow ? 2 : 1;
    if (screenBox) {
        UpdateObjectBoundsAll(obj);
    } else {
        UpdateObjectExtentOnly(obj);
    }
    // Single rows, open outlines and unlinked parts keep the point order they were given.
    if (closed && linkToLayer && obj->PointRows >= 2) {
        OrientOutline(obj, 1);
    }
    return obj;
}

} // namespace

PlanObject* BuildObjectFromPoints(const float* positions, const float* positions2, const float* tangentsIn,
                                  const float* tangentsOut, const float* tangentsIn2, const float* tangentsOut2,
                                  int32_t count, Layer* layer, uint8_t useDesignPen, int16_t kind, uint8_t closed,
                                  uint8_t linkToLayer) {
    return BuildFromPoints(positions, positions2, tangentsIn, tangentsOut, tangentsIn2, tangentsOut2, count, layer,
                           useDesignPen, kind, closed, linkToLayer, true);
}

PlanObject* BuildPartFromPoints3D(const float* positions, const float* positions2, const float* tangentsIn,
                                  const float* tangentsOut, const float* tangentsIn2, const float* tangentsOut2,
                                  int32_t count, Layer* layer, uint8_t useDesignPen, int16_t kind, uint8_t closed) {
    // The zero and the false keep the part out of the layer and refresh its 3D extent alone, so
    // placing the part is left to the caller.
    return BuildFromPoints(positions, positions2, tangentsIn, tangentsOut, tangentsIn2, tangentsOut2, count, layer,
                           useDesignPen, kind, closed, 0, false);
}

PlanObject* CreatePolygonObject(const float* positions, const float* positions2, const float* tangentsIn,
                                const float* tangentsOut, const float* tangentsIn2, const float* tangentsOut2,
                                int32_t count, Layer* layer, uint8_t useDesignPen) {
    PlanObject* obj = BuildObjectFromPoints(positions, positions2, tangentsIn, tangentsOut, tangentsIn2, tangentsOut2,
                                            count, layer, useDesignPen, ObjectKind::Polygon, 1, 1);
    if (obj) {
        // These run last because they read the finished rows. For a polygon of one row
        // AssignRowLengths does nothing, while the texture projection still applies.
        UpdateObjectFacing(obj);
        UpdateTextureProjection(obj);
        AssignRowLengths(obj);
    }
    return obj;
}

PlanObject* CreatePolylineObject(const float* positions, const float* positions2, const float* tangentsIn,
                                 const float* tangentsOut, const float* tangentsIn2, const float* tangentsOut2,
                                 int32_t count, Layer* layer, uint8_t useDesignPen) {
    PlanObject* obj = BuildObjectFromPoints(positions, positions2, tangentsIn, tangentsOut, tangentsIn2, tangentsOut2,
                                            count, layer, useDesignPen, ObjectKind::Polyline, 0, 1);
    if (obj) {
        // An open outline gets no facing or texture projection here, and with a single row this
        // call changes nothing.
        AssignRowLengths(obj);
    }
    return obj;
}

PlanObject* CreateRectangleObject(float x1, float y1, float x2, float y2, Layer* layer, uint8_t useDesignPen) {
    // Only identical corners are refused; a box without width or without height is still made.
    if (!layer || CornersCoincide(x1, y1, x2, y2)) {
        return nullptr;
    }
    float bounds[4];
    // The stored bounds are rounded while the points keep their exact values: corners (0.4, 0.4)
    // and (9.6, 5.2) give bounds 0, 0, 5, 10. No refresh follows in this method.
    RoundedBounds(x1, y1, x2, y2, bounds);
    PlanObject* obj = CreateWithPen(ObjectKind::Rectangle, 1, ShapePen(useDesignPen), bounds, layer);
    if (!obj) {
        return nullptr;
    }
    // The order runs round the box, so that neighbouring points share an edge. The second
    // coordinate goes in as height, which stands the rectangle in the front plane.
    const float corners[4][2] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
    for (const auto& corner : corners) {
        AppendPoint(obj, 1, 1, nullptr, corner[0], corner[1], 0.0f, nullptr);
    }
    AddObjectToLayer(obj, layer);
    obj->PointRows = 1;
    return obj;
}

PlanObject* CreateRegularPolygonObject(float cx, float cy, float px, float py, Layer* layer, int16_t sides,
                                       uint8_t useDesignPen, float depth) {
    // At least one side is needed, as the step angle is divided by the number of sides.
    if (!layer || sides < 1) {
        return nullptr;
    }
    float radius;
    const float angle0 = VectorAngleAndLength(cx, cy, px, py, &radius);
    const float step = 2.0f * kPiF / (float)sides;
    float bounds[4];
    // This is the box of the circle through the vertices, so it can reach past the polygon. A
    // square about (100, 100) with radius 10 and a corner at 45 degrees has points from about 92.9
    // to 107.1, but bounds from 90 to 110.
    RoundedBounds(cx - radius, cy - radius, cx + radius, cy + radius, bounds);
    PlanObject* obj = CreateWithPen(ObjectKind::Multigon, 1, ShapePen(useDesignPen), bounds, layer);
    if (!obj) {
        return nullptr;
    }
    // The first vertex lies one step after the given corner; the last vertex is the corner.
    float angle = angle0;
    for (int16_t k = 1; k <= sides; k++) {
        // With four sides and the given corner at angle 0, the vertices fall at 90, 180, 270 and
        // 360 degrees.
        angle += step;
        float dx, dy;
        PolarOffset(angle, radius, &dx, &dy);
        AppendPoint(obj, 1, 1, nullptr, cx + dx, cy + dy, depth, nullptr);
    }
    AddObjectToLayer(obj, layer);
    obj->PointRows = 1;
    return obj;
}

PlanObject* BuildPolylineStep(PlanObject* obj, float x, float height, float y, Layer* layer, int16_t stage,
                              uint8_t useDesignPen) {
    PlanObject* result = StagedStep(obj, x, height, y, layer, stage, useDesignPen, true);
    // Stage 3 ends the input, so the selection is cleared only then.
    if (result && stage == 3) {
        SetObjectSelected(result, kSelectObjects, 0);
    }
    return result;
}

PlanObject* BuildCurveStep(PlanObject* obj, float x, float height, float y, Layer* layer, int16_t stage,
                           uint8_t useDesignPen, int16_t plane) {
    PlanObject* result = StagedStep(obj, x, height, y, layer, stage, useDesignPen, false);
    // Smoothing waits for the last stage, when the whole run of points is known; until then the
    // caller gets the plain polyline.
    if (!result || stage != 3) {
        return result;
    }
    SetObjectSelected(result, kSelectObjects, 0);
    // The smoothing works in the plan's axes; a side-view curve is laid into them for it.
    if (plane == 1 || plane == 2) {
        SmoothObjectPoints(result);
    } else if (plane == 3) {
        SwapPointXAndY(result);
        SmoothObjectPoints(result);
        // Exchanging x and y a second time puts each point back on its own axes.
        SwapPointXAndY(result);
    }
    // StagedStep took the bounds before the smoothing, and a curve can bulge past its points, so
    // they are taken again.
    UpdateObjectBoundsAll(result);
    result->PointRows = 1;
    return result;
}

// Angles are in degrees. The sweep is cut into n equal spans of at most maxStep; one span is built
// about the origin and turned step by step, giving n + 1 points. The arc is not linked to a layer,
// so the caller has to do that or release it. Null without settings, for identical corners or for
// too many spans.
PlanObject* CreateArcObject(float x1, float y1, float x2, float y2, float startAngle, float sweep, float depth,
                            int16_t plane, float maxStep) {
    DesignSettings* settings = CurrentDesignSettings();
    if (!settings) {
        return nullptr;
    }
    // The arc is built in the front plane and laid into the requested plane at the end.
    const int16_t savedPlane = settings->ViewPlane;
    // This changes the shared settings, so the code below must not return early: the plane is put
    // back only at the end.
    settings->ViewPlane = 1;
    PlanObject* obj = nullptr;
    float bounds[4];
    RoundedBounds(x1, y1, x2, y2, bounds);
    // A sweep of 200 with a maxStep of 90 gives ceil(2.22) = 3 spans of about 66.7 degrees. The
    // absolute value lets a negative sweep count the same way.
    const double spans = std::ceil(std::fabs((double)sweep / maxStep));
    // A maxStep of zero makes the quotient infinite or not a number; the isfinite test stops it
    // before it is converted to an integer.
    if (!CornersCoincide(x1, y1, x2, y2) && std::isfinite(spans) && spans <= kMaxArcSpans) {
        const float width = x2 - x1;
        const float height = y2 - y1;
        const float cx = x1 + width / 2.0f;
        const float cy = y1 + height / 2.0f;
        // The circle is built on the longer side of the box and squeezed later: a box of 40 by 20
        // gives radius 20.
        const float radius = height < width ? width / 2.0f : height / 2.0f;
        // A zero sweep needs no spans, but counting one keeps the division for phi valid. The
        // object is then returned without points.
        const int32_t n = spans < 1.0 ? 1 : (int32_t)spans;
        const float phi = sweep / (float)n;
        obj = CreateWithPen(ObjectKind::Arc, 0, FixedPen(), bounds, nullptr);
        if (obj && sweep != 0.0f) {
            // The unit span (S, E, T0, T1), symmetric about the x axis, turned to end at the
            // arc's far end; the points then run back to startAngle.
            float v[4][2];
            // The x values come first and the y values after them, in the order S, T0, T1, E, so v
            // holds S, E, T0 and T1 in rows 0 to 3.
            ArcToHermite((float)(phi * kRadiansPerDegree), radius, &v[0][0], &v[2][0], &v[3][0], &v[1][0], &v[0][1],
                         &v[2][1], &v[3][1], &v[1][1]);
            // The unit span reaches phi / 2 to either side of the axis, hence the half step. For a
            // start of 0 and a sweep of 180 in two spans, the turn is 135 degrees and the span
            // covers 90 to 180.
            TurnSpan(v, startAngle + sweep - phi / 2.0f);
            // A point's curve controls are (x, height, depth) triples: the span's tangents lie in
            // the front plane, with no depth.
            auto control = [](const float* tangent, float* triple) {
                triple[0] = tangent[0];
                triple[1] = tangent[1];
                triple[2] = 0.0f;
                return triple;
            };
            float c[3];
            // Both controls are the same triple. The plain c is only an address, and control has
            // filled the array before AppendPoint reads it, whatever order the arguments are
            // evaluated in.
            AppendPoint(obj, kArcSegmentKind, 1, control(v[2], c), cx + v[0][0], cy + v[0][1], depth, c);
            AppendPoint(obj, kArcSegmentKind, 1, control(v[3], c), cx + v[1][0], cy + v[1][1], depth, c);
            // This brings S onto the point just added from E, so the first turn in the loop
            // carries it on to the third point. A half circle in two spans gets its points at 180,
            // 90 and 0 degrees.
            TurnSpan(v, -phi);
            for (int32_t i = 1; i < n; i++) {
                TurnSpan(v, -phi);
                AppendPoint(obj, kArcSegmentKind, 1, control(v[2], c), cx + v[0][0], cy + v[0][1], depth, c);
            }
            if (width != height) {
                // An ellipse: the circle squeezed along the shorter side of the box.
                TransformRecord scale = {};
                // For a box of 40 by 20 the factors are 1 and 0.5, so the circle of radius 20
                // keeps 20 along x and shrinks to 10 vertically.
                scale.factors[0] = height < width ? 1.0f : width / height;
                scale.factors[1] = height < width ? height / width : 1.0f;
                scale.factors[2] = 1.0f;
                scale.centre[0] = cx;
                scale.centre[1] = cy;
                ScaleObjectTree(obj, &scale);
            }
            // Comes after the scaling, whose factors belong to the front plane's axes, and before
            // the bounds, which need the final points.
            LayIntoViewPlane(obj, plane);
            UpdateObjectBoundsAll(obj);
        }
    }
    settings->ViewPlane = savedPlane;
    return obj;
}

PlanObject* CreateArcObjectDefaultStep(float x1, float y1, float x2, float y2, float startAngle, float sweep,
                                       float depth, int16_t plane) {
    // Spans of at most a quarter turn: a full circle becomes four spans and five points, the last
    // on the first.
    return CreateArcObject(x1, y1, x2, y2, startAngle, sweep, depth, plane, 90.0f);
}

// Draws the measuring line parallel to the segment at the distance of p, joined to both ends. For
// (0, 0) to (10, 0) with p at (5, 3) the points are (10, 0), (10, 3), (0, 3) and (0, 0).
PlanObject* CreateKind143Object(float x1, float y1, float x2, float y2, float px, float py, Layer* layer) {
    PlanObject* obj = CreateDimensionObject(ObjectKind::LengthDimension, x1, y1, x2, y2, layer, true);
    if (!obj) {
        return nullptr;
    }
    float length;
    const float a = VectorAngleAndLength(x1, y1, x2, y2, &length);
    // The offset goes to the side of the line that p lies on; a tie takes the clockwise side.
    float q1x, q1y, q2x, q2y;
    // Two trial points stand 100 units off the first end, one on either side. The position of p
    // along the line adds equally to both distances, so the nearer trial point shows its side.
    PolarOffset(a + kPiF / 2.0f, 100.0f, &q1x, &q1y);
    PolarOffset(a - kPiF / 2.0f, 100.0f, &q2x, &q2y);
    const bool firstSide = Distance2D(px, py, x1 + q1x, y1 + q1y) < Distance2D(px, py, x1 + q2x, y1 + q2y);
    const float offsetAngle = firstSide ? a + kPiF / 2.0f : a - kPiF / 2.0f;
    float fx, fy;
    // The distance from p to this foot is the offset. When p lies on the line it is zero, and the
    // offset points fall on the segment's ends.
    PerpendicularFoot(x1, y1, x2, y2, px, py, &fx, &fy);
    float ox, oy;
    PolarOffset(offsetAngle, Distance2D(px, py, fx, fy), &ox, &oy);
    const float points[4][2] = {{x2, y2}, {x2 + ox, y2 + oy}, {x1 + ox, y1 + oy}, {x1, y1}};
    for (const auto& p : points) {
        AppendPoint(obj, 1, 1, nullptr, p[0], p[1], 0.0f, nullptr);
    }
    AddObjectToLayer(obj, layer);
    // The points went in as x and height, so they are turned before the bounds are taken. The
    // settings need no test, as CreateDimensionObject returns null without them.
    LayIntoViewPlane(obj, CurrentDesignSettings()->ViewPlane);
    UpdateObjectBoundsAll(obj);
    return obj;
}

// The third point gives only one coordinate: x3 when parallelToY is set, y3 otherwise. For (0, 0),
// (10, 4) and x3 = 15 the points are (10, 4), (15, 4), (15, 0) and (0, 0). They are plan
// coordinates already, so no turn into the view plane follows.
PlanObject* CreateCornerObject(float x1, float y1, float x2, float y2, float x3, float y3, Layer* layer,
                               uint8_t parallelToY) {
    const int16_t kind = parallelToY ? ObjectKind::OffsetDimension : ObjectKind::OffsetDimensionAlongX;
    PlanObject* obj = CreateDimensionObject(kind, x1, y1, x2, y2, layer, false);
    if (!obj) {
        return nullptr;
    }
    AppendPoint(obj, 1, 1, nullptr, x2, 0.0f, y2, nullptr);
    if (parallelToY) {
        AppendPoint(obj, 1, 1, nullptr, x3, 0.0f, y2, nullptr);
        AppendPoint(obj, 1, 1, nullptr, x3, 0.0f, y1, nullptr);
    } else {
        AppendPoint(obj, 1, 1, nullptr, x2, 0.0f, y3, nullptr);
        AppendPoint(obj, 1, 1, nullptr, x1, 0.0f, y3, nullptr);
    }
    AppendPoint(obj, 1, 1, nullptr, x1, 0.0f, y1, nullptr);
    return FinishDimension(obj, layer);
}

PlanObject* CreateKind104Segment(float x1, float y1, float x2, float y2, Layer* layer, float unused) {
    (void)unused;
    PlanObject* obj = CreateDimensionObject(ObjectKind::DiameterDimension, x1, y1, x2, y2, layer, false);
    if (!obj) {
        return nullptr;
    }
    // Repeats the kind, as CreateKind108Object does too; the other dimension constructors here do
    // not write this field.
    obj->Subkind = ObjectKind::DiameterDimension;
    AppendPoint(obj, 1, 1, nullptr, x1, 0.0f, y1, nullptr);
    AppendPoint(obj, 1, 1, nullptr, x2, 0.0f, y2, nullptr);
    return FinishDimension(obj, layer);
}

// Only the first two points are tested for being equal; the third may fall on either of them.
PlanObject* CreateKind108Object(float x1, float y1, float x2, float y2, float x3, float y3, Layer* layer) {
    PlanObject* obj = CreateDimensionObject(ObjectKind::LeaderDimension, x1, y1, x2, y2, layer, false);
    if (!obj) {
        return nullptr;
    }
    obj->Subkind = ObjectKind::LeaderDimension;
    AppendPoint(obj, 1, 1, nullptr, x1, 0.0f, y1, nullptr);
    AppendPoint(obj, 1, 1, nullptr, x2, 0.0f, y2, nullptr);
    AppendPoint(obj, 1, 1, nullptr, x3, 0.0f, y3, nullptr);
    return FinishDimension(obj, layer);
}

// The four points go in at height 0 in the order given, and only the first pair must differ. The
// fifth point has no effect on the result.
PlanObject* CreateKind103Object(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4,
                                float x5, float y5, Layer* layer) {
    (void)x5;
    (void)y5;
    PlanObject* obj = CreateDimensionObject(ObjectKind::DimensionSegment, x1, y1, x2, y2, layer, false);
    if (!obj) {
        return nullptr;
    }
    const float points[4][2] = {{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}};
    for (const auto& p : points) {
        AppendPoint(obj, 1, 1, nullptr, p[0], 0.0f, p[1], nullptr);
    }
    return FinishDimension(obj, layer);
}
