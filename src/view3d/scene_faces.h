// Faces of the 3D scene: one polygon with its normal and its owned array of vertices, chained
// to the other faces of its record.
#pragma once
#include <cstdint>

#include "core/needs_scene.h"

struct SceneFace {
    SceneFace* prev;
    SceneVertex* vertices;   // owned, `vertexCount` entries
    int32_t vertexCount;
    float normal[3];         // x, vertical, z
    SceneFace* next;
};

// A new face that takes over the vertex array (allocated with AllocRecord). A normal whose largest
// component reaches 1 in magnitude is scaled by 0.99 over that component, so that every stored
// component stays below 1. Null for null vertices or when memory is short (the array is then
// the caller's still).
SceneFace* CreateSceneFace(SceneVertex* vertices, int32_t count, float nx, float ny, float nz);

// Frees the face and its vertex array; null is ignored.
void FreeSceneFace(SceneFace* face);

// Frees the face and every face after it.
void FreeNodeList(SceneFace* face);
