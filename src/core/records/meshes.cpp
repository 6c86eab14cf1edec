// Imported triangle meshes of custom object groups, and the dominant plane of a triangle.
#include "core/records/meshes.h"

#include <cmath>
#include <cstring>

#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/edits/object_transforms.h"
#include "core/edits/selection.h"
#include "core/geometry/angles.h"
#include "core/geometry/extents.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/command_ids.h"
#include "core/ids/object_kinds.h"
#include "core/records/groups.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"

namespace {

constexpr int32_t kFlipHorizontalCommand = IDM_EDIT_FLIP_ENTIRE_PLAN_HORIZONTAL;

// The mesh and the two axes of the design's view plane, for the edits that work in the plane.
MeshHead* PlanarMesh(const PlanObject* obj, int* first, int* second) {
    MeshHead* head = MeshOf(obj);
    const DesignSettings* settings = CurrentDesignSettings();
    if (!head || !settings || !ViewPlaneAxes(settings->ViewPlane, first, second)) {
        return nullptr;
    }
    return head;
}

// Calls `edit` with each vertex (three floats x, height, y) of every part.
template <typename Edit> void ForEachVertex(const MeshHead* head, Edit edit) {
    for (const MeshPart* part = head->FirstPart; part; part = part->Next) {
        if (!part->Vertices || part->VertexCount <= 0) {
            continue;
        }
        for (int32_t i = 0; i < part->VertexCount; i++) {
            edit(part->Vertices + 3 * (size_t)i);
        }
    }
}

// Degrees kept in 0..360 after one turn or mirror of the heading.
float WrapHeading(float degrees) {
    if (degrees > 360.0f) {
        return degrees - 360.0f;
    }
    if (degrees < 0.0f) {
        return degrees + 360.0f;
    }
    return degrees;
}

float* CopyFloats(const float* from, int32_t count, int perVertex, const char* tag) {
    if (!from) {
        return nullptr;
    }
    size_t bytes = (size_t)count * (size_t)perVertex * sizeof(float);
    float* to = static_cast<float*>(AllocRecord(bytes, tag));
    if (to) {
        memcpy(to, from, bytes);
    }
    return to;
}

// A part's copy with its arrays, or null when the part itself cannot be allocated. A part whose
// arrays cannot all be made keeps no vertices, so nothing reads arrays it does not have.
MeshPart* CopyMeshPart(const MeshPart* from) {
    MeshPart* to = AllocRecordOf<MeshPart>("MeshPart");
    if (!to) {
        return nullptr;
    }
    if (from->VertexCount > 0 && IsValidMeshVertexCount(from->VertexCount)) {
        const int32_t n = from->VertexCount;
        to->Vertices = CopyFloats(from->Vertices, n, 3, "MeshVertices");
        to->TexCoords = CopyFloats(from->TexCoords, n, 2, "MeshTexCoords");
        to->Normals = CopyFloats(from->Normals, n, 3, "MeshNormals");
        if (to->Vertices && to->TexCoords && to->Normals) {
            to->VertexCount = n;
        } else {
            FreeRecord(to->Vertices);
            FreeRecord(to->TexCoords);
            FreeRecord(to->Normals);
            to->Vertices = to->TexCoords = to->Normals = nullptr;
        }
        to->Material = from->Material;
        to->MaterialValues[0] = from->MaterialValues[0];
        to->MaterialValues[1] = from->MaterialValues[1];
        to->Colour = from->Colour;
        to->MaterialScalar = from->MaterialScalar;
        for (int i = 0; i < 3; i++) {
            to->MaterialInts[i] = from->MaterialInts[i];
        }
    }
    return to;
}

// Twice the area of the triangle's projection on the plane of the two coordinates u and v (vertex
// indices into x, height, y), counted as 0 at 0.005 and below.
float ProjectedArea(const float* a, const float* b, const float* c, int u, int v) {
    float area = std::fabs(a[u] * b[v] - a[v] * b[u] + b[u] * c[v] - b[v] * c[u] + c[u] * a[v] - c[v] * a[u]);
    return area > 0.0f && area <= 0.005f ? 0.0f : area;
}

} // namespace

bool IsValidMeshVertexCount(int32_t count) {
    return count >= 0 && count <= kMaxMeshVertices;
}

MeshHead* MeshOf(const PlanObject* obj) {
    if (!obj || obj->Kind != ObjectKind::Group || obj->Subkind != kSubkindImportedMesh) {
        return nullptr;
    }
    return static_cast<MeshHead*>(obj->KindData);
}

void FreeMeshPart(MeshPart* part) {
    if (!part) {
        return;
    }
    FreeRecord(part->Vertices);
    FreeRecord(part->TexCoords);
    FreeRecord(part->Normals);
    FreeRecord(part);
}

void FreeMeshData(PlanObject* obj) {
    MeshHead* head = MeshOf(obj);
    if (!head) {
        return;
    }
    FreeRecord(head->Name);
    MeshPart* part = head->FirstPart;
    while (part) {
        MeshPart* next = part->Next;
        FreeMeshPart(part);
        part = next;
    }
    head->FirstPart = nullptr;
    FreeRecord(head);
    obj->KindData = nullptr;
}

