// Hermite spans, arcs, lengths along outlines, span boxes and bicubic patches.
#include "core/geometry/curves.h"

#include <cmath>

#include "core/app/app_state.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/view/view_projection.h"

// PointAtDistanceOnSegment sets this only when a curved span runs out. A straight span that ends
// too early leaves the old value in place, so read it only after a false result from a curved
// span.
float SegmentOverrun = 0.0f;

namespace {

// The axis numbers double as indices into the points' ControlA, ControlB and ControlC arrays, so
// height has to stay in the middle.
constexpr int kX = 0;
constexpr int kHeight = 1;
constexpr int kY = 2;

float Coordinate(const PathPoint* point, int axis) {
    return axis == kX ? point->X : axis == kHeight ? point->Height : point->Y;
}

// One coordinate of a span in power form. Loops that sample a span build it once and then evaluate
// it per step.
struct Cubic {
    float a3, a2, a1, a0;

    float At(float t) const {
        float t2 = t * t;
        return EvalCubic(a3, a2, a1, a0, t, t2, t2 * t);
    }
};

// The span leaves p along ControlB and enters q along ControlA, so swapping the points gives
// another curve. From 0 to 10 with zero tangents the coefficients are -20, 30, 0, 0: t = 0.5 gives
// 5, but t = 0.25 gives 1.5625, so equal steps of t are not equal distances.
Cubic SpanCubic(const PathPoint* p, const PathPoint* q, int axis) {
    Cubic c;
    HermiteCoefficients(Coordinate(p, axis), p->ControlB[axis], Coordinate(q, axis), q->ControlA[axis], &c.a3, &c.a2,
                        &c.a1, &c.a0);
    return c;
}

// Row-major 4 x 4 product. The result is written while the inputs are still being read, so product
// must not overlap left or right.
void MultiplyMatrices(const float* left, const float* right, float* product) {
    for (int i = 0; i < 4; i++) {
        for (int j = 0; j < 4; j++) {
            float sum = 0.0f;
            for (int k = 0; k < 4; k++) {
                sum += left[i * 4 + k] * right[k * 4 + j];
            }
            product[i * 4 + j] = sum;
        }
    }
}

int32_t RoundTo16(float value) {
    // Clamping comes before the casts because converting a float outside the integer's range is
    // undefined. At the upper limit, 32767 + 0.5 still truncates to 32767 and fits 16 bits.
    if (value > 32767.0f) {
        value = 32767.0f;
    } else if (value < -32767.0f) {
        value = -32767.0f;
    }
    return (int16_t)(int32_t)(value + 0.5f);
}

// PathLength returns 0 for a kind that is not listed here, so a new kind measured along its
// outline needs a case.
bool MeasuresAlongPath(int16_t kind) {
    switch (kind) {
    case ObjectKind::Wall:
    case ObjectKind::PropertyLine:
    case ObjectKind::Pathway:
    case ObjectKind::Edging:
    case ObjectKind::Fence:
    case ObjectKind::FillRegion:
    case ObjectKind::GroundFill:
    case ObjectKind::Stairway:
    case ObjectKind::Railing:
        return true;
    default:
        return false;
    }
}

} // namespace

bool IsStraightSpan(const PathPoint* p, const PathPoint* q) {
    if (!p || !q) {
        return true;
    }
    // The height tangents count too, so a span that bends only in height is curved here although
    // its plan is a straight line.
    for (int axis = 0; axis < 3; axis++) {
        if (p->ControlB[axis] != 0.0f || q->ControlA[axis] != 0.0f) {
            return false;
        }
    }
    return true;
}

int32_t CurveSegmentCount() {
    const Document* document = g_App.currentDocument;
    int32_t steps = document && document->settings ? document->settings->CurveSegments : 10;
    // A damaged count would make every curved span one point, or its sampling loop endless.
    return steps < 1 ? 10 : steps;
}

// The coefficients solve c(0) = p0, c'(0) = t0, c(1) = p1 and c'(1) = t1. InitHermiteBasis holds
// the same numbers as a matrix, so the two must agree.
void HermiteCoefficients(float p0, float t0, float p1, float t1, float* a3, float* a2, float* a1, float* a0) {
    if (!a3 || !a2 || !a1 || !a0) {
        return;
    }
    *a3 = 2.0f * p0 - 2.0f * p1 + t0 + t1;
    *a2 = -3.0f * p0 + 3.0f * p1 - 2.0f * t0 - t1;
    *a1 = t0;
    *a0 = p0;
}

