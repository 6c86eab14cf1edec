// Outlines of points become view-space vertex lists with texture coordinates: straight segments
// and the pieces of curved ones, clipped at the eye plane, and the repeat counts a texture's real
// size gives over a width and a height.
#pragma once
#include <cstdint>

#include "workshop/view3d/mesh_records.h"

namespace workshop {

struct PathPoint;

// Whether projected vertices are divided by their depth when the camera is in perspective. The
// drawing list is built without the division (the view divides through each vertex's w, so that
// OpenGL interpolates across the faces), the picking list with it.
extern bool g_DivideMeshesByDepth;

// A vertex list under construction; `vertices` is an AllocRecord block the finished face takes.
struct VertexList {
    MeshVertex* vertices;
    int32_t count;
};

// Appends one vertex; false (the list freed and emptied) when memory is short.
bool AppendVertex(VertexList* list, const MeshVertex& vertex);

// Projects the straight piece from `start` to `end` (x, y, z each) into view space with the
// camera's perspective and appends its vertices: the start clipped at the eye plane when it had to
// be, then always the end (hidden edge 0). With `textured` the texture coordinates are taken
// between the two ends' (u, v) by the visible share of the piece; else 0. Returns how many it
// appended (0 for a piece wholly behind the eye plane).
int32_t AppendSegmentVertices(VertexList* list, const float* start, const float* end, const float* startUV,
                              const float* endUV, bool textured);

// The vertices of the segment from one point to the next of its row: one straight piece, or
// curveQuality pieces of the Hermite curve with texture coordinates from the owner shape's
// mapping rectangle in display mode 2. Returns how many it appended.
int32_t AppendCurveSegmentVertices(VertexList* list, const PathPoint* from, const PathPoint* to);

// The vertices of the closed outline of `count` points from `first` (its closing segment back to
// the first point included), reversed when asked. Empty for fewer than 2 points.
VertexList BuildPathVertices(const PathPoint* first, int32_t count, bool reversed);

// Repeat counts of a texture over a width and a height in the mesh's plan units: library textures
// by their information file's size (U = width / W, V = -height / H), custom textures likewise from
// 1 and -1. Palette references are resolved first; other ids leave the outputs as they are.
void TextureRepeats(int32_t texture, float width, float height, float* repeatU, float* repeatV);

} // namespace workshop