void CopyMeshData(const PlanObject* source, PlanObject* target) {
    const MeshHead* from = MeshOf(source);
    if (!from || !target) {
        return;
    }
    MeshHead* to = AllocRecordOf<MeshHead>("MeshHead");
    // Left as it was, the target would share (and later free) the source's mesh.
    target->KindData = to;
    if (!to) {
        return;
    }
    to->Heading = from->Heading;
    to->FlippedH = from->FlippedH;
    to->FlippedV = from->FlippedV;
    if (from->Name && from->Name[0]) {
        size_t length = strlen(from->Name);
        to->Name = static_cast<char*>(AllocRecord(length + 10, "MeshName"));
        if (to->Name) {
            memcpy(to->Name, from->Name, length + 1);
        }
    }
    MeshPart* last = nullptr;
    for (const MeshPart* part = from->FirstPart; part; part = part->Next) {
        MeshPart* copy = CopyMeshPart(part);
        if (!copy) {
            continue;
        }
        copy->Prev = last;
        if (last) {
            last->Next = copy;
        } else {
            to->FirstPart = copy;
        }
        last = copy;
    }
}

void ExtendExtentsByMesh(const PlanObject* obj, uint8_t selectedOnly, float* box) {
    const MeshHead* head = MeshOf(obj);
    const DesignSettings* settings = CurrentDesignSettings();
    if (!head || !settings || !box || (selectedOnly && !IsObjectSelected(obj))) {
        return;
    }
    const float elevation = PlanUnitsToDisplay(obj->Elevation, settings, false);
    ForEachVertex(head, [=](float* v) { ExtendExtentsByPoint(v[0], v[1] - elevation, v[2], box); });
}

void TranslateMeshObject(PlanObject* obj, const float* move) {
    int first, second;
    MeshHead* head = PlanarMesh(obj, &first, &second);
    if (!head || !move) {
        return;
    }
    ForEachVertex(head, [=](float* v) {
        v[first] += move[first];
        v[second] += move[second];
    });
}

void FlipMeshObject(PlanObject* obj, int32_t command) {
    int first, second;
    MeshHead* head = PlanarMesh(obj, &first, &second);
    if (!head) {
        return;
    }
    const bool horizontal = command == kFlipHorizontalCommand;
    const int axis = horizontal ? first : second;
    ForEachVertex(head, [=](float* v) { v[axis] = -v[axis]; });
    if (horizontal) {
        head->FlippedH = !head->FlippedH;
    } else {
        head->FlippedV = !head->FlippedV;
    }
    // The heading is mirrored as a direction: a point 1000 units along it is flipped and measured.
    float dx, dy, length;
    PolarOffset((float)(head->Heading * kRadiansPerDegree), 1000.0f, &dx, &dy);
    if (horizontal) {
        dx = -dx;
    } else {
        dy = -dy;
    }
    head->Heading = (float)(VectorAngleAndLength(0.0f, 0.0f, dx, dy, &length) * kDegreesPerRadian);
}

void RotateMeshObject(PlanObject* obj, const TransformRecord* rotation) {
    int first, second;
    MeshHead* head = PlanarMesh(obj, &first, &second);
    if (!head || !rotation) {
        return;
    }
    const float angle = rotation->angle;
    const float ca = rotation->centre[first], cb = rotation->centre[second];
    ForEachVertex(head, [=](float* v) { RotatePointAbout(&v[first], &v[second], ca, cb, angle); });
    head->Heading = WrapHeading(head->Heading + (float)(angle * kDegreesPerRadian));
}

void MirrorMeshObject(PlanObject* obj, uint8_t horizontal) {
    int first, second;
    MeshHead* head = PlanarMesh(obj, &first, &second);
    if (!head) {
        return;
    }
    const int axis = horizontal ? first : second;
    const float m = horizontal ? g_App.mirrorCentre[0] : g_App.mirrorCentre[1];
    ForEachVertex(head, [=](float* v) { v[axis] = m - (v[axis] - m); });
    if (horizontal) {
        head->FlippedH = !head->FlippedH;
    } else {
        head->FlippedV = !head->FlippedV;
    }
    head->Heading = WrapHeading(-head->Heading);
}

void NudgeMeshObject(PlanObject* obj, float distance, int16_t direction) {
    int first, second;
    MeshHead* head = PlanarMesh(obj, &first, &second);
    if (!head || direction < 0 || direction > 3) {
        return;
    }
    // Up and down work on the vertical axis of the plane, left and right on the horizontal one.
    const int axis = direction == 0 || direction == 2 ? second : first;
    const float step = direction == 0 || direction == 1 ? -distance : distance;
    ForEachVertex(head, [=](float* v) { v[axis] += step; });
}

bool IsCustomObjectGroup(const PlanObject* obj) {
    const PlanObject* root = GetRootObject(obj);
    return root && root->Kind == ObjectKind::Group && root->Subkind == kSubkindImportedMesh;
}

int16_t GetTriangleDominantAxis(const float* a, const float* b, const float* c) {
    if (!a || !b || !c) {
        return 2;
    }
    // Vertex layout x, height, y: the plan pairs x with y, the front x with height, the side y
    // with height.
    const float plan = ProjectedArea(a, b, c, 0, 2);
    const float front = ProjectedArea(a, b, c, 0, 1);
    const float side = ProjectedArea(a, b, c, 2, 1);
    if (plan > front) {
        return plan > side ? 2 : 3;
    }
    return front > side ? 1 : 3;
}
