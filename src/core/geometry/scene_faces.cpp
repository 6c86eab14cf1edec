// Creation and release of scene faces, apart from the records that hold them.
#include "core/geometry/scene_faces.h"

#include "core/base/memory.h"

// Makes and frees single faces and chains of them; a face takes over its vertex block on creation
// and releases it when freed.
SceneFace* CreateSceneFace(SceneVertex* vertices, int32_t count, float nx, float ny, float nz) {
    if (!vertices) {
        return nullptr;
    }
    SceneFace* face = AllocRecordOf<SceneFace>("SceneFace");
    if (!face) {
        return nullptr;
    }
    const float ax = nx < 0 ? -nx : nx, ay = ny < 0 ? -ny : ny, az = nz < 0 ? -nz : nz;
    const float largest = ax > ay ? (ax > az ? ax : az) : (ay > az ? ay : az);
    // A normal of (0, 0, 2) gets k = 0.495 and becomes (0, 0, 0.99), while (0.6, 0, 0.8) stays as
    // it is.
    if (largest >= 1.0f) {
        const float k = 0.99f / largest;
        nx *= k, ny *= k, nz *= k;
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
    FreeIfSet(face->vertices);
    FreeRecord(face);
}

void FreeNodeList(SceneFace* face) {
    while (face) {
        // The link is read first, because it lies in the block about to be freed.
        SceneFace* next = face->next;
        FreeSceneFace(face);
        face = next;
    }
}

void FreeIfSet(void* block) {
    if (block) {
        FreeRecord(block);
    }
}
