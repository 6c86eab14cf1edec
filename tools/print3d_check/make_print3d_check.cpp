// The design the 3D view's print is checked on, and the commands that print it. "write <file>"
// saves, with the program's own design writer, a site whose terrain is level in its west half and
// rises toward the east, an imported mesh (a blue box) standing on the level half and a red fill
// region lying on the slope, following the terrain; the walk-through eye stands south of both and
// looks north and down. Not installed; run by scripts/print-3d-check.sh, which sends the running
// program its commands with the room check's tool.
#include <windows.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/geometry/object_bounds.h"
#include "core/ids/object_kinds.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/meshes.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "io/design_files.h"
#include "io/terrain_grid.h"

namespace {

// Display units; the site runs from -kHalfSite to kHalfSite both ways.
constexpr float kHalfSite = 600.0f;
constexpr float kGridSpacing = 100.0f;
constexpr float kRisePerUnit = 0.3f;   // east of x = 0

float Du(float inches) {
    return PlanUnitsToDisplay(inches, CurrentDesignSettings(), false);
}

// Heights by column: level west of x = 0, rising east of it.
void RaiseTerrain(Document* doc) {
    DesignSettings* s = doc->settings;
    s->BoundsMinX = s->BoundsMinZ = -kHalfSite;
    s->BoundsMaxX = s->BoundsMaxZ = kHalfSite;
    s->TerrainPatchSize = kGridSpacing;
    s->TopographyChanged = 0;
    AllocTerrainGrid();
    const int32_t rows = s->TerrainGridSize[0], columns = s->TerrainGridSize[1];
    for (int32_t r = 0; doc->terrainGrid && r <= rows; r++) {
        for (int32_t c = 0; c <= columns; c++) {
            const float x = s->BoundsMinX + kGridSpacing * (float)c;
            doc->terrainGrid[r * (columns + 1) + c] = x > 0.0f ? x * kRisePerUnit : 0.0f;
        }
    }
}

PathPoint* AddPoint(PlanObject* obj, float x, float y, const RGB16& colour) {
    PathPoint* p = CreatePathPoint(1, 0, 0, nullptr, x, 0.0f, y, nullptr, nullptr, obj);
    p->Material = p->Material2 = 0;
    p->Colour = p->Colour2 = colour;
    AppendPathPoint(p, obj);
    return p;
}

// A red square fill region on the slope that follows the terrain.
void AddFillRegion(Layer* floor) {
    const RGB16 red = {0xFFFF, 0x1000, 0x1000};
    PlanObject* region = CreatePlanObject(ObjectKind::FillRegion, 1, 1, &red, &red, 1.0f, kInsideFrameLineStyle, 0,
                                          nullptr, nullptr, nullptr, nullptr, floor, nullptr);
    const float corners[4][2] = {{100, -200}, {450, -200}, {450, 150}, {100, 150}};
    for (const auto& corner : corners) {
        AddPoint(region, corner[0], corner[1], red);
    }
    region->FloatAboveTerrain = 1;
    region->PlanBits = 128;
    UpdateObjectBoundsAll(region);
    AddObjectToLayer(region, floor);
}

// The twelve triangles of a box from (x0, y0) to (x1, y1), `height` tall; mesh heights grow
// downward.
std::vector<float> BoxTriangles(float x0, float y0, float x1, float y1, float height) {
    const float h = -height;
    const float c[8][3] = {{x0, 0, y0}, {x1, 0, y0}, {x1, 0, y1}, {x0, 0, y1},
                           {x0, h, y0}, {x1, h, y0}, {x1, h, y1}, {x0, h, y1}};
    const int faces[6][4] = {{0, 1, 2, 3}, {4, 7, 6, 5}, {0, 4, 5, 1}, {1, 5, 6, 2}, {2, 6, 7, 3}, {3, 7, 4, 0}};
    std::vector<float> v;
    for (const auto& f : faces) {
        for (int i : {f[0], f[1], f[2], f[0], f[2], f[3]}) {
            v.insert(v.end(), c[i], c[i] + 3);
        }
    }
    return v;
}

// A blue box as an imported mesh (a group holding its triangles) on the level half of the site.
void AddImportedMesh(Layer* floor) {
    PlanObject* group = CreatePlanObject(ObjectKind::Group, 0, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle, 0,
                                         nullptr, nullptr, nullptr, nullptr, floor, nullptr);
    group->Subkind = kSubkindImportedMesh;
    MeshHead* head = AllocRecordOf<MeshHead>("MeshHead");
    MeshPart* part = AllocRecordOf<MeshPart>("MeshPart");
    const std::vector<float> v = BoxTriangles(-400, -150, -150, 100, 200);
    part->VertexCount = (int32_t)(v.size() / 3);
    part->Vertices = static_cast<float*>(AllocRecord(v.size() * sizeof(float), "MeshVertices"));
    memcpy(part->Vertices, v.data(), v.size() * sizeof(float));
    part->TexCoords = static_cast<float*>(AllocRecord((size_t)part->VertexCount * 2 * sizeof(float), "MeshTexCoords"));
    part->Normals = static_cast<float*>(AllocRecord(v.size() * sizeof(float), "MeshNormals"));
    for (int32_t t = 0; t < part->VertexCount; t += 3) {
        // The face normal of each triangle, for its three vertices.
        const float* a = &v[(size_t)t * 3];
        const float* b = a + 3;
        const float* c = a + 6;
        const float u[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]}, w[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
        float n[3] = {u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2], u[0] * w[1] - u[1] * w[0]};
        const float length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
        for (float& x : n) {
            x = length > 0.0f ? x / length : 0.0f;
        }
        for (int k = 0; k < 3; k++) {
            memcpy(&part->Normals[(size_t)(t + k) * 3], n, sizeof n);
        }
    }
    part->Colour = {0x2000, 0x4000, 0xFFFF};
    part->MaterialValues[0] = part->MaterialValues[1] = 100;
    head->FirstPart = part;
    group->KindData = head;
    group->PlanBits = 128;
    UpdateObjectBoundsAll(group);
    AddObjectToLayer(group, floor);
}

bool WriteDesign(const char* path) {
    auto* doc = AllocRecordOf<Document>("Document");
    doc->settings = CreateDesignSettings();
    SetDefaultSunTime(&doc->sun.sunTime);
    g_App.currentDocument = doc;
    AppendFloor(CreateLayer(kFirstFloorName, 1, 1, nullptr));
    AppendFloor(CreateLayer(kSecondFloorName, 1, 0, nullptr));
    AppendFloor(CreateLayer(kThirdFloorName, 1, 0, nullptr));
    RaiseTerrain(doc);
    AddFillRegion(doc->firstLayer);
    AddImportedMesh(doc->firstLayer);
    DesignSettings* s = doc->settings;
    s->NavigationMode = 1;
    s->EyePosition[0] = 0.0f;
    s->EyePosition[1] = 0.0f;
    s->EyePosition[2] = kHalfSite + 500.0f;
    s->WalkthroughElevation = Du(420.0f);
    s->EyeTilt = 26.0f;
    return SaveDesignFile(path);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3 || strcmp(argv[1], "write") != 0) {
        fprintf(stderr, "usage: make_print3d_check write <file>\n");
        return 2;
    }
    if (!WriteDesign(argv[2])) {
        fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
