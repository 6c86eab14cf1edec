// Triangulation of scene faces: the GLU tessellator, with ear clipping of our own for outlines
// that cross themselves (the tessellator would have to invent vertices there).
#include "view3d/scene/tessellation.h"

#include <windows.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <vector>

#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/geometry/plane_geometry.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "view3d/scene/scene_records.h"

namespace {

constexpr int kEarClipTurns = 50;
constexpr float kEarProjectionScale = 15.0f;

// A chain of new faces with its tail, so that records of many faces are built in linear time.
struct FaceList {
    SceneFace* head;
    SceneFace* tail;

    void Append(SceneFace* face) {
        face->prev = tail;
        face->next = nullptr;
        (tail ? tail->next : head) = face;
        tail = face;
    }
};

// What the tessellator hands back for each vertex fed to it.
struct TessVertexData {
    const SceneFace* face;
    int32_t index;
    double coordinates[3];
};

// State of one TessellateFaces call; the tessellator's callbacks reach it through here.
struct TessState {
    FaceList newFaces;
    GLenum primitive;
    int vertexState;
    GLboolean edgeFlag;
    bool intersected;
    SceneVertex slots[3];
};
TessState g_tess;

// A new face of copies of three vertices with the normal of `source`; null when memory is short.
SceneFace* NewTriangle(const SceneVertex& a, const SceneVertex& b, const SceneVertex& c, const SceneFace* source) {
    SceneVertex* vertices = static_cast<SceneVertex*>(AllocRecord(3 * sizeof(SceneVertex), "SceneVertices"));
    if (!vertices) {
        return nullptr;
    }
    vertices[0] = a, vertices[1] = b, vertices[2] = c;
    SceneFace* face = CreateSceneFace(vertices, 3, source->normal[0], source->normal[1], source->normal[2]);
    if (!face) {
        FreeRecord(vertices);
    }
    return face;
}

// A copy of a face kept whole: hidden edges (10000) become 1, every other flag 0.
SceneFace* CopyWholeFace(const SceneFace* face) {
    if (face->vertexCount <= 0) {
        return nullptr;
    }
    SceneVertex* vertices =
        static_cast<SceneVertex*>(AllocRecord((size_t)face->vertexCount * sizeof(SceneVertex), "SceneVertices"));
    if (!vertices) {
        return nullptr;
    }
    for (int32_t i = 0; i < face->vertexCount; i++) {
        vertices[i] = face->vertices[i];
        vertices[i].flag = face->vertices[i].flag == kHiddenEdgeFlag ? 1 : 0;
    }
    SceneFace* copy = CreateSceneFace(vertices, face->vertexCount, face->normal[0], face->normal[1], face->normal[2]);
    if (!copy) {
        FreeRecord(vertices);
    }
    return copy;
}

void CALLBACK TessBeginCallback(GLenum type) {
    g_tess.primitive = type;
    g_tess.vertexState = 0;
}

void CALLBACK TessEndCallback() {
    g_tess.primitive = 0;
    g_tess.vertexState = 0;
}

void CALLBACK TessEdgeFlagCallback(GLboolean flag) {
    g_tess.edgeFlag = flag;
}

void CALLBACK TessCombineCallback(GLdouble*, void**, GLfloat*, void** outData) {
    // Crossing edges would need new vertices: the face is clipped by ears instead.
    g_tess.intersected = true;
    *outData = nullptr;
}

void CALLBACK TessErrorCallback(GLenum) {}

void CALLBACK TessVertexCallback(void* data) {
    if (g_tess.intersected) {
        return;
    }
    const TessVertexData* vertexData = static_cast<const TessVertexData*>(data);
    const SceneFace* source = vertexData->face;
    SceneVertex vertex = source->vertices[vertexData->index];
    vertex.flag = g_tess.edgeFlag ? 0 : kHiddenEdgeFlag;
    bool emit = false;
    switch (g_tess.primitive) {
    case GL_TRIANGLES:
        g_tess.slots[g_tess.vertexState++] = vertex;
        if (g_tess.vertexState == 3) {
            emit = true;
            g_tess.vertexState = 0;
        }
        break;
    case GL_TRIANGLE_STRIP:
        if (g_tess.vertexState < 3) {
            g_tess.slots[g_tess.vertexState++] = vertex;
            emit = g_tess.vertexState == 3;
        } else {
            // Alternate which old corner goes, so that every triangle keeps the strip's winding.
            g_tess.slots[(g_tess.vertexState++ & 1) ? 0 : 1] = g_tess.slots[2];
            g_tess.slots[2] = vertex;
            emit = true;
        }
        break;
    case GL_TRIANGLE_FAN:
        if (g_tess.vertexState < 3) {
            g_tess.slots[g_tess.vertexState++] = vertex;
            emit = g_tess.vertexState == 3;
        } else {
            g_tess.slots[1] = g_tess.slots[2];
            g_tess.slots[2] = vertex;
            emit = true;
        }
        break;
    default:
        break;
    }
    if (emit) {
        SceneFace* face = NewTriangle(g_tess.slots[0], g_tess.slots[1], g_tess.slots[2], source);
        if (face) {
            g_tess.newFaces.Append(face);
        }
    }
}

// A 2D point of the ear-clipping projection.
struct Point2 {
    float x, y;
};

void SegmentBounds(const Point2& a, const Point2& b, float* box) {
    box[0] = a.x < b.x ? a.x : b.x;
    box[1] = a.y < b.y ? a.y : b.y;
    box[2] = a.x < b.x ? b.x : a.x;
    box[3] = a.y < b.y ? b.y : a.y;
    if (box[0] == box[2]) {
        box[0] -= 0.5f, box[2] += 0.5f;
    }
    if (box[1] == box[3]) {
        box[1] -= 0.5f, box[3] += 0.5f;
    }
}

bool StrictlyInside(const float* box, float x, float y) {
    return x > box[0] && x < box[2] && y > box[1] && y < box[3];
}

bool SamePoint(const Point2& a, const Point2& b) {
    return a.x == b.x && a.y == b.y;
}

// True when the segment a-b crosses the diagonal from the triangle's first to its third corner
// inside both of their boxes; touching at a corner does not count.
bool SegmentCrossesDiagonal(const Point2& a, const Point2& b, const Point2* triangle) {
    const Point2& d0 = triangle[0];
    const Point2& d2 = triangle[2];
    if (SamePoint(a, b) || SamePoint(a, d0) || SamePoint(a, d2) || SamePoint(b, d0) || SamePoint(b, d2)) {
        return false;
    }
    float boxA[4], boxB[4];
    SegmentBounds(a, b, boxA);
    SegmentBounds(d0, d2, boxB);
    if (boxA[2] < boxB[0] || boxB[2] < boxA[0] || boxA[3] < boxB[1] || boxB[3] < boxA[1]) {
        return false;
    }
    float x = 0, y = 0;
    IntersectLines(a.x, a.y, b.x, b.y, d0.x, d0.y, d2.x, d2.y, &x, &y);
    return StrictlyInside(boxA, x, y) && StrictlyInside(boxB, x, y);
}

bool IsEarTriangle(const Point2* triangle, const std::vector<Point2>& polygon) {
    const int32_t count = (int32_t)polygon.size();
    if (count < 3) {
        return false;
    }
    for (int32_t i = 0; i < count; i++) {
        if (SegmentCrossesDiagonal(polygon[i], polygon[(i + 1) % count], triangle)) {
            return false;
        }
    }
    const float* flat = &polygon[0].x;
    const Point2 third = {triangle[0].x + (triangle[2].x - triangle[0].x) / 3.0f,
                          triangle[0].y + (triangle[2].y - triangle[0].y) / 3.0f};
    if (!PointInPolygon(&third.x, flat, count)) {
        return false;
    }
    const Point2 inner = {triangle[1].x + (third.x - triangle[1].x) * 2.0f / 3.0f,
                          triangle[1].y + (third.y - triangle[1].y) * 2.0f / 3.0f};
    if (!PointInPolygon(&inner.x, flat, count)) {
        return false;
    }
    for (const Point2& p : polygon) {
        bool differs = true;
        for (int t = 0; t < 3; t++) {
            if (p.x == triangle[t].x || p.y == triangle[t].y) {
                differs = false;
            }
        }
        if (differs && PointInPolygon(&p.x, &triangle[0].x, 3)) {
            return false;
        }
    }
    return true;
}

// Outline neighbours by their 1-based numbers: consecutive, or the first and the last.
bool AreOutlineNeighbours(int32_t a, int32_t b, int32_t count) {
    const int32_t d = a > b ? a - b : b - a;
    return d == 1 || (d == count - 1 && (a == 1 || b == 1));
}

void ClipEars(const SceneFace* face, FaceList* list) {
    if (!face || !face->vertices) {
        return;
    }
    const int32_t count = face->vertexCount;
    if (count < 5) {
        if (SceneFace* copy = CopyWholeFace(face)) {
            list->Append(copy);
        }
        return;
    }
    const float ax = std::fabs(face->normal[0]), ay = std::fabs(face->normal[1]), az = std::fabs(face->normal[2]);
    std::vector<Point2> projected(count);
    std::vector<int32_t> numbers(count);
    for (int32_t i = 0; i < count; i++) {
        const SceneVertex& v = face->vertices[i];
        if (ax > ay && ax > az) {
            projected[i] = {v.z * kEarProjectionScale, v.height * kEarProjectionScale};
        } else if (ay > ax && ay > az) {
            projected[i] = {v.x * kEarProjectionScale, v.z * kEarProjectionScale};
        } else {
            projected[i] = {v.x * kEarProjectionScale, v.height * kEarProjectionScale};
        }
        numbers[i] = v.flag == kHiddenEdgeFlag ? kHiddenEdgeFlag : i + 1;
    }
    std::vector<bool> cut(count, false);
    auto nextUncut = [&](int32_t from) {
        int32_t k = from;
        for (int32_t step = 0; step < count; step++) {
            k = (k + 1) % count;
            if (!cut[k]) {
                break;
            }
        }
        return k;
    };
    int32_t i = 0, j = 1, k = 2, wraps = 0;
    while (k != i) {
        const Point2 triangle[3] = {projected[i], projected[j], projected[k]};
        if (IsEarTriangle(triangle, projected)) {
            SceneVertex a = face->vertices[i], b = face->vertices[j], c = face->vertices[k];
            a.flag = AreOutlineNeighbours(numbers[i], numbers[j], count) ? 0 : 1;
            b.flag = AreOutlineNeighbours(numbers[j], numbers[k], count) ? 0 : 1;
            c.flag = AreOutlineNeighbours(numbers[k], numbers[i], count) ? 0 : 1;
            if (SceneFace* triangleFace = NewTriangle(a, b, c, face)) {
                list->Append(triangleFace);
            }
            cut[j] = true;
            j = k;
            k = nextUncut(k);
        } else {
            const int32_t previous = i;
            i = j;
            if (i < previous && ++wraps >= kEarClipTurns) {
                break;
            }
            j = k;
            k = nextUncut(k);
        }
    }
}

} // namespace

