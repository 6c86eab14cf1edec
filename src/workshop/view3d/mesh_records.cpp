// Render mesh and face records, and the view clipping applied when a face is added.
#include "workshop/view3d/mesh_records.h"

#include <cstring>

#include "core/base/memory.h"

namespace workshop {

// Builds, links, measures and frees the meshes and faces that the 3D view draws. AddClippedFace is
// the way in for geometry: it boxes the vertices, drops faces outside g_FaceClipWindow, and
// otherwise wraps them with CreateMeshFace and links the face to its mesh. Ownership runs
// downwards, from mesh to faces to vertices, and the free functions follow it. Shapes, points and
// materials are only referred to and are not freed here.
FaceClipWindow g_FaceClipWindow = {-10000.0f, -10000.0f, 20000.0f, 20000.0f};
bool g_PrintingWholeScene = false;

// Links and face pointers are not set here, so the list walks rely on the record arriving zeroed.
RenderMesh* CreateRenderMesh() {
    auto* mesh = static_cast<RenderMesh*>(AllocRecord(sizeof(RenderMesh), "RenderMesh"));
    if (!mesh) {
        return nullptr;
    }
    mesh->slotA.repeatU = mesh->slotA.repeatV = 1.0f;
    mesh->slotB.repeatU = mesh->slotB.repeatV = 1.0f;
    mesh->visible = 1;
    mesh->primitive = kPrimitivePolygon;
    return mesh;
}

RenderMesh* AppendRenderMesh(RenderMesh* mesh, RenderMesh* list) {
    if (!mesh) {
        return list;
    }
    if (!list) {
        return mesh;
    }
    RenderMesh* last = list;
    while (last->next) {
        last = last->next;
    }
    // The mesh's own next link is left alone, so a chain of meshes is appended whole.
    last->next = mesh;
    mesh->prev = last;
    return list;
}

void FreeRenderMesh(RenderMesh* mesh) {
    if (mesh) {
        FreeMeshFaceList(mesh->firstFace);
        FreeRecord(mesh);
    }
}

void FreeRenderMeshList(RenderMesh* first) {
    while (first) {
        // The link is read first, since the record is gone after the call.
        RenderMesh* next = first->next;
        FreeRenderMesh(first);
        first = next;
    }
}

MeshFace* CreateMeshFace(MeshVertex* vertices, int32_t count, float a, float b, float c, float d, const float* bounds) {
    if (!vertices || !bounds) {
        return nullptr;
    }
    auto* face = static_cast<MeshFace*>(AllocRecord(sizeof(MeshFace), "MeshFace"));
    if (!face) {
        return nullptr;
    }
    face->vertices = vertices;
    face->vertexCount = count;
    std::memcpy(face->bounds, bounds, sizeof face->bounds);
    face->normal[0] = a, face->normal[1] = b, face->normal[2] = c;
    face->offset = d;
    face->visible = 1;
    return face;
}

// The face is not unlinked: its neighbours and the mesh's firstFace and lastFace would still point
// to it, so a caller freeing a single face has to mend those first.
void FreeMeshFace(MeshFace* face) {
    if (face) {
        FreeRecord(face->vertices);
        FreeRecord(face);
    }
}

void FreeMeshFaceList(MeshFace* first) {
    while (first) {
        MeshFace* next = first->next;
        FreeMeshFace(first);
        first = next;
    }
}

// Note the order, y before x: vertices (x 3, y 1, z 0) and (x 5, y -2, z 4) give -2, 3, 0, 1, 5,
// 4.
void ComputeVertexBounds(const MeshVertex* vertices, int32_t count, float* box) {
    if (!vertices || !box || count <= 0) {
        return;
    }
    box[0] = box[3] = vertices[0].y;
    box[1] = box[4] = vertices[0].x;
    box[2] = box[5] = vertices[0].z;
    for (int32_t i = 1; i < count; i++) {
        const float values[3] = {vertices[i].y, vertices[i].x, vertices[i].z};
        for (int k = 0; k < 3; k++) {
            if (values[k] > box[k + 3]) {
                // One vertex seeds both ends, so minimum never exceeds maximum and a value can
                // move only one of them.
                box[k + 3] = values[k];
            } else if (values[k] < box[k]) {
                box[k] = values[k];
            }
        }
    }
}

void ComputeMeshBounds(const RenderMesh* mesh, float* box) {
    if (!mesh || !box || !mesh->firstFace) {
        return;
    }
    const MeshFace* face = mesh->firstFace;
    // The box must start from a visible face, or a hidden one would widen it.
    while (!face->visible && face->next) {
        face = face->next;
    }
    std::memcpy(box, face->bounds, 6 * sizeof(float));
    for (face = face->next; face; face = face->next) {
        if (!face->visible) {
            continue;
        }
        for (int k = 0; k < 3; k++) {
            if (face->bounds[k] < box[k]) {
                box[k] = face->bounds[k];
            }
            if (face->bounds[k + 3] > box[k + 3]) {
                box[k + 3] = face->bounds[k + 3];
            }
        }
    }
}

// Once past the null check the vertices belong to this function, whether kept or freed, so the
// caller must not use or free them afterwards. The mesh's own bounds are not updated;
// ComputeMeshBounds works them out from the faces.
void AddClippedFace(MeshVertex* vertices, int32_t count, float a, float b, float c, float d, RenderMesh* mesh,
                    bool clip, int16_t tag, PlanObject* shape, PathPoint* point) {
    if (!vertices || !mesh) {
        return;
    }
    float box[6];
    ComputeVertexBounds(vertices, count, box);
    const FaceClipWindow& w = g_FaceClipWindow;
    // Touching the window counts as inside, and depth is not tested. With the start window, which
    // spans -10000 to 10000, a face beginning at x = 10000 is kept and one beginning at 10001 is
    // not.
    const bool inside = w.x <= box[4] && w.y <= box[3] && w.x + w.width >= box[1] && w.y + w.height >= box[0];
    if (!inside && clip && !g_PrintingWholeScene) {
        FreeRecord(vertices);
        return;
    }
    MeshFace* face = CreateMeshFace(vertices, count, a, b, c, d, box);
    if (!face) {
        // The face could not take the vertices: they are freed with it.
        FreeRecord(vertices);
        return;
    }
    face->tag = tag;
    face->shape = shape;
    face->point = point;
    if (!mesh->firstFace) {
        mesh->firstFace = mesh->lastFace = face;
        return;
    }
    // A shape's mesh takes every face of the shape: its end is kept rather than walked to.
    MeshFace* last = mesh->lastFace && !mesh->lastFace->next ? mesh->lastFace : mesh->firstFace;
    // Takes no step when lastFace really is the end. If it is null or has a successor, the walk
    // starts at the first face instead, so code that appends without updating lastFace does no
    // harm; code that frees the last face must reset it.
    while (last->next) {
        last = last->next;
    }
    last->next = face;
    face->prev = last;
    mesh->lastFace = face;
}

} // namespace workshop
