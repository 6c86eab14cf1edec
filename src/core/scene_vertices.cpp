// Vertex arrays of scene faces from outline points.
#include "core/scene_vertices.h"

#include "core/app_state.h"
#include "core/curves.h"
#include "core/document.h"
#include "core/memory.h"
#include "core/path_points.h"

namespace {

constexpr int32_t kVertexBytes = (int32_t)sizeof(SceneVertex);

// The mapping pair of a curve sample from A's projection code and texture bounds (min v, min u,
// max v, max u); a zero span counts as 1.
void MapSample(const PathPoint* a, float x, float height, float y, float* u, float* v) {
    const float minV = a->TextureBounds[0], minU = a->TextureBounds[1];
    float spanV = a->TextureBounds[2] - minV, spanU = a->TextureBounds[3] - minU;
    spanU = spanU == 0.0f ? 1.0f : spanU;
    spanV = spanV == 0.0f ? 1.0f : spanV;
    switch (a->ProjectionCode) {
    case 1:
        *u = (x - minU) / spanU, *v = (height - minV) / spanV;
        break;
    case 2:
        *u = (x - minU) / spanU, *v = (y - minV) / spanV;
        break;
    case 3:
        *u = (y - minU) / spanU, *v = (height - minV) / spanV;
        break;
    default:
        *u = *v = 0.0f;
        break;
    }
}

// Appends the span's vertices; false when memory ran out (the array is then freed and null).
bool AppendSpan(SceneVertex** array, const PathPoint* a, const PathPoint* b, int32_t* sizeInBytes, int32_t* added) {
    *added = 0;
    if (IsStraightSpan(a, b)) {
        *added = AppendVertex(array, a->X, a->Height, a->Y, sizeInBytes, 0, a->TextureCoords[0], a->TextureCoords[1]);
        return *added == 1;
    }
    if (!a->Owner) {
        return true;
    }
    // n samples from t = 0: B itself starts the next span.
    const float step = 1.0f / (float)CurveSegmentCount();
    for (float t = 0.0f; t <= 1.01f - step; t += step) {
        float x, height, y, u, v;
        EvaluateCurvePoint(a, b, t, &x, &height, &y);
        MapSample(a, x, height, y, &u, &v);
        if (!AppendVertex(array, x, height, y, sizeInBytes, 0, u, v)) {
            return false;
        }
        ++*added;
    }
    return true;
}

} // namespace

int AppendVertex(SceneVertex** array, float x, float height, float z, int32_t* sizeInBytes, int16_t flag, float u,
                 float v) {
    if (!array || !sizeInBytes || *sizeInBytes < 0) {
        return 0;
    }
    SceneVertex* grown = nullptr;
    if (*sizeInBytes <= 0x7FFFFFFF - kVertexBytes) {
        size_t size = (size_t)*sizeInBytes + kVertexBytes;
        grown = static_cast<SceneVertex*>(*array ? ResizeRecord(*array, size) : AllocRecord(size, "SceneVertices"));
    }
    if (!grown) {
        FreeRecord(*array);
        *array = nullptr;
        return 0;
    }
    SceneVertex* vertex = grown + *sizeInBytes / kVertexBytes;
    vertex->x = x;
    vertex->height = height;
    vertex->z = z;
    vertex->flag = flag;
    vertex->u = u;
    vertex->v = v;
    *array = grown;
    *sizeInBytes += kVertexBytes;
    return 1;
}

void AppendSegmentVertices(SceneVertex** array, const PathPoint* a, const PathPoint* b, int32_t* sizeInBytes,
                           int32_t* added) {
    if (!array || !a || !b || !sizeInBytes || !added) {
        return;
    }
    *added = 0;
    if (g_App.currentDocument) {
        AppendSpan(array, a, b, sizeInBytes, added);
    }
}

SceneVertex* PointListToVertices(const PathPoint* first, int32_t* count) {
    if (!first || !count || *count <= 2 || !g_App.currentDocument) {
        return nullptr;
    }
    const int32_t points = *count;
    SceneVertex* array = nullptr;
    int32_t size = 0;
    int32_t vertices = 0;
    // count - 1 spans along the list, then the one that closes the ring.
    const PathPoint* p = first;
    for (int32_t i = 0; i < points; i++) {
        const PathPoint* next = i < points - 1 && p->Next ? p->Next : first;
        int32_t added = 0;
        if (!AppendSpan(&array, p, next, &size, &added)) {
            return nullptr;
        }
        vertices += added;
        if (next == first) {
            break;
        }
        p = next;
    }
    *count = vertices;
    return array;
}
