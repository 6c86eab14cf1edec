// Triangulation of render faces.
#include "workshop/view3d/tessellation.h"

#include <vector>

#include "core/base/memory.h"
#include "core/geometry/ear_clipping.h"
#include "core/geometry/outline_tessellation.h"
#include "core/geometry/point_in_polygon.h"
#include "workshop/view3d/mesh_records.h"

namespace workshop {

namespace {

constexpr float kEarScale = 5.0f;

// A face chain with its tail.
struct FaceChain {
    MeshFace* head;
    MeshFace* tail;

    void Append(MeshFace* face) {
        face->prev = tail;
        face->next = nullptr;
        (tail ? tail->next : head) = face;
        tail = face;
    }
};

// A face of the vertices with the source face's plane, bounds, tag, shape and point.
MeshFace* FaceLike(const MeshFace* source, const MeshVertex* vertices, int32_t count) {
    auto* copy = static_cast<MeshVertex*>(AllocRecord((size_t)count * sizeof(MeshVertex), "MeshVertices"));
    if (!copy) {
        return nullptr;
    }
    for (int32_t i = 0; i < count; i++) {
        copy[i] = vertices[i];
    }
    MeshFace* face = CreateMeshFace(copy, count, source->normal[0], source->normal[1], source->normal[2],
                                    source->offset, source->bounds);
    if (!face) {
        FreeRecord(copy);
        return nullptr;
    }
    face->tag = source->tag;
    face->shape = source->shape;
    face->point = source->point;
    return face;
}

MeshFace* WholeCopy(const MeshFace* face) {
    std::vector<MeshVertex> vertices(face->vertices, face->vertices + face->vertexCount);
    for (MeshVertex& v : vertices) {
        v.hiddenEdge = v.hiddenEdge == kHiddenOutlineEdge ? 1 : 0;
    }
    return vertices.empty() ? nullptr : FaceLike(face, vertices.data(), (int32_t)vertices.size());
}

// Faces of up to four vertices, and every face of a line mesh, are drawn as they are.
bool KeptWhole(const RenderMesh* mesh, const MeshFace* face) {
    return face->vertexCount <= 4 || mesh->primitive != kPrimitivePolygon;
}

} // namespace

bool IsEarTriangle(int a, int b, int c, const float* xy, int count) {
    if (count <= 2) {
        return false;
    }
    const float* pa = xy + 2 * a;
    const float* pb = xy + 2 * b;
    const float* pc = xy + 2 * c;
    for (int i = 0; i < count; i++) {
        const float* from = xy + 2 * (i == 0 ? count - 1 : i - 1);
        const float* to = xy + 2 * i;
        if (SegmentsCross(pa, pc, from, to)) {
            return false;
        }
    }
    const float middle[2] = {(pa[0] + pc[0]) / 2.0f, (pa[1] + pc[1]) / 2.0f};
    if (!PointInPolygon(middle, xy, count)) {
        return false;
    }
    const float inner[2] = {(pb[0] + middle[0]) / 2.0f, (pb[1] + middle[1]) / 2.0f};
    return PointInPolygon(inner, xy, count) != 0;
}

MeshFace* TriangulateByEars(const MeshFace* face, MeshFace* output) {
    FaceChain chain = {output, output};
    while (chain.tail && chain.tail->next) {
        chain.tail = chain.tail->next;
    }
    if (!face || !face->vertices || face->vertexCount <= 0) {
        return chain.head;
    }
    const int32_t n = face->vertexCount;
    if (n < 5) {
        if (MeshFace* copy = WholeCopy(face)) {
            chain.Append(copy);
        }
        return chain.head;
    }
    std::vector<float> xy((size_t)n * 2);
    for (int32_t i = 0; i < n; i++) {
        xy[2 * i] = face->vertices[i].x * kEarScale;
        xy[2 * i + 1] = face->vertices[i].y * kEarScale;
    }
    // The walk steps once round the corners left for every failed test, so once as many tests in
    // a row have failed as corners are left, it only meets triangles already refused: the rest of
    // its turns are answered without testing again (an outline that crosses itself would
    // otherwise cost every one of its turns in full).
    int32_t cut = 0;
    int32_t refusedInARow = 0;
    auto isEar = [&](int32_t a, int32_t b, int32_t c) {
        if (refusedInARow >= n - cut) {
            return false;
        }
        if (IsEarTriangle(a, b, c, xy.data(), n)) {
            cut++;
            refusedInARow = 0;
            return true;
        }
        refusedInARow++;
        return false;
    };
    ClipOutlineEars(
        n, nullptr, isEar,
        [&](const int32_t corners[3], const bool onOutline[3]) {
            MeshVertex v[3];
            for (int k = 0; k < 3; k++) {
                v[k] = face->vertices[corners[k]];
                v[k].hiddenEdge = onOutline[k] ? 0 : 1;
            }
            if (MeshFace* triangle = FaceLike(face, v, 3)) {
                chain.Append(triangle);
            }
        });
    return chain.head;
}

void TessellatePolygon(RenderMesh* meshes) {
    OutlineTessellator tessellator;
    std::vector<TessellatedTriangle> triangles;
    std::vector<double> coordinates;
    // The triangles of each face of a mesh, in the mesh's order; null for a face kept whole.
    std::vector<MeshFace*> pieces;
    auto freePieces = [&pieces] {
        for (MeshFace* chain : pieces) {
            FreeMeshFaceList(chain);
        }
        pieces.clear();
    };
    for (RenderMesh* mesh = meshes; mesh; mesh = mesh->next) {
        // The large faces are cut first, each into a chain of its own, while the mesh stays as it
        // was: without a tessellator it keeps every face whole.
        bool anyFace = false;
        for (const MeshFace* face = mesh->firstFace; face; face = face->next) {
            if (KeptWhole(mesh, face)) {
                pieces.push_back(nullptr);
                anyFace = anyFace || face->vertexCount > 0;
                continue;
            }
            coordinates.resize((size_t)face->vertexCount * 3);
            for (int32_t i = 0; i < face->vertexCount; i++) {
                const MeshVertex& v = face->vertices[i];
                coordinates[3 * i] = v.x, coordinates[3 * i + 1] = v.y, coordinates[3 * i + 2] = v.z;
            }
            FaceChain cut = {};
            if (tessellator.Triangulate(coordinates.data(), face->vertexCount, &triangles)) {
                for (const TessellatedTriangle& t : triangles) {
                    MeshVertex v[3];
                    for (int k = 0; k < 3; k++) {
                        v[k] = face->vertices[t.corners[k]];
                        v[k].hiddenEdge = t.onOutline[k] ? 0 : kHiddenOutlineEdge;
                    }
                    if (MeshFace* triangle = FaceLike(face, v, 3)) {
                        cut.Append(triangle);
                    }
                }
            } else if (tessellator.Unavailable()) {
                // The mesh keeps its faces whole; the triangles made so far go.
                freePieces();
                return;
            } else {
                cut.head = TriangulateByEars(face, nullptr);
            }
            pieces.push_back(cut.head);
            anyFace = anyFace || cut.head;
        }
        // A mesh whose faces all came to nothing keeps them as they were. Otherwise a face kept
        // whole stays in its place, its own record, with its hidden edges made 0 or 1, and a cut
        // one gives way to its triangles.
        if (!anyFace) {
            freePieces();
            continue;
        }
        FaceChain output = {};
        size_t index = 0;
        for (MeshFace* face = mesh->firstFace; face; index++) {
            MeshFace* next = face->next;
            if (!KeptWhole(mesh, face)) {
                for (MeshFace* triangle = pieces[index]; triangle;) {
                    MeshFace* following = triangle->next;
                    output.Append(triangle);
                    triangle = following;
                }
                FreeMeshFace(face);
            } else if (face->vertexCount > 0) {
                for (int32_t i = 0; i < face->vertexCount; i++) {
                    MeshVertex& v = face->vertices[i];
                    v.hiddenEdge = v.hiddenEdge == kHiddenOutlineEdge ? 1 : 0;
                }
                output.Append(face);
            } else {
                FreeMeshFace(face);
            }
            face = next;
        }
        pieces.clear();
        mesh->firstFace = output.head;
        mesh->lastFace = output.tail;
    }
}

} // namespace workshop
