// The tops of walls in 3D: the outline of a side face shaped by the segment's top style (and cut to
// the piece when a side is split where its rooms change), and the top faces between the two sides
// of every segment, mitred where segments meet.
#pragma once
#include <cstdint>

#include "core/geometry/scene_vertices.h"

struct PathPoint;
struct PlanObject;
struct SceneFace;

// Replaces the rectangular face of the wall piece being built (the record in progress) by the
// outline of the top shape of `wallPoint`'s segment, cut to the piece when it is only part of the
// segment, and sets the record's texture repeats, class 3 and base elevation. `corners` are the
// band segment's lower end, upper end, upper start and lower start, in the order the outline runs
// (on side B the end corners lie at the wall point); `floorDepth` is in display units; `section`
// is the piece's wall-side section or -1 for the first piece of its side. A piece whose cut leaves
// fewer than 3 vertices keeps an empty face; when memory runs out the face stays as it was.
void BuildWallTopShape(PlanObject* outline, PathPoint* wallPoint, const float (*corners)[3], bool sideB,
                       float floorDepth, int32_t section, SceneFace* face);

// Cuts the piece out of the full outline of a shaped side face: `polygon` runs from the band
// segment's lower end over its top to its lower start (as BuildWallTopShape makes it), `face` is
// the piece's rectangular face (vertex 0 its lower end, vertex 3 its lower start) and
// `shapeHeight` the shape's highest height. The cuts follow the top edges of the style in one rule
// for all shapes. Returns a new array (FreeRecord) and its count, or null when nothing remains,
// for a flat style, a piece of no length or missing arguments.
SceneVertex* ClipTopShape(int32_t style, const SceneVertex* polygon, int32_t count, int32_t* outCount,
                          int32_t section, float shapeHeight, float angle, bool sideB, const PlanObject* outline,
                          const SceneFace* face);

// Turns the plan position (x and z) of each vertex about (pivotX, pivotZ) by `angle` radians as
// RotatePointAbout does. Nothing for fewer than 3 vertices.
void RotateVerticesInPlan(SceneVertex* vertices, int32_t count, float pivotX, float pivotZ, float angle);

// The top faces of every segment of the wall (the current wall of the 3D build), attached to the
// wall's outline object: one to three quads per segment by its top style, their plan corners
// mitred against the neighbouring segments. Nothing without a design or points.
void BuildWallTopFaces(PlanObject* wall);

// One top face of the segment that starts at `wallPoint` from four corners (x, height, y each, in
// that order, which decides its facing), with the wall side's top finish. Nothing without the
// floor's room set and the segment's wall side, an outline, or while framing hides the segment.
void AddWallTopQuad(PlanObject* wall, PathPoint* wallPoint, const float* c1, const float* c2, const float* c3,
                    const float* c4);
