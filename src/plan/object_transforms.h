// The object transforms' own helpers: the point operations they are made of, the walkers that take
// a group with all its members, and the chains of parts transformed one object at a time. The
// transforms themselves are declared in core/needs_selection.h, where the design model finds them.
#pragma once
#include <cstdint>

struct PathPoint;
struct PlanObject;
struct TransformRecord;

// a += da, b += db. Nothing for null pointers.
void OffsetPoint(float* a, float* b, float da, float db);
// to - from.
float FloatDelta(float from, float to);
// a = ca + (a - ca) * fa, b = cb + (b - cb) * fb. Nothing for null pointers.
void ScalePointAbout(float* a, float* b, float ca, float cb, float fa, float fb);
// Turns a point by `turn` radians about `centre` in the axes a and b (indices into x, height, y),
// with its two tangents about zero; a zero tangent stays a straight span.
void TurnPathPoint(PathPoint* p, int a, int b, const float* centre, float turn);

// For each object of a chain linked through Next: select it, move (TranslateObjectTree) or turn
// (RotateObjectTree) it, deselect it. FlipMemberChain flips each (FlipObjectInPlan) without
// changing the selection. Nothing for a null chain or record.
void TranslateMemberChain(PlanObject* first, const TransformRecord* record);
void RotateMemberChain(PlanObject* first, const TransformRecord* record);
void FlipMemberChain(PlanObject* first, int32_t command);