// Takes both end values before both tangents. All inputs are floats, so the compiler does not
// notice a call that mixes up the two orders.
void HermiteCoefficientsEndsFirst(float p0, float p1, float t0, float t1, float* a3, float* a2, float* a1,
                                  float* a0) {
    HermiteCoefficients(p0, t0, p1, t1, a3, a2, a1, a0);
}

float EvalCubic(float a3, float a2, float a1, float a0, float t, float t2, float t3) {
    return a3 * t3 + a2 * t2 + a1 * t + a0;
}

float EvalCubicDerivative(float a3, float a2, float a1, float t, float t2) {
    return 3.0f * a3 * t2 + 2.0f * a2 * t + a1;
}

void ScaledDifference(float a, float b, float f, float* out) {
    if (out) {
        *out = (b - a) * f;
    }
}

void EvaluateCurvePoint(const PathPoint* p, const PathPoint* q, float t, float* x, float* height, float* y) {
    if (!p || !q || !x || !height || !y) {
        return;
    }
    *x = SpanCubic(p, q, kX).At(t);
    *height = SpanCubic(p, q, kHeight).At(t);
    *y = SpanCubic(p, q, kY).At(t);
}

void ArcToHermite(float angle, float radius, float* xStart, float* xStartTangent, float* xEndTangent,
                  float* xEnd, float* yStart, float* yStartTangent, float* yEndTangent, float* yEnd) {
    if (!xStart || !xStartTangent || !xEndTangent || !xEnd || !yStart || !yStartTangent || !yEndTangent || !yEnd) {
        return;
    }
    // The arc runs from -half to +half around the x axis, which is why both ends share one x and
    // their y values are opposite. The angle must not be 0, since the y tangents divide by
    // tan(half).
    float half = angle / 2.0f;
    float c = std::cos(half);
    float s = std::sin(half);
    // This size puts the curve's middle exactly on the circle: at t = 0.5, x is radius * c + 2 *
    // bulge / 8 = radius. For a quarter circle of radius 1, c is 0.7071 and bulge 1.1716, giving
    // 0.7071 + 0.2929 = 1.
    float bulge = 4.0f * radius * (1.0f - c);
    *xStart = radius * c;
    *xStartTangent = bulge;
    *xEndTangent = -bulge;
    *xEnd = radius * c;
    *yStart = -radius * s;
    *yStartTangent = bulge / std::tan(half);
    *yEndTangent = bulge / std::tan(half);
    *yEnd = radius * s;
}

void CurveBoundingPoints(const float* values, int32_t* rectangle) {
    if (!values || !rectangle) {
        return;
    }
    const ViewProjection& v = g_ViewProjection;
    float left = 0, top = 0, right = 0, bottom = 0;
    for (int corner = 0; corner < 4; corner++) {
        // The control polygon P0 = p0, P1 = p0 + t0, P2 = p1 - t1, P3 = p1 holds the span.
        float point[3];
        // The Bezier control points of the same cubic lie a third of the way along each tangent,
        // on the edges P0-P1 and P2-P3, so this wider polygon encloses them and the curve. The box
        // can be loose: with p0 = 0, t0 = 30, t1 = 0, p1 = 10 it reaches 30 while the curve stops
        // at 10.
        for (int axis = 0; axis < 3; axis++) {
            const float* h = values + axis * 4;  // p0, t0, t1, p1
            point[axis] = corner == 0 ? h[0] : corner == 1 ? h[0] + h[1] : corner == 2 ? h[3] - h[2] : h[3];
        }
        ProjectPoint(&point[0], &point[1], &point[2], v.CosPitch, v.SinPitch, v.CosYaw, v.SinYaw, v.EyeX,
                     v.EyeHeight, v.EyeY, true);
        if (v.Perspective) {
            PerspectiveDivide(&point[0], &point[1], &point[2], v.EyeDistance, 0, 0, 0);
        }
        // The first corner seeds all four sides, so the starting zeros never pull the box towards
        // the origin.
        if (corner == 0 || point[0] < left) {
            left = point[0];
        }
        if (corner == 0 || point[0] > right) {
            right = point[0];
        }
        if (corner == 0 || point[1] < top) {
            top = point[1];
        }
        if (corner == 0 || point[1] > bottom) {
            bottom = point[1];
        }
    }
    NormalizeRect(RoundTo16(left), RoundTo16(top), RoundTo16(right), RoundTo16(bottom), rectangle);
}

