// Faces of scene vertices: one polygon of a 3D surface with its normal, as the scene builders and
// the image scaler chain them. A face needs nothing of a scene but the allocator.
#pragma once
#include <cstdint>

#include "core/geometry/scene_vertices.h"

struct SceneFace {
    SceneFace* prev;
    SceneVertex* vertices;       // owned
    int32_t vertexCount;
    float normal[3];             // x, vertical, z; every component below 1 in magnitude
    SceneFace* next;
};

// A new face that owns `vertices`. The normal is kept below 1 in magnitude: when its largest
// absolute component m is 1 or more, each component is multiplied by 0.99 / m. Null for null
// vertices or when memory is short (the vertices then stay the caller's).
SceneFace* CreateSceneFace(SceneVertex* vertices, int32_t count, float nx, float ny, float nz);

// Frees a face with its vertices; FreeNodeList frees a face and every face after it.
void FreeSceneFace(SceneFace* face);
void FreeNodeList(SceneFace* face);

// Releases a block of the tagged allocator when it is set.
void FreeIfSet(void* block);
