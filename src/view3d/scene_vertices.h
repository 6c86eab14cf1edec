// Vertex arrays of scene faces: outline points expanded, curved spans subdivided.
#pragma once
#include <cstdint>

#include "core/needs_scene.h"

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