SceneFace* TriangulateByEars(const SceneFace* face, SceneFace* head) {
    FaceList list = {head, head};
    while (list.tail && list.tail->next) {
        list.tail = list.tail->next;
    }
    ClipEars(face, &list);
    return list.head;
}

void TessellateFaces(SceneRecord* record) {
    if (!record || g_App.renderRunning) {
        return;
    }
    g_tess = {};
    g_tess.edgeFlag = GL_TRUE;
    GLUtesselator* tess = nullptr;  // made when the first large face needs it
    std::vector<TessVertexData> data;
    SceneFace* face = record->firstFace;
    record->firstFace = nullptr;
    FaceList old = {};
    while (face) {
        SceneFace* next = face->next;
        if (face->vertexCount < 5 || record->objectKind == kSceneKindGridSurface) {
            // A face kept whole moves to the new list with its flags made 0 or 1.
            for (int32_t i = 0; i < face->vertexCount; i++) {
                face->vertices[i].flag = face->vertices[i].flag == kHiddenEdgeFlag ? 1 : 0;
            }
            g_tess.newFaces.Append(face);
            face = next;
            continue;
        }
        old.Append(face);
        if (!tess) {
            tess = gluNewTess();
            if (!tess) {
                face = next;
                continue;
            }
            gluTessCallback(tess, GLU_TESS_VERTEX, reinterpret_cast<void(CALLBACK*)()>(TessVertexCallback));
            gluTessCallback(tess, GLU_TESS_BEGIN, reinterpret_cast<void(CALLBACK*)()>(TessBeginCallback));
            gluTessCallback(tess, GLU_TESS_END, reinterpret_cast<void(CALLBACK*)()>(TessEndCallback));
            gluTessCallback(tess, GLU_TESS_COMBINE, reinterpret_cast<void(CALLBACK*)()>(TessCombineCallback));
            gluTessCallback(tess, GLU_TESS_ERROR, reinterpret_cast<void(CALLBACK*)()>(TessErrorCallback));
            gluTessCallback(tess, GLU_TESS_EDGE_FLAG, reinterpret_cast<void(CALLBACK*)()>(TessEdgeFlagCallback));
            gluTessProperty(tess, GLU_TESS_BOUNDARY_ONLY, GL_FALSE);
        }
        data.assign(face->vertexCount, TessVertexData{});
        for (int32_t i = 0; i < face->vertexCount; i++) {
            const SceneVertex& v = face->vertices[i];
            data[i] = {face, i, {v.x, v.height, v.z}};
        }
        // Triangles already emitted for this face are dropped when the outline turns out to cross
        // itself part way: the ear clipping then gives all of its triangles.
        SceneFace* lastBefore = g_tess.newFaces.tail;
        gluTessBeginPolygon(tess, nullptr);
        gluTessBeginContour(tess);
        for (int32_t i = 0; i < face->vertexCount; i++) {
            gluTessVertex(tess, data[i].coordinates, &data[i]);
        }
        gluTessEndContour(tess);
        gluTessEndPolygon(tess);
        if (g_tess.intersected) {
            SceneFace* partial = lastBefore ? lastBefore->next : g_tess.newFaces.head;
            if (lastBefore) {
                lastBefore->next = nullptr;
            } else {
                g_tess.newFaces.head = nullptr;
            }
            g_tess.newFaces.tail = lastBefore;
            FreeNodeList(partial);
            ClipEars(face, &g_tess.newFaces);
            g_tess.intersected = false;
        }
        face = next;
    }
    if (tess) {
        gluDeleteTess(tess);
    }
    if (g_tess.newFaces.head) {
        FreeNodeList(old.head);
        record->firstFace = g_tess.newFaces.head;
    } else {
        // Nothing could be made: the record keeps its faces.
        record->firstFace = old.head;
    }
    g_tess.newFaces = {};
}

bool PointInObjectPlanOutline(float x, float depth, const PlanObject* obj) {
    if (!obj || obj->PointCount <= 0) {
        return false;
    }
    const float* e = obj->Extent3D;
    if (x < e[1] || x > e[4] || depth < e[2] || depth > e[5]) {
        return false;
    }
    std::vector<float> outline;
    outline.reserve((size_t)obj->PointCount * 2);
    int32_t n = 0;
    for (const PathPoint* p = obj->FirstPoint; p && n < obj->PointCount; p = p->Next, n++) {
        outline.push_back(p->X);
        outline.push_back(p->Y);
    }
    const float point[2] = {x, depth};
    return PointInPolygon(point, outline.data(), n) != 0;
}
