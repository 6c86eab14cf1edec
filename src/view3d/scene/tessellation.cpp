// Triangulation of scene faces: the GLU tessellator, with ear clipping of our own for outlines
// that cross themselves (the tessellator would have to invent vertices there).
#include "view3d/scene/tessellation.h"

#include <windows.h>

#include <cmath>
#include <vector>

#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/geometry/ear_clipping.h"
#include "core/geometry/outline_tessellation.h"
#include "core/geometry/plane_geometry.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "view3d/scene/scene_records.h"

namespace {

// Turns the large faces of a scene record into triangles, and tests plan points against an
// object's outline. The record's face chain is taken off and walked once: small faces and grid
// surfaces move over whole, larger ones go to the tessellator, and an outline it rejects goes to
// the ear clipper. The clipper works on a flat projection but builds its triangles from the
// original vertices. Vertex flags carry through which edges are hidden. The old faces are kept
// until it is known whether the new chain holds anything.
constexpr float kEarProjectionScale = 15.0f;

// A chain of new faces with its tail, so that records of many faces are built in linear time.
struct FaceList {
    SceneFace* head;
    SceneFace* tail;

    // Overwrites both links of the face, so a caller walking a chain must read the next face
    // before appending the current one.
    void Append(SceneFace* face) {
        face->prev = tail;
        face->next = nullptr;
        (tail ? tail->next : head) = face;
        tail = face;
    }
};

// A new face of copies of three vertices with the normal of `source`; null when memory is short.
SceneFace* NewTriangle(const SceneVertex& a, const SceneVertex& b, const SceneVertex& c, const SceneFace* source) {
    SceneVertex* vertices = static_cast<SceneVertex*>(AllocRecord(3 * sizeof(SceneVertex), "SceneVertices"));
    if (!vertices) {
        return nullptr;
    }
    vertices[0] = a, vertices[1] = b, vertices[2] = c;
    // The face takes over the vertex array only when it is created; on failure the array is still
    // owned here and is freed.
    SceneFace* face = CreateSceneFace(vertices, 3, source->normal[0], source->normal[1], source->normal[2]);
    if (!face) {
        FreeRecord(vertices);
    }
    return face;
}

// A copy of a face kept whole: hidden edges (10000) become 1, every other flag 0.
SceneFace* CopyWholeFace(const SceneFace* face) {
    // An empty face gives null, and the caller then appends nothing.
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

// A 2D point of the ear-clipping projection.
struct Point2 {
    float x, y;
};

// Decides whether the corner triangle[1] may be cut off along the line from triangle[0] to
// triangle[2]. The cut must cross no edge of the polygon and run inside it, the triangle's
// interior must belong to the polygon, and no vertex tested at the end may lie in the triangle.
bool IsEarTriangle(const Point2* triangle, const std::vector<Point2>& polygon) {
    const int32_t count = (int32_t)polygon.size();
    if (count < 3) {
        return false;
    }
    for (int32_t i = 0; i < count; i++) {
        if (SegmentsCross(&polygon[i].x, &polygon[(i + 1) % count].x, &triangle[0].x, &triangle[2].x)) {
            return false;
        }
    }
    const float* flat = &polygon[0].x;
    // A point one third along the cut. At an inward corner the cut runs outside the polygon, so
    // this test rejects it even when no edge is crossed. For a cut from (0, 0) to (9, 0) the point
    // is (3, 0).
    const Point2 third = {triangle[0].x + (triangle[2].x - triangle[0].x) / 3.0f,
                          triangle[0].y + (triangle[2].y - triangle[0].y) / 3.0f};
    if (!PointInPolygon(&third.x, flat, count)) {
        return false;
    }
    // Two thirds of the way from the tip to that point, hence within the triangle: tip (3, 9) and
    // (3, 0) give (3, 3).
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

void ClipEars(const SceneFace* face, FaceList* list) {
    if (!face || !face->vertices) {
        return;
    }
    const int32_t count = face->vertexCount;
    // Triangles and quads are not split; they are copied, because the source face stays with its
    // owner.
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
        // The axis with the largest normal component is dropped, so the face keeps as much area as
        // possible in 2D. A normal of (0.2, -0.9, 0.3) is mostly vertical, so x and z are used.
        if (ax > ay && ax > az) {
            projected[i] = {v.z * kEarProjectionScale, v.height * kEarProjectionScale};
        } else if (ay > ax && ay > az) {
            projected[i] = {v.x * kEarProjectionScale, v.z * kEarProjectionScale};
        } else {
            projected[i] = {v.x * kEarProjectionScale, v.height * kEarProjectionScale};
        }
        // The number is the vertex's own index, except that a vertex with a hidden edge gets the
        // marker for no outline number.
        numbers[i] = v.flag == kHiddenEdgeFlag ? kNoOutlineNumber : i;
    }
    ClipOutlineEars(count, numbers.data(),
                    [&](int32_t a, int32_t b, int32_t c) {
                        const Point2 triangle[3] = {projected[a], projected[b], projected[c]};
                        return IsEarTriangle(triangle, projected);
                    },
                    [&](const int32_t corners[3], const bool onOutline[3]) {
                        SceneVertex v[3];
                        for (int t = 0; t < 3; t++) {
                            // Corners are indices into the face, so the triangle copies the full
                            // 3D vertices and the scaled projection never reaches the scene.
                            v[t] = face->vertices[corners[t]];
                            v[t].flag = onOutline[t] ? 0 : 1;
                        }
                        // A triangle that finds no memory is left out and the clipping goes on.
                        if (SceneFace* triangleFace = NewTriangle(v[0], v[1], v[2], face)) {
                            list->Append(triangleFace);
                        }
                    });
}

} // namespace

// Appends the triangles of the face to the chain starting at `head`, which may be null, and
// returns the chain's head. The source face is neither changed nor freed; if nothing can be made,
// `head` comes back as it was.
SceneFace* TriangulateByEars(const SceneFace* face, SceneFace* head) {
    FaceList list = {head, head};
    // The caller passes only the head, so the tail is looked up once here and later appends need
    // no walk.
    while (list.tail && list.tail->next) {
        list.tail = list.tail->next;
    }
    ClipEars(face, &list);
    return list.head;
}

void TessellateFaces(SceneRecord* record) {
    // While a render is running the record keeps its faces untouched.
    if (!record || g_App.renderRunning) {
        return;
    }
    OutlineTessellator tessellator;
    std::vector<TessellatedTriangle> triangles;
    std::vector<double> coordinates;
    FaceList newFaces = {};
    FaceList old = {};
    SceneFace* face = record->firstFace;
    // From here on the faces hang only on the local chains, so each path must put one of them back
    // on the record before the end.
    record->firstFace = nullptr;
    while (face) {
        // Read before either append below, since both clear the face's next link.
        SceneFace* next = face->next;
        if (face->vertexCount < 5 || record->objectKind == kSceneKindGridSurface) {
            // A face kept whole moves to the new list with its flags made 0 or 1.
            for (int32_t i = 0; i < face->vertexCount; i++) {
                face->vertices[i].flag = face->vertices[i].flag == kHiddenEdgeFlag ? 1 : 0;
            }
            newFaces.Append(face);
            face = next;
            continue;
        }
        // The original is set aside, not freed, because its vertices are still copied from below
        // and it may have to return to the record.
        old.Append(face);
        coordinates.resize((size_t)face->vertexCount * 3);
        for (int32_t i = 0; i < face->vertexCount; i++) {
            const SceneVertex& v = face->vertices[i];
            // Three numbers per vertex in the order x, height, z; vertex 2 fills places 6 to 8.
            coordinates[3 * i] = v.x, coordinates[3 * i + 1] = v.height, coordinates[3 * i + 2] = v.z;
        }
        if (tessellator.Triangulate(coordinates.data(), face->vertexCount, &triangles)) {
            for (const TessellatedTriangle& t : triangles) {
                SceneVertex v[3];
                for (int k = 0; k < 3; k++) {
                    // The tessellator names corners by index, so every corner is a full copy of an
                    // existing vertex and only its flag is set anew.
                    v[k] = face->vertices[t.corners[k]];
                    v[k].flag = t.onOutline[k] ? 0 : kHiddenEdgeFlag;
                }
                if (SceneFace* triangle = NewTriangle(v[0], v[1], v[2], face)) {
                    newFaces.Append(triangle);
                }
            }
        } else if (!tessellator.Unavailable()) {
            // Reached when the tessellator works but gave no triangles for this outline.
            ClipEars(face, &newFaces);
        }
        face = next;
    }
    if (newFaces.head) {
        // The new triangles own copies of their vertices, so freeing the originals leaves nothing
        // pointing into them. Faces moved over whole were never in this list.
        FreeNodeList(old.head);
        record->firstFace = newFaces.head;
    } else {
        // Nothing could be made: the record keeps its faces.
        record->firstFace = old.head;
    }
}

bool PointInObjectPlanOutline(float x, float depth, const PlanObject* obj) {
    if (!obj || obj->PointCount <= 0) {
        return false;
    }
    const float* e = obj->Extent3D;
    // The extent holds the x range at 1 and 4 and the depth range at 2 and 5. Points outside this
    // box are turned away before the outline is copied; points on its border go on to the full
    // test.
    if (x < e[1] || x > e[4] || depth < e[2] || depth > e[5]) {
        return false;
    }
    std::vector<float> outline;
    outline.reserve((size_t)obj->PointCount * 2);
    int32_t n = 0;
    // Stops at the end of the chain or at the stored count, whichever comes first, and the test
    // then uses the number really read. Only the points are taken, so neighbours are joined by
    // straight lines.
    for (const PathPoint* p = obj->FirstPoint; p && n < obj->PointCount; p = p->Next, n++) {
        outline.push_back(p->X);
        outline.push_back(p->Y);
    }
    const float point[2] = {x, depth};
    return PointInPolygon(point, outline.data(), n) != 0;
}
