// Texture coordinates laid flat on a face: the coordinate plane a face lies flattest in (which the
// 3D view also projects door, window and skylight textures in), the planar u and v of trim faces,
// and the running v of the bands of a moulding profile.
#pragma once
#include <cstdint>

#include "core/geometry/scene_vertices.h"
#include "core/needs/needs_scene.h"

struct SceneRecord;

// Axis codes: the plane a face is projected onto.
constexpr int16_t kAxisFront = 1;   // x and the vertical: u from x, v from the vertical
constexpr int16_t kAxisPlan = 2;    // x and z (horizontal faces): u from x, v from z
constexpr int16_t kAxisSide = 3;    // z and the vertical: u from z, v from the vertical

// The plane the vertices lie flattest in. No vertices, or a count of 0 or less: kAxisFront. Three
// or more: the dominant axis of the triangle of the first three. One or two: by the extents of
// their box (the vertical one not above the others gives kAxisPlan; then z, then x).
int16_t GetDominantAxis(const SceneVertex* vertices, int32_t count);

// Writes u (and v when `withV`) into the vertices: each the vertex's place within the face's box
// along the axes of the plane the box is thinnest across (a range of size 0 counts as 1), and gives
// both material slots of the record the repeats of its texture over the u range and `scaleLength`.
// Nothing for a missing record or vertex array or a count of 0 or less.
void ApplyPlanarTextureCoordinates(SceneRecord* record, SceneVertex* vertices, int32_t count, float scaleLength,
                                   bool withV);

// Gives the four vertices of one band of a profile its v: from `startV` on by bandHeight /
// unitLength; a flat band (height 0) spans 0 to 1. The caller passes the second vertex's v on as
// the next band's start. Nothing for a missing quad or a unit length of 0.
void SetRunningTextureV(float unitLength, float bandHeight, float startV, SceneVertex* quad);
