// The faces framing members are made of: each a record of one four-cornered face in the framing
// look, its wood grain repeated over the face's own size so boards of any length show the same
// grain; and the faces of the concrete slabs rooms stand on, grey in any look.
#include <cmath>
#include <vector>

#include "content/textures/texture_sizes.h"
#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/geometry/plane_geometry.h"
#include "core/geometry/scene_vertices.h"
#include "core/needs/needs_scene_framing.h"
#include "core/records/document.h"
#include "core/records/plan_object.h"
#include "core/view/view_projection.h"
#include "view3d/scene/framing_appearance.h"
#include "view3d/scene/scene_records.h"
#include "view3d/scene/scene_state.h"

namespace {

struct Corner {
    const float* at;
    float u, v;
};

float PlanSpan(const float* a, const float* b) {
    return Distance2D(a[0], a[2], b[0], b[2]);
}

// The distance in the plane of plan x and height, which measures a side face's rise.
float UprightSpan(const float* a, const float* b) {
    return Distance2D(a[0], a[1], b[0], b[1]);
}

// Ends a record in progress: its vertices become one face in the plane of its first three points
// and the record is attached to the owner; a face of fewer than three vertices is left out, and a
// record without a face is freed.
void CloseFaceRecord(SceneRecord* record, SceneVertex* vertices, int32_t appended, const float* p0, const float* p1,
                     const float* p2, PlanObject* owner) {
    if (appended >= 3) {
        float nx = 0, ny = 0, nz = 0, d = 0;
        PlaneFromPoints(p0[0], p0[1], p0[2], p1[0], p1[1], p1[2], p2[0], p2[1], p2[2], &nx, &ny, &nz, &d);
        if (!AppendSceneFace(vertices, appended, nx, ny, nz, record)) {
            FreeRecord(vertices);
        }
    } else if (vertices) {
        FreeRecord(vertices);
    }
    if (record->firstFace) {
        AttachFaceToObject(record, owner);
    } else {
        FreeSceneRecord(record);
    }
    g_Scene.recordInProgress = nullptr;
}

void AddQuad(const Corner (&corners)[4], PlanObject* owner, PathPoint* point, bool alternate, float uSpan,
             float vSpan) {
    SceneRecord* record = CreateSceneRecord();
    if (!record) {
        return;
    }
    g_Scene.recordInProgress = record;
    SceneVertex* vertices = nullptr;
    int32_t bytes = 0;
    int appended = 0;
    for (const Corner& c : corners) {
        if (!AppendVertex(&vertices, c.at[0], c.at[1], c.at[2], &bytes, 0, c.u, c.v)) {
            break;
        }
        appended++;
    }
    SetFramingAppearance(record, owner, point, alternate);
    if (record->textureA) {
        GetTextureScale(record->textureA, uSpan, vSpan, &record->tileA[0], &record->tileA[1]);
    }
    if (record->textureB) {
        GetTextureScale(record->textureB, uSpan, vSpan, &record->tileB[0], &record->tileB[1]);
    }
    record->recordClass = kSceneClassFraming;
    record->objectKind = owner->Kind;
    CloseFaceRecord(record, vertices, appended, corners[0].at, corners[1].at, corners[2].at, owner);
}

bool CanBuild(const float* p0, const float* p1, const float* p2, const float* p3, const PlanObject* owner) {
    const Document* doc = g_App.currentDocument;
    return doc && doc->settings && owner && p0 && p1 && p2 && p3;
}

// A room's slab shows concrete whatever its host wall is framed in.
constexpr RGB16 kSlabGrey = {48960, 48960, 48960};
constexpr int16_t kSlabKind = 225;
constexpr int16_t kSlabSideClass = 225;

// One slab face through `count` points with their texture coordinates (u, v pairs), attached to
// the host; a face of fewer than three points is left out, and so is its record.
void AddSlabFace(const float* points, const float* uv, int32_t count, PlanObject* host, int16_t recordClass) {
    const Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings || !host || !points || count < 0) {
        return;
    }
    SceneRecord* record = CreateSceneRecord();
    if (!record) {
        return;
    }
    g_Scene.recordInProgress = record;
    PlanObject* const root = g_Scene.buildRoot;
    PlanObject* const part = g_Scene.buildPart;
    g_Scene.buildRoot = g_Scene.buildPart = host;
    SceneVertex* vertices = nullptr;
    int32_t bytes = 0;
    int32_t appended = 0;
    for (int32_t i = 0; i < count; i++) {
        const float* p = points + 3 * i;
        if (!AppendVertex(&vertices, p[0], p[1], p[2], &bytes, 0, uv[2 * i], uv[2 * i + 1])) {
            break;
        }
        appended++;
    }
    record->colourA = record->colourB = kSlabGrey;
    record->textureA = record->textureB = 0;
    record->recordClass = recordClass;
    record->objectKind = kSlabKind;
    // The plane is read only from a face of three points or more.
    const float* third = appended >= 3 ? points + 6 : points;
    CloseFaceRecord(record, vertices, appended, points, appended >= 3 ? points + 3 : points, third, host);
    g_Scene.buildRoot = root;
    g_Scene.buildPart = part;
}

} // namespace

void AddSlabSideFace(const float* corners, PlanObject* host) {
    const float uv[8] = {0, 1, 1, 1, 1, 0, 0, 0};
    AddSlabFace(corners, uv, 4, host, kSlabSideClass);
}

void AddSlabCap(const float* points, int32_t count, PlanObject* host) {
    // Every point of a cap takes the same texture corner: the slab has no texture to place.
    std::vector<float> uv;
    for (int32_t i = 0; i < count; i++) {
        uv.insert(uv.end(), {0.0f, 1.0f});
    }
    AddSlabFace(points, uv.data(), count, host, kSceneClassOrdinary);
}

void AddFramingQuad(const float* p0, const float* p1, const float* p2, const float* p3, PlanObject* owner,
                    PathPoint* point, bool heightSpan) {
    if (!CanBuild(p0, p1, p2, p3, owner)) {
        return;
    }
    const float uSpan = PlanSpan(p0, p3);
    const float vSpan = heightSpan ? UprightSpan(p0, p1) : PlanSpan(p0, p1);
    const Corner corners[4] = {{p0, 0, 1}, {p1, 0, 0}, {p2, 1, 0}, {p3, 1, 1}};
    AddQuad(corners, owner, point, false, uSpan, vSpan);
}

void AddFramingSideQuad(const float* p0, const float* p1, const float* p2, const float* p3, PlanObject* owner,
                        PathPoint* point) {
    if (!CanBuild(p0, p1, p2, p3, owner)) {
        return;
    }
    g_Scene.buildRoot = g_Scene.buildPart = owner;
    const Corner corners[4] = {{p0, 0, 1}, {p1, 1, 1}, {p2, 1, 0}, {p3, 0, 0}};
    AddQuad(corners, owner, point, true, PlanSpan(p0, p1), UprightSpan(p0, p3));
}
