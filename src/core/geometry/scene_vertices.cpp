// Vertex arrays of scene faces from outline points.
#include "core/geometry/scene_vertices.h"

#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/geometry/curves.h"
#include "core/records/document.h"
#include "core/records/path_points.h"

VertexBuilderModes g_VertexModes = {};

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

// Curved spans are not subdivided while the view is navigated or picked: a frame must come quickly.
bool KeptStraight(const PathPoint* a, const PathPoint* b) {
    return IsStraightSpan(a, b) || g_VertexModes.interactive;
}

// Runs `visit` for each vertex of the span from A to B, without B itself: A alone for a straight
// span, the design's CurveSegments samples of a curved one (none without A's owner).
template <typename Visit> void ForEachSpanVertex(const PathPoint* a, const PathPoint* b, Visit visit) {
    if (KeptStraight(a, b)) {
        const float u = g_VertexModes.mirrorU ? -a->TextureCoords[0] : a->TextureCoords[0];
        visit(SceneVertex{a->X, a->Height, a->Y, 0, u, a->TextureCoords[1]});
        return;
    }
    if (!a->Owner) {
        return;
    }
    // n samples from t = 0: B itself starts the next span.
    const float step = 1.0f / (float)CurveSegmentCount();
    for (float t = 0.0f; t <= 1.01f - step; t += step) {
        float x, height, y, u, v;
        EvaluateCurvePoint(a, b, t, &x, &height, &y);
        MapSample(a, x, height, y, &u, &v);
        visit(SceneVertex{x, height, y, 0, u, v});
    }
}

int32_t SpanVertexCount(const PathPoint* a, const PathPoint* b) {
    int32_t count = 0;
    if (KeptStraight(a, b)) {
        return 1;
    }
    if (a->Owner) {
        const float step = 1.0f / (float)CurveSegmentCount();
        for (float t = 0.0f; t <= 1.01f - step; t += step) {
            count++;
        }
    }
    return count;
}

// Grows the array by `count` vertices at once; false when memory ran out (the array is then freed
// and null).
bool GrowArray(SceneVertex** array, int32_t* sizeInBytes, int32_t count) {
    if (*sizeInBytes < 0 || (int64_t)*sizeInBytes + (int64_t)count * kVertexBytes > 0x7FFFFFFF) {
        FreeRecord(*array);
        *array = nullptr;
        return false;
    }
    const size_t size = (size_t)*sizeInBytes + (size_t)count * kVertexBytes;
    SceneVertex* grown = static_cast<SceneVertex*>(*array ? ResizeRecord(*array, size) : AllocRecord(size, "SceneVertices"));
    if (!grown) {
        FreeRecord(*array);
        *array = nullptr;
        return false;
    }
    *array = grown;
    return true;
}

// Appends the span's vertices; false when memory ran out (the array is then freed and null).
bool AppendSpan(SceneVertex** array, const PathPoint* a, const PathPoint* b, int32_t* sizeInBytes, int32_t* added) {
    *added = 0;
    const int32_t count = SpanVertexCount(a, b);
    if (count == 0) {
        return true;
    }
    if (!GrowArray(array, sizeInBytes, count)) {
        return false;
    }
    SceneVertex* out = *array + *sizeInBytes / kVertexBytes;
    ForEachSpanVertex(a, b, [&](const SceneVertex& v) { out[(*added)++] = v; });
    *sizeInBytes += *added * kVertexBytes;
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
    // count - 1 spans along the list, then the one that closes the ring: counted first, so that
    // the ring is allocated once.
    auto forEachSpan = [&](auto visit) {
        const PathPoint* p = first;
        for (int32_t i = 0; i < points; i++) {
            const PathPoint* next = i < points - 1 && p->Next ? p->Next : first;
            visit(p, next);
            if (next == first) {
                break;
            }
            p = next;
        }
    };
    int64_t total = 0;
    forEachSpan([&](const PathPoint* a, const PathPoint* b) { total += SpanVertexCount(a, b); });
    if (total == 0 || total > 0x7FFFFFFF / kVertexBytes) {
        return nullptr;
    }
    SceneVertex* array = static_cast<SceneVertex*>(AllocRecord((size_t)total * kVertexBytes, "SceneVertices"));
    if (!array) {
        return nullptr;
    }
    int32_t vertices = 0;
    forEachSpan([&](const PathPoint* a, const PathPoint* b) {
        ForEachSpanVertex(a, b, [&](const SceneVertex& v) { array[vertices++] = v; });
    });
    *count = vertices;
    return array;
}
