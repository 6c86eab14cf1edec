// Curve flattening: the curved spans of an object's outline replaced, in its own point list, by
// chains of straight spans through points on the curve, for the generators that need plain
// polygons.
#pragma once
#include <cstdint>

struct PathPoint;
struct PlanObject;

// While set, flattening a curved span of an object also sets the first channel of the object's
// AccentColour to 1. Off by default; the custom-ceiling builder turns it on around its own
// flattening.
extern uint8_t MarkFlattenedObjects;

// Flattens every curved span of the object, the closing span too when it is Closed. The points it
// had keep their places. Nothing for null or an object without points.
void FlattenObjectCurves(PlanObject* obj);

// Flattens the span from p to its successor n (a span is curved when p's ControlB or n's ControlA
// is not zero): CurveSegments - 1 points (at least one) are inserted after p at equal steps of the
// curve's parameter, p and the new points take SegmentKind 9 and the flattened flags 0x1 and 0x2,
// and the span's tangents are cleared. New points are unselected and take the defaults of a new
// point. Bounds are left to the caller. Nothing for nulls, a straight span or without a design
// with settings.
void FlattenCurveSpan(PlanObject* obj, PathPoint* p, PathPoint* n);
