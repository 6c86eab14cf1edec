// Curved outline spans as cubic Hermite curves: the span from point P to its successor Q runs,
// per coordinate c (X, Height, Y), from p0 = P.c with tangent t0 = P.ControlB[c] to p1 = Q.c with
// tangent t1 = Q.ControlA[c] (tangents relative to their points; all zero: a straight span).
// Also lengths along outlines, the screen box of a span, and bicubic Hermite patches.
#pragma once
#include <cstdint>

struct PathPoint;
struct PlanObject;

// What PointAtDistanceOnSegment left over when the distance ran past the end of a curved span;
// the plant fill starts the next span at this distance.
extern float SegmentOverrun;

// The coefficients of c(t) = a3 t^3 + a2 t^2 + a1 t + a0 for 0 <= t <= 1. Nothing unless all four
// outputs are given.
void HermiteCoefficients(float p0, float t0, float p1, float t1, float* a3, float* a2, float* a1, float* a0);
void HermiteCoefficientsEndsFirst(float p0, float p1, float t0, float t1, float* a3, float* a2, float* a1,
                                  float* a0);
// The cubic and its derivative at t; the caller passes the powers of t.
float EvalCubic(float a3, float a2, float a1, float a0, float t, float t2, float t3);
float EvalCubicDerivative(float a3, float a2, float a1, float t, float t2);
// (b - a) x f into *out: a tangent from two neighbouring values.
void ScaledDifference(float a, float b, float f, float* out);

// True when the span P to Q is straight: all six tangent components (P's ControlB, Q's ControlA)
// are exactly 0. True when either point is missing.
bool IsStraightSpan(const PathPoint* p, const PathPoint* q);

// The number of chords that sample one curved span: the current design's CurveSegments, 10
// without a design or when the stored count is below 1.
int32_t CurveSegmentCount();

// The point of the span P to Q at parameter t. Nothing unless both points and all outputs are
// given.
void EvaluateCurvePoint(const PathPoint* p, const PathPoint* q, float t, float* x, float* height, float* y);

// Hermite data of a circular arc of `angle` radians and radius r centred at the origin,
// symmetric about the x axis: x of start, start tangent, end tangent, end; then the same for y.
// The tangents are 4 r tan(angle / 4) long. Nothing unless all eight outputs are given.
void ArcToHermite(float angle, float radius, float* xStart, float* xStartTangent, float* xEndTangent,
                  float* xEnd, float* yStart, float* yStartTangent, float* yEndTangent, float* yEnd);

// The screen rectangle (left, top, right, bottom, 16-bit values) that holds a span drawn in the
// plan view's projection. `values` are the span's twelve Hermite values: for x, height and y in
// turn p0, t0, t1, p1. Nothing unless both are given.
void CurveBoundingPoints(const float* values, int32_t* rectangle);

// Plan length (X and Y) of the span P to Q; heights do not count. Curved spans sum the chords of
// the design's CurveSegments steps (10 without a design). 0 for a missing argument.
float SegmentLength(const PlanObject* obj, const PathPoint* p, const PathPoint* q);

// Plan length of the outline of a wall, property line, pathway, edging, fence, fill region, ground
// fill, stairway or railing of one point row, with the closing span of a closed one; 0 for others.
float PathLength(const PlanObject* obj);

// The point at plan distance d from P along the span into point[0] (x) and point[1] (y). True
// when it lies on the span. A curved span that ends before d leaves the rest in SegmentOverrun
// and writes no point.
bool PointAtDistanceOnSegment(const PathPoint* p, const PathPoint* q, float* point, float d);

// The Hermite basis M = [[2,-2,1,1],[-3,3,-2,-1],[0,0,1,0],[1,0,0,0]] or its transpose, row-major.
void InitHermiteBasis(float* matrix);
void InitHermiteBasisTransposed(float* matrix);

// The three coefficient matrices M x G x transposed M (x, height, y) of the patch with corners A,
// B, C, D: an outline A, B, D, C (loop layout) or two rows A, B and C, D (`gridLayout`). All
// buffers hold 16 floats; `scratch` is work space. Nothing unless every pointer is given.
void BuildHermitePatch(float* geometryX, float* geometryHeight, float* geometryY, const float* basis,
                       const float* basisTransposed, float* scratch, float* coefficientsX,
                       float* coefficientsHeight, float* coefficientsY, const PathPoint* a, const PathPoint* b,
                       const PathPoint* c, const PathPoint* d, bool gridLayout);

// The patch point at (s, t): (0, 0) is A, (0, 1) B, (1, 0) C, (1, 1) D. `s4` and `t4` are four-
// float work buffers. Nothing unless every pointer is given.
void EvaluatePatchPoint(const float* coefficientsX, const float* coefficientsHeight, const float* coefficientsY,
                        float* s4, float* t4, float s, float t, float* x, float* height, float* y);
