// Object transforms in the design's view plane (move, flip, scale, shear, turn), the point
// operations they are made of, the walkers that take a group with all its members, and the chains
// of parts transformed one object at a time.
#pragma once
#include <cstdint>

struct PathPoint;
struct PlanObject;

// The values of one object transform; each transform reads only its own members.
struct TransformRecord {
    float delta[3];       // translation (x, height, y)
    float factors[3];     // scale factors (x, height, y)
    float angle;          // turn in radians
    float centre[3];      // fixed point of a scale and a turn
    float handleFrom[3];  // a shear handle before its move
    float handleTo[3];    // and after it
};

// The object transforms. Each works in the two axes of the current design's view plane (1 front:
// x and height, 2 plan: x and y, 3 side: y and height; any other plane moves no point), carries the
// object's dependent parts along (a roof's skylights and dormer cut-outs, the parts of a library-
// object instance, an imported mesh), and leaves the object's Bounds2D, Extent3D and texture
// projection current and Needs3DRebuild set. Tangents take only the linear part of a transform.
// The selection-based ones take the points that are selected and not marked with Flag8. Parts a
// transform selects for its own work are deselected again. They never follow the member list
// (FirstChild) apart from a roof's openings. Nothing for a null object or record or without a
// current design.
// Moves the selected points by `delta`, with the roof openings that follow (all of them when the
// whole roof is selected, else the selected ones), the instance parts when the object is
// selected, and the mesh.
void TranslateObjectTree(PlanObject* obj, const TransformRecord* record);

// The one-object transform on the object, then on each object of its member list in order, at
// every depth, so that a group moves with all its members. Nothing for nulls.
void TranslateObjectWithChildren(PlanObject* obj, const TransformRecord* record);
void ScaleObjectWithChildren(PlanObject* obj, const TransformRecord* record);
void RotateObjectWithChildren(PlanObject* obj, const TransformRecord* record);
// Moves every point, every roof opening and every instance part, whatever is selected.
void TranslateWholeObject(PlanObject* obj, const TransformRecord* record);
// Mirrors every point across the plane's axes through zero: horizontally for command 5363, else
// vertically; a wall's points swap their two sides first; the roof openings (their flipped flags
// toggled), instance parts and mesh follow, and the stored angles of instances, freehand roofs and
// cabinet groups are mirrored.
void FlipObjectInPlan(PlanObject* obj, int32_t command);
// Scales the selected points about `centre` by `factors`, with the instance parts when the object
// is selected.
void ScaleObjectTree(PlanObject* obj, const TransformRecord* record);
// Shears the selected points by the move of a handle from `handleFrom` to `handleTo`, fixed at
// `centre` (ShearPoint).
void ShearObject(PlanObject* obj, const TransformRecord* record);
// Turns the selected points about `centre` by `angle` (radians), with the roof openings that
// follow, the instance parts when the object is selected, the mesh and the stored angles.
void RotateObjectTree(PlanObject* obj, const TransformRecord* record);
// Turns every point and every roof opening, with the instance parts when the object is selected,
// the mesh and the stored angles.
void RotateObjectPoints(PlanObject* obj, const TransformRecord* record);

// (new - centre) / (old - centre): the factor that takes `old` to `new` about `centre`; 1 when
// old equals centre.
float ScaleFactorAbout(float oldValue, float newValue, float centre);

// Shears the point (a, b) by the move of a handle from (fromA, fromB) to (toA, toB) with the
// reference point (refA, refB) fixed: a moves by (b - refB) / (fromB - refB) of the handle's move
// along a, b by (a - refA) / (fromA - refA) of its move along b; a zero span moves nothing along
// that axis. Nothing for null pointers.
void ShearPoint(float fromA, float fromB, float toA, float toB, float* a, float* b, float refA, float refB);

// True for a group whose first member is a library object, and for a library object whose
// outermost group is not a cabinet group (or that has no group): such an object takes the parts
// of its ComponentParts list along in its edits. False for null.
bool IsLibraryObjectInstance(const PlanObject* obj);

// For each object of a chain linked through Next: selects it, mirrors it (MirrorObjectPoints,
// `horizontal` as there) or nudges it (NudgeObjectPoints) and deselects it.
void ApplyCommandToMemberChain(PlanObject* first, uint8_t horizontal);
void NudgeMemberChain(PlanObject* first, float distance, int16_t direction);

// Turns the point (a, b) about (ca, cb) by `turn` radians, counter-clockwise on a screen whose
// second coordinate grows downward; its distance to the centre stays. Nothing for null pointers.
void RotatePointAbout(float* a, float* b, float ca, float cb, float turn);

// to - from for two angles in radians, each above pi first taken as the angle minus 2 pi: the
// short way from 350 to 10 degrees is +20 degrees.
float AngleDifference(float from, float to);

// Turns every point of the object (and its tangents about zero) in the plan's x and y, whatever
// the view plane, by the record's angle about its centre, then refreshes the object's Bounds2D and
// Extent3D. Nothing for nulls or without a current design.
void RotateObjectOutlineInPlan(PlanObject* obj, const TransformRecord* record);

// The transforms' own helpers.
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

