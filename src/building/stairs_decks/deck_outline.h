// Deck outlines made plain: the curved sides of a deck (or of any outline) replaced by straight
// pieces, for the railings, strips and measures that need a polygon.
#pragma once

struct PathPoint;
struct PlanObject;

// Replaces, in place, every curved side of the object's outline (each pair of consecutive points
// and, when the object is closed, the pair of its last and first points) by straight pieces.
// Nothing for null or without a design with settings.
void SubdivideCurvedEdges(PlanObject* obj);

// One side from P to Q, when it is curved (any of P's outgoing or Q's incoming tangent values is
// not zero): as many pieces as the design has curve segments (at least 2), each new point taking
// the segment code of a flattened curve, P's side flags without the post mark and P's railing
// height; then the side's two tangents are cleared. Nothing for a straight side or nulls.
void SubdivideCurvedEdge(PlanObject* obj, PathPoint* p, PathPoint* q);

// True when any point of the outline has a curve handle value other than 0.
bool HasCurveHandle(const PlanObject* obj);