float SegmentLength(const PlanObject* obj, const PathPoint* p, const PathPoint* q) {
    if (!obj || !p || !q) {
        return 0.0f;
    }
    if (IsStraightSpan(p, q)) {
        return Distance2D(p->X, p->Y, q->X, q->Y);
    }
    int32_t steps = CurveSegmentCount();
    Cubic cx = SpanCubic(p, q, kX);
    Cubic cy = SpanCubic(p, q, kY);
    float step = 1.0f / (float)steps;
    float length = 0.0f;
    float previousX = 0.0f, previousY = 0.0f;
    bool first = true;
    // Adding 0.1f ten times gives slightly more than 1, so a limit of exactly 1 would lose the
    // last chord. With 10 steps the slack keeps all eleven samples, hence ten chords.
    for (float t = 0.0f; t <= 1.01f; t += step) {
        float x = cx.At(t), y = cy.At(t);
        if (!first) {
            length += Distance2D(previousX, previousY, x, y);
        }
        previousX = x;
        previousY = y;
        first = false;
    }
    return length;
}

float PathLength(const PlanObject* obj) {
    if (!obj || !MeasuresAlongPath(obj->Kind) || obj->PointRows != 1 || !obj->FirstPoint) {
        return 0.0f;
    }
    float length = 0.0f;
    // Ends up as the tail of the list, where the closing span starts. With a single point it stays
    // the first point, and the closing span runs from that point to itself.
    const PathPoint* last = obj->FirstPoint;
    for (const PathPoint* p = obj->FirstPoint; p->Next; p = p->Next) {
        length += SegmentLength(obj, p, p->Next);
        last = p->Next;
    }
    if (obj->Closed) {
        length += SegmentLength(obj, last, obj->FirstPoint);
    }
    return length;
}

bool PointAtDistanceOnSegment(const PathPoint* p, const PathPoint* q, float* point, float d) {
    if (!p || !q || !point) {
        return false;
    }
    // Only the plan tangents are tested, unlike in IsStraightSpan: d is a plan distance, so a bend
    // in height alone does not matter.
    if (p->ControlB[kX] == 0.0f && p->ControlB[kY] == 0.0f && q->ControlA[kX] == 0.0f && q->ControlA[kY] == 0.0f) {
        float length = 0.0f;
        float angle = VectorAngleAndLength(p->X, p->Y, q->X, q->Y, &length);
        float dx = 0.0f, dy = 0.0f;
        PolarOffset(angle, d, &dx, &dy);
        // The point is written even when d exceeds the length; it then lies beyond q on the
        // extended line, and only the result tells the caller so.
        point[0] = p->X + dx;
        point[1] = p->Y + dy;
        return d <= length;
    }
    // This sampling does not follow the design's CurveSegments, so the length walked here can
    // differ a little from SegmentLength.
    int steps = g_App.currentDocument ? 100 : 10;
    float step = 1.0f / (float)steps;
    Cubic cx = SpanCubic(p, q, kX);
    Cubic cy = SpanCubic(p, q, kY);
    float walked = 0.0f;
    float previousX = 0.0f, previousY = 0.0f;
    bool first = true;
    // The limit lies one step past 1 so that rounding in t cannot drop the sample at the end of
    // the span.
    for (float t = 0.0f; t < 1.0f + step; t += step) {
        float x = cx.At(t), y = cy.At(t);
        if (!first) {
            walked += Distance2D(previousX, previousY, x, y);
            // The result is the first sample beyond d, without interpolation. With chords of 2 and
            // d = 5 the walk passes 2 and 4 and returns the point at 6. A d equal to the whole
            // walked length is not on the span and leaves an overrun of 0.
            if (d < walked) {
                point[0] = x;
                point[1] = y;
                return true;
            }
        }
        previousX = x;
        previousY = y;
        first = false;
    }
    SegmentOverrun = d - walked;
    return false;
}

