// Scene faces of any size, concave ones too, made drawable: faces of five or more vertices become
// triangles from the GLU tessellator, or from ear clipping when the outline crosses itself. Also
// the plane point-in-polygon test used across the program.
#pragma once
#include <cstdint>

#include "core/geometry/point_in_polygon.h"

struct PlanObject;
struct SceneFace;
struct SceneRecord;

// Triangulates the record's faces in place. Faces of fewer than 5 vertices, and every face of a
// kind-173 record, are kept whole with their hidden-edge marks (10000) turned into 1 and every
// other flag into 0. Triangles carry 0 on the edges that lie on their face's outline and a
// non-zero flag on the diagonals added. Nothing for null or while a photo-realistic render reads
// the scene. When nothing could be made the record keeps its faces.
void TessellateFaces(SceneRecord* record);

// Appends to the list at `*head` the triangles of one face cut by ear clipping (a face of fewer
// than 5 vertices is copied whole); returns the head. A face that cannot be clipped completely
// within 50 turns stays partly triangulated.
SceneFace* TriangulateByEars(const SceneFace* face, SceneFace* head);


// True when the plan point (x, depth) lies inside the outline of the object's points; false
// outside the plan range of its 3D extent.
bool PointInObjectPlanOutline(float x, float depth, const PlanObject* obj);
