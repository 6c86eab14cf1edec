// Creation and release of scene faces.
#include "view3d/scene_faces.h"

#include <cmath>

#include "core/memory.h"

// Wraps a caller's vertex array in a new face, and frees faces singly or as a chain. The normal
// keeps its direction when shrunk: (0, 2, 1) has factor 0.495 and is stored as (0, 0.99, 0.495).
SceneFace* CreateSceneFace(SceneVertex* vertices, int32_t count, float nx, float ny, float nz) {
    if (!vertices) {
        return nullptr;
    }
    SceneFace* face = AllocRecordOf<SceneFace>("SceneFace");
    if (!face) {
        return nullptr;
    }
    float largest = std::fabs(nx);
    if (std::fabs(ny) > largest) {
        largest = std::fabs(ny);
    }
    if (std::fabs(nz) > largest) {
        largest = std::fabs(nz);
    }
    if (largest >= 1.0f) {
        const float factor = 0.99f / largest;
        nx *= factor;
        ny *= factor;
        nz *= factor;
    }
    face->vertices = vertices;
    face->vertexCount = count;
    face->normal[0] = nx;
    face->normal[1] = ny;
    face->normal[2] = nz;
    return face;
}

void FreeSceneFace(SceneFace* face) {
    if (!face) {
        return;
    }
    FreeRecord(face->vertices);
    FreeRecord(face);
}

void FreeNodeList(SceneFace* face) {
    while (face) {
        // The link is read first because it lies in the record that FreeSceneFace releases.
        SceneFace* next = face->next;
        FreeSceneFace(face);
        face = next;
    }
}