void InitHermiteBasis(float* matrix) {
    // Multiplied by the column (p0, p1, t0, t1), ends first, the rows give a3, a2, a1 and a0.
    static const float kBasis[16] = {2, -2, 1, 1, -3, 3, -2, -1, 0, 0, 1, 0, 1, 0, 0, 0};
    if (matrix) {
        for (int i = 0; i < 16; i++) {
            matrix[i] = kBasis[i];
        }
    }
}

void InitHermiteBasisTransposed(float* matrix) {
    static const float kBasisTransposed[16] = {2, -3, 0, 1, -2, 3, 0, 0, 1, -2, 1, 0, 1, -1, 0, 0};
    if (matrix) {
        for (int i = 0; i < 16; i++) {
            matrix[i] = kBasisTransposed[i];
        }
    }
}

void BuildHermitePatch(float* geometryX, float* geometryHeight, float* geometryY, const float* basis,
                       const float* basisTransposed, float* scratch, float* coefficientsX,
                       float* coefficientsHeight, float* coefficientsY, const PathPoint* a, const PathPoint* b,
                       const PathPoint* c, const PathPoint* d, bool gridLayout) {
    if (!geometryX || !geometryHeight || !geometryY || !basis || !basisTransposed || !scratch || !coefficientsX ||
        !coefficientsHeight || !coefficientsY || !a || !b || !c || !d) {
        return;
    }
    float* geometry[3] = {geometryX, geometryHeight, geometryY};
    float* coefficients[3] = {coefficientsX, coefficientsHeight, coefficientsY};
    for (int axis = 0; axis < 3; axis++) {
        float* g = geometry[axis];
        float av = Coordinate(a, axis), bv = Coordinate(b, axis), cv = Coordinate(c, axis), dv = Coordinate(d, axis);
        if (gridLayout) {
            // Each row of G holds two corner values and their tangents along t (A to B); the lower
            // rows hold the tangents along s (A to C), and the four zeros are the twists. Both
            // point rows run the same way, so no sign changes.
            const float rows[16] = {av, bv, a->ControlC[axis], b->ControlC[axis],
                                    cv, dv, c->ControlC[axis], d->ControlC[axis],
                                    a->ControlB[axis], b->ControlB[axis], 0, 0,
                                    c->ControlA[axis], d->ControlA[axis], 0, 0};
            for (int i = 0; i < 16; i++) {
                g[i] = rows[i];
            }
        } else {
            // The outline runs A, B, D, C, so D to C goes against t and C to A against s. Tangents
            // taken from those two sides are negated; those from A to B and B to D keep their
            // sign.
            const float rows[16] = {av, bv, a->ControlB[axis], b->ControlA[axis],
                                    cv, dv, -c->ControlA[axis], -d->ControlB[axis],
                                    -a->ControlA[axis], b->ControlB[axis], 0, 0,
                                    -c->ControlB[axis], d->ControlA[axis], 0, 0};
            for (int i = 0; i < 16; i++) {
                g[i] = rows[i];
            }
        }
        // scratch is overwritten for each axis and has to be a buffer apart from the basis,
        // geometry and coefficient matrices.
        MultiplyMatrices(basis, g, scratch);
        MultiplyMatrices(scratch, basisTransposed, coefficients[axis]);
    }
}

void EvaluatePatchPoint(const float* coefficientsX, const float* coefficientsHeight, const float* coefficientsY,
                        float* s4, float* t4, float s, float t, float* x, float* height, float* y) {
    if (!coefficientsX || !coefficientsHeight || !coefficientsY || !s4 || !t4 || !x || !height || !y) {
        return;
    }
    s4[0] = s * s * s;
    s4[1] = s * s;
    s4[2] = s;
    s4[3] = 1.0f;
    t4[0] = t * t * t;
    t4[1] = t * t;
    t4[2] = t;
    t4[3] = 1.0f;
    const float* coefficients[3] = {coefficientsX, coefficientsHeight, coefficientsY};
    float* outputs[3] = {x, height, y};
    for (int axis = 0; axis < 3; axis++) {
        float result = 0.0f;
        // The inner sum collapses the s powers into the coefficient of one power of t, and the
        // outer sum evaluates that cubic. At (0, 0) only element 15 remains, which is corner A's
        // value.
        for (int j = 0; j < 4; j++) {
            float v = 0.0f;
            for (int i = 0; i < 4; i++) {
                v += s4[i] * coefficients[axis][i * 4 + j];
            }
            result += v * t4[j];
        }
        *outputs[axis] = result;
    }
}
