// Vertex arrays of scene faces: outline points expanded, curved spans subdivided.
#pragma once
#include <array>
#include <cstdint>

struct PathPoint;

// One element of a 3D vertex array, packed to 22 bytes as the scene builders write it: the
// position (plan x, height, plan y as z), an edge flag (10000: the edge starting here is hidden)
// and the mapping pair.
#pragma pack(push, 1)
struct SceneVertex {
    float x;
    float height;
    float z;
    int16_t flag;
    float u;
    float v;
};
#pragma pack(pop)
static_assert(sizeof(SceneVertex) == 22, "scene vertices are packed");

// A four-cornered face of the scene, its corners in order round it.
using SceneQuad = std::array<SceneVertex, 4>;

// How the vertex builders expand outlines; the 3D view sets the modes while it builds or picks.
struct VertexBuilderModes {
    uint8_t interactive;  // the 3D view is navigated or picked: curved spans are not subdivided
    uint8_t mirrorU;      // the mesh builders' mirrored texture: vertices take -u
};

extern VertexBuilderModes g_VertexModes;

// Expands the first `*count` points of an outline, with its curved spans, into a new closed ring
// of vertices (the first not repeated) and sets `*count` to the number of vertices. Null when the
// first point is null, the count is 2 or less, or memory is short. The caller frees the array with
// FreeRecord.
SceneVertex* PointListToVertices(const PathPoint* first, int32_t* count);

// Grows the array (null to start one) by one vertex and adds its 22 bytes to `*sizeInBytes`.
// 1 on success; 0 when out of memory, after which the array is freed and `*array` is null.
int AppendVertex(SceneVertex** array, float x, float height, float z, int32_t* sizeInBytes, int16_t flag, float u,
                 float v);

// Appends the vertices of the span from A to B, without B itself: A alone for a straight span,
// the design's CurveSegments samples of a curved one (which needs A's owner), each mapped by A's
// projection code and texture bounds. `*added` receives the number appended. Nothing for missing
// arguments or without a current design.
void AppendSegmentVertices(SceneVertex** array, const PathPoint* a, const PathPoint* b, int32_t* sizeInBytes,
                           int32_t* added);
